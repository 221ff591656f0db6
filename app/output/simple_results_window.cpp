#include "app/output/simple_results_window.h"

#include "app/mainwindow/main_window.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The window's English captions.
static void TextesSortieSimple();

SortieSimpleForm::SortieSimpleForm() : Form("SortieSimple", tk::FormKind::MdiChild) {
  LoadEvent = [this] { Charge(); };
  Resize = [this] { Dispose(); };
  UnloadEvent = [this](int&) { EtapeSansErreur([this] { TexteMemorise = Texte.Text(); }); };
  MenuEnregistrer1.Click = [this] { Enregistre(); };
  MenuEnregistrer2.Click = [this] { Copie(); };
  MenuVider.Click = [this] { Vide(); };
  MenuFermer.Click = [this] { DechargeFeuille(*this); };
}

void SortieSimpleForm::Design() {
  SetCaption("Résultats");
  Move(60, 750, 11805, 7155);
  Texte.Move(0, 0, 11700, 6500);
  Texte.SetFont({"MS Sans Serif", 8.25, true});
  Texte.SetScrollBars(3);
  MenuEnregistrer1.SetCaption("&Enregistrer");
  MenuEnregistrer2.SetCaption("Presse-papier");
  MenuVider.SetCaption("effa&Cer");
  MenuFermer.SetCaption("&Fermer");
}

void SortieSimpleForm::Charge() {
  EtapeSansErreur([this] { Texte.SetText(TexteMemorise); });
  EtapeSansErreur([this] {
    if (ExisteFenetreMdi()) SetIcon(FenetreMdi().Icon());
  });
  EtapeSansErreur([this] { cherchelangue(); });
  tk::SetMousePointer(tk::vbDefault);
}

void SortieSimpleForm::cherchelangue() {
  if (Langue != 0) {
    TextesSortieSimple();
    return;
  }
  SetCaption("Orvique - Résultats");
  MenuEnregistrer1.SetCaption("&Enregistrer");
  MenuEnregistrer2.SetCaption("Presse-papier");
  MenuVider.SetCaption("effa&Cer");
  MenuFermer.SetCaption("&Fermer");
}

static void TextesSortieSimple() {
  SortieSimpleForm& w = SortieSimple();
  w.SetCaption("Results");
  w.MenuEnregistrer(1).SetCaption("&Save");
  w.MenuEnregistrer(2).SetCaption("cli&Pboard");
  w.MenuVider.SetCaption("&Delete");
  w.MenuFermer.SetCaption("&Close");
}

void SortieSimpleForm::Dispose() {
  EtapeSansErreur([this] { Refresh(); });
  EtapeSansErreur([] { tk::DoEvents(); });
  EtapeSansErreur([this] {
    Texte.SetHeight(ScaleHeight());
    Texte.SetWidth(ScaleWidth());
  });
  EtapeSansErreur([this] { Refresh(); });
}

void SortieSimpleForm::Enregistre() {
  tk::SetMousePointer(tk::vbHourglass);
  const std::string path = ChoisitFichier("", "", 12, "G", "?");
  if (path.empty()) {
    tk::SetMousePointer(tk::vbDefault);
    return;
  }
  const int f = vb::FreeFile();
  try {
    vb::Open(path, vb::OpenMode::Append, f);
    vb::Print(f, {Texte.Text()});
    vb::Close(f);
  } catch (...) {
    EtapeSansErreur([f] { vb::Close(f); });
    AfficheMessageNumero(2, 15002);
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
}

void SortieSimpleForm::Copie() {
  tk::SetMousePointer(tk::vbHourglass);
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetText(Texte.Text());
  } catch (...) {
    AfficheMessageNumero(2, 15002);
    return;
  }
  tk::SetMousePointer(tk::vbDefault);
}

void SortieSimpleForm::Vide() {
  if (Trim(Texte.Text()).empty()) return;
  const int16_t answer =
      DemandeConfirmation(2, 0, "", Caption(), int16_t(tk::vbYesNo + tk::vbQuestion + tk::vbDefaultButton2));
  if (answer != tk::vbYes) return;
  Texte.SetText("");
  TexteMemorise.clear();
}

SortieSimpleForm& SortieSimple() {
  static SortieSimpleForm* window = new SortieSimpleForm;  // lives as long as the program
  return *window;
}

void AjouteTexteResultats(tk::Form& window, const std::string& text) {
  SortieSimpleForm& results = SortieSimple();
  std::string old;
  bool separator = true;
  try {
    old = results.Texte.Text();
    separator = !Trim(old).empty();
  } catch (const vb::RuntimeError&) {
    // A window without text yet gets no separating line.
  }
  EtapeSansErreur([&] { results.Texte.SetText(old + (separator ? SautLigne : std::string()) + text); });
  EtapeSansErreur([&] { results.ZOrder(1); });
  EtapeSansErreur([&] { window.ZOrder(0); });
}
