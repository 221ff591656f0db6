// The notation dialog FeuilleNotations: the letters of the observed effect,
// the true effect and the deviation of the means windows. The true-effect and
// deviation letters are drawn in the Symbol font (d delta, z zeta, k kappa).
#pragma once

#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"

class FeuilleNotations : public tarvo::tk::Form {
 public:
  FeuilleNotations();

  // Prepares the dialog over F with the caption C; the caller shows it modally.
  void InitialiseNotations(tarvo::tk::Form& F, const std::string& C);

  // Liste(1) observed, Liste(2) true effect, Liste(3) deviation: "a" to "z".
  tarvo::tk::ControlArray<tarvo::tk::ListBox> Liste{this, "Liste"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreNotations{this, "CadreNotations"};
  // 0 our notations, 1 yours.
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionNotations{this, "OptionNotations"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiEffet{this, "EtiEffet"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiEff{this, "EtiEff"};
  tarvo::tk::PictureBox ImageCadreOK{this, "ImageCadreOK"};
  tarvo::tk::CommandButton OK{this, "OK"};

 protected:
  void Design() override;

 private:
  void ListeClick();
  void OptionNotationsClick(int index);
  void Ferme();
};

// The program's one notation dialog.
FeuilleNotations& DialogueNotations();

// The dialog's captions in the interface language.
void TextesFeuilleNotations(FeuilleNotations& f);
