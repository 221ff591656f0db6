// The families and items of the Distributions menu as data: which family number
// holds which code in each language, how its first item is named, and the
// shortcuts of the special-cases family.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the first item of a family is captioned.
enum class PremierElement {
  Code,      // named from its code
  Standard,  // family name, " - ", MotStandard
  Generale,  // family name, " - ", MotGenerale
  Tukey,     // family name, " - Tukey"
  Bessel,    // "Bessel - Type 1" and "Bessel - Type 2"
  Burr,      // items 1 to 12 from CodesBurr
  Speciaux,  // the shortcuts of family 501
  Trait,     // a separator line of the Distributions menu
};

struct FamilleMenu {
  int numero;
  int langue;  // -1 both languages, 0 French only, 1 English only
  // The family's code constant or word; "" is the logistic family.
  std::string_view code;
  PremierElement premier;
  // Codes of the items from index 2 (or 1 when premier is Code); "-" a separator.
  std::vector<std::string_view> elements;
  // The index of the first code of `elements` (2 unless the family skips one).
  int indexSuivant = 2;
};

// The families of the current language (Langue) in increasing number, the two
// separator lines among them. Words that depend on the language (MotCorrelation,
// "Valeur extrême" …) come already chosen.
std::vector<FamilleMenu> FamillesMenuDistributions(int langue);

// Every family number that either language uses.
std::vector<int> NumerosFamillesMenu();

// The family and item that a shortcut of family 501 stands for.
struct RaccourciMenu {
  int famille;
  int element;
};
RaccourciMenu RaccourciSpecial(int index, int langue);

// The codes of the sampling simulator's five parent distributions, in menu order.
std::vector<std::string_view> CodesMenuEchantillonnage(int langue);
