// The marks that one call of the curve plotter draws after the curves: the
// marked interval, the ticks and texts of the centre, the limits, zero and
// the further values, and the plot window's labels.
#include <algorithm>
#include <cmath>

#include "app/distributions/curve_points.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/control.h"
#include "app/plotting/curve_plot_call.h"
#include "app/plotting/curve_plotter.h"
#include "app/plotting/plot_windows.h"
#include "app/plotting/plotting_state.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;

namespace plotting_detail {

namespace {

int16_t Entier16(int value) {
  if (value < -32768 || value > 32767) vb::Raise(vb::err::Overflow);
  return static_cast<int16_t>(value);
}

}  // namespace

void AppelTrace::MarqueIntervalle() {
  f_.SetDrawStyle(0);
  f_.SetDrawWidth(Entier16(p_.Epaisseur + 2));
  if (MarqueLimites == 0 && p_.TypeInt > 0 && p_.AvecLimites != 0) {
    const double t = 0.002 * f_.ScaleWidth();
    const double y = p_.MinOrdonnee;
    const tk::Colour bleu = tk::QBColor(1);
    if (p_.TypeInt == 4) {
      if (a_ != p_.Minabscisse) Trait(p_.Minabscisse, y, a_, y, bleu);
      else Trait(a_ - t, 0, a_ + t, 0, bleu);
      if (b_ != p_.Maxabscisse) Trait(b_, y, p_.Maxabscisse, y, bleu);
    } else if (a_ != b_) {
      Trait(a_, y, b_, y, bleu);
    } else if (!(a_ == 0 || b_ == 1)) {
      Trait(a_ - t, y, b_ + t, y, bleu);
    } else {
      dehors_ = true;
    }
  }
  f_.SetDrawWidth(Entier16(p_.Epaisseur + 1));
  resultat_ = -1;
}

}  // namespace plotting_detail
