/*
 * Computes the interval on which a distribution can take values, starting from per-family rules
 * for each component of a mixture. The interval is then folded for absolute values, mapped through
 * the transformation, moved by its position and scale, and cut by the truncation, in that order. L
 * and U are shared by all the stages and may be in reverse order between the mapping and the final
 * swap. Errors become status -1, with the bounds written as far as they were computed. The
 * overload taking a code only looks up the family first.
 */
#include "app/distributions/evaluation/support_bounds.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/guarded_functions.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

constexpr double kInf = kBorneInfinie;

// 1/x, or the power of "X=|V|^r" with r < 0, over [L, U]; false when the
// support touches the pole from one side only at U = 0.
bool Reciproque(double& L, double& U, double (*f)(double, double), double r) {
  if (0 < L || (L < U && U < 0)) {
    const double l = f(U, r), u = f(L, r);
    L = l;
    U = u;
  } else if (L == 0 && 0 < U) {
    L = f(U, r);
    U = kInf;
  } else if ((L < 0 && 0 < U) || (L > 0 && 0 > U)) {
    L = -kInf;
    U = kInf;
  } else if ((U == 0 && L < 0) || (U < 0 && L == 0)) {
    L = -kInf;
    U = f(-kInf, r);
  } else {
    return false;
  }
  return true;
}

double Inverse(double x, double) { return vb::Divide(1.0, x); }
double PuissanceNegative(double x, double r) { return PuissanceBornee(x, r, kInf); }

// The bounds of 1 / (1 + r * V), whose pole is where r * V equals -1; each case depends on the
// side of -1 on which the two scaled ends lie. With r = 1, [0, 3] becomes [0.25, 1]. A negative r
// reverses the ends, which the caller's swap puts right.
bool UnSurUnPlus(double& L, double& U, double r) {
  const double l = vb::Checked(r * L), u = vb::Checked(r * U);
  auto g = [](double x) { return vb::Divide(1.0, 1 + x); };
  if (u > -1) {
    if (l > -1) { L = g(u); U = g(l); }
    else if (l == -1) { L = g(u); U = kInf; }
    else { L = -kInf; U = kInf; }
  } else if (u < -1) {
    if (l < -1) { L = g(u); U = g(l); }
    else if (l > -1) { L = -kInf; U = kInf; }
    else { L = -kInf; U = g(-kInf); }
  } else {
    if (l < -1) { L = -kInf; U = g(-kInf); }
    else return false;
  }
  return true;
}

// With s the square root of 1 - x, this is log((1 - s) / (1 + s)). For x = 0.75, s is 0.5 and the
// result is log(1/3), about -1.10. At x = 0 the logarithm would be taken of 0, so the caller
// replaces small lower ends by a fixed bound.
double LogRacine(double x) {
  const double s = vb::Sqr(1 - x);
  return vb::Log(vb::Divide(1 - s, 1 + s));
}

