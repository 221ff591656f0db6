// The first four moments of one distribution given by its code: each family's
// moments in the form it knows them (raw, central or cumulants), converted to
// the others, moved by "X=1-V" or "X=V-1" and a location-scale change, and
// formatted for the "Caractéristiques" grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"

// Outputs of one evaluation, each moment with its status: Succes when it is
// present, Echec when absent, Refus when the request is refused. textes is
// indexed by the argument number of the mixture routine (24 to 50).
struct SortiesMoments {
  ResultatLoi moyenne{0, statut_loi::Echec}, variance{0, statut_loi::Echec};
  ResultatLoi mu3{0, statut_loi::Echec};
  // μ3/σ³ and μ4/σ⁴ (not the excess), Succes only where they were formed.
  ResultatLoi asymetrie{0, statut_loi::Echec}, aplatissement{0, statut_loi::Echec};
  // E[X^k], k = 1..4 (element 0 unused), each with the status of its order:
  // its raw and central moments both present.
  std::array<ResultatLoi, 5> bruts{ResultatLoi{}, {0, statut_loi::Echec}, {0, statut_loi::Echec},
                                   {0, statut_loi::Echec}, {0, statut_loi::Echec}};
  double mediane = 0.0;
  std::array<std::string, 51> textes;
};

// p6 and p7 are the location c and scale d of X = c + d·V; donnees(1..n) the
// values of an empirical law (element 0 unused). Texts are formed only when
// asked for. Succes when all went well, Echec for an empty, refused or unserved
// code or a failed step (the statuses tell which orders are still present).
int16_t MomentsBruts(const std::string& code, const std::string& transformation, int16_t troncature, double p1,
                     double p2, double p3, double p4, double p5, double p6, double p7,
                     const std::vector<double>& donnees, int16_t decimales, SortiesMoments& s, bool avecTextes = true);

// The central moments of V (mean, variance, third, fourth; order k present
// when f[k] is Succes, else f[k] is its status) moved to X = c + d·V: central and raw
// moments, cumulants, the standardised moments, their texts and flags. An
// order whose moment leaves the doubles under the location and scale is not
// available. s.bruts keeps the value it held for an order that is not.
void DeplaceMoments(const std::array<int16_t, 5>& f, double mo, double va, double m3, double m4, double c, double d,
                    int16_t decimales, SortiesMoments& s, bool avecTextes);
