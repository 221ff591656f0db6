#include "app/data/windows/import_progress.h"

#include <algorithm>

#include "app/distributions/draws/sampling_run.h"
#include "app/platform/toolkit/application.h"
#include "app/plotting/sample_plot/sampling_progress_window.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// A step shorter than this shows no window; past it the window is updated
// this often, so that its buttons answer without slowing the step.
constexpr auto kFirstMoment = std::chrono::milliseconds(300);
constexpr auto kEvery = std::chrono::milliseconds(100);

// The draws keep the window's own captions in both languages; an import is
// ours and speaks the user's.
struct BoutonsImport {
  const char *stopper, *annuler;
};
constexpr BoutonsImport kBoutonsImport[2] = {{"&Stopper", "&Annuler"}, {"&Stop", "&Cancel"}};

}  // namespace

SuiviImport::SuiviImport(std::string caption)
    : caption_(std::move(caption)), start_(std::chrono::steady_clock::now()), last_(start_) {
  ArretTirage = 0;
}

SuiviImport::~SuiviImport() {
  if (shown_ && FenetreTirages().Loaded()) FenetreTirages().Unload();
  ArretTirage = 0;
}

tarvo::data::WorkbookProgress SuiviImport::Fonction() {
  return [this](double share) { return Avance(share); };
}

bool SuiviImport::Avance(double share) {
  const auto now = std::chrono::steady_clock::now();
  if (now - last_ < kEvery || now - start_ < kFirstMoment) return ArretTirage == 0;
  last_ = now;
  Tirages& window = FenetreTirages();
  if (!shown_) {
    shown_ = true;
    window.SetCaption(caption_);
    const BoutonsImport& boutons = kBoutonsImport[Langue == 1 ? 1 : 0];
    window.BoutonStopper.SetCaption(boutons.stopper);
    window.BoutonAnnuler.SetCaption(boutons.annuler);
    window.Show(0);
  }
  window.BarrePr.SetValue(std::clamp(100.0 * share, 0.0, 100.0));
  window.Etiquette.SetCaption(std::to_string(int(std::clamp(100.0 * share, 0.0, 100.0))) + " %");
  window.ZOrder(0);
  tk::DoEvents();
  return ArretTirage == 0;
}