// Maps each end on its own, which is enough for monotone maps; a decreasing one leaves L above U
// for the caller to swap. A name not listed leaves the bounds unchanged, and that suits "X=|V|",
// already handled by folding. r is the caller's variable, and the square root case overwrites it
// with 0.5.
bool TransformeBornes(const std::string& t, double& r, double& L, double& U) {
  auto chacune = [&](auto f) {
    L = f(L);
    U = f(U);
  };
  if (t == "X=double(V) (V>ZERO)") {
    // The variable is spread to both sides of zero, so the support becomes symmetric around it and
    // the old lower bound is dropped.
    L = -U;
  } else if (t == "X=V^2") {
    // Squares of values below 1e150 stay under 1e300, and larger ends count as infinite instead of
    // overflowing.
    chacune([](double x) { return std::fabs(x) >= 1e150 ? kInf : x * x; });
  } else if (t == "X=sqr(|V|)" || t == "X=|V|^r") {
    if (t == "X=sqr(|V|)") r = 0.5;
    if (r > 0) chacune([&](double x) { return PuissanceBornee(x, r, kInf); });
    else if (r < 0) return Reciproque(L, U, PuissanceNegative, r);
  } else if (t == "X=1/V") {
    return Reciproque(L, U, Inverse, 0);
  } else if (t == "X=log(|V|)") {
    chacune([](double x) { return x == 0 ? -kInf : vb::Log(x); });
  } else if (t == "X=exp(V)") {
    chacune(ExpBornee);
  } else if (t == "X=arcsinus(V) [-1<=V<=1]") {
    chacune(ArcSinus);
  } else if (t == "X=arcsin(sqr(|V|)) [-1<=V<=1]") {
    chacune([](double x) { return ArcSinus(vb::Sqr(x)); });
  } else if (t == "X=|V|/(1+|V|)") {
    chacune([](double x) { return vb::Divide(x, x + 1); });
  } else if (t == "X=|V|/(1-|V|) [-1<=V<=1]") {
    L = vb::Divide(L, 1 - L);
    // The map has a pole at 1, so an upper end exactly there is infinite rather than a division by
    // zero.
    U = U == 1 ? kInf : vb::Divide(U, 1 - U);
  } else if (t == "X=exp(V)/(1+exp(V))") {
    L = vb::Exp(L) / (vb::Exp(L) + 1);
    // From this size on the exponential is not evaluated: the ratio is taken as its limit 1, which
    // avoids an overflow.
    U = U >= kBorneExpSup ? 1 : vb::Exp(U) / (vb::Exp(U) + 1);
  } else if (t == "X=log(V)/(1-|V|) [-1<=V<=1]") {
    L = L == 0 ? -kInf : vb::Log(L) - vb::Log(1 - L);
    U = U == 1 ? kInf : vb::Log(U) - vb::Log(1 - U);
  } else if (t == "X=1-V") {
    L = 1 - L;
    U = 1 - U;
  } else if (t == "X=V-1") {
    L = L - 1;
    U = U - 1;
  } else if (t == "X=(V-1)/(V+1)") {
    chacune([](double x) { return vb::Divide(x - 1, x + 1); });
  } else if (t == "X=2(V-1)/(V+1)") {
    chacune([](double x) { return vb::Divide(2 * (x - 1), x + 1); });
  } else if (t == "X=1/(1+V)") {
    return UnSurUnPlus(L, U, r);
  } else if (t == "X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]") {
    L = L <= 1e-14 ? kBorneExpInf : LogRacine(L);
    U = U >= 1 ? 0 : LogRacine(U);
  } else if (t == "spéciale") {
    L = 0;
    U = 1;
  }
  return true;
}

// The bounds and their flags (-1 at or beyond ±1e50).
void Ecrit(double L, double U, double& BorneInf, int16_t& BorneInfInfinie, double& BorneSup,
           int16_t& BorneSupInfinie) {
  BorneInf = L;
  BorneSup = U;
  BorneInfInfinie = L <= -1e50 ? -1 : 0;
  BorneSupInfinie = U >= 1e50 ? -1 : 0;
}

}  // namespace

// For these transformations the interval is folded to absolute values before mapping, even when
// ModeIntervalle is 0.
bool TransformationDeuxCotes(const std::string& t) {
  return t == "X=|V|" || t == "X=sqr(|V|)" || t == "X=V^2" || t == "X=arcsin(sqr(|V|)) [-1<=V<=1]" ||
         t == "X=|V|^r" || t == "X=log(|V|)" || t == "X=|V|/(1+|V|)" ||
         t == "X=log(V)/(1-|V|) [-1<=V<=1]" || t == "X=|V|/(1-|V|) [-1<=V<=1]" || t == "X=1/(1+V)";
}

