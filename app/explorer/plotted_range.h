// The rules around the distribution curve that need no picture: the plotted
// range after the options dialog, a collapsed integer range, the axis end
// texts, the draw count, whether to redraw, and where a statement is marked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PlageTracee {
  double AbscisseMin = 0, AbscisseMax = 0;
  double AbscisseMinPersonnelle = 0, AbscisseMaxPersonnelle = 0;
  bool EchecBornes = false;
};

// The axis bounds chosen in the options dialog take over the computed ones,
// save one wholly beyond the support [inf, sup]; without them the chosen bounds
// follow the computed ones. Gives the ordinate maximum (0: automatic).
double RegleAxePersonnalise(PlageTracee& p, bool axePersonnalise, double inf, double sup, int typeCourbe,
                            const std::array<double, 6>& OrdonneesMax);

// An integer-valued range reduced to one value is widened by one step inside
// the support when it can be.
void ElargitPlageDiscrete(double& AbscisseMin, double& AbscisseMax, double inf, double sup);

// The texts under both ends of the axis.
std::pair<std::string, std::string> TextesBornesAxe(double AbscisseMin, double AbscisseMax, bool discrete,
                                                    int decimalesLimite);
// The same for a lattice distribution a + b k: as many decimals as needed,
// up to 15, for the ends to show more than 0.
std::pair<std::string, std::string> TextesBornesReseau(double gauche, double droite, int decimalesLimite);

// The typed draw count; below 1 it is 1 and the box shows "1".
struct NombreTirages {
  int32_t n = 1;
  bool corrige = false;
};
NombreTirages LitNombreTirages(const std::string& text);

// A new sample is drawn when asked for and none of that size is held.
bool NouveauTirage(bool tirer, int32_t n, int32_t NombreTirages, bool TirageDisponible);
// False: only what was drawn over the frozen curve is cleared.
bool RedessineCourbe(bool CourbeARetracer, bool nouveauTirage, bool courbeAffichee);

// The results text of a drawn sample: the notation, " - n = " and the count,
// then the listing; none for a larger sample or an empty listing.
std::optional<std::string> TexteListeTirages(const std::string& notation, int32_t n, const std::string& listing);

// Where a statement is marked along the axis, in positions from 0 (left edge)
// to 1 (right edge) of the plotted range.
struct MarqueAxe {
  double MarqueDebut = 0, MarqueFin = 0;          // the interval kept by the window
  std::vector<std::pair<double, double>> traits;  // segments to draw
};
// v is the statement's value (x, or the limit found); x2 the second value of
// kinds 5 and 6. Kinds 0 and 9 are marked by a tick, not here.
MarqueAxe MarqueEnonce(int kind, bool discrete, double v, double x2, double AbscisseMin, double AbscisseMax,
                       double inf, double sup);
