/*
 * Turns the typed bounds and step into the rows of the table of values and writes the texts around
 * them. ValeursTable relies on the sign PasTable gives the step: one that pointed away from x2
 * would leave the bounds after the first row.
 */
#include "app/explorer/value_table.h"

#include <algorithm>
#include <cmath>

#include "app/explorer/statement_text.h"
#include "app/platform/runtime/number_text.h"
#include "app/texts/interface_words.h"

namespace {
constexpr int LignesMaximum = 5000;
}

double PasTable(double typed, bool discrete, double x1, double x2) {
  double pas = std::fabs(typed);
  if (discrete) {
    // CInt rounds halves to even: a typed 2.5 steps by 2, and 0.5 gives 0, which is raised to 1.
    pas = vb::CInt(pas);
    if (pas == 0) pas = 1;
  }
  return x2 < x1 ? -pas : pas;
}

LignesTable ValeursTable(double x1, double x2, double pas, bool discrete) {
  // A step of 0 would never reach x2, so it gives the single row x1.
  const int32_t compte = discrete ? vb::CInt(std::fabs(x2 - x1)) + 1 : (pas != 0 ? LignesMaximum + 1 : 1);
  const double bas = std::min(x1, x2), haut = std::max(x1, x2);
  LignesTable t;
  for (int32_t h = 1;; ++h) {
    if (h > compte) break;
    if (h == LignesMaximum + 1) {
      t.coupee = true;
      break;
    }
    // Computed from x1 each time, so that rounding does not pile up over thousands of additions.
    const double x = x1 + (h - 1) * pas;
    if (x < bas || x > haut) break;
    t.x.push_back(x);
  }
  return t;
}

std::string EnteteTable(int kind, bool discrete, const std::string& variable, const std::string& x, int langue) {
  if (kind == 9) return "x -> h(x)";
  if (kind == 0) return discrete ? "x -> Pr(x)" : "x -> p(x)";
  return "x -> Pr(" + PartieGaucheEnonce(kind, discrete, variable, x, langue) + "x)";
}

std::string TitreTable(bool coupee, const std::string& notation) {
  return std::string("Table") + (coupee ? " (maximum 5000)" : "") + "  " + notation;
}

std::string DebutResultatsTable(const std::string& enteteSimple) { return SautLigne + "   " + enteteSimple; }

std::string LigneResultatsTable(const std::string& ligne, const std::string& suffixe) {
  return SautLigne + "\t" + ligne + suffixe;
}
