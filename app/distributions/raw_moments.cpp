/*
 * Computes the first four moments of a law given its code and parameters, then derives mean,
 * variance, skewness, kurtosis and display texts. MomentsBruts first rewrites the code towards a
 * smaller set of standard laws, then EvalueLigne fills a Ligne with raw moments, central moments
 * or cumulants of the standard variable. The result is then shifted to 1-V or V-1 if asked,
 * converted between the forms, moved by location p6 and scale p7, and standardised. A flag per
 * order says which moments can be used, so a calculation that stops halfway still delivers its
 * lower orders.
 */
#include "app/distributions/raw_moments.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "app/distributions/beta_binomial_distributions.h"
#include "app/distributions/beta_distribution.h"
#include "app/distributions/density_integration.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/distribution_moments.h"
#include "app/distributions/gauss_hypergeometric.h"
#include "app/distributions/jbeta_density.h"
#include "app/distributions/rounding.h"
#include "app/distributions/special_functions.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"

using vb::Divide;
using vb::Log;

namespace {

double Ex(double x) { return vb::Exp(x); }
double Sq(double x) { return vb::Sqr(x); }
// Goes through the logarithm, so a result too large for a double is met in the exponential.
double Gam(double x) { return Ex(LnGamma(x)); }

// ln Γ(x + a)/Γ(x) whose failure stops the row.
double LRG(double x, double a) {
  // Only the flag -1 is fatal. Another flag, such as the 9 that the CodeLp row tests for, is
  // accepted together with its value.
  int16_t f = 0;
  const double v = LogRapportGamma(x, a, f);
  if (f == -1) vb::Raise(vb::err::InvalidArgument);
  return v;
}

// Says which set of fields in Ligne a row has filled, and so which conversion MomentsBruts
// applies. Aucune means that the row gave no moments in the usual sense, though it may still have
// set flags or single values.
enum class Forme { Aucune, Brute, Centree, Cumulants };

// p6 is the location and p7 the scale applied at the end; the meaning of p1 to p5 depends on the
// code. Normalise changes these values in place, so rows read the rewritten ones.
struct Parametres {
  double p1, p2, p3, p4, p5, p6, p7;
};

// The working state of one evaluation.
struct Ligne {
  Forme forme = Forme::Aucune;
  // 0 means the order is available and -1 that it is not; -2 is the mark used when a law or
  // request is refused moments. Slot 0 is unused so that the index equals the order, as in m and
  // k.
  std::array<int16_t, 5> f{0, -1, -1, -1, -1};  // orders 1..4
  std::array<double, 5> m{};                    // raw moments
  double moyenne = 0, variance = 0, mu3 = 0, mu4 = 0;
  std::array<double, 5> k{};  // cumulants
  bool aMediane = false;
  double mediane = 0;
  // modeDecimales decides whether the text of the mode is formatted with the decimals as given or
  // with their sign reversed.
  bool aMode = false, modeDecimales = false;
  double mode = 0;
  std::string texteMode;  // written by a rewriting rule
  bool aInflexion = false;
  double inflexion1 = 0, inflexion2 = 0;

