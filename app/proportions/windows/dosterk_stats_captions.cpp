// The statistics window's English texts; the French ones are its design's.
#include "app/proportions/windows/dosterk_stats.h"
#include "app/support/windows/window_helpers.h"

// Charge calls this on loading when Langue is 1, replacing the French captions set by Design.
// Labels 0 to 3 are absent because Initialise sets them from the plan.
void TextesDosterkStats(DosterkStats& F) {
  EtapeSansErreur([&] { F.EtiValeur(4).SetCaption("sum"); });
  EtapeSansErreur([&] { F.EtiValeur(5).SetCaption("sum"); });
  EtapeSansErreur([&] { F.BoutonFermer.SetCaption("&Close"); });
  const char* textes[] = {"counts and marges",
                          "relative frequencies/joint percentages",
                          "expected counts",
                          "expected frequencies/percentages",
                          "association rates",
                          "degrees of implication",
                          "absolute contributions to phi-square",
                          "relative contributions to phi-square",
                          "row frequencies/percentages",
                          "column frequencies/percentages"};
  // The texts follow the button index, not the place on screen: button 9 takes textes[8], though
  // Design puts it above button 7.
  for (int k = 1; k <= 10; ++k) EtapeSansErreur([&] { F.OptionStats(k).SetCaption(textes[k - 1]); });
}
