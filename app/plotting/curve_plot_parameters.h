// The parameters of one call of the curve plotter (curve_plotter.h), as its
// callers fill them; the references are the caller's values that the plot
// may write back.
#pragma once

#include <cstdint>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/surface.h"

struct ParametresTrace {
  const TableCourbes& Courbes;
  int16_t& DensRepartition;
  int16_t AvecCourbeAjoutee = 0;
  tarvo::tk::Surface& Feuille;
  int16_t AvecEtiquettes = 0;
  int16_t& ModeTrace;
  int16_t& EcranImprimante;
  int16_t Redessine = 0;
  int16_t Epaisseur = 2;
  double Hauteur = 0, Largeur = 0, BorneInferieure = 0, BorneSuperieure = 0;
  double Minabscisse = 0, Maxabscisse = 0, MinOrdonnee = 0;
  double& MaxOrdonnee;
  int16_t AvecAxe = 0, CVarnoud = 0;
  double XAxeSup = 0;
  int16_t& AxeOrdonnees;
  double DisCentre = 0;
  int16_t TypeInt = 0;
  double Limite1 = 0, Limite2 = 0;
  int16_t AvecLimites = 0, DecDistri = 0, Declim = 0;
  const std::vector<tarvo::tk::Colour>& Couleurs;
};
