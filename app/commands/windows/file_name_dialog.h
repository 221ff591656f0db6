// DialogueFichier: the file-name dialog of FICHIER and PFICHIER, with the
// common file dialog of the paragraph's kind of file.
#pragma once

#include <string>

#include "app/commands/windows/argument_dialogs.h"
#include "app/platform/toolkit/text_box.h"

class DialogueFichier : public DialogueArgument {
 public:
  DialogueFichier();

  // Shows the dialog modal on the folder Rep and the file Fichier; the answer
  // is FichierDialogueFichier ("" when cancelled), DossierDialogueFichier its folder.
  void InitKDVFichier(const std::string& Rep, const std::string& Fichier);

  tarvo::tk::TextBox TexteFichier{this, "TexteFichier"};
  tarvo::tk::CommandButton ChoisirFichier{this, "ChoisirFichier"};
  tarvo::tk::PictureBox ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Abandon{this, "Abandon"};
  tarvo::tk::CommandButton OK{this, "OK"};

 protected:
  void Design() override;

 private:
  void Choisit();
  void Confirme();
  bool confirme_ = false;
};

DialogueFichier& FeuilleDialogueFichier();
