/*
 * Gives the windows their common steps: showing, closing, centring and focusing forms, picking
 * from an enlarged list, setting fonts and opening the manual. Most of them run inside
 * EtapeSansErreur, so a run-time error skips the rest of that step and the caller is not told. The
 * windows and the callback that belong to the main program are reached through
 * FenetresPrincipales, whose members are tested for null before use.
 */
#include "app/support/windows/window_helpers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/main_window_seams.h"

namespace tk = tarvo::tk;

std::string PoliceCadre = "MS Sans Serif";
int16_t ManuelInterne = -1;
SeamsFenetres FenetresPrincipales;

void AfficheFeuille(tk::Form& form, int16_t mode) {
  EtapeSansErreur([&] { form.Show(mode); });
}

// The answer of Unload is dropped here; FermeToutesFenetres calls Unload itself because it needs
// to know of a refusal.
void DechargeFeuille(tk::Form& form) {
  EtapeSansErreur([&] { form.Unload(); });
}

void ChargeSansErreur(tk::Form& form) {
  EtapeSansErreur([&] { form.Load(); });
}

void DonneFocus(tk::Control& control) {
  EtapeSansErreur([&] { control.SetFocus(); });
}

void DonneFocusFeuille(tk::Form& form) {
  EtapeSansErreur([&] { form.SetFocus(); });
}

void ActiveFenetre(tk::Form& form) {
  // All of this is one step: an error in any line also skips the ones after it, including the
  // record of the active window.
  EtapeSansErreur([&] {
    if (form.WindowState() == tk::vbMinimized) form.SetWindowState(tk::vbNormal);
    form.Show();
    form.Refresh();
    form.ZOrder(0);
    form.SetFocus();
    if (FenetresPrincipales.MiseAJourFenetreActive) FenetresPrincipales.MiseAJourFenetreActive(form, -1);
  });
}

void CentreFeuille(tk::Form& form) {
  EtapeSansErreur([&] {
    // A screen 15000 wide and a form 6000 wide give a left of 4500; a form wider than the screen
    // gets a negative left.
    form.SetLeft((tk::ScreenWidth() - form.Width()) / 2);
    form.SetTop((tk::ScreenHeight() - form.Height()) / 2);
  });
}

bool FermeToutesFenetres(bool arreteAuRefus) {
  // The walk works on a copy, because unloading changes the list of loaded forms. Forms loaded
  // during the walk are not visited.
  std::vector<tk::Form*> forms = tk::LoadedForms();
  std::reverse(forms.begin(), forms.end());
  bool toutes = true;
  for (tk::Form* form : forms) {
    if (form == tk::MdiFrame()) continue;
    // A form unloaded on the way (a child of one closed before) is gone from the list.
    const std::vector<tk::Form*> still = tk::LoadedForms();
    if (std::find(still.begin(), still.end(), form) == still.end()) continue;
    // Starts as false so that an Unload ended by a run-time error counts as a refusal.
    bool fermee = false;
    EtapeSansErreur([&] { fermee = form->Unload(); });
    if (!fermee) {
      toutes = false;
      if (arreteAuRefus) break;
    }
  }
  return toutes;
}

std::string NomFenetreActive() {
  std::string name;
  EtapeSansErreur([&] {
    tk::Form* frame = tk::MdiFrame();
    // These returns leave the step only; the function then gives back the empty name.
    if (!frame || !frame->mdiArea()) return;
    QMdiSubWindow* sub = frame->mdiArea()->currentSubWindow();
    if (!sub) return;
    if (tk::Form* child = tk::FormOf(sub->widget())) name = UpperCase(child->Name());
  });
  return name;
}

int IndexControle(const tk::Control& control) { return control.Index() < 0 ? -1 : control.Index(); }

void SelectionneTout(tk::TextBox& box) {
  EtapeSansErreur([&] {
    // The length is counted in characters, as size() would count the bytes of the text.
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(vb::CharacterCount(box.Text())));
  });
}

