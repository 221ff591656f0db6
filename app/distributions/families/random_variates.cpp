// Gamma: ratio of uniforms above 1, Ahrens and Dieter's GS below. Beta:
// Cheng's BB and BC (1978). Binomial: inversion and BTPE (Kachitvichyanukul
// and Schmeiser 1988).
#include "app/distributions/families/random_variates.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/numeric_helpers.h"

namespace {

constexpr double kE = 2.71828182845905;

// The last step of BB and BC: the ratio in the order of the caller's shapes.
double RapportBeta(double a, double A, double B, double W) { return a == A ? W / (B + W) : B / (B + W); }

// Needs both shapes above 1, which TireBeta checks: then alpha - 2 and 2AB - alpha are both
// positive. A is the smaller shape here.
double TireBetaBB(double a, double b, int32_t& seed, int16_t& err) {
  const double A = std::min(a, b), B = std::max(a, b), alpha = A + B;
  // vb::Sqr is Visual Basic's square root, not a square: shapes 2 and 3 give beta = sqrt(3/7),
  // about 0.655.
  const double beta = vb::Sqr(vb::Divide(alpha - 2, 2 * A * B - alpha)), gamma = A + 1 / beta;
  for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
    const double u1 = TireUniforme(seed), u2 = TireUniforme(seed);
    const double v = beta * vb::Log(u1 / (1 - u1));
    // Past 89 the exponential is replaced by a fixed large W, at which W / (B + W) is 1 to within
    // rounding.
    const double W = v <= 89 ? A * std::exp(v) : 1e38;
    const double z = u1 * u1 * u2, r = gamma * v - 1.3862944, s = A + r - W;
    // The tests run from cheap to costly: this one needs no logarithm of z, the next needs one,
    // and the last is the exact acceptance test that decides what the first two left open.
    if (s + 2.609438 >= 5 * z) return RapportBeta(a, A, B, W);
    const double t = vb::Log(z);
    if (s > t) return RapportBeta(a, A, B, W);
    if (r + alpha * vb::Log(alpha / (B + W)) >= t) return RapportBeta(a, A, B, W);
  }
  err = -1;
  return -1;
}

double TireBetaBC(double a, double b, int32_t& seed, int16_t& err) {
  // A is the larger shape here, the reverse of TireBetaBB. RapportBeta compares a with A, so it
  // returns the deviate in the caller's order in both routines.
  const double A = std::max(a, b), B = std::min(a, b), alpha = A + B, beta = 1 / B, delta = 1 + A - B;
  const double k1 = vb::Divide(delta * (0.0138889 + 0.0416667 * B), A * beta - 0.777778);
  const double k2 = 0.25 + (0.5 + 0.25 / delta) * B;
  for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
    const double u1 = TireUniforme(seed), u2 = TireUniforme(seed);
    const double v = beta * vb::Log(u1 / (1 - u1));
    const double W = v <= 89 ? A * std::exp(v) : 1e38;
    double z;
    if (u1 < 0.5) {
      const double y = u1 * u2;
      z = u1 * y;
      // In this half the quick test can only reject; a pair that survives it still has to pass the
      // logarithmic test below.
      if (0.25 * u2 + z - y >= k1) continue;
    } else {
      z = u1 * u1 * u2;
      // In the other half a small z is accepted at once and a large one rejected, so only z
      // between 0.25 and k2 pays for the logarithms.
      if (z <= 0.25) return RapportBeta(a, A, B, W);
      if (z >= k2) continue;
    }
    if (alpha * (vb::Log(alpha / (B + W)) + v) - 1.3862944 < vb::Log(z)) continue;
    return RapportBeta(a, A, B, W);
  }
  err = -1;
  return -1;
}

