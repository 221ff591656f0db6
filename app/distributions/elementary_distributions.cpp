/*
 * Evaluates a few laws by closed formulas or by a change of variable to a beta law, and ties them
 * to their codes in a table of records. The evaluator reaches a law through the functions of its
 * record, which unpack the component's parameters and call the routines above. Failures travel in
 * err, with -1 as the value, and SousPiege wraps the formulas that may leave the doubles.
 */
#include "app/distributions/elementary_distributions.h"

#include <cmath>

#include "app/distributions/beta_distribution.h"
#include "app/distributions/bracket_search.h"
#include "app/distributions/continuous_densities.h"
#include "app/distributions/dirichlet_difference.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/normal_transforms.h"
#include "app/distributions/notation_values.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

// Computes 1 - exp(-c (e^x - 1)). For x = ln 2 and c = 1 the exponent is -1 and the result about
// 0.632.
double RepartitionGompertz(double x, double c, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // A distribution function: below the support it is 0 (a -1 here would be
    // read as a probability of 1 once a negative scale reverses it).
    if (x < 0.0) return 0.0;
    // With c this large the probability lies at x near 1/c, where Exp(x) - 1 loses its digits;
    // there e^x - 1 is practically x, so x * c replaces the product.
    if (c > 1e14) return RepartitionGammaPuissance(x * c, 1.0, 1.0, err);
    // Exp(x) would overflow from here on, while the distribution function has already reached 1.
    if (x >= kBorneExpSup) return 1.0;
    const double t = -(vb::Exp(x) - 1.0) * c;
    if (t <= kBorneExpInf || t >= kBorneExpSup) return 1.0;
    return 1.0 - vb::Exp(t);
  });
}

namespace {
// An antiderivative of -ln y: differences of it give the probabilities of a density proportional
// to -ln y.
double FonctionG(double y) { return y * (1.0 - vb::Log(y)); }
}  // namespace

double RepartitionLogarithmiqueContinue(double x, double a, double b, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= a) return 0.0;
    if (x >= b) return 1.0;
    // The logarithm of 0 does not exist; at 1e-300 the function is already negligible, so the
    // result does not change.
    const double a1 = a == 0.0 ? 1e-300 : a;
    const double ga = FonctionG(a1);
    // On [0, 1] this comes down to x (1 - ln x): x = 0.5 gives about 0.847.
    return vb::Divide(ga - FonctionG(x), ga - FonctionG(b));
  });
}

// The distribution function cannot be inverted in elementary terms, so a search calls it
// repeatedly; its failures arrive in the same err.
double QuantileLogarithmiqueContinue(double p, double a, double b, double& tolerance, int16_t& err) {
  return RechercheQuantileEncadree(p, a, b, tolerance, err,
                                   [&](double x) { return RepartitionLogarithmiqueContinue(x, a, b, err); });
}

double RepartitionDifferenceAppariee(double x, double P1, double P2, double P3, double P4, double P5,
                                     int16_t& err) {
  if (x != 0.0) return RepartitionDifferenceDirichlet("DirDif", x, P1, P2, P3, P4, P5);
  // At 0 only the order of two shares matters, which a beta law at 1/2 settles from P2 and P3
  // alone. Equal values of these give 0.5 by symmetry.
  return RepartitionBeta(0.5, P2, P3, err);
}

// Rao's approximation: a power of x is turned into an F-type ratio, then into the argument of a
// beta law. With p = q = 2 and n = 20, m = 20.5, t = 2, lambda = 0.5 and nu = 40; x = 0.25 gives z
// = 40 and y = 0.5.
double RepartitionUWilks(double x, double p, double q, double n, double /*accuracy*/, int16_t& err) {
  return SousPiege(err, 1, -1.0, [&] {
    const double A = p * q;
    const double m = (p + q + n - 1.0) - (p + q + 1.0) / 2.0;
    const double t = vb::Sqr(vb::Divide(A * A - 4.0, p * p + q * q - 5.0));
    const double lambda = (A - 2.0) / 4.0;
    const double nu = t * m - 2.0 * lambda;
    const double z = (vb::Power(x, vb::Divide(-1.0, t)) - 1.0) * nu;
    // Equal to 1 - x^(1/t), which falls as x rises; hence the complement taken below.
    const double y = vb::Divide(z, z + nu);
    const double beta = RepartitionBeta(y, A / 2.0, nu / 2.0, err);
    return err == -1 ? -1.0 : 1.0 - beta;  // not the complement of a failed value
  });
}

double RepartitionRapportNormales(double /*x*/, double /*P1*/, double /*P3*/, int16_t& err) {
  err = -1;
  return -1.0;
}

// The records of the laws of this file.
std::span<const Famille> FamillesElementaires() {
  // Static, because the span returned points into this array and has to outlive the call.
  static const Famille kFamilles[] = {
      {.code = Codebdpd,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionDifferenceAppariee(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e);
           },
       .densite = DensiteEchec,
       .borneInf = BorneMoinsUn,
       .borneSup = BorneUn},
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
             // The closed form covers the same range of a as the exact formula of
             // RepartitionGompertz. Outside it false is returned and q left alone.
             if (!(a > 0 && a <= 1e14)) return false;
             // Solves p = 1 - exp(-a (e^q - 1)) for q: p = 0.5 and a = 1 give ln(1.693), about
             // 0.527.
             q = vb::Log(1 - vb::Divide(vb::Log(1 - p), a));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "Gompertz#(" + v.s[1] + ")"; },
       .noms = {"Gompertz", "Gompertz"}},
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
             // A local variable, since the search takes the tolerance by reference.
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
       .notation = [](const ValeursNotation&) { return std::string(MotsDeNotation().logarithmique) + "#[0,1]"; },
       .noms = {"Logarithmique - Continue", "Logarithmic - Continuous"}},
      {.code = CodeU,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Takes v divided by transEchelle, where the other records of this table take z. The
             // accuracy handed over is ignored by RepartitionUWilks.
             return RepartitionUWilks(vb::Divide(c.v, c.transEchelle), c.P1, c.P2, c.P3, c.acc, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](const ValeursNotation& v) { return "U#(" + v.s[1] + "," + v.s[2] + "," + v.s[3] + ")"; },
       .noms = {.commun = "U"}},
  };
  return kFamilles;
}
