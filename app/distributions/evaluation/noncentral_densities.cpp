#include "app/distributions/evaluation/noncentral_densities.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/codes/family_rows.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/student.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/numeric_constants.h"
#include "engine/numlib/probability/saddle_point_terms.h"

using vb::Divide;
using vb::Log;

namespace {

constexpr double kLnRacinePi = 0.5723649429247;

double Eb(double e) { return e >= kBorneExpInf ? std::exp(e) : 0.0; }

void Marque22(int16_t& err) {
  if (err != -1) err = 22;
}

// A trapped body whose run-time errors give -1 with the flag -1.
template <class Body>
double Piege(int16_t& err, Body&& body) {
  return SousPiege(err, -1, -1.0, body);
}

double LogAjoute(double L, double A) { return std::log(std::exp(A - L) + 1) + L; }

double LRG(double x, double a) {
  int16_t f = 0;
  const double v = LogRapportGamma(x, a, f);
  if (f == -1) vb::Raise(vb::err::InvalidArgument);
  return v;
}

// The series of the laws of the noncentral t kind at a positive point (all
// terms positive), even and odd terms from A0 and A1 with A(j + 2) = A(j) +
// ρ(j). Gives the log of the sum in L, or false when the loop passes its cap.
template <class Rho>
bool SerieTypeT(double A0, double A1, Rho rho, int cap, double& L) {
  L = LogAjoute(A0, A1);
  int j = 0;
  double precedent;
  do {
    A0 += rho(j);
    A1 += rho(j + 1);
    precedent = L;
    L = LogAjoute(L, A0);
    L = LogAjoute(L, A1);
    j += 2;
  } while (std::fabs(L - precedent) >= 1e-14 && j <= cap);
  return j <= cap;
}

// ln E[e^(-b·χ)] for χ a chi variable with k > 0 degrees of freedom: for
// b ≥ 0 the odd terms of the t-kind series at a negative point are this
// factor's alternating expansion, which cancels, while the integral
// ∫ u^(k-1) e^(-u²/2 - b·u) du has positive terms; for b < 0 it stands in for
// a series too long for its cap. Each of the two integrals (at b and at 0) is
// taken by the trapezoid rule in ln u about its peak v, where the integrand
// is smooth and unimodal and the rule converges geometrically; their ratio
// needs no gamma function.
double LnMomentExpChi(double k, double b) {
  // ln of Σ_i e^(H(s + i·h) - H(s)) h, H(s) = k·s - e^(2s)/2 - b·e^s, e^s = v.
  auto somme = [](double v, double b) {
    const double h = std::min(1 / (3 * std::sqrt(2 * v * v + b * v)), 0.1);
    auto terme = [&](double t) { return std::exp(v * v * (t - std::expm1(2 * t) / 2) + b * v * (t - std::expm1(t))); };
    double S = 1;
    for (int sens : {1, -1}) {
      for (int i = 1;; ++i) {
        const double T = terme(sens * i * h);
        S += T;
        if (T < 1e-17 * S) break;
        if (i > 100000) vb::Raise(vb::err::InvalidArgument);
      }
    }
    return std::log(S * h);
  };
  const double v0 = std::sqrt(k), r = std::sqrt(b * b + 4 * k);
  const double vb = b >= 0 ? 2 * k / (b + r) : (r - b) / 2;
  // vb - v0 without the difference of near neighbours.
  const double dv = b >= 0 ? -v0 * (b + b * b / (2 * v0 + r)) / (b + r) : (b * b / (r + 2 * v0) - b) / 2;
  const double lnRapport = vb < v0 / 2 ? std::log(vb) - std::log(v0) : std::log1p(dv / v0);
  return k * lnRapport - dv * (vb + v0) / 2 - b * vb + somme(vb, b) - somme(v0, 0);
}

// ln(1 + p·(e^t - 1)), q = 1 - p, in a form for each reach of t (a small ν
// makes the walks below long).
double LnUnPlusFraction(double p, double q, double t) {
  if (t > 1) return t + std::log(p + q * std::exp(-t));
  if (t < -1) return std::log(q + p * std::exp(t));
  return std::log1p(p * std::expm1(t));
}

// Adds e^lp to the sum held as somme·e^M, M the largest term so far.
void AjouteEnLog(double lp, double& M, double& somme) {
  if (lp > M) {
    somme = somme * std::exp(M - lp) + 1;
    M = lp;
  } else {
    somme += std::exp(lp - M);
  }
}

// ln E[(1 + 2w·√(Y(1 - Y)))^(-(a+b)/2)] for Y a beta(b/2, a/2) variable and
// w ≥ 0: E[e^(-w·χa·χb)] for two independent chi variables, the K-prime's
// counterpart of the factor above, reduced to one angle. The trapezoid rule in
// the logit s of Y walks out from the weights' peak s0 = ln(b/a), where
// 2√(Y(1 - Y)) = 1/cosh(s/2); both sums share the nodes. The factor is at
// most 1, so the walk stops once the weights' remaining tail, geometric by
// their log-concavity, is below the sum's last digit.
double LnMoyennePenaliteBeta(double a, double b, double w) {
  const double c = (a + b) / 2, y0 = b / (a + b), z0 = a / (a + b), s0 = std::log(b / a);
  const double h = std::min(1 / (3 * std::sqrt(c * (y0 * z0 + w / 4))), 0.1);
  double poids = 0, M = -HUGE_VAL, somme = 0;  // somme relative to e^M
  // Adds the node s0 + t; true once the rest of the walk that way cannot count.
  auto ajoute = [&](double t) {
    const double lw = -(b / 2) * LnUnPlusFraction(z0, y0, -t) - (a / 2) * LnUnPlusFraction(y0, z0, t);
    const double lp = lw - c * std::log1p(w / std::cosh((s0 + t) / 2));
    poids += std::exp(lw);
    AjouteEnLog(lp, M, somme);
    const double pente = std::fabs((b / 2) * z0 / (z0 + y0 * std::exp(t)) - (a / 2) * y0 / (y0 + z0 * std::exp(-t)));
    const double r = std::exp(-pente * h);
    return r < 1 && lw + std::log(r / (1 - r)) < M + std::log(1e-17 * somme);
  };
  ajoute(0);
  for (int sens : {1, -1}) {
    for (int i = 1; !ajoute(sens * i * h); ++i) {
      if (i > 1000000) vb::Raise(vb::err::InvalidArgument);
    }
  }
  return M + std::log(somme) - std::log(poids);
}

// ln E[(1 - (1 - e)·2√(Y(1 - Y)))^(-(a+b)/2)], Y as above and 0 < e <= 1:
// the same mean at w = e - 1 < 0, E[e^(|w|·χa·χb)], the K-prime's density at
// x > 0 with positive terms where its series runs past its cap. Its factor
// peaks at Y = 1/2, within about √(e/c) when e is small (next to the mode at
// a large noncentrality), far narrower than the weights: the step follows the
// narrower of the two, and the walk passes both tops before its geometric
// stop (the factor falling from there on), which holds the weights' sum to
// the same digits. e is given apart: 1 - |w| loses its digits to the
// rounding of w.
double LnMoyenneGainBeta(double a, double b, double e) {
  const double c = (a + b) / 2, y0 = b / (a + b), z0 = a / (a + b), s0 = std::log(b / a);
  const double h = std::min({1 / (3 * std::sqrt(c * y0 * z0)), 2 * std::sqrt(e / (c + 1)) / 3, 0.1});
  // ln(1 - (1 - e)/cosh v): near v = 0 as (2 sinh²(v/2) + e)/cosh v.
  auto lnFacteur = [&](double v) {
    const double sech = 1 / std::cosh(v);
    if (sech < 0.5) return std::log1p(-(1 - e) * sech);
    const double sh = std::sinh(v / 2);
    return std::log(2 * sh * sh + e) + std::log(sech);
  };
  double poids = 0, M = -HUGE_VAL, somme = 0;  // somme relative to e^M
  auto ajoute = [&](int sens, double t) {
    const double lw = -(b / 2) * LnUnPlusFraction(z0, y0, -t) - (a / 2) * LnUnPlusFraction(y0, z0, t);
    const double lp = lw - c * lnFacteur((s0 + t) / 2);
    poids += std::exp(lw);
    AjouteEnLog(lp, M, somme);
    // Short of both tops the rest may still rise.
    if (sens * t < 0 || sens * (s0 + t) < 0) return false;
    const double pente = std::fabs((b / 2) * z0 / (z0 + y0 * std::exp(t)) - (a / 2) * y0 / (y0 + z0 * std::exp(-t)));
    const double r = std::exp(-pente * h);
    if (!(r < 1)) return false;
    // Both the mean and the weights' own sum must be complete.
    const double lr = std::log(r / (1 - r));
    return lp + lr < M + std::log(1e-17 * somme) && lw + lr < std::log(1e-17 * poids);
  };
  ajoute(0, 0);
  for (int sens : {1, -1}) {
    for (int i = 1; !ajoute(sens, sens * i * h); ++i) {
      if (i > 10000000) vb::Raise(vb::err::InvalidArgument);
    }
  }
  return M + std::log(somme) - std::log(poids);
}

// ln ∫ e^(g(t)) dt for g unimodal with its top near t0, by the trapezoid rule
// at step h walking out each way: the sum stops once the rest, geometric at
// the last fall (on the left at least pente per unit, the tail's limiting
// rate), is below its last digit.
template <class G>
double LnIntegraleUnimodale(G g, double t0, double h, double pente) {
  const double g0 = g(t0);
  double somme = 1;
  for (int sens : {1, -1}) {
    double precedente = g0;
    for (int i = 1;; ++i) {
      const double gi = g(t0 + sens * i * h);
      somme += std::exp(gi - g0);
      double chute = precedente - gi;
      if (sens < 0) chute = std::min(chute, pente * h);
      if (chute > 0 && gi - g0 - std::log(std::expm1(chute)) < std::log(1e-17 * somme)) break;
      if (i > 1000000) vb::Raise(vb::err::InvalidArgument);
      precedente = gi;
    }
  }
  return g0 + std::log(somme * h);
}

// ln E[S^c·F(S)] for S² a chi-square with ν = 2a degrees of freedom over ν,
// given lnF(ln S) = ln F(S), the integrand's top near S = s0 and its curvature
// there in ln S². With S² = e^t the chi-square's weight is a·e^(a·t - a·e^t)/Γ(a),
// which with Stirling's remainder and the deviance a·(e^t - 1 - t) keeps every
// piece of the exponent near its top at the size of the result's own
// logarithm, whatever ν: no large terms cancel.
template <class LnF>
double LnMoyenneKhi(double a, double c, LnF lnF, double s0, double courbure) {
  auto g = [&](double t) {
    // e^t - 1 - t without the difference near 0.
    double d;
    if (std::fabs(t) < 0.5) {
      double terme = t * t / 2;
      d = terme;
      for (int n = 3; std::fabs(terme) > 1e-17 * d; ++n) d += terme *= t / n;
    } else {
      d = std::expm1(t) - t;
    }
    return c * t / 2 + lnF(t / 2) - a * d;
  };
  const double h = std::min(1 / (3 * std::sqrt(std::max(courbure, 1e-4))), 0.1);
  const double constante =
      0.5 * std::log(a) - 0.5 * std::log(2 * M_PI) - tarvo::probability::StirlingRemainder(a, LnGamma);
  // Towards S = 0 the integrand falls at least as e^((a + c/2)·t).
  return constante + LnIntegraleUnimodale(g, 2 * std::log(s0), h, a + c / 2);
}

// The top in S of S^(ν+c)·e^(-νS²/2 - (pS - q)²/2), the root of
// (p² + ν)S² - pqS - (ν + c) = 0.
double SommetKhi(double nu, double c, double p, double q) {
  const double pq = p * q, P = p * p + nu, R = std::sqrt(pq * pq + 4 * P * (nu + c));
  return pq >= 0 ? (pq + R) / (2 * P) : 2 * (nu + c) / (R - pq);
}

// ln E[S^c φ(p·S - q)], S as above: the noncentral t at x (c = 1, p = x,
// q = δ) and the Lambda-prime (c = 0, p = δ, q = x), all terms positive.
double LnMoyenneNormaleKhi(double a, double c, double p, double q) {
  const double s0 = SommetKhi(2 * a, c, p, q);
  // Near S = 1, p·S - q as p·(S - 1) + (p - q): there, at a large p, the
  // product and q agree in their leading digits.
  const double ecart = p - q;
  auto lnPhi = [&](double lnS) {
    const double e = std::fabs(lnS) < 0.5 ? p * std::expm1(lnS) + ecart : p * std::exp(lnS) - q;
    return -kLnRacineDeuxPi - e * e / 2;
  };
  return LnMoyenneKhi(a, c, lnPhi, s0, (2 * p * p * s0 * s0 - p * q * s0) / 4 + a * s0 * s0);
}

// ln of the K-prime density at x, E[S2·φ(x·S2 - δ·S1)], as the mean over S2 of
// S2 times the Lambda-prime density at x·S2, all terms positive. The outer
// walk starts from the top of the joint exponent
// ν1·ln S1 - ν1·S1²/2 + (ν2 + 1)·ln S2 - ν2·S2²/2 - (x·S2 - δ·S1)²/2, concave,
// by Newton's steps from each coordinate's own top, with the Laplace curvature
// there in ln S2².
double LnKPrimeImbrique(double x, double delta, double nu1, double nu2) {
  double s2 = SommetKhi(nu2, 1, x, delta);
  double s1 = SommetKhi(nu1, 0, delta, x * s2);
  double F11 = 0, F22 = 0, F12 = x * delta;
  for (int i = 0; i < 100; ++i) {
    const double e = x * s2 - delta * s1;
    const double G1 = nu1 / s1 - nu1 * s1 + delta * e, G2 = (nu2 + 1) / s2 - nu2 * s2 - x * e;
    F11 = -nu1 / (s1 * s1) - nu1 - delta * delta;
    F22 = -(nu2 + 1) / (s2 * s2) - nu2 - x * x;
    const double det = F11 * F22 - F12 * F12;
    double d1 = -(F22 * G1 - F12 * G2) / det, d2 = -(F11 * G2 - F12 * G1) / det;
    // Short of the axes.
    while (s1 + d1 <= 0 || s2 + d2 <= 0) d1 /= 2, d2 /= 2;
    s1 += d1;
    s2 += d2;
    if (std::fabs(d1) <= 1e-13 * s1 && std::fabs(d2) <= 1e-13 * s2) break;
  }
  const double courbure = -(s2 * s2 / 4) * (F22 - F12 * F12 / F11);
  auto lnLambda = [&](double lnS) { return LnMoyenneNormaleKhi(nu1 / 2, 0, delta, x * std::exp(lnS)); };
  return LnMoyenneKhi(nu2 / 2, 1, lnLambda, s2, courbure);
}

double FormeNormale(double x, double loc, double scale, bool marque, int16_t& err) {
  const double v = Divide(DensiteNormale(Divide(x - loc, scale), err), scale);
  if (marque) Marque22(err);
  return v;
}

// The exact value by a positive-term mean; where that cannot answer (a point
// or a parameter whose square overflows), the caller's moment fit, marked 22.
template <class LnExact>
double ExacteOuApprochee(LnExact lnExact, double x, double loc, double scale, double dfa, int16_t& err) {
  try {
    return vb::Exp(lnExact());
  } catch (const std::exception&) {
    if (dfa == 0 && scale != 0) return FormeNormale(x, loc, scale, true, err);
    return DensiteApprochee(x, loc, scale, dfa, 0, 0, err);
  }
}

}  // namespace

