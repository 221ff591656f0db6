/*
 * Turns pending output codes into the flags that say what is described for a comparison, after
 * listing the null hypothesis when there is one degree of freedom. The first code is tried as a
 * level, which sets the whole row of flags at once. If it is no level, the flags are cleared and
 * the pending codes are matched one by one as items. Either way the pending count returns to 0,
 * and with nothing pending the earlier flags stay.
 */
#include "engine/analyses/description_codes.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/numlib/algebra/text_utilities.h"
#include "engine/runtime/format.h"

namespace tarvo {

using std::int32_t;

DescriptionFlags description;

namespace {

// The item codes in the order of the flags, and the levels with their flags
// when the derived protocol has one occasion contrast (none otherwise, but ALL).
constexpr Bilingual kItems{"COESTAGSTSCPCORGCOCOV", "COESTAGSTSSPCORGCOCOV"};
constexpr Bilingual kLevels{"RIEBRENORDETTOU", "NONBRINORDETALL"};
constexpr std::array<std::array<int32_t, 7>, 5> kLevelFlags{{{0, 0, 0, 0, 0, 0, 0},
                                                              {0, 1, 1, 0, 0, 0, 0},
                                                              {1, 1, 1, 0, 1, 0, 0},
                                                              {1, 1, 1, 1, 1, 1, 0},
                                                              {1, 1, 1, 1, 1, 1, 1}}};

// The order here must agree with the three-letter codes in kItems and the columns of kLevelFlags,
// because all three are matched by position.
std::array<int32_t*, 7> flags() {
  DescriptionFlags& d = description;
  return {&d.coeff, &d.stat, &d.gstat, &d.scp, &d.correl, &d.gcorrel, &d.covar};
}

// The first three characters of an entry, upper-cased in place.
std::string_view code(ObjectName& entry) {
  UPCASE(entry.data(), 3);
  return {entry.data(), 3};
}

void nullHypothesis() {
  // A pair takes 24 characters: 1 + 8 + 1 + 14. Width 80 gives 3 pairs a line, so 4 variables need
  // 2 lines plus the 2 heading records. A width below 24 would make k zero and the division below
  // invalid.
  const int32_t k = lstctl.width / 24;
  char format[48];
  std::snprintf(format, sizeof format, "(%2d(1X,A8,'=',G14.7))", k);
  const int32_t lines = 2 + ((dsgn.nvaria - 1) / k + 1);
  NEWPAG(lines, 0);
  WriteRecord(lstunt, kMessageStart);
  WriteRecord(lstunt, Tr({" ... Hypoth\xe8se nulle:", " ... Null hypothesis:"}));
  std::vector<fio::Value> pairs;
  for (int32_t v = 1; v <= dsgn.nvaria; ++v) {
    pairs.emplace_back(std::string_view(nomv[static_cast<std::size_t>(v)].data(), 8));
    pairs.emplace_back(hyp0[static_cast<std::size_t>(v)]);
  }
  for (const std::string& record : fio::FormatRecords(fio::Format(format), pairs)) WriteRecord(lstunt, record);
  lstctl.linesUsed += lines;
}

}  // namespace

void ZepDsc(int32_t oneDf) {
  if (oneDf == 1) nullHypothesis();
  if (dirst.ndesc == 0) return;
  const auto all = flags();
  const std::string_view first = code(dirst.desccd[1]);
  const std::string_view levels = Tr(kLevels);
  for (std::size_t level = 0; level < kLevelFlags.size(); ++level) {
    if (levels.substr(3 * level, 3) != first) continue;
    const bool allLevel = level == kLevelFlags.size() - 1;
    for (std::size_t f = 0; f < all.size(); ++f) *all[f] = cmpst.ncocc == 1 || allLevel ? kLevelFlags[level][f] : 0;
    dirst.ndesc = 0;
    return;
  }
  // Items add up in any order, repeats change nothing, and a code that matches no item is passed
  // over.
  for (int32_t* f : all) *f = 0;
  const std::string_view items = Tr(kItems);
  for (int32_t i = 1; i <= dirst.ndesc; ++i) {
    const std::string_view entry = code(dirst.desccd[static_cast<std::size_t>(i)]);
    for (std::size_t f = 0; f < all.size(); ++f)
      if (items.substr(3 * f, 3) == entry) *all[f] = 1;
  }
  // The group forms bring in their general form. The level rows already hold these pairs, so this
  // step is needed for item lists alone.
  if (description.gcorrel != 0) description.correl = 1;
  if (description.gstat != 0) description.stat = 1;
  dirst.ndesc = 0;
}

}  // namespace tarvo