// The binomial set-up, kept while the same n and p come back.
void PrepareBinomiale(EtatGenerateur& g, double p, int32_t n) {
  // These two fields are the cache key that TireBinomiale compares. They hold the caller's own p,
  // while the rest of the set-up works on the smaller of p and 1 - p.
  g.binN = n;
  g.binP = p;
  g.binPp = std::min(p, 1 - p);
  g.binQ = 1 - g.binPp;
  g.binXnp = n * g.binPp;
  // Below 30 only the inversion constants are written and the BTPE ones keep their former values,
  // so TireBinomiale must choose its method with the same limit. The limit also keeps binQn above
  // 1e-19, far from underflow.
  if (g.binXnp < 30) {
    g.binQn = std::pow(g.binQ, n);
    g.binR = g.binPp / g.binQ;
    g.binG = g.binR * (n + 1);
    return;
  }
  g.binFfm = g.binXnp + g.binPp;
  g.binM = static_cast<int32_t>(g.binFfm);
  g.binFm = g.binM;
  g.binXnpq = g.binXnp * g.binQ;
  // The half-width ends in .5, as binXm does, so both edges are whole: n = 100 and p = 0.4 give
  // the mode 40, a half-width of 7.5, and edges at 33 and 48.
  g.binP1 = std::floor(2.195 * std::sqrt(g.binXnpq) - 4.6 * g.binQ) + 0.5;
  g.binXm = g.binFm + 0.5;
  g.binXl = g.binXm - g.binP1;
  g.binXr = g.binXm + g.binP1;
  g.binC = 0.134 + 20.5 / (15.3 + g.binFm);
  double al = (g.binFfm - g.binXl) / (g.binFfm - g.binXl * g.binPp);
  g.binXll = al * (1 + 0.5 * al);
  al = (g.binXr - g.binFfm) / (g.binXr * g.binQ);
  g.binXlr = al * (1 + 0.5 * al);
  // P1 to P4 are running totals of the areas of the triangle, the parallelograms, the left tail
  // and the right tail. BinomialeBTPE picks a region by comparing a uniform scaled to P4 with them
  // in this order.
  g.binP2 = g.binP1 * (1 + g.binC + g.binC);
  g.binP3 = g.binP2 + g.binC / g.binXll;
  g.binP4 = g.binP3 + g.binC / g.binXlr;
}

// -1 when no value is accepted within the cap.
int32_t BinomialeParInversion(const EtatGenerateur& g, int32_t& seed) {
  for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
    double f = g.binQn;
    double u = TireUniforme(seed);
    // Each turn removes the probability of the value just passed from u. The factor below turns
    // the probability of ix - 1 into that of ix: for n = 10 and p = 0.3, 0.028 at 0 becomes 0.121
    // at 1.
    if (u < f) return 0;
    // If u is still not used up after 111 values, the outer loop starts again with a new uniform.
    for (int32_t ix = 1; ix <= 111; ++ix) {
      u -= f;
      f *= g.binG / ix - g.binR;
      if (u < f) return ix;
    }
  }
  return -1;
}

// Called with the square of a number, then divided by that number and by 166320: the leading term
// is 13860 / 166320 = 1/12, the 1/(12x) of Stirling's series for a log factorial.
double Stirling(double t) { return 13860 - (462 - (132 - (99 - 140 / t) / t) / t) / t; }

int32_t BinomialeBTPE(const EtatGenerateur& g, int32_t& seed) {
  const int32_t n = g.binN, m = g.binM;
  const double pp = g.binPp, q = g.binQ, xnpq = g.binXnpq;
  for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
    const double u = TireUniforme(seed) * g.binP4;
    double v = TireUniforme(seed);
    int32_t ix;
    // The triangle lies wholly under the scaled probabilities, so its points are accepted without
    // a test.
    if (u <= g.binP1) return static_cast<int32_t>(g.binXm - g.binP1 * v + u);
    if (u <= g.binP2) {
      const double x = g.binXl + (u - g.binP1) / g.binC;
      v = v * g.binC + 1 - std::fabs(g.binXm - x) / g.binP1;
      // A height above 1 cannot be accepted, and one at or below 0 has no logarithm for the tests
      // further down.
      if (v > 1 || v <= 0) continue;
      ix = static_cast<int32_t>(x);
    } else if (u <= g.binP3) {
      ix = static_cast<int32_t>(g.binXl + vb::Log(v) / g.binXll);
      if (ix < 0) continue;
      // Rescales v to the height of the exponential envelope at ix, so that one acceptance test
      // serves the tails and the parallelograms.
      v = v * (u - g.binP2) * g.binXll;
    } else {
      ix = static_cast<int32_t>(g.binXr - vb::Log(v) / g.binXlr);
      if (ix > n) continue;
      v = v * (u - g.binP3) * g.binXlr;
    }
    const int32_t k = std::abs(ix - m);
    // f becomes the probability of ix relative to that of the mode m, multiplied up or divided
    // down one count at a time. When xnpq is 44 or less the two conditions cover every k, and the
    // bounds below are not used.
    if (k <= 20 || k >= xnpq / 2 - 1) {
      double f = 1;
      const double r = pp / q, gg = (n + 1) * r;
      if (m < ix) {
        for (int32_t i = m + 1; i <= ix; ++i) f *= gg / i - r;
      } else if (m > ix) {
        for (int32_t i = ix + 1; i <= m; ++i) f /= gg / i - r;
      }
      if (v <= f) return ix;
      continue;
    }
    const double amaxp = (k / xnpq) * ((k * (k / 3.0 + 0.625) + 0.1666666666666) / xnpq + 0.5);
    // ynorm is the normal approximation to ln f and amaxp its margin: k = 30 and xnpq = 100 give
    // -4.5 and about 1.11, so alv below -5.61 is accepted, above -3.39 rejected, and only the band
    // between needs the full formula.
    const double ynorm = -static_cast<double>(k) * k / (2 * xnpq), alv = vb::Log(v);
    if (alv < ynorm - amaxp) return ix;
    if (alv > ynorm + amaxp) continue;
    const double x1 = ix + 1.0, f1 = g.binFm + 1, z = n + 1 - g.binFm, w = n - ix + 1.0;
    const double borne = g.binXm * std::log(f1 / x1) + (n - m + 0.5) * std::log(z / w) +
                         (ix - m) * std::log(w * pp / (x1 * q)) + Stirling(f1 * f1) / f1 / 166320 +
                         Stirling(z * z) / z / 166320 + Stirling(x1 * x1) / x1 / 166320 +
                         Stirling(w * w) / w / 166320;
    if (alv <= borne) return ix;
  }
  return -1;
}

}  // namespace

