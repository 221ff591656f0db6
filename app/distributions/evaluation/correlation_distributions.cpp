/*
 * Computes the tails of r, R and R² by carrying the statistic to a ratio that follows a K-prime or
 * K-square law, and gathers each law's functions, random draw and input check in one table. R is
 * handled as R² at squared arguments. For r, P2 and P3 are degrees of freedom, which the input
 * reader derives from the number of pairs; for R and R², P1 and P2 stay the numbers of variables
 * and observations, and the code subtracts as it goes. The table's tail and density functions
 * leave the flag they receive untouched, so a failure shows as the value -1.
 */
#include "app/distributions/evaluation/correlation_distributions.h"

#include <cmath>
#include <exception>
#include <vector>

#include "app/distributions/evaluation/correlation_densities.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/gauss_hypergeometric.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/evaluation/noncentral_cascade.h"
#include "app/distributions/evaluation/noncentral_chi_square.h"
#include "app/distributions/evaluation/noncentral_student.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/codes/record_lists.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;

namespace {

// P(R² <= x), or P(R² > x) when superieure: the K-square law of its
// F-transform, each tail relative to itself far out.
double QueueCorrelationCarreMultiple(double x, double p, double n, double rho2, double precision, bool superieure,
                                     int16_t& err) {
  // ν2 is the sum of the other two: p = 3 with n = 13 gives 2, 12 and 10. All are positive only
  // when p > 1 and n > p.
  double nu1 = p - 1, nu2 = n - 1, nu3 = n - p;
  if (nu1 <= 0 || nu2 <= 0 || nu3 <= 0) {
    err = -1;
    return -1;
  }
  // The ends must be settled here, because 1 - x is a divisor below.
  if (x <= 0) return superieure ? 1 : 0;
  if (x >= 1) return superieure ? 0 : 1;
  try {
    // y rises with x, so each tail of R² is the same tail of y. With p = 3 and n = 13, x = 0.5
    // gives y = 5, and ρ² = 0.5 gives λ = 12. An exception from these steps ends as -1 with err
    // -1.
    const double y = vb::Checked((x / (1 - x)) * (nu3 / nu1));
    const double lambda = vb::Checked(Divide(nu2 * rho2, 1 - rho2));
    return QueueKDeux(y, nu1, nu2, nu3, lambda, precision, superieure, err);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

}  // namespace

// The tail function takes the precision by value, so the caller's variable is left as it was.
double RepartitionCorrelationCarreMultiple(double x, double p, double n, double rho2, double& precision,
                                           int16_t& err) {
  return QueueCorrelationCarreMultiple(x, p, n, rho2, precision, false, err);
}

// R is not negative, so R <= x is the same event as R² <= x² for x between 0 and 1. The ends have
// to come before the squaring: x = -0.5 would otherwise become 0.25 and get a positive
// probability.
double RepartitionCorrelationMultiple(double x, double p, double n, double rho, double& precision, int16_t& err) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return RepartitionCorrelationCarreMultiple(x * x, p, n, rho * rho, precision, err);
}

// Works through t = r √(ν2 / (1 - r²)), which rises with r, so that P(r <= x) is a lower K-prime
// tail. If that routine fails with a large ν1, a normal approximation takes its place.
double RepartitionCorrelationSimple(double r, double nu1, double nu2, double rho, double& precision, int16_t& err) {
  if (nu1 <= 0 || nu2 <= 0) {
    err = -1;
    return -1;
  }
  try {
    double F;
    // t would be infinite at ±1, so the ends get their probability directly.
    if (r <= -1) F = 0;
    else if (r >= 1) F = 1;
    else {
      // Near ±1 the product keeps the digits 1 - r² loses to the rounding of r².
      const double u = std::fabs(r) < 0.5 ? 1 - r * r : (1 - r) * (1 + r);
      // For r = 0.6 and ν2 = 16, t = 0.6 × √25 = 3; ρ = 0.6 and ν1 = 16 likewise give δ = 3.
      const double t = r * vb::Sqr(Divide(nu2, u));
      const double delta = rho * vb::Sqr(Divide(nu1, 1 - rho * rho));
      // Its lower tail relative to itself: the upper one is the lower one at -r, -ρ.
      F = QueueKPrime(t, nu1, nu2, delta, precision, err);
    }
    // Only a failure brings the calculation here, and only above 10000 degrees of freedom; with
    // fewer, err stays -1 beside the value. The inverse hyperbolic tangent of r is taken as nearly
    // normal, with a spread that hardly depends on ρ: ν1 = 19998 and ρ = 0 give m = 20000, μ = 0
    // and σ = 1 / √20001, about 0.00707.
    if (nu1 > 10000 && err == -1) {
      const double m = nu1 + 2;
      const double mu = ArgumentTangenteHyperbolique(rho, err) - 2.5 * rho / m;
      const double sigma = 1 / vb::Sqr(2.5 * (1 - rho * rho) + m - 1.5);
      F = RepartitionNormale(Divide(ArgumentTangenteHyperbolique(r, err) - mu, sigma), err);
    }
    return vb::Checked(F);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

namespace {

// P(r <= z), or P(r > z) when superieure, -r following the law at -ρ: each
// tail the K-prime law's lower one. Where that fails for a tail near 1 (the
// upper one at r = 0.9987 with 50 and 49 degrees of freedom, ρ = 0.9999, 1 -
// 1e-16), 1 minus the other tail, small there, keeps every digit.
double QueueCorrelationSimple(double z, double nu1, double nu2, double rho, double precision, bool superieure) {
  const auto queue = [&](bool haute) {
    return SansDrapeau([&](int16_t& p) {
      // The distribution function takes its precision by reference, so each call gets a fresh copy
      // and the second attempt starts from the requested value.
      double accuracy = precision;
      return haute ? RepartitionCorrelationSimple(-z, nu1, nu2, -rho, accuracy, p)
                   : RepartitionCorrelationSimple(z, nu1, nu2, rho, accuracy, p);
    });
  };
  const double v = queue(superieure);
  if (v != -1) return v;
  const double autre = queue(!superieure);
  // The test >= 0 rejects a second failure, which is -1. The limit 0.5 keeps the subtraction away
  // from small results, where it would lose digits: another tail of 0.1 gives 0.9, one of 0.7
  // gives -1.
  return autre >= 0 && autre <= 0.5 ? 1 - autre : -1;
}

// The multiple correlation laws, after the name of the statistic.
std::string NotationCorrelationMultiple(const ValeursNotation& v, const char* tete) {
  // Shows the degrees of freedom, not the entered values: a[1] = 3 and a[2] = 13 give 2, 12 and
  // 10.
  return tete + v.court(v.a[1] - 1) + ";" + v.court(v.a[2] - 1) + "," + v.court(v.a[2] - v.a[1]) + "#(" + v.f[5] +
         ")";
}

// Clears the flag first, so that a caller's test after each series concerns that series alone.
double F2T(double a, double b, double c, double x, int16_t& f) {
  f = 0;
  return Hypergeometrique2F1Transformee(a, b, c, x, f);
}

// Gives the first two raw moments of r, n being the number of pairs less one. If the second series
// fails, the first moment is already entered and stays. At ρ = 0 both series are 1, so the mean is
// 0 and the second moment 1/n, 0.1 for n = 10.
void MomentsR(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  const double rho = p5, n = p2;
  int16_t f = 0;
  L.forme = FormeMoments::Brute;
  const double h1 = F2T(0.5, 0.5, (n + 2) / 2, rho * rho, f);
  if (f != 0) return;
  // The gamma functions are combined as logarithms because each would overflow for large n
  // although their ratio stays moderate.
  L.Brut(1, vb::Exp(std::log(2.0) - vb::Log(n) + 2 * (LnGamma((n + 1) / 2) - LnGamma(n / 2))) * rho * h1);
  const double h2 = F2T(1, 1, (n + 2) / 2, rho * rho, f);
  if (f != 0) return;
  L.Brut(2, 1 - vb::Divide(n - 1, n) * (1 - rho * rho) * h2);
}

// P5 is the population's squared correlation, as in the law's distribution
// function; with p - 1 predictors and n observations (Olkin and Pratt).
void MomentsR2M(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p = parametres.p1, n = parametres.p2, rho2 = parametres.p5;
  int16_t f = 0;
  L.forme = FormeMoments::Centree;
  const double h1 = F2T(1, 1, (n + 1) / 2, rho2, f);
  if (f != 0) return;
  // At ρ² = 0 with p = 3 and n = 13 the series is 1 and the mean 1 - 10/12 = 1/6. Its status is
  // set at once, so it survives a failure of the second series.
  L.moyenne = vb::Checked(1 - vb::Divide(n - p, n - 1) * (1 - rho2) * h1);
  L.f[1] = statut_loi::Succes;
  const double h2 = F2T(2, 2, (n + 3) / 2, rho2, f);
  if (f != 0) return;
  // The variance of R² is that of 1 - R²: its mean square less its squared mean. The mean must
  // therefore be set before this line. The same example gives 120/168 - 25/36, about 0.0198.
  L.variance = vb::Checked(vb::Divide((n - p) * (n - p + 2), n * n - 1) * (1 - rho2) * (1 - rho2) * h2 -
                           (L.moyenne - 1) * (L.moyenne - 1));
  L.f[2] = statut_loi::Succes;
}

// Draws R² as a ratio of chi-squares, the numerator's noncentrality being itself scaled by a
// chi-square draw, then returns it or its square root. P5 is ρ² when carre is true and ρ
// otherwise, hence the two forms of L.
double CorrelationMultiple(TirageFamille& t, bool carre) {
  const double m = t.P[2] - 1, q = t.P[2] - t.P[1], k = t.P[1] - 1;
  const double L = carre ? vb::Divide(m * t.P[5], 1 - t.P[5]) : vb::Divide(t.P[5] * t.P[5] * m, 1 - t.P[5] * t.P[5]);
  const double c = t.KhiDeuxReduit(m);
  // P1 need only exceed 1, so k can lie below 1; such a draw is refused unless the law is central.
  t.RefuseSi(k < 1 && L != 0);
  const double d = t.KhiDeuxReduit(q);
  const double n = vb::Divide(t.NC(k, c * L), k);
  const double h = vb::Divide(n, d);
  // Inverts the F-transform of the distribution function: h = 5 with k = 2 and q = 10 gives 5 / (5
  // + 5) = 0.5.
  const double r2 = vb::Divide(h, h + vb::Divide(q, k));
  return carre ? r2 : vb::Sqr(r2);
}

// Builds a K-prime variate w from a normal and two chi draws, then inverts t = r √(ν2 / (1 - r²)):
// w = 3 with P3 = 16 gives r = 3 / √25 = 0.6. The result thus stays within [-1, 1].
double TirageR(TirageFamille& t) {
  const double L = t.P[5] * vb::Sqr(vb::Divide(t.P[2], 1 - t.P[5] * t.P[5]));
  const double c = t.RacineKhiReduit(t.P[3]);
  const double s = t.RacineKhiReduit(t.P[2]);
  const double z = t.Z();
  const double w = vb::Divide(L * s + z, c);
  return vb::Divide(w, vb::Sqr(w * w + t.P[3]));
}

double TirageRM(TirageFamille& t) { return CorrelationMultiple(t, false); }

double TirageR2M(TirageFamille& t) { return CorrelationMultiple(t, true); }

// The row reads the K-prime approximation at the noncentrality that r's
// parameters give.
void ApproximationR(double P1, double P2, double P3, double P4, double P5, double& A1, double& A2, double& A3,
                    double& var) {
  // At ρ = 1 the divisor 1 - ρ² would be 0, so a fixed bound replaces the noncentrality.
  const double q = P5 < 1 ? P5 * vb::Sqr(vb::Divide(P2, 1 - P5 * P5)) : kInfiniDegres;
  ApproximationDensite<CodeKp, 0.01>(P1, P2, P3, P4, q, A1, A2, A3, var);
}

// The explorer's boxes: a sample of fewer than three pairs is read as three;
// the law takes n - 1 and n - 2.
int LectureCorrelation(BoitesLoi& b) {
  // Written as a negation so that a NaN is replaced too. The text and the number change together
  // to stay in agreement.
  if (!(b.v[2] > 2)) {
    b.Param[2] = "3";
    b.v[2] = 3;
  }
  // The order matters, as the second line reads the reduced value: 20 pairs give 19 and 18, and
  // the minimum of 3 gives 2 and 1, both still positive.
  b.v[2] = b.v[2] - 1;
  b.v[3] = b.v[2] - 1;
  return 0;
}

// The multiple correlations: more observations than variables.
int LectureCorrelationMultiple(BoitesLoi& b) { return b.v[2] > b.v[1] ? 0 : 2; }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesCorrelation() {
  // Static because the returned span only refers to the records, which must outlive the call.
  static const Famille kFamilles[] = {
      {.code = CodeR,
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return QueueCorrelationSimple(c.z, c.P2, c.P3, c.P5, c.acc, false);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t&) {
             return QueueCorrelationSimple(c.z, c.P2, c.P3, c.P5, c.acc, true);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             // A1, A2, A3 and var are passed on to the K-prime density; the two multiple laws do
             // without them.
             return DrapeauPrive(c, false, [&](int16_t& p) {
               return DensiteCorrelationSimple(v, c.P2, c.P3, c.P5, c.A1, c.A2, c.A3, c.var, p);
             });
           },
       .approximation = ApproximationR,
       .borneInf = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos - r.s : r.pos + r.s); },
       .borneSup = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos + r.s : r.pos - r.s); },
       // Two degrees of freedom (n - 1 and n - 2 from the windows) and a
       // correlation strictly inside (-1, 1), where the noncentrality is finite.
       .arguments = [](double, double P2, double P3, double, double P5) { return P2 > 0 && P3 > 0 && P5 > -1 && P5 < 1; },
       .notation = [](ValeursNotation& v) { return "r-K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")"; },
       .noms = {"Corrélation - R simple", "Correlation - Simple R"},
       .parametres = {.premiers = Partout("n>2"), .cinquieme = Partout("-1<Rho<+1")},
       .moments = MomentsR,
       .tirage = TirageR,
       .lecture = LectureCorrelation},
      {.code = CodeRM,
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return SansDrapeau([&](int16_t& p) {
               // A copy, since the parameter is a reference and c.acc should not be exposed to it.
               double precision = c.acc;
               return RepartitionCorrelationMultiple(c.z, c.P1, c.P2, c.P5, precision, p);
             });
           },
       .complement =
           [](ComposanteRepartition& c, int16_t&) {
             return SansDrapeau([&](int16_t& p) {
               // Tested before z is squared, which would lose its sign. The literals must be
               // doubles, as all returns of a lambda with a deduced type have to agree.
               if (c.z <= 0) return 1.0;
               if (c.z >= 1) return 0.0;
               return QueueCorrelationCarreMultiple(c.z * c.z, c.P1, c.P2, c.P5 * c.P5, c.acc, true, p);
             });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DrapeauPrive(c, false, [&](int16_t& p) {
               return DensiteCorrelationMultiple(v, c.P1, c.P2, c.P5, p);
             });
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       // p - 1 > 0 predictors' degrees of freedom, n - p > 0 residual ones and
       // a correlation strictly inside (-1, 1).
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 1 && P2 > P1 && P5 > -1 && P5 < 1; },
       .notation = [](ValeursNotation& v) { return NotationCorrelationMultiple(v, "R-K#{"); },
       .noms = {"Corrélation - R multiple", "Correlation - Multiple R"},
       .parametres = {.premiers = Partout("k>2 / n>k"), .cinquieme = Partout("0<=Rho<1")},
       .moments = SansMoments,
       .tirage = TirageRM,
       .lecture = LectureCorrelationMultiple},
      {.code = CodeR2M,
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return SansDrapeau([&](int16_t& p) {
               double precision = c.acc;
               return RepartitionCorrelationCarreMultiple(c.z, c.P1, c.P2, c.P5, precision, p);
             });
           },
       .complement =
           [](ComposanteRepartition& c, int16_t&) {
             return SansDrapeau([&](int16_t& p) {
               // No test of the ends is needed here: z goes in unsquared and the tail function
               // settles them itself.
               return QueueCorrelationCarreMultiple(c.z, c.P1, c.P2, c.P5, c.acc, true, p);
             });
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t&) {
             return DrapeauPrive(c, false, [&](int16_t& p) {
               return DensiteCorrelationCarreMultiple(v, c.P1, c.P2, c.P5, p);
             });
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       // As the multiple correlation, P5 its square in [0, 1).
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 1 && P2 > P1 && P5 >= 0 && P5 < 1; },
       .notation = [](ValeursNotation& v) { return NotationCorrelationMultiple(v, "R}2-K#@2{"); },
       .noms = {"Corrélation - R carré multiple", "Correlation - Multiple R square"},
       .parametres = {.premiers = Partout("k>2 / n>k"), .cinquieme = {"Rho carré", "Rho square"}},
       .moments = MomentsR2M,
       .tirage = TirageR2M,
       .lecture = LectureCorrelationMultiple},
  };
  return kFamilles;
}