double DensiteApprochee(double x, double loc, double scale, double nu1, double nu2, int16_t positif, int16_t& err) {
  err = 0;
  double resultat = -1;
  try {
    if (nu1 == 0) {
      if (scale == 0) {
        err = -1;
        return -1;
      }
      return FormeNormale(x, loc, std::fabs(scale), true, err);
    }
    if (nu1 < 0.5 || (x < 0 && positif != 0)) {
      err = -1;
      return -1;
    }
    const double t = Divide((x - loc) * (scale < 0 ? -1 : 1), std::fabs(scale));
    // Below the shift the law has no value; its routine's -1 is not a density.
    if (t < 0) return -1;
    if (nu2 == 0) {
      resultat = DensiteKhiDeuxReduite(t, nu1, err) / std::fabs(scale);
      err = err != 0 ? int16_t{-1} : int16_t{22};
    } else {
      resultat = DensitePsiDeux(t, nu1, nu2, 0, 1e-4, err) / std::fabs(scale);
      Marque22(err);
    }
    return vb::Checked(resultat);
  } catch (const std::exception&) {
    err = -1;
    return std::isfinite(resultat) ? resultat : -1;
  }
}

double DensiteKhiDeuxNonCentree(double x, double nu, double lambda, int16_t& err) {
  if (!(nu > 0 && lambda >= 0 && std::isfinite(nu) && std::isfinite(lambda)) || std::isnan(x)) {
    err = -1;
    return -1;
  }
  if (x < 0) return -1;
  const double c = lambda / 2, h = nu / 2, y = x / 2;
  if (x == 0) {
    if (nu < 2) return -1;
    return nu == 2 ? 0.5 * std::exp(-c) : 0.0;
  }
  if (std::isinf(x)) return 0;
  // f = sum_j w_j D(h - 1 + j) / 2, w_j the Poisson(c) weights and
  // D(a) = y^a e^-y / Gamma(a + 1): the ratio of the terms, c y / ((j+1)(h+j)),
  // falls as j grows, so the sum starts at the largest term and each side stops
  // once its geometric rest is negligible.
  const double root = 0.5 * (std::sqrt((h - 1) * (h - 1) + 4 * c * y) - (h + 1));
  const double peak = c == 0 ? 0.0 : std::fmax(0.0, std::ceil(root));
  const auto logTerm = [](double a, double m) { return tarvo::probability::LogPoissonTerm(a, m, LnGamma); };
  const double a = h - 1 + peak;
  const double logD = a >= 0 ? logTerm(a, y) : logTerm(h, y) + std::log(h / y);
  const double logPeak = (c == 0 ? 0.0 : logTerm(peak, c)) + logD;
  constexpr double kReste = 1e-17;
  constexpr int kTermes = 1000000;
  double sum = 1, t = 1;
  int n = 0;
  for (double j = peak;; j += 1) {
    const double rho = (c / (j + 1)) * (y / (h + j));
    if (rho < 1 && t * rho <= kReste * (1 - rho) * sum) break;
    if (++n > kTermes) {
      err = -1;
      return -1;
    }
    t *= rho;
    sum += t;
  }
  t = 1;
  for (double j = peak; j > 0; j -= 1) {
    const double rho = (j / c) * ((h + j - 1) / y);
    if (rho < 1 && t * rho <= kReste * (1 - rho) * sum) break;
    if (++n > kTermes) {
      err = -1;
      return -1;
    }
    t *= rho;
    sum += t;
  }
  const double logValue = logPeak + std::log(sum) - std::log(2.0);
  // Near 0 with few degrees of freedom the density may exceed the doubles.
  if (logValue > kBorneExpSup) {
    err = -1;
    return -1;
  }
  return logValue < kBorneExpInf ? 0.0 : std::exp(logValue);
}

