// The histogram of a simulated sampling distribution: one bar per class of
// the table (class, 1) with a dark cap, the theoretical value of each
// class (class, 2) as a small square, the axis with its end values and zero,
// the observed mean, and the histogram window's legends copied into the picture.
#pragma once

#include <cstdint>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/surface.h"

// One figure, as its callers name its values; the arguments that no step
// reads are left out.
struct ParametresHistogramme {
  const TableCourbes& Classes;
  tarvo::tk::Surface& Feuille;
  double Hauteur = 0, Largeur = 0, Minabscisse = 0, Maxabscisse = 0, MinOrdonnee = 0, MaxOrdonnee = 0;
  double MoyObs = 0, Mini = 0, Maxi = 0;
  int16_t DecMoyenne = 0, DecDistri = 0, Couleur = 0;
};
// -1 when the figure was drawn (its axis reached), 0 otherwise. Reads the
// registered histogram window (plot_windows.h) for the hatched style and the
// legends. The picture is left in the figure's user scale, abscissae to the
// right and ordinates upwards.
int16_t TraceHistogramme(const ParametresHistogramme& Parametres);
