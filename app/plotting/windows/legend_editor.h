// The legend and printed-values editor Etiquettes: the legend page edits one
// plot label's marked-up text and placement; the values page edits the seven
// printed values (zero, centre, two limits, two supplementary limits, one
// extra value) and how the limits' region is marked. Its controls are the
// data that the plotters read. It hides instead of unloading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text_box.h"

class LiaisonEtiquettes;

// What the editor reads and moves of the plot window that opened it, which
// implements it.
class GraphiqueEtiquettes {
 public:
  virtual ~GraphiqueEtiquettes() = default;
  // The width of the plot's picture, twips: the width a label's text is drawn to.
  virtual float LargeurGraphique() = 0;
  // Label k shows the marked-up text, which it keeps as its tag; its width, twips.
  virtual int EcritEtiquette(int k, const std::string& texte) = 0;
  // The read-out of the label's placement shows caption, marked as shown.
  virtual void MontreEtatLegende(const std::string& caption) = 0;
  // Label k goes back to its row below the options frame.
  virtual void RangeEtiquette(int k) = 0;
  // The caption of the values menu item, and the abscissae of the plot's range.
  virtual std::string TitreValeurs() = 0;
  virtual double AbscisseMinimale() = 0;
  virtual double AbscisseMaximale() = 0;
};

class Etiquettes : public tarvo::tk::Form {
 public:
  Etiquettes();
  ~Etiquettes() override;

  void InitLegende(int16_t Valeur, GraphiqueEtiquettes& Feuille);
  void InitLimites(int16_t Cdiscrete, double Minabscisse, double Maxabscisse, double Limite1, double Limite2,
                   int16_t DecDistri, int16_t Declim);
  void InitValeurs(int16_t DisDiscrete, double Centre, double Minabscisse, double Maxabscisse, int16_t TypeInt,
                   double Limite1, double Limite2, int16_t DecDistri, int16_t Declim);

  // Handlers the tests run.
  void OK_Click(int j);
  void Supprimer_Click();
  void Abandonner_Click();
  void Caractere_Click(int i);
  void Grecques_Click();
  void Symboles_Click();
  void Symboles_KeyDown(int& keyCode);

  tarvo::tk::Frame Cadre1{this, "Cadre1"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Caractere{this, "Caractère"};
  tarvo::tk::Frame CadrePosition{this, "CadrePosition"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> CentrerTexte{this, "CentrerTexte"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> cadreOk{this, "cadreOk"};
  tarvo::tk::CommandButton Grecques{this, "Grecques"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::ListBox Symboles{this, "Symboles"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> CadreLegende{this, "CadreLegende"};
  tarvo::tk::PictureBox etiq{this, "etiq"};
  tarvo::tk::PictureBox CadreTexte{this, "CadreTexte"};
  tarvo::tk::TextBox Texte{this, "Texte"};
  tarvo::tk::CommandButton Abandonner{this, "Abandonner"};
  tarvo::tk::CommandButton Supprimer{this, "Supprimer"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> OK{this, "OK"};
  tarvo::tk::Frame CadreV{this, "CadreV"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiquette2{this, "Etiquette2"};
  tarvo::tk::CommandButton OkOk{this, "OkOk"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> OKValeur{this, "OKValeur"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiValeur{this, "EtiValeur"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TexteValeur{this, "TexteValeur"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtValeur{this, "TxtValeur"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageV{this, "ImageV"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreLimites{this, "CadreLimites"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixLim{this, "ChoixLim"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiMarque{this, "EtiMarque"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixInt{this, "ChoixInt"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> VoirLegende{this, "VoirLegende"};

  // Kept between openings.
  GraphiqueEtiquettes* FeuilleGraphique = nullptr;
  int16_t DisDiscrete = 0, TypeInt = 0, DecDistri = 0, Declim = 0;
  double Centre = 0, Limite1 = 0, Limite2 = 0;
  int16_t LigneCourante = 0, IgnoreClic = 0, ContexteAide = 0, IndexSymbole = 0;

 protected:
  void Design() override;

 private:
  void Charge();
  void InsereBalise(tarvo::tk::TextBox& box, int i);
  void MemoriseSymbole();
  void TxtValeur_GotFocus(int i);
  void TexteValeur_GotFocus(int i);
  void Texte_Change();
  void Apercu(int i);
  std::unique_ptr<LiaisonEtiquettes> liaison_;
};

Etiquettes& FeuilleEtiquettes();

// Sets the English captions of the editor (called by its load when Langue is 1).
void TextesEtiquettes();
