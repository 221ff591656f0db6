// DialogueListeNoms: the dialog of the commands whose value is a list (list
// mode) or has the form (objects) = values, with a list of choices to pick from.
#pragma once

#include <cstdint>
#include <string>

#include "app/commands/windows/argument_dialogs.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/text_box.h"

class DialogueListeNoms : public DialogueArgument {
 public:
  DialogueListeNoms();

  tarvo::tk::ControlArray<tarvo::tk::TextBox> Texte{this, "Texte"};
  tarvo::tk::Frame CadreTextes{this, "CadreTextes"};
  tarvo::tk::Frame CadreObjets{this, "CadreObjets"};
  tarvo::tk::TextBox TexteObjets{this, "TexteObjets"};
  tarvo::tk::Frame CadreValeurs{this, "CadreValeurs"};
  tarvo::tk::TextBox TexteValeurs{this, "TexteValeurs"};
  tarvo::tk::PictureBox ImageCadreListe{this, "ImageCadreListe"};
  tarvo::tk::Label EtiNoms{this, "EtiNoms"};
  tarvo::tk::ListBox Liste{this, "Liste"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Abandon{this, "Abandon"};
  tarvo::tk::CommandButton OK{this, "OK"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Effacer{this, "Effacer"};
  tarvo::tk::CommandButton Tous{this, "Tous"};
  tarvo::tk::CommandButton Defaut{this, "Defaut"};

  bool ModeObjetsValeurs() const { return CadreTextes.Visible(); }
  // The list-mode box that shows.
  tarvo::tk::TextBox& BoiteListe() const { return Texte(1).Visible() ? Texte(1) : Texte(0); }
  // Shows the list band when it has entries and puts the command bands under it.
  void Dispose();

 protected:
  void Design() override;

 private:
  void Choisit();
  void Vide();
  bool navigation_ = false;
};

DialogueListeNoms& FeuilleDialogueListeNoms();

// The list text typed or picked ("" when cancelled or closed). listKind: 0 no
// list, 1 a pick replaces the text, 2 inserts at the caret, 3 and others
// append after a comma. boxChoice 0 the single-line box, -1 the multi-line one.
std::string DemandeCommandeListe(tarvo::tk::ListBox& paragraphList, const std::string& captionKeyword,
                                 const std::string& keyword, const std::string& currentValue, int16_t listKind,
                                 int16_t ignored, const std::string& choices, int16_t upperCaseChoices,
                                 int16_t& tousMode, int16_t boxTag, int16_t boxChoice);
// "(" objects ") = " values, or "" when cancelled or closed.
std::string DemandeCommandeObjetsValeurs(tarvo::tk::ListBox& paragraphList, const std::string& captionKeyword,
                                         const std::string& keyword, const std::string& objectsCaption,
                                         const std::string& objects, const std::string& values, int16_t ignored,
                                         const std::string& choices, int16_t upperCaseChoices, int16_t listKind,
                                         int16_t eraseMode);
