// The histogram of a simulated sampling distribution: one bar per class of
// the table (class, 1) with a dark cap, the theoretical value of each
// class (class, 2) as a small square, the axis with its end values and zero,
// the observed mean, and the histogram window's legends copied into the picture.
#pragma once

#include <cstdint>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/surface.h"

// -1 when the figure was drawn (its axis reached), 0 otherwise. Arguments 4,
// 11 and 16 are not read. Reads the registered histogram window (plot_windows.h)
// for the hatched style and the legends. The picture is left in the figure's
// user scale, abscissae to the right and ordinates upwards.
int16_t TraceHistogramme(const TableCourbes& Classes, tarvo::tk::Surface& Feuille, int16_t AvecEtiquettes,
                         int16_t Redessine, double, double Hauteur, double Largeur, double Minabscisse,
                         double Maxabscisse, double MinOrdonnee, double MaxOrdonnee, double, int16_t AxeOrdonnees,
                         double MoyObs, double Mini, double Maxi, double, int16_t DecMoyenne, int16_t DecDistri,
                         int16_t Couleur);
