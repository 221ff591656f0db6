// A distribution given by its code drawn on a picture with, when asked, a
// simulated sample of it drawn under the progress window and plotted over the
// theoretical curve in the same kind (histogram, empirical distribution
// function, empirical hazard).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/evaluation/law_components.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"

// Status of the last sampling run (0 or more success, -1 error, -2 no sampler
// for the law, the run's flags of a cause below -2) and its number of values;
// kept for the whole run of the program.
extern int16_t EtatDernierTirage;
extern int32_t NombreDernierTirage;

// The message of a failed run's flag in the user's language: "Erreur Tirage",
// followed by the cause when the flag tells one (the sample file's path for a
// file that could not be written), or the refusal of a code without a sampler.
std::string MessageEchecTirage(int16_t etat, const std::string& NomTirage);

// The law a sample plot draws and the range it draws it over: the code, the
// transformation with its power, location and scale, the components, the
// truncated sides (-1) with the probability below D and the one between the
// bounds D and E, the support's bounds, the abscissa range and the centre
// marked under the axis.
struct ReglagesCourbe {
  const std::string& Tdis;
  const std::string& Transfo;
  double ValTransPuissance;
  ComposantesLoi Composantes;
  double TransPosition, TransEchelle;
  int16_t TronqueGauche, TronqueDroite;
  double ProbaD, ProbaDE, D, E;
  double DisMinimum, DisMaximum, Minabscisse, Maxabscisse, Centre;
};

// What a sample plot starts from and gives back, the window keeping some of it
// from one drawing to the next. Arrays are indexed from 1. ResultatCourbe and
// ResultatTirage are the plotter's results for the theoretical and the sample
// curve; Ordonnees gets the theoretical ordinates before scaling (the values
// of Param1 for "1EL"), or the sample's when the theoretical curve was not
// drawn. Moyenne and Variance are the law's, as the ordinates computation
// gives them; MoyenneTirage and EcartTypeTirage the last good sample's.
// MaxOrdonnee 0 receives the largest theoretical ordinate of kinds 1, 4 and 5;
// another value fixes the scale of both curves. Comptes, TirageDisponible and
// NombreTirages keep the last sample; Liste gathers the runs' listings and
// CourbesStockees the curves computed. SansOrdonnees comes back set when the
// call ended without a single ordinate of either curve.
struct EtatTirages {
  int16_t ResultatCourbe = 0, ResultatTirage = 0;
  std::vector<double> Ordonnees{};
  double Moyenne = 0, Variance = 0, MoyenneTirage = 0, EcartTypeTirage = 0;
  int16_t NombreClasses = 0;
  double PasClasse = 0, MaxOrdonnee = 0;
  int16_t NouveauxTirages = 0, TirageDisponible = 0;
  int32_t NombreTirages = 0;
  std::string Liste{};
  std::vector<double> Comptes{};
  TableCourbesStockees CourbesStockees{};
  bool SansOrdonnees = false;
};

// One call of TraceTirages, as its callers fill it by name, with the state it
// starts from. Couleur 0 draws RGB(74, 85, 221). A new sample is drawn when
// MontreTirage is set and no sample is available or its size changed. The two
// arguments that no step reads are left out.
struct ParametresTirages {
  int16_t DensRepartition;
  tarvo::tk::Form& Fenetre;
  tarvo::tk::PictureBox& Feuille;
  int16_t DecDistri = 0, Declim = 0;
  int32_t Couleur = 0;
  tarvo::tk::Control& ControleCache;
  tarvo::tk::Label& Message;
  ReglagesCourbe Reglages;
  const std::string& NomTirage;
  int16_t DepuisStockees = 0, MontreTirage = 0;
  EtatTirages Etat{};
};
// The state as the drawing left it; an exception that escapes leaves the
// caller's own as it was.
EtatTirages TraceTirages(const ParametresTirages& Parametres);
