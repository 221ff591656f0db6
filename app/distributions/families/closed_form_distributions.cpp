/*
 * Evaluates laws whose distribution function or quantile has a short formula, and publishes them
 * as one table of records. The numeric functions at the top work on the standard form of each law
 * and run their arithmetic inside SousPiege, which turns a run-time error into a flag and a
 * fallback value. The lambdas in the table unpack a component's parameters and forward to those
 * functions or to the densities declared in continuous_densities.h. Moments come either from a row
 * function here or from a versMoments step that rewrites the parameters and names another law's
 * row. The generalized lambda law alone keeps state between calls, its support bounds in
 * CacheRepartition.
 */
#include "app/distributions/families/closed_form_distributions.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "app/distributions/families/continuous_densities.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

// The density rises linearly from 0 to its peak at c and falls back to 0 at 1, so each side is a
// quadratic. With c = 0.25, x = 0.5 takes the second formula: 1 - 0.25 / 0.75 = 0.667. The early
// returns also protect the divisions: for c = 0 an x above 0 cannot be <= c, and for c = 1 an x
// below 1 is, so neither zero denominator is reached.
double RepartitionTriangulaire(double x, double c, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    if (x <= c) return vb::Divide(x * x, c);
    return 1.0 - vb::Divide((1.0 - x) * (1.0 - x), 1.0 - c);
  });
}

double RepartitionUniforme(double x, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    if (x < 0.0) return 0.0;
    if (x > 1.0) return 1.0;
    return x;
  });
}

// The value is 1 - x^(-a), with the power written as an exponential of a logarithm. For a = 2 and
// x = 2 it is 1 - 0.25 = 0.75. The test x <= 1 must come first, because the support starts at 1
// and ln x has no value for x <= 0.
double RepartitionParetoTypeI(double x, double a, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] { return x <= 1.0 ? 0.0 : 1.0 - vb::Exp(-a * vb::Log(x)); });
}

double RepartitionParetoTypeII(double x, double a, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] { return x <= 0.0 ? 0.0 : 1.0 - vb::Exp(-a * vb::Log(1.0 + x)); });
}

// Each half carries probability 1/2: exp(x) / 2 on the left and its complement on the right. At x
// = 1 this gives 1 - 0.368 / 2 = 0.816. The cuts at -30 and 100 keep extreme arguments away from
// vb::Exp; at -30 the value dropped is about 5e-14.
double RepartitionLaplace(double x, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (std::fabs(x) < 1e-14) return 0.5;
    if (x < -30.0) return 0.0;
    if (x > 100.0) return 1.0;
    if (x >= 0.0) return 1.0 - vb::Exp(-x) / 2.0;
    return vb::Exp(x) / 2.0;
  });
}

double RepartitionFonctionPuissance(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    // The result is x^a computed as exp(a ln x). Below kBorneExpInf the power is too small to
    // matter and 0 is returned without calling vb::Exp.
    const double d = a * vb::Log(x);
    return d < kBorneExpInf ? 0.0 : vb::Exp(d);
  });
}

double RepartitionValeurExtremeTypeI(double x, int16_t& err) {
  // For x below -kBorneExpSup the inner exponential would pass its upper limit, while the outer
  // one is already 0 there. The outer call is std::exp, not vb::Exp, so a very negative argument
  // simply gives 0.
  return SousPiege(err, -1, -1.0, [&] { return x < -kBorneExpSup ? 0.0 : std::exp(-vb::Exp(-x)); });
}

double RepartitionValeurExtremeTypeIII(double x, double a, int16_t& err) {
  // exp of a large negative number underflows to 0, which is the value.
  return SousPiege(err, -1, -1.0, [&] { return x >= 0.0 ? 1.0 : std::exp(-vb::Power(-x, a)); });
}

namespace {

// sign(λ)·exp(λ ln u - ln |λ|) - 1/λ, that is (u^λ - 1)/λ; ln u for λ = 0.
double TermeLambda(double u, double lambda) {
  if (lambda == 0.0) return vb::Log(u);
  if (u == 0.0) return -1.0 / lambda;
  const double sign = lambda > 0.0 ? 1.0 : -1.0;
  return sign * vb::Exp(lambda * vb::Log(u) - std::log(std::fabs(lambda))) - 1.0 / lambda;
}

}  // namespace

