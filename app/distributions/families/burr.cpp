#include "app/distributions/families/burr.h"

#include <cmath>
#include <algorithm>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/families/uniform.h"
#include "app/distributions/special/bracket_search.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;
using vb::Exp;
using vb::Power;

namespace {

// π to the last digit of the doubles in the distribution functions of types
// V, VIII and XI and their inverses: with the program's 3.14159265358979, F of
// types VIII and XI passed 1 far right and type V fell back to 0 between π/2
// and its written bound 1.5707963267949, which its support and density keep
// (the density is 0 there).
constexpr double kPi = std::numbers::pi;
constexpr double kDemiPi = std::numbers::pi / 2;
// Below it a factor of a density, far among the subnormal doubles, keeps
// fewer than 10 digits.
constexpr double kFacteurSansChiffres = 1e-314;
constexpr double kDeuxPi = 2 * std::numbers::pi;

// ln(1 + e^u), without overflow or loss at either end.
double LnUnPlusExp(double u) { return u > 0.0 ? u + std::log1p(std::exp(-u)) : std::log1p(std::exp(u)); }

// F = (1 + g)^(-k) from ln g, or 1 - F: the form of types II to VII. In
// logarithms neither tail cancels and g may lie beyond the doubles.
double QueueBurr(double lng, double k, bool superieure) {
  const double l = -k * LnUnPlusExp(lng);
  return superieure ? -std::expm1(l) : std::exp(l);
}

}  // namespace

double RepartitionBurrTypeII(double x, double k, int16_t& err, bool superieure) {
  return SousPiege(err, -1, -1.0, [&] { return QueueBurr(-x, k, superieure); });
}

double RepartitionBurrTypeIII(double x, double c, double k, int16_t& err, bool superieure) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    return QueueBurr(-c * std::log(x), k, superieure);
  });
}

double RepartitionBurrTypeIV(double x, double c, double k, int16_t& err, bool superieure, double dx) {
  return SousPiege(err, -1, -1.0, [&] {
    // c - x is exact next to c, where the remainder dx carries the rest.
    const double reste = (c - x) - dx;
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    if (!(reste > 0.0)) return superieure ? 0.0 : 1.0;
    // (c - x)/x overflows for a subnormal x: then from both logarithms.
    const double u = reste / x;
    return QueueBurr(vb::Divide(std::isfinite(u) ? std::log(u) : std::log(reste) - std::log(x), c), k, superieure);
  });
}

double RepartitionBurrTypeV(double x, double c, double k, int16_t& err, bool superieure) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= -kDemiPi) return superieure ? 1.0 : 0.0;
    if (x >= kDemiPi) return superieure ? 0.0 : 1.0;
    return QueueBurr(std::log(c) - std::tan(x), k, superieure);
  });
}

double RepartitionBurrTypeVI(double x, double c, double k, int16_t& err, bool superieure) {
  return SousPiege(err, -1, -1.0, [&] {
    const double s = SinusHyperbolique(x, err);
    return QueueBurr(std::log(c) - k * s, k, superieure);
  });
}

double RepartitionBurrTypeVII(double x, double k, int16_t& err, bool superieure) {
  // (1 + tanh x)/2 = 1/(1 + e^-2x).
  return SousPiege(err, -1, -1.0, [&] { return QueueBurr(-2.0 * x, k, superieure); });
}

namespace {

// ln y, y = (2/π)·atan(e^x) = 1 - (2/π)·atan(e^-x): left of 0 from atan(e^x)
// (e^x itself where it underflows), right of it from the distance to 1.
double LnBaseBurrVIII(double x) {
  if (x >= 0.0) return std::log1p(-2.0 / kPi * std::atan(std::exp(-x)));
  return std::log(2.0 / kPi) + (x < -700.0 ? x : std::log(std::atan(std::exp(x))));
}

}  // namespace

double RepartitionBurrTypeVIII(double x, double k, int16_t& err, bool superieure) {
  // F = y^k and 1 - F from ln y, so that neither tail cancels nor passes 1.
  return SousPiege(err, -1, -1.0, [&] {
    const double l = k * LnBaseBurrVIII(x);
    return superieure ? -std::expm1(l) : std::exp(l);
  });
}