double DensitePsiDeux(double x, double nu1, double nu2, double theta, double tol, int16_t& err) {
  if (x < 0) return -1;
  return Piege(err, [&]() -> double {
    double x0 = x;
    bool reciproque = false;
    if (theta < 1e-14 && nu1 > nu2) {
      std::swap(nu1, nu2);
      reciproque = true;
      x0 = x;
      x = x < 1e-14 ? 1e14 : 1 / x;
    }
    if (!(theta >= 0 && nu1 > 0 && nu2 > 0 && !(theta > 0 && nu1 > 1e6) && tol > 1e-12 && tol < 1)) {
      err = -1;
      return -1;
    }
    // The limit of infinite second degrees of freedom, the noncentral chi-square
    // over its degrees of freedom: the series below would take it through
    // logarithms of 1e10 and lose digits there.
    if (nu2 >= 1e10 && !reciproque) return Facteur(DensiteKhiDeuxNonCentree(nu1 * x, nu1, theta, err), nu1);
    if (nu2 >= 1e10) nu2 = 1e10;
    const double y = nu1 * x, a = nu1 / 2, b = nu2 / 2, s = a + b;
    double S = 0;
    // The rules of the end hold at 0 itself: next to it, once up to 1e-14,
    // the density has its value (2.4e-10 at 1e-20 for the F law on 3 and 5
    // degrees of freedom, once 0).
    if (std::fabs(nu1 - 1) <= 1e-14) {
      if (y == 0.0) return -1;
      const double r = std::sqrt(y * theta);
      const double base = -0.5 * Log(y * nu2) + LnGamma(b + 0.5) - kLnRacinePi - LnGamma(b);
      const double Em = base + (b + 0.5) * Log(Divide(nu2, nu2 + theta + y - 2 * r));
      const double Ep = base + (b + 0.5) * Log(Divide(nu2, nu2 + theta + y + 2 * r));
      S = 0.5 * Eb(Em) + 0.5 * Eb(Ep);
    } else {
      double E0;
      const bool deux = std::fabs(a - 1) <= 1e-14;
      bool serie = true;
      if (!deux) {
        if (y == 0.0) {
          if (nu1 < 2) return -1;
          serie = false;
        } else {
          E0 = MoinsLnBeta(a, b) + b * Log(nu2) + (a - 1) * Log(y) - s * Log(nu2 + theta + y);
          S = Eb(E0);
        }
      } else {
        E0 = LnGamma(s) - LnGamma(b) + b * Log(nu2) - s * Log(nu2 + theta + y);
        S = Eb(E0);
      }
      if (serie && !(theta <= 1e-14 || (deux && y == 0.0))) {
        const double D = nu2 + theta + y, G = Log(Divide(y * theta, D * D));
        double L = E0, T = S, M = 0;
        bool arret = false;
        for (int k = 0; k < 30000; ++k) {
          M += k * T;
          const double r = Log(Divide((2.0 * k + s + 1) * (2.0 * k + s), (a + k) * (k + 1.0))) + G;
          L += r;
          T = Eb(L);
          if (r < 0 && S != 0) {
            const double q = r < kBorneExpInf ? 1 : 1 - std::exp(r);
            if ((T / q + 2e-14 * M) / S < tol) {
              arret = true;
              break;
            }
          }
          S += T;
        }
        if (!arret) {
          double loc = 0, echelle = 0, degres = 0, moyenne = 0, variance = 0;
          CalculeParametresApproximation("ps2", 0.01, nu1, nu2, 0, 0, theta, loc, echelle, degres, moyenne, variance);
          return DensiteApprochee(x0, loc, echelle, degres, 0, 1, err);
        }
      }
    }
    if (reciproque) {
      if (x0 == 0) return -1;
      return nu1 * S / (x0 * x0);
    }
    return nu1 * S;
  });
}

