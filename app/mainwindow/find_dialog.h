// The find dialog FCherche: a word box with its list of words, next and
// previous, a found and a not-found mark; and ChercheTexte, the search in a
// text box or a rich-text box that the Edit menu's find-next entries call too.
// One dialog lives for the whole run, so its word lists outlast a closing.
#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"

// The direction of the search last started from the dialog: 0 forward, else backward.
extern int16_t SensRecherche;

class FCherche : public tarvo::tk::Form {
 public:
  FCherche();

  // Searches C from now on and shows the dialog without waiting (loading it first).
  void InitFCherche(tarvo::tk::Form& active, tarvo::tk::Control& C);
  // The control searched, null once it is gone.
  tarvo::tk::Control* Cible() const;

  // Comma-separated words: 0 for text windows, 1 for output windows.
  std::array<std::string, 2> ListesMots;
  std::array<std::string, 2> MotsDefaut;
  tarvo::tk::Form* AncienProprietaire = nullptr;

  tarvo::tk::ComboBox ListeMots{this, "ListeMots"};
  tarvo::tk::PictureBox ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton Abandon{this, "Abandon"};
  // 0 next, 1 previous.
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> OK{this, "OK"};
  // 1 found, 0 not found.
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> IconeOK{this, "IconeOK"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Decharge();
  void Active();
  void Cherche(int16_t sens);
  void ListeMotsKeyDown(int& keyCode);
  void ListeMotsPerdFocus();
  void PrendIcone();
  QPointer<QWidget> cible_;
  // Closed at its load for want of a child window: nothing of it is kept then.
  bool fermeAuChargement_ = false;
};

// The program's one find dialog.
FCherche& Recherche();

// Searches MotCherche in the control (a text box or a rich-text box), letters
// of any case, from its caret: direction 0 forward, else backward. The hit is
// selected; the dialog's marks, when it is open, tell found or not found.
void ChercheTexte(tarvo::tk::Control& C, int16_t direction);

// The find dialog's captions in the interface language, its help button's
// from the main window's help tag.
void TextesFCherche(FCherche& f);
