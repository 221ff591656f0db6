// The print options dialog Impression, "options d'impression": the page
// layout just before something is printed. Curve mode (GenreImpression 0)
// places the plot window's curve on the sheet and sets its line widths and
// fonts, then has the plot window draw on the printer; text mode
// (GenreImpression 2) sets the font, margins, page breaks and page range of a
// listing and hands it to ImprimeFichierSortie. Modal; each mode's settings
// are remembered until the program ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class LiaisonImpression;

class Impression : public tarvo::tk::Form {
 public:
  Impression();
  ~Impression() override;

  void Imprime_Click();
  void Fermer_Click();
  void BoutonAide_Click();

  // The plot window's printing of its curve, which it gives when it opens
  // the dialog; -1 when the curve could not be printed.
  std::function<int16_t()> ImprimeGraphique;

  tarvo::tk::Frame cadreMarges{this, "cadreMarges"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreImprime{this, "CadreImprime"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionCentrer{this, "OptionCentrer"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Marge{this, "Marge"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> AscMarge{this, "AscMarge"};
  tarvo::tk::Frame CadreEpaisseur{this, "CadreEpaisseur"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> Cadre1{this, "Cadre1"};
  tarvo::tk::ControlArray<tarvo::tk::ComboBox> ListeEpaisseur{this, "ListeEpaisseur"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Epaisseurmilli{this, "Epaisseurmilli"};
  tarvo::tk::CheckBox EpaisseurCourbeSup{this, "EpaisseurCourbeSup"};
  tarvo::tk::Frame CadreIntervalle{this, "CadreIntervalle"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionIntervalle{this, "OptionIntervalle"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiquette2{this, "Etiquette2"};
  tarvo::tk::ComboBox ListePolices{this, "ListePolices"};
  tarvo::tk::CheckBox Gras{this, "Gras"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreCorps{this, "CadreCorps"};
  tarvo::tk::ControlArray<tarvo::tk::ComboBox> Listecorps{this, "Listecorps"};
  tarvo::tk::ControlArray<tarvo::tk::Label> AffichePolice{this, "AffichePolice"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreOptions{this, "CadreOptions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionSauts{this, "OptionSauts"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionPages{this, "OptionPages"};
  tarvo::tk::Frame CadrePages{this, "CadrePages"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Pages{this, "Pages"};
  tarvo::tk::Label Eti{this, "Eti"};
  tarvo::tk::ComboBox VaPage{this, "VaPage"};
  tarvo::tk::PictureBox CadreBoutons{this, "CadreBoutons"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Imprime{this, "Imprime"};
  tarvo::tk::CommandButton Fermer{this, "Fermer"};

 protected:
  void Design() override;

 private:
  struct ReglagesCourbe {
    bool initialise = false;
    std::string police;
    int corpsValeurs = -1, corpsLegendes = -1, epaisseurCourbe = 0, epaisseurIntervalle = 0;
    bool gras = false;
    int courbeSupFine = 0;
    std::string margeHaut, margeGauche;
    int choixVertical = 1, choixHorizontal = 3, choixIntervalle = 1;
  };
  struct ReglagesTexte {
    // Set once remembered, whatever the margins read: a top margin of 0 is a choice too.
    bool memorise = false;
    std::string police;
    int corps = -1;
    std::string margeHaut, margeGauche;
    bool supprimeSauts = false;
  };

  void Charge();
  void RemplitPolices();
  void ChangePolice();
  int RemplitListesTailles(const std::string& police);
  double CalculeEpaisseurMillimetres(int index, int pixels);
  bool TestePoliceImprimante(const std::string& police);
  void MemoriseReglages();
  void RetablitReglages();
  void DisposeTexte();
  void InitialisePages();
  void ListeEpaisseur_Click(int i);
  void Marge_Change(int i);
  void Marge_LostFocus(int i);
  void AscMarge_Change(int i);
  void Pages_GotFocus(int i);
  void VaPage_Click();
  void VaPage_KeyDown(int& keyCode);
  void Touche(int& keyCode, int shift);
  bool ModeTexte() const;

  ReglagesCourbe courbe_;
  ReglagesTexte texte_;
  bool gardeMarge_ = false;
  bool toucheListe_ = false;
  bool chargement_ = false;
  bool conception_ = false;
  std::unique_ptr<LiaisonImpression> liaison_;
};

Impression& FeuilleImpression();
// Gives the main window the dialog, for the listing print.
void InstalleImpression();

// Sets the English captions of the dialog (any Langue but 0).
void TextesImpression();