// The left tail is governed by lambda1 through p and the right tail by lambda2 through 1 - p. With
// both at 1 this is (p - 1) - (-p) = 2p - 1, uniform on [-1, 1]; with both at 0 it is ln p - ln(1
// - p), the logistic quantile.
double QuantileLambdaGeneralisee(double p, double lambda1, double lambda2, int16_t& err) {
  return SousPiege(err, -1, 0.0, [&] {
    const double a = TermeLambda(p, lambda1);
    const double b = TermeLambda(1.0 - p, lambda2);
    return a - b;
  });
}

// Q increases with p, so the p that gives x can be bracketed and halved. With both lambdas 1 and x
// = 0.5: p = 0.5 gives q = 0, below x, so lo becomes 0.5; p = 0.75 gives q = 0.5 and is returned.
double RepartitionLambdaGeneralisee(double x, double lambda1, double lambda2, int16_t& err) {
  err = 0;
  auto& g = CacheRepartition.lambdaGeneralisee;
  // The bounds depend on the two lambdas alone, so they are reused as long as both match exactly.
  // The flag valide is part of the test because stored lambdas could equal the arguments before
  // the bounds have ever been filled in.
  if (!(g.valide == -1 && g.lambda1 == lambda1 && g.lambda2 == lambda2)) {
    // The lower bound is Q(0): a positive lambda1 makes the first term stop at -1/lambda1,
    // otherwise the tail has no end. The upper bound follows in the same way from Q(1) and
    // lambda2.
    g.inferieure = lambda1 > 0.0 ? -1.0 / lambda1 : -kBorneInfinie;
    g.superieure = lambda2 > 0.0 ? 1.0 / lambda2 : kBorneInfinie;
    g.lambda1 = lambda1;
    g.lambda2 = lambda2;
    g.valide = -1;
  }
  // Points at or beyond a finite bound are settled before the search, which looks for an answer
  // between 0 and 1.
  if (x <= g.inferieure) return 0.0;
  if (x >= g.superieure) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    double lo = 0.0, hi = 1.0, p = 0.5;
    int16_t qerr = 0;
    double q = QuantileLambdaGeneralisee(p, lambda1, lambda2, qerr);
    for (int halvings = 1;; ++halvings) {
      // This tests the quantile call made before the loop or at the end of the previous pass. It
      // has to precede the comparison with x, since a failed call returns 0, which could pass for
      // a real quantile.
      if (qerr != 0) {
        err = -1;
        return -1.0;
      }
      if (std::fabs(q - x) < 1e-9) return p;
      if (x <= q) {
        hi = p;
      } else {
        lo = p;
      }
      // Leaving before p is moved again keeps q the quantile of the current p for the test after
      // the loop.
      if (halvings >= 10000) break;
      p = (lo + hi) / 2.0;
      q = QuantileLambdaGeneralisee(p, lambda1, lambda2, qerr);
    }
    if (std::fabs(q - x) / x < 1e-9) return p;  // a relative test for large x
    err = -1;
    return -1.0;
  });
}

namespace {

// The type III variable is minus the 1/p2 power of a standard exponential. Its moments are
// therefore those of a gamma variable of shape 1 raised to 1/p2, with p7 negated to restore the
// sign.
std::string_view VersMomentsVal3(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, -p.p7, 1, 1 / p.p2);
}

std::string_view VersMomentsGum(ParametresMoments& p, int16_t, EtatMoments&) {
  p.p7 = -p.p7;
  return CodeVal1;
}

void MomentsFP(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5;
  // The density a·x^(a - 1) on [0, 1] has raw moments a / (a + i): for a = 2 the first two are 2/3
  // and 1/2.
  for (int i = 1; i <= 4; ++i) L.Brut(i, vb::Divide(p5, p5 + i));
}

void MomentsLa(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p6 = parametres.p6;
  L.Mediane(p6);
  L.Mode(p6);
  L.Central(0, 2, 0, 24, 4);
}

