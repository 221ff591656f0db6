/*
 * Builds the law that puts its whole mass on P1: a step for the distribution function, an
 * indicator for the density, powers of P1 for the moments. The single record at the end binds them
 * to the code and gives the law no draw.
 */
#include "app/distributions/families/point_mass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"

// The slack forgives rounding just below the step: with a = 1, x = 1 - 5e-15 already gives 1.
// Being absolute, it vanishes in the subtraction for a large a, such as 1000.
double RepartitionPonctuelle(double x, double a) { return x >= a - 1e-14 ? 1.0 : 0.0; }

// The comparison is strict, so a tolerance of 0 matches nothing, not even x = a.
double DensitePonctuelle(double x, double a, double tolerance) { return std::fabs(x - a) < tolerance ? 1.0 : -1.0; }

namespace {

void Moments1Pt(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1;
  // The order matters, since each moment is built on the one before it: p1 = 2 gives 2, 4, 8, 16.
  L.Brut(1, p1), L.Brut(2, p1 * L.m[1]), L.Brut(3, p1 * L.m[2]), L.Brut(4, p1 * L.m[3]);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesPonctuelles() {
  static const Famille kFamilles[] = {
      {.code = Code1Pt,
       .entiere = true,
       .courbe = {.entiers = 3, .modeEchantillon = -7},  // a step's edges
       .etendue = {.autourDuPoint = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t&) {
             return RepartitionPonctuelle(c.z, c.P1);
           },
       .densite =
           [](ComposanteDensite& c, double x, int16_t&) {
             return DensitePonctuelle(x, c.P1, c.pas);
           },
       .origine = [](double P1, double, double, double, double) { return P1 == std::floor(P1) ? 0.0 : P1; },
       .borneInf = [](const ComposanteBorne& r) { *r.B = std::min(*r.B, r.a) - 1; },
       .borneSup = [](const ComposanteBorne& r) { *r.B = std::max(*r.B, r.a) + 1; },
       .notation = [](ValeursNotation& v) { return "Ponctuelle#(" + v.f[1] + ")"; },
       .noms = {"Ponctuelle", "Point mass"},
       .moments = Moments1Pt,
       .tirageEntier =
           [](double&, double, double, double, double, int32_t&, int16_t& err) {
             err = -22;  // a point mass is not drawn: its value is known
           }},
  };
  return kFamilles;
}
