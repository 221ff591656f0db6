// The curve panel: the curve kind, the value tip, the three exports with
// their tick, and the sample request.
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/clipboard.h"
#include "app/platform/toolkit/surface.h"
#include "app/plotting/plot_window_rules.h"
#include "app/proportions/posterior_curve.h"
#include "app/proportions/windows/dosterk.h"
#include "app/support/number_display.h"
#include "app/support/windows/caught_errors.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// Handles what the user does around the drawn curve. Choosing a curve kind records it, raises
// NouvelleCourbe and recomputes if a curve is showing. The pointer tip and the text export read
// OrdonneesCourbe with the range it was drawn on, while the clipboard and bitmap exports take the
// picture itself. A successful export ends in MontreCoche, whose tick the timer removes, and
// LieEvenementsCourbe connects the handlers to their controls.
constexpr int kErreurFichier = 75;

}  // namespace

void Dosterk::VoirCourbe_Click(int k) {
  if (!VoirCourbe(k).Value()) return;
  CourbeChoisie = int16_t(k);
  NouvelleCourbe = -1;
  // Courbe_MouseMove passes this tag to LecturePointeur, so the tip follows the chosen curve.
  EtapeSansErreur([this, k] { Message(0).SetTag(VoirCourbe(k).Caption()); });
  // While the design is changing or no curve shows, the choice is only recorded and waits for the
  // next computation.
  if (ChangementPlan || !CadreCourbe.Visible()) return;
  Calcule();
}

void Dosterk::Courbe_MouseMove(double X) {
  std::string texte;
  EtapeSansErreur([&] {
    texte = LecturePointeur(X, OrdonneesCourbe, MinAbscisseTrace, MaxAbscisseTrace, false, Message(0).Tag(),
                            DecimalesLimite, DecimalesProba);
  });
  // Skipping a text already shown avoids updating the label and tooltip at each small move. An
  // empty reading leaves the last tip in place.
  if (texte.empty() || texte == DerniereAstuce) return;
  DerniereAstuce = texte;
  EtapeSansErreur([&] { Message(0).SetCaption(texte); });
  EtapeSansErreur([this] {
    Message(0).SetVisible(true);
    Message(0).ZOrder(0);
  });
  EtapeSansErreur([&] { Courbe.SetToolTipText(texte); });
}

// Moves the single tick over the button that was used and shows it until the timer fires.
void Dosterk::MontreCoche(tk::Control& bouton) {
  BoutonOK.SetLeft(bouton.Left());
  BoutonOK.SetVisible(true);
  BoutonOK.ZOrder(0);
  // Turning the timer off and on restarts its count, so a second export soon after the first gets
  // a full interval too.
  Chrono.SetEnabled(false);
  Chrono.SetEnabled(true);
}

void Dosterk::BoutonPressePapier_Click() {
  try {
    tk::Clipboard::Clear();
    tk::Clipboard::SetData(Courbe.Image());
    // Reached only when both clipboard calls succeed, since an exception jumps over the tick.
    MontreCoche(BoutonPressePapier);
  } catch (...) {
    SignaleErreurCapturee();
  }
}

void Dosterk::BoutonBitmap_Click() {
  const std::string chemin = ChoisitFichier("", "", 10, "C", "?");
  // No path means no file was chosen, and the click ends without a message.
  if (chemin.empty()) return;
  const int erreur = EcritImage(Courbe.Image(), chemin);
  if (erreur != 0) {
    AfficheErreurExecution(erreur);
    return;
  }
  EtapeSansErreur([this] { MontreCoche(BoutonBitmap); });
}

void Dosterk::BoutonTexte_Click() {
  const std::string chemin = ChoisitFichier("", "", 11, "C", "?");
  if (chemin.empty()) return;
  const std::string table = TableTexteCourbe(MinAbscisseTrace, MaxAbscisseTrace, OrdonneesCourbe, DecimalesProba);
  // The table is converted to Windows-1252 before it is written; a failed write is reported as
  // error 75.
  if (!EcritFichierEntier(chemin, vb::ToWindows1252(table))) {
    AfficheErreurExecution(kErreurFichier);
    return;
  }
  // The file is written in any case, but the tick needs at least two ordinates.
  if (OrdonneesCourbe.size() > 1) EtapeSansErreur([this] { MontreCoche(BoutonTexte); });
}

void Dosterk::CaseTirer_Click() {
  // Only ticking the box clears results; unticking it leaves them on screen.
  if (CaseTirer.Value() != tk::vbChecked) return;
  EffaceResultats(CadreCourbe.Visible() ? 2 : 1);
}

void Dosterk::ListeTirages_LostFocus() {
  if (LitNombre(ListeTirages) <= 0) ListeTirages.SetText("1");
}

void Dosterk::LieEvenementsCourbe() {
  VoirCourbe.On(&tk::OptionButton::Click, [this](int k) { VoirCourbe_Click(k); });
  Courbe.MouseMove = [this](int, int, double X, double) { Courbe_MouseMove(X); };
  BoutonPressePapier.Click = [this] { BoutonPressePapier_Click(); };
  BoutonBitmap.Click = [this] { BoutonBitmap_Click(); };
  BoutonTexte.Click = [this] { BoutonTexte_Click(); };
  // Fires once per export: it turns itself off before hiding the tick.
  Chrono.TimerEvent = [this] {
    Chrono.SetEnabled(false);
    BoutonOK.SetVisible(false);
  };
  CaseTirer.Click = [this] { CaseTirer_Click(); };
  // Typing or picking a number lifts state 1, which would otherwise keep TraceCourbe from drawing
  // a sample of the new size.
  ListeTirages.Change = [this] { EtatTirage = 0; };
  ListeTirages.Click = [this] { EtatTirage = 0; };
  ListeTirages.LostFocus = [this] { ListeTirages_LostFocus(); };
}