double DensiteFNonCentree(double x, double nu1, double& nu2, double lambda, double loc, double scale, double dfa,
                          int16_t& err) {
  if (nu2 >= 1e10) nu2 = 1e10;
  if (nu1 <= 0 || nu2 <= 0) {
    err = -1;
    return -1;
  }
  if (x < 0) return -1;
  GroupeFNonCentree& g = CacheDensite.fNonCentree;
  if (g.nu1 != nu1 || g.nu2 != nu2 || g.lambda != lambda) {
    g.nu1 = nu1, g.nu2 = nu2, g.lambda = lambda;
    g.serieEchouee = 0;
  }
  return Piege(err, [&]() -> double {
    if (lambda == 0) return DensitePsiDeux(x, nu1, nu2, 0, 1e-4, err);
    auto approximation = [&] {
      const double v = Divide(DensitePsiDeux(Divide(x - loc, scale), dfa, nu2, 0, 1e-4, err), scale);
      Marque22(err);
      return v;
    };
    if (std::fabs(lambda) > 200 || (g.serieEchouee != 0 && std::fabs(lambda) > 1e-14)) return approximation();
    if (nu2 > 1e6) {
      const double v = DensitePsiDeux(x, nu1, 1e100, lambda, 1e-4, err);
      Marque22(err);
      return v;
    }
    const double a = nu1 / 2, b = nu2 / 2, w = Divide(x * nu1, x * nu1 + nu2);
    if (x == 0.0) return nu1 > 2 ? 0.0 : -1.0;  // next to 0, its value
    double T = vb::Exp(-lambda / 2 + MoinsLnBeta(a, b) - Log(x) + a * Log(w) + b * Log(Divide(nu2, x * nu1 + nu2)));
    double S = T;
    int k = 0;
    do {
      T = T * ((a + b + k) / (a + k)) * 0.5 * lambda * w / (k + 1);
      S += T;
      ++k;
    } while (std::fabs(T) >= 1e-300 && k <= 5000);
    if (k < 5000) return S;
    g.serieEchouee = -1;
    return approximation();
  });
}

