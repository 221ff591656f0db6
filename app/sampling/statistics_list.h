// The statistics list of the histogram window: the observed and theoretical
// moments of the simulated statistic, then the model of its theoretical
// distribution, one line a list item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sixteen values the list shows, as the window remembers them.
struct StatistiquesListe {
  double MoyOb = 0, EtyOb = 0, M = 0;
  double TM1 = 0, TM2 = 0, TM3 = 0;
  // Non-zero: the theoretical moment is not available.
  int16_t ErreurtM1 = 0, ErreurtM2 = 0, ErreurtM3 = 0;
  int16_t NumCourb = 0, Ctcentr = 0, CVaregale = 0;
  double VPar = 0, VPar1 = 0, VPar2 = 0;
  std::string Cexac;
};

// The items in order, in the language (0 French, otherwise English), the
// numbers with the decimals; a value that cannot be formed leaves its label alone.
std::vector<std::string> LignesStatistiques(const StatistiquesListe& s, int16_t decimales, int16_t langue);
