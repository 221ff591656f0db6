/*
 * Turns one variate of a family into a value of X. The family may first rewrite its code and
 * parameters for sampling; the variate is then drawn, located and scaled, made absolute if asked,
 * and passed through the transformation named by its label. That order matters, because several
 * transformations rely on the absolute value taken before them.
 */
#include "app/distributions/draws/value_draw.h"

#include <cmath>
#include <exception>

#include "app/distributions/draws/family_draws.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/special/random_generator.h"
#include "app/platform/runtime/checked_math.h"

namespace {

using vb::Divide;
using vb::Log;

// Labels are compared character by character, and an unknown one leaves x unchanged without an
// error.
double Transforme(const std::string& f, double x, double r, double P6, double P7, int32_t& seed, int16_t& err) {
  if (f.empty()) return x;
  // Gives the value a random sign, so this transformation advances the seed by one more uniform.
  if (f == "X=double(V) (V>ZERO)") return TireUniforme(seed) < 0.5 ? -x : x;
  if (f == "X=V^2") return x * x;
  if (f == "X=|V|^r") return vb::Power(x, r);
  if (f == "X=exp(V)") return vb::Exp(x);
  if (f == "X=arcsinus(V) [-1<=V<=1]") return ArcSinus(x);
  if (f == "X=arcsin(sqr(|V|)) [-1<=V<=1]") return ArcSinus(vb::Sqr(std::abs(x)));
  if (f == "X=log(|V|)") return Log(std::abs(x));
  if (f == "X=sqr(|V|)") return vb::Sqr(std::abs(x));
  if (f == "X=1/V") return Divide(1, x);
  if (f == "X=|V|/(1+|V|)") return Divide(x, x + 1);
  if (f == "X=|V|/(1-|V|) [-1<=V<=1]") return Divide(x, 1 - x);
  if (f == "X=exp(V)/(1+exp(V))") {
    const double e = vb::Exp(x);
    return e / (e + 1);
  }
  // The logit, whatever the label shows.
  if (f == "X=log(V)/(1-|V|) [-1<=V<=1]") return Log(x) - Log(1 - x);
  if (f == "X=1-V") return 1 - x;
  if (f == "X=V-1") return x - 1;
  if (f == "X=(V-1)/(V+1)") return Divide(x - 1, x + 1);
  if (f == "X=2(V-1)/(V+1)") return Divide(2 * (x - 1), x + 1);
  // r multiplies the value: r = 2 and x = 1.5 give 1 / 4 = 0.25. The label holds as written for r
  // = 1.
  if (f == "X=1/(1+V)") return Divide(1, r * x + 1);
  if (f == "X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]") {
    // x = 0.75 gives s = 0.5 and the logarithm of 0.5 / 1.5, about -1.0986.
    const double s = vb::Sqr(1 - x);
    return Log(Divide(1 - s, 1 + s));
  }
  if (f == "spéciale") return RepartitionNormale(P7 * x - P6, err);
  return x;  // "X=|V|" among others: the absolute-value flag did it
}

}  // namespace

ResultatLoi TireValeurDistribution(std::string code, const std::string& Transfo, double r, int16_t absolute, double P1,
                                   double P2, double P3, double P4, double P5, double P6, double P7,
                                   const std::vector<double>& param1, int32_t& seed) {
  // Indexed from 1 like the parameters, and passed whole so that versTirage can change them in
  // place.
  double P[8] = {0, P1, P2, P3, P4, P5, P6, P7};
  try {
    if (const Famille* famille = TrouveFamille(code); famille && famille->versTirage)
      code = famille->versTirage(P);
    const ResultatLoi V = TireVariableFamille(code, P, param1, seed);
    if (V.Echoue()) return V;
    int16_t err = V.statut;
    // Reads P[6] and P[7], not the arguments P6 and P7, which versTirage may have replaced.
    double x = vb::Checked(P[6] + P[7] * V.valeur);
    if (absolute != 0) x = std::abs(x);
    const double value = vb::Checked(Transforme(Transfo, x, r, P[6], P[7], seed, err));
    // err starts from the flag of the draw and may have been written since by the normal
    // distribution function.
    return {value, err};
  } catch (const std::exception&) {
    // The rewriting of the parameters, the location and scale or the
    // transformation left the doubles.
    return {0, statut_loi::Echec};
  }
}
