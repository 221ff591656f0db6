#include "app/distributions/evaluation/noncentral_student.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/evaluation/noncentral_cascade.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/student.h"
#include "app/distributions/special/double_exponential.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using namespace noncentrees;

namespace {

// Below it an absolute accuracy is too coarse for a tail: it is computed directly.
constexpr double kPetiteQueue = 0.1;

// P(T'' <= t) as the Poisson mixture over k of the noncentral t with nu + 2k
// degrees of freedom at t·sqrt((nu + 2k)/nu), every term from k = 0 on: each
// keeps its relative digits in the lower tail. F_k falls with k for t < 0 and
// rises toward 1 for t > 0, so the mass beyond k, times F_k or 1, bounds the
// terms left out.
double MelangeStudentNonCentree(double t, double nu, double delta, double lambda, double precision, int16_t& err) {
  const double c = lambda / 2, lc = c > 0 ? std::log(c) : 0;
  double S = 0, lp = -c;
  for (int k = 0;; ++k) {
    double p = precision;
    int16_t propre = 0;
    const double Fk = RepartitionStudentNonCentree(t * std::sqrt((nu + 2 * k) / nu), nu + 2 * k, delta, p, propre);
    if (propre < 0 || Fk < 0) {
      err = -1;
      return -1;
    }
    S += std::exp(lp) * Fk;
    if (c == 0) break;
    if (k + 2 > c) {
      const double reste = std::exp(lp) * (c / (k + 1)) / (1 - c / (k + 2));
      if (reste * (t <= 0 ? Fk : 1.0) <= 1e-15 * S) break;
    }
    if (k >= 20000) {
      err = -1;
      return -1;
    }
    lp += lc - std::log(k + 1.0);
  }
  return S;
}

}  // namespace