  void Brut(int i, double v) {
    forme = Forme::Brute;
    // The check comes before the flag is cleared. If order 3 overflows, orders 1 and 2 keep their
    // 0 flags and the exception ends the row.
    m[i] = vb::Checked(v);
    f[i] = 0;
  }
  // n is the highest order that the row vouches for. With n = 2 the arguments m3 and m4 are
  // stored, but their flags stay -1 and later steps treat them as absent.
  void Central(double mo, double va, double m3, double m4, int n) {
    forme = Forme::Centree;
    moyenne = mo, variance = va, mu3 = m3, mu4 = m4;
    const double v[5] = {0, mo, va, m3, m4};
    for (int i = 1; i <= n; ++i) {
      vb::Checked(v[i]);
      f[i] = 0;
    }
  }
  void Cumulants(double k1, double k2, double k3, double k4) {
    forme = Forme::Cumulants;
    // All or nothing, unlike Brut: the four checks run before the flags are cleared, so one bad
    // cumulant leaves every order unavailable.
    k = {0, vb::Checked(k1), vb::Checked(k2), vb::Checked(k3), vb::Checked(k4)};
    f = {0, 0, 0, 0, 0};
  }
  // The value must already include location and scale, because MomentsBruts writes it out without
  // transforming it. The same applies to Mode and to the inflexion points.
  void Mediane(double v) { aMediane = true, mediane = v; }
  void Mode(double v, bool avecDecimales = false) { aMode = true, mode = v, modeDecimales = avecDecimales; }
};

bool UnParmi(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (code == c) return true;
  return false;
}

// E_k·F_k (or the central form of a ratio) from two sets of raw moments,
// order k present when it is in both.
void Produits(Ligne& L, const std::array<double, 5>& E, const std::array<int16_t, 5>& fE,
              const std::array<double, 5>& F, const std::array<int16_t, 5>& fF, int n) {
  // The moments of a product of independent variables multiply order by order. The loop leaves at
  // the first gap because later steps need the orders without holes.
  for (int i = 1; i <= n; ++i) {
    if (fE[i] != 0 || fF[i] != 0) return;
    L.Brut(i, E[i] * F[i]);
  }
}

// The first rewriting rule that matches, applied to the code and parameters.
// Codes are compared as views: lengths first, so most comparisons cost nothing.
void Normalise(std::string& nom, Parametres& p, int16_t decimales, Ligne& L) {
  // This view points into nom, so it must not be read once nom has been assigned. The else-if
  // chain ensures that: after a match no further comparison is made.
  const std::string_view code = nom;
  const double r2 = std::sqrt(2.0);
  // Rewrites the law as scale * G^power with G a gamma variable of the given shape. The arguments
  // are evaluated before p is overwritten, so they may use the old p7 and p2. A chi-square with p2
  // = 4 and p7 = 1 becomes scale 2, shape 2, power 1, with mean 4.
  auto gamma = [&](double scale, double shape, double power) {
    nom = CodeGamma;
    p.p7 = scale;
    p.p2 = shape;
    p.p5 = power;
  };
  if (code == Codednor) gamma(r2 * p.p7, 0.5, 0.5);
  else if (code == CodeExp) p.p1 = 1, gamma(p.p7, 1, 1);
  else if (code == CodeFE) {
    nom = CodeDGP;
    const double h = p.p1 / 2;
    p.p2 = h;
    p.p5 = h;
    p.p7 = std::pow(2.0, h) * p.p7;
    // The mode is written here because the CodeDGP row, which handles the rewritten law, sets a
    // median but no mode.
    L.texteMode = FormateNombre(p.p6, static_cast<int16_t>(-decimales));
  } else if (code == CodeF) nom = Codeps2, p.p5 = 0;
  else if (code == CodeGom && p.p1 < 1e-14) p.p1 = 1, gamma(p.p7, 1, 1);
  else if (code == CodeGum) nom = CodeVal1, p.p7 = -p.p7;
  else if (code == Codekap && p.p1 == 0 && p.p2 == 0) nom = CodeVal1;
  else if (code == Codekap && p.p1 == 1 && p.p2 == 0) p.p1 = 1, gamma(p.p7, 1, 1);
  else if (code == Codekap && p.p1 == -1 && p.p2 == 0) nom = Codelo;
  else if (code == Codekhi) gamma(r2 * p.p7, p.p2 / 2, 0.5);
  else if (code == CodeRay) gamma(r2 * p.p7, 1, 0.5);
  else if (code == CodeMax) gamma(r2 * p.p7, 1.5, 0.5);
  else if (code == Codekhinv) gamma(p.p7 / r2, p.p2 / 2, -0.5);
  else if (code == Codekh2) gamma(2 * p.p7, p.p2 / 2, 1);
  else if (code == Codekh2Inv) gamma(0.5 * p.p7, p.p2 / 2, -1);
  else if (code == Codephi) gamma(std::sqrt(2 / p.p2) * p.p7, p.p2 / 2, 0.5);
  else if (code == Codephinv || code == CodeVal2) gamma(std::sqrt(p.p2 / 2) * p.p7, p.p2 / 2, -0.5);
  else if (code == CodePh2) gamma(2 * p.p7 / p.p2, p.p2 / 2, 1);
  else if (code == Codeph2Inv) gamma(0.5 * p.p7 * p.p2, p.p2 / 2, -1);
  else if (code == Codeph2nc) nom = Codeki2nc, p.p7 = p.p7 / p.p1;
  else if (code == CodeVal3) gamma(-p.p7, 1, 1 / p.p2);
  else if (code == CodeWei) gamma(p.p7, 1, 1 / p.p5);
}

void Normalise2(std::string& nom, Parametres& p) {
  const std::string_view code = nom;
  // The gamma rows take p5 as a power, and a power of 0 would make the variable constant, so 0 is
  // read as the plain gamma law.
  if (code == CodeGamma && p.p5 == 0) p.p5 = 1;
  if (code == CodeKp) {
    // Codetg reads its degrees of freedom from p2, hence the copy from p3. The next two tests move
    // to simpler laws when one of the degrees of freedom exceeds 1e7 and is the larger of the two,
    // provided |p5| is at most 100.
    if (p.p5 == 0) nom = Codetg, p.p2 = p.p3;
    else if (std::fabs(p.p5) <= 100 && p.p3 > 1e7 && p.p3 > p.p2) nom = CodeLp;
    else if (std::fabs(p.p5) <= 100 && p.p2 > 1e7 && p.p2 > p.p3) nom = Codetnc, p.p2 = p.p3;
  } else if (code == Codetnc && p.p5 == 0) nom = Codetg;
}

// Bessel-function laws: cumulants from (r, t, u).
void CumulantsBessel(Ligne& L, double n, double t, double u) {
  // The cumulants are those of a sum of two gamma variables with shape H and scales t / (u - 1)
  // and t / (u + 1): order j is (j - 1)! * H * (a^j + b^j) * t^j / d^j. With n = 2, t = 1 and u =
  // 3 the mean is 6 / 8 = 0.75, which is 1/2 + 1/4. d is 0 when u is 1 or -1.
  const double H = n / 2, d = u * u - 1;
  const double a = u - 1, b = u + 1;
  L.Cumulants(Divide(2 * H * t * u, d), Divide(t * t * H * (a * a + b * b), d * d),
              Divide(2 * t * t * t * H * (a * a * a + b * b * b), d * d * d),
              Divide(6 * std::pow(t, 4) * H * (std::pow(a, 4) + std::pow(b, 4)), d * d * d * d));
}

double F2T(double a, double b, double c, double x, int16_t& f) {
  // The flag is cleared before every call, so rows can reuse one variable for successive series.
  f = 0;
  return Hypergeometrique2F1Transformee(a, b, c, x, f);
}

// G_k of the maximal and minimal negative binomial rows.
double FacteurMontant(double c, int k) {
  // Rising factorial c(c + 1)...(c + k - 1): c = 3 and k = 2 give 12, and k = 0 gives 1.
  double r = 1;
  for (int i = 0; i < k; ++i) r *= c + i;
  return r;
}

bool Entier(double x) { return x == std::floor(x); }

// The row of one code; false when no row serves it. result becomes -1 for the
// rows that report a failure without stopping.
bool EvalueLigne(std::string_view code, Parametres& p, Ligne& L, const std::vector<double>& donnees,
                 int16_t& resultat) {
  // Moments below describe the standard variable, without location or scale. p6 and p7 appear in
  // the rows for medians, modes and inflexion points, which are not transformed later.
  const double p1 = p.p1, p2 = p.p2, p3 = p.p3, p4 = p.p4, p5 = p.p5, p6 = p.p6, p7 = p.p7;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  // Sets the flags but leaves forme at Aucune, so MomentsBruts takes its early exit and reports
  // this flag for the orders.
  auto rien = [&](int16_t drapeau) {
    for (int i = 1; i <= 4; ++i) L.f[i] = drapeau;
  };

  // The laws whose moments the noncentral families ask for at every evaluation come first.
  if (code == CodeBess1 || code == CodeBess2) {
    const bool un = code == CodeBess1;
    if (p5 == 0 || (un && p5 == 1)) {
      L.Cumulants(p2, 2 * p2, 8 * p2, 48 * p2);
    } else if (un && p5 == 0.5) {
      // The law of χ²(2n)/2, the limit of the general formula at c = 0.5.
      L.Cumulants(p2, p2, 2 * p2, 6 * p2);
    } else if (un) {
      // The divisor r - p5 equals 1 - 2 * p5 and vanishes at 0.5, which is why that value has its
      // own branch. The mean stays p2 for any p5: p2 = 2 and p5 = 0.25 give t = 1.5, u = 2 and a
      // first cumulant of 6 / 3 = 2.
      const double r = 1 - p5;
      CumulantsBessel(L, p2, Divide(4 * r * p5, r - p5), Divide(r + p5, r - p5));
    } else {
      const double r = p5 + 1;
      CumulantsBessel(L, p2, Divide(4 * r * p5, r + p5), Divide(-(r - p5), r + p5));
    }
  } else if (code == CodeBnc || code == CodeBdnc) {
    rien(-2);
    L.variance = 1;
  } else if (code == CodeFnc) {
    const double n1 = p1, n2 = p2, l = p5;
    L.forme = Forme::Brute;
    const double m1 = Divide(n2, n2 - 2) * Divide(n1 + l, n1);
    L.m[1] = vb::Checked(m1);
    if (n2 > 2) L.f[1] = 0;
    L.Brut(2, Divide(n2, n2 - 4) * Divide(1, n1) * Divide(1, n1) * (2 * (n1 + 2) * l + l * l + (n1 + 2) * n1) *
                  Divide(n2, n2 - 2));
    L.Brut(3, Divide(n2, n2 - 6) * Divide(n2, n2 - 4) *
                  (l * l * l + 3 * l * l * (n1 + 4) + 3 * l * (n1 + 4) * (n1 + 2) + (n1 + 4) * (n1 + 2) * n1) *
                  std::pow(Divide(1, n1), 3) * Divide(n2, n2 - 2));
  } else if (code == CodeKp) {
    const double n1 = p2, n2 = p3, d = p5;
    if (n1 == n2) L.Mediane(p5);
    // The gamma ratios are combined as logarithms, since the gamma functions themselves overflow
    // for large degrees of freedom although c stays moderate.
    const double c = Ex((Log(n2) - Log(n1)) / 2 + LRG(n2 / 2, -0.5) + LRG(n1 / 2, 0.5));
    const double m1 = c * d, r = Divide(n2, n2 - 2);
    const double m2 = r * (d * d + 1);
    const double m3 = Divide(n2, n2 - 3) * (d * d * Divide(n1 + 1, n1) + 3) * m1;
    // The variance is written as d^2 * (r - c^2) + r, which subtracts the coefficients before
    // scaling them by d^2 instead of subtracting two large raw quantities. The third central
    // moment comes from the raw ones, and order 4 is not provided.
    L.Central(m1, d * (r - c * c) * d + r, 2 * m1 * m1 * m1 + m3 - 3 * m1 * m2, 0, 3);
  } else if (code == CodeK2) {
    const double T = p3 - 2, A = T + p2, B = T + p1, d = p5;
    const double mo = Divide((p1 + d) * p3, p1 * T);
    const double va = Divide(p3 * 2 * p3, p1 * p1 * T * T * (T - 2)) * (Divide(d * d * A, p2) + 2 * d * B + B * p1);
    const double m3 = Divide(8 * p3 * p3 * p3, p1 * p1 * p1 * T * T * T * (T - 2) * (T - 4)) *
                      (Divide(d * d * d * A * (A + p2), p2 * p2) + Divide(3 * d * d * (A + p2) * B, p2) +
                       3 * d * B * (B + p1) + B * p1 * (B + p1));
    L.Central(mo, va, m3, 0, 3);
  } else if (code == Codeki2nc) {
    // Noncentral chi-square with p1 degrees of freedom and noncentrality p5: p1 = 3 and p5 = 2
    // give mean 5, variance 14 and third central moment 72.
    L.Central(p1 + p5, 2 * (p1 + 2 * p5), 8 * (p1 + 3 * p5), 0, 3);
  } else if (code == CodeLp) {
    const double nu = p2, l = p5;
    int16_t f = 0;
    const double g = LogRapportGamma(nu / 2, 0.5, f);
    if (f == -1) vb::Raise(vb::err::InvalidArgument);
    double c, w;
    if (f == 9) {
      // When LogRapportGamma returns the flag 9, c is taken from an expansion in powers of 1 / nu
      // and w is set to 0, so the third moment becomes exactly 0.
      c = 1 - 1 / (4 * nu) + 1 / (32 * nu * nu) + 5 / (128 * std::pow(nu, 3)) - 21 / (2048 * std::pow(nu, 4)) -
          399 / (8192 * std::pow(nu, 5)) + 869 / (65536 * std::pow(nu, 6));
      w = 0;
    } else {
      c = Ex((std::log(2.0) - Log(nu)) / 2 + g);
      w = 2 * c * c - 2 + Divide(1, nu);
    }
    // In these cases the law is treated as normal around l. Only then are a median and a mode
    // given, and the fourth central moment 3 declared usable.
    const bool normale = l == 0 || (std::fabs(l) <= 100 && nu > 1e7);
    if (normale) {
      L.Mediane(l + p6);
      L.Mode(l + p6);
    }
    const double mo = c * l;
    L.Central(mo, l * l + 1 - mo * mo, w * l * l * mo, 3, normale ? 4 : 3);
    const double g1 = Divide(L.mu3, std::pow(L.variance, 1.5));
    // The skewness should have the sign of l. A contrary sign of size 1e-8 or more withdraws order
    // 3; a smaller one is taken as rounding and replaced by 0.
    if ((g1 < 0) != (l < 0) && g1 != 0 && l != 0) {
      if (std::fabs(g1) >= 1e-8) L.f[3] = -1;
      else L.mu3 = 0;
    }
  } else if (code == CodeL2) {
    const double A = Divide(p5, p1), B = Divide(p5, p2), C = 2 * A + 1;
    L.Central(A + 1, (A * B + C) * 2 / p1, Divide(8, p1 * p1) * (A + A * B * B + 3 * A * B + C), 0, 3);
  } else if (code == Codeps2) {
    const double A = Divide(p5, p1), T = p2 - 2, Q = Divide(p2, T);
    L.forme = Forme::Centree;
    std::array<int16_t, 5> ex{};
    // Sets one flag per order from p2 and the limits 2, 4, 6 and 8. The row returns at the first
    // flag that is not 0, keeping the orders already published; order 4 is never filled here.
    ExistenceMoments(p2, 2, 4, 6, 8, ex[1], ex[2], ex[3], ex[4]);
    if (ex[1] != 0) return true;
    L.moyenne = vb::Checked(A + Q);
    L.f[1] = 0;
    if (ex[2] != 0) return true;
    // o is shared by the variance and the third moment. With p5 = 0 the row is the ordinary F law
    // that Normalise sends here: p2 = 10 gives Q = 1.25 as its mean.
    const double o = Divide((T + p1) * Q * Q, T - 2);
    L.variance = vb::Checked((2 * A * Q + o) * 2 / p1);
    L.f[2] = 0;
    if (ex[3] != 0) return true;
    L.mu3 = vb::Checked(Divide(8, p1 * p1) * (Divide((2 * p1 + T) * o * Q, p2 - 6) + 3 * A * o));
    L.f[3] = 0;
  } else if (code == Codetnc) {
    const double nu = p2, d = p5;
    int16_t f = 0;
    const double c = Ex(0.5 * Log(nu / 2) + LogRapportGamma(nu / 2, -0.5, f));
    const double m1 = c * d, r = Divide(nu, nu - 2);
    const double m2 = r * (d * d + 1), m3 = Divide(nu, nu - 3) * (d * d + 3) * m1;
    L.Central(m1, d * (r - c * c) * d + r, 2 * m1 * m1 * m1 + m3 - 3 * m1 * m2, 0, 3);
    const double g1 = Divide(L.mu3, std::pow(L.variance, 1.5));
    // A tiny skewness whose sign disagrees with d is rounding left by the subtraction above, so
    // the third moment is set to 0.
    if ((g1 < 0) != (d < 0) && g1 != 0 && std::fabs(g1) < 1e-6) L.mu3 = 0;
  } else if (code == CodeBet) {
    // The density has an interior peak only when both shapes exceed 1. For p1 = 3 and p2 = 2 it is
    // at 2/3 before scale and location.
    if (p1 > 1 && p2 > 1) L.Mode((p1 - 1) * p7 / (p1 + p2 - 2) + p6, true);
    MomentsBeta(p1, p2, 1, E, fE);
    L.forme = Forme::Brute;
    L.m = E;
    for (int i = 1; i <= 4; ++i) L.f[i] = fE[i];
  } else if (code == CodeBetC) {
    L.Brut(1, Divide(p2, p1 + p2));
  } else if (code == CodeBetII) {
    if (p1 > 1) L.Mode((p1 - 1) * p7 / (p2 + 1) + p6, true);
    // The law is R times an F variable with 2 * p1 and 2 * p2 degrees of freedom, so F formulas
    // are rescaled by powers of R. With p1 = 3 and p2 = 5, R is 0.6, Q is 1.25 and the mean is
    // 0.75.
    const double d1 = 2 * p1, d2 = 2 * p2, R = Divide(p1, p2);
    const double T = p2 > 1 ? d2 - 2 : 0, Q = p2 > 1 ? Divide(d2, T) : 0;
    const double o = Divide((T + d1) * Q * Q, T - 2);
    L.forme = Forme::Centree;
    L.moyenne = R * Q;
    if (p2 > 1) L.f[1] = 0;
    L.variance = vb::Checked(R * Divide(2, d1) * o * R);
    L.mu3 = vb::Checked(Divide(8, d1 * d1) * R * R * R * (2 * d1 + T) * Divide(o * Q, d2 - 6));
    L.f[2] = L.f[3] = 0;
  } else if (code == CodeBetInv) {
    const double s = p1 + p2 - 1;
    // Each order is built from the one just stored in L.m, so the four calls must stay in this
    // order. With p1 = 5 and p2 = 2, s is 6 and the first two moments are 1.5 and 2.5.
    L.Brut(1, Divide(s, p1 - 1));
    L.Brut(2, Divide((s - 1) * L.m[1], p1 - 2));
    L.Brut(3, Divide((s - 2) * L.m[2], p1 - 3));
    L.Brut(4, Divide((s - 3) * L.m[3], p1 - 4));
  } else if (code == CodeBetJ) {
    L.forme = Forme::Brute;
    for (int16_t i = 1; i <= 4; ++i) {
      int16_t f = 0;
      const double v = MomentsJBeta(i, p1, p2, ParametreJBeta, p3, p4, p5, 20, 1e-5, f);
      // An order whose integration reports a flag is skipped without stopping the loop, so gaps
      // are possible; later steps stop at the first gap.
      if (f == 0) L.Brut(i, v);
    }
  } else if (code == CodeBetP) {
    rien(-2);
  } else if (UnParmi(code, {CodeBetMB,     CodeBetMBN,    Codebopd,     CodesBurr[2], CodesBurr[3], CodesBurr[4],
                            CodesBurr[5],  CodesBurr[6],  CodesBurr[7], CodesBurr[8], CodesBurr[9], CodesBurr[10],
                            CodesBurr[11], CodeFdnc,      Codetdnc,     CodeGom,      CodeLQ,       CodeLgt,
                            CodeLnoM,      Codecau,       CodeRM,       Code1BB3,     CodeSpe})) {
  } else if (code == CodeptK) {
    // These values are written without a form and without clearing flags. MomentsBruts copies them
    // for this code, while the orders continue to read as unavailable.
    L.moyenne = 0.5;
    L.variance = 0.25;
  } else if (code == Codebbd) {
    MomentsBeta(p1, p2, 1, E, fE);
    MomentsBeta(p3, p4, 1, F, fF);
    // Slot 0 holds the moment of order 0, which is 1, so the binomial sum for the difference needs
    // no special case at either end.
    const double e[5] = {1, E[1], E[2], E[3], E[4]}, g[5] = {1, F[1], F[2], F[3], F[4]};
    for (int i = 1; i <= 4; ++i) {
      if (fE[i] != 0 || fF[i] != 0) break;
      double s = 0, binom = 1;
      for (int j = 0; j <= i; ++j) {
        // Expands E[(X - Y)^i] for two independent beta variables. For i = 2 the terms are e[2] -
        // 2 * e[1] * g[1] + g[2].
        s += binom * e[i - j] * g[j] * (j % 2 ? -1 : 1);
        binom = binom * (i - j) / (j + 1);
      }
      L.Brut(i, s);
    }
  } else if (code == Codebbo) {
    // The odds of a beta variable are p1 / p2 times an F variable. The second factor is an
    // inverted odds, hence p4 before p3, and the limit is 3 because MomentsF supplies three
    // orders.
    MomentsF(2 * p1, 2 * p2, Divide(p1, p2), E, fE);
    MomentsF(2 * p4, 2 * p3, Divide(p4, p3), F, fF);
    Produits(L, E, fE, F, fF, 3);
  } else if (code == Codebbp) {
    MomentsBeta(p1, p2, 1, E, fE);
    MomentsBeta(p3, p4, 1, F, fF);
    Produits(L, E, fE, F, fF, 4);
  } else if (code == Codebbr) {
    const double S1 = p1 + p2, S2 = p3 + p4;
    const double mo = Divide(p1, S1) * Divide(S2 - 1, p3 - 1);
    const double E2 = Divide(p1 + 1, S1 + 1) * Divide(S2 - 2, p3 - 2) * mo;
    const double E3 = Divide(p1 + 2, S1 + 2) * Divide(S2 - 3, p3 - 3) * E2;
    L.Central(mo, E2 - mo * mo, E3 - 3 * mo * E2 + 2 * mo * mo * mo, 0, 3);
  } else if (code == Codebdpd) {
    const double S = p1 + p2 + p3 + p4, D = S * S * (S + 1);
    L.Central(Divide(p3 - p2, S), Divide(p2 * (S - p2), D) + Divide(p3 * (S - p3), D) + Divide(2 * p2 * p3, D), 0,
              0, 2);
  } else if (code == Codebrpd) {
    const double s = p1 + p2 + p4;
    MomentsBeta(p2, p1 + p4, 1, E, fE);
    MomentsF(2 * s, 2 * p3, Divide(s, p3), F, fF);
    Produits(L, E, fE, F, fF, 3);
  } else if (code == CodeBS) {
    // The standard law has median 1, so location plus scale is the median of the shifted law.
    L.Mediane(p6 + p7);
    L.Central(p5 * p5 / 2 + 1, p5 * p5 * (1.25 * p5 * p5 + 1), 0, 0, 2);
  } else if (code == CodesBurr[12]) {
    L.forme = Forme::Brute;
    // The moment of order k is finite only if p1 * p2 > k. With p1 = 2 and p2 = 1.5 the product is
    // 3 and both orders offered here are given.
    if (p1 * p2 > 1) L.Brut(1, p2 * FonctionBeta(1 + Divide(1, p1), p2 - Divide(1, p1)));
    if (p1 * p2 > 2) L.Brut(2, p2 * FonctionBeta(1 + Divide(2, p1), p2 - Divide(2, p1)));
  } else if (code == CodeDr) {
    MomentsBeta(p1, p3, 1, E, fE);
    MomentsF(2 * (p1 + p3), 2 * p2, Divide(p1 + p3, p2), F, fF);
    Produits(L, E, fE, F, fF, 3);
  } else if (code == CodeDdr1 || code == CodeDdr2) {
    const bool un = code == CodeDdr1;
    const double a = un ? p2 : p1, b = un ? p1 : p2;
    MomentsBeta(a, p3, 1, E, fE);
    MomentsF(2 * (a + p3), 2 * b, Divide(a + p3, b), F, fF);
    // A single missing order stops the whole row, in contrast to Produits, which would keep the
    // lower ones.
    for (int i = 1; i <= 3; ++i)
      if (fE[i] != 0 || fF[i] != 0) vb::Raise(vb::err::InvalidArgument);
    const double R1 = E[1] * F[1], R2 = E[2] * F[2], R3 = E[3] * F[3];
    const double m3 = R3 - 3 * R1 * R2 + 2 * R1 * R1 * R1;
    // CodeDdr1 is 1 - R and CodeDdr2 is R - 1, after p1 and p2 have swapped roles. The variance is
    // the same expression; the mean and third moment change sign with the direction.
    L.Central(un ? 1 - R1 : R1 - 1, R2 - R1 * R1, un ? -m3 : m3, 0, 3);
  } else if (code == CodeR) {
    const double rho = p5, n = p2;
    int16_t f = 0;
    L.forme = Forme::Brute;
    const double h1 = F2T(0.5, 0.5, (n + 2) / 2, rho * rho, f);
    // A failed series ends the row as recognised but without moments. If only the second series
    // fails, the mean already stored remains available.
    if (f != 0) return true;
    L.Brut(1, Ex(std::log(2.0) - Log(n) + 2 * (LnGamma((n + 1) / 2) - LnGamma(n / 2))) * rho * h1);
    const double h2 = F2T(1, 1, (n + 2) / 2, rho * rho, f);
    if (f != 0) return true;
    L.Brut(2, 1 - Divide(n - 1, n) * (1 - rho * rho) * h2);
  } else if (code == CodeR2M) {
    const double rho = p5;
    int16_t f = 0;
    L.forme = Forme::Centree;
    const double h1 = F2T(1, 1, (p2 + 1) / 2, rho * rho, f);
    if (f != 0) return true;
    L.moyenne = vb::Checked(1 - Divide(p2 - p1 - 1, p2 - 1) * (1 - rho * rho) * h1);
    L.f[1] = 0;
    const double h2 = F2T(2, 2, (p2 + 3) / 2, rho * rho, f);
    if (f != 0) return true;
    L.variance = vb::Checked(Divide((p2 - p1) * (p2 - p1), p2 * p2 - 1) * (1 - rho * rho) * (1 - rho * rho) * h2 -
                             (L.moyenne - 1) * (L.moyenne - 1));
    L.f[2] = 0;
  } else if (code == CodeDGP) {
    L.Mediane(p6);
    if (p5 != 0) L.Central(0, Divide(Gam(3 * p5), Gam(p5)), 0, 0, 3);
    else L.Central(0, 1.0 / 3, 0, 0, 2);
  } else if (code == CodeFP) {
    // E[X^i] = p5 / (p5 + i): p5 = 2 gives 2/3, then 1/2.
    for (int i = 1; i <= 4; ++i) L.Brut(i, Divide(p5, p5 + i));
  } else if (code == CodeGamma || code == CodeErl || code == CodePg) {
    // With power 1 the gamma cumulants are exact and simple. Otherwise E[G^(i * p5)] is a ratio of
    // gamma functions, and LRG raises at the first order it cannot compute, leaving the earlier
    // orders usable.
    if (p5 == 1) L.Cumulants(p2, p2, 2 * p2, 6 * p2);
    else
      for (int i = 1; i <= 4; ++i) L.Brut(i, Ex(LRG(p2, i * p5)));
  } else if (code == Codeimp) {
    const double S = p1 + p2 + p3 + p4;
    const double f1 = Divide(p1, S), f2 = Divide(p2, S), f3 = Divide(p3, S), f4 = Divide(p4, S);
    const double mo = 1 - Divide(f2, (f2 + f1) * (f2 + f4));
    const double v = Divide(Divide(f2 * (f2 * (f2 * f3 - f1 * f4) + f1 * f4), std::pow((f1 + f2) * (f2 + f4), 3)), S);
    // The variance is limited to (1 - mo)^2, and a computed value of exactly 0 is replaced by
    // 0.01.
    L.Central(mo, v != 0 ? std::min(v, (1 - mo) * (1 - mo)) : 0.01, 0, 0, 2);
  } else if (code == Codekap && p1 != 0) {
    const double k = p2;
    double r[5] = {1, 0, 0, 0, 0};
    L.forme = Forme::Brute;
    for (int j = 1; j <= 4; ++j) {
      int16_t f = 0;
      r[j] = MomentKappa(1, Divide(1, p1), j * k, f);
      // The sum for order j needs every r up to j, so a failure also rules out the higher orders.
      if (f != 0) break;
      double s = 0, binom = 1;
      for (int i = 0; i <= j; ++i) {
        // The variable is (1 - Y) / k, so its moments follow from those of Y by a binomial sum
        // divided by k^j. For j = 1 this is (1 - r[1]) / k.
        s += binom * r[i] * (i % 2 ? -1 : 1);
        binom = binom * (j - i) / (i + 1);
      }
      L.Brut(j, Divide(s, std::pow(k, j)));
    }
  } else if (code == Codekap) {
    // k cannot be 0 here: Normalise has already turned the case p1 = 0, p2 = 0 into CodeVal1. For
    // k = 1 the gamma values are 1 and 2, giving mean 0 and variance 1.
    const double k = p2, g1 = Gam(k + 1), g2 = Gam(2 * k + 1);
    L.Central(Divide(1 - g1, k), Divide(g2 - g1 * g1, k * k), 0, 0, 2);
  } else if (code == Codelg) {
    // X = exp(-p5 * G), so its moments are (1 + i * p5)^(-p2). With p2 = 1 and p5 = 1 they are
    // 1/2, 1/3 and so on, those of a uniform variable.
    for (int i = 1; i <= 4; ++i) L.Brut(i, Ex(-p2 * Log(1 + i * p5)));
  } else if (code == CodeIG) {
    const double mu = p5;
    L.Mode((std::sqrt(1 + 2.25 * mu * mu) - 1.5 * mu) * mu * p7 + p6, true);
    // The cumulants are mu, mu^3, 3 * mu^5 and 15 * mu^7, formed as logarithms.
    L.Cumulants(mu, Ex(3 * Log(mu)), Ex(std::log(3.0) + 5 * Log(mu)), Ex(std::log(15.0) + 7 * Log(mu)));
  } else if (code == CodeLa) {
    L.Mediane(p6);
    L.Mode(p6);
    L.Central(0, 2, 0, 24, 4);
  } else if (code == CodeLG) {
    // The moment of order k requires the smaller exponent to exceed -1/k, which gives the limits
    // -1, -0.5, -1/3 and -0.25 tested below.
    const double a = p1, b = p2, mn = std::min(a, b);
    L.forme = Forme::Brute;
    if (mn > -1) L.Brut(1, Divide(1, a * (a + 1)) - Divide(1, b * (b + 1)) + Divide(1, b) - Divide(1, a));
    if (mn > -0.5)
      L.Brut(2, Divide(1, b * b * (2 * b + 1)) + Divide(1, a * a * (2 * a + 1)) -
                    Divide(2, a * b) * FonctionBeta(a + 1, b + 1));
    if (mn > -1.0 / 3)
      L.Brut(3, Divide(1, a * a * a * (3 * a + 1)) - Divide(1, b * b * b * (3 * b + 1)) -
                    Divide(3, a * a * b) * FonctionBeta(2 * a + 1, b + 1) +
                    Divide(3, b * b * a) * FonctionBeta(a + 1, 2 * b + 1));
    if (mn > -0.25)
      L.Brut(4, Divide(1, std::pow(a, 4) * (4 * a + 1)) + Divide(1, std::pow(b, 4) * (4 * b + 1)) +
                    Divide(6, a * a * b * b) * FonctionBeta(2 * a + 1, 2 * b + 1) -
                    Divide(4, a * a * a * b) * FonctionBeta(3 * a + 1, b + 1) -
                    Divide(4, b * b * b * a) * FonctionBeta(a + 1, 3 * b + 1));
  } else if (code == Codelo) {
    L.Central(0, 9.869604401089338 / 3, 0, std::pow(kPi, 4) * 7 / 15, 4);
  } else if (UnParmi(code, {Codelo1, Codelo2, Codelo3, Codelo4})) {
    // The shapes the code fixes, as the distribution function takes them: the
    // parameter a type leaves unused may hold anything (a 0 made the mean fail,
    // and with it every quantile search of the type).
    const double a = code == Codelo1 ? 1 : p1;
    // Codelo3 uses p1 for both shapes and is therefore symmetric, which gives it a median and a
    // mode at p6 and a mean of exactly 0.
    const double b = code == Codelo2 ? 1 : (code == Codelo3 ? p1 : p2);
    if (a == b) {
      L.Mediane(p6);
      L.Mode(p6);
    }
    L.Central(a != b ? Digamma(a) - Digamma(b) : 0, 0, 0, 0, 1);
  } else if (code == CodeLno) {
    const double h = p5 * p5 / 2;
    // The mean is exp(h), so an exponent out of range is raised as an overflow before any order is
    // stored.
    if (h >= kBorneExpSup || h <= kBorneExpInf) vb::Raise(vb::err::Overflow);
    const double w = Ex(p5 * p5);
    L.Central(Ex(h), w * (w - 1), std::pow(w, 1.5) * (w - 1) * (w - 1) * (w + 2),
              w * w * (w - 1) * (w - 1) * (std::pow(w, 4) + 2 * w * w * w + 3 * w * w - 3), 4);
  } else if (code == Codenor) {
    L.Mediane(p6);
    L.Mode(p6);
    L.Central(0, 1, 0, 3, 4);
  } else if (code == Codepar1) {
    for (int i = 1; i <= 4; ++i)
      if (p1 > i) L.Brut(i, Ex(Log(p1) - Log(p1 - i)));
  } else if (code == Codepar2) {
    double r[5] = {1, 0, 0, 0, 0};
    for (int j = 1; j <= 4; ++j) {
      if (p1 <= j) vb::Raise(vb::err::InvalidArgument);
      // E[X^j] = p1 / (p1 - j), and the binomial sum shifts it to X - 1. With p1 = 3 the first
      // order is 1.5 - 1 = 0.5 and the second 3 - 3 + 1 = 1. For j >= p1 the test above stops the
      // row and keeps the lower orders.
      r[j] = Ex(Log(p1) - Log(p1 - j));
      double s = 0, binom = 1;
      for (int i = 0; i <= j; ++i) {
        s += binom * r[j - i] * (i % 2 ? -1 : 1);
        binom = binom * (j - i) / (i + 1);
      }
      L.Brut(j, s);
    }
  } else if (code == Codetg) {
    const double nu = p2;
    L.Mediane(p6);
    L.Mode(p6);
    const double s = std::sqrt(nu / (nu + 2));
    L.aInflexion = true, L.inflexion1 = p6 - p7 * s, L.inflexion2 = p6 + p7 * s;
    L.forme = Forme::Centree;
    L.moyenne = 0;
    if (nu > 1) L.f[1] = 0;
    // For nu <= 2 the logarithm of nu - 2 fails and only the mean, if nu > 1, survives. For 2 < nu
    // <= 4 the failure comes at the fourth moment instead. With nu = 10 the variance is 1.25 and
    // mu4 is 6.25.
    L.variance = Ex(Log(nu) - Log(nu - 2));
    L.mu3 = 0;
    L.f[2] = L.f[3] = 0;
    L.mu4 = Ex(std::log(3.0) + 2 * Log(nu) - Log(nu - 2) - Log(nu - 4));
    L.f[4] = 0;
  } else if (code == Codetri) {
    const double t = p5;
    L.Mediane(t >= 0.5 ? p6 + p7 * std::sqrt(t / 2) : p6 + p7 * (1 - std::sqrt((1 - t) / 2)));
    L.Mode(t * p7 + p6);
    // Moments of the triangular law on (0, 1) with its peak at t. A peak at t = 0.5 gives mean 0.5
    // and second moment 1.75 / 6.
    L.Brut(1, (t + 1) / 3);
    L.Brut(2, (t * t + t + 1) / 6);
    L.Brut(3, (t * t * t + t * t + t + 1) / 10);
    L.Brut(4, (std::pow(t, 4) + t * t * t + t * t + t + 1) / 15);
  } else if (code == CodeU) {
    double P, Q;
    const bool e1 = Entier(p1), e2 = Entier(p2);
    // Q becomes the number of factors in MomentUWilks and must be an integer. When both parameters
    // qualify, the smaller one is taken so that the product is shorter; when neither does, the row
    // reports -1 without moments.
    if (e1 && e2) P = std::max(p1, p2), Q = std::min(p1, p2);
    else if (!e1 && e2) P = p1, Q = p2;
    else if (e1 && !e2) P = p2, Q = p1;
    else {
      resultat = -1;
      return true;
    }
    double m[4] = {0, 0, 0, 0};
    int n = 0;
    for (int16_t i = 1; i <= 3; ++i) {
      int16_t f = 0;
      m[i] = MomentUWilks(i, P, Q, p3, f);
      if (f != 0) break;
      n = i;
    }
    L.forme = Forme::Centree;
    if (n >= 1) L.moyenne = m[1], L.f[1] = 0;
    if (n >= 2) L.variance = m[2] - m[1] * m[1], L.f[2] = 0;
    if (n >= 3) L.mu3 = 2 * m[1] * m[1] * m[1] + m[3] - 3 * m[1] * m[2], L.f[3] = 0;
  } else if (code == CodeUni || code == CodesBurr[1]) {
    L.Central(0.5, 1.0 / 12, 0, 1.0 / 80, 4);
  } else if (code == CodeVal1) {
    // CodeGum arrives here with its scale negated, which mirrors this law; the odd moments then
    // change sign in the location-scale step.
    L.Mode(p6, true);
    L.Mediane(p6 - p7 * std::log(std::log(2.0)));
    L.Central(0.577215664901533, kPi * kPi / 6, 2.40411380631918, std::pow(kPi, 4) * 3 / 20, 4);
  } else if (code == Codeb) {
    L.Central(1.5707963267949, 0, 0, 0, 1);
    L.f[2] = L.f[3] = -2;
  }
  // Integer-valued, empirical and fiducial families.
  else if (code == Code1Ber) {
    // X equals its own powers for a 0/1 variable, so each raw moment is p1. Orders 3 and 4 are
    // withheld when p1 is 0 or 1.
    L.Brut(1, p1);
    L.Brut(2, p1);
    if (p1 != 0 && p1 != 1) L.Brut(3, p1), L.Brut(4, p1);
  } else if (code == Code1B || code == CodeBinC) {
    const double q = 1 - p1, v = p2 * p1 * q;
    L.Central(p2 * p1, v, v * (q - p1), v * (1 - 6 * p1 * q) + 3 * v * v, 4);
  } else if (UnParmi(code, {Code1BN1, CodeBinNegC, Code1BN2})) {
    const double p = p1, n = p2, q = 1 - p;
    // Code1BN2 counts the n successes as well, which moves the mean by n and leaves the central
    // moments alone. With p = 0.5 and n = 3 the means are 3 and 6.
    L.Central(Divide(n * q, p) + (code == Code1BN2 ? n : 0), Divide(n * q, p * p), Divide(n * q * (q + 1), p * p * p),
              Divide(n * q * (p * p + 3 * n * q + 6 * q), std::pow(p, 4)), 4);
  } else if (UnParmi(code, {Code1BNMax1, Code1BNMax2, Code1BNMin})) {
    const double p = p1, c = p2, q = 1 - p;
    double G[5] = {0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k) {
      const double a = k == 1 ? c - 1 : std::max(0.0, c - k);
      int16_t f = 0;
      const double qp = std::pow(Divide(q, p), k), pq = std::pow(Divide(p, q), k);
      const double s = code == Code1BNMin ? qp * RepartitionBeta(p, c + k, a, f) + pq * RepartitionBeta(q, c + k, a, f)
                                        : qp * RepartitionBeta(q, a, c + k, f) + pq * RepartitionBeta(p, a, c + k, f);
      G[k] = FacteurMontant(c, k) * s;
    }
    // G holds the factorial moments E[Y(Y-1)...], converted here to raw moments. For a constant Y
    // = 3, G is 3, 6, 6, 0 and the results are 3, 9, 27, 81.
    const double Y1 = G[1], Y2 = G[2] + Y1, Y3 = 3 * Y2 + G[3] - 2 * Y1, Y4 = 6 * Y3 + G[4] - 11 * Y2 + 6 * Y1;
    if (code == Code1BNMax1) {
      // Code1BNMax1 counts from c, so these lines expand the moments of Y - c, each using the
      // shifted moments found before it.
      const double m1 = Y1 - c, m2 = Y2 - 2 * c * m1 - c * c, m3 = Y3 - 3 * c * m2 - 3 * c * c * m1 - c * c * c;
      const double m4 = Y4 - 4 * c * m3 - 6 * c * c * m2 - 4 * c * c * c * m1 - std::pow(c, 4);
      L.Brut(1, m1), L.Brut(2, m2), L.Brut(3, m3), L.Brut(4, m4);
    } else {
      L.Brut(1, Y1), L.Brut(2, Y2), L.Brut(3, Y3), L.Brut(4, Y4);
    }
  } else if (code == Code1BB) {
    const double a = p1, b = p2, n = p3;
    L.Central(Divide(n, Divide(b, a) + 1),
              Ex(Log(n) + Log(a) + Log(b) + Log(a + n + b) - 2 * Log(a + b) - Log(a + b + 1)), 0, 0, 2);
  } else if (code == Code1BB1) {
    L.Brut(1, (1 - p5) * Divide(p3, Divide(p2, p1) + 1));
    L.Brut(2, ((1 - p5) * (p3 - 1) * Divide(p1 + 1, p1 + p2 + 1) + 1) * L.m[1]);
  } else if (code == Code1BB2) {
    int16_t f1 = 0, f2 = 0, f3 = 0;
    const double r = Divide(p1, p1 + p2), t = (1 - p5) * p3;
    L.forme = Forme::Brute;
    const double s1 = Hypergeometrique2F1Serie(1, p1 + 1, p1 + p2 + 1, p5, f1);
    if (f1 != 0) return true;
    L.Brut(1, r * t * s1);
    const double s2 = Hypergeometrique2F1Serie(2, p1 + 1, p1 + p2 + 2, p5, f2);
    const double s3 = Hypergeometrique2F1Serie(2, p1 + 2, p1 + p2 + 2, p5, f3);
    if (f2 != 0 || f3 != 0) return true;
    L.Brut(2, r * t * Divide(p2, p1 + p2 + 1) * s2 + t * t * r * Divide(p1 + 1, p1 + p2 + 1) * s3);
  } else if (code == Code1BBN1 || code == Code1BBN2) {
    L.forme = Forme::Centree;
    L.moyenne = vb::Checked(Divide((p1 + p2 - 1) * p3, p1 - 1) - (code == Code1BBN1 ? p3 : 0));
    if (p1 > 1) L.f[1] = 0;
    // The logarithm of p1 - 2 fails for p1 <= 2, so the variance flag is not reached and only the
    // mean remains, when p1 > 1.
    L.variance = Ex(Log(p3) + Log(p2) + Log(p1 + p3 - 1) + Log(p1 + p2 - 1) - 2 * Log(p1 - 1) - Log(p1 - 2));
    L.f[2] = 0;
  } else if (code == Code1G) {
    const double p = p1, q = 1 - p;
    L.Central(Divide(q, p), Divide(q, p * p), Divide((q + 1) * q, p * p * p), Divide(9 * q * q, std::pow(p, 4)) +
                                                                               Divide(q, p * p),
              4);
  } else if (code == Code1HG) {
    const double N = p1, n = p2, K = p3;
    const double v = (1 - Divide(K, N)) * Divide(K, N) * n * Divide(N - n, N - 1);
    const double s = Sq(v);
    L.Central(Divide(n * K, N), v, Divide(std::pow(v, 1.5) * (N - 2 * n) * (1 - 2 * K / N), s * (N - 2)), 0, 3);
  } else if (code == Code1HGNa) {
    const double m1 = Divide(p1 * p2, p2 + p3);
    const double m2 = m1 * (Divide((p1 + 1) * (p2 + 1), p2 + p3 + 1) - 1);
    const double R3 = Divide((p1 + 2) * (p1 + 1) * (p2 + 2) * (p2 + 1) * m1, (p2 + p3 + 2) * (p2 + p3 + 1));
    // R3 is E[X(X+1)(X+2)], that is E[X^3] + 3 E[X^2] + 2 E[X], hence the two subtractions. A
    // constant X = 2 gives 24 - 12 - 4 = 8.
    L.Brut(1, m1), L.Brut(2, m2), L.Brut(3, R3 - 3 * m2 - 2 * m1);
  } else if (code == Code1HGN1 || code == Code1HGN2) {
    const double mo = Divide(p1 - p3, Divide(p3 - p2 + 1, p2) + 1) + (code == Code1HGN2 ? p2 : 0);
    L.Central(mo, Ex(Log(p1 - p3) + Log(p2) + Log(p3 - p2 + 1) + Log(p1 + 1) - 2 * Log(p3 + 1) - Log(p3 + 2)), 0, 0,
              2);
  } else if (code == Code1L) {
    const double p = p1, w = Divide(-1, Log(1 - p));
    L.Brut(1, Divide(w * p, 1 - p));
    L.Brut(2, Divide(w * p, (1 - p) * (1 - p)));
    L.Brut(3, Divide(w * p * (p + 1), std::pow(1 - p, 3)));
  } else if (code == Code1Pt) {
    L.Brut(1, p1), L.Brut(2, p1 * L.m[1]), L.Brut(3, p1 * L.m[2]), L.Brut(4, p1 * L.m[3]);
  } else if (code == Code1P || code == CodePoiC) {
    L.Cumulants(p1, p1, p1, p1);
  } else if (code == Code1Zi) {
    // MomentsZipf does not reset the flags itself, and the zeros they start with would read as
    // available orders.
    fE = {0, -1, -1, -1, -1};
    MomentsZipf(p1, p2, E, fE);
    L.forme = Forme::Brute;
    for (int i = 1; i <= 4; ++i)
      if (fE[i] == 0) L.Brut(i, E[i]);
  } else if (code == Code1PTWC) {
    int16_t f = 0;
    // The array must start at zero because MomentsPlayTheWinner adds to it.
    std::array<double, 5> m{};
    MomentsPlayTheWinner(p1, vb::CLng(p2), vb::CLng(p3), vb::CLng(p4), m, f);
    L.forme = Forme::Brute;
    if (f == 0)
      for (int i = 1; i <= 4; ++i) L.Brut(i, m[i]);
  } else if (code == Code1EL || code == CodeEL) {
    // The data are stored from index 1, so the count is one less than the size.
    const int64_t n = static_cast<int64_t>(donnees.size()) - 1;
    double s1 = 0, s2 = 0;
    if (code == Code1EL) {
      for (int64_t i = 1; i <= n; ++i) s1 += donnees[i], s2 += donnees[i] * donnees[i];
      L.Brut(1, Divide(s1, static_cast<double>(n)));
      L.Brut(2, Divide(s2, static_cast<double>(n)));
    } else {
      for (int64_t i = 2; i <= n; ++i) {
        const double a = donnees[i - 1], b = donnees[i];
        s1 += (a + b) / 2;
        // Each interval between neighbours is treated as uniform, with second moment (b^3 - a^3) /
        // (3(b - a)): a = 1 and b = 3 give 26 / 6. Equal neighbours make the divisor 0, so the
        // values need to be distinct.
        s2 += Divide(b * b * b - a * a * a, 3 * (b - a));
      }
      L.Brut(1, Divide(s1, static_cast<double>(n - 1)));
      L.Brut(2, Divide(s2, static_cast<double>(n - 1)));
    }
  } else if (UnParmi(code, {CodeF1, CodeF2, CodeF3})) {
    MomentsBeta(p1 + 1, p2 - p1, 1, E, fE);
    MomentsBeta(p1, p2 - p1 + 1, 1, F, fF);
    // The mean is the average of two beta means, while resultat still reports -1. With p1 = 3 and
    // p2 = 10 it is (4/11 + 3/11) / 2. With p1 = 0 the second beta fails and contributes the 0 its
    // array started with.
    L.Brut(1, (E[1] + F[1]) / 2);
    resultat = -1;
  } else {
    // An unknown code makes MomentsBruts refuse with the -2 flags, whereas a recognised row
    // without moments returns true and leaves them at -1.
    return false;
  }
  return true;
}

std::string Texte(double x, int16_t decimales) { return FormateNombre(x, decimales); }

}  // namespace