void MomentsLG(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double a = p1, b = p2, mn = std::min(a, b);
  L.forme = FormeMoments::Brute;
  if (mn > -1) L.Brut(1, vb::Divide(1, a * (a + 1)) - vb::Divide(1, b * (b + 1)) + vb::Divide(1, b) - vb::Divide(1, a));
  // The moment of order k is finite only while k times each lambda exceeds -1, because a power of
  // a uniform variable must stay integrable near 0. Each order therefore has its own threshold:
  // with a smallest lambda of -0.3, orders 1 to 3 are set and order 4 is not. The FonctionBeta
  // terms are the integrals of mixed powers of U and 1 - U.
  if (mn > -0.5)
    L.Brut(2, vb::Divide(1, b * b * (2 * b + 1)) + vb::Divide(1, a * a * (2 * a + 1)) -
                  vb::Divide(2, a * b) * FonctionBeta(a + 1, b + 1));
  if (mn > -1.0 / 3)
    L.Brut(3, vb::Divide(1, a * a * a * (3 * a + 1)) - vb::Divide(1, b * b * b * (3 * b + 1)) -
                  vb::Divide(3, a * a * b) * FonctionBeta(2 * a + 1, b + 1) +
                  vb::Divide(3, b * b * a) * FonctionBeta(a + 1, 2 * b + 1));
  if (mn > -0.25)
    L.Brut(4, vb::Divide(1, std::pow(a, 4) * (4 * a + 1)) + vb::Divide(1, std::pow(b, 4) * (4 * b + 1)) +
                  vb::Divide(6, a * a * b * b) * FonctionBeta(2 * a + 1, 2 * b + 1) -
                  vb::Divide(4, a * a * a * b) * FonctionBeta(3 * a + 1, b + 1) -
                  vb::Divide(4, b * b * b * a) * FonctionBeta(a + 1, 3 * b + 1));
}

void Momentspar1(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  // The raw moment of order i is p1 / (p1 - i) and exists only for p1 > i; higher orders are left
  // unset. With p1 = 3 the first is 1.5, the second 3, and the third is skipped.
  for (int i = 1; i <= 4; ++i)
    if (p1 > i) L.Brut(i, vb::Exp(vb::Log(p1) - vb::Log(p1 - i)));
}

void Momentspar2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  double r[5] = {1, 0, 0, 0, 0};
  for (int j = 1; j <= 4; ++j) {
    if (p1 <= j) vb::Raise(vb::err::InvalidArgument);
    r[j] = vb::Exp(vb::Log(p1) - vb::Log(p1 - j));
    double s = 0, binom = 1;
    for (int i = 0; i <= j; ++i) {
      s += binom * r[j - i] * (i % 2 ? -1 : 1);
      // Steps from C(j, i) to C(j, i + 1) without factorials; for j = 2 the values are 1, 2, 1.
      binom = binom * (j - i) / (i + 1);
    }
    L.Brut(j, s);
  }
}

void Momentstri(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6, p7 = parametres.p7;
  const double t = p5;
  // The median lies on the longer side of the peak. For t >= 0.5 it solves x²/t = 1/2, otherwise
  // (1 - x)²/(1 - t) = 1/2. The median and mode are given already scaled by p7 and shifted by p6,
  // whereas the raw moments below describe the law on [0, 1].
  L.Mediane(t >= 0.5 ? p6 + p7 * std::sqrt(t / 2) : p6 + p7 * (1 - std::sqrt((1 - t) / 2)));
  L.Mode(t * p7 + p6);
  L.Brut(1, (t + 1) / 3);
  L.Brut(2, (t * t + t + 1) / 6);
  L.Brut(3, (t * t * t + t * t + t + 1) / 10);
  L.Brut(4, (std::pow(t, 4) + t * t * t + t * t + t + 1) / 15);
}

void MomentsVal1(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p6 = parametres.p6, p7 = parametres.p7;
  L.Mode(p6, true);
  // Solving exp(-exp(-x)) = 1/2 gives x = -ln(ln 2), about 0.367, then scaled and shifted. When
  // VersMomentsGum has negated p7, the same line gives the mirrored median.
  L.Mediane(p6 - p7 * std::log(std::log(2.0)));
  L.Central(0.577215664901533, kPi * kPi / 6, 2.40411380631918, std::pow(kPi, 4) * 3 / 20, 4);
}

}  // namespace

void MomentsUniforme(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  L.Central(0.5, 1.0 / 12, 0, 1.0 / 80, 4);
}

