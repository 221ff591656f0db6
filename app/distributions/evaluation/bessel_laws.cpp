#include "app/distributions/evaluation/bessel_laws.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/double_exponential.h"
#include "app/distributions/special/gamma_bessel.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;
using vb::Log;

namespace {

// The scaled chi-square of the fit, with 22; -1 with -1 when it fails.
double RepliKhiDeux(double x, double loc, double scale, double dfa, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double v = DensiteKhiDeuxEchelle((x - loc) * (scale < 0 ? -1 : 1), dfa, Divide(std::fabs(scale), dfa), err);
    if (err != -1) err = 22;
    return v;
  });
}

// e^E keeps its relative digits above this.
constexpr double kBorneExpNormale = -708;

// e^E when the Bessel function was computed and E does not underflow.
template <class Exposant>
double ExpBessel(double x, double loc, double scale, double dfa, int16_t& err, Exposant exposant) {
  try {
    bool valable = false;
    const double E = exposant(valable);
    if (valable) return E >= kBorneExpInf ? vb::Checked(std::exp(E)) : 0.0;  // below the doubles
  } catch (const std::exception&) {
  }
  return RepliKhiDeux(x, loc, scale, dfa, err);
}

}  // namespace

double DensiteBesselType1(double x, double m, double c, double loc, double scale, double dfa, int16_t& err) {
  err = 0;
  if (c == 0 || c == 1) return DensiteKhiDeuxEchelle(x, m, 1, err);
  if (c == 0.5) return DensiteKhiDeuxEchelle(x, 2 * m, 0.5, err);
  if (x <= 0) return m <= 1 ? -1.0 : 0.0;  // next to 0, once 0 up to 1e-14, its value
  return ExpBessel(x, loc, scale, dfa, err, [&](bool& valable) {
    const double u = 1 - c, A = std::fabs(Divide(4 * u * c, u - c)), B = std::fabs(Divide(u + c, u - c));
    const double h = (m - 1) / 2, ent = std::floor(h);
    const double z = x / A;
    int16_t f = 0;
    const double I = BesselI(z, static_cast<int32_t>(ent), h - ent, f);
    double lnI;
    if (f == 0 && I >= DBL_MIN) {
      lnI = Log(I);
    } else if (z < 1e-8) {
      // Next to 0, where I_h(z) passes below the doubles, its series' first
      // term (z/2)^h / Γ(h + 1) is the function to z²/(4(h + 1)).
      lnI = h * Log(z / 2) - LnGamma(h + 1);
    } else {
      return 0.0;
    }
    valable = true;
    return (h + 0.5) * Log(std::fabs(1 - B * B)) + h * Log(x) + 0.5 * std::log(kPiEcrit) - h * std::log(2.0) -
           (h + 1) * Log(A) - LnGamma(h + 0.5) - B * x / A + lnI;
  });
}

double DensiteBesselType2(double x, double m, double c, double, double, double, int16_t& err) {
  err = 0;
  if (c == 0) return DensiteKhiDeuxEchelle(x, m, 1, err);
  // The Bessel K form where it has its digits: c > 0 (below 0 the law is a
  // sum of two chi-squares, which the form does not describe), x not 0, and
  // K and the result in the normal range. Elsewhere the integral over the
  // second chi-square, the derivative of the law's F, not the approximation.
  if (c > 0 && x != 0) {
    try {
      const double A = Divide(4 * c * (c + 1), 2 * c + 1), B = Divide(-1, 2 * c + 1);
      const double h = (m - 1) / 2, ent = std::floor(h);
      int16_t f = 0;
      const double K = BesselK(std::fabs(x / A), static_cast<int32_t>(ent), h - ent, f);
      if (f == 0 && K >= std::numeric_limits<double>::min()) {
        const double E = (h + 0.5) * Log(std::fabs(1 - B * B)) + h * Log(std::fabs(x)) - 0.5 * std::log(kPiEcrit) -
                         h * std::log(2.0) - (h + 1) * Log(A) - LnGamma(h + 0.5) - B * x / A + Log(K);
        if (E >= kBorneExpNormale) return vb::Checked(std::exp(E));
      }
    } catch (const std::exception&) {
    }
  }
  return LoiBesselType2(x, m, c, NoyauBessel2::Densite, err);
}

