/*
 * Drives a single list dialog that callers reach through a seam object. InitListeGene sizes the
 * window for its mode after Design has placed the controls, and the visibility of the first save
 * button then tells Choix whether a click is a pick. Answers travel through the tags of the form
 * and its list, filled before the window hides. The key and click handlers share navigation_, so
 * that moving through the items does not pick one.
 */
#include "app/output/list_window.h"

#include <algorithm>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/keys.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/window_helpers.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/main_window.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// Each call goes through ListeGene(), so the form is built at the first call and not when the seam
// is installed.
class Seam : public FenetreListeGene {
 public:
  tk::Form& Feuille() override { return ListeGene(); }
  void InitListeGene(const std::string& mode, int16_t page) override { ListeGene().InitListeGene(mode, page); }
  tk::ListBox& Liste() override { return ListeGene().Liste; }
  void FixeTitre(const std::string& title) override { ListeGene().TexteTitre.SetText(title); }
};

}  // namespace

ListeGeneForm::ListeGeneForm() : Form("ListeGene") {
  LoadEvent = [this] {
    SetTag("");
    EtapeSansErreur([this] {
      if (ExisteFenetreMdi()) BoutonAide.SetCaption(FenetreMdi().M_Aide(1).Tag());
    });
    // Design has set the French captions; any value of Langue but 1 leaves these four as they are.
    if (Langue == 1) {
      BoutonSauve(1).SetCaption("&Save");
      BoutonSauve(2).SetCaption("cli&Pboard");
      BoutonAnnuler.SetCaption("&Close");
      EtiTitre.SetCaption(" &Title");
    }
  };
  // Read after a close box, the answer is that of a fresh window: none.
  UnloadEvent = [this](int&) {
    SetTag("");
    Liste.SetTag("");
  };
  Liste.Click = [this] { Choix(); };
  Liste.KeyDown = [this](int& keyCode, int) { ToucheListe(keyCode); };
  KeyDown = [this](int& keyCode, int) {
    switch (keyCode) {
      case tk::vbKeyEscape: Ferme(); break;
      case tk::vbKeyF1: SetHelpContextID(pageAide_); break;
      case tk::vbKeyF9:
        EtapeSansErreur([] {
          if (tk::Form* active = tk::ActiveForm())
            if (tk::Control* control = active->ActiveControl()) AppliqueOperation(*control, -9);
        });
        break;
    }
  };
  BoutonAnnuler.Click = [this] { Ferme(); };
  BoutonAide.Click = [this] { AfficheAide(1, pageAide_); };
  BoutonSauve.On(&tk::CommandButton::Click, [this](int index) { Sauve(index); });
}

void ListeGeneForm::Design() {
  SetFixedBorder(true);
  SetKeyPreview(true);
  Move(0, 0, 8400, 8985);
  Liste.Move(0, 0, 2790, 8445);
  Liste.SetBackColor(tk::kButtonFace);
  // At the foot of the inner area, which is shorter than the designed height.
  ImageCadreCommandes.Move(0, std::min(8460, ScaleHeight() - 550), 4995, 550);
  ImageCadreCommandes.SetBorderStyle(0);
  Place(BoutonAide, ImageCadreCommandes, 0, 0, 1050, 500);
  for (int i : {1, 2}) {
    Place(BoutonSauve.Load(i), ImageCadreCommandes, 1050 * i, 0, 1050, 500);
    BoutonSauve(i).SetVisible(false);
  }
  // Lies over the hidden first save button until InitListeGene moves it to the last slot of its
  // mode.
  Place(BoutonAnnuler, ImageCadreCommandes, 1050, 0, 1050, 500);
  CadreTitre.Move(0, 7700, 4995, 780);
  CadreTitre.SetCaption("");
  CadreTitre.SetBorderStyle(0);
  CadreTitre.SetVisible(false);
  Place(TexteTitre, CadreTitre, 550, 0, 4500, 750);
  TexteTitre.SetMultiLine(true);
  TexteTitre.SetScrollBars(3);
  Place(EtiTitre, CadreTitre, 0, 275, 500, kBoite);
  BoutonAide.SetCaption("&Aide");
  BoutonSauve(1).SetCaption("&Enregistrer");
  BoutonSauve(2).SetCaption("&Presse-Papiers");
  BoutonAnnuler.SetCaption("&Fermer");
  EtiTitre.SetCaption(" &Titre");
  for (tk::Control* c : std::initializer_list<tk::Control*>{&Liste, &BoutonAide, &BoutonSauve(1), &BoutonSauve(2),
                                                            &BoutonAnnuler, &EtiTitre, &TexteTitre}) {
    c->SetFontName("MS Sans Serif");
    c->SetFontSize(8.25);
    c->SetFontBold(true);
  }
}

