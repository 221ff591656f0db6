/*
 * Evaluates the cumulative probabilities of the noncentral laws and supplies their moment
 * formulas, their random draws and the table of records that ties these to the law codes. A
 * cumulative function typically caps very large degrees of freedom, checks its parameters, tries
 * exits far in the tails from the moments, then simpler limit laws, and only then calls the
 * numerical library. An exception on that path leads to the moment-matched approximation marked
 * 22, or to -1 for the doubly noncentral laws. The functions lean on one another for their limits,
 * so the same err passes through several of them and the order in which it is written matters. The
 * draws show how each variable is built, which is what the identities used in the cumulative
 * functions rest on.
 */
#include "app/distributions/evaluation/noncentral_distributions.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/library_distributions.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;

namespace {

// Cap on the iterations, handed to each library call.
constexpr int32_t kLimiteIterations = 20000;
// Serves Repli only; the K-prime approximation and the records pass their own literal 0.001, so a
// change here does not reach them.
constexpr double kToleranceAsymetrie = 0.001;

// One library call; the flag follows its status. A missing library raises.
double Bibliotheque(int32_t code, int16_t& err, double x1, double x2, double x3, double x4, double x5,
                    double x6 = 0) {
  const ElemfnResult r = AppelleElemfn(code, kLimiteIterations, x1, x2, x3, x4, x5, x6);
  // Only a positive status is a failure, and it does not throw: the value still comes back, with
  // err at -1. A zero or negative status resets err to 0, so a mark of 22 must be set after this
  // call, not before it.
  err = r.status > 0 ? -1 : 0;
  return r.value;
}

// The three flags start at -1, so a moment counts as unavailable until MomentsDistribution has put
// its flag at 0.
struct Moments {
  double moyenne = 0, variance = 0, mu3 = 0, asymetrie = 0;
  int16_t fm = -1, fv = -1, fs = -1;
};

// The places of P1 to P5 depend on the code: the \"Kp\" and \"Lp\" calls leave P1 at 0 and start
// their degrees of freedom at P2, while the other laws start at P1. The noncentrality is in P5 for
// each of them.
Moments MomentsDe(const char* code, double P1, double P2, double P3, double P4, double P5) {
  Moments m;
  MomentsDistribution(code, "", 0, P1, P2, P3, P4, P5, 0, 1, m.moyenne, m.variance, m.mu3, m.asymetrie, m.fm,
                      m.fv, m.fs);
  return m;
}

// 0 below mean − k·sd (when that bound is not negative, if asked), 1 above
// mean + K·sd; nothing when the moments are not available.
std::optional<double> Queues(const Moments& m, double x, double k, double K, bool borneBassePositive) {
  if (m.fm != 0 || m.fv != 0) return std::nullopt;
  const double s = std::sqrt(m.variance);
  const double L = m.moyenne - k * s, U = m.moyenne + K * s;
  // With mean 1, variance 0.0001, k = 20 and K = 200, s is 0.01 and the bounds are 0.8 and 3: x =
  // 0.7 gives 0 and x = 3.5 gives 1. The laws on the half line ask for a bound that is not
  // negative; the laws on the whole line (K-prime, Lambda-prime) accept a negative one.
  if (x < L && (!borneBassePositive || L >= 0)) return 0.0;
  if (x > U) return 1.0;
  return std::nullopt;
}

// Two laws taken as one when their skewness agree.
bool MemeAsymetrie(const Moments& a, const Moments& b, double ecart) {
  // Both skewness flags must be 0 and both variances nonzero, because a skewness is a ratio over a
  // power of the variance and means nothing without it.
  return a.fs == 0 && b.fs == 0 && a.variance != 0 && b.variance != 0 && std::fabs(a.asymetrie - b.asymetrie) < ecart;
}

// The approximation after a trapped error: its value with 22, or -1 with -1.
double Repli(double x, const char* code, double P1, double P2, double P3, double P4, double P5, int16_t& err) {
  // The approximation reports into its own flag. On success err becomes 22 whatever the failed
  // route had left in it, a -1 included.
  int16_t propre = 0;
  const double v = RepartitionApprochee(x, code, P1, P2, P3, P4, P5, kToleranceAsymetrie, propre);
  if (propre == -1) {
    err = -1;
    return -1;
  }
  err = 22;
  return v;
}

// A failure outranks the approximation mark: a -1 already in err stays.
void Marque22(int16_t& err) {
  if (err != -1) err = 22;
}

// Undoes the exchange of the degrees of freedom in RepartitionPsiDeux, where the probability below
// x became the probability above 1/x.
double Complement(double v, bool echange) { return echange ? 1 - v : v; }

// An accuracy >= 1 or <= 1e-14 becomes 1e-13.
void BornePrecision(double& precision) {
  // Where the accuracy is passed by reference, this rewrites the caller's own variable, which is
  // why the records hand over local copies.
  if (precision >= 1 || precision <= 1e-14) precision = 1e-13;
}

}  // namespace

double RepartitionBetaNonCentree(double x, double a, double& b, double lambda, double& precision, int16_t& err) {
  // Both ends are answered before anything else, with err left as it came in; the division by 1 -
  // x in the fallback therefore never meets x = 1.
  if (x <= 4.94e-324) return 0;
  if (x + 4.94e-324 >= 1) return 1;
  if (b >= 1e10) b = 1e10;
  BornePrecision(precision);
  if (a <= 0 || b <= 0 || lambda < 0) {
    err = -1;
    return -1;
  }
  try {
    // The exits of Queues return without touching err.
    if (auto q = Queues(MomentsDe("Bnc", a, b, 0, 0, lambda), x, 20, 20, true)) return *q;
    if (lambda < 1e-14) return RepartitionBeta(x, a, b, err);
    return vb::Checked(Bibliotheque(2, err, x, a, b, lambda, precision));
  } catch (const std::exception&) {
    // The approximation works on the F scale: a beta variable x with parameters a and b
    // corresponds to x/(1-x)·b/a with 2a and 2b degrees of freedom. For x = 0.5, a = 2 and b = 3
    // this is y = 1.5 with 4 and 6 degrees.
    const double y = (x / (1 - x)) * (b / a);
    return Repli(y, "Fnc", 2 * a, 2 * b, 0, 0, lambda, err);
  }
}