double DensiteBetaNonCentree(double x, double a, double b, double lambda, double loc, double scale, double dfa,
                             int16_t& err) {
  if (a <= 0 || b <= 0) {
    err = -1;
    return -1;
  }
  if (x < 0 || x > 1) return -1;
  // At the ends themselves; next to them, once up to 1e-13, the value.
  if (x == 0.0) return a > 1 ? 0.0 : -1.0;
  if (x == 1.0) return b > 1 ? 0.0 : -1.0;
  return Piege(err, [&] {
    const double y = (b / a) * x / (1 - x);
    double deuxB = 2 * b;
    const double F = DensiteFNonCentree(y, 2 * a, deuxB, lambda, loc, scale, dfa, err);
    return vb::Exp(Log(F) + Log(b) - Log(a) - 2 * Log(1 - x));
  });
}

double DensiteKDeux(double x, double nu1, double& nu2, double& nu3, double theta, double loc, double scale, double dfa,
                    int16_t& err) {
  if (!(nu1 > 0 && nu1 <= 1e6 && nu2 > 0 && nu3 > 0)) {
    err = -1;
    return -1;
  }
  if (x < 0) return -1;
  if (nu2 >= 1e10) nu2 = 1e10;
  if (nu3 >= 1e10) nu3 = 1e10;
  return Piege(err, [&]() -> double {
    if (theta == 0) return DensitePsiDeux(x, nu1, nu3, 0, 1e-4, err);
    if (std::fabs(theta) > 200) return DensiteApprochee(x, loc, scale, dfa, nu3, 0, err);
    const double a = nu1 / 2, b = nu2 / 2, c = nu3 / 2;
    if (x == 0.0) return nu1 > 2 ? 0.0 : -1.0;  // next to 0, once up to 1e-12, its value
    const double u = Divide(x * nu1, x * nu1 + nu3), r = Divide(theta, nu2 + theta);
    double T = vb::Exp(MoinsLnBeta(a, c) + b * Log(Divide(nu2, nu2 + theta)) - Log(x) + a * Log(u) +
                       c * Log(Divide(nu3, x * nu1 + nu3)));
    double S = T;
    int k = 0;
    do {
      T = T * ((b + k) / (a + k)) * (a + c + k) * r * u / (k + 1);
      S += T;
      ++k;
    } while (std::fabs(T) >= 1e-300 && k <= 5000);
    if (k < 5000) return S;
    err = -1;
    return -1;
  });
}