int32_t VersLong(double x) {
  // Rounding comes before the range test: 2147483647.4 becomes 2147483647 and passes, 2147483647.5
  // rounds up and throws. The negated test also throws on a NaN.
  x = ArrondiPair(x);
  if (!(x >= -2147483648.0 && x <= 2147483647.0)) throw std::overflow_error("overflow");
  return static_cast<int32_t>(x);
}

ResultatLoi TireGamma(double a, int32_t& seed) {
  using namespace statut_loi;
  try {
    if (a < 1e-16) return {-1, Echec};
    // The relative spread is 1/sqrt(a), below 4e-5 here, so the mean stands for the deviate. This
    // also keeps the whole shapes of the next branch within int32_t.
    if (a > 1e9) return {a, Succes};
    if (a == std::floor(a)) {
      int16_t err = Succes;
      const double g = TireGammaEntier(static_cast<int32_t>(a), seed, err);
      return {g, err};
    }
    int32_t essais = 0;
    if (a > 1) {
      const double c = a + 1, d = 1 / (a - 1);
      const double k = vb::Checked(std::pow(d * c, a / 2) * std::sqrt(c / d) / kE);
      for (;;) {
        const double u1 = TireUniforme(seed), u2 = TireUniforme(seed);
        const double x = u2 * k / u1, y = x * d;
        // Accepts when u1 is at most the square root of the density at x relative to its peak at a
        // - 1. y is x over that peak, so at y = 1 every u1 passes.
        if (2 * d * std::log(u1) - 1 - vb::Log(y) + y <= 0) return {x, Succes};
        if (++essais > 100000) break;
      }
    } else {
      // b is the chance of proposing from [0, 1] rather than from the tail above 1: a = 0.5 gives
      // about 0.845. Each piece then has its own acceptance weight w.
      const double b = kE / (a + kE);
      for (;;) {
        const double u = TireUniforme(seed);
        double x, w;
        if (u >= b) {
          x = 1 - std::log(TireUniforme(seed));
          w = std::pow(x, a - 1);
        } else {
          x = std::pow(TireUniforme(seed), 1 / a);
          // A very small shape can underflow: a = 0.001 with a uniform of 0.4 asks for 0.4^1000,
          // which is 0 in double precision.
          if (!(x > 0)) return {0, 2};
          w = std::exp(-x);
        }
        if (TireUniforme(seed) <= w) return {x, Succes};
        if (++essais > 100000) break;
      }
    }
    return {0, Echec};
  } catch (const std::exception&) {
    return {0, Echec};
  }
}