namespace {

// ln(c·((1 + e^x)^k - 1) + 2), without overflow where (1 + e^x)^k leaves the doubles.
double LnDenominateurBurrIX(double x, double c, double k) {
  const double kL = k * LnUnPlusExp(x);
  if (kL < 700.0) return std::log(c * std::expm1(kL) + 2.0);
  return std::log(c) + kL + std::log1p(-std::exp(-kL));
}

}  // namespace

double RepartitionBurrTypeIX(double x, double c, double k, int16_t& err, bool superieure) {
  return SousPiege(err, -1, -1.0, [&] {
    // F = cm/(cm + 2) and 1 - F = 2/(cm + 2), m = (1 + e^x)^k - 1 through
    // expm1 and log1p: neither cancels, and far right 1 - F comes from its
    // logarithm.
    const double lnG = std::numbers::ln2 - LnDenominateurBurrIX(x, c, k);
    if (superieure) return std::exp(lnG);
    const double kL = k * LnUnPlusExp(x);
    if (kL >= 700.0) return -std::expm1(lnG);
    const double cm = c * std::expm1(kL);
    return vb::Divide(cm, cm + 2.0);
  });
}

namespace {

// ln(1 - e^(-x²)) for x > 0: 2 ln x where x² is below the doubles, log1p
// where e^(-x²) is small.
double LnUnMoinsExpCarre(double x) {
  if (x < 1e-150) return 2.0 * std::log(x);
  const double x2 = x * x;
  return x2 < 1.0 ? std::log(-std::expm1(-x2)) : std::log1p(-std::exp(-x2));
}

}  // namespace

double RepartitionBurrTypeX(double x, double r, int16_t& err, bool superieure) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    const double l = r * LnUnMoinsExpCarre(x);
    return superieure ? -std::expm1(l) : std::exp(l);
  });
}

namespace {

// y - sin y; below 1 by its series y^3/3! - y^5/5! + …, where the difference
// would cancel the digits of a small y.
double MoinsSinus(double y) {
  if (y >= 1.0) return y - std::sin(y);
  const double y2 = y * y;
  double terme = y * y2 / 6.0, somme = 0.0;
  for (int n = 2; terme > 1e-17 * somme; n += 2) {
    somme += terme;
    terme *= -y2 / ((2 * n) * (2 * n + 1));
    somme += terme;
    terme *= -y2 / ((2 * n + 2) * (2 * n + 3));
  }
  return somme;
}

}  // namespace

namespace {

// ln G(x), G(x) = x - sin(2πx)/(2π), for 0 < x < 1: near 0 from the leading
// terms (2πx)³/6·(1 - (2πx)²/20), where G leaves the doubles; above 1/2 from
// G(x) = 1 - G(1 - x), 1 - x exact, so that G keeps its distance to 1 (with
// the remainder dx of a point scaled from a shifted law).
double LnGBurrXI(double x, double dx = 0) {
  if (x > 0.5) return std::log1p(-MoinsSinus(kDeuxPi * ((1.0 - x) - dx)) / kDeuxPi);
  const double y = kDeuxPi * x;
  if (y < 1e-4) return 3.0 * std::log(y) - std::log(6.0) + std::log1p(-y * y / 20.0) - std::log(kDeuxPi);
  return std::log(MoinsSinus(y) / kDeuxPi);
}

// ln sin(πx) for 0 < x < 1, above 1/2 as sin(π(1 - x)), which keeps its
// digits near 1.
double LnSinusPi(double x, double dx) { return std::log(std::sin(kPi * std::min(x, (1.0 - x) - dx))); }

}  // namespace

double RepartitionBurrTypeXI(double x, double r, int16_t& err, bool superieure, double dx) {
  // F = G^r and 1 - F from ln G, which lies below 0.
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    if (!((1.0 - x) - dx > 0.0)) return superieure ? 0.0 : 1.0;
    const double l = r * LnGBurrXI(x, dx);
    return superieure ? -std::expm1(l) : std::exp(l);
  });
}

double RepartitionBurrTypeXII(double x, double c, double k, int16_t& err, bool superieure) {
  // 1 - (1 + x^c)^-k from the logarithm of 1 + x^c: a small x keeps its small
  // F, a large one its small 1 - F.
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return superieure ? 1.0 : 0.0;
    const double l = -k * LnUnPlusExp(c * std::log(x));
    return superieure ? std::exp(l) : -std::expm1(l);
  });
}

double QuantileBurrTypeXI(double p, double r, double& tolerance, int16_t& err) {
  return RechercheQuantileEncadree(p, 0.0, 1.0, tolerance, err,
                                   [&](double x) { return RepartitionBurrTypeXI(x, r, err); });
}

