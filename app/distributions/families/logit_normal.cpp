/*
 * Evaluates the law on (0, 1) of a variable whose log-odds ln(x / (1 - x)) are normal. The
 * distribution function and its complement reduce to the normal law and the density to the
 * lognormal one. The quantile and the draw go the other way, turning a normal value into odds e
 * and then into e / (e + 1).
 */
#include "app/distributions/families/logit_normal.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/lognormal.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionLogitNormale(double x, double mu, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    // Both ends are settled before the logarithms, which have no finite value at 0: ln(x) at the
    // lower end, ln(1 - x) at the upper.
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return RepartitionNormale(vb::Divide(vb::Log(x) - vb::Log(1.0 - x) - mu, sigma), err);
  });
}

double ComplementLogitNormale(double x, double mu, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 1.0;
    if (x >= 1.0) return 0.0;
    // The sign is turned inside the normal law instead of taking 1 - F, so a small upper tail
    // keeps its digits.
    return RepartitionNormale(-vb::Divide(vb::Log(x) - vb::Log(1.0 - x) - mu, sigma), err);
  });
}

double DensiteLogitNormale(double x, double m, double s, int16_t& err) {
  // x = 1 is refused with the outside points because 1 - x divides below; x = 0 goes on to the
  // lognormal density.
  if (x < 0.0 || x >= 1.0) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double em = vb::Exp(m);
    const double inner = DensiteLognormale(vb::Divide(x, (1.0 - x) * em), s, err);
    // The divisor comes from the derivative of the scaled odds, 1 / ((1 - x)² e^m). With x = 0.5,
    // m = 0 and s = 1 the odds are 1 and the divisor 0.25, so 0.3989 becomes 1.596. A -1 is passed
    // on unscaled, so that it still reads as the failure value.
    return inner == -1.0 ? -1.0 : vb::Divide(inner, (1.0 - x) * (1.0 - x) * em);
  });
}

namespace {

double TirageLgt(TirageFamille& t) {
  const double e = vb::Exp(t.P[2] * t.Z() + t.P[1]);
  return e / (e + 1);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesLogitNormales() {
  static const Famille kFamilles[] = {
      {.code = CodeLgt,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogitNormale(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementLogitNormale(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogitNormale(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t& Erreur) {
             // Passing p and pc together lets the normal quantile work from the smaller tail. At p
             // = 0.5 the exponent is a, so a = 0 gives e = 1 and q = 0.5.
             const double e = vb::Exp(vb::Checked(QuantileNormale(p, pc, Erreur) * b + a));
             q = e / (e + 1);
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation&) { return std::string("Logit#"); },
       .noms = {"Logit-normale - Standard", "Logit normal - Standard"},
       .parametres = {.boites = {{1, "m", true}, {2, "s", true}}},
       .moments = SansMoments,
       .tirage = TirageLgt},
  };
  return kFamilles;
}
