#include "app/distributions/families/logarithmic_series.h"

#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;
using vb::Log;

namespace {

constexpr double kPresqueUn = 0.99999999999999;

}  // namespace

double RepartitionSerieLogarithmique(double x, double p, int16_t& err) {
  if (x < 1.0) return 0.0;
  if (std::isnan(x) || p > 0.9999) {
    err = -1;
    return -1.0;
  }
  return SousPiege(err, -1, -1.0, [&] {
    double P = vb::Checked(p * vb::Divide(-1.0, vb::Log(1.0 - p)));
    double sum = P;
    if (x > 1.0) {
      const double m = ArrondiPair(x);
      for (double k = 2.0; k <= m && sum < kPresqueUn; k += 1.0) {
        P = vb::Checked((k - 1.0) * p * P / k);
        // The terms only fall: one that leaves the sum as it is ends it, where
        // rounding keeps the sum short of 1 - 1e-14 for up to x steps.
        if (sum + P == sum) break;
        sum += P;
      }
    }
    return sum >= kPresqueUn ? 1.0 : sum;
  });
}

// At a whole x, the terms above x summed from the first, in logarithms (p^x
// underflows long before the tail is negligible), to 1e-17 of the sum.
double ComplementSerieLogarithmique(double x, double p, int16_t& err) {
  if (x < 1.0) return 1.0;
  if (std::isnan(x) || p > 0.9999) {
    err = -1;
    return -1.0;
  }
  if (x != std::floor(x)) return Complement(RepartitionSerieLogarithmique(x, p, err));
  return SousPiege(err, -1, -1.0, [&] {
    const double L = -vb::Log(1.0 - p);
    double P = std::exp((x + 1.0) * vb::Log(p) - vb::Log(x + 1.0) - vb::Log(L));
    double sum = P;
    for (double k = x + 1.0; P > 1e-17 * sum; k += 1.0) {
      const double avant = P;
      P *= p * k / (k + 1.0);
      // Among the subnormals the factor may round the term to itself, and
      // 1e-17 of a subnormal sum to 0: the sum would never end.
      if (P == avant) break;
      sum += P;
    }
    return sum;
  });
}

double DensiteSerieLogarithmique(double x, double theta, int16_t& err) {
  if (x < 1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] { return Divide(-vb::Power(theta, x), x * Log(1.0 - theta)); });
}

namespace {

void Moments1L(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  const double p = p1, w = vb::Divide(-1, vb::Log(1 - p));
  L.Brut(1, vb::Divide(w * p, 1 - p));
  L.Brut(2, vb::Divide(w * p, (1 - p) * (1 - p)));
  L.Brut(3, vb::Divide(w * p * (p + 1), std::pow(1 - p, 3)));
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesSerieLogarithmique() {
  static const Famille kFamilles[] = {
      {.code = Code1L,
       .entiere = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionSerieLogarithmique(c.z, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementSerieLogarithmique(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t& e) {
             return DensiteSerieLogarithmique(x, c.P1, e);
           },
       .borneInf = BorneZero,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double, double, double, double) { return P1 > 0 && P1 < 1; },
       .notation =
           [](ValeursNotation& v) { return std::string(MotsDeNotation().logarithmique) + "#(" + v.s[1] + ")"; },
       .noms = {"Série logarithmique", "Logarithmic series"},
       .moments = Moments1L},
  };
  return kFamilles;
}
