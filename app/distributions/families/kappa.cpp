#include "app/distributions/families/kappa.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/special/double_double.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Exp;
using vb::Power;

int16_t BornesKappa(double h, double k, double& lower, int16_t& lowerInfinite, double& upper,
                    int16_t& upperInfinite) {
  double lo = -kBorneInfinie, up = kBorneInfinie;
  bool loInf = false, upInf = false;
  try {
    if (h > 0.0) {
      // (1 - h^-k)/k through expm1: near h = 1 or k = 0 the difference cancels,
      // and the bound moved by up to 1e7 ulp.
      lo = vb::Checked(k != 0.0 ? -std::expm1(-k * std::log(h)) / k : vb::Log(h));
      if (k > 0.0) {
        up = 1.0 / k;
      } else {
        upInf = true;
      }
    } else if (k > 0.0) {
      loInf = true;
      up = 1.0 / k;
    } else if (k == 0.0) {
      loInf = upInf = true;
    } else {
      lo = vb::Checked(1.0 / k);  // a NaN shape has no support: the whole line
      upInf = true;
    }
  } catch (const std::exception&) {
    lo = -kBorneInfinie;
    up = kBorneInfinie;
    loInf = upInf = true;
  }
  lower = loInf ? -kBorneInfinie : lo;
  upper = upInf ? kBorneInfinie : up;
  if (loInf) lowerInfinite = -1;
  if (upInf) upperInfinite = -1;
  return 0;
}

namespace {

// ln(1 - e^t) for t < 0, without cancelling at either end; -∞ from t = 0
// on, where rounding puts a point just inside a bound.
double LnUnMoinsExp(double t) {
  if (t >= 0.0) return -HUGE_VAL;
  return t > -std::numbers::ln2 ? std::log(-std::expm1(t)) : std::log1p(-std::exp(t));
}

// ln(1 + e^t).
double LnUnPlusExp(double t) { return t > 0.0 ? t + std::log1p(std::exp(-t)) : std::log1p(std::exp(t)); }

// What both tails and the density share inside the support: w =
// (1 - kx)^(1/k) (e^-x at k = 0) by its logarithm, ln(1 - kx) through log1p
// or from 1 - kx with one rounding (an upper tail near 1/k is all in its
// digits), and ln(1 - h·w).
struct TermesKappa {
  double lny = 0, lnw = 0, lnUnMoinsHw = 0;
};

// ln(h·w), which tends to 0 at the lower bound (1 - h^-k)/k: the sum of ln h
// and ln w cancels there, so below 1 both are taken in double-double, 1 - kx
// exactly, which carries the rounding of the bound (a small h magnifies the
// error of the sum by 1/h). The point is x + dx, dx what its double lost.
double LnHw(double x, double dx, double h, double k, double lnw) {
  const double s = std::log(h) + lnw;
  if (!(std::fabs(s) < 1.0)) return s;
  dd::Valeur lnW{-x, -dx};
  if (k != 0.0) {
    const double kx = k * x;
    lnW = dd::Quotient(dd::Ln(dd::Somme({1.0, 0.0}, {-kx, -std::fma(k, x, -kx) - k * dx})), k);
  }
  const dd::Valeur somme = dd::Somme(dd::Ln({h, 0.0}), lnW);
  return somme.hi + somme.lo;
}

TermesKappa Termes(double x, double h, double k, double dx = 0.0) {
  TermesKappa t;
  if (k != 0.0) {
    const double kx = k * x;
    t.lny = std::fabs(kx) < 0.5 ? std::log1p(-kx) : std::log(std::fma(-k, x, 1.0) - k * dx);
    t.lnw = t.lny / k;
  } else {
    t.lnw = -x;
  }
  if (h > 0.0) t.lnUnMoinsHw = LnUnMoinsExp(LnHw(x, dx, h, k, t.lnw));
  else if (h < 0.0) t.lnUnMoinsHw = LnUnPlusExp(std::log(-h) + t.lnw);
  return t;
}

// ln F = ln(1 - h·w)/h, -w at h = 0: F and 1 - F each from it keep their
// relative digits, near the bounds as far out.
double LnRepartition(const TermesKappa& t, double h) {
  return h != 0.0 ? t.lnUnMoinsHw / h : -std::exp(t.lnw);
}

// x at or beyond an end of the support. An end 1/k rounded inwards leaves x
// at it inside, where 1 - kx, formed with one rounding, is still positive; at
// the lower end (1 - h^-k)/k (h > 0) the sign of ln(h·w) decides.
bool AuDelaDuHaut(double x, double k, double upper) {
  return x > upper || (x == upper && !(k > 0.0 && std::fma(-k, x, 1.0) > 0.0));
}

// A point whose double rounded to or just below the lower end's may lie inside
// by what it lost (dx): for h > 0 the sign of ln(h·w) at the exact point decides.
bool EnDecaDuBas(double x, double h, double k, double lower, double dx = 0.0) {
  if (dx != 0.0 && h > 0.0 && x <= lower && lower - x <= 1e-14 * std::fabs(lower))
    return !(LnHw(x, dx, h, k, Termes(x, h, k, dx).lnw) < 0.0);
  return x < lower || (x == lower && !(h > 0.0 || (k < 0.0 && std::fma(-k, x, 1.0) > 0.0)));
}

template <class Queue>
double QueueKappa(double x, double dx, double h, double k, int16_t& err, double dessous, double dessus,
                  Queue&& queue) {
  return SousPiege(err, -1, -1.0, [&] {
    double lower = 0.0, upper = 0.0;
    int16_t lowerInfinite = 0, upperInfinite = 0;
    BornesKappa(h, k, lower, lowerInfinite, upper, upperInfinite);
    if (EnDecaDuBas(x, h, k, lower, dx)) return dessous;
    if (AuDelaDuHaut(x, k, upper)) return dessus;
    return queue(LnRepartition(Termes(x, h, k, dx), h));
  });
}

double RepartitionKappa(double x, double dx, double h, double k, int16_t& err) {
  return QueueKappa(x, dx, h, k, err, 0.0, 1.0, [](double lnF) { return std::exp(lnF); });
}

double ComplementKappa(double x, double dx, double h, double k, int16_t& err) {
  return QueueKappa(x, dx, h, k, err, 1.0, 0.0, [](double lnF) { return -std::expm1(lnF); });
}

}  // namespace

