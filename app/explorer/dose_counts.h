// The reading of the dose simulations' files and the fine class counts of one
// of their columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ComptesDoses {
  double moyenne = 0, ecartType = 0;
  // Elements 1 .. 800 count the classes; element 1 is set to 0 afterwards.
  std::vector<double> comptes;
};

// The summary file holds the record count M, 10 means and 10 standard
// deviations (free format); each line of the record file is a draw number and
// its 10 values. Column CI (0 .. 9) is counted from at most M records: bounds
// 0 and 1 for CI < 8, else the values' range. A missing record or a line
// without that column is not counted. False when a file or the summary cannot
// be read or CI is outside 0 .. 9.
bool LitComptesDoses(const std::string& resume, const std::string& tirages, int16_t CI, ComptesDoses& out);