double DensiteLambdaDeux(double x, double nu1, double& nu2, double lambda, double loc, double scale, double dfa,
                         int16_t& err) {
  if (nu2 >= 1e10) nu2 = 1e10;
  if (!(nu1 > 0 && nu1 <= 1e6 && nu2 > 0)) {
    err = -1;
    return -1;
  }
  if (x < 0) return -1;
  return Piege(err, [&]() -> double {
    if (lambda == 0) return DensitePsiDeux(x, nu1, 1e100, 0, 1e-4, err);
    if (std::fabs(lambda) > 200) return DensiteApprochee(x, loc, scale, dfa, 0, 0, err);
    const double y = x * nu1, a = nu1 / 2, b = nu2 / 2;
    const double C = -a * std::log(2.0) + b * Log(Divide(nu2, nu2 + lambda));
    if (y == 0.0) return nu1 > 2 ? 0.0 : -1.0;  // next to 0, once up to 1e-16, its value
    double T = vb::Exp((a - 1) * Log(y) + C - y / 2 - LnGamma(a));
    double S = T;
    int k = 0;
    const double r = Divide(y * lambda, 2 * (nu2 + lambda));
    do {
      T = T * r * ((b + k) / (a + k)) / (k + 1);
      S += T;
      ++k;
    } while (std::fabs(T) >= 1e-300 && k <= 5000);
    if (k < 5000) return nu1 * S;
    err = -1;
    return -1;
  });
}

double DensiteLambdaPrime(double x, double delta, double nu, double loc, double scale, double dfa, int16_t& err) {
  if (nu >= 1e10) nu = 1e10;
  if (nu <= 0) {
    err = -1;
    return -1;
  }
  return Piege(err, [&]() -> double {
    if (delta == 0) return FormeNormale(x, loc, scale, false, err);
    // As for the noncentral t below.
    if (std::fabs(delta) > 15 || nu > 1000 || (dfa == 0 && scale != 0))
      return ExacteOuApprochee([&] { return LnMoyenneNormaleKhi(nu / 2, 0, delta, x); }, x, loc, scale, dfa, err);
    if (delta < 0) x = -x, delta = -delta;
    const double D = delta * delta + nu;
    const double C = -kLnRacineDeuxPi - x * x / 2;
    if (std::fabs(x) < 1e-16) return vb::Exp((nu / 2) * Log(nu / D) - kLnRacineDeuxPi);
    const double lx = Log(std::fabs(x)), ld = Log(delta);
    const double A0 = (nu / 2) * Log(nu / D);
    // The factor's argument, negative on the series' side.
    const double b = -x * delta / std::sqrt(D);
    if (x < 0) return vb::Exp(C + A0 + LnMomentExpChi(nu, b));
    const double A1 = LnGamma(nu / 2 + 0.5) - LnGamma(nu / 2) + A0 + 0.5 * Log(2 / D) + lx + ld;
    auto rho = [&](int j) { return -std::log(j + 2.0) - std::log(j + 1.0) + Log((j + nu) / D) + 2 * (lx + ld); };
    double L = 0;
    if (!SerieTypeT(A0, A1, rho, 10000, L)) L = A0 + LnMomentExpChi(nu, b);
    return vb::Exp(C + L);
  });
}

