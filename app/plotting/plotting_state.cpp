/*
 * Defines the variables through which the plotters and their windows share a plot's state, all
 * zero or empty until a drawing or a window fills them.
 */
#include "app/plotting/plotting_state.h"

double MargeGaucheCadre = 0;
double MargeHauteCadre = 0;
double HauteurCadre = 0;
double PositionCentre = 0;
std::array<double, 5> BornesZones{};
std::array<std::string, 5> TextesBornes{};
// Item 0 is in use here, unlike in BornesZones.
std::array<int16_t, 7> MarquesValeurs{};

std::array<int16_t, 6> CentrageEtiquettes{};
std::array<double, 17> ValeursCourbe{};
std::array<double, 17> ValeursCourbeAjoutee{};
std::string CodeCourbeAjoutee, CodeCourbeAjoutee2;
int16_t MarqueLimites = 0;
int16_t MarqueLimitesSupplementaires = 0;
int16_t CourbeAjoutee = 0;
int16_t EtiquettesModifiees = 0;
float GlisserDepartX = 0, GlisserDepartY = 0, GlisserGauche = 0, GlisserHaut = 0;
