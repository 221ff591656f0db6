/*
 * Computes limits for the difference of two proportions, in closed form except where a
 * pseudo-count comes from a likelihood search. LimitesBeal chooses ψ first and then solves one
 * quadratic in δ. The Newcombe routines solve quadratics for each group through Racines and
 * combine the distances of the roots from the observed proportions. The routines after LimitesBeal
 * run inside Piege, which turns a thrown error into the flag and does not reset a flag already at
 * -1.
 */
#include "app/frequentist/difference_limits.h"

#include <cmath>
#include <exception>

#include "app/distributions/families/beta_binomial.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/numeric_helpers.h"

namespace {

double Sqr(double v) { return vb::Sqr(v); }

// Writes only when every step succeeded; a run-time error sets err to -1.
template <class Body>
void Piege(int16_t& err, Body&& body) {
  try {
    body();
  } catch (const std::exception&) {
    err = -1;
  }
}

// The second-moment equation of the two groups taken together; for equal sizes
// the quotient (a² + c² - n²)/(n² + n - 2(a² + c²)).
double PsiMoments(double a, double n1, double c, double n2) {
  const double s = a * a + c * c;
  const double denominator = 4 * s - n1 * n1 - n1 - n2 * n2 - n2;
  if (denominator == 0) return 1;
  // With 8 and 3 successes out of 10 each, s = 73 and the quotient is 54/72 = 0.75. A negative
  // quotient, as when both groups are all successes, is raised to 0.
  return PlusGrand(0, (n1 * n1 + n2 * n2 - 2 * s) / denominator);
}

// The two roots of n(n + Z)p² - n·B·p + C, smaller first.
void Racines(double n, double Z, double B, double C, double& r1, double& r2) {
  RacinesSecondDegre(n * (n + Z), -n * B, C, r1, r2);
}

}  // namespace

double VraisemblanceBetaBinomiale(double psi, double a, double n1, double c, double n2, int16_t& err) {
  // The groups are independent, so their probabilities multiply; both calls report into the same
  // err.
  return DensiteBetaBinomiale(a, psi, psi, n1, err) * DensiteBetaBinomiale(c, psi, psi, n2, err);
}

