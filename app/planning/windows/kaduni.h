// Kaduni: the replication-probability window, one instance. A Student test
// typed as t, F, a two-tailed or a one-tailed p with its degrees of freedom
// is turned into the other forms and into prep, psrep and preprep at every
// change; decimals, input form, alpha and gamma are kept in the settings.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class Kaduni : public tarvo::tk::Form {
 public:
  Kaduni();

  // X typed in the form Mode (1 t, 2 F, 3 two-tailed p, 4 one-tailed p).
  void CalculeTests(int16_t Mode, double X);
  double CalculePrep(double T, double Q, int16_t& Erreur);
  double CalculePsrep(double Alpha, double T, double Q, int16_t& Erreur);
  double CalculePreprep(double Gamma, double T, double Q, int16_t& Erreur);
  void MiseAJour();
  void ChangeDecimales();
  void marquetexte(tarvo::tk::Control& Controle);

  int16_t ModeEntree = 1;
  int16_t NombreDecimales = 3;
  int16_t EntreeModifiee = 0;
  int16_t CalculEnCours = 0;
  std::string MotDecimales, MessageCopie;
  double ValeurPrep = 0, ValeurPsrep = 0, ValeurPreprep = 0;

  tarvo::tk::Label Etidonnees{this, "Etidonnees"};
  tarvo::tk::Label Etidf{this, "Etidf"};
  tarvo::tk::TextBox Textedf{this, "Textedf"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> Optiont{this, "Optiont"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Textet{this, "Textet"};
  tarvo::tk::Label EtiRepliqued{this, "EtiRepliqued"};
  tarvo::tk::Label EtiPrep{this, "EtiPrep"};
  tarvo::tk::CheckBox CasePsrep{this, "CasePsrep"};
  tarvo::tk::Label EtiPrept{this, "EtiPrept"};
  tarvo::tk::Label Etialpha{this, "Etialpha"};
  tarvo::tk::ComboBox Textealpha{this, "Textealpha"};
  tarvo::tk::Frame CadreAlpha{this, "CadreAlpha"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionAlpha{this, "OptionAlpha"};
  tarvo::tk::CheckBox CasePreprep{this, "CasePreprep"};
  tarvo::tk::Label EtiPreprep{this, "EtiPreprep"};
  tarvo::tk::Label EtiGamma{this, "EtiGamma"};
  tarvo::tk::ComboBox TexteGamma{this, "TexteGamma"};
  tarvo::tk::Label EtiDecimales{this, "EtiDecimales"};
  tarvo::tk::VScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton BoutonQuitter{this, "BoutonQuitter"};
  tarvo::tk::CommandButton BoutonOK{this, "BoutonOK"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Decharge();
  void Optiont_Click(int i);
  void BoutonOK_Click();
  // The degrees of freedom box shown back in normalised form, its caret kept.
  double LitDegres();
  bool chargement_ = false;
};

// The window's captions in the interface language.
void TextesKaduni(Kaduni& F);

// The one window, created at the first call.
Kaduni& FeuilleKaduni();
// Lets the main window's menu entry and toolbar button show it.
void InstalleKaduni();
