// The four operations of one law by code at seven parameter values P1 … P7
// (one component of weight 1, no transformation): the distribution function,
// the density or probability at one point, the quantile (the integer search
// over the support for integer-valued codes) and one draw. Shared by the tests
// that walk the registry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/draws/family_draws.h"
#include "app/distributions/draws/value_draw.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/discrete_quantile.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/evaluation/ordinates_by_code.h"
#include "app/distributions/evaluation/raw_moments.h"
#include "app/distributions/evaluation/support_bounds.h"
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/random_variates.h"

namespace operations_loi {

using Parametres = std::array<double, 7>;  // P1 … P7

struct Valeur {
  double v = 0;
  bool ok = false;  // flag 0 (or 22) and a value
  bool sansTirage = false;  // the draw is refused (-2): the law has none at these parameters
  int16_t statut = 0;  // the draw's flag: a sampling run keeps the value unless it is below 0
};

inline std::vector<double> Un(double v) { return {0, v}; }

// donnees: the whole first parameter array of a law that reads it (the data
// of the empirical laws, from 1); empty for the others, whose P1 fills it.
inline Valeur F(const std::string& code, const Parametres& p, double x, double precision = 1e-10,
                const std::vector<double>& donnees = {}) {
  int16_t err = 0;
  if (!donnees.empty()) {
    int32_t pas = 0;
    const double v = ValeurEtStatut(
        CalculeRepartition(pas,
                           {code, "", 1, 0, 0, 0, 0, 0,
                            {{0, 1}, donnees, Un(p[1]), Un(p[2]), Un(p[3]), Un(p[4]), Un(p[5]), Un(p[6])}, 0, 1},
                           x, 0, precision),
        err);
    return {v, err == 0};
  }
  const double v = ValeurEtStatut(
      RepartitionDistribution(code, 0, 0, 0, x, p[0], p[1], p[2], p[3], p[4], p[5], p[6], precision), err);
  return {v, err == 0};
}

// The support [L, U] of the law at these parameters (±1e308 for no bound);
// false when the law gives none.
inline bool Support(const std::string& code, const Parametres& p, double& L, double& U) {
  double r = 1;
  int16_t Linf = 0, Uinf = 0;
  return BornesDistribution(code, 0, "", r, 0, 0, 0,
                            {{0, 1}, Un(p[0]), Un(p[1]), Un(p[2]), Un(p[3]), Un(p[4]), Un(p[5]), Un(p[6])}, 0, 1, L,
                            Linf, U, Uinf) == 0;
}

// The single-point ordinate, as the density curves compute it.
inline Valeur D(const std::string& code, const Parametres& p, double x) {
  TableCourbes courbes;
  TableCourbesStockees stockees;
  SurfaceSansFenetre surface;
  ResultatsOrdonnees resultats;
  const StatutLoi fait = CalculeOrdonnees(
      {1, -1, 1,
       {code, "", 1, 0, 0, 0, 0, 0,
        {{0, 1}, Un(p[0]), Un(p[1]), Un(p[2]), Un(p[3]), Un(p[4]), Un(p[5]), Un(p[6])}, 0, 1},
       -1e308, 1e308, x, 0, 0, 0},
      surface, resultats, courbes, stockees);
  const double y = resultats.OrdonneeUnique;
  return {y, !fait.Echoue() && y != -1};
}

inline Valeur Q(const std::string& code, const Parametres& p, double prob, double precision = 1e-10,
                const std::vector<double>& donnees = {}) {
  int16_t err = 0;
  const std::vector<double> P1 = donnees.empty() ? Un(p[0]) : donnees;
  if (!LoiEntiere(code)) {
    const double v = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = code, .P = {p[0], p[1], p[2], p[3], p[4], p[5], p[6]}}, 0, prob, precision),
        err);
    return {v, err == 0};
  }
  double r = 1, L = 0, U = 0;
  int16_t Linf = 0, Uinf = 0;
  if (BornesDistribution(code, 0, "", r, 0, 0, 0, {{0, 1}, P1, Un(p[1]), Un(p[2]), Un(p[3]), Un(p[4]), Un(p[5]),
                         Un(p[6])}, 0, 1, L, Linf, U, Uinf) != 0)
    return {};
  // An unbounded support is searched up to 1e9, as the distribution probe does.
  L = std::max(L, -1e9);
  U = std::min(U, 1e9);
  const double v = ValeurEtStatut(
      CalculeQuantileDiscret(
          prob, {code, 0, 0, 0, L, U, {{0, 1}, P1, Un(p[1]), Un(p[2]), Un(p[3]), Un(p[4]), Un(p[5]), Un(p[6])}, 0, 1},
          L, U, precision)
          .Resultat,
      err);
  return {v, err == 0};
}

// One value of the law, location and scale applied.
inline Valeur Tirage(const std::string& code, const Parametres& p, int32_t& seed) {
  if (LoiEntiere(code)) {
    // As the sampling run: the beta-mixed codes have their own dispatcher.
    const ResultatLoi k = code.rfind("1BB", 0) == 0
                              ? TireBetaBinomialeParCode(code, p[0], p[1], p[2], p[3], p[4], p[5], p[6], seed)
                              : TireDiscretParCode(code, p[0], p[1], p[2], p[3], p[4], p[5], p[6], seed);
    return {p[5] + p[6] * k.valeur, k.statut == statut_loi::Succes, k.statut == statut_loi::Refus, k.statut};
  }
  static const std::vector<double> kAucuneDonnee{0, 0};
  const ResultatLoi v =
      TireValeurDistribution(code, "", 1, 0, p[0], p[1], p[2], p[3], p[4], p[5], p[6], kAucuneDonnee, seed);
  return {v.valeur, v.statut == statut_loi::Succes, v.statut == statut_loi::Refus, v.statut};
}

}  // namespace operations_loi