double DensiteKPrime(double x, double delta, double nu1, double nu2, double loc, double scale, double dfa,
                     double /*var*/, int16_t& err) {
  if (nu1 >= 1e10) nu1 = 1e10;
  if (nu2 >= 1e10) nu2 = 1e10;
  if (nu1 <= 0 || nu2 <= 0) {
    err = -1;
    return -1;
  }
  return Piege(err, [&]() -> double {
    if (delta == 0) {
      int16_t propre = 0;
      return DensiteStudent(x, nu2, propre);
    }
    // As for the noncentral t below, by the mean over both chi variables; the
    // fit is the law's at the caller's point, the mean's at either sign. A
    // large noncentrality alone stays with the series, which keeps 2e-12 there
    // at a small fraction of the mean's cost when a degree of freedom is small.
    const double point = x;
    auto imbrique = [&] { return LnKPrimeImbrique(x, delta, nu1, nu2); };
    if (nu1 > 1000 || nu2 > 1000 || (dfa == 0 && scale != 0))
      return ExacteOuApprochee(imbrique, point, loc, scale, dfa, err);
    if (delta < 0) x = -x, delta = -delta;
    const double D = delta * delta + nu1, Q = x * x + nu2, G = LRG(nu2 / 2, 0.5);
    const double C = -kLnRacinePi - 0.5 * Log(nu2) + (nu1 / 2) * Log(nu1 / D);
    if (std::fabs(x) < 1e-14) return vb::Exp(C + G);
    const double lq = (nu2 / 2 + 0.5) * Log(nu2 / Q);
    const double A0 = lq + G;
    if (x < 0) {
      const double w = -x * delta / (std::hypot(x, std::sqrt(nu2)) * std::sqrt(D));
      return vb::Exp(C + A0 + LnMoyennePenaliteBeta(nu1, nu2 + 1, w));
    }
    const double A1 = LRG(nu1 / 2, 0.5) + Log(nu2 / 2) + 0.5 * Log(2 / D) + 0.5 * Log(2 / Q) +
                      Log(std::fabs(x * delta)) + lq;
    const double k1 = Log(delta * delta / D), k2 = Log(x * x / Q);
    auto rho = [&](int j) { return Log((j + nu1) / (j + 2.0)) + Log((j + nu2 + 1) / (j + 1.0)) + k1 + k2; };
    double L = 0;
    if (!SerieTypeT(A0, A1, rho, 5000, L)) {
      // 1 - w² = (x²ν1 + δ²ν2 + ν1ν2)/((x² + ν2)(δ² + ν1)), without the difference.
      const double w2 = (x * x * delta * delta) / (Q * D);
      const double e = ((x * x * nu1 + delta * delta * nu2 + nu1 * nu2) / (Q * D)) / (1 + std::sqrt(w2));
      // Where that walk would pass its bound, the mean over both chi variables.
      try {
        L = A0 + LnMoyenneGainBeta(nu1, nu2 + 1, e);
      } catch (const std::exception&) {
        return ExacteOuApprochee(imbrique, point, loc, scale, dfa, err);
      }
    }
    return vb::Exp(C + L);
  });
}

double DensiteStudentNonCentree(double x, double delta, double nu, double loc, double scale, double dfa,
                                double /*nonLu*/, int16_t& err) {
  if (nu >= 1e10) nu = 1e10;
  if (nu <= 0) {
    err = -1;
    return -1;
  }
  return Piege(err, [&]() -> double {
    if (delta == 0) {
      int16_t propre = 0;
      return DensiteStudent(x, nu, propre);
    }
    // Where the series' terms reach e^(δ²/2) their sum carries δ²'s rounding, and
    // at many degrees of freedom (and where the law is all but normal) its
    // logarithms carry ν's: the mean over the chi variable has neither.
    if (std::fabs(delta) > 15 || nu > 1000 || (dfa == 0 && scale != 0))
      return ExacteOuApprochee([&] { return LnMoyenneNormaleKhi(nu / 2, 1, x, delta); }, x, loc, scale, dfa, err);
    if (delta < 0) x = -x, delta = -delta;
    const double Q = x * x + nu, G = LRG(nu / 2, 0.5);
    const double C = -kLnRacinePi - 0.5 * (delta * delta + Log(nu));
    if (std::fabs(x) < 1e-14) return vb::Exp(C + G);
    const double lx = Log(std::fabs(x)), ld = Log(delta);
    const double lq = (nu / 2 + 0.5) * Log(nu / Q);
    const double A0 = lq + G;
    // The factor's argument, negative on the series' side.
    const double b = -x * delta / std::hypot(x, std::sqrt(nu));
    if (x < 0) return vb::Exp(C + A0 + LnMomentExpChi(nu + 1, b));
    const double A1 = Log(nu / 2) + lq + 0.5 * Log(2 / Q) + ld + lx;
    auto rho = [&](int j) { return -std::log(j + 2.0) - std::log(j + 1.0) + Log((j + nu + 1) / Q) + 2 * (lx + ld); };
    double L = 0;
    if (!SerieTypeT(A0, A1, rho, 10000, L)) L = A0 + LnMomentExpChi(nu + 1, b);
    return vb::Exp(C + L);
  });
}