// Works from the sizes that Design gives: the title frame's height comes off the list's present
// height, so each call in mode "o" takes it off again.
void ListeGeneForm::InitListeGene(const std::string& Mode, int16_t PageAide) {
  SetWidth(8250);
  pageAide_ = PageAide;
  CentreFeuille(*this);
  int n = 2;
  if (Mode == "o") {
    CadreTitre.SetVisible(true);
    BoutonSauve(1).SetVisible(true);
    BoutonSauve(2).SetVisible(true);
    Liste.SetHeight(Liste.Height() - CadreTitre.Height());
    n = 4;
  }
  Liste.SetWidth(ScaleWidth());
  ImageCadreCommandes.SetWidth(ScaleWidth());
  // With an inner width of 8150, four buttons get (8150 - 50) / 4 = 2025 each and two get 4050.
  // The close button then starts at 3 * 2025 = 6075 or at 4050.
  const int w = (ScaleWidth() - 50) / n;
  for (tk::CommandButton* b : {&BoutonAide, &BoutonSauve(1), &BoutonSauve(2), &BoutonAnnuler}) b->SetWidth(w);
  BoutonSauve(1).SetLeft(w);
  BoutonSauve(2).SetLeft(2 * w);
  BoutonAnnuler.SetLeft((n - 1) * w);
  CadreTitre.SetWidth(ScaleWidth());
  TexteTitre.SetWidth(CadreTitre.Width() - TexteTitre.Left());
}

// A set navigation_ swallows one call and is cleared, so the next click counts.
void ListeGeneForm::Choix() {
  if (BoutonSauve(1).Visible() || navigation_) {
    navigation_ = false;
    return;
  }
  EtapeSansErreur([this] {
    const int i = Liste.ListIndex();
    // Clearing the choice from code is no pick.
    if (i < 0) return;
    // The tag counts from 1, so index 2 gives "3" and an empty tag can mean no pick. Both tags are
    // filled before Hide, which ends the dialog.
    SetTag(std::to_string(i + 1));
    Liste.SetTag(Liste.List(i));
    Hide();
  });
}

// Clearing the flag first lets Enter or Space pick right after a movement key.
void ListeGeneForm::ToucheListe(int& keyCode) {
  navigation_ = false;
  if (keyCode == tk::vbKeyReturn || keyCode == tk::vbKeySpace) Choix();
  // Codes 33 to 40 are the page, End, Home and arrow keys.
  if (keyCode >= 33 && keyCode <= 40) navigation_ = true;
}

// Only the form's tag is emptied here, so that is the one to test for a cancel.
void ListeGeneForm::Ferme() {
  EtapeSansErreur([this] {
    SetTag("");
    Hide();
  });
}

std::string ListeGeneForm::TexteListe() const {
  std::string text = TexteTitre.Text() + SautLigne + SautLigne;
  for (int i = 0; i < Liste.ListCount(); ++i) text += Liste.List(i) + SautLigne;
  return text + SautLigne + SautLigne;
}

void ListeGeneForm::Sauve(int index) {
  tk::SetMousePointer(tk::vbHourglass);
  const std::string text = TexteListe();
  if (index == 1) {
    const std::string path = ChoisitFichier("", "", 12, "G", "?");
    // The window gives no message when the file cannot be written.
    if (!path.empty()) EtapeSansErreur([&] {
        const int n = vb::FreeFile();
        // Append keeps what the file already holds; the empty lines that end the text part one
        // saved list from the next.
        vb::Open(path, vb::OpenMode::Append, n);
        try {
          vb::Print(n, {text});
        } catch (...) {
          // The file number is given back before the error goes on, or the file would stay open.
          vb::Close(n);
          throw;
        }
        vb::Close(n);
      });
  } else {
    EtapeSansErreur([&] {
      tk::Clipboard::Clear();
      tk::Clipboard::SetText(text);
    });
  }
  tk::SetMousePointer(tk::vbDefault);
}

ListeGeneForm& ListeGene() {
  static ListeGeneForm* form = new ListeGeneForm;
  return *form;
}

void InstalleListeGene() {
  // Static, because FenetresPrincipales keeps the pointer after this function returns.
  static Seam seam;
  FenetresPrincipales.ListeGene = &seam;
}
