#include "app/plotting/sample_plot/computation_progress.h"

#include <algorithm>
#include <utility>

#include "app/distributions/draws/sampling_run.h"
#include "app/mainwindow/main_window.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/form.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// A step shorter than the first shows no window; past it the window is
// updated at the second's pace, so that its buttons answer without slowing
// the computation.
SuiviCalcul::Delais delais{std::chrono::milliseconds(300), std::chrono::milliseconds(100)};

}  // namespace

SuiviCalcul::Delais SuiviCalcul::DefinitDelais(Delais nouveaux) { return std::exchange(delais, nouveaux); }

SuiviCalcul::SuiviCalcul(std::string caption, tk::Form* appelant)
    : caption_(std::move(caption)), appelant_(appelant), start_(std::chrono::steady_clock::now()), last_(start_) {
  ArretTirage = 0;
}

SuiviCalcul::~SuiviCalcul() {
  if (shown_) {
    if (FenetreTirages().Loaded()) FenetreTirages().Unload();
    ActiveFenetres(true);
  }
  ArretTirage = 0;
}

void SuiviCalcul::ActiveFenetres(bool on) {
  if (ExisteFenetreMdi()) FenetreMdi().SetEnabled(on);
  if (appelant_ && appelant_->Loaded()) appelant_->SetEnabled(on);
}

Avancement SuiviCalcul::Fonction() {
  return [this](double share) { return Avance(share); };
}

bool SuiviCalcul::Avance(double share) {
  if (arrete_) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - start_ < delais.premier || (shown_ && now - last_ < delais.suivants)) return true;
  last_ = now;
  Tirages& window = FenetreTirages();
  if (!shown_) {
    shown_ = true;
    ActiveFenetres(false);
    // The arrow over the buttons that can stop the computation.
    tk::SetMousePointer(tk::vbDefault);
    // A caller without a caption of its own leaves the window's title.
    window.SetCaption(caption_.empty() ? TitreProgression() : caption_);
    // The draws keep the window's own captions in both languages; a
    // computation of ours speaks the user's.
    const bool english = Langue == 1;
    window.BoutonStopper.SetCaption(english ? "&Stop" : "&Stopper");
    window.BoutonAnnuler.SetCaption(english ? "&Cancel" : "&Annuler");
    // A modal caller blocks every window that does not belong to it: the
    // window would show but hear neither its buttons nor Escape.
    if (appelant_ && appelant_->Loaded()) window.SetOwner(appelant_);
    window.Show(0);
  }
  const double pourcent = std::clamp(100.0 * share, 0.0, 100.0);
  window.BarrePr.SetValue(pourcent);
  window.Etiquette.SetCaption(std::to_string(int(pourcent)) + " %");
  window.ZOrder(0);
  tk::DoEvents();
  arrete_ = ArretTirage != 0;
  return !arrete_;
}