namespace {

constexpr double kArretRelatif = 1e-17;
constexpr int kTermesAuPlus = 20000;

// Σ_i Σ_j P_c1(i) P_c2(j) u^(a+i-1) w^(b+j-1) / B(a + i, b + j), w = 1 - u given
// apart, from i = j = 0: a row ends once past its Poisson mean its terms fall
// and are 1e-17 of it (or below the doubles), the rows likewise; -1 past the
// cap. Each term's logarithm follows its row by the ratio of neighbours.
double SommeBetaDouble(double u, double w, double a, double b, double c1, double c2) {
  const double lu = std::log(u), lw = std::log(w);
  const double lc1 = c1 > 0 ? std::log(c1) : 0, lc2 = c2 > 0 ? std::log(c2) : 0;
  double S = 0, ligne = 0, lp1 = -c1;
  for (int i = 0;; ++i) {
    const double s = a + i;
    double l = lp1 - c2 + (s - 1) * lu + (b - 1) * lw - std::lgamma(b) - std::lgamma(s) + std::lgamma(s + b);
    double somme = 0, lPrecedent = HUGE_VAL;
    for (int j = 0;; ++j) {
      const double terme = std::exp(l);
      somme += terme;
      // Falling terms past the mean: the rest is less than this one's share.
      const bool baisse = j >= c2 && l < lPrecedent;
      if (c2 == 0 || (baisse && (terme <= kArretRelatif * somme || l < -800))) break;
      lPrecedent = l;
      if (j >= kTermesAuPlus) return -1;
      const double t = b + j;
      l += lc2 - std::log(j + 1.0) + lw + std::log((s + t) / t);
    }
    const double precedente = ligne;
    ligne = somme;
    S += ligne;
    if (c1 == 0 || (i >= c1 && ligne <= precedente && ligne <= kArretRelatif * S)) break;
    if (i >= kTermesAuPlus) return -1;
    lp1 += lc1 - std::log(i + 1.0);
  }
  return S;
}

bool ParametresDoubles(double p1, double p2, double lambda1, double lambda2) {
  return p1 > 0 && p2 > 0 && lambda1 >= 0 && lambda2 >= 0 && std::isfinite(p1 + p2 + lambda1 + lambda2);
}

double Refus(int16_t& err) {
  err = -1;
  return -1;
}

}  // namespace

double DensiteBetaDoublementNonCentree(double x, double a, double b, double lambda1, double lambda2, int16_t& err) {
  if (!ParametresDoubles(a, b, lambda1, lambda2)) return Refus(err);
  if (!(x >= 0 && x <= 1)) return -1;
  if (x == 0) return a > 1 ? 0.0 : -1.0;
  if (x == 1) return b > 1 ? 0.0 : -1.0;
  const double v = SommeBetaDouble(x, 1 - x, a, b, lambda1 / 2, lambda2 / 2);
  return v >= 0 && std::isfinite(v) ? v : Refus(err);
}

double DensiteFDoublementNonCentree(double x, double nu1, double nu2, double lambda1, double lambda2, int16_t& err) {
  if (!ParametresDoubles(nu1, nu2, lambda1, lambda2)) return Refus(err);
  if (!(x >= 0)) return -1;
  if (x == 0) return nu1 > 2 ? 0.0 : -1.0;
  if (std::isinf(x)) return 0;
  // u and w from x each, so that neither loses its digits near its end.
  const double u = nu1 * x / (nu1 * x + nu2), w = nu2 / (nu1 * x + nu2);
  const double v = SommeBetaDouble(u, w, nu1 / 2, nu2 / 2, lambda1 / 2, lambda2 / 2);
  return v >= 0 && std::isfinite(v) ? v * (nu1 / nu2) * w * w : Refus(err);
}

// Σ_k P_c(k)·s_k·f(t·s_k; ν + 2k, δ), s_k = sqrt((ν + 2k)/ν), f the noncentral
// t density, from k = 0 until past the mean the terms fall and are 1e-17 of
// the sum.
double DensiteStudentDoublementNonCentree(double x, double nu, double delta, double lambda, int16_t& err) {
  if (!(nu > 0 && lambda >= 0 && std::isfinite(nu + lambda + delta))) return Refus(err);
  if (std::isnan(x)) return Refus(err);
  if (std::isinf(x)) return 0;
  const double c = lambda / 2, lc = c > 0 ? std::log(c) : 0;
  double S = 0, terme = 0, lp = -c;
  for (int k = 0;; ++k) {
    const double s = std::sqrt((nu + 2 * k) / nu);
    int16_t propre = 0;
    const double f = DensiteStudentNonCentree(x * s, delta, nu + 2 * k, 0, 0, 0, 0, propre);
    if (propre != 0 || f < 0) return Refus(err);
    const double precedent = terme;
    terme = std::exp(lp) * s * f;
    S += terme;
    if (c == 0 || (k >= c && terme <= precedent && terme <= kArretRelatif * S)) break;
    if (k >= kTermesAuPlus) return Refus(err);
    lp += lc - std::log(k + 1.0);
  }
  return std::isfinite(S) ? S : Refus(err);
}
