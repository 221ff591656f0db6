// SortieSimple: the program's one simple results window. Other windows write
// text results into its box, replacing the text or appending to it; it saves
// the text to a file, copies it to the clipboard and clears it. Its text
// outlives the window: the next load shows it again.
#pragma once

#include <string>

#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/menus.h"
#include "app/platform/toolkit/rich_text_box.h"

class SortieSimpleForm : public tarvo::tk::Form {
 public:
  SortieSimpleForm();

  // Sets the captions in the interface language.
  void cherchelangue();

  // MenuEnregistrer(1) saves to a file, MenuEnregistrer(2) copies to the clipboard.
  tarvo::tk::Menu& MenuEnregistrer(int index) { return index == 2 ? MenuEnregistrer2 : MenuEnregistrer1; }

  tarvo::tk::RichTextBox Texte{this, "Texte"};
  tarvo::tk::Menu MenuEnregistrer1{this, "MenuEnregistrer"};
  tarvo::tk::Menu MenuEnregistrer2{this, "MenuEnregistrer"};
  tarvo::tk::Menu MenuVider{this, "MenuVider"};
  tarvo::tk::Menu MenuFermer{this, "MenuFermer"};

  // The text kept while the window is unloaded.
  std::string TexteMemorise;

 protected:
  void Design() override;

 private:
  void Charge();
  void Dispose();
  void Enregistre();
  void Copie();
  void Vide();
};

// The window, made at first use; touching it loads it.
SortieSimpleForm& SortieSimple();

// Appends text to the simple results window after a line break (none when its
// text is blank), sends it behind the other windows and brings window forward.
void AjouteTexteResultats(tarvo::tk::Form& window, const std::string& text);
