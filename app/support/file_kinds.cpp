#include "app/support/file_kinds.h"

#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/file_operations.h"

std::array<std::string, 20> ExtensionGenre;
// In force before the first main initialisation too: the start dialog opens the about box.
int16_t AideInternet = kAideInternet;
int16_t AideDensite = 0;
int16_t AideImpressionCourbe = 0;
std::string FichierCourbesTemporaire;
std::string FichierCourbes;

void InitialiseTablesFichiers() {
  ExtensionGenre = {".*",   ".*",   ".out", ".don", ".dlm", ".bay", ".xpw", ".zep", "",     "",
                    ".der", ".bmp", ".txt", ".txt", ".rtf", ".xls", ".dis", ".kdr", ".xpw", ".zep"};
  ExtensionGenre[8] = ExtensionGenre[7];
  ExtensionGenre[9] = ExtensionGenre[3];
  AideInternet = kAideInternet;
  AideDensite = kAideDensite;
  AideImpressionCourbe = kAideImpressionCourbe;
  // Only in the working folder, never in whatever folder is current.
  if (FichierCourbesTemporaire.empty()) return;
  try {
    SupprimeFichier(vb::WorkingFile(FichierCourbesTemporaire));
  } catch (const vb::RuntimeError&) {
  }
}
