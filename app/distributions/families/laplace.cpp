/*
 * Evaluates the standard Laplace law, of density e^-|x| / 2, and puts it with its quantile,
 * moments and draw into one constant record. The record takes the upper tail from the distribution
 * function at -z, and its quantile inverts the two exponential halves in closed form.
 */
#include "app/distributions/families/laplace.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionLaplace(double x, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (std::fabs(x) < 1e-14) return 0.5;
    // Here e^-x / 2 is below 2e-44, far under the last digit of 1.
    if (x > 100.0) return 1.0;
    // Each side is its own small tail; e^x / 2 underflows to 0 by itself.
    if (x >= 0.0) return 1.0 - vb::Exp(-x) / 2.0;
    return vb::Exp(x) / 2.0;
  });
}

double DensiteLaplace(double x, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] { return std::exp(-std::fabs(x)) / 2.0; });
}

namespace {

void MomentsLa(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p6 = parametres.p6;
  L.Mediane(p6);
  L.Mode(p6);
  // By symmetry the odd moments are 0; the even ones are 2! = 2 and 4! = 24.
  L.Central(0, 2, 0, 24, 4);
}

double TirageLa(TirageFamille& t) {
  const double u1 = t.U();
  const double u2 = t.U();
  // The difference of two independent standard exponentials, -ln(u2) and -ln(u1), follows this
  // law.
  return vb::Log(u1) - vb::Log(u2);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesLaplace() {
  static const Famille kFamilles[] = {
      {.code = CodeLa,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLaplace(c.z, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // F(-z) equals 1 - F(z) and keeps its digits: about 1e-22 at z = 50, where the
             // subtraction would give 0.
             return RepartitionLaplace(-c.z, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteLaplace(v, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t&) {
             // Above the median only pc still holds the digits: pc = 1e-20 gives -ln(2e-20), about
             // 45.4, though p has rounded to 1.
             q = p == 0.5 ? 0 : (p > 0.5 ? -vb::Log(2 * pc) : vb::Log(2 * p));
             return true;
           },
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation&) { return std::string("Laplace"); },
       .noms = {.commun = "Laplace"},
       .parametres = kNomsCentre,
       .moments = MomentsLa,
       .tirage = TirageLa},
  };
  return kFamilles;
}