double RepartitionFNonCentree(double x, double nu1, double nu2, double lambda, double& precision, int16_t& err) {
  // The beta parameters are half the degrees of freedom. b has to be a variable of its own, since
  // the beta function takes it by reference and may write its cap into it.
  double y = 0, a = nu1 / 2, b = nu2 / 2;
  try {
    // The inverse of the change of variable in the beta fallback: nu1 = 4, nu2 = 6 and x = 1.5
    // give 6/(6 + 6) = 0.5. If this ratio fails there is no point at which to approximate, hence
    // the plain -1.
    y = vb::Checked(Divide(nu1 * x, nu1 * x + nu2));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
  return RepartitionBetaNonCentree(y, a, b, lambda, precision, err);
}

double RepartitionBetaDoublementNonCentree(double x, double a, double b, double lambda1, double lambda2,
                                           double precision, int16_t& err) {
  if (x < 1e-14) return 0;
  if (x > 0.99999999999999) return 1;
  try {
    // Goes over to the doubly noncentral F with 2a and 2b degrees of freedom, the same library
    // code as the F function below. lambda1 belongs to the numerator and lambda2 to the
    // denominator.
    const double y = vb::Checked((x / (1 - x)) * Divide(b, a));
    return vb::Checked(Bibliotheque(15, err, y, 2 * a, 2 * b, lambda1, lambda2, precision));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

// No parameter check, tail exit or approximation here: the library's status and the exceptions
// alone decide err.
double RepartitionFDoublementNonCentree(double x, double nu1, double nu2, double lambda1, double lambda2,
                                        double precision, int16_t& err) {
  try {
    return vb::Checked(Bibliotheque(15, err, x, nu1, nu2, lambda1, lambda2, precision));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

// delta shifts the normal numerator and lambda is the noncentrality of the chi-square in the
// divisor, as Tiragetdnc builds it.
double RepartitionStudentDoublementNonCentree(double x, double nu, double delta, double lambda, double precision,
                                              int16_t& err) {
  try {
    return vb::Checked(Bibliotheque(16, err, x, nu, delta, lambda, precision));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

// Goes from the cheapest answer to the dearest: ends, both degrees infinite, tails, central law,
// the F limit, the Lambda-square limit, and last the full series. n2 and n3 are references, so
// their caps at 1e10 appear in the caller's variables.
double RepartitionKDeux(double x, double n1, double& n2, double& n3, double rho, double& precision, int16_t& err) {
  if (n2 >= 1e10) n2 = 1e10;
  if (n3 >= 1e10) n3 = 1e10;
  BornePrecision(precision);
  if (rho < 0 || n1 <= 0 || n2 <= 0 || n3 <= 0) {
    // The refusal is carried by the flag: the value here is 0, while the beta function returns -1,
    // so a caller has to read err and not the value.
    err = -1;
    return 0;
  }
  if (x < 1e-14) return 0;
  try {
    // With both degrees infinite the two chi-square factors are 1, and what remains is a
    // noncentral chi-square over n1. 1e100 stands for infinite df2, which RepartitionPsiDeux caps
    // at 1e10.
    if (n2 >= 1e10 && n3 >= 1e10) return RepartitionPsiDeux(x, n1, 1e100, rho, precision, err);
    const Moments k2 = MomentsDe("K2", n1, n2, n3, 0, rho);
    if (auto q = Queues(k2, x, 20, 200, true)) return *q;
    const double y = vb::Checked(Divide(n1 * x, n1 * x + n3));
    if (std::fabs(y - 1) < 1e-14) return 1;
    // n2 acts only through the random factor on rho, so without rho the law is a central F with n1
    // and n3 degrees, read from the beta ratio at y. A tiny rho that was dropped earns the mark
    // 22; an exact 0 does not.
    if (rho < 1e-14) {
      const double v = RepartitionBeta(y, n1 / 2, n3 / 2, err);
      if (rho != 0) Marque22(err);
      return v;
    }
    // A finite n2 may still be large enough to be taken as infinite: the test is that the skewness
    // with and without it agree to 1e-8. Only this judged limit is marked 22, not an n2 that
    // reached the cap.
    const bool limiteF = n2 < 1e10 && MemeAsymetrie(MomentsDe("Fnc", n1, n3, 0, 0, rho), k2, 1e-8);
    if (n2 >= 1e10 || limiteF) {
      const double v = RepartitionFNonCentree(x, n1, n3, rho, precision, err);
      if (limiteF) Marque22(err);
      return v;
    }
    // The same test for n3, whose limit removes the divisor and leaves the Lambda-square law. It
    // comes after the F limit, so where both would hold the F law is used.
    const bool limiteL = n3 < 1e10 && MemeAsymetrie(MomentsDe("L2", n1, n2, 0, 0, rho), k2, 1e-8);
    if (n3 >= 1e10 || limiteL) {
      const double v = RepartitionLambdaDeux(x, n1, n2, rho, precision, err);
      if (limiteL) Marque22(err);
      return v;
    }
    return vb::Checked(Bibliotheque(4, err, x, n1, n2, n3, rho, precision));
  } catch (const std::exception&) {
    return Repli(x, "K2", n1, n2, n3, 0, rho, err);
  }
}

// The variable is (delta·s + z)/c, with s and c built on nu1 and nu2. Being at most x is the same
// as (x·c - z)/s being at least delta, so the probability is also 1 minus that of the law with the
// degrees exchanged and x and delta swapped. The form chosen has the larger degrees in the
// divisor, whose moments need more than 2 and 3 degrees: nu1 = 10 and nu2 = 2 are evaluated with
// 10 below.
double RepartitionKPrimeApprochee(double x, double nu1, double nu2, double delta, double tolerance, int16_t& err) {
  if (nu1 < nu2) return RepartitionApprochee(x, "Kp", 0, nu1, nu2, 0, delta, tolerance, err);
  return 1 - RepartitionApprochee(delta, "Kp", 0, nu2, nu1, 0, x, tolerance, err);
}

double RepartitionKPrime(double x, double nu1, double nu2, double delta, double precision, int16_t& err) {
  // Infinite nu1 fixes s at 1 and leaves a noncentral t; infinite nu2 fixes c at 1 and leaves a
  // Lambda-prime; both together leave a normal law of mean delta. These exits come before the
  // checks below, so the accuracy and the remaining degrees are checked by the function called.
  if (nu1 >= 1e10 && nu2 < 1e10) return RepartitionStudentNonCentree(x, nu2, delta, precision, err);
  if (nu1 >= 1e10 && nu2 >= 1e10) return RepartitionNormale(x - delta, err);
  if (nu1 < 1e10 && nu2 >= 1e10) return RepartitionLambdaPrime(x, nu1, delta, precision, err);
  BornePrecision(precision);
  if (nu1 <= 0 || nu2 <= 0) {
    err = -1;
    return -1;
  }
  auto approximation = [&] {
    int16_t propre = 0;
    const double v = RepartitionKPrimeApprochee(x, nu1, nu2, delta, 0.001, propre);
    if (propre == -1) {
      err = -1;
      return -1.0;
    }
    err = 22;
    return v;
  };
  try {
    // At x = 0 the positive divisor c plays no part: the event is z/s <= -delta, a Student
    // probability with nu1 degrees, and nu2 drops out. It is computed in the lower tail at
    // -|delta| and complemented for a negative delta: delta = -1 gives 1 minus the value at -1.
    if (std::fabs(x) < 1e-14) {
      int16_t propre = 0;
      double h = RepartitionStudent(-std::fabs(delta), nu1, 0, propre);
      if (propre == -1) return approximation();
      if (delta < 0) h = 1 - h;
      // A value outside 0 to 1 by no more than the accuracy is rounding and is brought back to the
      // bound; beyond that the approximation takes over.
      if (h < 0) {
        if (h >= -precision) return 0;
        err = -1;
        return approximation();
      }
      if (h > 1) {
        if (h <= 1 + precision) return 1;
        err = -1;
        return approximation();
      }
      return h;
    }
    // Without delta the numerator is z alone, so the law is a Student with nu2 degrees and nu1
    // drops out. A tiny delta is kept as a shift of x and marked 22.
    if (std::fabs(delta) < 1e-14) {
      const double v = RepartitionStudent(x - delta, nu2, 0, err);
      if (delta != 0) Marque22(err);
      return v;
    }
    // No normal law of the moments where the skewness is small: it is off by
    // about |skewness|/15 (1e-5 at 1e-4), far beyond the accuracy asked, and
    // the evaluation by code clears its mark 22; the series is exact there
    // and quick.
    if (auto q = Queues(MomentsDe("Kp", 0, nu1, nu2, 0, delta), x, 20, 20, false)) return *q;
    ElemfnResult r = AppelleElemfn(5, kLimiteIterations, x, nu1, nu2, delta, precision, 0);
    double v = r.value;
    // A stalled sum (status -1) is a success, as everywhere else: only a
    // failing call is retried, or the retry would replace an accurate value.
    if (r.status > 0) {
      // Second try through the exchange identity of RepartitionKPrimeApprochee: degrees exchanged,
      // x and delta swapped, result complemented.
      r = AppelleElemfn(5, kLimiteIterations, delta, nu2, nu1, x, precision, 0);
      v = 1 - r.value;
      if (r.status > 0) {
        // Last try in the first form with the accuracy loosened to 1e-6. err then follows the
        // status of the last call made.
        r = AppelleElemfn(5, kLimiteIterations, x, nu1, nu2, delta, 1e-6, 0);
        v = r.value;
      }
    }
    err = r.status > 0 ? -1 : 0;
    return vb::Checked(v);
  } catch (const std::exception&) {
    return approximation();
  }
}

// The event (z + delta)/c <= x is x·c - z >= delta, so the noncentral t is 1 minus a Lambda-prime
// law taken at delta, with x as its noncentrality. A 22 set by that law passes through to the
// caller.
double RepartitionStudentNonCentree(double x, double nu, double delta, double& precision, int16_t& err) {
  if (x < -1e50) return 0;
  if (x > 1e50) return 1;
  BornePrecision(precision);
  // The series stops within half its accuracy of its sum: asked for a tenth
  // of the accuracy, it keeps the law to 1e-11 at the usual 1e-10, far into
  // both tails. Where it cannot carry that accuracy (its rounding charge), the
  // accuracy asked serves.
  const int16_t entree = err;
  double serie = precision / 10;
  double d = RepartitionLambdaPrime(delta, nu, x, serie, err);
  // RepartitionLambdaPrime may raise serie to its own floor of 1e-13. If that makes it equal to
  // precision, a second call would only repeat the first. The flag is put back before the retry,
  // since some exits of the function do not write it.
  if (err == -1 && serie != precision) {
    err = entree;
    d = RepartitionLambdaPrime(delta, nu, x, precision, err);
  }
  // A failure gives 0 together with the flag -1, not 1 - d.
  return err < 0 ? 0 : 1 - d;
}

double RepartitionPsiDeux(double x, double df1, double df2, double delta, double precision, int16_t& err) {
  // Cleared here, because the tests err != 0 further down must see only what the calls of this
  // function wrote.
  err = 0;
  if (x <= 0) return 0;
  bool echange = false;
  // The central F may be turned over: the probability below x with df1 and df2 is that above 1/x
  // with the two exchanged. So 10 and 4 degrees at x = 2 become 4 and 10 at x = 0.5, with a
  // complement at the end. An infinite df1 lands in df2 this way, where the cap and the chi-square
  // limit handle it.
  if (delta < 1e-14 && df1 > df2) {
    std::swap(df1, df2);
    x = 1 / x;
    echange = true;
  }
  if (df2 >= 1e10) df2 = 1e10;
  BornePrecision(precision);
  // Checked after the exchange and the cap. The limit of 1e6 on df1 holds only with a positive
  // delta.
  if (delta < 0 || df1 <= 0 || (df1 > 1e6 && delta > 0) || df2 <= 0) {
    err = -1;
    return -1;
  }
  try {
    // The central law is the incomplete beta ratio, exact in both tails: the
    // moments' exits would make a lower tail of 1e-12 after the exchange a 0.
    if (delta >= 1e-14) {
      if (auto q = Queues(MomentsDe("ps2", df1, df2, 0, 0, delta), x, 20, 200, true)) return Complement(*q, echange);
    } else if (std::isinf(x * df1)) {
      return Complement(1, echange);  // u is 1 where x df1 overflows
    }
    // The central law's own lower tail, with its parameters as given: after the
    // exchange, 1 minus the exchanged ratio near 1 lost its digits.
    const auto directe = [&] {
      // Returns to the ratio of the parameters as given. For 10 and 4 degrees at x = 2, exchanged
      // to 4 and 10 at 0.5, it is 10/(2 + 10) = 0.8333, the same as 20/(20 + 4), with beta
      // parameters 5 and 2.
      return echange ? RepartitionBeta(vb::Checked(Divide(df2, x * df1 + df2)), df2 / 2, df1 / 2, err)
                     : RepartitionBeta(vb::Checked(Divide(x * df1, x * df1 + df2)), df1 / 2, df2 / 2, err);
    };
    const double u = vb::Checked(Divide(x * df1, x * df1 + df2 + delta));
    // The second test detects a u that has rounded to 1: in double arithmetic 1 + 1e-16 is again
    // 1, while just below 1 the spacing is about 1.1e-16 and the sum still moves.
    if (u <= 1e-16 || !(u + 1e-16 > u)) {
      // The central ratio holds its digits at any u: below 1e-16 the value is
      // of the order of u^(df1/2), no 0.
      if (delta < 1e-14) {
        const double v = directe();
        return err != 0 ? -1 : v;
      }
      return Complement(u <= 1e-16 ? 0 : 1, echange);
    }
    // From here the divisor chi-square over df2 is taken as 1, which leaves the noncentral
    // chi-square over df1. The infinite degrees capped at 1e10 above also come this way, so the
    // limit calls from the K-square and Lambda-square functions return with 22.
    if (df2 > 1e9) {
      const double v = RepartitionKhiDeuxNonCentree(x, df1, delta, precision, err);
      err = 22;
      return v;
    }
    if (delta < 1e-14) {
      const double v = RepartitionBeta(vb::Checked(Divide(x * df1, x * df1 + df2)), df1 / 2, df2 / 2, err);
      if (err != 0) return -1;
      // Past one half the complement is the small side. A true value of 1e-12 taken as 1 - v would
      // keep about four digits, as doubles near 1 are some 1e-16 apart; below one half 1 - v loses
      // nothing that matters.
      if (echange && v > 0.5) {
        const double w = directe();
        return err != 0 ? -1 : w;
      }
      return Complement(v, echange);
    }
    return vb::Checked(Bibliotheque(12, err, x, df1, df2, delta, precision));
  } catch (const std::exception&) {
    return Repli(x, "ps2", df1, df2, 0, 0, delta, err);
  }
}

double RepartitionLambdaDeux(double x, double P1, double P2, double P5, double precision, int16_t& err) {
  if (P2 >= 1e10) P2 = 1e10;
  BornePrecision(precision);
  // As in the K-square function, a refusal is 0 with the flag -1. The limit of 1e6 on P1 applies
  // here even without noncentrality.
  if (P5 < 0 || P1 <= 0 || P1 > 1e6 || P2 <= 0) {
    err = -1;
    return 0;
  }
  if (x < 1e-14) return 0;
  try {
    const Moments l2 = MomentsDe("L2", P1, P2, 0, 0, P5);
    if (auto q = Queues(l2, x, 20, 200, true)) return *q;
    if (P5 < 1e-14) {
      // The variable is a chi-square over P1 once P5 is negligible, and P2 acts only through P5,
      // so x is multiplied back by P1.
      const double v = RepartitionKhiDeux(x * P1, P1, err);
      if (P5 != 0) Marque22(err);
      return v;
    }
    if (P2 >= 1e10) return RepartitionPsiDeux(x, P1, 1e100, P5, precision, err);
    // A finite P2 counts as infinite when the skewness agrees to 1e-10 with that of the Psi-square
    // law of infinite df2, a stricter test than the 1e-8 of the K-square function.
    if (MemeAsymetrie(l2, MomentsDe("ps2", P1, 1e100, 0, 0, P5), 1e-10)) {
      const double v = RepartitionPsiDeux(x, P1, 1e100, P5, precision, err);
      Marque22(err);
      return v;
    }
    return vb::Checked(Bibliotheque(7, err, x, P1, P2, P5, precision));
  } catch (const std::exception&) {
    return Repli(x, "L2", P1, P2, 0, 0, P5, err);
  }
}

double RepartitionLambdaPrime(double x, double df, double t, double& precision, int16_t& err) {
  // The variable is t·s + z, and s tends to 1 as df grows, which leaves a normal law of mean t.
  // This exit leaves precision as given.
  if (df >= 1e10) return RepartitionNormale(x - t, err);
  BornePrecision(precision);
  if (df <= 0) {
    err = -1;
    return 0;
  }
  auto approximation = [&] { return Repli(x, "Lp", 0, df, 0, 0, t, err); };
  try {
    // The same argument as for the K-prime at 0: t·s + z <= 0 is z/s <= -t, a Student probability
    // with df degrees.
    if (std::fabs(x) < 1e-14) {
      int16_t propre = 0;
      double f = RepartitionStudent(-std::fabs(t), df, 0, propre);
      if (propre != 0) return approximation();
      if (t < 0) f = 1 - f;
      if (f < 0) return f >= -precision ? 0 : approximation();
      if (f > 1) return f <= 1 + precision ? 1 : approximation();
      return f;
    }
    if (std::fabs(t) < 1e-14) {
      // With t negligible s no longer matters and z alone remains; the shift by t is kept all the
      // same.
      const double v = RepartitionNormale(x - t, err);
      if (t != 0) Marque22(err);
      return v;
    }
    // No normal law of the moments for a small skewness (see the K-prime):
    // the noncentral t, the K-prime's limit and the p-value laws come here.
    if (auto q = Queues(MomentsDe("Lp", 0, df, 0, 0, t), x, 20, 20, false)) return *q;
    return vb::Checked(Bibliotheque(8, err, x, df, t, precision, 0));
  } catch (const std::exception&) {
    return approximation();
  }
}

// x is on the reduced scale, the chi-square already divided by nu. The central law and the
// approximation want the raw scale, hence nu * x there: a raw value of 12 with nu = 4 arrives as x
// = 3 and is turned back into 12.
double RepartitionKhiDeuxNonCentree(double x, double nu, double lambda, double& precision, int16_t& err) {
  BornePrecision(precision);
  if (lambda < 0 || nu <= 0) {
    err = -1;
    return 0;
  }
  // Below one degree of freedom the law near 0 grows like x^(nu/2), and the
  // library keeps the relative digits of both tails far beyond ten standard
  // deviations: neither a cut near 0 nor the moment tails would hold them.
  if (x <= 0) return 0;
  if (x == HUGE_VAL) return 1;
  try {
    if (lambda < 1e-14) {
      const double v = RepartitionKhiDeux(nu * x, nu, err);
      if (lambda != 0) Marque22(err);
      return v;
    }
    return vb::Checked(Bibliotheque(10, err, x, nu, lambda, precision, 0));
  } catch (const std::exception&) {
    return Repli(nu * x, "ki2nc", nu, 1, 0, 0, lambda, err);
  }
}

namespace {

// Gives the code of the law whose moments serve; these functions may also rewrite the parameters
// to suit that law. Without noncentrality the central t takes over.
std::string_view VersMomentstnc(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p5 == 0) return Codetg;
  return Codetnc;
}

std::string_view VersMomentsKp(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p5 == 0) {
    // The t laws read their degrees of freedom in p2, while the K-prime keeps those of its divisor
    // in p3.
    p.p2 = p.p3;
    return Codetg;
  }
  // Above 1e7 the larger of the two degrees counts as infinite, as long as the noncentrality stays
  // within 100: a large p3 leaves a Lambda-prime with p2 degrees, a large p2 a noncentral t with
  // p3. Equal degrees keep the K-prime formulas however large they are.
  if (std::fabs(p.p5) <= 100 && p.p3 > 1e7 && p.p3 > p.p2) return CodeLp;
  if (std::fabs(p.p5) <= 100 && p.p2 > 1e7 && p.p2 > p.p3) {
    p.p2 = p.p3;
    return Codetnc;
  }
  return CodeKp;
}

std::string_view VersMomentsph2nc(ParametresMoments& p, int16_t, EtatMoments&) {
  // This variable is the noncentral chi-square over p1, so the division is carried by p7 and the
  // moments of that law are used.
  p.p7 = p.p7 / p.p1;
  return Codeki2nc;
}

std::string_view VersMomentsF(ParametresMoments& p, int16_t, EtatMoments&) {
  // The central F is the Psi-square law without noncentrality; clearing p5 keeps a stray value out
  // of those formulas.
  p.p5 = 0;
  return Codeps2;
}

void MomentsBetaNonCentree(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  L.Ordres(-2);
  L.variance = 1;
  L.gardeValeurs = true;
}

// Raw moments as products of a numerator and a divisor part, which exist for n2 above 2, 4 and 6
// in turn. For n1 = 4, n2 = 10 and l = 2 the mean is 10/8 · 6/4 = 1.875.
void MomentsFnc(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p5 = parametres.p5;
  const double n1 = p1, n2 = p2, l = p5;
  L.forme = FormeMoments::Brute;
  const double m1 = vb::Divide(n2, n2 - 2) * vb::Divide(n1 + l, n1);
  L.m[1] = vb::Checked(m1);
  if (n2 > 2) L.f[1] = 0;
  L.Brut(2, vb::Divide(n2, n2 - 4) * vb::Divide(1, n1) * vb::Divide(1, n1) *
                (2 * (n1 + 2) * l + l * l + (n1 + 2) * n1) * vb::Divide(n2, n2 - 2));
  L.Brut(3, vb::Divide(n2, n2 - 6) * vb::Divide(n2, n2 - 4) *
                (l * l * l + 3 * l * l * (n1 + 4) + 3 * l * (n1 + 4) * (n1 + 2) + (n1 + 4) * (n1 + 2) * n1) *
                std::pow(vb::Divide(1, n1), 3) * vb::Divide(n2, n2 - 2));
}

void MomentsKp(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p3 = parametres.p3, p5 = parametres.p5;
  const double n1 = p2, n2 = p3, d = p5;
  // With equal degrees the exchange identity at x = p5 says that the probability equals 1 minus
  // itself, so p5 is the median.
  if (n1 == n2) L.Mediane(p5);
  // c is the mean of s times the mean of the inverse divisor. The gamma ratios are summed as
  // logarithms because the gamma function itself overflows a double beyond about 171.
  const double c = vb::Exp((vb::Log(n2) - vb::Log(n1)) / 2 + LogRapportGammaStrict(n2 / 2, -0.5) +
                           LogRapportGammaStrict(n1 / 2, 0.5));
  const double m1 = c * d, r = vb::Divide(n2, n2 - 2);
  const double m2 = r * (d * d + 1);
  const double m3 = vb::Divide(n2, n2 - 3) * (d * d * vb::Divide(n1 + 1, n1) + 3) * m1;
  // The variance is written as d²(r - c²) + r and not as m2 - m1², which would subtract two large
  // close numbers when d is large.
  L.Central(m1, d * (r - c * c) * d + r, 2 * m1 * m1 * m1 + m3 - 3 * m1 * m2, 0, 3);
}

// T is p3 - 2, so the divisions by T, T - 2 and T - 4 put the poles at p3 = 2, 4 and 6. The mean
// does not depend on p2: p1 = 4, p3 = 10 and d = 2 give 60/32 = 1.875, as for the noncentral F. As
// p2 grows, A/p2 tends to 1 and the variance goes to that of the same F law.
void MomentsK2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p5 = parametres.p5;
  const double T = p3 - 2, A = T + p2, B = T + p1, d = p5;
  const double mo = vb::Divide((p1 + d) * p3, p1 * T);
  const double va =
      vb::Divide(p3 * 2 * p3, p1 * p1 * T * T * (T - 2)) * (vb::Divide(d * d * A, p2) + 2 * d * B + B * p1);
  const double m3 = vb::Divide(8 * p3 * p3 * p3, p1 * p1 * p1 * T * T * T * (T - 2) * (T - 4)) *
                    (vb::Divide(d * d * d * A * (A + p2), p2 * p2) + vb::Divide(3 * d * d * (A + p2) * B, p2) +
                     3 * d * B * (B + p1) + B * p1 * (B + p1));
  L.Central(mo, va, m3, 0, 3);
}

void Momentski2nc(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p5 = parametres.p5;
  // On the raw scale, not divided by p1: 4 degrees and noncentrality 2 give mean 6, variance 16
  // and third central moment 80.
  L.Central(p1 + p5, 2 * (p1 + 2 * p5), 8 * (p1 + 3 * p5), 0, 3);
}

void MomentsLp(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5, p6 = parametres.p6;
  const double nu = p2, l = p5;
  int16_t f = 0;
  const double g = LogRapportGamma(nu / 2, 0.5, f);
  if (f == -1) vb::Raise(vb::err::InvalidArgument);
  double c, w;
  // On status 9 the mean factor c comes from its expansion in powers of 1/nu, and the third moment
  // is set to 0 through w.
  if (f == 9) {
    c = 1 - 1 / (4 * nu) + 1 / (32 * nu * nu) + 5 / (128 * std::pow(nu, 3)) - 21 / (2048 * std::pow(nu, 4)) -
        399 / (8192 * std::pow(nu, 5)) + 869 / (65536 * std::pow(nu, 6));
    w = 0;
  } else {
    c = vb::Exp((std::log(2.0) - vb::Log(nu)) / 2 + g);
    // w is the third central moment of s divided by c. It is the small remainder of terms near 2,
    // about 1/(4·nu²) for large nu, so rounding soon swamps it.
    w = 2 * c * c - 2 + vb::Divide(1, nu);
  }
  // Here the law is taken as normal, so the median and the mode coincide at l shifted by p6.
  const bool normale = l == 0 || (std::fabs(l) <= 100 && nu > 1e7);
  if (normale) {
    L.Mediane(l + p6);
    L.Mode(l + p6);
  }
  const double mo = c * l;
  L.Central(mo, l * l + 1 - mo * mo, w * l * l * mo, 3, normale ? 4 : 3);
  const double g1 = vb::Divide(L.mu3, std::pow(L.variance, 1.5));
  // The third moment must have the sign of l, as w is positive in exact arithmetic. An opposite
  // sign is rounding: a skewness under 1e-8 is put at 0, a larger one withdraws the third moment
  // through its flag.
  if ((g1 < 0) != (l < 0) && g1 != 0 && l != 0) {
    if (std::fabs(g1) >= 1e-8) L.f[3] = -1;
    else L.mu3 = 0;
  }
}

// There is no divisor variable, so these moments exist at any positive p2. For p1 = 4, p2 = 10 and
// p5 = 2, A is 0.5, B is 0.2 and C is 2: the mean is 1.5 and the variance 2.1 · 2/4 = 1.05, of
// which 0.05 comes from the random noncentrality.
void MomentsL2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p5 = parametres.p5;
  const double A = vb::Divide(p5, p1), B = vb::Divide(p5, p2), C = 2 * A + 1;
  L.Central(A + 1, (A * B + C) * 2 / p1, vb::Divide(8, p1 * p1) * (A + A * B * B + 3 * A * B + C), 0, 3);
}

void Momentsps2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p5 = parametres.p5;
  const double A = vb::Divide(p5, p1), T = p2 - 2, Q = vb::Divide(p2, T);
  L.forme = FormeMoments::Centree;
  std::array<int16_t, 5> ex{};
  // The orders need p2 above 2, 4, 6 and 8. The returns that follow stop at the first missing
  // order, before its formula would divide by a zero or negative p2 - 2k.
  ExistenceMoments(p2, 2, 4, 6, 8, ex[1], ex[2], ex[3], ex[4]);
  if (ex[1] != 0) return;
  // The same chi-square multiplies the noncentrality and divides the result, so it cancels in that
  // term: p1 = 4, p2 = 10 and p5 = 2 give 0.5 + 1.25 = 1.75, against 1.875 for the noncentral F.
  L.moyenne = vb::Checked(A + Q);
  L.f[1] = 0;
  if (ex[2] != 0) return;
  const double o = vb::Divide((T + p1) * Q * Q, T - 2);
  L.variance = vb::Checked((2 * A * Q + o) * 2 / p1);
  L.f[2] = 0;
  if (ex[3] != 0) return;
  L.mu3 = vb::Checked(vb::Divide(8, p1 * p1) * (vb::Divide((2 * p1 + T) * o * Q, p2 - 6) + 3 * A * o));
  L.f[3] = 0;
}

void Momentstnc(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  const double nu = p2, d = p5;
  int16_t f = 0;
  // c is the mean of the inverse divisor, the K-prime factor with infinite n1. The moments after
  // it follow the same pattern as in MomentsKp.
  const double c = vb::Exp(0.5 * vb::Log(nu / 2) + LogRapportGamma(nu / 2, -0.5, f));
  const double m1 = c * d, r = vb::Divide(nu, nu - 2);
  const double m2 = r * (d * d + 1), m3 = vb::Divide(nu, nu - 3) * (d * d + 3) * m1;
  L.Central(m1, d * (r - c * c) * d + r, 2 * m1 * m1 * m1 + m3 - 3 * m1 * m2, 0, 3);
  const double g1 = vb::Divide(L.mu3, std::pow(L.variance, 1.5));
  // A sign opposite to that of d is taken as rounding only below 1e-6; a larger skewness is left
  // as computed.
  if ((g1 < 0) != (d < 0) && g1 != 0 && std::fabs(g1) < 1e-6) L.mu3 = 0;
}

// The divisor is drawn before the numerator. The order of the deviates decides which random
// numbers each one takes, so changing it in any of these draws changes the series obtained from
// the same generator state.
double TirageF(TirageFamille& t) {
  const double d = t.KhiDeuxReduit(t.P[2]);
  const double n = t.KhiDeuxReduit(t.P[1]);
  return vb::Divide(n, d);
}

double Tiragetnc(TirageFamille& t) {
  const double c = t.RacineKhiReduit(t.P[2]);
  return vb::Divide(t.Z() + t.P[5], c);
}

// The construction behind the exchange identity: the noncentrality is multiplied by one chi root
// and the whole is divided by another. With s fixed at 1 this is Tiragetnc, with c fixed at 1
// TirageLp.
double TirageKp(TirageFamille& t) {
  const double c = t.RacineKhiReduit(t.P[3]);
  const double s = t.RacineKhiReduit(t.P[2]);
  const double z = t.Z();
  return vb::Divide(t.P[5] * s + z, c);
}

double TirageLp(TirageFamille& t) {
  const double s = t.RacineKhiReduit(t.P[2]);
  return t.P[5] * s + t.Z();
}

double Tirageki2nc(TirageFamille& t) {
  // Below one degree of freedom only the central case is drawn; the noncentral draws that follow
  // keep the same rule.
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  return t.NC(t.P[1], t.P[5]);
}

double Tirageph2nc(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  return vb::Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
}

double TirageFnc(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double d = t.KhiDeuxReduit(t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
  return vb::Divide(n, d);
}

double TirageFdnc(TirageFamille& t) {
  // Each chi-square carries its own noncentrality, so the rule is applied to the pairs P1 with P5
  // and P2 with P4 separately.
  t.RefuseSi((t.P[1] < 1 && t.P[5] != 0) || (t.P[2] < 1 && t.P[4] != 0));
  const double d = vb::Divide(t.NC(t.P[2], t.P[4]), t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
  return vb::Divide(n, d);
}

double Tiragetdnc(TirageFamille& t) {
  t.RefuseSi(t.P[2] < 1 && t.P[4] != 0);
  const double d = vb::Divide(t.NC(t.P[2], t.P[4]), t.P[2]);
  const double z = t.Z();
  // vb::Sqr is the square root, not the square: d is a chi-square over its degrees of freedom, and
  // a t variable divides by its root.
  return vb::Divide(z + t.P[5], vb::Sqr(d));
}

double TirageBnc(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double g = t.G(t.P[2]);
  const double h = t.NH(t.P[1], t.P[5]);
  // The beta variable is the share of h in the sum, which keeps it between 0 and 1.
  return vb::Divide(h, h + g);
}

double TirageBdnc(TirageFamille& t) {
  t.RefuseSi((t.P[1] < 1 && t.P[5] != 0) || (t.P[2] < 1 && t.P[4] != 0));
  const double g = t.NH(t.P[2], t.P[4]);
  const double h = t.NH(t.P[1], t.P[5]);
  return vb::Divide(h, h + g);
}

double TirageK2(TirageFamille& t) {
  const double c = t.KhiDeuxReduit(t.P[2]);
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);  // after the first deviate
  const double d = t.KhiDeuxReduit(t.P[3]);
  // The noncentrality is itself random: P5 is multiplied by the reduced chi-square c on P2
  // degrees, while the divisor d on P3 degrees is a separate deviate.
  const double n = vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
  return vb::Divide(n, d);
}

double TirageL2(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  return vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
}

double TirageL(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  // The square root of a Lambda-square variable, which is why the cumulative function of this code
  // squares its argument.
  return vb::Sqr(vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]));
}

double Tirageps2(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
  // c serves twice, in the noncentrality and as the divisor. A fresh deviate for the division
  // would give a K-square variable with P2 and P3 equal, not a Psi-square.
  return vb::Divide(n, c);
}

double Tiragepsi(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
  return vb::Sqr(vb::Divide(n, c));
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesNonCentrees() {
  // Static, because the span returned refers to this array after the call. A field that a record
  // leaves out keeps its default: the CodeL and Codepsi records, for example, name neither a
  // notation nor moments.
  static const Famille kFamilles[] = {
      {.code = CodeBnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // P4 = -1 asks for the moment approximation, granted here only from a noncentrality
             // of 500 up; below that the series is summed all the same. The argument is turned to
             // the F scale as in the fallback of RepartitionBetaNonCentree.
             if (c.P4 == -1 && c.P5 >= 500)
               return RepartitionApprochee(vb::Checked(vb::Divide(c.z, 1 - c.z) * vb::Divide(c.P2, c.P1)), "Fnc",
                                           2 * c.P1, 2 * c.P2, 0, 0, c.P5, 0.001, e);
             // Local copies, since the function may write its caps into them and the component
             // must keep its own parameters.
             double b = c.P2, precision = c.acc;
             return RepartitionBetaNonCentree(c.z, c.P1, b, c.P5, precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaNonCentree(v, c.P1, c.P2, c.P5, c.A1, c.A2, c.A3, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "¤b'#(" + v.f[1] + "," + v.f[2] + ";" + v.f[5] + ")"; },
       .noms = {"Bêta - Non-centrée", "Beta - Noncentral"},
       .moments = MomentsBetaNonCentree,
       .tirage = TirageBnc},
      {.code = CodeBdnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // P5 goes before P4: P5 belongs to the numerator with P1, P4 to the other term with
             // P2, as in TirageBdnc.
             return RepartitionBetaDoublementNonCentree(c.z, c.P1, c.P2, c.P5, c.P4, c.acc, e);
           },
       .densite = DensiteEchec,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             return "¤b\"#(" + v.f[1] + "," + v.f[2] + ";" + v.f[5] + "," + v.s[4] + ")";
           },
       .noms = {"Bêta - Doublement non-centrée", "Beta - Doubly noncentral"},
       .moments = MomentsBetaNonCentree,
       .tirage = TirageBdnc},
      {.code = CodeF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPsiDeux(c.z, c.P1, c.P2, 0, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePsiDeux(v, c.P1, c.P2, 0, kPrecisionDensite, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "F#{" + v.s[1] + "," + v.s[2]; },
       .noms = {.commun = "F"},
       .versMoments = VersMomentsF,
       .tirage = TirageF},
      {.code = CodeFnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && c.P5 >= 500) return RepartitionApprochee(c.z, "Fnc", c.P1, c.P2, 0, 0, c.P5, 0.001, e);
             // Must come before the change to the beta scale, whose denominator can vanish for a
             // negative argument: nu1 = 4, nu2 = 6 and z = -1.5 make it 0.
             if (c.z <= 0) return 0.0;
             double precision = c.acc;
             return RepartitionFNonCentree(c.z, c.P1, c.P2, c.P5, precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             double nu2 = c.P2;
             return DensiteFNonCentree(v, c.P1, nu2, c.P5, c.A1, c.A2, c.A3, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "F@'#{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"F - Non-centrée", "F - Noncentral "},
       .moments = MomentsFnc,
       .tirage = TirageFnc},
      {.code = CodeFdnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionFDoublementNonCentree(c.z, c.P1, c.P2, c.P5, c.P4, c.acc, e);
           },
       .densite = DensiteSansOrdonnee,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation =
           [](ValeursNotation& v) {
             return "F@\"#{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + "," + v.s[4] + ")";
           },
       .noms = {"F - Doublement non-centrée", "F - Doubly noncentral "},
       .moments = SansMoments,
       .tirage = TirageFdnc},
      {.code = CodeK2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && c.P5 >= 500) return RepartitionApprochee(c.z, "K2", c.P1, c.P2, c.P3, 0, c.P5, 0.001, e);
             double n2 = c.P2, n3 = c.P3, precision = c.acc;
             return RepartitionKDeux(c.z, c.P1, n2, n3, c.P5, precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             double nu2 = c.P2, nu3 = c.P3;
             return DensiteKDeux(v, c.P1, nu2, nu3, c.P5, c.A1, c.A2, c.A3, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             return "K#@2{" + v.s[1] + "," + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")";
           },
       .noms = {"K-deux", "K-square"},
       .moments = MomentsK2,
       .tirage = TirageK2},
      {.code = CodeKp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // For the laws of the t kind the approximation asked for by P4 = -1 is granted from
             // |P5/P7| = 10 up, in place of the 500 on P5 of the squared laws.
             if (c.P4 == -1 && std::fabs(vb::Divide(c.P5, c.P7)) >= 10)
               return RepartitionKPrimeApprochee(c.z, c.P2, c.P3, c.P5, 0.001, e);
             return RepartitionKPrime(c.z, c.P2, c.P3, c.P5, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteKPrime(v, c.P5, c.P2, c.P3, c.A1, c.A2, c.A3, c.var, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")"; },
       .noms = {.commun = "K-prime"},
       .versMoments = VersMomentsKp,
       .moments = MomentsKp,
       .tirage = TirageKp},
      {.code = Codeki2nc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             double precision = c.acc;
             // Reduces the argument, because the function expects the chi-square already divided
             // by its degrees of freedom; Codeph2nc passes its own argument as it is.
             return RepartitionKhiDeuxNonCentree(vb::Divide(c.z, c.P1), c.P1, c.P5, precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             // The density of the reduced variable at v/P1 is brought back to the raw scale by the
             // factor 1/P1 of the change of variable.
             return Facteur(DensitePsiDeux(vb::Divide(v, c.P1), c.P1, kInfiniDegres, c.P5, kPrecisionDensite, e),
                            vb::Divide(1, c.P1));
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "¤c#@2{" + v.s[1] + "#(" + v.f[5] + ")"; },
       .noms = {"Khi-deux - Non-centrée", "Chi-square - Noncentral"},
       .moments = Momentski2nc,
       .tirage = Tirageki2nc},
      {.code = CodeL,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The variable is the root of a Lambda-square one, so its probability up to z is that
             // of the square up to z².
             return RepartitionLambdaDeux(vb::Checked(c.z * c.z), c.P1, c.P2, c.P5, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             double nu2 = c.P2;
             // The derivative of v² brings the factor 2v, so that the density agrees with the
             // cumulative function above.
             return Facteur(DensiteLambdaDeux(vb::Checked(v * v), c.P1, nu2, c.P5, c.A1, c.A2, c.A3, e), 2 * v);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .tirage = TirageL},
      {.code = CodeL2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && c.P5 >= 500) return RepartitionApprochee(c.z, "L2", c.P1, c.P2, 0, 0, c.P5, 0.001, e);
             return RepartitionLambdaDeux(c.z, c.P1, c.P2, c.P5, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             double nu2 = c.P2;
             return DensiteLambdaDeux(v, c.P1, nu2, c.P5, c.A1, c.A2, c.A3, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "¤L#@2{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"Lambda-deux", "Lambda-square"},
       .moments = MomentsL2,
       .tirage = TirageL2},
      {.code = CodeLp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && std::fabs(vb::Divide(c.P5, c.P7)) >= 10)
               return RepartitionApprochee(c.z, "Lp", 0, c.P2, 0, 0, c.P5, 0.001, e);
             double precision = c.acc;
             return RepartitionLambdaPrime(c.z, c.P2, c.P5, precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLambdaPrime(v, c.P5, c.P2, c.A1, c.A2, c.A3, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "¤L#@'{" + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {.commun = "Lambda-prime"},
       .moments = MomentsLp,
       .tirage = TirageLp},
      {.code = Codeph2nc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             double precision = c.acc;
             return RepartitionKhiDeuxNonCentree(c.z, c.P1, c.P5, precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePsiDeux(v, c.P1, kInfiniDegres, c.P5, kPrecisionDensite, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "¤j#@2{" + v.s[1] + "#(" + v.f[5] + ")"; },
       .noms = {"Phi-deux - Non-centrée", "Phi-square - Non-central"},
       .versMoments = VersMomentsph2nc,
       .tirage = Tirageph2nc},
      {.code = Codepsi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPsiDeux(vb::Checked(c.z * c.z), c.P1, c.P2, c.P5, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return Facteur(DensitePsiDeux(vb::Checked(v * v), c.P1, c.P2, c.P5, kPrecisionDensite, e), 2 * v);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .tirage = Tiragepsi},
      {.code = Codeps2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPsiDeux(c.z, c.P1, c.P2, c.P5, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePsiDeux(v, c.P1, c.P2, c.P5, kPrecisionDensite, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "¤Y#@2{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"Psi-deux", "Psi-square"},
       .moments = Momentsps2,
       .tirage = Tirageps2},
      {.code = Codetnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The approximation uses the identity of RepartitionStudentNonCentree: a Lambda-prime
             // taken at P5 with z as its noncentrality, then complemented.
             if (c.P4 == -1 && std::fabs(vb::Divide(c.P5, c.P7)) >= 10)
               return Complement(RepartitionApprochee(c.P5, "Lp", 0, c.P2, 0, 0, c.z, 0.001, e));
             double precision = c.acc;
             return RepartitionStudentNonCentree(c.z, c.P2, c.P5, precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteStudentNonCentree(v, c.P5, c.P2, c.A1, c.A2, c.A3, c.var, e);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "t#@'{" + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"t - Non-centrée", "t - Noncentral"},
       .versMoments = VersMomentstnc,
       .moments = Momentstnc,
       .tirage = Tiragetnc},
      {.code = Codetdnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudentDoublementNonCentree(c.z, c.P2, c.P5, c.P4, c.acc, e);
           },
       .densite = DensiteSansOrdonnee,
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "t#@\"{" + v.s[2] + "#(" + v.f[5] + "," + v.s[4] + ")"; },
       .noms = {"t - Doublement non-centrée", "t - Doubly noncentral "},
       .moments = SansMoments,
       .tirage = Tiragetdnc},
      {.code = CodeAL,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             double p1 = c.acc, p2 = c.acc;
             const double droite = RepartitionStudentNonCentree(c.z, c.P2, c.P5, p1, e);
             // Stops at once, because the second call may write a fresh flag over this failure.
             if (e == -1 || droite < 0) return -1.0;
             const double gauche = RepartitionStudentNonCentree(-c.z, c.P2, c.P5, p2, e);
             if (e == -1 || gauche < 0) return -1.0;
             // The probability above z less the probability below -z. Values of 0.9 at z and 0.02
             // at -z give 0.08; without noncentrality the symmetry of the t law makes the
             // difference 0.
             return 1 - droite - gauche;
           }},
  };
  return kFamilles;
}