double RepartitionStudentDoublementNonCentree(double x, double nu, double delta, double lambda, double precision,
                                              int16_t& err) {
  try {
    const double v = vb::Checked(Bibliotheque(16, err, x, nu, delta, lambda, PrecisionDoublementNonCentree(precision)));
    if (err < 0) return v;
    // P(T'' > t) is P(T'' <= -t) at -delta.
    if (v < kPetiteQueue) return MelangeStudentNonCentree(x, nu, delta, lambda, precision, err);
    if (v > 1 - kPetiteQueue) {
      const double q = MelangeStudentNonCentree(-x, nu, -delta, lambda, precision, err);
      return err < 0 ? q : 1 - q;
    }
    return v;
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

double RepartitionKPrimeApprochee(double x, double nu1, double nu2, double delta, double tolerance, int16_t& err) {
  if (nu1 < nu2) return RepartitionApprochee(x, "Kp", 0, nu1, nu2, 0, delta, tolerance, err);
  return 1 - RepartitionApprochee(delta, "Kp", 0, nu2, nu1, 0, x, tolerance, err);
}

double RepartitionKPrime(double x, double nu1, double nu2, double delta, double precision, int16_t& err) {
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
    if (std::fabs(x) < 1e-14) {
      int16_t propre = 0;
      double h = RepartitionStudent(-std::fabs(delta), nu1, 0, propre);
      if (propre == -1) return approximation();
      if (delta < 0) h = 1 - h;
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
      r = AppelleElemfn(5, kLimiteIterations, delta, nu2, nu1, x, precision, 0);
      v = 1 - r.value;
      if (r.status > 0) {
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

namespace {

// log P(Z > z), Z standard normal: erfc while it keeps its digits, then the
// asymptotic series of the Mills ratio (to z^-14, 1e-13 at z = 20).
double LogQueueNormale(double z) {
  if (z < 20) return std::log(0.5 * std::erfc(z / std::sqrt(2.0)));
  const double u = 1 / (z * z);
  const double serie =
      1 + u * (-1 + u * (3 + u * (-15 + u * (105 + u * (-945 + u * (10395 - u * 135135))))));
  return -z * z / 2 - std::log(z) - 0.5 * std::log(2 * M_PI) + std::log(serie);
}

// The hazard of the normal law at z, φ(z)/P(Z > z).
double RisqueNormal(double z) {
  return std::exp(-z * z / 2 - 0.5 * std::log(2 * M_PI) - LogQueueNormale(z));
}

// A small P(T > x) for x > 0, where the Lambda-prime series keeps only its
// absolute accuracy (away from δ it subtracts terms of one size to a far
// smaller value): P(T > x) = E[P(Z > y - δ)], y = x·√(V/ν),
// V a χ² with ν degrees of freedom, integrated over τ = ln y, where the
// integrand's logarithm M is concave (P(Z > ·) is log-concave, and V's density
// in ln y is too): from its mode outward until M is 75 below its top, by
// 10-point Gauss-Legendre panels of half the width of its curvature.
double QueueDirecteStudentNonCentree(double x, double nu, double delta) {
  const double ls = std::log(x), ln2 = std::log(2.0), lgb = std::lgamma(nu / 2);
  auto M = [&](double tau) {
    const double y = std::exp(tau), lv = std::log(nu) + 2 * tau - 2 * ls, v = std::exp(lv);
    return LogQueueNormale(y - delta) + (nu / 2) * lv - v / 2 + ln2 - (nu / 2) * ln2 - lgb;
  };
  auto pente = [&](double tau) {
    const double y = std::exp(tau), v = nu * std::exp(2 * tau - 2 * ls);
    return nu - v - y * RisqueNormal(y - delta);
  };
  // The mode, where the slope, falling in τ, changes sign.
  double bas = -1, haut = 1;
  while (pente(bas) < 0) bas -= 2 * (haut - bas);
  while (pente(haut) > 0) haut += 2 * (haut - bas);
  for (int i = 0; i < 200 && haut - bas > 1e-10 * (1 + std::fabs(bas)); ++i) {
    const double m = (bas + haut) / 2;
    (pente(m) > 0 ? bas : haut) = m;
  }
  const double mode = (bas + haut) / 2, Mmax = M(mode);
  if (!std::isfinite(Mmax)) return std::exp(Mmax);
  const double y = std::exp(mode), v = nu * std::exp(2 * mode - 2 * ls), z = y - delta, h = RisqueNormal(z);
  const double courbure = 2 * v + y * h + y * y * h * (h - z);
  const double largeur = 0.5 / std::sqrt(std::max(courbure, 1e-6));
  static const double noeuds[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845,
                                   0.9739065285171717};
  static const double poids[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820, 0.1494513491505806,
                                  0.0666713443086881};
  auto panneau = [&](double a) {
    const double c = a + largeur / 2, r = largeur / 2;
    double S = 0;
    for (int k = 0; k < 5; ++k)
      S += poids[k] * (std::exp(M(c - r * noeuds[k]) - Mmax) + std::exp(M(c + r * noeuds[k]) - Mmax));
    return S * r;
  };
  double S = 0;
  for (int k = 0; k < 100000; ++k) {
    const double a = mode + k * largeur;
    S += panneau(a);
    if (M(a + largeur) < Mmax - 75) break;
  }
  for (int k = 1; k < 100000; ++k) {
    const double a = mode - k * largeur;
    S += panneau(a);
    if (M(a) < Mmax - 75) break;
  }
  return std::exp(Mmax) * S;
}

double QueueDirecteLambdaPrime(double y, double nu, double t);

// P(T > x) for T noncentral t at δ: the Lambda-prime law at δ. The series
// stops within half its accuracy of its sum: asked for a tenth of the
// accuracy, it keeps the law to 1e-11 at the usual 1e-10, far into both
// tails. Where it cannot carry that accuracy (its rounding charge), the
// accuracy asked serves, and below the usual accuracy that one: a large
// noncentrality charges the rounding of some hundred terms, more than a
// quantile search's 1e-12 allows, though the sum holds about 1e-13.
double QueueStudentNonCentree(double x, double nu, double delta, double precision, int16_t& err) {
  const int16_t entree = err;
  for (double serie : {precision / 10, precision, std::max(precision, 1e-10)}) {
    err = entree;
    const double d = RepartitionLambdaPrime(delta, nu, x, serie, err);
    if (err == -1) continue;
    if (x > 0 && delta != 0 && d < kPetiteQueue && nu <= 1e10) {
      const double q = QueueDirecteStudentNonCentree(x, nu, delta);
      if (std::isfinite(q)) return q;
    }
    // Below 0, far under δ: the Lambda-prime law's own integral at t = x < 0.
    if (x < -1e-14 && d < kPetiteQueue && nu < 1e10 && std::fabs(delta) < 1e50) {
      const double q = QueueDirecteLambdaPrime(delta, nu, x);
      if (q >= 0 && q <= 1) return q;
    }
    return d;
  }
  // Where the series fails at every accuracy (its rounding charge at a large
  // noncentrality), the Lambda-prime law's integral holds the whole law.
  if (x != 0 && nu < 1e10 && std::fabs(delta) < 1e50) {
    const double q = QueueDirecteLambdaPrime(delta, nu, x);
    if (q >= 0 && q <= 1) {
      err = entree;
      return q;
    }
  }
  return 0;
}

// Below it 1 - P(T > x) keeps too few digits: the lower tail is P(-T > -x),
// -T noncentral at -δ.
constexpr double kQueueInferieure = kPetiteQueue;

// ln E[W₊^ν], W = Z + δ, Z standard normal: integrated in logarithms around
// the mode of w^ν φ(w - δ), to 40 beyond it.
double LnMomentPartiePositive(double nu, double delta) {
  const double mode = (delta + std::sqrt(delta * delta + 4 * nu)) / 2;
  const double haut = mode + 40;
  auto g = [&](double w) { return nu * std::log(w) - (w - delta) * (w - delta) / 2; };
  const double gMode = g(mode);
  auto integrande = [&](double w, double, double) { return std::exp(g(w) - gMode); };
  const double S = IntegreDoubleExponentielle(0, mode, integrande, 1e-13) +
                   IntegreDoubleExponentielle(mode, haut, integrande, 1e-13);
  return gMode + std::log(S) - 0.5 * std::log(2 * std::numbers::pi);
}

// Beyond it the series give no tail: P(T > x) is taken from its asymptote.
constexpr double kLoinEnQueue = 1e50;

// P(T > x) for x beyond kLoinEnQueue: T > x only where χ²_ν < ν W²/x², W =
// Z + δ > 0, and there P(χ²_ν < c) = (c/2)^(ν/2)/Γ(ν/2 + 1) within a factor
// 1 + O(c), so that P(T > x) = (ν/2)^(ν/2) E[W₊^ν]/Γ(ν/2 + 1) x^-ν. E[W₊^ν] is
// integrated in logarithms around the mode of w^ν φ(w - δ). -1 where c is not
// negligible at the bulk of W (a δ near x).
double QueueAsymptotiqueStudentNonCentree(double x, double nu, double delta) {
  const double mode = (delta + std::sqrt(delta * delta + 4 * nu)) / 2;
  const double haut = mode + 40;
  if (!(nu * haut * haut < 1e-20 * x * x)) return -1;
  return std::exp((nu / 2) * std::log(nu / 2) + LnMomentPartiePositive(nu, delta) - std::lgamma(nu / 2 + 1) -
                  nu * std::log(x));
}

// P(T <= x), or P(T > x) when superieure, beyond kLoinEnQueue: the tail on
// x's side from the asymptote (at -x, -δ for x < 0), the other as its
// complement; -1 where the asymptote is refused.
double QueueLointaineStudentNonCentree(double x, double nu, double delta, bool superieure) {
  const bool droite = x > 0;
  const double q = droite ? QueueAsymptotiqueStudentNonCentree(x, nu, delta)
                          : QueueAsymptotiqueStudentNonCentree(-x, nu, -delta);
  if (q < 0) return -1;
  return droite == superieure ? q : 1 - q;
}

}  // namespace

double RepartitionStudentNonCentree(double x, double nu, double delta, double& precision, int16_t& err) {
  if (std::fabs(x) > kLoinEnQueue) {
    const double v = QueueLointaineStudentNonCentree(x, nu, delta, false);
    if (v < 0) err = -1;
    return std::max(v, 0.0);
  }
  BornePrecision(precision);
  const int16_t entree = err;
  const double d = QueueStudentNonCentree(x, nu, delta, precision, err);
  if (err < 0) {
    // P(T <= x) is P(-T > -x), -T noncentral at -δ: its own series or integral.
    int16_t propre = entree;
    const double l = QueueStudentNonCentree(-x, nu, -delta, precision, propre);
    if (propre < 0 || l < 0) return 0;
    err = propre;
    return l;
  }
  const double F = 1 - d;
  if (F < kQueueInferieure) {
    int16_t propre = entree;
    const double l = QueueStudentNonCentree(-x, nu, -delta, precision, propre);
    if (propre >= 0 && l >= 0) {
      err = propre;
      return l;
    }
  }
  return F;
}

double ComplementStudentNonCentree(double x, double nu, double delta, double& precision, int16_t& err) {
  if (std::fabs(x) > kLoinEnQueue) {
    const double v = QueueLointaineStudentNonCentree(x, nu, delta, true);
    if (v < 0) err = -1;
    return std::max(v, 0.0);
  }
  BornePrecision(precision);
  const double d = QueueStudentNonCentree(x, nu, delta, precision, err);
  return err < 0 ? 0 : d;
}

double RepartitionLambdaPrime(double x, double df, double t, double& precision, int16_t& err) {
  if (df >= 1e10) return RepartitionNormale(x - t, err);
  BornePrecision(precision);
  if (df <= 0) {
    err = -1;
    return 0;
  }
  auto approximation = [&] { return Repli(x, "Lp", 0, df, 0, 0, t, err); };
  try {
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

namespace {

// The top of a unimodal logarithm l of an integrand: the largest of the
// sorted grid, then golden section between its neighbours until the bracket
// is below ecart; the largest value met.
struct Sommet {
  double mode, lMax;
};
template <class Log>
Sommet SommetUnimodal(Log& l, const std::vector<double>& grille, double ecart, int iterations) {
  size_t iMax = 0;
  double lMax = -HUGE_VAL;
  for (size_t i = 0; i < grille.size(); ++i) {
    const double v = l(grille[i]);
    if (v > lMax) {
      lMax = v;
      iMax = i;
    }
  }
  if (!(lMax > -HUGE_VAL)) return {grille[iMax], lMax};
  double bas = grille[iMax > 0 ? iMax - 1 : 0], haut = grille[std::min(iMax + 1, grille.size() - 1)];
  constexpr double kOr = 0.6180339887498949;
  double m1 = haut - kOr * (haut - bas), m2 = bas + kOr * (haut - bas), l1 = l(m1), l2 = l(m2);
  for (int i = 0; i < iterations && haut - bas > ecart; ++i) {
    if (l1 < l2) {
      bas = m1;
      m1 = m2;
      l1 = l2;
      m2 = bas + kOr * (haut - bas);
      l2 = l(m2);
    } else {
      haut = m2;
      m2 = m1;
      l2 = l1;
      m1 = haut - kOr * (haut - bas);
      l1 = l(m1);
    }
  }
  return {(bas + haut) / 2, std::max({lMax, l1, l2})};
}

// Λ'(y; ν, t) = P(Z + t·s <= y), s = √(V/ν), V a χ² with ν degrees of freedom,
// as an integral over Z = y ∓ w of s's conditional probability, every part
// positive so that a tail keeps its relative digits: for t > 0, ∫ φ(y - w)·P(V
// <= ν w²/t²) dw over w > 0; for t < 0, Φ(y) + ∫ φ(y + w)·P(V > ν w²/t²) dw.
// The integrand is unimodal (log-concave from one degree of freedom on) and 40
// past the normal factor's peak below 1e-340: the double-exponential rule on
// either side of its mode, found by golden section on its logarithm, and of
// |t|, where the χ² factor turns. NaN where a χ² tail fails.
double QueueDirecteLambdaPrime(double y, double nu, double t) {
  const bool positif = t > 0;
  const double c = nu / (t * t), lnRacine2Pi = 0.5 * std::log(2 * M_PI);
  int16_t e = 0;
  auto lng = [&](double w) {
    const double z = positif ? y - w : y + w, v = c * w * w;
    const double chi = positif ? RepartitionKhiDeux(v, nu, e) : RepartitionKhiDeuxComplement(v, nu, e);
    return -z * z / 2 - lnRacine2Pi + std::log(chi);
  };
  const double B = std::max(positif ? y : -y, 0.0) + 40;
  // The mode: the largest of a grid (fine near 0 and |t|, where a χ² factor
  // of many degrees of freedom turns sharply; a far tail of that factor
  // underflows on part of the range), then golden section between its
  // neighbours.
  std::vector<double> grille;
  for (int k = 0; k <= 128; ++k) grille.push_back(B * k / 128);
  for (int k = 1; k <= 40; ++k) {
    grille.push_back(std::fabs(t) * k / 20);
    grille.push_back(std::ldexp(std::min(B, std::fabs(t)), -k));
  }
  std::sort(grille.begin(), grille.end());
  grille.erase(std::remove_if(grille.begin(), grille.end(), [&](double w) { return w > B; }), grille.end());
  const double mode = SommetUnimodal(lng, grille, 1e-12 * B, 200).mode;
  std::vector<double> bornes = {0, mode, std::fabs(t), B};
  std::sort(bornes.begin(), bornes.end());
  double S = positif ? 0 : RepartitionNormale(y, e);
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    if (!(bornes[i + 1] > bornes[i]) || bornes[i] >= B) continue;
    S += IntegreDoubleExponentielle(bornes[i], std::min(bornes[i + 1], B),
                                    [&](double w, double, double) { return std::exp(lng(w)); });
  }
  return e != 0 ? std::nan("") : S;
}

// Where a tail's integral fails, the series holds only its absolute
// accuracy: a value below this many times it keeps too few digits to stand.
constexpr double kChiffresSerie = 100;

// The Lambda-prime law's lower tail: below kQueueRelative, where the series
// keeps only its absolute accuracy, the integral, relative to it. Where the
// series fails (its rounding charge at a large noncentrality), the integral
// holds the whole law.
double QueueLambdaPrime(double x, double nu, double delta, double precision, int16_t& err) {
  const int16_t entree = err;
  double q = precision;
  const double v = RepartitionLambdaPrime(x, nu, delta, q, err);
  if (err == -1 && nu < 1e10 && std::fabs(delta) >= 1e-14 && std::fabs(delta) < 1e50) {
    const double d = QueueDirecteLambdaPrime(x, nu, delta);
    if (d >= 0 && d <= 1) {
      err = entree;
      return d;
    }
  }
  if (err < 0 || v < 0 || v > 1) return v;
  if (v < kQueueRelative && nu < 1e10 && std::fabs(delta) >= 1e-14) {
    const double d = QueueDirecteLambdaPrime(x, nu, delta);
    if (d >= 0 && d <= 1) {
      err = 0;
      return d;
    }
    if (v < kChiffresSerie * q) err = -1;
  }
  return v;
}

// A small P(K' <= x): given s = √(V1/ν1), K' is the noncentral t on ν2
// degrees of freedom at δ·s, so P(K' <= x) = E[P(T'(ν2, δ·s) <= x)], each t
// value keeping its relative digits, over s, where the integrand is
// log-concave from one degree of freedom on (the χ density, and the t value
// as a survival function in its noncentrality of a log-concave variable):
// the double-exponential rule on either side of its mode, found on a grid and
// by golden section on its logarithm, over the range where the χ density is
// within e^-800 of its top. NaN where neither the series nor the integral
// gives a t value near the top.
double QueueDirecteKPrime(double x, double nu1, double nu2, double delta, double precision) {
  const double h = nu1 / 2, lnf0 = std::log(2.0) + h * std::log(h) - std::lgamma(h);
  // Where a t value fails (its series refuses a large noncentrality), 1
  // bounds it; the largest χ density met there must stay 1e-11 below the top.
  double lEchec = -HUGE_VAL;
  auto lng = [&](double s) {
    if (!(s > 0)) return -HUGE_VAL;
    double p = precision;
    int16_t propre = 0;
    double F = RepartitionStudentNonCentree(x, nu2, delta * s, p, propre);
    const double lf = lnf0 + (nu1 - 1) * std::log(s) - h * s * s;
    // Where the series refuses the noncentrality, the same tail P(Z + δs <=
    // x·s2) as the Lambda-prime law's integral, relative to itself too.
    if (propre < 0 || !(F >= 0)) {
      F = QueueDirecteLambdaPrime(-delta * s, nu2, -x);
      propre = F >= 0 && F <= 1 ? 0 : -1;
    }
    if (propre < 0 || !(F >= 0)) {
      lEchec = std::max(lEchec, lf);
      return lf;
    }
    return lf + std::log(F);
  };
  // The range of s: r = s² with r - 1 - ln r <= 1600/ν1, by bisection on
  // either side of 1.
  const double c = 1600 / nu1;
  auto racine = [&](double bas, double haut) {
    for (int i = 0; i < 200; ++i) {
      const double m = (bas + haut) / 2;
      ((m - 1 - std::log(m) > c) == (bas < 1) ? bas : haut) = m;
    }
    return (bas + haut) / 2;
  };
  const double rBas = c > 700 ? 0 : racine(0, 1), sBas = std::sqrt(rBas);
  const double sHaut = std::sqrt(racine(1, 4 + 2 * c));
  std::vector<double> grille;
  for (int k = 0; k <= 64; ++k) grille.push_back(sBas + (sHaut - sBas) * k / 64);
  for (int k = 7; k <= 40; k += 3) grille.push_back(sBas + std::ldexp(sHaut - sBas, -k));
  std::sort(grille.begin(), grille.end());
  const auto [mode, lMax] = SommetUnimodal(lng, grille, 1e-6 * sHaut, 100);
  if (!(lMax > -HUGE_VAL)) return lEchec > -HUGE_VAL ? std::nan("") : 0.0;
  // The rule over the range where the integrand is within e^-80 of its top
  // (by bisection, the logarithm being concave), not spread over the whole
  // χ range.
  auto borne = [&](double bout) {
    if (lng(bout) >= lMax - 80) return bout;
    double dedans = mode, dehors = bout;
    for (int i = 0; i < 40; ++i) {
      const double m = (dedans + dehors) / 2;
      (lng(m) < lMax - 80 ? dehors : dedans) = m;
    }
    return dehors;
  };
  auto integrande = [&](double s, double, double) { return std::exp(lng(s) - lMax); };
  const double S = IntegreDoubleExponentielle(borne(sBas), mode, integrande, 1e-11) +
                   IntegreDoubleExponentielle(mode, borne(sHaut), integrande, 1e-11);
  return lEchec > lMax - 25 ? std::nan("") : std::exp(lMax + std::log(S));
}

}  // namespace

double QueueKPrime(double x, double nu1, double nu2, double delta, double precision, int16_t& err) {
  if (nu1 < 1e10 && nu2 >= 1e10) return QueueLambdaPrime(x, nu1, delta, precision, err);
  const int16_t entree = err;
  const double v = RepartitionKPrime(x, nu1, nu2, delta, precision, err);
  // Where the integral serves.
  const bool directe =
      nu1 < 1e10 && nu2 < 1e10 && std::fabs(delta) >= 1e-14 && std::isfinite(delta) && std::isfinite(x);
  // Where the series fails (its rounding charge at a large noncentrality),
  // the integral holds the whole law, as for the Lambda-prime law.
  if (err == -1 && directe) {
    const double d = QueueDirecteKPrime(x, nu1, nu2, delta, precision);
    if (d >= 0 && d <= 1) {
      err = entree;
      return d;
    }
  }
  if (err < 0 || v < 0 || v > 1) return v;
  // Near 1 the value is checked on 1 less the upper tail, the lower one of
  // -K': a 1 (the moments' cut-off at a large noncentrality, where the law's
  // power tails reach far beyond it) and the series' drift there (1e-6 at
  // δ = 67) give way to it.
  if (v > 1 - kQueueRelative && directe) {
    const double d = QueueDirecteKPrime(-x, nu1, nu2, -delta, precision);
    if (d >= 0 && d <= 1 && (v == 1 || std::fabs(1 - d - v) > 10 * precision)) return 1 - d;
  }
  if (v < kQueueRelative && directe) {
    const double d = QueueDirecteKPrime(x, nu1, nu2, delta, precision);
    if (d >= 0 && d <= 1) {
      err = 0;
      return d;
    }
    if (v < kChiffresSerie * precision) err = -1;
  }
  return v;
}

namespace {

// The secant on g(y) = ln P(X <= -e^y) - ln t against y (a power law's
// tail is a line there, of slope -puissance, the first slope taken), inside
// the bracket its points give, from y until |g| <= 1e-13; the last g, NaN
// where the tail fails or underflows.
template <class Ecart>
double SecanteQueuePuissance(double& y, double puissance, Ecart ecart) {
  double g = ecart(y), pente = -puissance;
  double bas = -HUGE_VAL, haut = HUGE_VAL;  // the tail above and below t
  for (int i = 0; i < 60 && std::isfinite(g) && std::fabs(g) > 1e-13; ++i) {
    (g > 0 ? bas : haut) = y;
    double suivant = y - g / pente;
    if (!(suivant > bas && suivant < haut))
      suivant = std::isfinite(bas) && std::isfinite(haut) ? (bas + haut) / 2 : y - g / puissance;
    if (suivant == y) break;
    const double gs = ecart(suivant);
    if (gs != g) pente = (gs - g) / (suivant - y);
    if (!(pente < 0)) pente = -puissance;
    y = suivant;
    g = gs;
  }
  return g;
}

// Below this tail the K-prime guess is finished on the law's own tail.
constexpr double kQueueProfonde = 1e-10;

// The K-prime guess q deep in a tail, where the density that the search's
// Newton steps need underflows (near 1e-350 at the 1e-300 quantile of ν2 =
// 6) and the search's stages from the mean fall far short of a quantile near
// 1e50 (each step an integral: minutes before the refusal): the secant on
// the logarithm of the tail, within 1e-13 of its target, from the guess
// (within 1e-9 there: Student's quantile is Hill's). The upper tail is the
// lower one of -K', at -δ. False, q left as it was, where the tail fails.
bool AffineQueueKPrime(double p, double pc, double nu1, double nu2, double delta, double& q) {
  const double d = p < pc ? delta : -delta, lnt = std::log(std::min(p, pc));
  auto ecart = [&](double y) {
    int16_t err = 0;
    const double v = QueueKPrime(-std::exp(y), nu1, nu2, d, 1e-13, err);
    return err < 0 || !(v > 0) ? std::nan("") : std::log(v) - lnt;
  };
  double y = std::log(std::fabs(q));
  const double g = SecanteQueuePuissance(y, nu2, ecart);
  if (!(std::fabs(g) <= 1e-9 && y < std::log(1e308))) return false;
  q = p < pc ? -std::exp(y) : std::exp(y);
  return true;
}

// A first guess at the K-prime quantile in a tail, for the search's Newton
// steps, from the tail's power law: as for the noncentral t beyond its series,
// P(K' > x) = (ν2/2)^(ν2/2) E[W₊^ν2]/Γ(ν2/2 + 1) x^-ν2 (1 + o(1)), W = δ·s + Z,
// s = √(V1/ν1): Student's tail on ν2 degrees of freedom scaled by σ =
// (E[W₊^ν2]/E[Z₊^ν2])^(1/ν2), so the guess is σ times t's quantile (within
// 0.2 % at 1e-12 and 4 % at 1e-6 for ν1 = 5, ν2 = 10, δ = 1.5). E[W₊^ν2] is
// the trapezoid rule in u = ln s, 14 widths about the integrand's top. None in
// the body, nor above 30 degrees of freedom, where the power law sets in far
// beyond the quantiles asked (but below kQueueProfonde, where the secant on
// the law's own tail finishes the guess), nor where a limit law or a huge δ
// serve.
bool DepartKPrime(double p, double pc, double nu1, double nu2, double delta, double& q) {
  if (!(std::min(p, pc) < kPetiteQueue && nu1 >= 1 && nu1 < 1e10 && nu2 >= 1 &&
        (nu2 <= 30 || std::min(p, pc) < kQueueProfonde) && std::fabs(delta) <= 1e3))
    return false;
  double t = 0;
  if (!DepartStudent(p, pc, nu2, t)) return false;
  // The lower tail is the upper one of -K', whose W is -δ·s + Z.
  const double d = p < pc ? -delta : delta;
  auto L = [&](double u) {
    const double s = std::exp(u);
    return nu1 * u - 0.5 * nu1 * s * s + LnMomentPartiePositive(nu2, d * s);
  };
  // The top by golden section over s from e^-12 to e^6.
  constexpr double kOr = 0.6180339887498949;
  double bas = -12, haut = 6, a = haut - kOr * (haut - bas), b = bas + kOr * (haut - bas), La = L(a), Lb = L(b);
  for (int i = 0; i < 50; ++i) {
    if (La < Lb) {
      bas = a, a = b, La = Lb, b = bas + kOr * (haut - bas), Lb = L(b);
    } else {
      haut = b, b = a, Lb = La, a = haut - kOr * (haut - bas), La = L(a);
    }
  }
  const double sommet = (bas + haut) / 2, h = 1e-3, Ls = L(sommet);
  const double courbure = -(L(sommet + h) - 2 * Ls + L(sommet - h)) / (h * h);
  const double largeur = 1 / std::sqrt(std::max(courbure, 1e-6));
  constexpr int kPoints = 200;
  const double debut = sommet - 14 * largeur, pas = 28 * largeur / kPoints;
  double S = 0;
  for (int k = 0; k <= kPoints; ++k) S += (k == 0 || k == kPoints ? 0.5 : 1.0) * std::exp(L(debut + k * pas) - Ls);
  const double h1 = nu1 / 2, lnDensite = std::log(2.0) + h1 * std::log(h1) - std::lgamma(h1);
  const double lnEW = lnDensite + Ls + std::log(S * pas);
  const double lnEZ = (nu2 / 2 - 1) * std::log(2.0) + std::lgamma((nu2 + 1) / 2) - 0.5 * std::log(std::numbers::pi);
  q = std::exp((lnEW - lnEZ) / nu2) * t;
  if (!std::isfinite(q)) return false;
  // Short of 4 standard deviations beyond the mean on the tail's side, the
  // body still shapes the tail and Newton steps from the guess wander.
  const bool profonde = std::min(p, pc) < kQueueProfonde;
  if (nu2 <= 2) {
    if (profonde) AffineQueueKPrime(p, pc, nu1, nu2, delta, q);
    return true;
  }
  const double c = std::exp(0.5 * (std::log(nu2) - std::log(nu1)) + std::lgamma((nu2 - 1) / 2) -
                            std::lgamma(nu2 / 2) + std::lgamma((nu1 + 1) / 2) - std::lgamma(nu1 / 2));
  const double r = nu2 / (nu2 - 2), ecart = std::sqrt(delta * delta * (r - c * c) + r);
  if (!((p < pc ? c * delta - q : q - c * delta) >= 4 * ecart)) return false;
  // Above 30 degrees of freedom the guess serves only finished.
  return !profonde || AffineQueueKPrime(p, pc, nu1, nu2, delta, q) || nu2 <= 30;
}

// The doubly noncentral t's quantile deep in a tail, where the density a
// Newton step needs underflows (near 1e-360 at the 1e-300 quantile of ν = 5)
// and the search's stages from the mean fall short of it. Near 0 the χ'²
// density is e^(-λ/2) times the central one, so that P(T'' <= -x) is
// e^(-λ/2) (ν/2)^(ν/2) E[(Z - δ)₊^ν]/Γ(ν/2 + 1) x^-ν (1 + O(1/x²)), the
// noncentral t's power law; from that power, the secant on ln P against
// ln x on the law's own distribution function, inside the bracket its points
// give, until the tail is within 1e-13 of its target (at 1e-300 the power
// alone is). The upper tail is the lower one at -δ. None above 1e-10, where
// the search from the mean finds it, nor where x leaves the doubles. At
// λ = 0 it is the noncentral t's.
bool DepartStudentDoublementNonCentree(double p, double pc, double nu, double delta, double lambda, double& q) {
  const double t = std::min(p, pc);
  if (!(t > 0 && t < 1e-10 && nu > 0 && nu < 1e10 && lambda >= 0 && lambda < 1e4 && std::fabs(delta) <= 1e3))
    return false;
  const double d = p < pc ? delta : -delta, lnt = std::log(t);
  // The tail's logarithm less ln t at x = e^y, NaN where F fails or underflows.
  auto ecart = [&](double y) {
    int16_t err = 0;
    const double v = RepartitionStudentDoublementNonCentree(-std::exp(y), nu, d, lambda, 1e-13, err);
    return err < 0 || !(v > 0) ? std::nan("") : std::log(v) - lnt;
  };
  const double lnK =
      -lambda / 2 + (nu / 2) * std::log(nu / 2) + LnMomentPartiePositive(nu, -d) - std::lgamma(nu / 2 + 1);
  double y = (lnK - lnt) / nu;
  const double g = SecanteQueuePuissance(y, nu, ecart);
  if (!(std::fabs(g) <= 1e-9) || !(y < std::log(1e308))) return false;
  q = p < pc ? -std::exp(y) : std::exp(y);
  return true;
}

std::string_view VersMomentstnc(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p5 == 0) return Codetg;
  return Codetnc;
}

std::string_view VersMomentsKp(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p5 == 0) {
    p.p2 = p.p3;
    return Codetg;
  }
  if (std::fabs(p.p5) <= 100 && p.p3 > 1e7 && p.p3 > p.p2) return CodeLp;
  if (std::fabs(p.p5) <= 100 && p.p2 > 1e7 && p.p2 > p.p3) {
    p.p2 = p.p3;
    return Codetnc;
  }
  return CodeKp;
}

void MomentsKp(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p3 = parametres.p3, p5 = parametres.p5;
  const double n1 = p2, n2 = p3, d = p5;
  if (n1 == n2) L.Mediane(p5);
  // Order k needs more than k degrees of freedom in the denominator.
  const int n = OrdresExistants(n2, 1, 3);
  if (n == 0) return;
  const double c = vb::Exp((vb::Log(n2) - vb::Log(n1)) / 2 + LogRapportGammaStrict(n2 / 2, -0.5) +
                           LogRapportGammaStrict(n1 / 2, 0.5));
  const double m1 = c * d;
  if (n == 1) return L.Central(m1, 0, 0, 0, 1);
  const double r = vb::Divide(n2, n2 - 2);
  const double m2 = r * (d * d + 1);
  const double m3 = n < 3 ? 0 : vb::Divide(n2, n2 - 3) * (d * d * vb::Divide(n1 + 1, n1) + 3) * m1;
  L.Central(m1, d * (r - c * c) * d + r, 2 * m1 * m1 * m1 + m3 - 3 * m1 * m2, 0, n);
}

void MomentsLp(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5, p6 = parametres.p6;
  const double nu = p2, l = p5;
  int16_t f = 0;
  const double g = LogRapportGamma(nu / 2, 0.5, f);
  if (f == -1) vb::Raise(vb::err::InvalidArgument);
  double c, w;
  if (f == 9) {
    c = 1 - 1 / (4 * nu) + 1 / (32 * nu * nu) + 5 / (128 * std::pow(nu, 3)) - 21 / (2048 * std::pow(nu, 4)) -
        399 / (8192 * std::pow(nu, 5)) + 869 / (65536 * std::pow(nu, 6));
    w = 0;
  } else {
    c = vb::Exp((std::log(2.0) - vb::Log(nu)) / 2 + g);
    w = 2 * c * c - 2 + vb::Divide(1, nu);
  }
  const bool normale = l == 0 || (std::fabs(l) <= 100 && nu > 1e7);
  if (normale) {
    L.Mediane(l + p6);
    L.Mode(l + p6);
  }
  const double mo = c * l;
  L.Central(mo, l * l + 1 - mo * mo, w * l * l * mo, 3, normale ? 4 : 3);
  const double g1 = vb::Divide(L.mu3, std::pow(L.variance, 1.5));
  if ((g1 < 0) != (l < 0) && g1 != 0 && l != 0) {
    if (std::fabs(g1) >= 1e-8) L.f[3] = statut_loi::Echec;
    else L.mu3 = 0;
  }
}

void Momentstnc(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  const double nu = p2, d = p5;
  // Order k needs more than k degrees of freedom.
  const int n = OrdresExistants(nu, 1, 3);
  if (n == 0) return;
  int16_t f = 0;
  const double c = vb::Exp(0.5 * vb::Log(nu / 2) + LogRapportGamma(nu / 2, -0.5, f));
  const double m1 = c * d;
  if (n == 1) return L.Central(m1, 0, 0, 0, 1);
  const double r = vb::Divide(nu, nu - 2);
  const double m2 = r * (d * d + 1), m3 = n < 3 ? 0 : vb::Divide(nu, nu - 3) * (d * d + 3) * m1;
  L.Central(m1, d * (r - c * c) * d + r, 2 * m1 * m1 * m1 + m3 - 3 * m1 * m2, 0, n);
  if (n < 3) return;
  const double g1 = vb::Divide(L.mu3, std::pow(L.variance, 1.5));
  if ((g1 < 0) != (d < 0) && g1 != 0 && std::fabs(g1) < 1e-6) L.mu3 = 0;
}

double Tiragetnc(TirageFamille& t) {
  const double c = t.RacineKhiReduit(t.P[2]);
  return vb::Divide(t.Z() + t.P[5], c);
}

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

double Tiragetdnc(TirageFamille& t) {
  t.RefuseSi(t.P[2] < 1 && t.P[4] != 0);
  const double d = vb::Divide(t.NC(t.P[2], t.P[4]), t.P[2]);
  const double z = t.Z();
  return vb::Divide(z + t.P[5], vb::Sqr(d));
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesStudentNonCentrees() {
  static const Famille kFamilles[] = {
      {.code = CodeKp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && std::fabs(vb::Divide(NonCentralite(c), c.P7)) >= 10)
               return RepartitionKPrimeApprochee(c.z, c.P2, c.P3, NonCentralite(c), 0.001, e);
             return QueueKPrime(c.z, c.P2, c.P3, NonCentralite(c), c.acc, e);
           },
       // P((δ s1 + Z)/s2 > x) = P((-δ s1 + Z)/s2 < -x), the lower tail of the law at -δ.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && std::fabs(vb::Divide(NonCentralite(c), c.P7)) >= 10)
               return Complement(RepartitionKPrimeApprochee(c.z, c.P2, c.P3, NonCentralite(c), 0.001, e));
             return QueueKPrime(-c.z, c.P2, c.P3, -NonCentralite(c), c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteKPrime(v, NonCentralite(c), c.P2, c.P3, c.A1, c.A2, c.A3, c.var, e);
           },
       .approximation = ApproximationDensite<CodeKp, 1e-6>,
       .departQuantile =
           [](double p, double pc, double, double b, double c, double, double d, double& q) {
             return DepartKPrime(p, pc, b, c, d, q);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double P3, double, double) { return P2 > 0 && P3 > 0; },
       .notation = [](ValeursNotation& v) { return "K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")"; },
       .noms = {.commun = "K-prime"},
       .parametres = kNomsDegresExcentriciteEchelle,
       .versMoments = VersMomentsKp,
       .moments = MomentsKp,
       .tirage = TirageKp},
      {.code = CodeLp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && std::fabs(vb::Divide(NonCentralite(c), c.P7)) >= 10)
               return RepartitionApprochee(c.z, "Lp", 0, c.P2, 0, 0, NonCentralite(c), 0.001, e);
             return QueueLambdaPrime(c.z, c.P2, NonCentralite(c), c.acc, e);
           },
       // P(δ s + Z > x) = P(-δ s + Z < -x), the lower tail of the law at -δ.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && std::fabs(vb::Divide(NonCentralite(c), c.P7)) >= 10)
               return Complement(RepartitionApprochee(c.z, "Lp", 0, c.P2, 0, 0, NonCentralite(c), 0.001, e));
             return QueueLambdaPrime(-c.z, c.P2, -NonCentralite(c), c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLambdaPrime(v, NonCentralite(c), c.P2, c.A1, c.A2, c.A3, e);
           },
       .approximation = ApproximationDensite<CodeLp, 1e-6>,
       .formeApproximation = {.degresGardes = true},
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤L#@'{" + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {.commun = "Lambda-prime"},
       .parametres = kNomsDegresExcentricite,
       .moments = MomentsLp,
       .tirage = TirageLp},
      {.code = Codetnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && std::fabs(vb::Divide(NonCentralite(c), c.P7)) >= 10)
               return Complement(RepartitionApprochee(NonCentralite(c), "Lp", 0, c.P2, 0, 0, c.z, 0.001, e));
             double precision = c.acc;
             return RepartitionStudentNonCentree(c.z, c.P2, NonCentralite(c), precision, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && std::fabs(vb::Divide(NonCentralite(c), c.P7)) >= 10)
               return RepartitionApprochee(NonCentralite(c), "Lp", 0, c.P2, 0, 0, c.z, 0.001, e);
             double precision = c.acc;
             return ComplementStudentNonCentree(c.z, c.P2, NonCentralite(c), precision, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteStudentNonCentree(v, NonCentralite(c), c.P2, c.A1, c.A2, c.A3, c.var, e);
           },
       .approximation = ApproximationDensite<Codetnc, 1e-6>,
       // The doubly noncentral t at λ = 0.
       .departQuantile =
           [](double p, double pc, double, double b, double, double, double d, double& q) {
             return DepartStudentDoublementNonCentree(p, pc, b, d, 0, q);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "t#@'{" + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"t - Non-centrée", "t - Noncentral"},
       .parametres = kNomsDegresExcentricite,
       .versMoments = VersMomentstnc,
       .moments = Momentstnc,
       .tirage = Tiragetnc},
      {.code = Codetdnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudentDoublementNonCentree(c.z, c.P2, NonCentralite(c), c.P4, c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudentDoublementNonCentree(-c.z, c.P2, -NonCentralite(c), c.P4, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteStudentDoublementNonCentree(v, c.P2, NonCentralite(c), c.P4, e);
           },
       .departQuantile =
           [](double p, double pc, double, double b, double, double e, double d, double& q) {
             return DepartStudentDoublementNonCentree(p, pc, b, d, e, q);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double P4, double) { return P2 > 0 && P4 >= 0; },
       .notation = [](ValeursNotation& v) { return "t#@\"{" + v.s[2] + "#(" + v.f[5] + "," + v.s[4] + ")"; },
       .noms = {"t - Doublement non-centrée", "t - Doubly noncentral "},
       .parametres = kNomsDegresExcentricite,
       .moments = SansMoments,
       .tirage = Tiragetdnc,
       .lecture = LectureSecondNonCentre},
      {.code = CodeAL,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             double p1 = c.acc, p2 = c.acc;
             const double droite = RepartitionStudentNonCentree(c.z, c.P2, c.P5, p1, e);
             if (e == -1 || droite < 0) return -1.0;
             const double gauche = RepartitionStudentNonCentree(-c.z, c.P2, c.P5, p2, e);
             if (e == -1 || gauche < 0) return -1.0;
             return 1 - droite - gauche;
           },
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; }},
  };
  return kFamilles;
}
