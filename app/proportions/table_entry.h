// The count table's margins and the ordering of the implications design's
// cells: what the proportions window's entry shows, without widgets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The five margin texts of the 2x2 count table (d1, d2 the first row, d3, d4
// the second): row totals g1, g2, column totals c1, c0 and the grand total;
// under Poisson (sums d1, d3 and numbers d2, d4) g1, g2 and the total are the
// rates, and a rate whose divisor is 0 is empty (its label keeps its text).
struct MargesTableau {
  std::optional<std::string> g1, g2, n;
  std::string n1, n0;
};
MargesTableau CalculeMarges(double d1, double d2, double d3, double d4, bool poisson);

// The cells a11, a10, a01, a00 ordered for implication k (0 v1->w1, 1 w1->v1,
// 2 v1->w0, 3 w0->v1): the counterexample first.
std::array<double, 4> OrdonneImplication(int16_t k, double a11, double a10, double a01, double a00);
