/*
 * Looks for the location or scale that makes the sample's spacings most even. The search scans
 * from the start towards the lower bound for a usable score, and upwards if that yields only 1,
 * then halves towards each bound to tighten the bracket, and last narrows it by golden section.
 * Candidates are scored by ObjectifEspacement, where 1 means that no score could be formed.
 * Problems inside the search travel as exceptions and leave it as err -1.
 */
#include "app/explorer/spacing_search.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/explorer/spacing_statistic.h"
#include "app/texts/interface_words.h"

void (*MessageRechercheEspacement)(const std::string& text, const std::string& title) = nullptr;

namespace {

constexpr double kR = 0.61803399;
constexpr double kC = 0.38196601;

struct Echec : std::runtime_error {
  explicit Echec(std::string message = {}) : std::runtime_error("spacing search"), texte(std::move(message)) {}
  std::string texte;
};

}  // namespace

double ObjectifEspacement(const std::string& kind, const std::string& parameterName, double candidate, double,
                          const LoiEspacement& loi, double& location, double& scale, int16_t& err) {
  if (kind != "E") {
    err = -1;
    return 1;
  }
  if (parameterName == "d") location = candidate;
  else if (parameterName == "e") scale = candidate;
  else if (parameterName == "1/e") scale = 1 / candidate;
  else {
    err = -1;
    return 1;
  }
  // A candidate of 0 for "1/e" gives an infinite scale and is scored 1 here. Element 0 is unused,
  // so size 2 means one value.
  if (loi.valeurs.size() < 2 || !std::isfinite(location) || !std::isfinite(scale)) return 1;
  std::vector<double> u(1, 0.0);
  const LoiParCode trouvee = TrouveLoi(loi.code);  // once for every value
  for (size_t i = 1; i < loi.valeurs.size(); ++i) {
    const ResultatLoi F = RepartitionDistribution(trouvee, loi.code, 0, 0, 0, loi.valeurs[i], loi.P1, loi.P2, loi.P3,
                                                  loi.P4, loi.P5, location, scale, 1e-10);
    if (F.Echoue() || !(F.valeur > 0 && F.valeur < 1)) return 1;
    u.push_back(F.valeur);
  }
  std::sort(u.begin() + 1, u.end());
  // Ties must be caught here: StatistiqueHn answers 0 for a gap of zero, which would become a
  // score of 0, the best possible.
  for (size_t i = 2; i < u.size(); ++i)
    if (!(u[i] > u[i - 1])) return 1;
  // expm1 keeps the value near the optimum, where Hn is close to 0.
  return -std::expm1(-StatistiqueHn(u));
}

double RechercheSectionDoree(const std::string& kind, double& Bas, double& Depart, double& Haut, double& Seuil,
                             double& tolerance, double& Optimum, const std::string& parameterName,
                             const LoiEspacement& loi, double location, double scale, int16_t& err) {
  try {
    // err is not cleared on this path, so the caller has to pass it in as 0 or the first
    // evaluation ends the search. location and scale are the search's own copies, so trying
    // candidates leaves the caller's values alone.
    auto f = [&](double x) {
      const double v = ObjectifEspacement(kind, parameterName, x, Seuil, loi, location, scale, err);
      if (err != 0) throw Echec();
      return v;
    };
    int k = 0;
    double x = 0, F = 0, pointF = Depart;
    bool trouve = false;
    for (k = 0; k <= 100; ++k) {
      x = Depart - (Depart - Bas) * k / 100;
      F = f(x);
      if (F < 0.99 * Seuil) {
        Depart = x;
        pointF = x;
        trouve = true;
        break;
      }
    }
    if (!trouve) {
      k = 101;
      x = Bas;
      F = f(Bas);
      pointF = Bas;
    }
    if (F == 1) {
      bool autre = false;
      for (k = 1; k <= 100; ++k) {
        x = Depart + (Haut - Depart) * k / 100;
        F = f(x);
        if (F != 1) {
          Depart = x;
          pointF = x;
          autre = true;
          break;
        }
      }
      if (!autre) throw Echec("impossible de trouver une valeur non nulle de la fonction");
    }
    double a = Bas;
    x = pointF;
    // The counter runs on from the scan, so earlier steps use up part of the 100. A midpoint
    // scoring worse than F but under Seuil becomes the bound; one at Seuil or above is too far
    // out, so halving restarts between it and Depart.
    do {
      const double m = (a + x) / 2, G = f(m);
      ++k;
      if (G > F) {
        if (G >= Seuil) {
          a = m;
          x = Depart;
        } else {
          Bas = m;
          break;
        }
      } else {
        x = m;
      }
    } while (k < 100);
    if (k == 101) throw Echec("impossible de trouver une valeur minimale");
    double b = Haut;
    x = Depart;
    do {
      const double m = (x + b) / 2, G = f(m);
      ++k;
      if (G > F) {
        if (G >= 1) {
          b = m;
          x = Depart;
        } else {
          Haut = m;
          break;
        }
      } else {
        x = m;
      }
    } while (k < 100);
    if (k == 100) throw Echec("impossible de trouver une valeur maximale");
    double x0 = Bas, x3 = Haut, x1, x2;
    // The second inner point goes into the wider side: bounds 0 and 4 with Depart 1 keep x1 = 1
    // and put x2 at 1 + 0.38196601 * 3, about 2.146.
    if (std::fabs(Depart - Bas) >= std::fabs(Haut - Depart)) {
      x2 = Depart;
      x1 = Depart - kC * (Depart - Bas);
    } else {
      x1 = Depart;
      x2 = Depart + kC * (Haut - Depart);
    }
    double f1 = f(x1), f2 = f(x2);
    for (int pas = 0;; ++pas) {
      if (std::fabs(x3 - x0) <= tolerance * (std::fabs(x1) + std::fabs(x2)) && f1 != 0 && f2 != 0) break;
      if (pas >= 200) throw Echec();
      // The stretch beyond the worse inner point is dropped and the other point's score reused, so
      // a pass costs one new evaluation.
      if (f2 < f1) {
        x0 = x1;
        x1 = x2;
        x2 = kR * x1 + kC * x3;
        f1 = f2;
        f2 = f(x2);
      } else {
        x3 = x2;
        x2 = x1;
        x1 = kR * x2 + kC * x0;
        f2 = f1;
        f1 = f(x1);
      }
    }
    if (f1 < f2) {
      Optimum = x1;
      return f1;
    }
    Optimum = x2;
    return f2;
  } catch (const Echec& e) {
    if (!e.texte.empty() && MessageRechercheEspacement) MessageRechercheEspacement(e.texte, CalculImpossible);
  } catch (const std::exception&) {
  }
  // Bas, Depart and Haut may already have been moved when a failure ends here.
  err = -1;
  return 0;
}
