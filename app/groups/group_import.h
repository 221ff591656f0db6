// The data-format import of the group window's data panel, without widgets:
// the preview of a data file of numbers, the list of its first subject's
// objects, and the split of its subjects into at most 8 groups by the values
// of the chosen group-factor objects, keeping the chosen occasion objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The longest text the import takes; one character more is refused.
inline constexpr size_t kLongueurImport = 100000;

struct ApercuImport {
  // The lines with their runs of blanks reduced to one, joined by CR LF; the
  // reading stops as soon as the text is longer than kLongueurImport.
  std::string texte;
  // How many numbers the first line holds.
  int nombres = 0;
  // The first line holds something other than numbers.
  bool nonNumerique = false;
  bool tropLong = false;
};
ApercuImport LitApercuImport(std::string_view contenu);

// "¤" k " = " and the value, for the first n numbers of the text in order.
std::vector<std::string> EntreesObjets(std::string_view texte, int n);

struct ImportGroupes {
  // 0 read; 6 refused (a comma in the first 5 lines, a field that is not a number).
  int status = 0;
  // Per group in order of first appearance: its key (" ¤k=value" for each
  // group factor) and its text (one line per subject, each occasion value
  // followed by a blank, CR LF after each line).
  std::vector<std::string> cles, textes;
};
// n objects to a subject; facteurs and occasions tick objects 1, 2 ... at
// [0], [1] ...; with no factor every subject is in one group.
ImportGroupes ImporteGroupes(std::string_view contenu, int n, const std::vector<bool>& facteurs,
                             const std::vector<bool>& occasions);
