// The object lists of the Zadovud window as text: which entries a text of
// object numbers ticks, and the largest number of groups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The entries that the object numbers T (separated by commas, no blanks)
// select: entry i - 1 for each number i, none when T uses a range (">" or ":"),
// and never an entry beginning with "L" or "F".
std::vector<bool> EntreesCochees(std::string_view T, const std::vector<std::string>& entrees);

// The text of TxtGMaximum after it loses the focus: "500" below 500, an
// unreadable or empty text included.
std::string GMaximumCorrige(std::string_view texte);

// The comma list of numbers s without the item numero (matched as a whole
// item, blanks dropped), numero put back at its end when the entry is selected.
std::string BasculeNumero(std::string_view s, const std::string& numero, bool selectionne);
