/*
 * Computes a quantile directly from p by picking an inverse formula through one chain of
 * comparisons on Tdis. A negative s first mirrors p, then the first matching branch sets q from a,
 * b and c, and q goes through vb::Checked on its way out. An unmatched code, a failed guard or an
 * exception sets NonDisponible to -1 and returns 0. The Burr branches compare with CodesBurr, so
 * InitialiseCodesDistributions has to run first.
 */
#include "app/distributions/closed_form_quantiles.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "app/distributions/beta_distribution.h"
#include "app/distributions/burr_kappa_distributions.h"
#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/elementary_distributions.h"
#include "app/distributions/hyperbolic_functions.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/normal_transforms.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;
using vb::Log;
using vb::Power;

// Only the sign of s matters here; the result is not multiplied by it. NonDisponible is written
// only on failure, so the caller must clear it before the call and test it before using the
// result.
double QuantileExplicite(double p, int16_t& NonDisponible, const std::string& Tdis, double a, double b, double c,
                         double s, int16_t& Erreur) {
  // A negative scale reverses the order of the values. With s = -1 and p = 0.1, CodeExp is read at
  // 0.9 and gives 2.303; scaled to -2.303, it has 0.1 of the probability below it. The guards on p
  // further down see the mirrored value.
  if (s < 0) p = 1 - p;
  const auto& B = CodesBurr;
  try {
    // Left unset because the branches assign it and the last else returns before it is read; a new
    // branch must assign it too.
    double q;
    // p^(-1/b) - 1, the kernel of Burr types II to VI.
    auto noyau = [&] { return Power(p, Divide(-1.0, b)) - 1; };
    if (Tdis == CodeBetC) q = RepartitionBeta(p, a, b, Erreur);
    else if (Tdis == CodeBS) q = QuantileBirnbaumSaunders(p, c, Erreur);
    else if (Tdis == B[2]) q = -Log(noyau());
    else if (Tdis == B[3]) q = Power(noyau(), Divide(-1.0, a));
    else if (Tdis == B[4]) q = Divide(a, Power(noyau(), a) + 1);
    else if (Tdis == B[5]) q = std::atan(-Log(Divide(noyau(), a)));
    else if (Tdis == B[6]) q = ArgumentSinusHyperbolique(Divide(-Log(Divide(noyau(), a)), b), Erreur);
    else if (Tdis == B[7]) q = ArgumentTangenteHyperbolique(2 * Power(p, Divide(1.0, b)) - 1, Erreur);
    else if (Tdis == B[8]) q = Log(std::tan(Power(p, Divide(1.0, b)) * kDemiPi));
    else if (Tdis == B[9]) q = Log(Power(Divide(Divide(2 * p, 1 - p), a) + 1, Divide(1.0, b)) - 1);
    else if (Tdis == B[10]) q = vb::Sqr(-Log(1 - Power(p, Divide(1.0, b))));
    else if (Tdis == B[11]) {
      double tolerance = 1e-10;
      q = QuantileBurrTypeXI(p, b, tolerance, Erreur);
    } else if (Tdis == B[12]) q = Power(Power(1 - p, Divide(-1.0, b)) - 1, Divide(1.0, a));
    else if (Tdis == CodeExp) q = -Log(1 - p);
    else if (Tdis == CodeFP) q = Power(p, Divide(1.0, c));
    else if (Tdis == CodeGum) q = Log(-Log(1 - p));
    else if (Tdis == Codekap) q = QuantileKappa(p, a, b, Erreur);
    else if (Tdis == CodeLa) q = p == 0.5 ? 0 : (p > 0.5 ? -Log(2 * (1 - p)) : Log(2 * p));
    else if (Tdis == CodeLG) q = QuantileLambdaGeneralisee(p, a, b, Erreur);
    else if (Tdis == CodeLQ) {
      double tolerance = 1e-10;
      q = QuantileLogarithmiqueContinue(p, a, b, tolerance, Erreur);
    } else if (Tdis == Codelo) q = Log(Divide(p, 1 - p));
    else if (Tdis == CodeLgt) {
      // At p = 0.5 with a = 0 the exponent is 0, e is 1 and q is 0.5. An infinite e would turn the
      // ratio below into NaN.
      const double e = vb::Exp(vb::Checked(QuantileNormale(p, Erreur) * b + a));
      q = e / (e + 1);
    } else if (Tdis == CodeLno) q = vb::Exp(vb::Checked(QuantileNormale(p, Erreur) * c));
    else if (Tdis == Codenor) q = QuantileNormale(p, Erreur);
    else if (Tdis == Codepar1) q = Power(1 - p, Divide(-1.0, a));
    else if (Tdis == Codepar2) q = Power(1 - p, Divide(-1.0, a)) - 1;
    else if (Tdis == Codetri) q = p == c ? c : (p > c ? 1 - vb::Sqr((1 - c) * (1 - p)) : vb::Sqr(p * c));
    else if (Tdis == CodeUni || Tdis == B[1]) q = p;
    else if (Tdis == CodeVal1) q = -Log(-Log(p));
    else if (Tdis == CodeVal2) q = Power(-Log(p), Divide(-1.0, b));
    else if (Tdis == CodeVal3) q = -Power(-Log(p), Divide(1.0, b));
    // The inverses of laws whose distribution function is explicit; outside
    // the shapes where that inverse holds the search answers.
    else if (Tdis == CodeWei && c > 0) q = Power(-Log(1 - p), Divide(1.0, c));
    else if (Tdis == CodeGom && a > 0 && a <= 1e14) q = Log(1 - Divide(Log(1 - p), a));
    else if (Tdis == Codelo1 && b > 0) q = Log(Power(1 - p, Divide(-1.0, b)) - 1);
    else if (Tdis == Codelo2 && a > 0) q = -Log(Power(p, Divide(-1.0, a)) - 1);
    else if (Tdis == CodeRay) q = vb::Sqr(-2 * Log(1 - p));
    // At p = 0 or 1 the tangent and the normal quantile give no bound: the
    // search's ends answer there.
    else if (Tdis == Codecau && p > 0 && p < 1) q = std::tan(std::numbers::pi * (p - 0.5));
    else if (Tdis == Codednor && p < 1) q = QuantileNormale((1 + p) / 2, Erreur);
    else {
      // Guarded codes land here as well as unknown ones: CodeWei with c = 0, for example, or
      // Codednor at p = 1. The 0 returned is no answer, though 0 can also be a true quantile, as
      // for Codelo at p = 0.5.
      NonDisponible = -1;
      return 0;
    }
    // Kept inside the try so that an exception from this last check also ends as NonDisponible.
    return vb::Checked(q);
  } catch (const std::exception&) {
    // Erreur keeps whatever a helper wrote before the exception.
    NonDisponible = -1;
    return 0;
  }
}
