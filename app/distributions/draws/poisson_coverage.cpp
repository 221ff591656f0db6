/*
 * Draws Poisson data sets at known true rates and counts how often the Jeffreys posterior,
 * evaluated at the true value, falls in either tail of alpha / 2. Both public functions pool the
 * strata into one true parameter, then for each of D data sets draw and add the stratum counts,
 * evaluate the posterior distribution function and classify it. The two tail counts become the
 * shares printed in the report. The work runs inside Execute, which turns exceptions into a
 * result, so the helpers simply throw.
 */
#include "app/distributions/draws/poisson_coverage.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <random>
#include <stdexcept>

#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/random_variates.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// Not derived from std::exception, so Execute needs a handler of its own for it.
struct EchecSimulation {};

// The pooled count of one group: a stratum of expected count 0 counts 0 with
// no draw; any other failed draw ends the call (it would add -1 to the total).
int32_t Total(const std::vector<double>& size, const std::vector<double>& rate, int k, int32_t& seed) {
  // Strata run from 1 to K and element 0 is unused, so the vectors need K + 1 elements; a shorter
  // one throws here and the call ends with Echec.
  const double attendu = size.at(static_cast<size_t>(k)) * rate.at(static_cast<size_t>(k));
  if (attendu == 0) return 0;
  int16_t err = 0;
  const int32_t x = TirePoisson(attendu, seed, err);
  if (err != 0 || x < 0) throw EchecSimulation{};
  return x;
}

int32_t Ajoute(int32_t total, int32_t x) {
  // Tested before adding, since signed overflow is undefined; the exception ends the call with
  // Echec.
  if (x > 0 && total > INT32_MAX - x) throw std::overflow_error("overflow");
  return total + x;
}

struct Pooled {
  // N is the total size, somme the expected total count.
  double N = 0, somme = 0;
};

// Sizes 10 and 30 with rates 0.2 and 0.4 give N = 40 and somme = 4 + 12 = 16, so the pooled rate
// is 0.4, weighted by size, and not the plain mean 0.3.
Pooled Regroupe(int16_t K, const std::vector<double>& size, const std::vector<double>& rate) {
  Pooled p;
  for (int k = 1; k <= K; ++k) {
    p.N += size.at(static_cast<size_t>(k));
    p.somme += size.at(static_cast<size_t>(k)) * rate.at(static_cast<size_t>(k));
  }
  return p;
}

std::string Rapport(int16_t K, double alpha, const std::string& ligneTaux, int16_t coverage, double inferieur,
                    double superieur, int32_t D) {
  const double l = vb::Divide(inferieur, D), u = vb::Divide(superieur, D);
  std::string t = "Simulation : Intervalle de confiance " + FormateNombre(1 - alpha, -4) + SautLigne;
  if (K > 1) t += std::to_string(K) + " strates" + SautLigne + SautLigne;
  t += ligneTaux + SautLigne;
  t += std::string(coverage != 0 ? "Taux de couverture" : "Taux d'erreur") +
       " - Intervalle bilatéral | Limite inférieure - Limite supérieure" + SautLigne;
  // With D = 1000 and tail counts 20 and 30, the error form prints 0.05 | 0.02 - 0.03 and the
  // coverage form 0.95 | 0.98 - 0.97.
  const double total = coverage != 0 ? 1 - (l + u) : l + u;
  const double bas = coverage != 0 ? 1 - l : l, haut = coverage != 0 ? 1 - u : u;
  t += "   Bayes Jeffreys       \t\t" + FormateNombre(total, 4) + " | " + FormateNombre(bas, 4) + " - " +
       FormateNombre(haut, 4) + SautLigne;
  return t;
}

// The user stopped the simulation.
struct ArretSimulation {};

// Tells the follower the share of the data sets drawn (about every 256 of them).
void Suit(const Avancement& avancement, int32_t i, int32_t D) {
  // True at i = 0 too, so a stop can come before the first draw.
  if ((i & 255) == 0 && !Poursuivre(avancement, double(i) / D)) throw ArretSimulation{};
}

// Runs the simulation; F gives the posterior probability at the true value
// for one data set, a failed distribution function ending the call with
// Echec, as a failed draw or a run-time error does.
template <class Simule>
RapportSimulation Execute(Simule&& simule) {
  try {
    return {simule()};
  } catch (const ArretSimulation&) {
    // A stop by the user returns a default result, kept apart from the explicit Echec below.
    return {};
  } catch (const EchecSimulation&) {
  } catch (const std::exception&) {
  }
  return {{}, statut_loi::Echec};
}

