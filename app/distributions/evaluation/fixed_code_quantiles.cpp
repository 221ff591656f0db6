/*
 * Each quantile here places its plain arguments in the numbered parameters of one component, names
 * the family by a code and hands the search to QuantileDistribution through Q. The functions down
 * to QuantileKhiDeux return that result as it comes and let exceptions through. The Student, Psi
 * and Lambda ones trap exceptions and replace failures by -1, and some first swap in a limit law
 * or transform the root found. No state is kept between calls.
 */
#include "app/distributions/evaluation/fixed_code_quantiles.h"

#include <cmath>
#include <exception>
#include <string>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/numeric_constants.h"

namespace {

// P6 has no argument here and keeps its default 0. The code is copied because Tdis owns its
// string.
ResultatLoi Q(std::string_view code, double D, double E, double p, double P1, double P2, double P3, double P4,
              double P5, double P7, double accuracy) {
  return QuantileDistribution(
      0, {.Tdis = std::string(code), .P = {.P1 = P1, .P2 = P2, .P3 = P3, .P4 = P4, .P5 = P5, .P7 = P7}, .D = D, .E = E},
      0, p, accuracy);
}

// What a trapped failure gives.
constexpr ResultatLoi kEchecPiege{-1, statut_loi::Echec};

// Writes err only when the body throws; on a normal return the flag is whatever the body left.
template <class Body>
double Piege(int16_t& err, Body&& body) {
  try {
    return body();
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

}  // namespace

ResultatLoi QuantileBinomialeContinue(double p, double prob, int32_t n, double accuracy) {
  return Q(CodeBinC, 0, 1, p, prob, n, 0, 0, 0, 1, accuracy);
}
ResultatLoi QuantilePoissonContinue(double p, double lambda, double accuracy) {
  return Q(CodePoiC, 0, 1, p, lambda, 0, 0, 0, 0, 1, accuracy);
}
ResultatLoi QuantileBinomialeNegativeContinue(double p, double prob, double s, double accuracy) {
  return Q(CodeBinNegC, 0, 1, p, prob, s, 0, 0, 0, 1, accuracy);
}
// The central law is the noncentral one at odds 1, hence the same code with P5 = 1.
ResultatLoi QuantileHypergeometriqueContinue(double p, int32_t N, int32_t r, double s, double accuracy) {
  return Q(CodeHGncC, 0, 1, p, N, r, s, 0, 1, 1, accuracy);
}
ResultatLoi QuantileHypergeometriqueNonCentreeContinue(double p, int32_t N, int32_t r, int32_t s, double odds,
                                                       double accuracy) {
  return Q(CodeHGncC, 0, 1, p, N, r, s, 0, odds, 1, accuracy);
}
ResultatLoi QuantileHypergeometriqueNonCentreeFiduciaire(double p, int32_t a, int32_t b, int32_t c, int32_t d,
                                                         double e, double accuracy) {
  return Q(CodeHGncF, 0, 1, p, a, b, c, d, e, 1, accuracy);
}
ResultatLoi QuantileHypergeometriqueFiduciaire(double p, int32_t N, int32_t r, int32_t s, double c,
                                               double accuracy) {
  return Q(CodeHGF, 0, 1, p, N, r, s, c, 0, 1, accuracy);
}
ResultatLoi QuantileBinomialeFiduciaire(double p, double n, int32_t r, double s, double accuracy) {
  return Q(CodeBinCF, 0, 1, p, n, r, s, 0, 0, 1, accuracy);
}
// The degrees of freedom go in P2 and the scale in P7; P1 stays 0.
ResultatLoi QuantileKhiDeux(double p, double scale, double df, double accuracy) {
  return Q(Codekh2, 0, kBorneInfinie, p, 0, df, 0, 0, 0, scale, accuracy);
}

double QuantileStudent(double p, double df, int16_t& err) {
  return Piege(err, [&] {
    if (p == 1) return 1e300;
    // The search would only reach the infinite lower bound with flag -1.
    if (p == 0) {
      err = 0;
      return -1e300;
    }
    double q = ValeurEtStatut(Q(Codetg, 0, kBorneInfinie, p, 0, df, 0, 0, 0, 1, 1e-12), err);
    // Any nonzero flag, positive ones included, gets a second search at the looser 1e-9. The flag
    // is cleared first so that the first attempt's does not linger.
    if (err != 0) {
      err = 0;
      q = ValeurEtStatut(Q(Codetg, 0, kBorneInfinie, p, 0, df, 0, 0, 0, 1, 1e-9), err);
    }
    if (err < 0 || q >= 1e100) {
      if (!(q >= -1e300 && q <= 1e300)) {
        err = 0;
        return q;
      }
      // A huge value ends here even when the search reported no error: 5e200 comes back as -1 with
      // err -1.
      err = -1;
      return -1.0;
    }
    // A positive flag left by the second search is dropped, so the caller sees plain success.
    err = 0;
    return q;
  });
}

ResultatLoi QuantilePsiDeux(double p, double df1, double df2, double accuracy) {
  try {
    // An infinite second degrees of freedom leaves χ²/ν1.
    const bool limite = df2 >= 1e10;
    const ResultatLoi r = limite ? QuantileKhiDeux(p, 1, df1, accuracy)
                                 : Q(Codeps2, 0, kBorneInfinie, p, df1, df2, 0, 0, 0, 1, accuracy);
    const double q = limite ? vb::Divide(r.valeur, df1) : r.valeur;
    // Unlike QuantileKhiDeux, a failed search does not hand on its own value; a status that is not
    // a failure passes through with q.
    if (r.Echoue()) return kEchecPiege;
    return {q, r.statut};
  } catch (const std::exception&) {
    return kEchecPiege;
  }
}

ResultatLoi QuantilePsi(double p, double scale, double df1, double df2, double third, double accuracy) {
  try {
    // The chi-square call takes no noncentrality, so the limit applies only when third is 0.
    const bool limite = third == 0 && df2 >= 1e10;
    const ResultatLoi r = limite ? QuantileKhiDeux(p, 1, df1, accuracy)
                                 : Q(Codeps2, 0, kBorneInfinie, p, df1, df2, 0, 0, third, 1, accuracy);
    const double d = limite ? vb::Divide(r.valeur, df1) : r.valeur;
    if (r.Echoue() || d >= 1e100) return kEchecPiege;
    // The root is increasing, so the quantile of the root is the root of the quantile: d = 2.25
    // with scale 2 gives 3.
    return {vb::Checked(vb::Sqr(d) * scale), r.statut};
  } catch (const std::exception&) {
    return kEchecPiege;
  }
}

// The arguments do not follow the parameter numbers: P5 comes second, before the scale, P1 and P2.
ResultatLoi QuantileLambda(double p, double P5, double scale, double P1, double P2, double accuracy) {
  try {
    const ResultatLoi d = Q(CodeL2, 0, kBorneInfinie, p, P1, P2, 0, 0, P5, scale, accuracy);
    if (d.Echoue()) return kEchecPiege;
    return {vb::Checked(vb::Sqr(d.valeur) * scale), d.statut};
  } catch (const std::exception&) {
    return kEchecPiege;
  }
}
