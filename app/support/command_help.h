// The help line of a command of the command language: its syntax, the kind of
// value it takes and what it does, and an invitation to click for help.
#pragma once

#include <cstdint>
#include <string>

// keyword and paragraph as listed (compared exactly with MotsCles); mode 1
// gives the syntax alone, any other value the syntax and the description.
std::string DecritCommande(const std::string& keyword, const std::string& paragraph, int16_t mode);
// The same line without the invitation, as the help pages give it.
std::string LigneAideCommande(const std::string& keyword, const std::string& paragraph, int16_t mode);
