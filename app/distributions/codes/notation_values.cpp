/*
 * Supplies the words of a law's caption in the interface language and formats its parameter
 * values, where the sign of the decimal count passed on selects the short or the fixed form.
 */
#include "app/distributions/codes/notation_values.h"

#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// French then English.
constexpr MotsNotation kMots[2] = {
    {"Bêta", "khi", "racine", "DN", "ValeurExtrême", "Bin Neg", "Bêta-Bin", "FErreur", " [tronquée]", "BinNeg",
     "BinNegMax", "BinNegMin", "HypNeg", "Logarithmique", "Géo", "FP", "Lambda généralisée"},
    {"Beta", "chi", "sqrt", "HN", "ExtremeValue", "Neg Bin", "Beta-Bin", "ErrorF", " [truncated]", "NegBin",
     "MaxNegBin", "MinNegBin", "NegHyp", "Logarithmic", "Geo", "PF", "Generalized Lambda"},
};

}  // namespace

// Langue 0 selects the French row and any other value the English one, so the index stays within
// the two rows.
const MotsNotation& MotsDeNotation() { return kMots[Langue == 0 ? 0 : 1]; }

std::string ValeursNotation::court(double x) const { return FormateNombre(x, static_cast<int16_t>(-k)); }
std::string ValeursNotation::fixe(double x) const { return FormateNombre(x, k); }

std::string NotationDeuxBetas(const ValeursNotation& v, const char* signe) {
  return "¤b#(" + v.s[1] + "," + v.s[2] + ")" + signe + "¤b#(" + v.s[3] + "," + v.s[4] + ")";
}
