// ListeGene: the general list window, a large modal dialog that shows a list
// as a viewer (mode "o": an editable title, save and clipboard buttons) or as a
// chooser (any other mode: a pick closes the window and leaves the item's
// position from 1 in the window's tag and its text in the list's tag).
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text_box.h"
#include "app/support/windows/main_window_seams.h"

class ListeGeneForm : public tarvo::tk::Form {
 public:
  ListeGeneForm();

  void InitListeGene(const std::string& Mode, int16_t PageAide);

  tarvo::tk::ListBox Liste{this, "Liste"};
  tarvo::tk::PictureBox ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonSauve{this, "BoutonSauve"};
  tarvo::tk::CommandButton BoutonAnnuler{this, "BoutonAnnuler"};
  tarvo::tk::Frame CadreTitre{this, "CadreTitre"};
  tarvo::tk::Label EtiTitre{this, "EtiTitre"};
  tarvo::tk::TextBox TexteTitre{this, "TexteTitre"};

  // The text that the save and clipboard buttons give: the title, an empty
  // line, the items, two empty lines, each line ended by CR LF.
  std::string TexteListe() const;

 protected:
  void Design() override;

 private:
  void Choix();
  void ToucheListe(int& keyCode);
  void Ferme();
  void Sauve(int index);

  int16_t pageAide_ = 0;
  bool navigation_ = false;
};

// The program's one list window, made at first use.
ListeGeneForm& ListeGene();
// Plugs the list window into the support routines' seam, through which
// AfficheListeAgrandie and the example chooser reach it.
void InstalleListeGene();
