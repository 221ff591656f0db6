#include "app/distributions/families/student.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/special_numerics.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/numeric_constants.h"

using vb::Divide;
using vb::Log;

namespace {

constexpr double kLnRacinePi = 0.5723649429247;

// ln 1e-17: below it the series of I_x(ν/2, ½) is its first term.
constexpr double kLnXLointain = -39.14394658089878;

}  // namespace

// Past the library's normal approximation, which from 1e10 degrees of freedom
// on was 2e-7 to 1e-5 off in the tails, where the incomplete beta ratio keeps
// them.
constexpr double kSansApproximationNormale = 1e308;

// Where t² leaves the doubles the library's x = ν/(ν + t²) is 0 and so was
// the tail (F of the Cauchy law at -1e155, true 3e-156): there x^(ν/2) is
// taken from ln x = ln ν - 2 ln|t|, the tail being I_x(ν/2, ½)/2 =
// x^(ν/2)/(ν·B(ν/2, ½)) to the last digit. An infinite t comes as
// kBorneInfinie: its tail stays 0.
double RepartitionStudent(double t, double df, double /*unused*/, int16_t& err) {
  if (!std::isfinite(t * t) && std::fabs(t) < kBorneInfinie && df > 0 && df < 1e300) {
    const double a = df / 2, lnx = std::log(df) - 2 * std::log(std::fabs(t));
    const double queue = std::exp(a * lnx - std::log(df) + MoinsLnBeta(a, 0.5));
    return t < 0 ? queue : 1 - queue;
  }
  return ValeurElemfn(err, StatutPositif{}, 18, t, df, kSansApproximationNormale);
}

double DensiteStudent(double x, double nu, int16_t& err) {
  if (std::fabs(x) > 1e100) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    // Not capped at 1e10, where the density was x^4/(4ν) off (2e-5 at ν = 1e12
    // and x = 30); past 1e300 the form below is the normal density to the last digit.
    const double v = std::min(nu, 1e300);
    if (v >= kGrandParametre) {
      // With a = ν/2 and Stirling's remainders R: ln Γ(a + ½) - ln Γ(a) - ln √(πν)
      // = a ln(1 + 1/(2a)) - ½ - ½ ln 2π + R(a + ½) - R(a), each term of order 1.
      const double a = v / 2.0;
      const double e = a * std::log1p(0.5 / a) - 0.5 - kLnRacineDeuxPi + ResteStirling(a + 0.5) - ResteStirling(a) -
                       (a + 0.5) * std::log1p(x * x / v);
      return ExpSousBorne(e, 0.0);
    }
    const double e = -kLnRacinePi - Log(vb::Sqr(v)) + LnGamma(v / 2.0 + 0.5) - LnGamma(v / 2.0) -
                     (v / 2.0 + 0.5) * Log(1.0 + Divide(x * x, v));
    return ExpSousBorne(e, 0.0);
  });
}

namespace {

void Momentstg(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p6 = parametres.p6, p7 = parametres.p7;
  const double nu = p2;
  L.Mediane(p6);
  L.Mode(p6);
  const double s = std::sqrt(nu / (nu + 2));
  L.aInflexion = true, L.inflexion1 = p6 - p7 * s, L.inflexion2 = p6 + p7 * s;
  L.forme = FormeMoments::Centree;
  L.moyenne = 0;
  if (nu > 1) L.f[1] = statut_loi::Succes;
  L.variance = vb::Exp(vb::Log(nu) - vb::Log(nu - 2));
  L.mu3 = 0;
  L.f[2] = L.f[3] = statut_loi::Succes;
  L.mu4 = vb::Exp(std::log(3.0) + 2 * vb::Log(nu) - vb::Log(nu - 2) - vb::Log(nu - 4));
  L.f[4] = statut_loi::Succes;
}

void Momentsb(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  L.Central(1.5707963267949, 0, 0, 0, 1);
  L.f[2] = L.f[3] = statut_loi::Refus;
}

// Far in a tail, x = ν/(ν + t²) lies below 1e-17 and I_x(ν/2, ½) = 2·min(p,
// 1 - p) is x^(ν/2)/((ν/2)·B(ν/2, ½)) to the last digit: t from ln x. There
// the search would need more stages of steps than it has (t near -1e60 at
// ν = 5, p = 1e-300) and x itself may lie below the doubles; elsewhere, or
// where t leaves the doubles, the search answers.
bool QuantileStudentLointain(double p, double pc, double nu, double& q) {
  const double queue = std::min(p, pc);
  if (!(queue > 0 && nu > 0)) return false;
  const double a = nu / 2;
  const double lnx = (std::log(2 * queue) + std::log(a) - MoinsLnBeta(a, 0.5)) / a;
  if (!(lnx < kLnXLointain)) return false;
  const double t = std::sqrt(nu) * std::exp(-lnx / 2);
  if (!(t < 1e308)) return false;
  q = p < pc ? -t : t;
  return true;
}

double Tiragecau(TirageFamille& t) { return std::tan((t.U() - 0.5) * kPiEcrit); }

double Tiragetg(TirageFamille& t) {
  if (t.P[2] == 1) return std::tan((t.U() - 0.5) * kPiEcrit);
  const double c = t.RacineKhiReduit(t.P[2]);
  return vb::Divide(t.Z(), c);
}

}  // namespace

