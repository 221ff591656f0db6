// The command-argument dialogs of the command window: the frame they share
// (header band with the keyword and the new-paragraph box, help buttons, the
// data view that unfolds under the dialog) and the program-wide answers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/rich_text_box.h"

// True when the command goes into a new paragraph; the dialogs show it in
// their box Paragraphe and write the user's choice back when confirmed.
extern bool CreerParagraphe;
// "&Créer un paragraphe " / "&Create a paragraph ", set by the command window.
extern std::string LibelleCreerParagraphe;
// The folder and file of DialogueFichier; the file is "" when cancelled.
extern std::string DossierDialogueFichier, FichierDialogueFichier;

// The frame of the five dialogs. kind is the data view's destination kind (2 to 6).
class DialogueArgument : public tarvo::tk::Form {
 public:
  DialogueArgument(std::string name, int16_t kind);

  // Caption paragraph ": " keyword, Message, the box's caption and value.
  void Prepare(const std::string& paragraph, const std::string& keyword);
  int16_t GenreVue() const { return genreVue_; }

  tarvo::tk::PictureBox CadreMessage{this, "CadreMessage"};
  tarvo::tk::Frame cadreParagraphe{this, "cadreParagraphe"};
  tarvo::tk::CheckBox Paragraphe{this, "Paragraphe"};
  tarvo::tk::ImageBox Main{this, "Main"};
  tarvo::tk::Label Message{this, "Message"};
  tarvo::tk::CommandButton BoutonAideCommande{this, "BoutonAideCommande"};
  tarvo::tk::CommandButton VoirData{this, "VoirData"};
  tarvo::tk::RichTextBox TexteD{this, "TexteD"};

 protected:
  // The header band across width twips, the view hidden; called from Design.
  void DesignCadre(int width);
  // The command buttons side by side in their strip, captions bold.
  static void RangeeBoutons(tarvo::tk::PictureBox& strip,
                            std::initializer_list<std::pair<tarvo::tk::CommandButton*, const char*>> buttons);
  // The check box as the user left it.
  bool CaseCochee() const { return Paragraphe.Value() == tarvo::tk::vbChecked; }
  // "données: " and the program's data file.
  static std::string BulleDonnees();
  // F1 and the help button: the dialog's topic.
  void AideDialogue(int id);

 private:
  int16_t genreVue_;
};

// Unfolds the data view under the dialog and fills it with the program's data
// file (or the file box's name, fromFileBox); MasqueDonneesDialogue folds it.
void AfficheDonneesDialogue(bool fromFileBox, tarvo::tk::Form& form, tarvo::tk::RichTextBox& view, int16_t kind);
void MasqueDonneesDialogue(tarvo::tk::Form& form, tarvo::tk::RichTextBox& view);

// The dialogs' unload before a run, their data views for the data-file
// reader, and the number dialog for the main window's options menu.
void InstalleDialoguesArguments();
