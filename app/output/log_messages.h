// The engine's message log as the output window marks it: warning blocks
// between lines "{{" and "}}", error blocks between lines "{" and "}", the
// marker lines to remove, and the count texts. Positions count from 1 in the
// units of text16.h; nothing here touches a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/output/listing_text.h"
#include "app/output/text16.h"

struct BlocsJournal {
  // The text to colour in each block, and the block's first position.
  std::vector<Plage> couleurs;
  int32_t nombre = 0;   // warnings, or blocks that hold "ERREUR" or "ERROR"
  int32_t premier = 0;  // position of the first opening mark, 0 for none
};

BlocsJournal ChercheAvertissements(std::u16string_view text);
BlocsJournal ChercheErreurs(std::u16string_view text);
// The lines (their line break included) that hold only one of the two marks,
// the last first, so that removing them in order keeps the others in place.
std::vector<Plage> LignesMarques(std::u16string_view text, std::u16string_view open, std::u16string_view close);
Texte16 SansLignes(Texte16 text, const std::vector<Plage>& lines);
// " 2 avertissements", " 1 error" ...; empty for 0.
std::string TexteCompte(int32_t count, bool erreurs, int16_t langue);
