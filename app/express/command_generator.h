// The command program of a Zadovud window: its pages turned into the
// paragraphs of the engine's language, in the keyword language.
#pragma once

#include <cstdint>
#include <string>

#include "app/express/express_controls.h"

// The program text, every line ended by CR LF; "" when a check failed (Verifie
// not 0: a data file must be named and occasion ranks given). It may rewrite
// TxtVariables(1), TxtGMaximum and TxtGarantie of the window.
std::string GenereCommandesExpress(ControlesExpress& window, int16_t Verifie);

// Four blanks, "NO" unless flag is exactly True (-1), the keyword and ";".
std::string FormeLigneOption(const std::string& keyword, int16_t flag);
// Four blanks, keyword, " = ", the value without trailing commas and outer blanks, ";".
std::string FormeLigneCommande(const std::string& keyword, const std::string& value);
