// The table of values of the distribution window without the window: the
// signed step, the values of its rows, its header, title and results text.
#pragma once

#include <string>
#include <vector>

// The step from the typed one: its magnitude (for an integer-valued
// distribution the nearest integer, 1 for 0), negative when the table runs down.
double PasTable(double typed, bool discrete, double x1, double x2);

struct LignesTable {
  std::vector<double> x;  // the row values, in order
  bool coupee = false;    // the 5000-row cut was reached
};
// The rows from x1 towards x2 by the signed step.
LignesTable ValeursTable(double x1, double x2, double pas, bool discrete);

// The header in markup; x is the row's value text (kinds 5 and 6 hold it).
std::string EnteteTable(int kind, bool discrete, const std::string& variable, const std::string& x, int langue);

std::string TitreTable(bool coupee, const std::string& notation);

// The results text opens with the plain header; each row follows on its own line.
std::string DebutResultatsTable(const std::string& enteteSimple);
std::string LigneResultatsTable(const std::string& ligne, const std::string& suffixe);