// Moments of c times a beta variable, each obtained from the one before by the factor c(a + k - 1)
// / (a + b + k - 1). With a = 2, b = 3 and c = 1 they begin 0.4, 0.2. Orders not reached keep the
// flag -1, and their slots in m are not written.
void MomentsBeta(double a, double b, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  f = {0, -1, -1, -1, -1};
  try {
    double prev = 0;
    for (int k = 1; k <= 4; ++k) {
      const double base = k == 1 ? Log(a) - Log(a + b) : Log(prev) + Log(a + k - 1) - Log(a + b + k - 1);
      prev = Ex(base + Log(c));
      m[k] = prev;
      f[k] = 0;
    }
  } catch (const std::exception&) {
  }
}

// Moments of c times an F variable with p and q degrees of freedom, up to order 3; the flag of
// order 4 stays -1. With p = 4, q = 10 and c = 1 the first two are 1.25 and 3.125.
void MomentsF(double p, double q, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  f = {0, -1, -1, -1, -1};
  try {
    const double r2 = Divide(q, q - 2);
    m[1] = vb::Checked(c * r2), f[1] = 0;
    const double r4 = Divide(q, q - 4);
    m[2] = vb::Checked(c * c * Divide(p + 2, p) * r2 * r4), f[2] = 0;
    m[3] = vb::Checked(c * c * c * Divide(p + 2, p) * Divide(p + 4, p) * r2 * r4 * Divide(q, q - 6)), f[3] = 0;
  } catch (const std::exception&) {
  }
}

