/*
 * Evaluates the Gompertz, continuous logarithmic, Wilks U and Dirichlet-difference laws and
 * publishes them as a table of records. Each record's lambdas unpack a component's parameters and
 * forward them to the routines here or in the density files; members a record omits keep their
 * defaults. Distribution functions report failures through the flag and the value -1, while draws
 * take their deviates and their status from the shared TirageFamille. The logarithmic law's
 * quantile and draw both invert its distribution function, so a change there reaches all three.
 */
#include "app/distributions/families/elementary_distributions.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/special/bracket_search.h"
#include "app/distributions/families/continuous_densities.h"
#include "app/distributions/families/dirichlet_difference.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

double RepartitionGompertz(double x, double c, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // A distribution function: below the support it is 0 (a -1 here would be
    // read as a probability of 1 once a negative scale reverses it).
    if (x < 0.0) return 0.0;
    // For such a large c the mass lies at x near 1e-14 or below, where exp(x) - 1 loses its digits
    // but is practically x; the law is then exponential in x·c.
    if (c > 1e14) return RepartitionGammaPuissance(x * c, 1.0, 1.0, err);
    // Returning 1 here keeps exp(x) from overflowing in the next step.
    if (x >= kBorneExpSup) return 1.0;
    // For c = 1 and x = ln 2 = 0.693, t is -1 and the result is 1 - exp(-1) = 0.632.
    const double t = -(vb::Exp(x) - 1.0) * c;
    if (t <= kBorneExpInf || t >= kBorneExpSup) return 1.0;
    return 1.0 - vb::Exp(t);
  });
}

namespace {
// An antiderivative of -ln y, the shape of the logarithmic density; y must be positive.
double FonctionG(double y) { return y * (1.0 - vb::Log(y)); }
}  // namespace

double RepartitionLogarithmiqueContinue(double x, double a, double b, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= a) return 0.0;
    if (x >= b) return 1.0;
    // The log of 0 cannot be taken, so a zero lower end is moved to a tiny positive number whose
    // FonctionG is negligible. With a = 0, b = 1, x = 0.5 the result is 0.5·(1 + 0.693) = 0.847.
    const double a1 = a == 0.0 ? 1e-300 : a;
    const double ga = FonctionG(a1);
    return vb::Divide(ga - FonctionG(x), ga - FonctionG(b));
  });
}

// There is no elementary inverse, so the distribution function is searched between the support
// ends a and b.
double QuantileLogarithmiqueContinue(double p, double a, double b, double& tolerance, int16_t& err) {
  return RechercheQuantileEncadree(p, a, b, tolerance, err,
                                   [&](double x) { return RepartitionLogarithmiqueContinue(x, a, b, err); });
}

double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err) {
  // At x = 0 only the sign of the difference matters. It depends on the share of the second cell
  // in the second and third together, a beta variable compared with 0.5, so no integration is
  // needed. P5 passes the target of a quantile search through to the integration.
  if (x != 0.0) return RepartitionDifferenceDirichlet("DirDif", x, P1, P2, P3, P4, P5);
  return RepartitionBeta(0.5, P2, P3, err);
}

// Rao's F approximation rewritten as a beta probability. For p = q = 2, n = 10, x = 0.25: t = 2, m
// = 10.5, lambda = 0.5, nu = 20, z = 20 and y = 0.5, so the answer is 1 minus the Beta(2, 10)
// probability at 0.5. A trapped run-time error sets the flag to 1 here, not to -1.
double RepartitionUWilks(double x, double p, double q, double n, double /*accuracy*/, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    const double A = p * q;
    const double m = (p + q + n - 1.0) - (p + q + 1.0) / 2.0;
    const double t = vb::Sqr(vb::Divide(A * A - 4.0, p * p + q * q - 5.0));
    const double lambda = (A - 2.0) / 4.0;
    const double nu = t * m - 2.0 * lambda;
    const double z = (vb::Power(x, vb::Divide(-1.0, t)) - 1.0) * nu;
    const double y = vb::Divide(z, z + nu);
    const double beta = RepartitionBeta(y, A / 2.0, nu / 2.0, err);
    return err == -1 ? -1.0 : 1.0 - beta;  // not the complement of a failed value
  });
}

double RepartitionRapportNormales(double /*x*/, double /*P1*/, double /*P3*/, int16_t& err) {
  err = -1;
  return -1.0;
}

namespace {

bool Entier(double x) { return x == std::floor(x); }

std::string_view VersMomentsGom(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p1 >= 1e-14) return CodeGom;
  p.p1 = 1;
  return VersGamma(p, p.p7, 1, 1);
}

void Momentsbdpd(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  const double S = p1 + p2 + p3 + p4, D = S * S * (S + 1);
  // Dirichlet components are negatively correlated, so the covariance term raises the variance of
  // their difference. With all four parameters 1, S = 4 and D = 80, giving 3/80 + 3/80 + 2/80 =
  // 0.1.
  L.Central(vb::Divide(p3 - p2, S),
            vb::Divide(p2 * (S - p2), D) + vb::Divide(p3 * (S - p3), D) + vb::Divide(2 * p2 * p3, D), 0, 0, 2);
}

