// The printed plot of the plot window: its curve on one page of the printer,
// at the size chosen in the window, with the axis, the interval, the printed
// values, the added curves and the six legends where they stand on screen. It
// reads the print options dialog, the legend editor and the plotting state
// that the last screen drawing of the same curve left.
#pragma once

#include <cstdint>

#include "app/distributions/evaluation/curve_points.h"

// One printed page, as the plot window names its values. Courbes holds curve 1
// scaled as on screen. The arguments that no step reads are left out (the
// colour too, which the page always sets to 5).
struct ParametresImpression {
  const TableCourbes& Courbes;
  int16_t DisDiscrete = 0, DensRepartition = 1, Epaisseur = 2;
  double Hauteur = 0, Largeur = 0, Minabscisse = 0, Maxabscisse = 0, MinOrdonnee = 0, MaxOrdonnee = 0;
  double DisCentre = 0;
  int16_t TypeInt = 0, DecDistri = 0;
};

// What the page gives back: Fait 1 when the page was completed, 0 when nothing
// was drawn or the drawing stopped on an error (reported by its number); the
// top of the ordinates it used (1 for a curve kind above 1) and the colour 5.
struct ResultatImpression {
  int16_t Fait = 0;
  double MaxOrdonnee = 0;
  int16_t Couleur = 5;
};
ResultatImpression ImprimeDensite(const ParametresImpression& Parametres);