double MomentsJBeta(int16_t k, double a, double b, double c, double r, double s, double t, int16_t niveaux,
                    double tolerance, int16_t& err) {
  // Failure is the starting state, so early exits need not set it.
  err = -1;
  try {
    std::array<double, 5> m{};
    std::array<int16_t, 5> f{};
    if (c == 0) {
      MomentsBeta(a, b, 1, m, f);
      if (f[k] != 0) return -1;
      err = 0;
      return m[k];
    }
    if (c == 1) {
      // For c = 1 the density is a beta density times 1 plus a weighted binomial sum, which
      // integrates term by term. D is the total mass and U the same mass with a raised by k, so U
      // / D is the moment.
      const double d = Divide(s, r);
      const int32_t N = vb::CLng(t);
      auto C = [&](double i) { return Ex(LnGamma(r + 1) - LnGamma(i + 1) - LnGamma(r - i + 1)); };
      double D = FonctionBeta(a, b), U = FonctionBeta(a + k, b), sD = 0, sU = 0;
      for (int32_t i = 0; i <= N; ++i) {
        sD += C(i) * FonctionBeta(a + i, r + b - i);
        sU += C(i) * FonctionBeta(a + k + i, r + b - i);
      }
      D += d * sD;
      U += d * sU;
      err = 0;
      return vb::Checked(Divide(U, D));
    }
    double tol = tolerance;
    int16_t fi = 0;
    const double N0 = IntegreDensiteSimpson("BetaJ", 0, 1, a, b, 0, r, s, t, niveaux, tol, fi);
    // Raising a by k absorbs the factor x^k into the density. The ratio of the two integrals is
    // then multiplied by the plain beta moment, which accounts for the different beta constants.
    const double Nk = IntegreDensiteSimpson("BetaJ", 0, 1, a + k, b, 0, r, s, t, niveaux, tol, fi);
    MomentsBeta(a, b, 1, m, f);
    if (f[k] != 0) return -1;
    err = fi;
    return vb::Checked(Divide(Nk, N0) * m[k]);
  } catch (const std::exception&) {
    // err may already have been cleared when Checked raises on the returned value, so it has to be
    // set back.
    err = -1;
    return -1;
  }
}