void MomentsU(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t& resultat) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3;
  double P, Q;
  // Q must be a whole number: the smaller parameter when both are whole, otherwise whichever one
  // is. With neither whole there are no moments and the result is -1.
  const bool e1 = Entier(p1), e2 = Entier(p2);
  if (e1 && e2) P = std::max(p1, p2), Q = std::min(p1, p2);
  else if (!e1 && e2) P = p1, Q = p2;
  else if (e1 && !e2) P = p2, Q = p1;
  else {
    resultat = -1;
    return;
  }
  double m[4] = {0, 0, 0, 0};
  int n = 0;
  for (int16_t i = 1; i <= 3; ++i) {
    int16_t f = 0;
    m[i] = MomentUWilks(i, P, Q, p3, f);
    // The first moment that fails ends the loop, but the lower ones already found are still
    // reported.
    if (f != 0) break;
    n = i;
  }
  L.forme = FormeMoments::Centree;
  if (n >= 1) L.moyenne = m[1], L.f[1] = 0;
  if (n >= 2) L.variance = m[2] - m[1] * m[1], L.f[2] = 0;
  // The moments found are about 0; this converts the third to one about the mean, m3 - 3·m1·m2 +
  // 2·m1^3.
  if (n >= 3) L.mu3 = 2 * m[1] * m[1] * m[1] + m[3] - 3 * m[1] * m[2], L.f[3] = 0;
}

double TirageGom(TirageFamille& t) {
  const double h = t.P[1] * t.P[2];
  t.P[2] = h;
  t.P[1] = 1;
  const double e = std::exp(-h);
  // Inverts the distribution function in one step: -ln(U·exp(-h)) is h - ln U, so the value is
  // ln(1 - ln(U)/h).
  if (e != 0) return vb::Log(-vb::Log(t.U() * e)) - vb::Log(h);
  return vb::Divide(t.G(1), h);  // exp(-h) underflows: the tail is exponential
}

double TirageLQ(TirageFamille& t) {
  double tolerance = 1e-8;
  return QuantileLogarithmiqueContinue(t.U(), t.P[1], t.P[2], tolerance, t.err);
}

double Tiragebdpd(TirageFamille& t) {
  // The first and fourth cells enter only through their total, so one gamma deviate with the
  // summed parameter serves both.
  const double g1 = t.G(PlusGrand(0.01, t.P[1] + t.P[4]));
  const double g2 = t.G(t.P[2]);
  const double g3 = t.G(t.P[3]);
  return vb::Divide(g3 - g2, g1 + g2 + g3);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesElementaires() {
  // The table is static, so it is built on the first call and the returned span stays valid
  // afterwards.
  static const Famille kFamilles[] = {
      {.code = Codebdpd,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionDifferenceAppariee(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e);
           },
       .densite = DensiteEchec,
       .borneInf = BorneMoinsUn,
       .borneSup = BorneUn,
       .moments = Momentsbdpd,
       .tirage = Tiragebdpd},
      {.code = CodeGom,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGompertz(c.z, c.P1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGompertz(v, 1, c.P1, e);
           },
       .quantile =
           [](double p, double a, double, double, double& q, int16_t&) {
             // The closed form serves the same range of a as the direct formula of
             // RepartitionGompertz; outside it, or for a NaN, false is returned and q is left
             // unwritten. For a = 1, p = 0.632 it gives ln 2, undoing the distribution function.
             if (!(a > 0 && a <= 1e14)) return false;
             q = vb::Log(1 - vb::Divide(vb::Log(1 - p), a));
             return true;
           },
       .quantileSansEchelleNulle = true,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "Gompertz#(" + v.s[1] + ")"; },
       .noms = {"Gompertz", "Gompertz"},
       .versMoments = VersMomentsGom,
       .moments = SansMoments,
       .tirage = TirageGom},
      {.code = CodeLQ,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogarithmiqueContinue(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogarithmiqueContinue(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t& Erreur) {
             // The search takes its tolerance by reference, so each call needs its own variable;
             // this one is tighter than the 1e-8 of the draw.
             double tolerance = 1e-10;
             q = QuantileLogarithmiqueContinue(p, a, b, tolerance, Erreur);
             return true;
           },
       .borneInf =
           [](const ComposanteBorne& r) {
             *r.B = std::min(*r.B, r.a);
             r.v(r.s > 0 ? r.pos + r.a : r.pos + r.a + r.s * r.b);
           },
       .borneSup =
           [](const ComposanteBorne& r) {
             *r.B = std::max(*r.B, r.b);
             r.v(r.s > 0 ? r.pos + r.s : r.pos);
           },
       .notation = [](ValeursNotation&) { return std::string(MotsDeNotation().logarithmique) + "#[0,1]"; },
       .noms = {"Logarithmique - Continue", "Logarithmic - Continuous"},
       .moments = SansMoments,
       .tirage = TirageLQ},
      {.code = CodeU,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The point is v divided by the scale, not the z that the other records pass.
             return RepartitionUWilks(vb::Divide(c.v, c.transEchelle), c.P1, c.P2, c.P3, c.acc, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](ValeursNotation& v) { return "U#(" + v.s[1] + "," + v.s[2] + "," + v.s[3] + ")"; },
       .noms = {.commun = "U"},
       .moments = MomentsU},
  };
  return kFamilles;
}
