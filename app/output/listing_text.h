// The engine's listing as the output window reads it: the page headers to
// rewrite, the banner, the pages with their titles, the inference marks, and
// where the caret stands among them. Positions count from 1 in the units of
// text16.h; nothing here touches a window.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/output/text16.h"

// A replacement of the text: count units from position start become text.
struct Remplacement {
  int32_t debut;
  int32_t longueur;
  Texte16 texte;
};

// The listing is paged: it holds a form feed followed by "Page", or the
// banner's top-row piece.
bool ListingPagine(std::u16string_view text);
// The text with two empty lines before each page-header line.
Texte16 EspaceEntetes(std::u16string_view text);

// The replacements that rewrite the page headers: each header's text after
// its first "- " becomes "ZEP  " and the date, every occurrence of the old
// header in the text as the rewrites before have left it replaced. They are
// given in positions of text, in order and apart, as AppliqueRemplacements
// takes them.
std::vector<Remplacement> ReecritureEntetes(std::u16string_view text, std::u16string_view date);
Texte16 AppliqueRemplacements(std::u16string_view text, const std::vector<Remplacement>& edits);

// A range from position debut (from 1) through fin, inclusive.
struct Plage {
  int32_t debut;
  int32_t fin;
};

struct PageListing {
  Plage entete;   // from the "P" through the carriage return
  Texte16 entree; // the page list's entry
};

struct MarquesListing {
  std::optional<Plage> lettrage;    // the banner's lettering
  std::optional<Plage> banniere;    // the rest of the banner, through the closing word
  std::vector<PageListing> pages;
};

MarquesListing MarqueListing(std::u16string_view text);
// From each "@" up to the line break that follows it (excluded).
std::vector<Plage> MarquesInferences(std::u16string_view text);

// The number after the last "@" that starts before the caret plus 2; -1 when none.
int32_t InferenceAuCurseur(std::u16string_view text, int32_t caret);
// The number of the last "Page" that starts before the caret plus 3; -1 when none.
int32_t PageAuCurseur(std::u16string_view text, int32_t caret);
// The caret lies before the listing's first "@001", searched from the character
// after the caret (at the very start, always).
bool AvantPremiereInference(std::u16string_view text, int32_t caret);
// Where to put the caret so that about ten lines after position p come into
// view without passing the next occurrence of next (searched from p + skip).
int32_t PositionDefilement(std::u16string_view text, int32_t p, std::u16string_view next, int32_t skip);