double MomentUWilks(int16_t k, double P, double Q, double n, int16_t& err) {
  if (Q > 200) {
    err = -1;
    return -1;
  }
  try {
    // The variable is a product of q independent beta variables, so the logarithms of their k-th
    // moments add up. err is not written on success and must be 0 on entry.
    const double h = (n - 1) / 2, g = (P + n - 1) / 2;
    double L = 0;
    const int32_t q = vb::CLng(Q);
    for (int32_t i = 1; i <= q; ++i)
      L += LnGamma(i / 2.0 + h + k) - LnGamma(i / 2.0 + h) + LnGamma(g + i / 2.0) - LnGamma(g + i / 2.0 + k);
    return Ex(L);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

// Two gamma-function forms, one for each sign of a; s matters only in the positive one. a = 0
// returns 0 with err still -1, so the flag and not the value shows failure.
double MomentKappa(double s, double a, double t, int16_t& err) {
  err = -1;
  try {
    double v;
    if (a > 0) v = Ex(LnGamma(s + t) - LnGamma(a + s + t) + LnGamma(s + a) - LnGamma(s) + t * Log(a));
    else if (a < 0)
      v = Ex(LnGamma(t + 1) - LnGamma(1) + LnGamma(std::fabs(a) - t) - LnGamma(std::fabs(a)) + t * Log(std::fabs(a)));
    else return 0;
    err = 0;
    return v;
  } catch (const std::exception&) {
    return 0;
  }
}

void MomentsZipf(double s, double n, std::array<double, 5>& m, std::array<int16_t, 5>& f) {
  try {
    const int32_t N = vb::CLng(n);
    int16_t e = 0;
    // The moment of order k is a ratio of generalised harmonic numbers with exponents s - k and s.
    // For N = 2 and s = 1 the mean is 2 / 1.5, about 1.333.
    const double H0 = NombreHarmoniqueGeneralise(N, s, e);
    for (int k = 1; k <= 4; ++k) {
      m[k] = Divide(NombreHarmoniqueGeneralise(N, s - k, e), H0);
      f[k] = 0;
    }
  } catch (const std::exception&) {
  }
}

void MomentsPlayTheWinner(double p, int32_t n, int32_t r, int32_t s, std::array<double, 5>& m, int16_t& err) {
  try {
    // The subtraction is done in 64 bits so that it cannot overflow on 32-bit arguments.
    const int32_t L = LongPlayTheWinner(int64_t{n} - r - s);
    std::vector<double> w;
    double S = 0;
    for (int32_t i = 0; i <= L; ++i) {
      w.push_back(TermePlayTheWinner(i, p, n, r, s));
      S += w.back();
    }
    for (int32_t i = 0; i <= L; ++i) {
      // The terms are divided by their sum, so they act as probabilities even if they do not add
      // up to exactly 1.
      const double q = Divide(w[i], S);
      for (int k = 1; k <= 4; ++k) m[k] = vb::Checked(m[k] + q * std::pow(static_cast<double>(i), k));
    }
  } catch (const std::exception&) {
    err = -1;
  }
}

int16_t MomentsBruts(const std::string& codeDonne, const std::string& transformation, int16_t troncature, double p1,
                     double p2, double p3, double p4, double p5, double p6, double p7,
                     const std::vector<double>& donnees, int16_t decimales, SortiesMoments& s, bool avecTextes) {
  s.textes[46].clear();
  if (codeDonne.empty()) return -1;
  std::string code = codeDonne;
  Parametres p{p1, p2, p3, p4, p5, p6, p7};
  Ligne L;
  Normalise(code, p, decimales, L);
  s.drapeauMoyenne = s.drapeauVariance = s.drapeauAsymetrie = -1;
  // Shared exit for unsupported requests: variance 1, flags -2 for orders 1 to 3 and -1 for order
  // 4. Calling it before s.bruts is cleared leaves the earlier raw moments in place.
  auto refuse = [&] {
    s.drapeauMoyenne = -2;
    s.variance = 1;
    s.drapeauVariance = -2;
    s.ordres = {0, -2, -2, -2, -1};
    return int16_t{-1};
  };
  if ((!transformation.empty() && transformation != "X=1-V" && transformation != "X=V-1") || troncature != 0)
    return refuse();
  // Runs after Normalise because it also treats codes that Normalise has just produced, such as
  // CodeGamma.
  Normalise2(code, p);
  s.bruts = {};
  int16_t resultat = 0;
  bool echec = false;
  try {
    if (!EvalueLigne(code, p, L, donnees, resultat)) return refuse();
  } catch (const std::exception&) {
    // A row that raised is not discarded: the orders it completed go through the remaining steps,
    // while the return value becomes -1.
    echec = true;
    resultat = -1;
  }
  auto texte = [&](int i, double v, int16_t d) {
    if (avecTextes) s.textes[i] = Texte(v, d);
  };
  // What the row wrote besides its moments.
  if (L.aMediane) {
    s.mediane = L.mediane;
    texte(46, L.mediane, 0);
  }
  if (!L.texteMode.empty() && avecTextes) s.textes[47] = L.texteMode;
  // Written after the text from Normalise, so a mode set by the row takes precedence.
  if (L.aMode) texte(47, L.mode, L.modeDecimales ? decimales : static_cast<int16_t>(-decimales));
  if (L.aInflexion) texte(49, L.inflexion1, decimales), texte(50, L.inflexion2, decimales);
  if (L.forme == Forme::Aucune) {
    // Rows without moments may still write outputs or mark their orders.
    if (L.f[1] == -2) s.drapeauMoyenne = -2;
    if (L.f[2] == -2) s.drapeauVariance = -2;
    // These codes set mean and variance directly in L without a form, and the values would
    // otherwise be lost at this exit.
    if (code == CodeptK || code == CodeBnc || code == CodeBdnc) s.moyenne = L.moyenne, s.variance = L.variance;
    if (code == CodeBnc || code == CodeBdnc) s.variance = 1;
    s.ordres = {0, s.drapeauMoyenne, s.drapeauVariance, L.f[3] == -2 ? int16_t{-2} : int16_t{-1},
                L.f[4] == -2 ? int16_t{-2} : int16_t{-1}};
    return resultat;
  }
  auto& f = L.f;
  auto& m = L.m;
  double mo = L.moyenne, va = L.variance, m3 = L.mu3, m4 = L.mu4, k4 = 0;
  // The first three cumulants equal the mean, variance and third central moment. The fourth
  // differs and is converted further down.
  if (L.forme == Forme::Cumulants) mo = L.k[1], va = L.k[2], m3 = L.k[3];

  // The transformation acts on V as the row gave it.
  if (!echec && !transformation.empty()) {
    const bool un = transformation == "X=1-V";
    if (L.forme == Forme::Brute) {
      // A copy is needed because m is overwritten order by order while the sums still use the
      // original moments.
      const std::array<double, 5> v = m;
      for (int k = 1; k <= 4 && f[k] == 0; ++k) {
        double t = 0, binom = 1;
        for (int j = 0; j <= k; ++j) {
          const double mj = j == 0 ? 1 : v[j];
          // E[(1-V)^k] = Σ C(k,j)(-1)^j m_j ; E[(V-1)^k] = Σ C(k,j)(-1)^(k-j) m_j
          t += binom * mj * (((un ? j : k - j) % 2) ? -1 : 1);
          binom = binom * (k - j) / (j + 1);
        }
        m[k] = t;
      }
    } else {
      // Shifting or mirroring leaves the variance and fourth central moment unchanged, so only the
      // mean and, for 1-V, the sign of the third moment are touched.
      mo = un ? 1 - mo : mo - 1;
      if (un) m3 = -m3;
      if (L.forme == Forme::Cumulants) L.k[1] = mo, L.k[3] = m3;
    }
  }

  // Conversion between the forms.
  try {
    if (f[1] == 0) {
      if (L.forme == Forme::Brute) {
        mo = m[1];
        if (f[2] == 0) {
          va = m[2] - m[1] * m[1];
          if (f[3] == 0) {
            m3 = m[3] - 3 * m[1] * m[2] + 2 * m[1] * m[1] * m[1];
            if (f[4] == 0) {
              // Fourth cumulant from raw moments; adding three times the squared variance on the
              // next line turns it into the fourth central moment.
              k4 = m[4] - 3 * m[2] * m[2] - 4 * m[1] * m[3] + 12 * m[1] * m[1] * m[2] - 6 * std::pow(m[1], 4);
              m4 = k4 + 3 * (m[2] - m[1] * m[1]) * (m[2] - m[1] * m[1]);
            }
          }
        }
      } else {
        if (L.forme == Forme::Cumulants) {
          k4 = L.k[4];
          m4 = 3 * va * va + k4;
        } else {
          k4 = m4 - 3 * va * va;
        }
        m[1] = mo;
        if (f[2] == 0) {
          m[2] = mo * mo + va;
          if (f[3] == 0) {
            // Raw moments rebuilt from the central ones, nested so that an order is computed only
            // when the lower ones exist.
            m[3] = mo * mo * mo + 3 * va * mo + m3;
            if (f[4] == 0) m[4] = 3 * va * va + k4 + 4 * mo * m3 + 6 * mo * mo * va + std::pow(mo, 4);
          }
        }
      }
      vb::Checked(mo + va + m3 + m4 + m[1] + m[2] + m[3] + m[4]);
    }
  } catch (const std::exception&) {
  }

  // Location-scale change, with the texts.
  s.drapeauMoyenne = f[1];
  s.drapeauVariance = f[2];
  try {
    if (f[1] == 0) {
      if (avecTextes) s.textes[24].clear();
      mo = vb::Checked(p.p7 * m[1] + p.p6);
      texte(32, mo, decimales);
      // The first raw moment and the mean are the same number, so they share a text, as do the
      // second and third central moments and cumulants below. At order 4 they differ, and each
      // gets its own.
      s.textes[28] = s.textes[32];
      m[1] = mo;
      if (f[2] == 0) {
        // Central moments scale with powers of p7 and ignore p6, so raw moments are rebuilt from
        // them. A uniform variable with p6 = 1 and p7 = 2 has mean 2, variance 1/3 and second
        // moment 4 + 1/3.
        va = vb::Checked(p.p7 * p.p7 * va);
        texte(25, va, decimales);
        s.textes[33] = s.textes[25];
        m[2] = vb::Checked(mo * mo + va);
        texte(29, m[2], decimales);
        if (f[3] == 0) {
          // The cube keeps the sign of p7, so a mirrored law gets the opposite skewness.
          m3 = vb::Checked(std::pow(p.p7, 3) * m3);
          texte(26, m3, decimales);
          s.textes[34] = s.textes[26];
          m[3] = vb::Checked(mo * mo * mo + 3 * va * mo + m3);
          texte(30, m[3], decimales);
          if (f[4] == 0) {
            m4 = vb::Checked(std::pow(p.p7, 4) * m4);
            texte(27, m4, decimales);
            k4 = m4 - 3 * va * va;
            texte(35, k4, decimales);
            m[4] = vb::Checked(3 * va * va + k4 + 4 * mo * m3 + 6 * mo * mo * va + std::pow(mo, 4));
            texte(31, m[4], decimales);
          }
        }
      }
    }
  } catch (const std::exception&) {
  }
  s.moyenne = mo;
  s.variance = va;
  s.mu3 = m3;
  s.bruts = m;

  // Standardised moments.
  try {
    // A variance this small is rounding noise and is set to 0, which also disables the two ratios
    // below that divide by it.
    if (std::fabs(s.variance) <= 1e-14) s.variance = 0;
    if (s.drapeauVariance == 0) {
      // A clearly negative variance means the subtraction lost its precision, so the order is
      // withdrawn.
      if (s.variance < 0) {
        s.variance = 0;
        s.drapeauVariance = -1;
      } else {
        texte(43, std::sqrt(s.variance), decimales);
        if (avecTextes) s.textes[40] = "1";
        // The limit keeps variance^1.5 inside the range of a double, since 1e205 gives about
        // 3e307. The kurtosis squares the variance and so has the lower limit 1e154.
        if (f[3] == 0 && s.variance != 0 && s.variance < 1e205) {
          const double g1 = vb::Checked(s.mu3 / std::pow(s.variance, 1.5));
          texte(41, g1, decimales);
          s.asymetrie = std::fabs(g1) < 1e-12 ? 0 : g1;
          texte(44, s.asymetrie, decimales);
          s.drapeauAsymetrie = 0;
        }
        if (f[4] == 0 && s.variance != 0 && m4 != 0 && s.variance < 1e154) {
          // This is the plain ratio without subtracting 3, so a normal law gives 3.
          const double g2 = vb::Checked(m4 / (s.variance * s.variance));
          texte(42, g2, decimales);
          s.aplatissement = std::fabs(g2) < 1e-12 ? 0 : g2;
          texte(45, s.aplatissement, decimales);
        }
      }
    }
  } catch (const std::exception&) {
  }
  // Filled last because the variance flag may just have been withdrawn.
  s.ordres = {0, s.drapeauMoyenne, s.drapeauVariance, f[3], f[4]};
  return resultat;
}