// A first guess at the quantile for the search, from the smaller tail:
// Hill's approximation (Comm. ACM 13, 1970, algorithm 396), within 2e-5 of
// the quantile from ν = 1 on. Below ν = 1 its constants leave their range.
bool DepartStudent(double p, double pc, double nu, double& t) {
  const double queue = std::min(p, pc), P = 2 * queue;
  if (!(queue > 0 && nu >= 1 && nu < 1e300)) return false;
  double u;
  if (nu == 1) {
    u = 1 / std::tan(P * std::numbers::pi / 2);
  } else if (nu == 2) {
    u = std::sqrt(2 / (P * (2 - P)) - 2);
  } else {
    const double a = 1 / (nu - 0.5), b = 48 / (a * a);
    double c = ((20700 * a / b - 98) * a - 16) * a + 96.36;
    const double d = ((94.5 / (b + c) - 3) / b + 1) * std::sqrt(a * std::numbers::pi / 2) * nu;
    double y = std::pow(d * P, 2 / nu);
    if (y > 0.05 + a) {
      int16_t err = 0;
      const double x = QuantileNormale(queue, err);
      if (err != 0) return false;
      y = x * x;
      if (nu < 5) c += 0.3 * (nu - 4.5) * (x + 0.6);
      c = (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b + c;
      y = (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x;
      y = std::expm1(a * y * y);
    } else {
      y = ((1 / (((nu + 6) / (nu * y) - 0.089 * d - 0.822) * (nu + 2) * 3) + 0.5 / (nu + 4)) * y - 1) * (nu + 1) /
              (nu + 2) +
          1 / y;
    }
    u = std::sqrt(nu * y);
  }
  if (!(u >= 0 && u < 1e300)) return false;
  t = p < pc ? -u : u;
  return true;
}

// The records of the laws of this file.
std::span<const Famille> FamillesStudent() {
  static const Famille kFamilles[] = {
      {.code = Codetg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudent(c.z, c.P2, c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudent(-c.z, c.P2, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteStudent(v, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double, double b, double, double& q, int16_t&) {
             return QuantileStudentLointain(p, pc, b, q);
           },
       .departQuantile =
           [](double p, double pc, double, double b, double, double, double, double& q) {
             return DepartStudent(p, pc, b, q);
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "t#{" + v.s[2]; },
       .noms = {"t", "t"},
       .parametres = {.premiers = kMotDegres, .position = kMotCentre},
       .moments = Momentstg,
       .tirage = Tiragetg},
      {.code = Codecau,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudent(c.z, 1, c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionStudent(-c.z, 1, c.acc, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteStudent(v, 1, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t&) {
             // With a negative scale p is 1 - pc, 1 for a pc below 1e-16: pc tells.
             if (!(p > 0 && pc > 0)) return false;
             // -cot(πp) from the smaller tail: tan near its pole keeps no digits.
             if (!EnQueue(p, pc)) q = std::tan(std::numbers::pi * (p - 0.5));
             else q = p < 0.5 ? -1 / std::tan(std::numbers::pi * p) : 1 / std::tan(std::numbers::pi * pc);
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string("Cauchy (t#{1#)"); },
       .noms = {"t - Cauchy", "t - Cauchy"},
       .moments = SansMoments,
       .tirage = Tiragecau},
      {.code = Codeb,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionAngleStudent(c.z, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementAngleStudent(c.z, c.P2, e);
           },
       // The angle's [0, π] carried by the location and the scale, as every
       // law's support is: read at the point itself, a negative scale turned F
       // into its complement there, falling.
       .borneInf = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos : r.pos + kPiEcrit * r.s); },
       .borneSup = [](const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos + kPiEcrit * r.s : r.pos); },
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "Berger_Hsu#{" + v.s[2]; },
       .noms = {"Berger_Hsu", "Berger_Hsu"},
       .moments = Momentsb},
  };
  return kFamilles;
}
