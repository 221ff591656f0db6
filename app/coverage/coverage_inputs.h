// The checks of a coverage study's inputs made when it is computed, each
// corrected value with the text written back into its box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The level of each one-sided limit: above 0.4999 it becomes 0.4999, at or
// below 0 it becomes 0.00001; the text is set only when corrected.
double CorrigeNiveau(double alpha, std::optional<std::string>& texte);

// The grid's values: a and b the parameter range (or value), c the second
// group's fixed value; Modele 1 binomial, 2 negative binomial; Parametre 1
// the proportion or rate, 2 the ratio, 3 the difference, 4 the odds ratio.
struct GrilleCouverture {
  double a = 0, b = 0, c = 0;
  std::optional<std::string> texteA{}, texteB{}, texteC{};
};
void CorrigeGrille(int16_t Modele, int16_t Parametre, GrilleCouverture& g);