namespace {

double TirageFP(TirageFamille& t) { return vb::Power(t.U(), vb::Divide(1, t.P[5])); }

double TirageLa(TirageFamille& t) {
  // The difference of two independent exponentials follows Laplace's law. The two draws are
  // separate statements because C++ does not fix the order in which the operands of a subtraction
  // are evaluated, and swapping them would flip the sign of the result.
  const double u1 = t.U();
  const double u2 = t.U();
  return vb::Log(u1) - vb::Log(u2);
}

double Tiragepar1(TirageFamille& t) { return vb::Exp(vb::Divide(-vb::Log(1 - t.U()), t.P[1])); }

double Tiragepar2(TirageFamille& t) { return vb::Exp(vb::Divide(-vb::Log(1 - t.U()), t.P[1])) - 1; }

double Tiragetri(TirageFamille& t) {
  const double u = t.U();
  // Applies the record's quantile formula to u. vb::Sqr is a square root, as in Visual Basic, not
  // a square.
  return u <= t.P[5] ? vb::Sqr(u * t.P[5]) : 1 - vb::Sqr((1 - u) * (1 - t.P[5]));
}

double TirageVal1(TirageFamille& t) { return -vb::Log(-vb::Log(t.U())); }

double TirageVal3(TirageFamille& t) { return -vb::Power(-vb::Log(t.U()), vb::Divide(1, t.P[2])); }

double TirageGum(TirageFamille& t) { return vb::Log(-vb::Log(t.U())); }

double TirageLG(TirageFamille& t) {
  int16_t propre = 0;
  return QuantileLambdaGeneralisee(t.U(), t.P[1], t.P[2], propre);
}

}  // namespace

double TirageUni(TirageFamille& t) { return t.U(); }

