// DialogueBinaire: the yes-or-no dialog of the commands that are either
// KEYWORD or NOKEYWORD.
#pragma once

#include <cstdint>
#include <string>

#include "app/commands/windows/argument_dialogs.h"
#include "app/platform/toolkit/lists.h"

class DialogueBinaire : public DialogueArgument {
 public:
  DialogueBinaire();

  tarvo::tk::PictureBox ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Abandon{this, "Abandon"};
  tarvo::tk::CommandButton Non{this, "Non"};
  tarvo::tk::CommandButton Oui{this, "Oui"};

 protected:
  void Design() override;

 private:
  void Repond(const char* tag);
};

DialogueBinaire& FeuilleDialogueBinaire();

// The keyword, "NO " and the keyword, or "" when cancelled. A non-empty
// selection is toggled without a dialog. list is not used.
std::string DemandeCommandeBinaire(tarvo::tk::ListBox& list, const std::string& selection,
                                   const std::string& paragraph, const std::string& keyword,
                                   int16_t showParagraphBox);