double RepartitionKappa(double x, double h, double k, int16_t& err) { return RepartitionKappa(x, 0.0, h, k, err); }

double ComplementKappa(double x, double h, double k, int16_t& err) { return ComplementKappa(x, 0.0, h, k, err); }

double QuantileKappaDeuxQueues(double p, double pc, double h, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (!EnQueue(p, pc)) {
      if (h != 0.0 && k != 0.0) return (1.0 - Power((1.0 - Power(p, h)) / h, k)) / k;
      if (h != 0.0) return vb::Log(vb::Divide(h, 1.0 - Power(p, h)));
      if (k != 0.0) return (1.0 - Power(-vb::Log(p), k)) / k;
      return -vb::Log(-vb::Log(p));
    }
    // In a tail, ln p from the smaller of p and 1 - p, 1 - y^k as
    // -expm1(k ln y): near p = 1 the difference cancels. ln y = ln((1 - p^h)/h)
    // by log1p where p^h is small (h > 0), so that a quantile near a lower
    // bound of 0 keeps its digits.
    const double L = LnProbabilite(p, pc);
    double lny;
    if (h > 0.0) lny = LnUnMoinsExp(h * L) - std::log(h);
    else if (h < 0.0) lny = vb::Log(vb::Checked(-std::expm1(h * L)) / h);
    else lny = vb::Log(-L);
    if (k != 0.0) return vb::Checked(-std::expm1(k * lny) / k);
    return -lny;
  });
}

double QuantileKappa(double p, double h, double k, int16_t& err) { return QuantileKappaDeuxQueues(p, 1.0 - p, h, k, err); }