namespace {

// c·U + (1 - c)·V, U and V χ² with n degrees of freedom, 0 < c < 1: over the
// smaller scale t it is a gamma of shape n + J, J negative binomial (n/2, r)
// with r the ratio of the scales, so that F and 1 - F are each a sum of
// positive terms: the gamma ratios P(n + j, x/t) fall with j, Q rise to 1,
// and the weight beyond j (times P or 1) bounds what is left. -1 where the
// weights spread past 20000 terms (c near 0 or 1).
double MelangeBessel1(double x, double n, double c, bool superieure, int16_t& err) {
  const double k = n / 2, t = 2 * std::min(c, 1 - c), r = std::min(c, 1 - c) / std::max(c, 1 - c), y = x / t;
  const double l1r = std::log1p(-r);
  double lw = k * std::log(r), S = 0;
  for (int j = 0; j < 20000; ++j) {
    int16_t e = 0;
    const double G = superieure ? ComplementGammaPuissance(y, 2 * k + j, 1, e) : RepartitionGammaPuissance(y, 2 * k + j, 1, e);
    if (e != 0 || G < 0) break;
    S += std::exp(lw) * G;
    const double q = (1 - r) * std::max(1.0, (k + j) / (j + 1));
    if (q < 1 && std::exp(lw) * q / (1 - q) * (superieure ? 1 : G) <= 1e-16 * S) {
      err = 0;
      return S;
    }
    lw += l1r + std::log((k + j) / (j + 1));
  }
  return -1;
}

}  // namespace

// (1 + c)·S - c·T with S and T χ² with n degrees of freedom, written p·S + q·T
// with p > 0 (S and T exchanged when 1 + c < 0): F, 1 - F or the density is the
// integral over T of the chi-square ratio (or density) of S at z = (x - q·t)/p
// against T's density, every term positive, so each keeps its relative digits
// in its own tail. z is taken from the distance to the end where it is 0.
double LoiBesselType2(double x, double n, double c, NoyauBessel2 noyau, int16_t& err) {
  if (!(n > 0) || !std::isfinite(c) || std::isnan(x)) {
    err = -1;
    return -1;
  }
  double p = 1 + c, q = -c;
  if (p < 0) std::swap(p, q);
  const double k = n / 2, lnC = -k * std::log(2.0) - std::lgamma(k);
  const bool F = noyau == NoyauBessel2::Repartition, Q = noyau == NoyauBessel2::Complement;
  if (p == 0 || q == 0) {  // a chi-square
    const double s = p + q;
    if (noyau == NoyauBessel2::Densite) return DensiteKhiDeuxEchelle(x, n, s, err);
    return Q ? ComplementGammaPuissance(x / (2 * s), k, 1, err) : RepartitionGammaPuissance(x / (2 * s), k, 1, err);
  }
  if (std::isinf(x)) return noyau == NoyauBessel2::Densite ? 0.0 : ((x > 0) != Q ? 1.0 : 0.0);
  // At 0 the density is infinite up to one degree of freedom: no value there.
  if (noyau == NoyauBessel2::Densite && x == 0 && n <= 1) return -1;
  // Where z > 0: t above t0 when q < 0, below t1 = x/q when q > 0.
  double bas = 0, haut = std::numeric_limits<double>::infinity(), reste = 0;
  int16_t e = 0;
  if (q < 0) {
    bas = std::max(0.0, x / q);
    if (Q && bas > 0) reste = RepartitionGammaPuissance(bas / 2, k, 1, e);  // z <= 0: S > z surely
  } else {
    if (!(x > 0)) return Q ? 1.0 : 0.0;
    haut = x / q;
    if (Q) reste = ComplementGammaPuissance(haut / 2, k, 1, e);
  }
  // ln of the integrand at t = bas + dA (or haut - dB).
  auto ln = [&](double t, double dA, double dB) {
    const double z = q < 0 ? (bas > 0 ? -q * dA / p : (x - q * t) / p) : q * dB / p;
    if (!(z > 0) || !(t > 0)) return -std::numeric_limits<double>::infinity();
    int16_t f = 0;
    double K;
    if (noyau == NoyauBessel2::Densite) {
      K = (k - 1) * std::log(z) - z / 2 + lnC - std::log(p);
    } else {
      const double G = F ? RepartitionGammaPuissance(z / 2, k, 1, f) : ComplementGammaPuissance(z / 2, k, 1, f);
      if (f != 0 || !(G >= 0)) e = -1;
      K = std::log(G);
    }
    return K + (k - 1) * std::log(t) - t / 2 + lnC;
  };
  auto lnEn = [&](double t) {
    return ln(t, t - bas, std::isinf(haut) ? std::numeric_limits<double>::infinity() : haut - t);
  };
  // The peak, by golden sections within a bracket that holds it, and an upper
  // end where the integrand has fallen by e^-90 when T's range is unbounded.
  const double echelle = std::sqrt(2 * n) + 1;
  double a = bas, b = std::isinf(haut) ? std::max(bas, n) + 40 * echelle + 100 : haut;
  constexpr double R = 0.6180339887498949;
  for (int i = 0; i < 200 && b - a > 1e-10 * (1 + b); ++i) {
    const double m1 = b - R * (b - a), m2 = a + R * (b - a);
    if (lnEn(m1) < lnEn(m2)) a = m1;
    else b = m2;
  }
  const double pic = (a + b) / 2, lnPic = lnEn(pic);
  if (!std::isfinite(lnPic)) {
    if (e != 0) err = -1;
    return e != 0 ? -1 : reste;
  }
  if (std::isinf(haut)) {
    double d = echelle;
    while (lnEn(pic + d) > lnPic - 90 && d < 1e300) d *= 2;
    haut = pic + d;
  }
  std::vector<double> bornes = {bas};
  if (pic > bas && pic < haut) bornes.push_back(pic);
  bornes.push_back(haut);
  double S = 0;
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    const double depuisBas = bornes[i] - bas, versHaut = haut - bornes[i + 1];
    S += IntegreDoubleExponentielle(bornes[i], bornes[i + 1], [&](double t, double dA, double dB) {
      return std::exp(ln(t, depuisBas + dA, versHaut + dB) - lnPic);
    }, 1e-11);
  }
  if (e != 0) {
    err = -1;
    return -1;
  }
  return std::min(noyau == NoyauBessel2::Densite ? std::numeric_limits<double>::max() : 1.0,
                  S * std::exp(lnPic) + reste);
}