namespace {

// y in (0, 1/2] with y - sin(2πy)/(2π) = s, for 0 < s <= 1/2: Newton's steps
// on a convex increasing function, from the root of its leading cubic term
// (left of the root, so that the first step lands right of it and the next
// ones come down to it), to the last digits in relative terms.
double InverseMoinsSinus(double s) {
  double y = std::min(0.5, std::cbrt(6.0 * s / (kDeuxPi * kDeuxPi)));
  for (int i = 0; i < 100; ++i) {
    const double d = std::sin(kPi * y);
    const double pas = (MoinsSinus(kDeuxPi * y) / kDeuxPi - s) / (2.0 * d * d);
    y = std::min(0.5, y - pas);
    if (std::fabs(pas) <= 1e-15 * y) break;
  }
  return y;
}

}  // namespace

double QuantileBurrTypeXIQueues(double p, double pc, double r, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (p <= 0.0) return 0.0;
    if (p >= 1.0 && !(pc > 0.0)) return 1.0;
    // F = G^r with G(1 - y) = 1 - G(y): the smaller of G and 1 - G is
    // inverted, 1 - G = -expm1(ln(p)/r) taken without cancelling; ln p from
    // 1 - p where that is the smaller, as given (p itself rounded it away:
    // an upper tail of 1e-30 gave 1).
    const double lnp = p > 0.5 ? std::log1p(-pc) : std::log(p);
    // Where G leaves the doubles (p = 1e-300 at r = 0.7), y from its leading
    // term (2πy)³/(12π) in logarithms: the steps on G found 1e-18, not 1e-143.
    if (lnp / r < -700.0) return std::exp((lnp / r + std::log(12.0 * kPi)) / 3.0) / kDeuxPi;
    const double g = std::exp(lnp / r);
    if (g <= 0.5) return InverseMoinsSinus(g);
    return 1.0 - InverseMoinsSinus(-std::expm1(lnp / r));
  });
}

namespace {

// a·l with a zero coefficient contributing 0 even where l is infinite.
double TermeLogDirect(double a, double l) { return a == 0.0 ? 0.0 : a * l; }

// ln cosh x for |x| within the exponential's range.
double LnCosinusHyperbolique(double x) {
  const double a = std::fabs(x);
  return a + std::log1p(std::exp(-2.0 * a)) - std::numbers::ln2;
}

// Where a factor of a density's product form leaves the range of the doubles
// or cancels, the density is taken from its logarithm; below this logarithm
// the Burr VII product underflows.
constexpr double kLnDensiteMinuscule = -600.0;

}  // namespace

double DensiteBurrTypeII(double x, double k, int16_t& err) {
  // Beyond the exponential's range the logarithm holds the density (4e-301
  // at x = -987 for k = 0.7), once refused there.
  if (std::isnan(x)) return -1.0;
  if (std::isinf(x)) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (k > 0.0) {
      const double l = std::log(k) - x - (k + 1.0) * LnUnPlusExp(-x);
      if (x < -30.0 || x > 700.0) return ExpSousBorne(l, 0.0);
    }
    const double e = Divide(1.0, Exp(x));
    return k * e * Power(1.0 + e, -(k + 1.0));
  });
}

double DensiteBurrTypeIII(double x, double c, double k, int16_t& err) {
  if (!(x > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (c > 0.0 && k > 0.0) {
      const double lx = std::log(x);
      const double l = std::log(c * k) - (c + 1.0) * lx - (k + 1.0) * LnUnPlusExp(-c * lx);
      if (x < 1e-3 || x > 1e3) return ExpSousBorne(l, 0.0);
      // A large c takes a factor out of the doubles nearer 1 too.
      const double a = Power(x, -(c + 1.0)), t = Power(1.0 + Power(x, -c), -(k + 1.0));
      if (a < kFacteurSansChiffres || t < kFacteurSansChiffres) return ExpSousBorne(l, 0.0);
      return c * k * a * t;
    }
    return c * k * Power(x, -(c + 1.0)) * Power(1.0 + Power(x, -c), -(k + 1.0));
  });
}

