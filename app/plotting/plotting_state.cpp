#include "app/plotting/plotting_state.h"

double MargeGaucheCadre = 0;
double MargeHauteCadre = 0;
double HauteurCadre = 0;
double PositionCentre = 0;
std::array<double, 5> BornesZones{};
std::array<std::string, 5> TextesBornes{};
std::array<int16_t, 7> MarquesValeurs{};

std::array<int16_t, 6> CentrageEtiquettes{};
std::array<double, 17> ValeursCourbeAjoutee{};
int16_t MarqueLimites = 0;