namespace {

// Type 1 between its chi-square reductions is its exact mixture.
bool MelangeExacte(double x, double c) { return c > 0 && c < 1 && c != 0.5 && x > 0; }

double Bessel(bool premier, double x, double n, double c, int16_t& err) {
  try {
    if (n >= 1e10) n = 1e10;
    // No cut above 0: the lower tail below 1e-14 keeps its digits.
    if (premier && !(x > 0)) return 0;
    if (c == 0 || (premier && c == 1)) return RepartitionKhiDeux(x, n, err);
    if (premier && c == 0.5) return RepartitionKhiDeux(2 * x, 2 * n, err);
    // Type 2 is exact or refused: its moment-matched approximation is 2e-3
    // off in the body and fails in the tails.
    if (!premier && c != 0) return LoiBesselType2(x, n, c, NoyauBessel2::Repartition, err);
    if (premier && MelangeExacte(x, c)) {
      const double v = MelangeBessel1(x, n, c, false, err);
      if (v >= 0) return v;
    }
    int16_t propre = 0;
    const double v =
        RepartitionApprochee(x, std::string(premier ? CodeBess1 : CodeBess2), 0, n, 0, 0, c, 0.001, propre);
    if (propre == -1) {
      err = -1;
      return -1;
    }
    err = 22;
    return v;
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}

}  // namespace

double RepartitionBesselType1(double x, double n, double c, int16_t& err) { return Bessel(true, x, n, c, err); }
double ComplementBesselType1(double x, double n, double c, int16_t& err) {
  if (MelangeExacte(x, c)) {
    const double v = MelangeBessel1(x, std::min(n, 1e10), c, true, err);
    if (v >= 0) return v;
  }
  const double F = RepartitionBesselType1(x, n, c, err);
  return err == -1 || F < 0 ? F : 1 - F;
}
double RepartitionBesselType2(double x, double n, double c, int16_t& err) { return Bessel(false, x, n, c, err); }
double ComplementBesselType2(double x, double n, double c, int16_t& err) {
  return LoiBesselType2(x, std::min(n, 1e10), c, NoyauBessel2::Complement, err);
}

namespace {

// Bessel-function laws: cumulants from (r, t, u).
void CumulantsBessel(EtatMoments& L, double n, double t, double u) {
  const double H = n / 2, d = u * u - 1;
  const double a = u - 1, b = u + 1;
  L.Cumulants(vb::Divide(2 * H * t * u, d), vb::Divide(t * t * H * (a * a + b * b), d * d),
              vb::Divide(2 * t * t * t * H * (a * a * a + b * b * b), d * d * d),
              vb::Divide(6 * std::pow(t, 4) * H * (std::pow(a, 4) + std::pow(b, 4)), d * d * d * d));
}

void MomentsBessel(bool un, const ParametresMoments& parametres, EtatMoments& L) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  if (p5 == 0 || (un && p5 == 1)) {
    L.Cumulants(p2, 2 * p2, 8 * p2, 48 * p2);
  } else if (un && p5 == 0.5) {
    // The law of χ²(2n)/2, the limit of the general formula at c = 0.5.
    L.Cumulants(p2, p2, 2 * p2, 6 * p2);
  } else if (un) {
    const double r = 1 - p5;
    CumulantsBessel(L, p2, vb::Divide(4 * r * p5, r - p5), vb::Divide(r + p5, r - p5));
  } else {
    const double r = p5 + 1;
    CumulantsBessel(L, p2, vb::Divide(4 * r * p5, r + p5), vb::Divide(-(r - p5), r + p5));
  }
}

void MomentsBess1(const ParametresMoments& p, EtatMoments& L, const std::vector<double>&, int16_t&) {
  MomentsBessel(true, p, L);
}

void MomentsBess2(const ParametresMoments& p, EtatMoments& L, const std::vector<double>&, int16_t&) {
  MomentsBessel(false, p, L);
}

double TirageBess1(TirageFamille& t) {
  double s = 0;
  if (t.P[5] != 0) {
    s = 2 * t.P[5] * t.G(t.P[2] / 2);
    if (t.P[5] == 1) return s;
  }
  return 2 * (1 - t.P[5]) * t.G(t.P[2] / 2) + s;
}

double TirageBess2(TirageFamille& t) {
  const double s = 2 * (t.P[5] + 1) * t.G(t.P[2] / 2);
  if (t.P[5] == 0) return s;
  return s - 2 * t.P[5] * t.G(t.P[2] / 2);
}

// The Bessel laws' rows read the approximation of their second and fifth
// parameters alone.
template <const std::string_view& code>
void ApproximationBessel(double, double P2, double, double, double P5, double& A1, double& A2, double& A3,
                         double& var) {
  ApproximationDensite<code, 0.0>(0, P2, 0, 0, P5, A1, A2, A3, var);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBessel() {
  static const Famille kFamilles[] = {
      {.code = CodeBess1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBesselType1(c.z, c.P2, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBesselType1(c.z, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DrapeauPrive(c, true, [&](int16_t& p) {
               return DensiteBesselType1(v, c.P2, c.P5, c.A1, c.A2, c.A3, p);
             });
           },
       .approximation = ApproximationBessel<CodeBess1>,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation =
           [](ValeursNotation& v) {
             const double w = v.a[5];
             if (w == 0.0 || w == 1.0) return "¤c#@2{" + v.s[2];
             return v.enParentheses(v.fixe(1 - w) + "¤c#@2{" + v.s[2] + "#+" + v.f[5] + "¤c#@2{" + v.s[2]);
           },
       .noms = {.francais = "Bessel Type 1"},
       .parametres = {.premiers = kMotDegres, .cinquieme = kMotForme},
       .moments = MomentsBess1,
       .tirage = TirageBess1},
      {.code = CodeBess2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBesselType2(c.z, c.P2, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBesselType2(c.z, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DrapeauPrive(c, true, [&](int16_t& p) {
               return DensiteBesselType2(v, c.P2, c.P5, c.A1, c.A2, c.A3, p);
             });
           },
       .approximation = ApproximationBessel<CodeBess2>,
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation =
           [](ValeursNotation& v) {
             const double w = v.a[5];
             if (w == 0.0) return "¤c#@2{" + v.s[2];
             if (w == 1.0) return v.f[5] + "¤c#@2{" + v.s[2];
             return v.enParentheses(v.fixe(1 + w) + "¤c#@2{" + v.s[2] + "#-" + v.f[5] + "¤c#@2{" + v.s[2]);
           },
       .noms = {.francais = "Bessel Type 2"},
       .parametres = {.premiers = kMotDegres, .cinquieme = kMotForme},
       .moments = MomentsBess2,
       .tirage = TirageBess2},
  };
  return kFamilles;
}
