// Several distributions drawn on one picture at a common scale, each a
// mixture of one code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/law_components.h"
#include "app/platform/toolkit/colors.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/picture_box.h"

// The laws drawn together and the range they are drawn over: the laws, the
// transformation and its power they share, each law's location and scale, the
// centre marked under the axis, the truncated sides (-1) with the probability
// below D and the one between the bounds D and E, the support's bounds and the
// abscissa range. Lois, TransPosition and TransEchelle are indexed by curve
// from 1.
struct ReglagesCourbesLois {
  const std::vector<LoiMelange>& Lois;
  const std::string& Transfo;
  double ValTransPuissance;
  const std::vector<double>& TransPosition;
  const std::vector<double>& TransEchelle;
  double Centre;
  int16_t TronqueGauche, TronqueDroite;
  double ProbaD, ProbaDE, D, E;
  double DisMinimum, DisMaximum, Minabscisse, Maxabscisse;
};

// Evaluates every curve of the kind over [Minabscisse, Maxabscisse], keeps the
// ordinates in Ordonnees (curve 0 to K, point 1 to n; curve 0 stays 0),
// divides the densities (kind 1) by their common maximum and draws all curves
// in one frame, in Couleurs (indexed by curve from 1); ResultatTrace is the
// plotter's result. A law with fewer components than the others is evaluated
// with components of weight 0 and parameters 0 added. The arguments that no
// step reads (the window, moments and their flags) are left out. A run-time
// error ends the routine without a message. SansOrdonnees, when given, is set
// when no curve has a single ordinate.
void TraceCourbesDistributions(int16_t& DensRepartition, tarvo::tk::PictureBox& Feuille, int16_t DecDistri,
                               int16_t Declim, int16_t& ResultatTrace, std::vector<std::vector<double>>& Ordonnees,
                               tarvo::tk::Control& ControleCache, tarvo::tk::Label& Message,
                               const ReglagesCourbesLois& Reglages, const std::vector<tarvo::tk::Colour>& Couleurs,
                               bool* SansOrdonnees = nullptr);
