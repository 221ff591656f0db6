/*
 * Turns the data box numbers into a few printable lines, chosen by model and number of groups,
 * leaving out a quotient whose divisor would be zero.
 */
#include "app/proportions/observed_rates.h"

#include "app/support/number_display.h"

namespace {

// A zero number of observations leaves its rate at 0 and its line is still written.
double Taux(double somme, double observations) { return observations != 0 ? somme / observations : 0; }

}  // namespace

std::vector<std::string> LignesStatistiquesObservees(int16_t modele, bool deuxGroupes, const std::array<double, 4>& D,
                                                     int16_t decimales) {
  std::vector<std::string> lignes;
  const auto nombre = [decimales](double x) { return FormateNombre(x, decimales); };
  if (modele == 0 || modele == 1) {
    const double n = D[0] + D[1];
    if (n > 0) {
      const double f = D[0] / n;
      lignes.push_back("f = " + nombre(f));
      // Odds are left out at f = 1, where 1 - f is zero. Counts 3 and 1 give f = 0.75 and odds 3.
      if (f < 1) lignes.push_back("f/(1-f) = " + nombre(f / (1 - f)));
    }
  } else if (modele == 2 && deuxGroupes) {
    const double r1 = Taux(D[0], D[1]);
    const double r2 = Taux(D[2], D[3]);
    lignes.push_back("S1/n1 = " + nombre(r1));
    lignes.push_back("S2/n2 = " + nombre(r2));
    lignes.push_back("S2/n2 - S1/n1 = " + nombre(r2 - r1));
    // The ratio needs a nonzero first rate; the difference above does not.
    if (r1 != 0) lignes.push_back("S2/n2 / S1/n1 = " + nombre(r2 / r1));
  } else if (modele == 2) {
    lignes.push_back("S/n = " + nombre(Taux(D[0], D[1])));
  }
  // Added even when no statistic was written, so the result is not empty.
  lignes.emplace_back();
  return lignes;
}