double DensiteBurrTypeIV(double x, double c, double k, int16_t& err, double dx) {
  if (!(x > 0.0 && (c - x) - dx > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // Near 0, u = (c - x)/x and 1/x² leave the doubles: the logarithm.
    if (c > 0.0 && k > 0.0 && x < 1e-100) {
      const double lnu = std::log(c - x) - std::log(x);
      return ExpSousBorne(std::log(k) + TermeLogDirect(1.0 / c - 1.0, lnu) - (k + 1.0) * LnUnPlusExp(lnu / c) -
                              2.0 * std::log(x),
                          0.0);
    }
    const double u = ((c - x) - dx) / x;
    const double inv = Divide(1.0, c);
    return k / (x * x) * Power(u, inv - 1.0) * Power(1.0 + Power(u, inv), -(k + 1.0));
  });
}

double DensiteBurrTypeV(double x, double c, double k, int16_t& err) {
  if (!(x > -kDemiPiEcrit && x < kDemiPiEcrit)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double t = std::tan(x);
    if (c > 0.0 && k > 0.0) {
      const double l = std::log1p(t * t) + std::log(c * k) - t - (k + 1.0) * LnUnPlusExp(std::log(c) - t);
      if (std::fabs(t) > 30.0) return ExpSousBorne(l, 0.0);
    }
    const double e = Exp(-t);
    return (1.0 + t * t) * c * k * e * Power(1.0 + c * e, -(k + 1.0));
  });
}

double DensiteBurrTypeVI(double x, double c, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // Beyond the exponential's range sinh and cosh come back as 0, and so does
    // the density: their flag is not read.
    // Beyond sinh's range the factor e^(-k sinh x), or the power of its
    // reciprocal, takes the density below the doubles.
    if (c > 0.0 && k > 0.0 && std::fabs(x) >= 710.0) return 0.0;
    if (c > 0.0 && k > 0.0 && std::fabs(x) < 710.0) {
      const double sh = std::sinh(x);
      const double l = std::log(k * k * c) + LnCosinusHyperbolique(x) - k * sh -
                       (k + 1.0) * LnUnPlusExp(std::log(c) - k * sh);
      if (x < -4.0 || x > 700.0) return ExpSousBorne(l, 0.0);
    }
    int16_t ignored = 0;
    const double s = SinusHyperbolique(x, ignored);
    const double ch = CosinusHyperbolique(x, ignored);
    const double e = Exp(-k * s);
    return k * k * c * ch * e * Power(1.0 + c * e, -(k + 1.0));
  });
}

double DensiteBurrTypeVII(double x, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // (1 + tanh x)/2 = 1/(1 + e^-2x) cancels below x = -5: there, and where
    // the product underflows, the density is taken from its logarithm.
    if (k > 0.0 && std::isfinite(x)) {
      const double l = std::log(k / 2.0) - (k - 1.0) * LnUnPlusExp(-2.0 * x) - 2.0 * LnCosinusHyperbolique(x);
      if (x < -5.0 || x > 700.0 || l < kLnDensiteMinuscule) return ExpSousBorne(l, 0.0);
    }
    const double t = TangenteHyperbolique(x, err);
    const double ch = CosinusHyperbolique(x, err);
    return Divide(k / 2.0 * Power((1.0 + t) / 2.0, k - 1.0), ch * ch);
  });
}

double DensiteBurrTypeVIII(double x, double k, int16_t& err) {
  if (std::isnan(x)) return -1.0;
  if (std::isinf(x)) return 0.0;
  // Far out e^x/(1 + e^2x) = 1/(2 cosh x) and (2/π)·atan(e^x) are taken in
  // logarithms, where e^2x overflowed.
  if (k > 0.0 && std::fabs(x) > 300.0) {
    return SousPiege(err, -1, -1.0, [&] {
      return ExpSousBorne(std::log(k / kPi) + (k - 1.0) * LnBaseBurrVIII(x) - LnCosinusHyperbolique(x), 0.0);
    });
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double e = Exp(x);
    return 2.0 / kPi * k * e / (1.0 + Exp(2.0 * x)) * Power(2.0 / kPi * std::atan(e), k - 1.0);
  });
}

