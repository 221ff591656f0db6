// PIFEchelle: the scale dialog of a means window. From what a publication
// reports (F, t, p, p/2, a bound of p, sums of squares or mean squares) it
// derives the effect or the scale e = bs (or b), and in the complete mode s
// and a, and writes them back into the calling window.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/line.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class Quilvar;

class PIFEchelle : public tarvo::tk::Form {
 public:
  PIFEchelle();

  // Prepares the dialog for the window Feuille in its input mode (6, 7 or 8)
  // and shows it modally; returns when it has closed. A confirmed dialog
  // leaves "o" in the tag of the window's BoutonOptions.
  void InitialiseEchelle(Quilvar& Feuille, int16_t Mode);

  void BoutonCalcule_Click(int Index);
  void BoutonCalculerb_Click();

  Quilvar* FenetreAppelante = nullptr;
  int16_t ModeAppelant = 6;

  tarvo::tk::Frame CadreDegres{this, "CadreDegrés"};
  tarvo::tk::Label EtiDlv{this, "EtiDlv"};
  tarvo::tk::Label EtiDlw{this, "EtiDlw"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiDlg{this, "EtiDlg"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Dl1{this, "Dl1"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> AscDl1{this, "AscDl1"};

  tarvo::tk::Frame Cadre{this, "Cadre"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionCalcul{this, "OptionCalcul"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> TxtEntree{this, "TxtEntree"};
  tarvo::tk::ControlArray<tarvo::tk::Label> CadreOptionCalcul{this, "CadreOptionCalcul"};
  tarvo::tk::Label EtiInf{this, "EtiInf"};
  tarvo::tk::Frame Cadreseta{this, "Cadreseta"};
  tarvo::tk::Label EtiEty{this, "EtiEty"};
  tarvo::tk::Label EtiConstantea{this, "EtiConstantea"};
  tarvo::tk::ListBox ListeComparaisons{this, "ListeComparaisons"};

  tarvo::tk::Frame CadreDonnees{this, "CadreDonnees"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionEntree{this, "OptionEntree"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Don{this, "Don"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiEt{this, "EtiEt"};
  tarvo::tk::LineControl Ligne1{this, "Ligne1"};
  tarvo::tk::Label EtiMajorant{this, "EtiMajorant"};
  tarvo::tk::Frame CadreConstanteb{this, "CadreConstanteb"};
  tarvo::tk::Label EtiEffectif{this, "EtiEffectif"};
  tarvo::tk::TextBox TexteEffectif{this, "TexteEffectif"};
  tarvo::tk::HScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::CommandButton BoutonCalculerb{this, "BoutonCalculerb"};

  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonCalcule{this, "BoutonCalcule"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> operation{this, "operation"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Decharge();
  void OptionCalcul_Click(int Index);
  void OptionEntree_Click(int Index);
  void Dl1_Change(int Index);
  void AscDl1_Change(int Index);
  void VideResultatsEchelle();
  // Selects the option and runs its click logic, also when it was selected.
  void Choisit(tarvo::tk::ControlArray<tarvo::tk::OptionButton>& options, int Index);
  // The chosen input option k, 2 to 9.
  int EntreeChoisie() const;
  // The steps of BoutonCalcule inside its trap; false when a check refused.
  bool Calcule(int Index);
  void Refuse(int16_t message, int16_t title, tarvo::tk::Control& boite, const std::string& texte2 = {});
  void RenvoieDansFenetre(double g, double d, double s);
  bool dessin_ = false;
};

// The one scale dialog of the program, loaded at its first use.
PIFEchelle& DialogueEchelle();

// The dialog's captions in the interface language and its list of comparisons.
void TextesPIFEchelle(PIFEchelle& F);
