// The dictionary of the used objects.
#include "engine/language/dictionary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/settings.h"
#include "engine/runtime/format.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

constexpr Bilingual kTitle{"   D I C T I O N N A I R E   D E S   O B J E T S   U T I L I S E S",
                           "   D I C T I O N A R Y   O F   O B J E C T S   U S E D"};
constexpr Bilingual kColumns{
    "('     OBJET ',14X,'CODE             SEUIL            SEUIL '/"
    "'  no.    nom           MANQUANT          MINIMUM          MAXIMUM')",
    "('    OBJECT ',12X,'MISSING           MINIMUM          MAXIMUM'/"
    "'  no.    name           VALUE             VALUE            VALUE ')"};
constexpr Bilingual kCategoryColumns{"(25X,A,6X,'nom')", "(25X,A,6X,'name')"};
constexpr Bilingual kBounds{"BORNES: valeur max.", "BOUNDS: upper value"};
constexpr Bilingual kCodes{"CODES :   valeur   ", "CODES :   value    "};
constexpr char kObjectFormat[] = "('  '/' #',I3,' (',A,')',3(3X,G14.7)/' ---------------')";
constexpr char kNumberFormat[] = "(31X,G14.7,'   (',A,')' )";
constexpr double kTextHeader = 100000.0;

// The text format with the name length put in place of its three blanks.
std::string textFormat() {
  // The three blanks at offsets 6 to 8 follow the first A. I3 yields exactly three characters, so
  // the length stays the same and A becomes eight columns wide, the size of one stored double.
  std::string format = "(35X,A   ,5X,'(',A,')' )";
  format.replace(6, 3, fio::FormatText("(I3)", {8}));
  return format;
}

}  // namespace

void GmpDic(int32_t unit, int32_t paging) {
  auto& out = fio::units()[unit];
  const auto at = [](int32_t i) { return static_cast<std::size_t>(i); };
  // A page that follows another starts with the column heading again.
  const auto reserve = [&](int32_t lines) {
    if (paging == 0) return;
    int32_t newpage = 0;
    NEWPAG(lines, 0, newpage);
    if (newpage != 0) {
      out.write(Tr(kColumns));
      lstctl.linesUsed += 2;
    }
  };

  if (paging != 0) {
    // The first object sets the room asked for: six heading lines plus three for a plain object
    // make 9, plus six for one with categories make 12. The nused test comes first, so an empty
    // list never reads vuse[1].
    const bool categories = datcnt.nused > 0 && lval[at(vuse[1])] > 0;
    NEWPAG(categories ? 12 : 9, 0);
  }
  for (std::string_view record : {kMessageStart, kMessageStart, Tr(kTitle), kMessageStart}) WriteRecord(unit, record);
  out.write(Tr(kColumns));
  lstctl.linesUsed += 6;

  for (int32_t i = 1; i <= datcnt.nused; ++i) {
    const int32_t o = vuse[at(i)];
    const auto objectLine = [&] {
      out.write(kObjectFormat, {o, NameText(vnom[at(o)]), xmis[at(o)], xmin[at(o)], xmax[at(o)]});
    };
    if (lval[at(o)] == 0) {
      reserve(3);
      objectLine();
      lstctl.linesUsed += 3;
      continue;
    }
    const int32_t p = lval[at(o)];
    // The slot before the first value is a header whose sign gives the kind: zero or more for
    // upper bounds, negative for codes, below -100000 for codes held as text.
    const double h = std::round(vals[at(p - 1)]);
    const int32_t k = CategoryCount(h);
    // Room is asked for three object lines, the category heading and up to two categories
    // together, so that a heading is not left alone at the foot of a page.
    reserve(std::min(k, 2) + 4);
    objectLine();
    out.write(Tr(kCategoryColumns), {Tr(h >= 0 ? kBounds : kCodes)});
    lstctl.linesUsed += 4;

    const bool texts = h < -kTextHeader;
    const std::string format = texts ? textFormat() : kNumberFormat;
    const auto category = [&](int32_t j) {
      // A text code is the eight raw bytes of the stored double, so it is viewed in place and not
      // converted.
      const double& value = vals[at(p + j - 1)];
      const std::string_view name = NameText(noms[at(lnom[at(o)] + j - 1)]);
      if (texts)
        out.write(format, {std::string_view(reinterpret_cast<const char*>(&value), 8), name});
      else
        out.write(format, {value, name});
    };
    // What the current page holds, then whole pages.
    int32_t j = 1;
    // With 60-line pages, 50 lines used and 25 categories, the first pass writes 10 and the second
    // the other 15. A full page gives room 0 and writes nothing; later passes have room for at
    // least 1, so the loop ends.
    for (int32_t room = std::max(lstctl.pageLength - lstctl.linesUsed, 0);; room = std::max(lstctl.pageLength, 1)) {
      const int32_t n = std::min(room, k - j + 1);
      for (int32_t last = j + n; j < last; ++j) category(j);
      lstctl.linesUsed += n;
      if (j > k) break;
      if (paging != 0) NEWPAG(0, 1);
    }
  }
}

}  // namespace tarvo
