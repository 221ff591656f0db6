// The framing of a program for the engine: its own Bayes paragraph taken out,
// one naming the Bayes exchange file put before its comparisons, and a header
// paragraph of output widths in front. Keywords are those of LangueMotsCles.
#pragma once

#include <string>
#include <string_view>

// The Bayes exchange file of the working folder, one name for the inserted
// paragraph, the engine's write and the bridge's move.
inline constexpr std::string_view kFichierBayesEchange = "!Sorties.bay";

// columns is the print-columns setting; it becomes "80" when it does not read
// as a number above 0. workFolder ends with its separator.
std::string CadreProgramme(std::string_view commands, std::string& columns, std::string_view workFolder);
