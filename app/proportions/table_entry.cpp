/*
 * Computes the margin texts of the count table and reorders its four cells for an implication.
 */
#include "app/proportions/table_entry.h"

#include "app/support/number_display.h"

namespace {

// The rate as the label shows it: first written freely, then read back at 4 decimals.
std::optional<std::string> Taux(double s, double n) {
  // Returning no text avoids a division by zero and lets the label stand.
  if (n == 0) return std::nullopt;
  return FormateNombre(LitNombre(FormateNombreLibre(s / n)), 4);
}

}  // namespace

MargesTableau CalculeMarges(double d1, double d2, double d3, double d4, bool poisson) {
  MargesTableau m;
  const double c1 = d1 + d3, c0 = d2 + d4;
  m.n1 = FormateNombreLibre(c1);
  m.n0 = FormateNombreLibre(c0);
  if (poisson) {
    // Rows hold a sum and its number, so the overall rate is c1 / c0, not a mean of rates.
    m.g1 = Taux(d1, d2);
    m.g2 = Taux(d3, d4);
    m.n = Taux(c1, c0);
  } else {
    m.g1 = FormateNombreLibre(d1 + d2);
    m.g2 = FormateNombreLibre(d3 + d4);
    m.n = FormateNombreLibre(c1 + c0);
  }
  return m;
}

std::array<double, 4> OrdonneImplication(int16_t k, double a11, double a10, double a01, double a00) {
  // Implication 0 falls to the default, with a10 first.
  switch (k) {
    case 1: return {a01, a00, a11, a10};
    case 2: return {a11, a10, a01, a00};
    case 3: return {a00, a01, a10, a11};
    default: return {a10, a11, a00, a01};
  }
}
