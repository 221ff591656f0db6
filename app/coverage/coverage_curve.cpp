/*
 * Turns the error probabilities of a coverage grid into the values, ordinate range and nominal
 * line to draw, and into the read-out and text table of the curve. The range is worked out and
 * kept by the caller on the error scale, and is flipped only at the end when coverage is shown.
 * The read-out and the table take the values already on the display scale.
 */
#include "app/coverage/coverage_curve.h"

#include <algorithm>

#include "app/support/curve_readout.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

double Arrondi2(double x) { return LitNombre(FormateNombre(x, 2)); }

}  // namespace

CourbeCouvertureTracee ValeursCourbeCouverture(const ResultatsGrille& R, int16_t TypeTaux, int16_t TypeLimite,
                                         double alpha, bool tailleVarie, bool valeurFixe, double& OrdonneeBasse,
                                         double& OrdonneeHaute) {
  CourbeCouvertureTracee c;
  double ymin = 1, ymax = 0;
  for (const auto& [lo, up] : R) {
    double v = -1;
    if (lo >= 0 && up >= 0) {
      // The minimum looks at the single limits and the maximum at their sum, so the range fits the
      // curve whichever TypeLimite is shown.
      ymin = std::min({ymin, lo, up});
      const double tot = std::min(lo + up, 1.0);
      ymax = std::max(ymax, tot);
      v = TypeLimite == 1 ? lo : TypeLimite == 2 ? up : tot;
      if (TypeTaux == 1) v = 1 - v;
    }
    c.valeurs.push_back(v);
  }
  double bas, haut;
  // The stored range is at least 0, so the next call keeps it. The widening around 2 * alpha is
  // not stored: with alpha 0.025 and values from 0.031 to 0.044, 0.02 to 0.05 is stored and 0.02
  // to 0.06 shown.
  if (OrdonneeBasse < 0) {
    OrdonneeBasse = std::max(0.0, Arrondi2(ymin) - 0.01);
    OrdonneeHaute = std::min(1.0, Arrondi2(ymax) + 0.01);
    bas = std::min(2 * alpha - 0.01, OrdonneeBasse);
    haut = std::max(2 * alpha + 0.01, OrdonneeHaute);
  } else {
    bas = std::max(0.0, OrdonneeBasse);
    haut = std::min(1.0, OrdonneeHaute);
  }
  double r = TypeLimite == 3 ? 2 * alpha : alpha;
  if (TypeTaux == 1) {
    // The ends change places: errors from 0.02 to 0.06 become coverages from 0.94 to 0.98.
    const double b = 1 - haut, h = 1 - bas;
    bas = b;
    haut = h;
    r = 1 - r;
  }
  c.bas = std::clamp(bas, 0.0, 1.0);
  c.haut = std::clamp(haut, 0.0, 1.0);
  c.genre = tailleVarie ? 12 : 11;
  c.reference = valeurFixe ? 1e100 : r;
  return c;
}

void BornesChoisiesCouverture(int16_t TypeTaux, double minimum, double maximum, double& OrdonneeBasse,
                              double& OrdonneeHaute) {
  if (TypeTaux == 1) {
    OrdonneeBasse = 1 - maximum;
    OrdonneeHaute = 1 - minimum;
  } else {
    OrdonneeBasse = minimum;
    OrdonneeHaute = maximum;
  }
}

std::string ReleveCouverture(double x, double debut, double fin, const std::vector<double>& valeurs,
                             const std::string& abscisse, const std::string& taux) {
  const int N = int(valeurs.size());
  if (N == 0) return {};
  x = std::clamp(x, std::min(debut, fin), std::max(debut, fin));
  // Point numbers start at 1; a single point or a zero-width range takes point 1, which avoids
  // dividing by zero.
  const int i = N > 1 && fin != debut ? IndexLecture((x - debut) / (fin - debut), N) : 1;
  return TexteLu(abscisse, AbscissePoint(debut, fin, N, i), -6, taux, valeurs[size_t(i - 1)], 4);
}

std::string TableCourbeCouverture(double debut, double fin, const std::vector<double>& valeurs) {
  return TableTexteCourbe(valeurs, debut, fin, -20, "  ", 6);
}
