#include "app/distributions/families/beta_transform_distributions.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/families/uniform.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Divide;
using vb::Log;

namespace {

// I_y(a, b) at y = e^t where y would leave the normal doubles (x = 1e-300 at
// the power ½ asks for 1e-600): the first term of its series, y^a/(a·B(a, b)),
// whose next term is y times smaller.
double PremierTermeBeta(double t, double a, double b) {
  return ExpSousBorne(a * t + MoinsLnBeta(a, b) - Log(a), 0.0);
}

}  // namespace

double RepartitionBetaPuissance(double x, double a, double b, double c, int16_t& err) {
  if (x <= 0.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (c >= -1e-14 && c <= 1e-14) return RepartitionUniforme(x, err);
    const double t = vb::Divide(vb::Log(x), c);
    if (c > 0.0 && t < -708.0) return PremierTermeBeta(t, a, b);
    const double I = RepartitionBeta(vb::Exp(t), a, b, err);
    if (c > 0.0) return I;
    // Near the lower end y is near 1: I_{1-y}(b, a) with 1 - y = -expm1(t).
    return ComplementDirect(I, [&] { return RepartitionBeta(-vb::Checked(std::expm1(t)), b, a, err); });
  });
}

double RepartitionBetaInverse(double x, double a, double b, int16_t& err, double dx) {
  if (x <= 0.0) return 0.0;
  // x - 1 exact near 1, where the remainder dx carries the rest of the distance.
  const double d = (x - 1.0) + dx;
  if (!(d > 0.0)) return 0.0;
  const double I = RepartitionBeta(1.0 / x, a, b, err);
  // Near 1: I_{1 - 1/x}(b, a), with 1 - 1/x = (x - 1)/x.
  return ComplementDirect(I, [&] { return RepartitionBeta(d / x, b, a, err); });
}

double ComplementBetaPuissance(double x, double a, double b, double c, int16_t& err) {
  if (x <= 0.0) return 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (c >= -1e-14 && c <= 1e-14) return 1.0 - RepartitionUniforme(x, err);
    const double t = vb::Divide(vb::Log(x), c);
    // c > 0: I_{1-y}(b, a) with 1 - y = -expm1(ln x / c), kept where y is near 1.
    if (c < 0.0) {
      if (t >= 0.0) return 1.0;
      return t < -708.0 ? PremierTermeBeta(t, a, b) : RepartitionBeta(vb::Exp(t), a, b, err);
    }
    return t >= 0.0 ? 0.0 : RepartitionBeta(-vb::Checked(std::expm1(t)), b, a, err);
  });
}

double ComplementBetaInverse(double x, double a, double b, int16_t& err, double dx) {
  if (!((x - 1.0) + dx > 0.0)) return 1.0;
  return RepartitionBeta(1.0 / x, a, b, err);
}

double ComplementBetaTypeII(double x, double a, double b, int16_t& err) {
  if (x <= 0.0) return 1.0;
  return RepartitionBeta(1.0 / (1.0 + x), b, a, err);
}

double RepartitionBetaTypeII(double x, double a, double b, int16_t& err) {
  if (x <= 0.0) return 0.0;
  // With b < 1 the law's weight crowds to the upper end of the beta variable,
  // where x/(1 + x) rounds (to 1 past 1e16): 1 minus the upper tail at
  // 1/(1 + x), exact there, unless that leaves fewer than 10 digits.
  if (x > 1.0 && b < 1.0) {
    const double h = RepartitionBeta(1.0 / (1.0 + x), b, a, err);
    if (h != -1.0 && h <= 1 - 1e-6) return 1.0 - h;
  }
  return RepartitionBeta(x / (1.0 + x), a, b, err);
}

double DensiteBetaTypeII(double x, double a, double b, int16_t& /*never written*/) {
  if (x == 0.0 && a > 1.0) return 0.0;  // next to 0, once up to 1e-12, its value
  // As for the beta density, a = 1 makes the log term 0 at x = 0: the density is b.
  return SousPiegeSansDrapeau(
      [&] { return vb::Exp(MoinsLnBeta(a, b) + TermeLog(a - 1.0, x) - (a + b) * Log(1.0 + x)); });
}

double DensiteBetaInverse(double x, double a, double b, int16_t& err, double dx) {
  if (x == 0.0) return -1.0;
  // Next to 1, 1 - 1/x as (x - 1)/x with the remainder dx: 1/x rounded would
  // leave it a few digits.
  return SousPiege(err, -1, -1.0, [&] {
    const double y = 1.0 / x, yc = PresDuBout(x, 1.0) ? ((x - 1.0) + dx) / x : 1.0 - y;
    return Echelonne(1.0 / (x * x), DensiteBeta(y, yc, a, b, err));
  });
}

double DensiteBetaPuissance(double x, double a, double b, double s, int16_t& err) {
  if (std::fabs(s) <= 1e-14) return DensiteUniforme(x);
  if (x == 0.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double t = Divide(Log(x), s);
    // Where y = x^(1/s) leaves the normal doubles its beta density is
    // y^(a-1)/B(a, b) to the last digit: the whole density in logarithms.
    if (t < -708.0)
      return ExpSousBorne(Log(std::fabs(1.0 / s)) + (1.0 / s - 1.0) * Log(x) + (a - 1.0) * t + MoinsLnBeta(a, b), 0.0);
    const double y = vb::Exp(t);
    // Only this call's refusal counts, not a flag the caller had already set.
    int16_t beta = 0;
    const double f = DensiteBeta(y, a, b, beta);
    if (beta != 0) {
      err = beta;
      return 0.0;
    }
    return vb::Exp(Log(std::fabs(1.0 / s)) + Log(f) + (1.0 / s - 1.0) * Log(x));
  });
}

