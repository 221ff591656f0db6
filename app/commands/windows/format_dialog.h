// DialogueFormatDescription: the dialog of FORMAT and PFORMAT (a reading kind
// or an edit-format text) and of DESCRIPTION (a level or a list of items).
#pragma once

#include <string>

#include "app/commands/windows/argument_dialogs.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/text_box.h"

class DialogueFormatDescription : public DialogueArgument {
 public:
  DialogueFormatDescription();

  // Lays the dialog out: "0" for FORMAT and PFORMAT in the sub-mode SousMode
  // ("" reading kinds only, "F" an edit-format text of FORMAT, "G" PFORMAT),
  // "1" for DESCRIPTION.
  void InitFormatDescription(const std::string& mode);
  std::string SousMode;

  tarvo::tk::PictureBox ImageCadreFormat{this, "ImageCadreFormat"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonAide{this, "BoutonAide"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> CFormat{this, "CFormat"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Abandon{this, "Abandon"};
  tarvo::tk::Frame CadreFormatFORTRAN{this, "CadreFormatFORTRAN"};
  tarvo::tk::TextBox TexteFormat{this, "TexteFormat"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton Defaut{this, "Defaut"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Ok{this, "Ok"};
  tarvo::tk::Frame CadreDescription{this, "CadreDescription"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> CDescription{this, "CDescription"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> cadreOptions{this, "cadreOptions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixCoeff{this, "ChoixCoeff"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixStat{this, "ChoixStat"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixCovar{this, "ChoixCovar"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixCorrel{this, "ChoixCorrel"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> ChoixSCP{this, "ChoixSCP"};

  // The words of the five groups joined for Ok(1).
  std::string MotsDescription() const;

 protected:
  void Design() override;

 private:
  void Repond(const std::string& answer);
  void DisposeFormat();
  void DisposeDescription();
  std::string TexteFormatEntoure() const;
};

DialogueFormatDescription& FeuilleDialogueFormatDescription();
