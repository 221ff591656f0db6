// The start dialog Astuces: a statistical quotation drawn at random and the
// page of the program-wide options, read from the settings store when it
// opens and stored when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class Astuces : public tarvo::tk::Form {
 public:
  Astuces();

  // Reads the quotations file and shows one of its lines; false when the name
  // is empty or names no file.
  bool LoadTips(const std::string& sFile);
  void DisplayCurrentTip();
  void TireCitation();

  std::vector<std::string> Citations;  // from position 1 at index 0
  int32_t CitationCourante = 0;

  tarvo::tk::PictureBox Picture1{this, "Picture1"};
  tarvo::tk::Label Label1{this, "Label1"};
  tarvo::tk::Label lblTipText{this, "lblTipText"};
  tarvo::tk::CommandButton BoutonSuivante{this, "BoutonSuivante"};
  tarvo::tk::PictureBox CadreLangue{this, "CadreLangue"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionLangue{this, "OptionLangue"};
  tarvo::tk::Frame CadreSarvoni{this, "CadreSarvoni"};
  tarvo::tk::CheckBox CaseQuilvar{this, "CaseQuilvar"};
  tarvo::tk::CheckBox CaseNormal{this, "CaseNormal"};
  tarvo::tk::CheckBox CaseEclair{this, "CaseEclair"};
  tarvo::tk::CheckBox CaseKaduni{this, "CaseKaduni"};
  tarvo::tk::CheckBox CaseDosterk{this, "CaseDosterk"};
  tarvo::tk::CheckBox CaseVarnoud{this, "CaseVarnoud"};
  tarvo::tk::CheckBox CaseBormane{this, "CaseBormane"};
  tarvo::tk::CheckBox CasePelsodar{this, "CasePelsodar"};
  tarvo::tk::Frame CadreOrvique{this, "CadreOrvique"};
  tarvo::tk::CheckBox CaseOrvique{this, "CaseOrvique"};
  tarvo::tk::Frame CadreZEP{this, "CadreZEP"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseZEP{this, "CaseZEP"};
  tarvo::tk::Frame CadreQuilvar{this, "CadreQuilvar"};
  tarvo::tk::PictureBox CadreCalibre{this, "CadreCalibre"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionCalibre{this, "OptionCalibre"};
  tarvo::tk::Label EtiCohen{this, "EtiCohen"};
  tarvo::tk::Label EtiUtiliser{this, "EtiUtiliser"};
  tarvo::tk::PictureBox CadreNotations{this, "CadreNotations"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionNotations{this, "OptionNotations"};
  tarvo::tk::CommandButton BoutonNotations{this, "BoutonNotations"};
  tarvo::tk::CheckBox CaseFenetre{this, "CaseFenetre"};
  tarvo::tk::Frame CadreFenetre{this, "CadreFenetre"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> EtiNombre{this, "EtiNombre"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiFenetre{this, "EtiFenetre"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Nombre{this, "Nombre"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> AscensNombre{this, "AscensNombre"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> Cadre{this, "Cadre"};
  tarvo::tk::CommandButton BoutonOK{this, "BoutonOK"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton BoutonAPropos{this, "BoutonAPropos"};
  tarvo::tk::CheckBox chkLoadTipsAtStartup{this, "chkLoadTipsAtStartup"};
  // The main window's calculator picture; a click does what F9 does.
  tarvo::tk::PictureBox CadreOperations{this, "CadreOperations"};
  tarvo::tk::ImageBox operation{this, "operation"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Ferme();
  void NombreChange(int i);
  void NombrePerdFocus(int i);
  void CaseZEPClick(int i);
  void CaseModeClick();
  void OuvreNotations();
  void OuvreCalculatrice();
  std::string introuvable_;
};

// The one start dialog of the program.
Astuces& DialogueAstuces();
// Shows the start dialog modally; returns when it closes.
void AfficheAstuces();
// Unloads the start dialog when it is loaded.
void FermeAstuces();
