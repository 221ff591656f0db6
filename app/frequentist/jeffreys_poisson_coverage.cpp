/*
 * Adds up the Poisson probabilities of the counts whose interval leaves out the true mean N·λ,
 * separately for each side, and prints the totals as error or coverage rates.
 */
#include "app/frequentist/jeffreys_poisson_coverage.h"

#include <exception>
#include <vector>

#include "app/distributions/families/gamma_powers.h"
#include "app/frequentist/coverage_common.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

std::string CouvertureJeffreysPoisson(double N, double Lambda, double AlphaTotal, int16_t Couverture,
                                      AvisCalcul& avis) {
  try {
    const double alpha = AlphaTotal / 2, mu = N * Lambda;
    std::vector<double> probas;
    if (!ProbabilitesPoissonCumulees(mu, probas)) {
      avis.push_back(Avis::Numero(2, 2));
      return {};
    }
    double Ei = 0, Es = 0;
    for (size_t j = 0; j < probas.size(); ++j) {
      int16_t err = 0;
      // The count 0 too: its lower limit is the Gamma(1/2) quantile, not 0.
      const double F = RepartitionGammaPuissance(mu, double(j) + 0.5, 1, err);
      if (err != 0) avis.push_back(Avis::Simple("tilt"));
      // The limits themselves are not needed: the mean lies below the lower limit of j when the
      // posterior distribution function at the mean is under alpha. With AlphaTotal = 0.05, an F
      // of 0.01 is under 0.025 and counts.
      if (F < alpha) Ei += probas[j];
      if (F > 1 - alpha) Es += probas[j];
    }
    // a + b * E is 1 - E for coverage and E for errors, so a total of 0.03 is shown as 0.97 or
    // 0.03.
    const double a = Couverture != 0 ? 1 : 0, b = Couverture != 0 ? -1 : 1;
    return "Calcul exact : Intervalle de confiance " + FormateNombre(1 - AlphaTotal, -4) + SautLigne +
           "lambda = " + FormateNombre(Lambda, -5) + "   n = " + vb::CStr(N) + SautLigne +
           (Couverture != 0 ? "Taux de couverture" : "Taux d'erreur") +
           " - Intervalle bilatéral | Limite inférieure - Limite supérieure" + SautLigne +
           "   Bayes Jeffreys       \t\t" + FormateNombre(a + b * (Ei + Es), 4) + " | " +
           FormateNombre(a + b * Ei, 4) + " - " + FormateNombre(a + b * Es, 4) + SautLigne;
  } catch (const std::exception&) {
    avis.push_back(Avis::Numero(2, 2));
    return {};
  }
}
