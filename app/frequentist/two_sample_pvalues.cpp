#include "app/frequentist/two_sample_pvalues.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/numeric_constants.h"

namespace {


// The body under the trap: a run-time error is the failure -1 with err -1.
template <class Body>
double Piege(int16_t& err, Body&& body) {
  try {
    return vb::Checked(body());
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

double Echec(int16_t& err) {
  err = -1;
  return -1;
}

// The upper tail of a chi-square with one degree of freedom, halved, taken
// from the other side when the observed value lies below the hypothesis. The
// tail comes from the library directly: as 1 minus the distribution function
// a small p-value kept only its absolute accuracy.
double DemiQueue(double Q, bool complement, int16_t& err) {
  const double queue = RepartitionKhiDeuxComplement(Q, 1, err);
  if (err == -1) return -1;
  const double p = queue / 2;
  return complement ? 1 - p : p;
}

// p = 0.5, 1 or 0 by the sign of E when the variance vanishes.
double SelonSigne(double E) { return E == 0 ? 0.5 : (E < 0 ? 1.0 : 0.0); }

// The numerator of the score equation in p = p1 under p1 - p2 = Δ.
double G(double p, double x1, double x2, double n1, double n2, double d) {
  return x1 * (1 - p) * (p - d) * (1 - p + d) - (n1 - x1) * p * (p - d) * (1 - p + d) +
         x2 * p * (1 - p) * (1 - p + d) - (n2 - x2) * p * (1 - p) * (p - d);
}

// The terms x·ln(p̃/p̂) + (n - x)·ln((1 - p̃)/(1 - p̂)) of one sample.
double TermesVraisemblance(double x, double n, double pTilde, double pChapeau) {
  if (pTilde == pChapeau) return 0;
  double S = 0;
  if (pChapeau != 0) S += x * vb::Log(vb::Divide(pTilde, pChapeau));
  if (pChapeau != 1) S += (n - x) * vb::Log(vb::Divide(1 - pTilde, 1 - pChapeau));
  return S;
}

// P(X1 > x1) + w·P(X1 = x1) under the odds ratio ψ.
double PValeurOddsRatioConditionnelle(double w, double psi, double x1, double x2, double n1, double n2,
                                      int16_t& err) {
  const double m = x1 + x2, N = n1 + n2;
  // At the ends of psi the whole mass sits on one end of the support.
  auto masseEn = [&](double k) { return x1 < k ? 1.0 : (x1 == k ? w : 0.0); };
  if (psi <= 0) return masseEn(std::max(0.0, m - n2));
  if (psi >= 1e100) return masseEn(std::min(m, n1));
  int16_t e = 0;
  // X1 given the margins: the sample of the m successes, n1 of the N units marked.
  double F;
  if (w == 1) F = RepartitionHypergeometriqueNonCentree(x1 - 1, N, m, n1, psi, e);
  else if (w == 0) F = RepartitionHypergeometriqueNonCentree(x1, N, m, n1, psi, e);
  else F = RepartitionMidPHypergeometriqueNonCentree(x1, N, m, n1, psi, e);
  if (e == -1 || F < 0) return Echec(err);
  // Where the p-value is the smaller side it is taken directly, not as 1 - F:
  // P(X1 >= k) = P(Y1 <= n1 - k) for the failures Y1 = n1 - X1 of the first
  // group, whose law is the same with the other margin N - m and the odds
  // ratio 1/psi.
  if (F > 0.5 && 1 / psi < 1e100) {
    const double y1 = n1 - x1;
    double G;
    if (w == 1) G = RepartitionHypergeometriqueNonCentree(y1, N, N - m, n1, 1 / psi, e);
    else if (w == 0) G = RepartitionHypergeometriqueNonCentree(y1 - 1, N, N - m, n1, 1 / psi, e);
    else G = RepartitionMidPHypergeometriqueNonCentree(y1, N, N - m, n1, 1 / psi, e);
    if (e == -1 || G < 0) return Echec(err);
    return std::clamp(G, 0.0, 1.0);
  }
  return std::clamp(1 - F, 0.0, 1.0);
}

// The restricted estimate p̃2 under the odds ratio ψ, the pooled margin
// m = x1 + x2 kept: the positive root of k·p² + e·p - m = 0, taken in the
// form that neither cancels when 4k·m is small against e² nor overflows e².
double EstimationRestreinteOddsRatio(double psi, double x1, double x2, double n1, double n2) {
  const double m = x1 + x2;
  if (psi == 1) return vb::Divide(m, n1 + n2);
  const double k = (psi - 1) * n2;
  const double e = psi * n1 + n2 - m * (psi - 1);
  if (e == 0) return vb::Divide(vb::Sqr(vb::Checked(4 * k * m)), 2 * k);
  const double r = std::fabs(e) * vb::Sqr(vb::Checked(1 + 4 * (k / e) * (m / e)));
  return e > 0 ? vb::Divide(2 * m, e + r) : vb::Divide(r - e, 2 * k);
}

}  // namespace

double EstimationRestreinteDifferenceCubique(double x1, double n1, double x2, double n2, double delta, int16_t& err) {
  return Piege(err, [&] {
    if (x1 == 0) return 0.0;
    if (x1 == n1) return 1.0;
    const double p1 = vb::Divide(x1, n1), p2 = vb::Divide(x2, n2);
    if (p1 - p2 - delta == 0) return p1;
    const double t = vb::Divide(n2, n1);
    const double a = 1 + t;
    const double b = -(1 + t + p1 + t * p2 + delta * (t + 2));
    const double c = delta * delta + delta * (2 * p1 + t + 1) + p1 + t * p2;
    const double d = -p1 * delta * (1 + delta);
    const double b3a = b / (3 * a);
    const double v = b3a * b3a * b3a - b * c / (6 * a * a) + d / (2 * a);
    double u = vb::Sqr(b3a * b3a - c / (3 * a));
    if (v <= 0) u = -u;
    const double w = (kPiEcrit + ArcCosinus(vb::Divide(v, vb::Checked(u * u * u)))) / 3;
    return 2 * u * std::cos(w) - b3a;
  });
}

double EstimationRestreinteDifference(double x1, double x2, double n1, double n2, double delta) {
  const double lo = std::max(0.0, delta), hi = std::min(1.0, 1 + delta);
  if (x1 == 0 && x2 == 0) return delta >= 0 ? lo : 0;
  if (x1 == n1 && x2 == n2) return delta >= 0 ? 1 : hi;
  if (delta == -1) return 1e-9;
  if (delta == 1) return 0.999999999;
  auto g = [&](double p) { return G(p, x1, x2, n1, n2, delta); };
  const double m = (lo + hi) / 2;
  const double gm = g(m);
  if (std::fabs(gm) < 1e-8) return m;
  const double L = (hi - lo) / 200;
  double bas = 0, haut = 0;  // the bracket, G > 0 at its lower end
  double p = m;
  if (gm > 0) {
    int pas = 0;
    for (;;) {
      if (++pas > 10000) return hi;
      p = std::min(p + L, hi - 1e-9);
      const double gp = g(p);
      if (std::fabs(gp) < 1e-14) return p;
      if (gp < 0) break;
    }
    bas = p - L;
    haut = p;
  } else {
    int pas = 0;
    for (;;) {
      if (++pas > 1000) return lo;
      p = std::max(p - L, lo);
      const double gp = g(p);
      if (std::fabs(gp) < 1e-14) return p;
      if (gp > 0) break;
      if (p <= lo) return lo;
    }
    bas = p;
    haut = p + L;
  }
  for (int i = 0; i < 10000; ++i) {
    const double milieu = (bas + haut) / 2;
    const double gmilieu = g(milieu);
    if (std::fabs(gmilieu) < 1e-8) return milieu;
    if (gmilieu > 0) bas = milieu;
    else haut = milieu;
  }
  return -1;
}

double PValeurExacteDifference(const std::string& code, double delta, int32_t x1, int32_t x2, int32_t n1, int32_t n2,
                               int16_t& err) {
  return Piege(err, [&] {
    if (delta == -1) return 0.0;
    if (delta == 1) return 1.0;
    const double p1 = EstimationRestreinteDifference(x1, x2, n1, n2, delta);
    if (p1 == -1) vb::Raise(5);
    const double p2 = p1 - delta;
    // The observed lattice value, in integers: x1 - x2, or n2·x1 - n1·x2.
    const double t = n1 == n2 ? static_cast<double>(x1) - x2
                              : static_cast<double>(n2) * x1 - static_cast<double>(n1) * x2;
    int16_t e = 0;
    const double P0 = DensiteDifferenceBinomiales(t, p1, n1, p2, n2, e);
    const double F0 = RepartitionDifferenceBinomiales(t - 1, p1, n1, p2, n2, e);
    if (e == -1 || P0 < 0 || F0 < 0) vb::Raise(5);
    const double ecart = static_cast<double>(x1) / n1 - static_cast<double>(x2) / n2;
    double w = 0.5;
    if (code == "EXACT1")
      w = x1 == n1 && ecart == 1 ? 0 : 1;
    else if (code == "EXACT2")
      w = x1 == 0 && ecart == -1 ? 1 : 0;
    if (F0 > 0.5) {
      // The smaller side directly, 1 - F0 - w P0 = P(T > t) + (1 - w) P0, with
      // P(T > t) = P(-T <= -t - 1), -T being the same difference with the
      // groups exchanged: as a difference from 1 it kept only 1e-16 absolute.
      const double Tsup = RepartitionDifferenceBinomiales(-t - 1, p2, n2, p1, n1, e);
      if (e == -1 || Tsup < 0) vb::Raise(5);
      return std::clamp(Tsup + (1 - w) * P0, 0.0, 1.0);
    }
    // F0 rounds to 1 far in the tail: the difference would fall just below 0
    // and read as the failure value.
    return std::clamp(1 - F0 - w * P0, 0.0, 1.0);
  });
}

double PValeurDifferenceBinomiales(const std::string& code, double delta, double x1, double x2, double n1, double n2,
                                   int16_t& err) {
  const bool exacte = code == "EXACT1" || code == "EXACT2" || code == "MID";
  if (!exacte && code != "SCO1" && code != "SCO2" && code != "SCO1C" && code != "HM" && code != "TPF") return 0;
  int16_t e = 0;
  if (exacte) {
    const double p = Piege(e, [&] {
      return PValeurExacteDifference(code, delta, vb::CLng(x1), vb::CLng(x2), vb::CLng(n1), vb::CLng(n2), e);
    });
    return e == -1 ? Echec(err) : p;
  }
  if (code == "TPF") {
    if (delta == -1) return 0;
    if (delta == 1) return 1;
  }
  const double pt1 = EstimationRestreinteDifferenceCubique(x1, n1, x2, n2, delta, e);
  if (e == -1 || (code == "TPF" && pt1 == -1)) return Echec(err);
  return Piege(err, [&] {
    double pt2 = pt1 - delta;
    const double p1 = vb::Divide(x1, n1), p2 = vb::Divide(x2, n2), N = n1 + n2;
    const double E = p1 - p2 - delta;
    double V = vb::Checked(vb::Divide(pt1 * (1 - pt1), n1) + vb::Divide(pt2 * (1 - pt2), n2));
    if (code == "SCO1" || code == "SCO2") {
      if (code == "SCO2") V = vb::Checked(V * vb::Divide(N, N - 1));
      if (V <= 0) return SelonSigne(E);
      return RepartitionNormale(-E / std::sqrt(V), err);
    }
    if (code == "SCO1C") {
      const double cc = vb::Divide(n1 == n2 ? 2 : 1, n1 * n2 + N);
      if (V <= 0) return SelonSigne(E);
      const double D = std::fabs(E);
      const double Q = D <= cc ? 0 : vb::Checked((D - cc) * (D - cc) / V);
      return DemiQueue(Q, E - cc < 0, err);
    }
    if (code == "HM") {
      const double q1 = std::max(pt1, 0.0);
      pt2 = std::max(pt2, 0.0);
      const double Aobs = ArcSinus(vb::Sqr(p2)) - ArcSinus(vb::Sqr(p1));
      const double A0 = ArcSinus(vb::Sqr(pt2)) - ArcSinus(vb::Sqr(q1));
      const double Q = vb::Divide(4 * n1 * n2 * (Aobs - A0) * (Aobs - A0), N);
      return DemiQueue(Q, !(Aobs - A0 < 0), err);
    }
    const double S = TermesVraisemblance(x1, n1, pt1, p1) + TermesVraisemblance(x2, n2, pt2, p2);
    return DemiQueue(-2 * S, E < 0, err);
  });
}

double PValeurKoopman(const std::string& code, double phi, double x1, double x2, double n1, double n2, int16_t& err) {
  if (code != "KOOP") return 0;
  // The ends first: the quadratic of an unbounded φ would overflow.
  if (phi <= 1e-14) return 0;
  if (phi >= 1e100) return 1;
  return Piege(err, [&] {
    const double N = n1 + n2;
    const double B = (x2 + n1) * phi + x1 + n2;
    const double A = B * B - 4 * phi * N * (x1 + x2);
    if (A < 0) vb::Raise(5);
    const double pt1 = vb::Divide(B - std::sqrt(A), 2 * N), pt2 = vb::Divide(pt1, phi);
    double Q = 0;
    if (pt1 != 0 && pt1 != 1) Q += vb::Divide((x1 - n1 * pt1) * (x1 - n1 * pt1), n1 * pt1 * (1 - pt1));
    if (pt2 != 0 && pt2 != 1) Q += vb::Divide((x2 - n2 * pt2) * (x2 - n2 * pt2), n2 * pt2 * (1 - pt2));
    return DemiQueue(Q, phi * vb::Divide(x2, n2) > vb::Divide(x1, n1), err);
  });
}

double PValeurOddsRatio(const std::string& code, double psi, double x1, double x2, double n1, double n2,
                        int16_t& err) {
  if (code == "ORI") return PValeurOddsRatioConditionnelle(1, psi, x1, x2, n1, n2, err);
  if (code == "ORE") return PValeurOddsRatioConditionnelle(0, psi, x1, x2, n1, n2, err);
  if (code == "ORM") return PValeurOddsRatioConditionnelle(0.5, psi, x1, x2, n1, n2, err);
  // No one-sided p-value function of Blaker's acceptability is defined for
  // the conditional law: a failure, not a value.
  if (code == "ORB") return Echec(err);
  if (code != "ODDSCORE") return 0;
  return Piege(err, [&] {
    const double pt2 = EstimationRestreinteOddsRatio(psi, x1, x2, n1, n2);
    const double pt1 = vb::Divide(psi * pt2, pt2 * (psi - 1) + 1);
    const double W = n1 * (vb::Divide(n1, n2 * pt2 * (1 - pt2)) + vb::Divide(1, pt1 * (1 - pt1)));
    const double ecart = vb::Divide(x1, n1) - pt1;
    return DemiQueue(vb::Checked(ecart * ecart * W), pt1 > vb::Divide(x1, n1), err);
  });
}

double PValeurOddsRatioCorrigee(double psi, double x1, double x2, double n1, double n2) {
  if (psi <= 0) return 0;
  if (psi >= 1e100) return 1;
  int16_t err = 0;
  return Piege(err, [&] {
    // 1 - p̃2 is the estimate for the failures under 1/ψ, which keeps its
    // digits where p̃2 nears 1; p̃1 and 1 - p̃1 follow as sums of positive terms.
    const double p2 = EstimationRestreinteOddsRatio(psi, x1, x2, n1, n2);
    const double q2 = EstimationRestreinteOddsRatio(1 / psi, n1 - x1, n2 - x2, n1, n2);
    const double s = q2 + psi * p2;
    const double p1 = vb::Divide(psi * p2, s), q1 = vb::Divide(q2, s);
    // The score on the log odds ratio, (x1 - n1·p̃1)(1/v1 + 1/v2) with
    // vi = ni·p̃i·q̃i, its variance 1/v1 + 1/v2 and its third moment.
    const double w1 = vb::Divide(1, n1 * p1 * q1), w2 = vb::Divide(1, n2 * p2 * q2);
    const double V = w1 + w2;
    const double z = (x1 - n1 * p1) * std::sqrt(V);
    const double gamma = vb::Divide((q1 - p1) * w1 * w1 - (q2 - p2) * w2 * w2, V * std::sqrt(V));
    // Z solves z = Z + (γ/6)(Z² - 1), the Cornish-Fisher form of the
    // correction, so that Z = ±u at the corrected limits; the root through z,
    // or the end of that branch when z lies beyond it.
    const double h = gamma / 6;
    const double D = vb::Checked(1 + 4 * h * (h + z));
    const double Z = D >= 0 ? 2 * (z + h) / (1 + std::sqrt(D)) : vb::Divide(-1, 2 * h);
    // 1 - Φ(Z) as Φ(-Z), which keeps the small p-values.
    int16_t e = 0;
    const double p = RepartitionNormale(-Z, e);
    if (e == -1) vb::Raise(5);
    return p;
  });
}

double QuantileFonctionPValeur(const std::string& code, double P1, double P2, double P3, double P4, double p,
                               int16_t& err, const Avancement& avancement) {
  return ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = code, .P = {.P1 = P1, .P2 = P2, .P3 = P3, .P4 = P4}, .D = -1, .E = 1}, 0, p,
                           1e-5, avancement),
      err);
}

void EnregistreFonctionsPValeur() {
  for (const char* code : {"SCO1", "SCO1C", "SCO2", "HM", "TPF", "EXACT1", "EXACT2", "MID"})
    EnregistreMethodePValeur(code, PValeurDifferenceBinomiales);
  EnregistreMethodePValeur("KOOP", PValeurKoopman);
  for (const char* code : {"ODDSCORE", "ORE", "ORI", "ORM"}) EnregistreMethodePValeur(code, PValeurOddsRatio);
  // Its failure is the value -1, which the evaluation by code flags.
  EnregistreMethodePValeur("GN", [](const std::string&, double psi, double x1, double x2, double n1, double n2,
                                    int16_t&) { return PValeurOddsRatioCorrigee(psi, x1, x2, n1, n2); });
}
