// The curve plotter: one complete plot of the curves of a table on a
// picture surface (frame, scale, axes, curves in seven drawing modes, the
// marked interval, the value marks with their texts, the plot window's
// labels), and the measure of a marked-up label.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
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
// registered (plot_windows.h). Couleurs is read from index 1; Reserve is never read.
int16_t TraceGraphique(const TableCourbes& Courbes, int16_t& DensRepartition, int16_t AvecCourbeAjoutee,
                       tarvo::tk::Surface& Feuille, int16_t AvecEtiquettes, int16_t& ModeTrace,
                       int16_t& EcranImprimante, int16_t Redessine, int16_t Epaisseur, double Hauteur,
                       double Largeur, double BorneInferieure, double BorneSuperieure, double Minabscisse,
                       double Maxabscisse, double MinOrdonnee, double& MaxOrdonnee, int16_t AvecAxe,
                       int16_t CVarnoud, double XAxeSup,
                       int16_t& AxeOrdonnees, double DisCentre, int16_t TypeInt, double Limite1, double Limite2,
                       int16_t AvecLimites, int16_t DecDistri, int16_t Declim,
                       const std::vector<tarvo::tk::Colour>& Couleurs, const std::vector<double>& Reserve);
