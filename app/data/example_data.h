// The fourteen example data sets built into the program: their names and
// descriptions in both languages, and their data texts, the same in both.
#pragma once

#include <string>

inline constexpr int NombreExemples = 14;

// Entry k (1 to 14) in the language (0 French, any other value English).
std::string NomExemple(int k, int langue);
// Its description, beginning with a blank; empty when it has none.
std::string DescriptionExemple(int k, int langue);
// "Exemple de données" / "Example of data".
std::string PrefixeTitreExemple(int langue);
// The data text of entry k: lines separated by CR LF; texts 9, 10 and 11 also
// end with CR LF. Empty for a number outside 1 to 14.
std::string TexteExemple(int k);