double EstimationPsiVraisemblance(double a, double n1, double c, double n2, int16_t& err) {
  int16_t e = 0;
  auto L = [&](double psi) {
    const double v = VraisemblanceBetaBinomiale(psi, a, n1, c, n2, e);
    if (e != 0) throw vb::RuntimeError(vb::err::InvalidArgument, "likelihood");
    return v;
  };
  try {
    // x is the best point so far, f its likelihood, and lo and hi enclose it. Each round tries the
    // middle of the left part, then of the right: a better point becomes x and the old x an end,
    // otherwise both middles become the ends. The first round tries 0.5, then 500000.5. This finds
    // the maximum of a likelihood with a single peak.
    double x = 1, f = L(x), lo = 0, hi = 1e6;
    for (int rounds = 1;; ++rounds) {
      const double x1 = (lo + x) / 2, f1 = L(x1);
      if (f1 > f) {
        hi = x, x = x1, f = f1;
      } else {
        const double x2 = (hi + x) / 2, f2 = L(x2);
        if (f < f2) lo = x, x = x2, f = f2;
        else lo = x1, hi = x2;
      }
      // Near 1e6 neighbouring doubles are about 1.2e-10 apart, so the width test alone might not
      // end the loop; the round count does, without raising the flag.
      if (hi - lo <= 1e-10 || rounds > 1000) return (lo + hi) / 2;
    }
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}

void LimitesBeal(const std::string& code, double z, double a, double n1, double c, double n2, double& lower,
                 double& upper, int16_t& errLower, int16_t& errUpper) {
  errLower = errUpper = 0;
  lower = -1;
  upper = 1;
  try {
    const double Z = z * z;
    const double d = vb::Divide(a, n1) - vb::Divide(c, n2);
    double psi = 0;
    if (code == "BJP") {
      psi = 0.5;
    } else if (code == "BRTL") {
      int16_t ignored = 0;  // a failed search gives 0
      psi = EstimationPsiVraisemblance(a, n1, c, n2, ignored);
    } else if (code == "BRTM") {
      psi = PsiMoments(a, n1, c, n2);
    }
    // T estimates φ1 + φ2 after adding ψ successes and ψ failures to each group. Any code not
    // tested above leaves ψ at 0.
    const double T = vb::Divide(psi + a, 2 * psi + n1) + vb::Divide(psi + c, 2 * psi + n2);
    const double u = (1 / n1 + 1 / n2) / 4, v = (1 / n1 - 1 / n2) / 4;
    // The limits solve (δ - d)² = Z·(φ1(1 - φ1)/n1 + φ2(1 - φ2)/n2) with φ1 = (T + δ)/2 and φ2 =
    // (T - δ)/2. For equal sizes v is 0 and the interval is centred on d/A.
    const double A = 1 + Z * u, B = -2 * d + 2 * Z * v * (T - 1), C = d * d + Z * u * T * (T - 2);
    const double root = Sqr(B * B - 4 * A * C);
    // Both values are formed before either is stored, so a failure here still leaves -1 and 1.
    const double l = vb::Divide(-B - root, 2 * A), h = vb::Divide(-B + root, 2 * A);
    lower = l;
    upper = h;
  } catch (const std::exception&) {
    errLower = errUpper = -1;
  }
}

void LimitesScoreNewcombe(double z, double a, double b, double c, double d, double& lower, double& upper,
                          int16_t& err) {
  Piege(err, [&] {
    const double Z = z * z, n1 = a + b, n2 = c + d;
    const double p1 = vb::Divide(a, n1), p2 = vb::Divide(c, n2);
    double l1, u1, l2, u2;
    // The roots are Wilson's limits, where (a - n1·p)² = Z·n1·p(1 - p). With a = 0 they are 0 and
    // Z/(n1 + Z).
    Racines(n1, Z, Z + 2 * a, a * a, l1, u1);
    Racines(n2, Z, Z + 2 * c, c * c, l2, u2);
    // δ falls when φ1 falls or φ2 rises, so the lower limit joins group 1's distance downwards
    // with group 2's upwards; the upper limit takes the other two.
    const double l = p1 - p2 - Sqr((p1 - l1) * (p1 - l1) + (u2 - p2) * (u2 - p2));
    const double h = p1 - p2 + Sqr((u1 - p1) * (u1 - p1) + (p2 - l2) * (p2 - l2));
    lower = l;
    upper = h;
  });
}

void LimitesScoreNewcombeCorrigees(double z, double a, double b, double c, double d, double& lower, double& upper,
                                   int16_t& err) {
  Piege(err, [&] {
    const double Z = z * z;
    // The continuity-corrected Wilson limits of one group.
    auto Limites = [&](double x, double n, double& L, double& U) {
      L = U = 0;
      double r1, r2;
      Racines(n, Z, Z + 2 * x + 1, (x + 0.5) * (x + 0.5), r1, r2);
      // A root counts only on the side of x its equation is used for. The second pair may replace
      // a value from the first, so the order matters. For x = 5, n = 10, Z = 3.84 the first pair
      // gives U = 0.799 and the second L = 0.201.
      if (n * r1 - x > 0) L = r1;
      if (n * r2 - x > 0) U = r2;
      Racines(n, Z, Z + 2 * x - 1, (x - 0.5) * (x - 0.5), r1, r2);
      if (n * r1 - x < 0) L = r1;
      if (n * r2 - x < 0) U = r2;
    };
    const double n1 = a + b, n2 = c + d;
    const double p1 = vb::Divide(a, n1), p2 = vb::Divide(c, n2);
    double L1, U1, L2, U2;
    Limites(a, n1, L1, U1);
    Limites(c, n2, L2, U2);
    const double l = p1 - p2 - Sqr((p1 - L1) * (p1 - L1) + (p2 - U2) * (p2 - U2));
    const double h = p1 - p2 + Sqr((p2 - L2) * (p2 - L2) + (p1 - U1) * (p1 - U1));
    lower = l;
    upper = h;
  });
}

void LimitesAgrestiCaffo(double k, double z, double a, double b, double c, double d, double& lower, double& upper,
                         int16_t& err) {
  Piege(err, [&] {
    const double n1 = a + b + k, n2 = c + d + k;
    // Each group gains k trials, half of them successes: with k = 2, 0 out of 10 becomes 1/12, so
    // its variance term does not vanish.
    const double p1 = vb::Divide(a + k / 2, n1), p2 = vb::Divide(c + k / 2, n2);
    const double s = Sqr(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2);
    lower = vb::Checked(p1 - p2 - z * s);
    upper = vb::Checked(p1 - p2 + z * s);
  });
}

void LimitesZhouQin(double z, double a, double b, double c, double d, double& lowerDirect, double& upperDirect,
                    double& lowerTransformed, double& upperTransformed, int16_t& err) {
  Piege(err, [&] {
    const double Z = z * z, n1 = a + b, n2 = c + d, N = n1 + n2;
    const double p1 = vb::Divide(a, n1), p2 = vb::Divide(c, n2), q1 = 1 - p1, q2 = 1 - p2, dh = p1 - p2;
    const double s = Sqr(p1 * q1 / n1 + p2 * q2 / n2);
    const double sigma = Sqr((N / n1) * p1 * q1 + (N / n2) * p2 * q2);
    // σ is 0 when neither group mixes successes and failures; P and V then have no value.
    const double P = vb::Divide((N / n1) * (N / n1) * p1 * q1 * (1 - 2 * p1) - (N / n2) * (N / n2) * p2 * q2 * (1 - 2 * p2),
                                6 * sigma * sigma);
    const double R = (N / (2 * n1)) * (1 - 2 * p1) - P;
    const double V = vb::Divide(R * Z + P, sigma);
    const double rootN = Sqr(N);
    // Both direct limits move by the same V·s/√N, so the width stays 2·z·s.
    lowerDirect = dh - (z - V / rootN) * s;
    upperDirect = dh + (z + V / rootN) * s;
    auto g = [&](double t) {
      const double base = 1 + 3 * R * sigma * (t / rootN - P * sigma / N);
      return vb::Divide(rootN, R * sigma) * (vb::Power(base, 1.0 / 3) - 1);
    };
    const double l = dh - s * g(z), h = dh - s * g(-z);
    lowerTransformed = l;
    upperTransformed = h;
  });
}
