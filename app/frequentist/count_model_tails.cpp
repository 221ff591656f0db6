/*
 * Finds Blaker's limits for binomial, negative binomial and Poisson counts by bisection. Each
 * limit routine brackets the answer with beta or gamma quantiles, picks the boundary count k of
 * the opposite tail and hands over to RacineLimite, which evaluates both tails through
 * QueuesModele. That search only looks for an upper end, so the other cases are turned round with
 * negated counts, a complement or a reciprocal. Model codes are case-sensitive: the search uses
 * "bin", "poiU" and the like, the helpers "BIN".
 */
#include "app/frequentist/count_model_tails.h"

#include <cstdint>
#include <exception>

#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/quantile_routines.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

constexpr double kPrecisionDepart = 1e-10;  // accuracy of every start-value quantile

// A start value whose search failed would steer the bisection anywhere.
double Depart(ResultatLoi r) {
  if (r.statut != statut_loi::Succes) vb::Raise(vb::err::InvalidArgument, "start value");
  return r.valeur;
}

// err is written on failure or by the body itself and is not cleared here, so callers must start
// it at 0.
template <class Body>
double Piege(int16_t& err, Body&& body) {
  try {
    return vb::Checked(body());
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

// The routines without a flag report a failure by their -1 alone.
template <class Body>
double PiegeSansDrapeau(Body&& body) {
  int16_t err = 0;
  const double value = Piege(err, body);
  return err != 0 ? -1 : value;
}

}  // namespace

// An unknown code gives 0 without touching err, here and in the next two functions.
double RepartitionModele(const std::string& code, int32_t x, double theta, int32_t n, int32_t /*m*/, int16_t& err) {
  if (code == "BIN") return RepartitionBinomiale(x, theta, n, err);
  return 0;
}

double QuantileContinuModele(const std::string& code, double p, double theta, double n, double /*s*/,
                             double tolerance, int16_t& err) {
  if (code == "BIN") return ValeurEtStatut(QuantileBinomialeContinue(p, theta, vb::CLng(n), tolerance), err);
  return 0;
}

double QuantileFiduciaireModele(const std::string& code, double p, double x, double n, double U, double tolerance,
                                int16_t& err) {
  if (code == "BIN") return ValeurEtStatut(QuantileBinomialeFiduciaire(p, x, vb::CLng(n - x), U, tolerance), err);
  return 0;
}

// T1 is the tail of the observed count x and T2 the opposite tail from k. The sum is compared with
// alpha, and the sign of the difference tells which tail is larger. The codes bnU and poiL take
// negated counts: poiL with x = -5 and k = -2 adds the chances of at least 5 and at most 2.
int16_t QueuesModele(const std::string& code, double theta, int32_t n, int32_t x, int32_t k, double& somme,
                     double& difference) {
  int16_t err = 0;
  double T1, T2;
  if (code == "bin") {
    T1 = RepartitionBinomiale(x, theta, n, err);
    T2 = ComplementBinomiale(k - 1.0, theta, n, err);
  } else if (code == "poiU") {
    T1 = RepartitionPoisson(x, n * theta, err);
    T2 = ComplementPoisson(k - 1.0, n * theta, err);
  } else if (code == "bnL") {
    T1 = RepartitionBinomialeNegative(x, 1 - theta, n, err);
    T2 = ComplementBinomialeNegative(k - 1.0, theta, n, err);
  } else if (code == "bnU") {
    T1 = ComplementBinomialeNegative(-1.0 - x, 1 - theta, n, err);
    T2 = RepartitionBinomialeNegative(-static_cast<double>(k), theta, n, err);
  } else if (code == "poiL") {
    // theta is the reciprocal of the rate here, hence the division.
    const double mean = vb::Divide(n, theta);
    T1 = ComplementPoisson(-1.0 - x, mean, err);
    T2 = RepartitionPoisson(-static_cast<double>(k), mean, err);
  } else {
    T1 = T2 = 0;
  }
  somme = T1 + T2;
  difference = T1 - T2;
  return err;
}

// The parameter at which the sum of both tails is smallest, found by equating their derivatives,
// which gives the odds t in closed form. For n = 2, x = 0 and k = 2, L = 0 and t = 1, so the
// result is 0.5, the minimum of (1 - θ)^2 + θ^2.
double ParametreMinimumQueues(const std::string& code, int32_t x, int32_t k, int32_t n, double start) {
  if (code != "BIN") return 0;
  // No opposite tail is left. With start as thetaC the second bracket of RacineLimite is empty.
  if (k > n) return start;
  try {
    const double L = LnGamma(k) + LnGamma(n - k + 1.0) - LnGamma(x + 1.0) - LnGamma(static_cast<double>(n - x));
    const double t = vb::Exp(vb::Divide(L, k - x - 1.0));
    return vb::Checked(t / (1 + t));
  } catch (const std::exception&) {
    return 0;
  }
}

// Runs in two stages. The first finds where the tail from k - 1 overtakes that of x; if the sum
// with k is already below alpha there, that jump is the limit. Otherwise the second solves sum =
// alpha with k held fixed. thetaA must not exceed thetaB.
double RacineLimite(const std::string& code, double alpha, double tolerance, double thetaA, double thetaB,
                    double thetaC, int32_t x, int32_t k, int32_t n, int16_t& err) {
  return Piege(err, [&] {
    double somme, difference;
    // Halvings are counted in 16 bits: its overflow is the only way out of a tolerance too fine to reach.
    int16_t halvings = 0;
    auto moitie = [&](double lo, double hi) {
      if (halvings == INT16_MAX) vb::Raise(vb::err::Overflow, "halvings");
      ++halvings;
      return (lo + hi) / 2;
    };
    double mid = 0;
    err = QueuesModele(code, thetaA, n, x, k - 1, somme, difference);
    if (difference > 0) {
      double lo = thetaA, hi = thetaB;
      while (hi - lo > tolerance) {
        mid = moitie(lo, hi);
        err = QueuesModele(code, mid, n, x, k - 1, somme, difference);
        (difference > 0 ? lo : hi) = mid;
      }
      // The acceptability jumps below α where the opposite boundary moves on to k.
      err = QueuesModele(code, mid, n, x, k, somme, difference);
      if (somme < alpha) return mid;
    }
    // The sum falls only as far as thetaC and rises beyond it, so the bracket is cut there to keep
    // the bisection valid.
    double lo = thetaA, hi = thetaB < thetaC ? thetaB : thetaC;
    while (hi - lo > tolerance) {
      mid = moitie(lo, hi);
      err = QueuesModele(code, mid, n, x, k, somme, difference);
      (somme > alpha ? lo : hi) = mid;
    }
    return mid;
  });
}

// The limit lies between theta1, where the lower tail alone equals alpha, and theta0, where it
// equals alpha / 2. For x = 0, n = 10 and alpha = 0.05 these are 0.259 and 0.308.
double LimiteSuperieureBlakerBinomiale(double tolerance, double alpha, int32_t x, int32_t n, int16_t& err) {
  return Piege(err, [&] {
    if (x == n) return 1.0;
    int16_t e = 0;
    const double theta1 = Depart(QuantileBeta(1 - alpha, x + 1.0, n - x, kPrecisionDepart));
    // The only count above x is n, so both tails together would make 1 and the one-tail limit
    // stands.
    if (n == x + 1) return theta1;
    const double theta0 = Depart(QuantileBeta(1 - alpha / 2, x + 1.0, n - x, kPrecisionDepart));
    const double q = Depart(QuantileBinomialeContinue(1 - alpha / 2, theta0, n, kPrecisionDepart));
    // A quantile of 6.4 gives k = 8; the search also tries k - 1.
    const int32_t k = vb::CLng(vb::Int(q)) + 2;
    // Only n could form the opposite tail. If it already weighs alpha or more at theta1, no
    // crossing lies beyond and theta1 is the limit.
    if (k == n + 1 && DensiteBinomiale(n, theta1, n, e) >= alpha) return theta1;
    const double thetaC = ParametreMinimumQueues("BIN", x, k, n, theta1);
    return RacineLimite("bin", alpha, tolerance, theta1, theta0, thetaC, x, k, n, err);
  });
}

double LimiteSuperieureBlakerBinomialeNegative(double tolerance, double alpha, int32_t a, int32_t s) {
  return PiegeSansDrapeau([&] {
    if (a == 0) return 1.0;
    int16_t e = 0;
    const double theta1 = Depart(QuantileBeta(1 - alpha, s, a, kPrecisionDepart));
    if (a == 1) return theta1;
    const double theta0 = Depart(QuantileBeta(1 - alpha / 2, s, a, kPrecisionDepart));
    const double q = Depart(QuantileBinomialeNegativeContinue(alpha / 2, theta0, s, kPrecisionDepart));
    // Counts are negated for the search: a = 5 and k = 2 go in as -5 and -1, which stand for the
    // tails of at least 5 and at most 1.
    const int32_t k = vb::CLng(vb::Int(q)) + 1;
    if (k == 0 && DensiteBinomialeNegativeParBinomiale(0, theta1, s, e) >= alpha) return theta1;
    const double thetaC =
        k <= 0 ? theta1
               : 1 - vb::Exp(vb::Divide(LnGamma(k) + LnGamma(a + static_cast<double>(s)) - LnGamma(a) -
                                            LnGamma(s + static_cast<double>(k)),
                                        static_cast<double>(k - a)));
    int16_t err = 0;
    const double limit = RacineLimite("bnU", alpha, tolerance, theta1, theta0, thetaC, -a, 1 - k, s, err);
    return err != 0 ? -1 : limit;
  });
}

double LimiteInferieureBlakerBinomialeNegative(double tolerance, double alpha, int32_t a, int32_t s) {
  return PiegeSansDrapeau([&] {
    // The search runs on the failure probability 1 - θ.
    const double theta1 = Depart(QuantileBeta(1 - alpha, a + 1.0, s, kPrecisionDepart));
    const double theta0 = Depart(QuantileBeta(1 - alpha / 2, a + 1.0, s, kPrecisionDepart));
    const double q = Depart(QuantileBinomialeNegativeContinue(1 - alpha / 2, 1 - theta0, s, kPrecisionDepart));
    const int32_t k = vb::CLng(vb::Int(q)) + 2;
    const double thetaC = vb::Exp(vb::Divide(LnGamma(k) + LnGamma(a + s + 1.0) - LnGamma(a + 1.0) -
                                                 LnGamma(k + static_cast<double>(s)),
                                             k - a - 1.0));
    int16_t err = 0;
    const double limit = RacineLimite("bnL", alpha, tolerance, theta1, theta0, thetaC, a, k, s, err);
    // Turns the failure probability back into θ.
    return err != 0 ? -1 : 1 - limit;
  });
}

double LimiteSuperieureBlakerPoisson(double tolerance, double alpha, int32_t x, int32_t n) {
  return PiegeSansDrapeau([&] {
    const double theta1 = vb::Divide(Depart(QuantileGamma(1 - alpha, x + 1.0, kPrecisionDepart)), n);
    const double theta0 = vb::Divide(Depart(QuantileGamma(1 - alpha / 2, x + 1.0, kPrecisionDepart)), n);
    const double q = Depart(QuantilePoissonContinue(1 - alpha / 2, n * theta0, kPrecisionDepart));
    const int32_t k = vb::CLng(vb::Int(q)) + 2;
    // The tails balance where the mean to the power k - x - 1 equals Γ(k) / Γ(x + 1): x = 0 and k
    // = 3 give a mean of 1.414. Subtracting the logarithm of n makes it a rate.
    const double thetaC =
        vb::Exp(vb::Divide(LnGamma(k) - LnGamma(x + 1.0), k - x - 1.0) - vb::Log(n));
    int16_t err = 0;
    const double limit = RacineLimite("poiU", alpha, tolerance, theta1, theta0, thetaC, x, k, n, err);
    return err != 0 ? -1 : limit;
  });
}

double LimiteInferieureBlakerPoisson(double tolerance, double alpha, int32_t x, int32_t n) {
  return PiegeSansDrapeau([&] {
    if (x == 0) return 0.0;
    int16_t e = 0;
    const double theta1 = vb::Divide(Depart(QuantileGamma(alpha, x, kPrecisionDepart)), n);
    const double theta0 = vb::Divide(Depart(QuantileGamma(alpha / 2, x, kPrecisionDepart)), n);
    const double q = Depart(QuantilePoissonContinue(alpha / 2, n * theta0, kPrecisionDepart));
    // Negated like the observed count, so a quantile of 2.6 gives b = -2; b = 1 means that no
    // count is left in the lower tail.
    const int32_t b = -vb::CLng(vb::Int(q));
    if (b == 1 && DensitePoisson(0, n * theta1, e) >= alpha) return theta1;
    // The search runs on the reciprocal of the rate.
    const double thetaC =
        b >= 1 ? vb::Divide(1, theta1)
               : vb::Exp(vb::Divide(LnGamma(x) - LnGamma(1.0 - b), 1.0 - x - b) + vb::Log(n));
    int16_t err = 0;
    // theta0 is below theta1, so their reciprocals form a rising bracket, as the search needs; the
    // result is inverted again on return.
    const double limit =
        RacineLimite("poiL", alpha, tolerance, vb::Divide(1, theta1), vb::Divide(1, theta0), thetaC, -x, b, n, err);
    return err != 0 ? -1 : vb::Divide(1, limit);
  });
}
