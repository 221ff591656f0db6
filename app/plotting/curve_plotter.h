// The curve plotter: one complete plot of the curves of a table on a
// picture surface (frame, scale, axes, curves in seven drawing modes, the
// marked interval, the value marks with their texts, the plot window's
// labels), and the measure of a marked-up label.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/plotting/curve_plot_parameters.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/surface.h"

// Drawing modes (ModeTrace): 0 lines in Couleurs(k), ordinates 0 to 1;
// 1 green bars or sticks; -1 sticks in Couleurs(k); -2 green circles (the
// discrete modes divide by MaxOrdonnee); -7 a step function's edges; 9 curves
// from MinOrdonnee to MaxOrdonnee (11 and 12 its two variants).
// The caller hands the curves it computed and clears the picture first. Gives -1 when
// the plot was drawn with its axis, 0 otherwise; DensRepartition, ModeTrace,
// EcranImprimante, MaxOrdonnee and AxeOrdonnees may be written back. With
// AvecEtiquettes the values, their texts and their ticks come from the legend
// editor and the plot window's labels are placed, when those windows are
// registered (plot_windows.h). Couleurs is read from index 1.
int16_t TraceGraphique(ParametresTrace p);
