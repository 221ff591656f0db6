/*
 * Treats lists of object numbers as plain text. Commas on both sides of a number make it a whole
 * item, so "1" is not found in "12". No state is kept between calls.
 */
#include "app/express/object_lists.h"

#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

std::vector<bool> EntreesCochees(std::string_view T, const std::vector<std::string>& entrees) {
  std::vector<bool> coches(entrees.size(), false);
  const std::string s = "," + std::string(T) + ",";
  if (s.find_first_of(">:") != std::string::npos) return coches;
  for (size_t i = 1; i <= entrees.size(); ++i) {
    const std::string& e = entrees[i - 1];
    // An entry beginning with L or F still uses up its number, so the entries after it keep their
    // positions.
    const bool ligneOuFacteur = !e.empty() && (e[0] == 'L' || e[0] == 'F');
    coches[i - 1] = !ligneOuFacteur && s.find("," + std::to_string(i) + ",") != std::string::npos;
  }
  return coches;
}

std::string GMaximumCorrige(std::string_view texte) {
  return LitNombre(texte) < 500 ? std::string("500") : std::string(texte);
}

std::string BasculeNumero(std::string_view texte, const std::string& numero, bool selectionne) {
  std::string s = RemplaceTexte(texte, " ", "");
  const size_t L = numero.size();
  if (s == numero) {
    s.clear();
  } else if (s.size() > L && s.compare(s.size() - L - 1, L + 1, "," + numero) == 0) {
    s.erase(s.size() - L - 1);
  } else if (s.size() > L && s.compare(0, L + 1, numero + ",") == 0) {
    s.erase(0, L + 1);
  } else {
    // An item in the middle takes both commas with it and one is put back: "1,2,3" without 2 is
    // "1,3", and "1,3,2" once selected.
    s = RemplaceTexte(s, "," + numero + ",", ",");
  }
  if (selectionne) s = Trim(s).empty() ? numero : s + "," + numero;
  return s;
}
