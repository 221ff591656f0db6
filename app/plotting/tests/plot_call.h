// A call of the curve plotter with every argument in a field, set to a plain
// screen plot of relative ordinates over [-4, 4]; tests change what they test.
#pragma once

#include <cmath>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/surface.h"
#include "app/plotting/curve_plotter.h"

namespace tk = tarvo::tk;

// The fields carry the names of the plotter's arguments, so a test assigns the one it studies and
// calls Trace. The curves and the sheet are given at each call, so one set of arguments can serve
// several sheets.
struct AppelGraphique {
  int16_t DensRepartition = 1, AvecCourbeAjoutee = 0, AvecEtiquettes = 0, ModeTrace = 0, EcranImprimante = 0,
          Redessine = 0, Epaisseur = 2;
  // The bounds of ±1e300 lie far outside [-4, 4], so by default they do not cut into the plotted
  // range.
  double Hauteur = 0, Largeur = 0, BorneInferieure = -1e300, BorneSuperieure = 1e300, Minabscisse = -4,
         Maxabscisse = 4, MinOrdonnee = 0, MaxOrdonnee = 1;
  int16_t AvecAxe = 1, CVarnoud = 0;
  double XAxeSup = 0;
  int16_t AxeOrdonnees = 0;
  double DisCentre = 0;
  int16_t TypeInt = 0;
  double Limite1 = -1.96, Limite2 = 1.96;
  int16_t AvecLimites = 0, DecDistri = 2, Declim = 2;
  std::vector<tk::Colour> Couleurs{0, tk::RGB(255, 0, 0), tk::RGB(0, 0, 255), tk::RGB(0, 160, 0)};

  int16_t Trace(const TableCourbes& courbes, tk::Surface& feuille) {
    // Designated initialisers must follow the declaration order of the parameter struct, or the
    // call does not compile. A new argument therefore goes in at its place in that order, with a
    // field above to feed it.
    return TraceGraphique({.Courbes = courbes,
                           .DensRepartition = DensRepartition,
                           .AvecCourbeAjoutee = AvecCourbeAjoutee,
                           .Feuille = feuille,
                           .AvecEtiquettes = AvecEtiquettes,
                           .ModeTrace = ModeTrace,
                           .EcranImprimante = EcranImprimante,
                           .Redessine = Redessine,
                           .Epaisseur = Epaisseur,
                           .Hauteur = Hauteur,
                           .Largeur = Largeur,
                           .BorneInferieure = BorneInferieure,
                           .BorneSuperieure = BorneSuperieure,
                           .Minabscisse = Minabscisse,
                           .Maxabscisse = Maxabscisse,
                           .MinOrdonnee = MinOrdonnee,
                           .MaxOrdonnee = MaxOrdonnee,
                           .AvecAxe = AvecAxe,
                           .CVarnoud = CVarnoud,
                           .XAxeSup = XAxeSup,
                           .AxeOrdonnees = AxeOrdonnees,
                           .DisCentre = DisCentre,
                           .TypeInt = TypeInt,
                           .Limite1 = Limite1,
                           .Limite2 = Limite2,
                           .AvecLimites = AvecLimites,
                           .DecDistri = DecDistri,
                           .Declim = Declim,
                           .Couleurs = Couleurs});
  }
};

// The standard normal density over [lo, hi] at n points, divided by its maximum.
inline void RemplitNormale(TableCourbes& courbes, int n, double lo = -4, double hi = 4, int curve = 1) {
  // Curve 1 starts the table afresh and a later curve widens it, so curve 1 has to be filled
  // first.
  if (curve == 1) courbes.Recree(n);
  else courbes.Redimensionne(n, curve);
  for (int i = 1; i <= n; ++i) {
    // Points are numbered from 1: i = 1 gives lo and i = n gives hi, so n must be at least 2. With
    // 401 points over [-4, 4] the step is 0.02 and point 201 falls on 0.
    const double x = lo + (hi - lo) * (i - 1) / (n - 1);
    // Without the factor 1/√(2π) the value at x = 0 is 1, which is the default MaxOrdonnee.
    courbes(i, curve) = std::exp(-x * x / 2);
  }
}

// 11.0 × 6.8 cm at 96 dpi.
inline tk::Bitmap Feuille() { return tk::Bitmap(416, 257); }