int16_t BornesDistribution(const Famille* famille, int16_t ModeIntervalle, const std::string& Transfo,
                           double& ValTransPuissance, int16_t CTronc, double D, double E,
                           const ComposantesLoi& Composantes, double TransPosition, double TransEchelle,
                           double& BorneInf, int16_t& BorneInfInfinie, double& BorneSup, int16_t& BorneSupInfinie) {
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = Composantes;
  // The interval starts inverted, and a bound for which the family has no rule goes into the later
  // stages with this starting value.
  double L = kInf, U = -kInf;
  int16_t statut = 0;
  try {
    // Element 0 of the component arrays is unused, so m - 1 components are present and m == 2
    // means a single one. The checked access throws on an array that is too short, which ends in
    // status -1.
    const size_t m = Poids.size();
    auto composante = [&](size_t i, bool inferieure) {
      return ComposanteBorne{Param1.at(i),   Param2.at(i),  Param3.at(i),   Param4.at(i), NonCentre.at(i),
                             Position.at(i), Echelle.at(i), ModeIntervalle, &Param1,      &Param2,
                             inferieure,     inferieure ? &L : &U};
    };
    const RegleBorne regleInf = famille ? famille->borneInf : nullptr;
    const RegleBorne regleSup = famille ? famille->borneSup : nullptr;
    if (m == 2 && (regleInf || regleSup)) {
      // One component: a short array throws before either bound is written,
      // so one read serves both passes.
      ReglesUnComposant(*famille, composante(1, true), L, U);
    } else {
      for (bool inferieure : {true, false}) {
        const RegleBorne regle = inferieure ? regleInf : regleSup;
        if (!regle) continue;
        for (size_t i = 1; i < m; ++i) {
          regle(composante(i, inferieure));
          // An infinite bound cannot be widened by further components, so the rest are skipped.
          if ((inferieure ? L : U) == (inferieure ? -kInf : kInf)) break;
        }
      }
    }
    const int16_t mode = !Transfo.empty() && TransformationDeuxCotes(Transfo) ? -1 : ModeIntervalle;
    if (mode != 0) {
      // An interval that straddles 0 starts at 0 once folded: [-3, 2] becomes [0, 3]. One on a
      // single side only changes sign and order: [-3, -1] becomes [1, 3].
      if (L < 0 && 0 < U) {
        U = std::max(std::fabs(L), std::fabs(U));
        L = 0;
      } else {
        L = std::fabs(L);
        U = std::fabs(U);
        if (L > U) std::swap(L, U);
      }
    }
    if (!Transfo.empty()) {
      if (!TransformeBornes(Transfo, ValTransPuissance, L, U)) {
        statut = -1;
      } else {
        // Position and scale are applied only together with a transformation. The swap follows
        // both because either a decreasing map or a negative scale can reverse the ends: 1 - V
        // takes [0.2, 0.5] to 0.8 and 0.5, then to [0.5, 0.8].
        L = TransformationAffine(L, TransPosition, TransEchelle);
        U = TransformationAffine(U, TransPosition, TransEchelle);
        if (L > U) std::swap(L, U);
      }
    }
    if (statut == 0 && CTronc != 0) {
      // D and E cut the transformed variable, not V. A limit that would empty the interval is
      // ignored: on [0, 10], D = 2 and E = 5 give [2, 5], but D = 12 leaves the lower bound at 0.
      // E is compared with the lower bound already raised by D.
      if (D < U) L = std::max(L, D);
      if (E > L) U = std::min(U, E);
    }
  } catch (const std::exception&) {
    statut = -1;
  }
  Ecrit(L, U, BorneInf, BorneInfInfinie, BorneSup, BorneSupInfinie);
  return statut;
}

int16_t BornesDistribution(const std::string& Tdis, int16_t ModeIntervalle, const std::string& Transfo,
                           double& ValTransPuissance, int16_t CTronc, double D, double E,
                           const ComposantesLoi& Composantes, double TransPosition, double TransEchelle,
                           double& BorneInf, int16_t& BorneInfInfinie, double& BorneSup, int16_t& BorneSupInfinie) {
  const Famille* famille;
  try {
    // The lookup can throw, unlike the overload called below, which catches its own errors; a null
    // family is accepted there and simply brings no rules.
    famille = TrouveEnregistrement(Tdis);
  } catch (const std::exception&) {
    // The answer of a failure while the rules run.
    Ecrit(kInf, -kInf, BorneInf, BorneInfInfinie, BorneSup, BorneSupInfinie);
    return -1;
  }
  return BornesDistribution(famille, ModeIntervalle, Transfo, ValTransPuissance, CTronc, D, E, Composantes,
                            TransPosition, TransEchelle, BorneInf, BorneInfInfinie, BorneSup, BorneSupInfinie);
}