double TireGammaEntier(int32_t n, int32_t& seed, int16_t& err) {
  err = 0;
  if (n < 1) {
    err = -1;
    return -1;
  }
  if (n <= 5) {
    double produit = 1;
    // The sum of n exponential deviates is minus the logarithm of the product of n uniforms, so
    // one logarithm is enough.
    for (int32_t i = 0; i < n; ++i) produit *= TireUniforme(seed);
    return -std::log(produit);
  }
  const double am = n - 1.0, s = std::sqrt(2 * am + 1);
  for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
    const double e1 = 2 * TireUniforme(seed) - 1, e2 = 2 * TireUniforme(seed) - 1;
    if (e1 * e1 + e2 * e2 > 1) continue;
    // With the pair inside the unit circle, y is the tangent of a random angle, a Cauchy deviate,
    // and x is centred on the mode am. A value at or below 0 is dropped before the logarithm of x
    // / am.
    const double y = e2 / e1, x = s * y + am;
    if (x <= 0) continue;
    if (TireUniforme(seed) <= (1 + y * y) * std::exp(am * vb::Log(x / am) - s * y)) return x;
  }
  err = -1;
  return -1;
}

double TireBeta(double a, double b, int32_t& seed, int16_t& err) {
  if (a <= 0 || b <= 0) {
    err = -1;
    return -1;
  }
  // A smaller shape of exactly 1 goes to BC, as BB needs both strictly above 1.
  return std::min(a, b) > 1 ? TireBetaBB(a, b, seed, err) : TireBetaBC(a, b, seed, err);
}

double TireBetaIntervalle(double lo, double hi, double a, double b, int32_t& seed, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] { return lo + (hi - lo) * TireBeta(a, b, seed, err); });
}

int32_t TirePoisson(double mu, int32_t& seed, int16_t& err) {
  EtatGenerateur& g = Generateur();
  // The Poisson draws run on a seed of their own, taken from the caller when the stored one is 0.
  // Otherwise the seed passed in is ignored, and this routine never writes to it.
  if (g.grainePoisson == 0) g.grainePoisson = seed;
  // The law of mean 0 is the point 0, which the library refuses as a mean.
  if (mu == 0) {
    err = 0;
    return 0;
  }
  try {
    // The library works in single precision: above 2^19 its normal sample
    // loses the fraction that places a count, so a larger mean is drawn as
    // the sum of equal parts below it (a sum of Poisson deviates is one).
    // Its own refusals (a mean not above 0, or above 2e9) stand.
    constexpr double kPartMaximale = 524288;
    // A mean of 1e6 is drawn as 2 parts of 500000. A mean above 2e9 stays whole, so that the
    // library sees it and refuses it.
    const int parts = mu > kPartMaximale && mu <= 2e9 ? static_cast<int>(std::ceil(mu / kPartMaximale)) : 1;
    int64_t total = 0;
    err = 0;
    for (int i = 0; i < parts; ++i) {
      const PoiscalcResult r = AppellePoiscalc(mu / parts, g.grainePoisson);
      // The library's refusal is a failure: its -1 is no count.
      if (r.status != 0) {
        err = -1;
        return -1;
      }
      total += r.deviate;
    }
    // The parts are added in 64 bits, so a total too large for the result is caught here instead
    // of wrapping.
    if (total > INT32_MAX) throw std::overflow_error("overflow");
    return static_cast<int32_t>(total);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

int32_t TireBinomialeNegative(double p, double s, int32_t& seed, int16_t& err) {
  return static_cast<int32_t>(SousPiege(err, -1, -1.0, [&] {
    // The Poisson mean is this deviate times (1 - p) / p: p = 0.25 and s = 3 give 9 failures on
    // average. The positive status of an underflowed gamma passes the test below; its value 0 then
    // leads TirePoisson to the count 0 and a cleared flag.
    const double g = ValeurEtStatut(TireGamma(s, seed), err);
    if (err < 0) return -1.0;  // a failed gamma deviate gives the Poisson no mean
    return static_cast<double>(TirePoisson(vb::Divide(1 - p, p) * g, seed, err));
  }));
}

double TireBinomialeNegativeEssais(double p, double s, int32_t& seed, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double g = ValeurEtStatut(TireGamma(s, seed), err);
    if (err < 0) return -1.0;  // a failed gamma deviate gives the Poisson no mean
    // The result is a double because s may be fractional: s = 2.5 with 4 failures gives 6.5
    // trials.
    return s + static_cast<double>(TirePoisson(vb::Divide(1 - p, p) * g, seed, err));
  });
}

double CompteBinomialeNegative(double s) { return s == std::floor(s) ? VersLong(s) : s; }

