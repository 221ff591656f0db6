// The example data sets of the group window's data panel, by the codes the
// means window passes: the texts of their group boxes, and the data file of
// the APPINCID example, which the data-format import turns into groups.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ExempleDonnees {
  std::string structure;  // "o" or "g"
  int occasions = 0;
  // One text per group: one subject to a line, lines joined by CR LF.
  std::vector<std::string> textes;
};

// G2O6, G3O6, TPSREAC, T2P3, BIOEQUIV, INFSPE and REG; none for other codes
// (APPINCID included: it is a data file).
std::optional<ExempleDonnees> ExempleGroupes(std::string_view code);

// The 20 lines of "!AppIncid.don", each ended by CR LF.
std::string TexteAppIncid();
