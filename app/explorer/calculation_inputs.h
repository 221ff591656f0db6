// Checks of the distribution window's calculation that need no window: the
// truncation bounds as typed and against the support, the transformation's
// domain and the standardising location and scale.
#pragma once

#include <optional>
#include <string>

#include "app/support/numeric_constants.h"

struct Troncature {
  bool gauche = false, droite = false;
  double bas = -kBorneInfinie, haut = kBorneInfinie;
  bool echangees = false;  // the two boxes exchange their texts
};
// The bounds read from the two boxes, in order when both are on.
Troncature LitTroncature(bool gauche, const std::string& texteGauche, bool droite, const std::string& texteDroite);
// Integer-valued laws truncate at whole values (half to even).
void TroncatureEntiere(Troncature& t);

// A bound outside the support [inf, sup] is dropped: the left one then shows
// inf, the right one sup; a right bound left equal to a dropped left one goes too.
struct TroncatureSupport {
  bool gaucheAbandonnee = false, droiteAbandonnee = false;
};
TroncatureSupport AppliqueSupport(Troncature& t, double inf, double sup);

// The message refusing a transformation for a variable on [inf, sup]: 10 for
// those asking [-1, 1], 9 for one asking V > 0, 0 when it suits.
int RefusTransformation(const std::string& transformation, double inf, double sup);

// The location and scale boxes of the standardised law, or none when the
// variance is not positive or a moment is undefined.
struct Standardisation {
  std::string position, echelle;
};
std::optional<Standardisation> Standardise(double a0, double b0, double moyenne, double variance,
                                           bool moyenneIndefinie, bool varianceIndefinie);