double DensiteBurrTypeIX(double x, double c, double k, int16_t& err) {
  // The law lives on the whole line: beyond |x| = 200, where the density was
  // refused, its logarithm holds it down to the smallest doubles.
  if (std::isnan(x)) return -1.0;
  if (std::isinf(x)) return 0.0;
  // 2ck·e^x·(1 + e^x)^(k - 1)/(c·m + 2)² in logarithms away from 0, where its
  // factors may leave the doubles.
  if (c > 0.0 && k > 0.0 && std::fabs(x) > 30.0) {
    return SousPiege(err, -1, -1.0, [&] {
      return ExpSousBorne(std::log(2.0 * c * k) + x + (k - 1.0) * LnUnPlusExp(x) - 2.0 * LnDenominateurBurrIX(x, c, k),
                          0.0);
    });
  }
  return SousPiege(err, -1, -1.0, [&] {
    const double e = Exp(x);
    const double d = c * (Power(1.0 + e, k) - 1.0) + 2.0;
    return Divide(2.0 * c * k * e * Power(1.0 + e, k - 1.0), d * d);
  });
}

double DensiteBurrTypeX(double x, double k, int16_t& err) {
  if (!(x > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // 1 - e^(-x²) cancels below x = 1e-3.
    if (k > 0.0) {
      const double x2 = x * x;
      const double l = std::log(2.0 * k) + std::log(x) - x2 + (k - 1.0) * LnUnMoinsExpCarre(x);
      if (x < 1e-3 || x > 26.0) return ExpSousBorne(l, 0.0);
    }
    const double e = std::exp(-x * x);
    return 2.0 * k * x * e * Power(1.0 - e, k - 1.0);
  });
}

double DensiteBurrTypeXI(double x, double k, int16_t& err, double dx) {
  if (!(x > 0.0 && (1.0 - x) - dx > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // k·(1 - cos 2πx)·G^(k - 1) with 1 - cos 2πx = 2 sin²(πx), which does not
    // cancel near 0, and G from its logarithm.
    return ExpSousBorne(std::log(2.0 * k) + 2.0 * LnSinusPi(x, dx) + (k - 1.0) * LnGBurrXI(x, dx), 0.0);
  });
}

double DensiteBurrTypeXII(double x, double c, double k, int16_t& err) {
  if (!(x > 0.0)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // Far out a power leaves the doubles: the logarithm. So it does where a
    // factor alone would (x^c = 1e84 at x = 2.6e11 for c = 7.3, to the power -4).
    const auto logarithme = [&] {
      const double lx = std::log(x);
      return ExpSousBorne(std::log(c * k) + (c - 1.0) * lx - (k + 1.0) * LnUnPlusExp(c * lx), 0.0);
    };
    const bool formes = c > 0.0 && k > 0.0;
    if (formes && (x < 1e-100 || x > 1e100)) return logarithme();
    const double a = Power(x, c - 1.0), t = Power(1.0 + Power(x, c), -(k + 1.0));
    if (formes && (a < kFacteurSansChiffres || t < kFacteurSansChiffres)) return logarithme();
    return c * k * a * t;
  });
}

