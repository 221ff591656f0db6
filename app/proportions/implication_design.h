// The widget-free rules of the implications design: the labels of the index
// eta and of its observed value H, the curve's range and end texts, and the
// statement text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The two labels in the caption markup; cadreI the captions of CadreI(0..11)
// (antecedent, arrow and consequent of each implication).
struct LibellesImplication {
  std::string eta, h;
};
LibellesImplication LibellesEta(int16_t k, double a11, double a10, double a01, double a00,
                                const std::array<std::string, 12>& cadreI, int16_t DecimalesDistribution);

// The range of the curve from the mean m and standard deviation s of 1000
// draws of eta ([-2, 1] when either is 0); an upper end within a tenth of the
// range from 1 becomes 1.
void EtendueImplication(double m, double s, double& Min, double& Max);

// The right end's text: the fewest decimals, from DecimalesLimite up to 15, at
// which it does not read as 1 ("1" for 1 itself).
std::string TexteFinImplication(double Max, int16_t DecimalesLimite);

struct TexteEnonceImplication {
  std::string condition;  // up to the last comparison sign: the curve's tag
  std::string texte;      // "Pr(", the condition, its last number, ") = ", P and five blanks
};
// Statement s (InfSup 0, 1, 4 or 5) on eta with the limits x1, x2.
TexteEnonceImplication EnonceImplication(int16_t s, double x1, double x2, const std::string& probabilite,
                                         int16_t DecimalesLimite, bool anglais);
