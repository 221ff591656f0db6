#include "app/distributions/families/family_moments.h"

#include <cmath>
#include <exception>
#include <vector>

#include "app/distributions/families/play_the_winner.h"
#include "app/distributions/families/density_integration.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"

using vb::Divide;
using vb::Log;

namespace {

double Ex(double x) { return vb::Exp(x); }

}  // namespace

void MomentsBeta(double a, double b, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  f = {0, -1, -1, -1, -1};
  try {
    double prev = 0;
    for (int k = 1; k <= 4; ++k) {
      const double base = k == 1 ? Log(a) - Log(a + b) : Log(prev) + Log(a + k - 1) - Log(a + b + k - 1);
      prev = Ex(base + Log(c));
      m[k] = prev;
      f[k] = 0;
    }
  } catch (const std::exception&) {
  }
}

void MomentsF(double p, double q, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  f = {0, -1, -1, -1, -1};
  try {
    const double r2 = Divide(q, q - 2);
    m[1] = vb::Checked(c * r2), f[1] = 0;
    const double r4 = Divide(q, q - 4);
    m[2] = vb::Checked(c * c * Divide(p + 2, p) * r2 * r4), f[2] = 0;
    m[3] = vb::Checked(c * c * c * Divide(p + 2, p) * Divide(p + 4, p) * r2 * r4 * Divide(q, q - 6)), f[3] = 0;
  } catch (const std::exception&) {
  }
}

double MomentsJBeta(int16_t k, double a, double b, double c, double r, double s, double t, int16_t niveaux,
                    double tolerance, int16_t& err) {
  err = -1;
  try {
    std::array<double, 5> m{};
    std::array<int16_t, 5> f{};
    if (c == 0) {
      MomentsBeta(a, b, 1, m, f);
      if (f[k] != 0) return -1;
      err = 0;
      return m[k];
    }
    if (c == 1) {
      const double d = Divide(s, r);
      const int32_t N = vb::CLng(t);
      auto C = [&](double i) { return Ex(LnGamma(r + 1) - LnGamma(i + 1) - LnGamma(r - i + 1)); };
      double D = FonctionBeta(a, b), U = FonctionBeta(a + k, b), sD = 0, sU = 0;
      for (int32_t i = 0; i <= N; ++i) {
        sD += C(i) * FonctionBeta(a + i, r + b - i);
        sU += C(i) * FonctionBeta(a + k + i, r + b - i);
      }
      D += d * sD;
      U += d * sU;
      err = 0;
      return vb::Checked(Divide(U, D));
    }
    double tol = tolerance;
    int16_t fi = 0;
    const double N0 = IntegreDensiteSimpson("BetaJ", 0, 1, a, b, 0, r, s, t, niveaux, tol, fi);
    const double Nk = IntegreDensiteSimpson("BetaJ", 0, 1, a + k, b, 0, r, s, t, niveaux, tol, fi);
    MomentsBeta(a, b, 1, m, f);
    if (f[k] != 0) return -1;
    err = fi;
    return vb::Checked(Divide(Nk, N0) * m[k]);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

double MomentUWilks(int16_t k, double P, double Q, double n, int16_t& err) {
  if (Q > 200) {
    err = -1;
    return -1;
  }
  try {
    const double h = (n - 1) / 2, g = (P + n - 1) / 2;
    double L = 0;
    const int32_t q = vb::CLng(Q);
    for (int32_t i = 1; i <= q; ++i)
      L += LnGamma(i / 2.0 + h + k) - LnGamma(i / 2.0 + h) + LnGamma(g + i / 2.0) - LnGamma(g + i / 2.0 + k);
    return Ex(L);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

double MomentKappa(double s, double a, double t, int16_t& err) {
  err = -1;
  try {
    double v;
    if (a > 0) v = Ex(LnGamma(s + t) - LnGamma(a + s + t) + LnGamma(s + a) - LnGamma(s) + t * Log(a));
    else if (a < 0)
      v = Ex(LnGamma(t + 1) - LnGamma(1) + LnGamma(std::fabs(a) - t) - LnGamma(std::fabs(a)) + t * Log(std::fabs(a)));
    else return 0;
    err = 0;
    return v;
  } catch (const std::exception&) {
    return 0;
  }
}

void MomentsZipf(double s, double n, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  try {
    const int32_t N = vb::CLng(n);
    int16_t e = 0;
    const double H0 = NombreHarmoniqueGeneralise(N, s, e);
    for (int k = 1; k <= 4; ++k) {
      m[k] = Divide(NombreHarmoniqueGeneralise(N, s - k, e), H0);
      f[k] = 0;
    }
  } catch (const std::exception&) {
  }
}

void MomentsPlayTheWinner(double p, int32_t n, int32_t r, int32_t s, std::array<double, 5>& m, int16_t& err) {
  try {
    const int32_t L = LongPlayTheWinner(int64_t{n} - r - s);
    std::vector<double> w;
    double S = 0;
    for (int32_t i = 0; i <= L; ++i) {
      w.push_back(TermePlayTheWinner(i, p, n, r, s));
      S += w.back();
    }
    for (int32_t i = 0; i <= L; ++i) {
      const double q = Divide(w[i], S);
      for (int k = 1; k <= 4; ++k) m[k] = vb::Checked(m[k] + q * std::pow(static_cast<double>(i), k));
    }
  } catch (const std::exception&) {
    err = -1;
  }
}