namespace {

double DensiteKappa(double x, double dx, double h, double k, int16_t& err) {
  double lower = 0.0, upper = 0.0;
  int16_t lowerInfinite = 0, upperInfinite = 0;
  BornesKappa(h, k, lower, lowerInfinite, upper, upperInfinite);
  if (EnDecaDuBas(x, h, k, lower, dx) || AuDelaDuHaut(x, k, upper)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    // f = (1 - kx)^(1/k - 1)·(1 - h·w)^(1/h - 1) (e^-x in place of the first
    // factor at k = 0, e^-w of the second at h = 0), in logarithms: far out a
    // factor leaves the doubles while the density is merely small.
    const TermesKappa t = Termes(x, h, k, dx);
    // h·w >= 1: x is at or below the exact lower bound, which its double may undercut.
    if (h > 0.0 && t.lnUnMoinsHw == -HUGE_VAL) return -1.0;
    const double a = k != 0.0 ? (1.0 / k - 1.0) * t.lny : -x;
    const double b = h != 0.0 ? (1.0 / h - 1.0) * t.lnUnMoinsHw : -std::exp(t.lnw);
    return std::exp(a + b);
  });
}

}  // namespace

double DensiteKappa(double x, double h, double k, int16_t& err) { return DensiteKappa(x, 0.0, h, k, err); }

namespace {

std::string_view VersMomentskap(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p1 == 0 && p.p2 == 0) return CodeVal1;
  if (p.p1 == 1 && p.p2 == 0) {
    p.p1 = 1;
    return VersGamma(p, p.p7, 1, 1);
  }
  if (p.p1 == -1 && p.p2 == 0) return Codelo;
  return Codekap;
}

void Momentskap(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  if (p1 != 0) {
    const double k = p2;
    double r[5] = {1, 0, 0, 0, 0};
    L.forme = FormeMoments::Brute;
    for (int j = 1; j <= 4; ++j) {
      int16_t f = 0;
      r[j] = MomentKappa(1, vb::Divide(1, p1), j * k, f);
      if (f != 0) break;
      double s = 0, binom = 1;
      for (int i = 0; i <= j; ++i) {
        s += binom * r[i] * (i % 2 ? -1 : 1);
        binom = binom * (j - i) / (i + 1);
      }
      L.Brut(j, vb::Divide(s, std::pow(k, j)));
    }
  } else {
    const double k = p2, g1 = GammaParLn(k + 1), g2 = GammaParLn(2 * k + 1);
    L.Central(vb::Divide(1 - g1, k), vb::Divide(g2 - g1 * g1, k * k), 0, 0, 2);
  }
}

double Tiragekap(TirageFamille& t) { return QuantileKappa(t.U(), t.P[1], t.P[2], t.err); }

// Either bound of the kappa support: the lower bound of X comes from the
// lower end of V when the scale is positive, from the upper end otherwise.
void BorneKappa(const ComposanteBorne& r) {
  double lo, hi;
  int16_t loInf = 0, hiInf = 0;  // BornesKappa sets only the flags of infinite ends
  BornesKappa(r.a, r.b, lo, loInf, hi, hiInf);
  const bool basDeV = (r.s > 0) == r.inferieure;
  if (basDeV ? loInf : hiInf) r.fixe(r.inferieure ? -kBorneInfinie : kBorneInfinie);
  else r.v((basDeV ? lo : hi) * r.s + r.pos);
}

bool KappaNonNegative(double h, double k) {
  double bas = 0, haut = 0;
  int16_t basInfini = 0, hautInfini = 0;
  BornesKappa(h, k, bas, basInfini, haut, hautInfini);
  return bas >= 0;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesKappa() {
  static const Famille kFamilles[] = {
      {.code = Codekap,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionKappa(c.z, ResteDuPoint(c), c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementKappa(c.z, ResteDuPoint(c), c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteKappa(v, ResteDuPoint(c, v), c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t& Erreur) {
             q = QuantileKappaDeuxQueues(p, pc, a, b, Erreur);
             return true;
           },
       .borneInf = BorneKappa,
       .borneSup = BorneKappa,
       .nonNegative = KappaNonNegative,
       .notation = [](ValeursNotation& v) { return "#Kappa#(" + v.f[1] + ";" + v.f[2] + ")"; },
       .noms = {.francais = "Kappa", .commun = "Kappa"},
       .parametres = {.boites = {{1, "h"}, {2, "k"}}},
       .versMoments = VersMomentskap,
       .moments = Momentskap,
       .tirage = Tiragekap},
  };
  return kFamilles;
}
