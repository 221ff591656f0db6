/*
 * Turns the texts of the bound boxes into numbers for the axes, and a box's text and list into its
 * next history. Bounds come back in ascending order, and two equal ones set annule, which a caller
 * must test before using min and max. No state is kept between calls.
 */
#include "app/explorer/axis_options.h"

#include <algorithm>
#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace {
// Counts entries looked at, not kept: an empty or repeated one among them still uses up a place.
constexpr size_t EntreesExaminees = 11;
}

std::string ReconstruitHistorique(const std::string& texte, const std::vector<std::string>& entrees) {
  const double v = LitNombre(texte);
  bool dejaListe = false;
  std::string retenues;
  for (size_t i = 0; i < std::min(entrees.size(), EntreesExaminees); ++i) {
    if (LitNombre(entrees[i]) == v)
      dejaListe = true;
    else if (!entrees[i].empty())
      retenues += "," + RemplaceTexte(entrees[i], ",", ".");
  }
  std::string tete = RemplaceTexte(Trim(texte), ",", ".");
  if (!dejaListe && !tete.empty() && tete[0] == '.') tete = "0" + tete;
  return tete + retenues;
}

BornesOptions BornesAbscisse(bool personnalise, const std::string& minimum, const std::string& maximum) {
  BornesOptions b;
  // Returning here keeps the automatic 0 and 0 from counting as equal bounds.
  if (!personnalise) return b;
  b.min = LitNombre(minimum);
  b.max = LitNombre(maximum);
  if (b.max < b.min) std::swap(b.min, b.max);
  b.annule = b.min == b.max;
  return b;
}

double OrdonneeMaxAbscisse(bool personnalise, const std::string& maximum) {
  return personnalise ? std::fabs(LitNombre(maximum)) : 0;
}

BornesOptions BornesOrdonnee(const std::string& minimum, const std::string& maximum) {
  BornesOptions b;
  // Signs go before the comparison, so -3 and 3 cancel, while -5 and 2 give 2 to 5.
  b.min = std::fabs(LitNombre(minimum));
  b.max = std::fabs(LitNombre(maximum));
  b.annule = b.min == b.max;
  if (b.min > b.max) std::swap(b.min, b.max);
  return b;
}

std::string BorneEntiereOptions(const std::string& texte) { return vb::Str(vb::Int(LitNombre(texte))); }
