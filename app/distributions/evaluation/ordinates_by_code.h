// The ordinates of one curve of a distribution given by its code over a
// regular grid, written into curve NumeroCourbe of the caller's table: density
// (or probability), distribution function, its complement, cumulative hazard or
// hazard. Also one ordinate at one point, cell probabilities, the moments of
// an integer-valued law, a text table and the stored curves of the
// distribution window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/distributions/evaluation/ordinate_surface.h"

struct Famille;     // family_record.h
struct LoiParCode;  // cumulative_by_code.h

// The most points one call computes, whatever its target (the moments too).
constexpr int32_t kMaxPointsOrdonnees = 2500;

// Targets (EcranImprimante): -1 one point at AbscisseUnique (-9 for
// integer-valued codes); 0 the screen (also the stored curves), 4 the screen
// with the text table; 1 the printer; 2, 3 three points a pixel; 9 one point a
// integer (what integer-valued codes take); 10 the moments; 22 the cells.
// Arrays are indexed from 1, m is the upper bound of Poids. The status is
// Succes when the curve was computed, Approche when it was computed and some
// evaluation gave an approximate value (flag 22: an approximation, an
// integration at its level limit), Echec when it failed. MomentCentre4, when
// given, takes the fourth central moment of the moments target beside the
// other three; that target gives the summed probability in IntegraleCourbe.
// What the call asks the window to tell (a law with no density, the integral
// of a J-beta curve) is added to SurfaceDessin.avis. Curve 1 starts a new set
// in Courbes, a later curve joins the set of the same point count that Courbes
// holds: the set is the caller's, which hands it to the plotter. The text
// table of target 4 is written and closed within the call; a failure to write
// it fails the call.
//
// The curve asked: its number, the target, the kind (1 density, 2 F, 3 1 - F,
// 4 cumulative hazard, 5 hazard), the law, its support's bounds, the single
// point, the abscissa range and the largest ordinate the curve starts from.
struct DemandeOrdonnees {
  int16_t NumeroCourbe, EcranImprimante, DensRepartition;
  LoiDonnee Loi;
  double DisMinimum, DisMaximum, AbscisseUnique, Minabscisse, Maxabscisse, MaxOrdonneeDepart;
};
// What the call gives beside the curves; a value the target does not reach
// keeps what it held.
struct ResultatsOrdonnees {
  double OrdonneeUnique = 0, MaxOrdonnee = 0, IntegraleCourbe = 0, Moyenne = 0, Variance = 0, MomentCentre3 = 0;
  int16_t TropDePoints = 0;
};
StatutLoi CalculeOrdonnees(const DemandeOrdonnees& Demande, SurfaceOrdonnees& SurfaceDessin,
                           ResultatsOrdonnees& Resultats, TableCourbes& Courbes,
                           TableCourbesStockees& CourbesStockees, double* MomentCentre4 = nullptr);
// The same with the code already looked up (loi is TrouveLoi(Demande.Loi.Tdis)),
// for a caller that asks for one code again and again.
StatutLoi CalculeOrdonnees(const LoiParCode& loi, const DemandeOrdonnees& Demande, SurfaceOrdonnees& SurfaceDessin,
                           ResultatsOrdonnees& Resultats, TableCourbes& Courbes,
                           TableCourbesStockees& CourbesStockees, double* MomentCentre4 = nullptr);
// The routine's own answer, -1 when the curve was computed and 0 when it
// failed, for a caller that hands it on.
constexpr int16_t CourbeCalculee(StatutLoi s) { return s.Echoue() ? 0 : -1; }
// The ordinate of one plain component of the law famille at x, for a caller
// that holds its record: what CalculeOrdonnees gives at one point (target -1,
// the density kind, curve 1, no transformation or truncation) without a curve's
// steps (-1 where the law has none there). The arrays hold one component;
// TransEchelle is the scale of X, not 0. The status is Approche where the
// density did not converge, Echec on a failure (a run-time
// error inside too); a law without a density adds what its record asks to
// avis.
ResultatLoi OrdonneeUnComposant(const Famille& famille, const ComposantesLoi& Composantes, double DisMinimum,
                                double DisMaximum, double TransEchelle, double x, AvisCalcul& avis);
