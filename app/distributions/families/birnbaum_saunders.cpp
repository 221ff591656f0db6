/*
 * Computes the law of X for which (√x - 1/√x)/a is a standard normal variable, so its distribution
 * function, upper tail, quantile, density and draws all reduce to calls on the normal law. The
 * free functions treat the unshifted, unscaled law with shape a alone, running their arithmetic
 * under a trap that turns a run-time error into a flagged -1. One record gathers them with the
 * support ends, moments and notation, and its entries pass the shape and the reduced point on to
 * them.
 */
#include "app/distributions/families/birnbaum_saunders.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionBirnbaumSaunders(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // The guard must precede the root: at x = 0 the term 1/r would be infinite.
    if (x <= 0.0) return 0.0;
    const double r = vb::Sqr(x);
    // At x = 4, a = 0.5: r = 2, so the normal argument is (2 - 0.5)/0.5 = 3.
    return RepartitionNormale(vb::Divide(r - 1.0 / r, a), err);
  });
}

// Negates the normal argument instead of taking 1 - F, which would round to 0 far to the right.
double ComplementBirnbaumSaunders(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 1.0;
    const double r = vb::Sqr(x);
    return RepartitionNormale(vb::Divide(1.0 / r - r, a), err);
  });
}

double QuantileBirnbaumSaunders(double p, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double w = a * QuantileNormale(p, err);
    // Solves r - 1/r = w for s = 2r, the positive root of a quadratic: w = 1.5 gives s = 1.5 + 2.5
    // = 4, hence x = 4.
    const double s = w + vb::Sqr(vb::Checked(w * w) + 4.0);
    return s * s / 4.0;
  });
}

double DensiteBirnbaumSaunders(double x, double a, int16_t& err) {
  if (x < 0.0) return -1.0;
  // This cutoff also keeps 1/x finite below.
  if (x < 1e-14) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double r = vb::Sqr(x), ri = vb::Sqr(1.0 / x);
    // The normal density never fails: a flag the caller had already set is
    // not this point's failure.
    int16_t normal = 0;
    const double f = DensiteNormale(vb::Divide(r - ri, a), normal);
    // The logarithm of f is taken next, so a vanished normal density must leave here.
    if (f <= 0.0) return 0.0;
    // The normal density times the slope of its argument, (r + 1/r)/(2ax), summed in logarithms so
    // that no intermediate product overflows or underflows.
    const double e = vb::Log(r + ri) - std::log(2.0) - vb::Log(a) - vb::Log(x) + vb::Log(f);
    return ExpSousBorne(e, 0.0);
  });
}

namespace {

void MomentsBS(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6, p7 = parametres.p7;
  // A normal value of 0 gives x = 1, so the median is one unit of scale past the shift.
  L.Mediane(p6 + p7);
  // Mean 1 + a²/2 and variance a²(1 + 5a²/4): a = 1 gives 1.5 and 2.25.
  L.Central(p5 * p5 / 2 + 1, p5 * p5 * (1.25 * p5 * p5 + 1), 0, 0, 2);
}

// Applies the quantile's transform to a normal draw, with w already halved: shape 0.5 and draw 3
// give w = 0.75, e = 2 and the value 4.
double TirageBS(TirageFamille& t) {
  const double w = t.P[5] * t.Z() / 2;
  const double e = std::sqrt(w * w + 1) + w;
  return e * e;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBirnbaumSaunders() {
  // Static, so the returned span stays valid after the call.
  static const Famille kFamilles[] = {
      {.code = CodeBS,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBirnbaumSaunders(c.z, Forme(c), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBirnbaumSaunders(c.z, Forme(c), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBirnbaumSaunders(v, Forme(c), e);
           },
       .quantile =
           [](double p, double pc, double, double, double c, double& q, int16_t& Erreur) {
             // Deep in the upper tail p keeps no digits (1 under a negative
             // scale at 1e-300, which answered 22 with the tail 1e-19 there):
             // 1/X has the law of X, so the quantile is 1 over that at pc.
             if (pc < kQueueQuantile && pc < p) {
               q = vb::Divide(1.0, QuantileBirnbaumSaunders(pc, c, Erreur));
               return true;
             }
             q = QuantileBirnbaumSaunders(p, c, Erreur);
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double, double, double, double P5) { return P5 > 0; },
       .notation = [](ValeursNotation& v) { return "BS(" + v.f[5] + ")"; },
       .noms = {"Birnbaum-Saunders", "Birnbaum-Saunders"},
       .parametres = kNomsForme,
       .moments = MomentsBS,
       .tirage = TirageBS},
  };
  return kFamilles;
}
