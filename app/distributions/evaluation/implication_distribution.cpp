#include "app/distributions/evaluation/implication_distribution.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/double_exponential.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/special/integration_precision.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"

namespace {

struct Echec : std::runtime_error {
  Echec() : std::runtime_error("implication integral") {}
};

// Two-level double-exponential sums: each level stops at this relative change.
constexpr double kTolerance = 1e-9;

struct LoiBeta {
  double a, b, lnB;
  LoiBeta(double a_, double b_) : a(a_), b(b_), lnB(-MoinsLnBeta(a_, b_)) {}
  // The density at y, from y and 1 - y as the integration gives them.
  double Densite(double y, double uny) const {
    return std::exp((a - 1) * std::log(y) + (b - 1) * std::log(uny) - lnB);
  }
  // Interior points where the integrand bends: the mode, when inside (lo, hi).
  void Coupe(std::vector<double>& bornes, double lo, double hi) const {
    if (a > 1 && b > 1) {
      const double m = (a - 1) / (a + b - 2);
      if (m > lo && m < hi) bornes.push_back(m);
    }
  }
};

double Beta(double y, double a, double b) {
  if (!(y > 0)) return 0;
  if (!(y < 1)) return 1;
  int16_t e = 0;
  const double v = RepartitionBeta(y, a, b, e);
  if (e != 0 || !(v >= 0)) throw Echec();
  return v;
}

// ∫ over [lo, hi] of f(y, y - lo, hi - y), cut at the interior points given.
template <class Integrande>
double Integre(double lo, double hi, std::vector<double> bornes, Integrande&& f) {
  bornes.insert(bornes.begin(), lo);
  bornes.push_back(hi);
  std::sort(bornes.begin(), bornes.end());
  double S = 0;
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    const double depuisBas = bornes[i] - lo, versHaut = hi - bornes[i + 1];
    S += IntegreDoubleExponentielle(
        bornes[i], bornes[i + 1], [&](double y, double dA, double dB) { return f(y, depuisBas + dA, versHaut + dB); },
        kTolerance);
  }
  return S;
}

// X ≤ x exactly when W ≤ y(U, V), with U ~ Beta(P3, P2 + P4), V ~ Beta(P1,
// P2 + P3 + P4), W ~ Beta(P2, P4) and C = 1/(1 - x):
//   y = v·(C - u - (1 - u)v) / ((u + (1 - u)v)(1 - v)(1 - u)).
// For x ≥ 0, y passes 1 at the smaller root r(u) of
//   (1 - u)u·v² - (C - u² - (1 - u)²)·v + (1 - u)u = 0,
// beyond which the whole of W counts; for x < 0, y is below 1 and reaches 0 at
// v0(u) = (C - u)/(1 - u), only for u < C. Integrating between these ends, with
// W's ratio or its complement inside, gives F and 1 - F as sums of positive
// terms, each to its own relative digits.
double Implication(double x, double P1, double P2, double P3, double P4, bool superieure) {
  const LoiBeta U(P3, P2 + P4), V(P1, P2 + P3 + P4);
  if (x >= 0) {
    const double Cm1 = x / (1 - x);  // C - 1
    auto interieur = [&](double u, double s) {
      const double su = s * u, B = Cm1 + 2 * su, D = std::sqrt(Cm1 * (Cm1 + 4 * su));
      const double r = 2 * su / (B + D), unr = (Cm1 + D) / (B + D);  // r and 1 - r
      std::vector<double> bornes;
      V.Coupe(bornes, 0, r);
      const double S = Integre(0, r, bornes, [&](double v, double dv, double dr) {
        const double unv = unr + dr, w = u + s * v;
        double G;
        if (superieure) {
          // 1 - y = u (r - v)(1/r - v) / ((u + (1 - u)v)(1 - v)), kept from the distance to r.
          const double uny = u * dr * ((unr * (1 + r)) / r + dr) / (w * unv);
          G = Beta(uny, P4, P2);
        } else {
          G = Beta(dv * (Cm1 + s * unv) / (w * unv * s), P2, P4);
        }
        return G * V.Densite(dv, unv);
      });
      return superieure ? S : S + (1 - Beta(r, P1, P2 + P3 + P4));
    };
    std::vector<double> bornes;
    U.Coupe(bornes, 0, 1);
    return Integre(0, 1, bornes, [&](double, double du, double ds) {
      return U.Densite(du, ds) * interieur(du, ds);
    });
  }
  const double C = 1 / (1 - x);
  auto interieur = [&](double u, double CmU) {
    const double s = 1 - u, v0 = CmU / s;
    std::vector<double> bornes;
    V.Coupe(bornes, 0, v0);
    const double S = Integre(0, v0, bornes, [&](double v, double dv, double d0) {
      const double y = dv * d0 / ((u + s * v) * (1 - v));
      return (superieure ? 1 - Beta(y, P2, P4) : Beta(y, P2, P4)) * V.Densite(dv, 1 - v);
    });
    return superieure ? S + (1 - Beta(v0, P1, P2 + P3 + P4)) : S;
  };
  std::vector<double> bornes;
  U.Coupe(bornes, 0, C);
  const double S = Integre(0, C, bornes, [&](double u, double du, double dC) {
    return U.Densite(du, 1 - u) * interieur(du, dC);
  });
  return superieure ? S + (1 - Beta(C, P3, P2 + P4)) : S;
}

