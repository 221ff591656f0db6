/*
 * Holds the wording and text rules of the statement panel without touching a window: the functions
 * take a kind or a box's text and answer with what to show or change. An empty optional means that
 * the box or the decimals stay as they are. Decimals are counted on the text rather than on the
 * parsed number, so typed trailing zeros count.
 */
#include "app/explorer/statement_rules.h"

#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

std::string LibelleEnonce(int kind, bool discrete, int langue) {
  const std::string middle = langue == 1 ? "r " : "u ";
  switch (kind) {
    case 0: return discrete ? "Pr(X=x)" : "p(x)";
    case 1: return discrete ? "Pr(X¤£x)" : "Pr(X<x)";
    case 2: return "Pr(X>x)";
    case 3: return discrete ? "Pr(X<x)" : "Pr(|X|<x)";
    case 4: return discrete ? "Pr(X¤³x)" : "Pr(|X|>x)";
    case 5: return "Pr(x1<X<x2)";
    case 6: return discrete ? "Pr(X¤£x1 o" + middle + "X¤³x2)" : "Pr(X<x1 o" + middle + "X>x2)";
    case 9: return "h(x)";
    default: return {};
  }
}

std::string LibelleCourbeRepartition(bool discrete) { return LibelleEnonce(1, discrete, 0); }
std::string EtiquetteCourbeRepartition(bool discrete) { return discrete ? "Pr(X<=x)" : "Pr(X<x)"; }

// Decimals after the point of a typed number: characters stripped from the end
// until a "." or nothing is left, counting at most `limit` (0: no limit).
static int CompteDecimales(const std::string& text, int limit) {
  std::string t = text;
  int count = 0;
  while (!t.empty() && t.back() != '.') {
    t.pop_back();
    if (limit > 0 && count >= limit) continue;
    ++count;
  }
  return count;
}

std::optional<int> DecimalesLimiteRequises(const std::string& text, int shown) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  const int count = CompteDecimales(t, 9);
  if (shown < count) return count;
  return std::nullopt;
}

SortieProbabilite QuitteProbabilite(const std::string& text, int decimalesProbabilite, int shown) {
  SortieProbabilite out;
  out.texte = RemplaceTexte(text, ",", ".");
  double p = LitNombre(out.texte);
  // The trimmed text of a negative number starts with its sign, so dropping one character gives
  // the magnitude: "-0.3" becomes "0.3".
  if (p < 0) {
    out.texte = Trim(out.texte).substr(1);
    p = LitNombre(out.texte);
  }
  // A probability of 0, or of 1 and more, is moved to the nearest value inside that the decimals
  // can show: with 3 decimals, 0.001 or 0.999.
  if (p == 0) {
    out.texte = "0." + std::string(size_t(std::max(0, decimalesProbabilite - 1)), '0') + "1";
  } else if (p >= 1) {
    out.texte = "0." + std::string(size_t(std::max(0, decimalesProbabilite)), '9');
  } else if (!Trim(out.texte).empty()) {
    // Padding is done on a copy and does not reach the box. One decimal counts as two: ".5"
    // becomes "0.5" and then "0.50".
    std::string copy = Trim(out.texte);
    if (copy[0] == '.') copy = "0" + copy;
    if (copy.size() == 3) copy += "0";
    const int count = CompteDecimales(copy, 0);
    if (shown < count) out.decimales = count;
  }
  return out;
}

ChangeDecimales RegleDecimales(const std::string& text, int k) {
  ChangeDecimales out;
  const int low = k == 2 ? 2 : 0, high = k == 2 ? 8 : 9;
  if (!EstNumerique(text)) return out;
  out.lisible = true;
  const double v = vb::Val(text);
  if (v >= low && v <= high) {
    const int n = vb::CInt(v);
    out.texte = std::to_string(n);
    out.valeur = n;
  } else {
    // A number outside the range, below it as well as above, shows the upper end: k = 2 with "1"
    // gives "8" and -1.
    out.texte = std::to_string(high);
    out.valeur = -1;
  }
  return out;
}

std::optional<std::string> QuitteDecimales(const std::string& text, int k) {
  if (!EstNumerique(text) || vb::Val(text) == 0) return std::string(k == 2 ? "2" : "0");
  return std::nullopt;
}