namespace {

// p^(-1/b) - 1, the kernel of the quantiles of Burr types II to VI.
double NoyauBurr(double p, double pc, double b) { return PuissanceMoinsUn(p, pc, b); }

// ln(1 - y) from ln y, without cancelling at either end.
double LnUnMoinsPuissance(double lny) {
  const double y = std::exp(lny);
  return y < 0.5 ? vb::Checked(std::log1p(-y)) : vb::Log(-std::expm1(lny));
}

// The Burr types, after their name: one shape, or two.
std::string NotationBurrUnParametre(const ValeursNotation& v, const char* tete) { return tete + v.f[2] + ")"; }
std::string NotationBurrDeuxParametres(const ValeursNotation& v, const char* tete) {
  return tete + v.f[1] + ";" + v.f[2] + ")";
}

void MomentsBurr12(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  L.forme = FormeMoments::Brute;
  if (p1 * p2 > 1) L.Brut(1, p2 * FonctionBeta(1 + vb::Divide(1, p1), p2 - vb::Divide(1, p1)));
  if (p1 * p2 > 2) L.Brut(2, p2 * FonctionBeta(1 + vb::Divide(2, p1), p2 - vb::Divide(2, p1)));
}

double TirageBurr2(TirageFamille& t) { return -vb::Log(t.BurrBase()); }

double TirageBurr3(TirageFamille& t) { return vb::Power(t.BurrBase(), vb::Divide(-1, t.P[1])); }

double TirageBurr4(TirageFamille& t) { return vb::Divide(t.P[1], vb::Power(t.BurrBase(), t.P[1]) + 1); }

double TirageBurr5(TirageFamille& t) { return std::atan(-vb::Log(vb::Divide(t.BurrBase(), t.P[1]))); }

double TirageBurr6(TirageFamille& t) {
  int16_t& err = t.err;
  return ArgumentSinusHyperbolique(vb::Divide(-vb::Log(vb::Divide(t.BurrBase(), t.P[1])), t.P[2]), err);
}

double TirageBurr7(TirageFamille& t) {
  return ArgumentTangenteHyperbolique(2 * vb::Power(t.U(), vb::Divide(1, t.P[2])) - 1, t.err);
}

double TirageBurr8(TirageFamille& t) { return vb::Log(std::tan(vb::Power(t.U(), vb::Divide(1, t.P[2])) * kDemiPi)); }

double TirageBurr9(TirageFamille& t) {
  const double u = t.U();
  return vb::Log(vb::Power(vb::Divide(vb::Divide(2 * u, 1 - u), t.P[1]) + 1, vb::Divide(1, t.P[2])) - 1);
}

double TirageBurr10(TirageFamille& t) { return vb::Sqr(-vb::Log(1 - vb::Power(t.U(), vb::Divide(1, t.P[2])))); }

double TirageBurr11(TirageFamille& t) {
  double tolerance = 1e-8;
  return QuantileBurrTypeXI(t.U(), t.P[2], tolerance, t.err);
}

double TirageBurr12(TirageFamille& t) {
  return vb::Power(vb::Power(1 - t.U(), vb::Divide(-1, t.P[2])) - 1, vb::Divide(1, t.P[1]));
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBurr() {
  static const Famille kFamilles[] = {
      FamilleUniforme({.typeBurr = 1,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation&) { return std::string("Burr{I"); },
       .noms = {"Burr - Type I", "Burr - Type I"},
       .moments = MomentsUniforme,
       .tirage = TirageUni}),
      {.typeBurr = 2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeII(c.z, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeII(c.z, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeII(v, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t&) {
             q = -vb::Log(NoyauBurr(p, pc, b));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrUnParametre(v, "Burr{II #("); },
       .noms = {"Burr - Type II", "Burr - Type II"},
       .parametres = {.boites = {{2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr2},
      {.typeBurr = 3,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIII(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIII(c.z, c.P1, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeIII(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t&) {
             q = vb::Power(NoyauBurr(p, pc, b), vb::Divide(-1.0, a));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrDeuxParametres(v, "Burr{III #("); },
       .noms = {"Burr - Type III", "Burr - Type III"},
       .parametres = {.boites = {{1, "c"}, {2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr3},
      {.typeBurr = 4,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIV(c.z, c.P1, c.P2, e, false, ResteAuBout(c, c.P1));
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIV(c.z, c.P1, c.P2, e, true, ResteAuBout(c, c.P1));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeIV(v, c.P1, c.P2, e, ResteAuBout(c, v, c.P1));
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t&) {
             q = vb::Divide(a, vb::Power(NoyauBurr(p, pc, b), a) + 1);
             return true;
           },
       .borneInf = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos : r.s * r.a + r.pos); },
       .borneSup = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.s * r.a + r.pos : r.pos); },
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrDeuxParametres(v, "Burr{IV #("); },
       .noms = {"Burr - Type IV", "Burr - Type IV"},
       .parametres = {.boites = {{1, "c"}, {2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr4},
      {.typeBurr = 5,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeV(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeV(c.z, c.P1, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeV(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t&) {
             q = std::atan(-vb::Log(vb::Divide(NoyauBurr(p, pc, b), a)));
             return true;
           },
       .borneInf = [](const ComposanteBorne& r) { BorneAffine(r, -kDemiPiEcrit, kDemiPiEcrit); },
       .borneSup = [](const ComposanteBorne& r) { BorneAffine(r, -kDemiPiEcrit, kDemiPiEcrit); },
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrDeuxParametres(v, "Burr{V #("); },
       .noms = {"Burr - Type V", "Burr - Type V"},
       .parametres = {.boites = {{1, "c"}, {2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr5},
      {.typeBurr = 6,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVI(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVI(c.z, c.P1, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeVI(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t& Erreur) {
             q = ArgumentSinusHyperbolique(vb::Divide(-vb::Log(vb::Divide(NoyauBurr(p, pc, b), a)), b), Erreur);
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrDeuxParametres(v, "Burr{VI #("); },
       .noms = {"Burr - Type VI", "Burr - Type VI"},
       .parametres = {.boites = {{1, "c"}, {2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr6},
      {.typeBurr = 7,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVII(c.z, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVII(c.z, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeVII(v, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t& Erreur) {
             // A small k makes y = p^(1/k) small away from the tails too (7.9e-31
             // at p = ½, k = 0.01).
             const double y = vb::Power(p, vb::Divide(1.0, b));
             if (!EnQueue(p, pc) && y >= 1e-6) {
               q = ArgumentTangenteHyperbolique(2 * y - 1, Erreur);
               return true;
             }
             // atanh(2y - 1) = ln(y/(1 - y))/2, y = p^(1/b): 2y - 1 is -1 at small y.
             const double lny = vb::Divide(LnProbabilite(p, pc), b);
             q = (lny - LnUnMoinsPuissance(lny)) / 2;
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrUnParametre(v, "Burr{VII #("); },
       .noms = {"Burr - Type VII", "Burr - Type VII"},
       .parametres = {.boites = {{2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr7},
      {.typeBurr = 8,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVIII(c.z, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeVIII(c.z, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeVIII(v, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t&) {
             if (!EnQueue(p, pc)) {
               q = vb::Log(std::tan(vb::Power(p, vb::Divide(1.0, b)) * kDemiPi));
               return true;
             }
             // Near the pole, tan(yπ/2) = 1/tan((1 - y)π/2).
             const double lny = vb::Divide(LnProbabilite(p, pc), b);
             const double y = std::exp(lny);
             q = y < 0.5 ? vb::Log(std::tan(y * kDemiPi)) : -vb::Log(std::tan(-std::expm1(lny) * kDemiPi));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrUnParametre(v, "Burr{VIII #("); },
       .noms = {"Burr - Type VIII", "Burr - Type VIII"},
       .parametres = {.boites = {{2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr8},
      {.typeBurr = 9,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIX(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeIX(c.z, c.P1, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeIX(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t&) {
             const double u = vb::Divide(vb::Divide(2 * p, pc), a);
             if (!EnQueue(p, pc)) q = vb::Log(vb::Power(u + 1, vb::Divide(1.0, b)) - 1);
             else q = vb::Log(vb::Checked(std::expm1(vb::Divide(vb::Checked(std::log1p(u)), b))));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrDeuxParametres(v, "Burr{IX#("); },
       .noms = {"Burr - Type IX", "Burr - Type IX"},
       .parametres = {.boites = {{1, "c"}, {2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr9},
      {.typeBurr = 10,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeX(c.z, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeX(c.z, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeX(v, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t&) {
             // 1 - y is 1 where y = p^(1/k) is small, as a small k makes it at any p.
             const double y = vb::Power(p, vb::Divide(1.0, b));
             if (!EnQueue(p, pc) && y >= 1e-6) {
               q = vb::Sqr(-vb::Log(1 - y));
               return true;
             }
             const double lny = vb::Divide(LnProbabilite(p, pc), b);
             // -ln(1 - y) is y itself where y leaves the doubles; its root does not.
             q = lny < -700.0 ? std::exp(lny / 2) : vb::Sqr(-LnUnMoinsPuissance(lny));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrUnParametre(v, "Burr{X #("); },
       .noms = {"Burr - Type X", "Burr - Type X"},
       .parametres = {.boites = {{2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr10},
      {.typeBurr = 11,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeXI(c.z, c.P2, e, false, ResteAuBout(c, 1));
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeXI(c.z, c.P2, e, true, ResteAuBout(c, 1));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeXI(v, c.P2, e, ResteAuBout(c, v, 1));
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t& Erreur) {
             q = QuantileBurrTypeXIQueues(p, pc, b, Erreur);
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrUnParametre(v, "Burr{XI #("); },
       .noms = {"Burr - Type XI", "Burr - Type XI"},
       .parametres = {.boites = {{2, "k"}}},
       .moments = SansMoments,
       .tirage = TirageBurr11},
      {.typeBurr = 12,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeXII(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBurrTypeXII(c.z, c.P1, c.P2, e, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBurrTypeXII(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t&) {
             q = vb::Power(PuissanceMoinsUn(pc, p, b), vb::Divide(1.0, a));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return NotationBurrDeuxParametres(v, "Burr{XII #("); },
       .noms = {"Burr - Type XII", "Burr - Type XII"},
       .parametres = {.boites = {{1, "c"}, {2, "k"}}},
       .moments = MomentsBurr12,
       .tirage = TirageBurr12},
  };
  return kFamilles;
}
