// The descriptive statistics of the 2x2 table of counts shown by the
// statistics window of the proportions window: the ten transforms of the
// 3 x 3 table with its margins, the phi-square caption and the two-sample list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Counts n(1,1), n(1,2), n(2,1), n(2,2), in that order.
using EffectifsTableau = std::array<double, 4>;

// The 3 x 3 table T (T[i][j], 0-based: cells, then row totals in column 2,
// column totals in row 2, grand total at [2][2]) after statistic k, with what
// the phi-square caption needs.
struct TableauStatistique {
  std::array<std::array<double, 3>, 3> T{};
  double signe = 1;
  double phiDeux = 0;
  double khiDeuxCorrige = 0;
  // The sum of the four counts.
  double total = 0;
};

// Statistic k (1 to 10, the index of its option button) of the counts; with
// pourcent, statistics 2, 4, 8, 9 and 10 are in percent. Empty when the
// update meets a division by zero (a grand total of 0 for any k but 1, an
// expected count of 0 for k = 5 to 8, a phi-square of 0 for k = 8).
std::optional<TableauStatistique> CalculeStatistiqueTableau(int16_t k, const EffectifsTableau& n, bool pourcent);

// The nine value texts: the cells (1,1), (1,2), (2,1), (2,2), the row totals,
// the column totals and the grand total; 0 decimals for k = 1, else d.
std::array<std::string, 9> TextesTableau(const TableauStatistique& t, int16_t k, int16_t d, bool pourcent);

// The caption under the table for k = 5 to 8: r, phi-square, chi-square and
// the corrected chi-square, on two lines.
std::string TexteCPhi2(const TableauStatistique& t, int16_t d, bool anglais);

// The entries of the two-sample list for two independent groups (rows the
// groups, column 1 the successes), after its entry 0.
std::vector<std::string> ListeDeuxEchantillons(const EffectifsTableau& n, int16_t d, bool anglais);
