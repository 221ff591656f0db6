// The banner at the head of every listing.
#include <array>
#include <string>
#include <string_view>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/banner_marks.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"

namespace tarvo {

namespace {

// Writes the fixed heading of a listing to a given unit: the logo, then the title lines, some of
// them in the language of the run. The logo's first and last rows are tied at compile time to the
// marks in banner_marks.h, and the closing word is taken from there directly.
constexpr std::array<std::string_view, 13> kLogo{
    "           /============\\=================\\",
    "          ||                                ||",
    "          ||  TTTTT  AAA  RRRR  V   V  OOO  ||",
    "          ||    T   A   A R   R V   V O   O ||",
    "          ||    T   AAAAA RRRR  V   V O   O ||",
    "          ||    T   A   A R  R   V V  O   O ||",
    "          ||    T   A   A R   R   V    OOO  ||",
    "          ||                                ||",
    "          ||================================||",
    "           \\                              /",
    "            \\                            /",
    "             \\                          /",
    "              \\________/______________/"};
// Redrawing the logo without these marks at offsets 11 and 14 stops the compilation, since the
// output window searches listings for them.
static_assert(kLogo[0].substr(11, 14) == banner::kLogoTopRow);
static_assert(kLogo[12].substr(14, 10) == banner::kLogoLastRow);

}  // namespace

void ZepBan(std::int32_t unit, std::int32_t& count) {
  const std::string blank = "  ";
  // The added blank shifts each row one column, so the top mark starts at offset 12 of the written
  // record.
  for (std::string_view row : kLogo) WriteRecord(unit, " " + std::string(row));
  WriteRecord(unit, blank);
  WriteRecord(unit, "           The Tarvo developers");
  WriteRecord(unit, blank);
  WriteRecord(unit, "           Tarvo project");
  WriteRecord(unit, "           Free software for statistical inference");
  WriteRecord(unit, blank);
  WriteRecord(unit, "           Tarvo - Analysis of comparisons in experimental designs");
  WriteRecord(unit, blank);
  WriteRecord(unit, std::string(Tr({"           Version 2.00   -   Juillet 2005", "           Version 2.00   --   July 2005"})));
  WriteRecord(unit, blank);
  WriteRecord(unit, std::string(Tr({"           M\xe9thode  :  ", "           Method :  "})) + "the Tarvo developers");
  WriteRecord(unit, std::string(Tr({"           Programme:  ", "           Program:  "})) +
                        std::string(banner::kClosingWord));
  // 13 logo rows and the 12 records after them. The number is kept by hand and must change with
  // any line added or dropped.
  count = 25;
}

}  // namespace tarvo
