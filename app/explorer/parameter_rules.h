// The rules of the distribution window's parameter boxes, without the window:
// what leaving a box makes of its text, and the reading of the five values of
// a distribution with its corrections and refusals by code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The rules of the boxes Param(1..7) and NonCentre(1..2), indexed as the boxes.
struct ReglesParametres {
  std::array<bool, 8> ParametreVisible{};
  std::array<bool, 8> ParametreSigne{};
  std::array<bool, 8> ParametreEntier{};
  std::array<double, 8> ParametreMinimum{};
  std::array<double, 8> ParametreMaximum{};
  std::array<bool, 3> NonCentrePositif{false, true, true};
  std::array<double, 3> NonCentreMinimum{0, -1e300, -1e300};
  std::array<double, 3> NonCentreMaximum{};
};

// The text of Param(i) once its box is left.
std::string QuitteParametre(std::string text, bool entier, bool signe, double minimum, double maximum);
// The text of NonCentre(j) once its box is left. A negative minimum is applied
// only when the box takes negative values.
std::string QuitteNonCentre(std::string text, bool positif, double minimum, double maximum);

// What the reading sees of the boxes and may rewrite.
struct BoitesParametres {
  std::array<std::string, 8> Param;
  // Each box's own Visible property, whatever its frame.
  std::array<bool, 8> ParamVisible{};
  std::array<std::string, 3> NonCentre;
};

struct LectureParametres {
  // 0 accepted, -1 refused.
  int16_t resultat = 0;
  // The box to mend: 1 to 7, 0 for the r box of the transformation; -1 none.
  int boite = -1;
  // A run-time error stopped the reading ("unable to compute").
  bool erreur = false;
  std::array<double, 6> valeurs{};  // values 1 to 5
  std::string NomVariable = "X";
};

// Leaves every box as the window does before a computation, then reads and
// checks the five values for the code. Texts of the boxes are rewritten in place.
LectureParametres LitParametres(const std::string& code, const std::string& transformation, double r,
                                const ReglesParametres& regles, BoitesParametres& boites);
