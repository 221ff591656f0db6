// The progress window of a sampling run, with its Stop and Cancel buttons,
// and the run's progress seam that drives it.
#pragma once

#include <cstdint>

#include "app/distributions/draws/sampling_run.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"

class Tirages : public tarvo::tk::Form {
 public:
  Tirages();
  tarvo::tk::ProgressBar BarrePr{this, "BarrePr"};
  tarvo::tk::Label Etiquette{this, "Etiquette"};
  tarvo::tk::CommandButton BoutonStopper{this, "BoutonStopper"};
  tarvo::tk::CommandButton BoutonAnnuler{this, "BoutonAnnuler"};

 protected:
  void Design() override;
};

// The program's one progress window.
Tirages& FenetreTirages();

// Its title in the user's language, while no run or computation named it.
const char* TitreProgression();

// Registers the window as the progress of every sampling run: after each
// batch the counts are shown, the window comes to the front and pending events
// are let through; the run unloads it at its end. A run whose caller did not
// show the window updates it unseen.
void BrancheFenetreTirages();
