/*
 * Turns four counts into proportions and derives the index H, then three error estimates in
 * sequence, where the first failure ends the sequence but still returns H.
 */
#include "app/distributions/families/implication_index.h"

#include <cmath>
#include <exception>

#include "app/platform/runtime/checked_math.h"

namespace {

bool Compte(double x) { return std::isfinite(x) && x >= 0.0; }

}  // namespace

double CalculeIndicesImplication(double a, double b, double c, double d, double& SE, int16_t& errSE,
                                 double& Hcorrige, double& SElog, int16_t& errLog, double& SEratio,
                                 int16_t& errRatio, int16_t& err) {
  errSE = errLog = errRatio = err = 0;
  if (!Compte(a) || !Compte(b) || !Compte(c) || !Compte(d) || a + b == 0.0 || b + d == 0.0) {
    err = -1;
    return 0.0;
  }
  const double N = a + b + c + d;
  double A = a / N, B = b / N;
  const double C = c / N, D = d / N;
  // Counts 30, 10, 20, 40 give 1 - 0.1 / (0.4 · 0.5) = 0.5.
  const double H = 1.0 - B / ((A + B) * (B + D));

  try {
    const double M = ((B * C - A * D) * B + A * D) * B;
    SE = vb::Sqr(vb::Divide(vb::Divide(M, vb::Checked(std::pow((A + B) * (B + D), 3))), N));
  } catch (const std::exception&) {
    errSE = -1;
    // The later flags stay 0 although their outputs are unwritten, so a caller must check errSE,
    // then errRatio, then errLog.
    return H;
  }
  try {
    const double na = A * N, nb = B * N, nc = C * N, nd = D * N;
    // W is the first column's total; an empty one makes T1's divisor 0.
    const double W = na + nc;
    const double T1 = vb::Divide((W + 1.0) * (W + 2.0), (na + 1.0) * W * (nc + 1.0));
    const double T2 = vb::Divide((N + 1.0 - W) * (N + 2.0 - W), (N - W) * (nb + 1.0) * (nd + 1.0));
    SEratio = vb::Sqr(T1 + T2);
  } catch (const std::exception&) {
    errRatio = -1;
    return H;
  }
  try {
    double Hp = H;
    // Y divides by B, so a quarter count moves from a to b, keeping the row total: 10, 0, 5, 5
    // gives Hp = 1 - 0.25 / 2.625 ≈ 0.905, while Y keeps the uncorrected H = 1.
    if (B == 0.0) {
      B = 0.25 / N;
      A -= 0.25 / N;
      Hp = 1.0 - vb::Divide(B, (A + B) * (B + D));
    }
    const double Y = vb::Divide((A + D) * H + C, B * N);
    Hcorrige = Hp;
    SElog = Y < 0.0 ? 0.0 : std::sqrt(Y);
  } catch (const std::exception&) {
    errLog = -1;
  }
  return H;
}
