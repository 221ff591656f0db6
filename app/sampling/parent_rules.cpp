/*
 * Reads a parent's two texts, repairs their signs, builds the descriptor and, when messages are
 * wanted, checks the family's limits. The repairs come first, so the descriptor and the texts
 * given back hold the same numbers.
 */
#include "app/sampling/parent_rules.h"

#include <cmath>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"

namespace {

std::string SansMoins(const std::string& t) { return !t.empty() && t[0] == '-' ? t.substr(1) : t; }

}  // namespace

LectureParente LitParente(const std::string& code, const std::string& Param1, const std::string& Param2,
                          bool avecMessages) {
  LectureParente l;
  l.texte1 = Param1;
  l.texte2 = Param2;
  auto refus = [&](int16_t message, int16_t boite) {
    // Without messages a refusal still returns acceptee false, but names no message or box.
    if (avecMessages) {
      l.message = message;
      l.boite = boite;
    }
    return l;
  };
  if (code != "Uni") {
    // Param2 is a scale for every family but the uniform: zero is refused in either mode, and a
    // negative one loses its sign.
    if (LitNombre(l.texte2) == 0) return refus(10001, 2);
    if (LitNombre(l.texte2) < 0) l.texte2 = vb::CStr(std::fabs(LitNombre(SansMoins(l.texte2))));
  }
  if (code == "Gamma" || (code == "kh2" && LitNombre(l.texte1) < 0)) l.texte1 = SansMoins(l.texte1);
  l.descripteur = DescripteurParente(code, LitNombre(l.texte1), LitNombre(l.texte2));
  if (avecMessages) {
    const double p1 = std::fabs(LitNombre(l.texte1));
    if (code == "kh2" && p1 < 2) return refus(10002, 1);
    if (code == "Gamma" && p1 < 1) return refus(10003, 1);
    if (code == "Uni") {
      if (l.descripteur.scale == 0) return refus(10001, 1);
      // Bounds typed in reverse are exchanged: "5" and "2" give a scale of -3, then the texts "2"
      // and "5", location 2 and scale 3.
      if (l.descripteur.scale < 0) {
        std::swap(l.texte1, l.texte2);
        l.descripteur.location = LitNombre(l.texte1);
        l.descripteur.scale = std::fabs(l.descripteur.scale);
      }
    }
  }
  l.acceptee = true;
  return l;
}