// F below a means that the true value lies under the lower limit, so the limits themselves need
// not be computed. With alpha = 0.05, a = 0.025: F = 0.01 adds to inferieur, 0.98 to superieur,
// 0.5 to neither. An F equal to a bound counts as covered.
void Classe(double F, double a, double& inferieur, double& superieur) {
  if (F < a) inferieur += 1;
  if (F > 1 - a) superieur += 1;
}

}  // namespace

RapportSimulation SimuleCouvertureRapportPoisson(int16_t K, const std::vector<double>& size1,
                                                 const std::vector<double>& size2, const std::vector<double>& rate1,
                                                 const std::vector<double>& rate2, double alpha, int16_t coverage,
                                                 int32_t D, const Avancement& avancement) {
  return Execute([&] {
    int32_t seed = GraineHorloge();
    const double a = alpha * 0.5;
    if (K < 1 || D < 1) throw EchecSimulation{};
    const Pooled g1 = Regroupe(K, size1, rate1), g2 = Regroupe(K, size2, rate2);
    const double lambda1 = vb::Divide(g1.somme, g1.N), lambda2 = vb::Divide(g2.somme, g2.N);
    const double tau = vb::Divide(lambda1, lambda2);
    // Each stratum adds 0.5 to the posterior shape, so K = 3 adds 1.5 to the pooled count.
    const double h = 0.5 * K;
    // The ratio of the two expected totals, the scale on which the beta type II law has shapes X1
    // + h and X2 + h. Sizes 10 and 20 with rates 0.4 and 0.2 give tau = 2 and t = 1.
    const double t = vb::Divide(g1.N, g2.N) * tau;
    double inferieur = 0, superieur = 0;
    for (int32_t i = 0; i < D; ++i) {
      Suit(avancement, i, D);
      int32_t X1 = 0, X2 = 0;
      for (int k = 1; k <= K; ++k) {
        X1 = Ajoute(X1, Total(size1, rate1, k, seed));
        X2 = Ajoute(X2, Total(size2, rate2, k, seed));
      }
      int16_t err = 0;
      const double F = RepartitionBetaTypeII(t, X1 + h, X2 + h, err);
      // Ending the call, rather than skipping the data set, keeps D the right divisor for the
      // shares.
      if (err != 0) throw EchecSimulation{};
      Classe(F, a, inferieur, superieur);
    }
    const std::string ligne = "lambda1 = " + FormateNombre(lambda1, -5) + " / lambda2 = " + FormateNombre(lambda2, -5) +
                              " -> Tau = " + FormateNombre(tau, -5) + "   n1 = " + vb::CStr(g1.N) +
                              " / n2 = " + vb::CStr(g2.N);
    return Rapport(K, alpha, ligne, coverage, inferieur, superieur, D);
  });
}

RapportSimulation SimuleCouverturePoisson(int16_t K, const std::vector<double>& size, const std::vector<double>& rate,
                                          double alpha, int16_t coverage, int32_t D,
                                          const Avancement& avancement) {
  return Execute([&] {
    int32_t seed = GraineHorloge();
    const double a = alpha * 0.5;
    if (K < 1 || D < 1) throw EchecSimulation{};
    const Pooled g = Regroupe(K, size, rate);
    const double lambda = vb::Divide(g.somme, g.N);
    const double h = 0.5 * K;
    // The true rate times the size, so the gamma law of shape X + h needs no further scaling by
    // the size.
    const double t = lambda * g.N;
    double inferieur = 0, superieur = 0;
    for (int32_t i = 0; i < D; ++i) {
      Suit(avancement, i, D);
      int32_t X = 0;
      for (int k = 1; k <= K; ++k) X = Ajoute(X, Total(size, rate, k, seed));
      int16_t err = 0;
      const double F = RepartitionGammaPuissance(t, X + h, 1, err);
      if (err != 0) throw EchecSimulation{};
      Classe(F, a, inferieur, superieur);
    }
    const std::string ligne = "lambda = " + FormateNombre(lambda, -5) + "   n = " + vb::CStr(g.N);
    return Rapport(K, alpha, ligne, coverage, inferieur, superieur, D);
  });
}