int32_t TireBinomiale(double p, int32_t n, int32_t& seed, int16_t& err) {
  if (!(p >= 0 && p <= 1) || n < 0) {
    err = 1;
    return -1;
  }
  err = 0;
  // The ends of the law are single points, with no draw.
  if (p == 0 || n == 0) return 0;
  if (p == 1) return n;
  return static_cast<int32_t>(SousPiege(err, -1, -1.0, [&] {
    EtatGenerateur& g = Generateur();
    // The generator's state is shared, so alternating between two laws rebuilds the set-up at each
    // call.
    if (n != g.binN || p != g.binP) PrepareBinomiale(g, p, n);
    const int32_t ix = g.binXnp < 30 ? BinomialeParInversion(g, seed) : BinomialeBTPE(g, seed);
    if (ix < 0) {
      err = -1;
      return -1.0;
    }
    // The draw counted the rarer outcome: for n = 10 and p = 0.7, a draw of 2 from the 0.3 law is
    // returned as 8.
    return static_cast<double>(g.binP > 0.5 ? n - ix : ix);
  }));
}

int32_t TireBetaBinomiale(double a, double b, double n, int32_t& seed, int16_t& err) {
  err = 0;
  return static_cast<int32_t>(SousPiege(err, -1, 0.0, [&] {
    int16_t propre = 0;
    // A shape 0 puts the whole beta at an end (the other shape above 0).
    const double p = a == 0 && b > 0 ? 0.0 : (b == 0 && a > 0 ? 1.0 : TireBetaIntervalle(0, 1, a, b, seed, propre));
    const int32_t k = TireBinomiale(p, VersLong(n), seed, propre);
    // The inner flags stay here, but a failure's -1 is no count.
    if (propre != 0) err = -1;
    return static_cast<double>(k);
  }));
}

int32_t TirePlayTheWinnerRapportUn(int32_t N, int32_t r, int32_t s, int32_t& seed, int16_t& err) {
  return static_cast<int32_t>(SousPiege(err, -1, 0.0, [&] {
    const double d = static_cast<double>(N) - r - s;
    // With N = 10, r = 3 and s = 1, the 6 remaining trials are drawn with shapes 3 and 2. When r =
    // s, one uniform chooses between the two mirrored pairs of shapes.
    if (r != s) return static_cast<double>(TireBetaBinomiale(std::max(r, s), std::min(r, s) + 1.0, d, seed, err));
    const double u = TireUniforme(seed);
    if (r != 0) {
      return static_cast<double>(u >= 0.5 ? TireBetaBinomiale(r + 1.0, r, d, seed, err)
                                          : TireBetaBinomiale(r, r + 1.0, d, seed, err));
    }
    // With r = s = 0 one of the shapes would be 0, so the count is all of d or none of it.
    return u > 0.5 ? d : 0.0;
  }));
}

int32_t TireZipf(int32_t n, double s, int32_t& seed, int16_t& err) {
  return static_cast<int32_t>(SousPiege(err, -1, -1.0, [&] {
    int16_t propre = 0;
    const double H = NombreHarmoniqueGeneralise(n, s, propre);
    if (propre != 0) {
      err = -1;
      return -1.0;
    }
    const double u = TireUniforme(seed);
    double somme = 0;
    for (int32_t i = 1; i <= n; ++i) {
      somme += vb::Power(i, -s) / H;
      // Inverts the running sum: for n = 3 and s = 1 the sums are 0.545, 0.818 and 1, so u = 0.7
      // gives 2.
      if (somme >= u) return static_cast<double>(i);
      // Tested after the return, so 10001 is the largest value that can be drawn; a u beyond its
      // running sum is a failure.
      if (i > 10000) break;
    }
    err = -1;
    return -1.0;
  }));
}

double TireMoinsLogEspacement(int32_t n, int32_t k, int32_t j, int32_t& seed, int16_t& /*err*/) {
  std::vector<double> A(static_cast<std::size_t>(n) + 2);
  A[0] = 0;
  for (int32_t i = 1; i <= n; ++i) A[static_cast<std::size_t>(i)] = TireUniforme(seed);
  // The fixed 0 and 1 remain the first and last entries after the sort, so indices 0 and n + 1 are
  // valid ends of a spacing.
  A[static_cast<std::size_t>(n) + 1] = 1;
  TrieCroissant(A);
  // Computed in 64 bits so that j + n cannot overflow. For n = 5, k = 3 and j = 1 it is 4, a
  // spacing of n - k + 1 = 3 gaps; an index past n + 1 makes at() throw.
  const int64_t haut = static_cast<int64_t>(j) + n - k + 1;
  if (haut < 0 || j < 0) throw std::out_of_range("subscript out of range");
  return -vb::Log(A.at(static_cast<std::size_t>(haut)) - A.at(static_cast<std::size_t>(j)));
}
