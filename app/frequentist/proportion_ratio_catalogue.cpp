/*
 * Computes confidence limits for the ratio of two binomial proportions, by posterior quantiles or
 * by inverting a score test. One function serves both methods, and the two list functions pass it
 * to shared helpers that call it for them. Any other method number returns 0 with an empty label
 * and leaves the limits alone.
 */
#include "app/frequentist/proportion_ratio_catalogue.h"

#include <exception>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/platform/runtime/checked_math.h"
#include "app/texts/interface_words.h"

int16_t IntervalleRapportBinomiales(int16_t method, double alpha, int16_t side, double a, double b, double c,
                                    double d, int16_t /*flag*/, double /*value*/, std::string& label, double& lower,
                                    double& upper, int16_t& errLower, int16_t& errUpper) {
  errLower = errUpper = 0;
  FixeMotInfini();
  try {
    const bool french = Langue == 0;
    const double n1 = a + b, n2 = c + d;
    // The quotients are not kept: the divisions are there to fail on an empty group before any
    // limit is computed.
    vb::Divide(a, n1);
    vb::Divide(c, n2);
    label.clear();
    const bool bas = DemandeInferieure(side), haut = DemandeSuperieure(side);
    if (method == 1) {
      label = std::string("Bayes ") + (french ? "initiale " : "prior ") + "Beta(1/2,1/2) - Beta(1/2,1/2) [Jeffreys]";
      // Adding 1/2 to each count keeps all four Beta parameters positive, even with zero counts.
      auto Q = [&](double p, int16_t& err) {
        return ValeurEtStatut(QuantileDistribution(400,
                                                   {.Tdis = std::string(Codebbr),
                                                    .P = {.P1 = a + 0.5, .P2 = b + 0.5, .P3 = c + 0.5, .P4 = d + 0.5},
                                                    .E = 1e100},
                                                   0, p, 1e-7),
                              err);
      };
      if (bas) lower = Q(alpha, errLower);
      if (haut) upper = Q(1 - alpha, errUpper);
    } else if (method == 8) {
      label = std::string(french ? "'test du score'" : "'score-test'") + " - Koopman";
      // With no success in group 1 the lower limit is 0, and with none in group 2 the upper one is
      // infinite; neither needs a search, and the flag stays 0.
      if (bas) lower = a == 0 ? 0 : QuantileFonctionPValeur("KOOP", a, c, n1, n2, alpha, errLower);
      if (haut) upper = c == 0 ? kLimiteInfinie : QuantileFonctionPValeur("KOOP", a, c, n1, n2, 1 - alpha, errUpper);
    }
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

void ListeMethodesRapportBinomiales(std::vector<std::string>& labels) {
  // The function itself is the argument, so its parameter list, unnamed ones included, must keep
  // suiting both helpers.
  ListeMethodesDeuxProportions(IntervalleRapportBinomiales, labels);
}

std::string ListeIntervallesRapportBinomiales(double a, double b, double c, double d, double alpha, int16_t side,
                                              int16_t decimals, const Avancement& avancement) {
  return ListeIntervallesDeuxProportions(IntervalleRapportBinomiales, a, b, c, d, alpha, side, decimals, avancement);
}
