// The printed plot of the plot window: its curve on one page of the printer,
// at the size chosen in the window, with the axis, the interval, the printed
// values, the added curves and the six legends where they stand on screen. It
// reads the print options dialog, the legend editor and the plotting state
// that the last screen drawing of the same curve left.
#pragma once

#include <cstdint>

#include "app/distributions/evaluation/curve_points.h"

// 1 when the page was completed, 0 when nothing was drawn or the drawing
// stopped on an error (reported by its number). MaxOrdonnee becomes 1 for a
// curve kind above 1, Couleur 5. Courbes holds curve 1 scaled as on screen.
int16_t ImprimeDensite(const TableCourbes& Courbes, int16_t DisDiscrete, int16_t DensRepartition,
                       int16_t Epaisseur, double Hauteur, double Largeur, double DisMinimum, double DisMaximum,
                       double Minabscisse, double Maxabscisse, double MinOrdonnee, double& MaxOrdonnee,
                       double DisCentre, int16_t TypeInt, double Limite1, double Limite2, int16_t AvecLimites,
                       int16_t DecDistri, int16_t Declim, int16_t& Couleur);