// Takes the record by value and overwrites only the distribution function, density and quantile;
// the code, bounds, names and other rows stay as the caller set them.
Famille FamilleUniforme(Famille famille) {
  famille.repartition = [](ComposanteRepartition& c, int16_t& e) { return RepartitionUniforme(c.z, e); };
  famille.densite = [](ComposanteDensite&, double v, int16_t&) { return DensiteUniforme(v); };
  famille.quantile = [](double p, double, double, double, double& q, int16_t&) {
    q = p;
    return true;
  };
  return famille;
}
// The records of the laws of this file.
std::span<const Famille> FamillesFormeExplicite() {
  // The table is a static local, built on the first call, so the returned span stays valid
  // afterwards. Fields a record does not name keep their defaults.
  static const Famille kFamilles[] = {
      {.code = CodeFP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionFonctionPuissance(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteFonctionPuissance(v, c.P5, e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t&) {
             // Inverts p = x^c. The quantile lambdas take their parameters by position: comparing
             // them with the distribution functions, the three values after p are P1, P2 and P5,
             // so this law reads the third.
             q = vb::Power(p, vb::Divide(1.0, c));
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) { return std::string(MotsDeNotation().puissance) + "#(" + v.f[5] + ")"; },
       .noms = {"Fonction puissance", "Power function"},
       .moments = MomentsFP,
       .tirage = TirageFP},
      {.code = CodeLa,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLaplace(c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteLaplace(v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             // Inverts the two halves separately: p = 0.9 gives -ln(0.2) = 1.609, and p = 0.1
             // gives the opposite value.
             q = p == 0.5 ? 0 : (p > 0.5 ? -vb::Log(2 * (1 - p)) : vb::Log(2 * p));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string("Laplace"); },
       .noms = {.commun = "Laplace"},
       .moments = MomentsLa,
       .tirage = TirageLa},
      {.code = CodeLG,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLambdaGeneralisee(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLambdaGeneralisee(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t& Erreur) {
             q = QuantileLambdaGeneralisee(p, a, b, Erreur);
             return true;
           },
       .borneInf =
           [](const ComposanteBorne& r) {
             // The standard law runs from -1/a to 1/b, each end being finite only when its
             // parameter is positive. When r.s is not positive the ends change places, so 1/b then
             // sets the lower bound and -1/a the upper one; the two bound lambdas must be changed
             // together.
             if (r.s > 0) {
               if (r.a > 0) r.v(r.pos - r.s / r.a);
               else r.fixe(-kBorneInfinie);
             } else {
               if (r.b > 0) r.v(r.pos + r.s / r.b);
               else r.fixe(-kBorneInfinie);
             }
           },
       .borneSup =
           [](const ComposanteBorne& r) {
             if (r.s > 0) {
               if (r.b > 0) r.v(r.pos + r.s / r.b);
               else r.fixe(kBorneInfinie);
             } else {
               if (r.a > 0) r.v(r.pos - r.s / r.a);
               else r.fixe(kBorneInfinie);
             }
           },
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().lambdaGeneralisee) + "#(" + v.s[1] + "," + v.s[2] + ")";
           },
       .noms = {"Lambda généralisée", "Generalized Lambda"},
       .moments = MomentsLG,
       .tirage = TirageLG},
      {.code = Codepar1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionParetoTypeI(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteParetoTypeI(v, c.P1, e);
           },
       .quantile =
           [](double p, double a, double, double, double& q, int16_t&) {
             // Inverts 1 - x^(-a): for a = 2, p = 0.75 gives 0.25^(-1/2) = 2, the point where
             // RepartitionParetoTypeI returns 0.75.
             q = vb::Power(1 - p, vb::Divide(-1.0, a));
             return true;
           },
       .borneInf = [](const ComposanteBorne& r) { r.fixe(r.s > 0 ? 1 : -kBorneInfinie); },
       .borneSup = [](const ComposanteBorne& r) { r.fixe(r.s > 0 ? kBorneInfinie : -1); },
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             v.prefixe.clear();  // the law starts at 1 whatever its location
             return "Par#{I#(" + v.f[1] + ")";
           },
       .noms = {.commun = "Pareto - Type I"},
       .moments = Momentspar1,
       .tirage = Tiragepar1},
      {.code = Codepar2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionParetoTypeII(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteParetoTypeII(v, c.P1, e);
           },
       .quantile =
           [](double p, double a, double, double, double& q, int16_t&) {
             q = vb::Power(1 - p, vb::Divide(-1.0, a)) - 1;
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "Par#{II#(" + v.f[1] + ")"; },
       .noms = {.commun = "Pareto - Type II"},
       .moments = Momentspar2,
       .tirage = Tiragepar2},
      {.code = Codetri,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionTriangulaire(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteTriangulaire(v, c.P5, e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t&) {
             // The distribution function equals c at the peak, so comparing p with c picks the
             // side to invert. For c = 0.25 and p = 0.5 the result is 1 - sqrt(0.75·0.5) = 0.388.
             q = p == c ? c : (p > c ? 1 - vb::Sqr((1 - c) * (1 - p)) : vb::Sqr(p * c));
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "Triang#(" + v.f[5] + ")"; },
       .noms = {"Triangulaire", "Triangular"},
       .moments = Momentstri,
       .tirage = Tiragetri},
      FamilleUniforme({.code = CodeUni,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation&) { return std::string("Uni#[0,1]"); },
       .noms = {"Uniforme", "Uniform"},
       .moments = MomentsUniforme,
       .tirage = TirageUni}),
      {.code = CodeVal1,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionValeurExtremeTypeI(c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteValeurExtremeTypeI(v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             q = -vb::Log(-vb::Log(p));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string(MotsDeNotation().valeurExtreme) + "{I"; },
       .noms = {"Valeur extrême - Type I", "Extreme value - Type I"},
       .moments = MomentsVal1,
       .tirage = TirageVal1},
      {.code = CodeVal3,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionValeurExtremeTypeIII(c.z, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             // The negated variable is a standard exponential raised to 1/P2, which is the gamma
             // power density with shape 1. A positive v becomes a negative argument, for which
             // that density returns -1.
             return DensiteGammaPuissance(-v, 1, vb::Divide(1, c.P2), e);
           },
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             q = -vb::Power(-vb::Log(p), vb::Divide(1.0, b));
             return true;
           },
       .borneInf =
           [](const ComposanteBorne& r) {
             // The standard support ends at 0, so only one side is finite: the upper one for a
             // positive r.s, the lower one otherwise.
             if (r.s > 0) r.fixe(-kBorneInfinie);
             else r.v(r.pos);
           },
       .borneSup =
           [](const ComposanteBorne& r) {
             if (r.s > 0) r.v(r.pos);
             else r.fixe(kBorneInfinie);
           },
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().valeurExtreme) + "{III #(" + v.s[2] + ")";
           },
       .noms = {"Valeur extrême - Type III (type Weibull)", "Extreme value - Type III (Weibull type)"},
       .versMoments = VersMomentsVal3,
       .tirage = TirageVal3},
      {.code = CodeGum,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Mirrors type I: P(X <= x) = 1 - F(-x), so x = 0 gives 1 - 0.368 = 0.632. The
             // density negates its argument for the same reason, and the quantile uses 1 - p.
             return Complement(RepartitionValeurExtremeTypeI(-c.z, e));
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteValeurExtremeTypeI(-v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             q = vb::Log(-vb::Log(1 - p));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string("Gumbel"); },
       .noms = {"Valeur extrême - Gumbel", "Extreme value - Gumbel"},
       .versMoments = VersMomentsGum,
       .tirage = TirageGum},
      {.code = CodeMee, .borneInf = BorneInfUnite, .borneSup = BorneSupUnite},
  };
  return kFamilles;
}