namespace {

void MomentsBetII(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p6 = parametres.p6, p7 = parametres.p7;
  if (p1 > 1) L.Mode((p1 - 1) * p7 / (p2 + 1) + p6, true);
  // The ratio's gamma denominator of shape p2: order k needs p2 > k.
  const int n = OrdresExistants(p2, 1, 3);
  if (n == 0) return;
  const double d1 = 2 * p1, d2 = 2 * p2, R = vb::Divide(p1, p2);
  const double T = d2 - 2, Q = vb::Divide(d2, T);
  L.forme = FormeMoments::Centree;
  L.moyenne = R * Q;
  L.f[1] = statut_loi::Succes;
  if (n == 1) return;
  const double o = vb::Divide((T + d1) * Q * Q, T - 2);
  L.variance = vb::Checked(R * vb::Divide(2, d1) * o * R);
  L.f[2] = statut_loi::Succes;
  if (n == 2) return;
  L.mu3 = vb::Checked(vb::Divide(8, d1 * d1) * R * R * R * (2 * d1 + T) * vb::Divide(o * Q, d2 - 6));
  L.f[3] = statut_loi::Succes;
}

void MomentsBetInv(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  const double s = p1 + p2 - 1;
  // E[B^-k] of a Beta(p1, p2) variate needs p1 > k.
  const int n = OrdresExistants(p1, 1, 4);
  L.forme = FormeMoments::Brute;
  for (int k = 1; k <= n; ++k) L.Brut(k, vb::Divide((s - (k - 1)) * (k == 1 ? 1 : L.m[k - 1]), p1 - k));
}

void MomentsBetP(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  L.Ordres(statut_loi::Refus);
}

double TirageBetII(TirageFamille& t) {
  const double g2 = t.G(t.P[2]);
  const double g1 = t.G(t.P[1]);
  return vb::Divide(g1, g2);
}

double TirageBetInv(TirageFamille& t) { return vb::Divide(1, t.B(t.P[1], t.P[2])); }

double TirageBetP(TirageFamille& t) { return vb::Exp(t.P[5] * vb::Log(t.B(t.P[1], t.P[2]))); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBetaTransformees() {
  static const Famille kFamilles[] = {
      {.code = CodeBetII,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaTypeII(c.z, c.P1, c.P2, e);
           },
       // I_{1/(1 + x)}(b, a), the exchanged ratio's lower tail.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaTypeII(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaTypeII(v, c.P1, c.P2, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤b{II #(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta - Type II", "Beta - Type II"},
       .parametres = kNomsBeta,
       .moments = MomentsBetII,
       .tirage = TirageBetII},
      {.code = CodeBetIIs,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return MoyenneDeuxFormes(RepartitionBetaTypeII, c.z, c.P1 + 1, std::max(c.P2, 0.25),
                                      std::max(c.P1, 0.25), c.P2 + 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return MoyenneDeuxFormes(ComplementBetaTypeII, c.z, c.P1 + 1, std::max(c.P2, 0.25),
                                      std::max(c.P1, 0.25), c.P2 + 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments = [](double P1, double P2, double, double, double) { return P1 >= 0 && P2 >= 0; }},
      {.code = CodeBetInv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaInverse(c.z, c.P1, c.P2, e, ResteAuBout(c, 1));
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaInverse(c.z, c.P1, c.P2, e, ResteAuBout(c, 1));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaInverse(v, c.P1, c.P2, e, ResteAuBout(c, v, 1));
           },
       .borneInf =
           [](const ComposanteBorne& r) {
             if (r.s > 0) r.v(r.pos + r.s);
             else r.fixe(-kBorneInfinie);
           },
       .borneSup =
           [](const ComposanteBorne& r) {
             if (r.s > 0) r.fixe(kBorneInfinie);
             else r.v(r.pos + r.s);
           },
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤b}-1#(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta - Inverse", "Beta - Inverse"},
       .parametres = kNomsBeta,
       .moments = MomentsBetInv,
       .tirage = TirageBetInv},
      {.code = CodeBetP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaPuissance(c.z, c.P1, c.P2, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaPuissance(c.z, c.P1, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaPuissance(v, c.P1, c.P2, c.P5, e);
           },
       .borneInf = BorneInfSelonNonCentre,
       .borneSup = BorneSupSelonNonCentre,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤b}" + v.s[5] + "#(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta - Puissance", "Beta - Power"},
       .parametres = AvecCinquieme(kNomsBeta, kMotPuissance),
       .moments = MomentsBetP,
       // At a power of 0 the variate is the uniform's.
       .versTirage = [](double* P) { return std::abs(P[5]) < 1e-14 ? CodeUni : CodeBetP; },
       .tirage = TirageBetP},
  };
  return kFamilles;
}
