#include "app/distributions/beta_binomial_distributions.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/discrete_probabilities.h"
#include "app/distributions/rounding.h"
#include "app/distributions/special_functions.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/number_text.h"

using vb::Divide;

namespace {

constexpr double kPresqueUn = 0.99999999999999;

// ln C(u, v) through the log-gamma cache.
double LnCombinaison(double u, double v) { return LnGamma(u + 1.0) - LnGamma(v + 1.0) - LnGamma(u - v + 1.0); }

// A sum of probabilities rounded above 1 is 1: a plotted ordinate above 1 is dropped.
double AuPlusUn(double sum) { return std::min(1.0, sum); }

using DensiteGeneralisee = double (*)(double, double, double, double, double, int16_t&);

double SommeGeneralisee(double x, double a, double b, double n, double g, int16_t& err, DensiteGeneralisee f) {
  if (g == 0.0) {
    int16_t own = 0;  // a failure here shows only in the value
    return RepartitionBetaBinomiale(x, a, b, n, own);
  }
  if (x < 0.0) return 0.0;
  if (x > n) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    double sum = 0.0;
    const double m = ArrondiPair(x);
    for (double i = 0.0; i <= m; i += 1.0) {
      int16_t flag = 0;
      const double p = f(i, a, b, n, g, flag);
      if (flag != 0) {
        err = flag;
        return -1.0;
      }
      sum += p;
    }
    return AuPlusUn(sum);
  });
}

double Type3(double x, double a, double b, double n, double t, int16_t& err) {
  return DensiteBetaBinomialeGeneraliseeType3(vb::CLng(x), a, b, n, t, err);
}

// The recurrence of the beta-negative-binomial in trials from P(first) over
// i = first .. last; the sum has no end, so it stops at 1 once it reaches 1 - 1e-14.
double SommeBetaBinomialeNegative(double P, double a, double b, double s, double first, double last) {
  double sum = P;
  for (double i = ArrondiPair(first); i <= ArrondiPair(last); i += 1.0) {
    P = vb::Checked(P * (b + i - s) / (a + b + i) * i / (i - s + 1.0));
    sum += P;
    if (sum >= kPresqueUn) return 1.0;
  }
  return AuPlusUn(sum);
}

}  // namespace

double RepartitionBetaBinomiale(double x, double a, double b, double n, int16_t& err) {
  if (x < 0.0) return 0.0;
  if (x > n) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double lnP0 = LnGamma(a) + LnGamma(b + n) - LnGamma(a + b + n) + MoinsLnBeta(a, b);
    double P = vb::Exp(lnP0);
    double sum = P;
    if (x != 0.0) {
      const double m = ArrondiPair(x - 1.0);
      for (double i = 0.0; i <= m; i += 1.0) {
        P = vb::Checked(P * Divide(i + a, b + n - i - 1.0) * (n - i) / (i + 1.0));
        sum += P;
        if (sum > kPresqueUn) return 1.0;
      }
    }
    return sum;
  });
}

double RepartitionBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double g, int16_t& err) {
  return SommeGeneralisee(x, a, b, n, g, err, DensiteBetaBinomialeGeneraliseeType1);
}

double RepartitionBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double g, int16_t& err) {
  return SommeGeneralisee(x, a, b, n, g, err, DensiteBetaBinomialeGeneraliseeType2);
}

double RepartitionBetaBinomialeGeneraliseeType3(double x, double a, double b, double n, double g, int16_t& err) {
  if (g != 0.0) {
    err = -1;  // no law of this type is defined for g != 0
    return -1.0;
  }
  return SommeGeneralisee(x, a, b, n, g, err, Type3);
}

double RepartitionBetaBinomialeNegativeEssais(double x, double a, double b, double s, int16_t& err) {
  if (!(a > 0.0 && b > 0.0)) {
    err = -1;
    return -1.0;
  }
  if (x < s) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double P = DensiteBetaBinomialeNegativeEssais(s, a, b, s, err);
    if (x == s) return P;
    return SommeBetaBinomialeNegative(P, a, b, s, s, x - 1.0);
  });
}

double RepartitionBetaBinomialeNegative(double x, double a, double b, double s, int16_t& err) {
  if (x < 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double P = DensiteBetaBinomialeNegative(0.0, a, b, s, err);
    if (x == 0.0) return P;
    return SommeBetaBinomialeNegative(P, a, b, s, s, x + s - 1.0);
  });
}

double RepartitionHypergeometrique(double x, double N, double n, double K, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double L = (N == n || n == 0.0) ? 0.0 : LnCombinaison(N, n);
    const double lower = std::max(0.0, std::floor(K) + n - N);
    const double upper = std::min(std::floor(K) + 1.0, n);
    if (x < lower) return 0.0;
    if (x >= upper) return 1.0;
    if (K == 0.0 && N > 0.0 && n > 0.0) return 1.0;  // all the mass at 0, and x >= 0 here
    if (K == N) {
      if (N <= 0.0 || n <= 0.0) return 0.0;
      return x == n ? 1.0 : 0.0;
    }
    const double A = (K == lower || lower == 0.0) ? 0.0 : LnCombinaison(K, lower);
    const double B = (n - lower == N - K || n - lower == 0.0) ? 0.0 : LnCombinaison(N - K, n - lower);
    double P = vb::Exp(A + B - L);
    double sum = P;
    if (x == lower) return P;
    for (double i = ArrondiPair(lower); i <= ArrondiPair(x - 1.0); i += 1.0) {
      P = vb::Checked(P * Divide(n - i, i + N + 1.0 - K - n) * (K - i) / (i + 1.0));
      sum += P;
    }
    return AuPlusUn(sum);
  });
}

double RepartitionHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err) {
  return RepartitionBetaBinomiale(x, r, s - r + 1.0, N - s, err);
}

double RepartitionHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err) {
  return RepartitionBetaBinomiale(x - r, r, s, N - r - s, err);
}

double PoidsPlayTheWinner(int32_t a, int32_t b, int32_t c, int32_t d) {
  const int64_t bd = int64_t{b} - d;
  if (int64_t{b} + d == 0 && (a == 0 || c == 0)) return 1.0;
  double w = 0.0;
  if ((bd == 0 || bd == 1) && int64_t{a} + b != 0) w = static_cast<double>(b) / (static_cast<double>(a) + b);
  if ((-bd == 0 || -bd == 1) && int64_t{c} + d != 0) w += static_cast<double>(d) / (static_cast<double>(c) + d);
  return w;
}