// Positive shapes; above 1e7 in all the beta kernels grow narrower than the
// integration resolves in useful time (at 1e300 it would not end).
bool ShapesAdmises(double P1, double P2, double P3, double P4) {
  return P1 > 0 && P2 > 0 && P3 > 0 && P4 > 0 && P1 + P2 + P3 + P4 <= 1e7;
}

double Evalue(double x, double P1, double P2, double P3, double P4, bool superieure, int16_t& err) {
  if (std::isnan(x) || !ShapesAdmises(P1, P2, P3, P4)) {
    err = -1;
    return -1;
  }
  if (x >= 1) return superieure ? 0 : 1;
  if (std::isinf(x)) return superieure ? 1 : 0;
  try {
    return std::clamp(vb::Checked(Implication(x, P1, P2, P3, P4, superieure)), 0.0, 1.0);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

}  // namespace

double RepartitionImplication(double x, double P1, double P2, double P3, double P4, int32_t& n, double,
                              double& lower, double& upper, int16_t& err) {
  if (x >= 1) return 1;
  if (n < 10) n = 10;
  const double F = Evalue(x, P1, P2, P3, P4, false, err);
  if (err != 0) return -1;
  lower = upper = F;
  return F;
}

double ComplementImplication(double x, double P1, double P2, double P3, double P4, int16_t& err) {
  return Evalue(x, P1, P2, P3, P4, true, err);
}

namespace {

void Momentsimp(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  const double S = p1 + p2 + p3 + p4;
  const double f1 = vb::Divide(p1, S), f2 = vb::Divide(p2, S), f3 = vb::Divide(p3, S), f4 = vb::Divide(p4, S);
  const double mo = 1 - vb::Divide(f2, (f2 + f1) * (f2 + f4));
  const double v =
      vb::Divide(vb::Divide(f2 * (f2 * (f2 * f3 - f1 * f4) + f1 * f4), std::pow((f1 + f2) * (f2 + f4), 3)), S);
  L.Central(mo, v != 0 ? std::min(v, (1 - mo) * (1 - mo)) : 0.01, 0, 0, 2);
}

double Tirageimp(TirageFamille& t) {
  const double b1 = t.B(t.P[2], t.P[4]);
  const double b2 = t.B(t.P[3], t.P[2] + t.P[4]);
  const double b3 = t.B(t.P[1], t.P[2] + t.P[3] + t.P[4]);
  return 1 - vb::Divide(b3, (b3 + (1 - b2) * b1 * (1 - b3)) * (b3 + b2 * (1 - b3)));
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesImplication() {
  static const Famille kFamilles[] = {
      {.code = Codeimp,
       .pasRepartition = 10,
       .courbe = {.diviseurDensite = 3, .diviseurRepartition = 3, .pas = 100},
       .rechercheALaPrecision = true,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionImplication(c.z, c.P1, c.P2, c.P3, c.P4, *c.nombrePas, c.acc, PrecisionInfRepartition,
                                           PrecisionSupRepartition, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) { return ComplementImplication(c.z, c.P1, c.P2, c.P3, c.P4, e); },
       .absence = AbsenceDensite::Silencieuse,
       .borneInf = BorneJusquAUn,
       .borneSup = BorneJusquAUn,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return ShapesAdmises(P1, P2, P3, P4); },
       .notation =
           [](ValeursNotation& v) {
             return "Dirichlet(" + v.s[1] + "," + v.s[2] + "," + v.s[3] + "," + v.s[4] + ")";
           },
       .moments = Momentsimp,
       .tirage = Tirageimp},
  };
  return kFamilles;
}
