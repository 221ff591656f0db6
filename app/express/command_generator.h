// The command program of a Zadovud window: its pages turned into the
// paragraphs of the engine's language, in the keyword language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/express/express_controls.h"

// A check that failed, for the window to tell: the file message
// (AfficheMessageFichier's message, title and texts), then the page brought
// forward, the general page with the data file or the occasions page.
struct RefusExpress {
  int16_t message = 0, titre = 0;
  std::string texte1, texte2;
  bool pageOccasions = false;
  bool operator==(const RefusExpress&) const = default;
};

// The program text, every line ended by CR LF; "" when a check failed (Verifie
// not 0: a data file must be named and occasion ranks given), told in refus,
// which is left empty otherwise. It may rewrite TxtVariables(1), TxtGMaximum
// and TxtGarantie of the window.
std::string GenereCommandesExpress(ControlesExpress& window, int16_t Verifie, std::optional<RefusExpress>& refus);

// Four blanks, "NO" unless flag is exactly True (-1), the keyword and ";".
std::string FormeLigneOption(const std::string& keyword, int16_t flag);
// Four blanks, keyword, " = ", the value without trailing commas and outer blanks, ";".
std::string FormeLigneCommande(const std::string& keyword, const std::string& value);