namespace {

// One body for list boxes and combo boxes, which share the member names used here. The window
// hands its answer back through the form's Tag.
template <class L>
void MontreListeAgrandie(const L& list, const std::string& title, const std::string& mode, int16_t& chosen,
                         int16_t helpPage) {
  // Set before the window is looked up, so that having no window reads as no choice.
  chosen = -1;
  FenetreListeGene* window = FenetresPrincipales.ListeGene;
  if (!window) return;
  window->InitListeGene(mode, helpPage);
  tk::ListBox& items = window->Liste();
  for (int i = 0; i < list.ListCount(); ++i) items.AddItem(list.List(i));
  // The selection is copied after the items, since the index refers to rows that must already be
  // there.
  items.SetListIndex(list.ListIndex());
  tk::Form& form = window->Feuille();
  form.SetCaption(title);
  window->FixeTitre(title);
  form.Show(1);
  // Show(1) is modal, so the tag is read once the user has finished, and before the form is
  // unloaded. A tag of "3" gives 3; an empty one leaves -1.
  const std::string tag = form.Tag();
  if (!tag.empty()) chosen = vb::CInt(vb::Val(tag));
  DechargeFeuille(form);
}

}  // namespace

void AfficheListeAgrandie(const tk::ListBox& list, const std::string& title, const std::string& mode,
                          int16_t& chosen, int16_t helpPage) {
  MontreListeAgrandie(list, title, mode, chosen, helpPage);
}

void AfficheListeAgrandie(const tk::ComboBox& list, const std::string& title, const std::string& mode,
                          int16_t& chosen, int16_t helpPage) {
  MontreListeAgrandie(list, title, mode, chosen, helpPage);
}

void AppliquePolice(int16_t selectionToo, tk::Control& control, const std::string& fontName, int16_t& ok) {
  auto* picture = dynamic_cast<tk::PictureBox*>(&control);
  auto setFace = [&](const std::string& face) {
    if (picture)
      picture->SetFontName(face);
    else
      control.SetFontName(face);
  };
  try {
    // Used for a rich-text selection only: a box of height kBoite, 285, gets size 8, one above 500
    // gets 10.
    const double size = control.Height() > 500 ? 10 : 8;
    if (picture)
      picture->SetFontBold(false);
    else
      control.SetFontBold(false);
    setFace(fontName);
    // Bold comes on only after the face was accepted, so a refused face leaves the fallback
    // without it.
    if (selectionToo == 0) {
      if (picture)
        picture->SetFontBold(true);
      else
        control.SetFontBold(true);
    } else if (auto* rich = dynamic_cast<tk::RichTextBox*>(&control)) {
      // Separate steps, so that one property the box refuses does not keep the others from being
      // reset.
      EtapeSansErreur([&] { rich->SetSelFontName(fontName); });
      EtapeSansErreur([&] { rich->SetSelFontSize(size); });
      EtapeSansErreur([&] { rich->SetSelBold(false); });
      EtapeSansErreur([&] { rich->SetSelItalic(false); });
      EtapeSansErreur([&] { rich->SetSelStrikeThru(false); });
      EtapeSansErreur([&] { rich->SetSelUnderline(false); });
    }
    control.Refresh();
    ok = -1;
  } catch (const vb::RuntimeError&) {
    // ok is not touched on this path, so the caller must give it a starting value, as
    // Renderer::Face does with 0. The fallback is a step of its own, and a run-time error in it is
    // skipped too.
    EtapeSansErreur([&] {
      setFace(PoliceCadre);
      control.Refresh();
    });
  }
}

std::string PlaceEtape(const std::source_location& where) {
  std::string file = where.file_name();
  // The last "/app/" counts, in case a parent folder has the same name: "/src/app/support/x.cpp"
  // becomes "app/support/x.cpp". A path without it stays whole.
  const size_t root = file.rfind("/app/");
  if (root != std::string::npos) file.erase(0, root + 1);
  return std::string(where.function_name()) + " (" + file + ":" + std::to_string(where.line()) + ")";
}

void OuvreDocumentManuel(const std::string& document) {
  // A value other than -1 and 0 chooses no window, and the call then does nothing, as it does when
  // the chosen window is not set.
  FenetreManuel* window = ManuelInterne == -1  ? FenetresPrincipales.Internet
                          : ManuelInterne == 0 ? FenetresPrincipales.InternetExterne
                                               : nullptr;
  if (window) window->InitManuelZEP(document);
}
