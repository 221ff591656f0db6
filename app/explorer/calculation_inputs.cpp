/*
 * Checks the typed truncation, the chosen transformation and the moments of a law, and answers
 * with usable values or a refusal. The truncation lives in one Troncature: LitTroncature fills it,
 * while TroncatureEntiere and AppliqueSupport change it in place.
 */
#include "app/explorer/calculation_inputs.h"

#include <cmath>
#include <utility>

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"

Troncature LitTroncature(bool gauche, const std::string& texteGauche, bool droite, const std::string& texteDroite) {
  Troncature t;
  t.gauche = gauche, t.droite = droite;
  if (gauche) t.bas = LitNombre(texteGauche);
  if (droite) t.haut = LitNombre(texteDroite);
  if (gauche && droite && t.haut < t.bas) {
    std::swap(t.bas, t.haut);
    t.echangees = true;
  }
  return t;
}

void TroncatureEntiere(Troncature& t) {
  // A side that is off still holds its kBorneInfinie default, so both are limited to the 32-bit
  // range before the conversion.
  t.bas = vb::CLng(PlusGrand(-2147483648.0, t.bas));
  t.haut = vb::CLng(PlusPetit(2147483647.0, t.haut));
}

TroncatureSupport AppliqueSupport(Troncature& t, double inf, double sup) {
  TroncatureSupport r;
  // A left bound equal to inf stays, but one equal to sup goes.
  if (t.gauche && (t.bas < inf || t.bas >= sup)) {
    t.bas = inf;
    t.gauche = false;
    r.gaucheAbandonnee = true;
    // On [0, 10] with bounds -1 and 0, the left becomes 0 and the right is opened here, so the
    // next test is skipped and droiteAbandonnee stays false.
    if (t.droite && t.haut == t.bas) {
      t.haut = kBorneInfinie;
      t.droite = false;
    }
  }
  if (t.droite && (t.haut > sup || t.haut <= inf)) {
    t.haut = sup;
    t.droite = false;
    r.droiteAbandonnee = true;
  }
  return r;
}

int RefusTransformation(const std::string& transformation, double inf, double sup) {
  // Every transformation marked for [-1, 1] is refused outside it, the fifth one too.
  if (transformation.find("[-1<=V<=1]") != std::string::npos) return inf < -1 || sup > 1 ? 10 : 0;
  if (transformation == "X=double(V) (V>ZERO)") return inf < 0 ? 9 : 0;
  return 0;
}

std::optional<Standardisation> Standardise(double a0, double b0, double moyenne, double variance,
                                           bool moyenneIndefinie, bool varianceIndefinie) {
  // Written as a negation so that a NaN variance is refused too.
  if (!(variance > 0) || moyenneIndefinie || varianceIndefinie) return std::nullopt;
  const double s = std::sqrt(variance);
  return Standardisation{FormateNombre((a0 - moyenne) / s, -20), FormateNombre(b0 / s, -20)};
}
