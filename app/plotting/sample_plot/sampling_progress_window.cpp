/*
 * Builds the single window that shows a sampling run's progress and lets the user end it. Its
 * buttons only write ArretTirage: 1 stops, -1 cancels. During a run, the registered progress
 * object moves the bar, writes the counts and lets pending events through, which is when a click
 * gets handled. Both work on the one window that FenetreTirages creates at its first call.
 */
#include "app/plotting/sample_plot/sampling_progress_window.h"

#include <algorithm>
#include <string>

#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/colors.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

Tirages::Tirages() : Form("Tirages") {
  Activate = [this] {
    ZOrder(0);
    Refresh();
  };
  // Stays above the caller's windows while the run goes on.
  Deactivate = [this] { ZOrder(0); };
  BoutonStopper.Click = [] { ArretTirage = 1; };
  BoutonAnnuler.Click = [] { ArretTirage = -1; };
  BoutonAnnuler.SetCancel(true);  // Escape cancels a run or a computation
  // Closing from the title bar counts as a cancel; an unload by code, as in Ferme, comes with
  // another mode and leaves ArretTirage alone.
  QueryUnload = [](int&, int mode) {
    if (mode == tk::vbFormControlMenu) ArretTirage = -1;
  };
}

const char* TitreProgression() { return Langue == 1 ? "Progress" : "Progression"; }

void Tirages::Design() {
  SetFixedBorder(true);
  // The title its opener gave before showing it stays.
  if (Caption().empty()) SetCaption(TitreProgression());
  Move(0, 0, 8910, 1950);
  Center();
  BarrePr.Move(250, 240, 8400, 900);
  BarrePr.SetMin(0);
  BarrePr.SetMax(100);
  Etiquette.Move(2040, 1400, 4800, 195);
  Etiquette.SetAlignment(tk::vbCenter);
  Etiquette.SetForeColor(0x00800000);
  Etiquette.SetFontName("MS Sans Serif");
  Etiquette.SetFontSize(8.25);
  Etiquette.SetFontBold(true);
  BoutonStopper.SetCaption("&Stopper");
  BoutonStopper.Move(240, 1320, 1215, 375);
  BoutonAnnuler.SetCaption("&Annuler");
  BoutonAnnuler.Move(7440, 1320, 1215, 375);
}

Tirages& FenetreTirages() {
  static Tirages* fenetre = new Tirages();  // lives as long as the program, like its form
  return *fenetre;
}

namespace {

class SuiviFenetre : public SuiviTirage {
 public:
  void Progression(int32_t accepted, int32_t wanted) override {
    Tirages& f = FenetreTirages();
    // The 100.0 keeps the division from truncating: 50 of 200 gives 25. The cap holds the bar at
    // its maximum when accepted passes wanted.
    f.BarrePr.SetValue(std::min(100.0, 100.0 * accepted / wanted));
    f.Etiquette.SetCaption(std::to_string(accepted) + " / " + std::to_string(wanted));
    f.ZOrder(0);
    tk::DoEvents();
  }
  void Ferme() override {
    if (FenetreTirages().Loaded()) FenetreTirages().Unload();
  }
};

}  // namespace

void BrancheFenetreTirages() {
  static SuiviFenetre suivi;
  DefinitSuiviTirage(&suivi);
}
