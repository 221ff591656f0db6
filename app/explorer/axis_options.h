// The axis-bounds dialog's rules without the dialog: the histories of the
// bound boxes, the results of each mode and the integer rewriting of a bound.
#pragma once

#include <string>
#include <vector>

// The history of a bound box after closing: the box's text first (with "0"
// before a leading "." unless its value is already listed), then at most eleven
// of the listed entries whose value differs. Commas are written as points, so
// that a typed "0,5" stays one entry of the comma-separated history.
std::string ReconstruitHistorique(const std::string& texte, const std::vector<std::string>& entrees);

struct BornesOptions {
  bool annule = false;  // counts as cancelled: the caller changes nothing
  double min = 0, max = 0;
};
// Abscissa mode: the custom bounds in order, 0 and 0 when automatic. Equal
// custom bounds count as cancelled, as equal vertical bounds do.
BornesOptions BornesAbscisse(bool personnalise, const std::string& minimum, const std::string& maximum);
// The vertical maximum of abscissa mode: its magnitude when custom, else 0.
double OrdonneeMaxAbscisse(bool personnalise, const std::string& maximum);
// Ordinate mode: magnitudes in order; equal bounds count as cancelled.
BornesOptions BornesOrdonnee(const std::string& minimum, const std::string& maximum);

// Leaving an abscissa box of an integer-valued distribution: the whole part,
// rounded down, with a blank in front unless negative.
std::string BorneEntiereOptions(const std::string& texte);
