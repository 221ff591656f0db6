// What the interpretation window shows of one run of the statements: the
// statement and guarantee texts of the three curves, the summary lines, and
// the interval each curve shades with its mark under the curve. Texts are in
// the typeset markup; no widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/interpretation/statements.h"

struct DonneesTextes {
  int16_t DecimalesLimites = 3;
  std::string EtiquetteEcart;
  // The plotted abscissa range of curves 1 to 3 (element 0 unused).
  std::array<double, 4> MinAbscisses{}, MaxAbscisses{};
  // The guarantee word, the scale sign between it and its value, the failure
  // text and the mark of an approximate evaluation.
  std::string MotGarantie, SigneEchelleInverse, CalculImpossible, MarqueApproximation = " [A]";
};

struct TextesEnonces {
  // By statement 1 to 3 (element 0 unused): its text (empty when not shown)
  // and its guarantee text (empty when there is none).
  std::array<std::string, 4> Enonce, Garantie;
  // Summary lines 1 to 3: below the lower limit, between the limits, above
  // the upper one; empty when not drawn.
  std::array<std::string, 4> Resume;
  // By curve: the kind of shaded interval (0 none, 1 from the start of the
  // curve, 2 to its end, 3 between two limits) and its ends in the
  // parameter's own units.
  std::array<int16_t, 4> TypesIntervalle{};
  std::array<double, 4> Limites1{}, Limites2{};
  // The mark under curve k, from Debut to Fin on the 0 to 1 scale.
  std::array<bool, 4> Marque{};
  std::array<double, 4> MarqueDebut{}, MarqueFin{};
};

TextesEnonces EcritTextesEnonces(const DonneesEnonces& d, const ResultatsEnonces& r, const DonneesTextes& t);
