// The default extension of every file kind, a few help-context numbers, and the
// curve-file menu entry that the main window shows at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>


// File kind k (-1 to 18) at position k + 1, as the remembered folders and files.
extern std::array<std::string, 20> ExtensionGenre;

// The values that InitialiseTablesFichiers gives the three numbers below.
inline constexpr int16_t kAideInternet = 3, kAideDensite = 310, kAideImpressionCourbe = 1228;
extern int16_t AideInternet;
extern int16_t AideDensite;
extern int16_t AideImpressionCourbe;

// Name of the temporary curve file (a bare name in the working folder) and of
// the current curve-memory file, empty when there is none.
extern std::string FichierCourbesTemporaire;
extern std::string FichierCourbes;

// Fills ExtensionGenre and the help numbers, then deletes the temporary curve
// file of the working folder.
void InitialiseTablesFichiers();
