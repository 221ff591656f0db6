// The labels of groups and occasions, and the missing-value check.
#include "engine/analyses/design_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/analyses/analysis_state.h"
#include "engine/language/listing.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

// Turns factor levels into short labels, looks up the name of a group's category, and checks the
// value counts of the groups. The functions do not call each other; GroupCategory and MisChk read
// the design sizes in dsgn. MisChk also changes the counts it is handed, since partial ones are
// set to 0 before the variables are compared.
void GrpLab(std::vector<ObjectName>& lab, const char* sym, const int32_t* nlev, const int32_t* lvl, int32_t nfac,
            int32_t nitem, char letter) {
  std::vector<int32_t> digits(static_cast<std::size_t>(nfac) + 1, 0);
  int32_t length = nfac;
  if (nfac <= 4)
    for (int32_t j = 1; j <= nfac; ++j) {
      // Digits needed for the highest level: 9 levels give 1, 10 give 2. The tiny excess over 1
      // keeps a power of ten from losing a digit when its logarithm comes out just low.
      digits[static_cast<std::size_t>(j)] =
          static_cast<int32_t>(std::floor(std::log10(static_cast<double>(nlev[j])) + 1.0000000000000999));
      length += digits[static_cast<std::size_t>(j)];
    }
  for (int32_t i = 1; i <= nitem; ++i) {
    std::string label;
    char text[24];
    // The label must fit 8 characters. Two factors with 12 and 3 levels need 2 + 2 + 1 = 5, and
    // levels 4 and 2 of A and B give a04b2. Beyond four factors no digits were worked out, so the
    // numbered form is taken.
    if (nfac <= 4 && length <= 8) {
      for (int32_t j = 1; j <= nfac; ++j) {
        std::snprintf(text, sizeof text, "%0*d", digits[static_cast<std::size_t>(j)],
                      lvl[i + static_cast<std::ptrdiff_t>(j - 1) * nitem]);
        label += static_cast<char>(sym[j] + 32);
        label += text;
      }
    } else {
      std::snprintf(text, sizeof text, "%c%03d", letter, i);
      label = text;
    }
    lab[static_cast<std::size_t>(i)] = MakeName(label);
  }
}

ObjectName GroupCategory(int32_t f, int32_t i) {
  const auto at = [](std::int64_t n) { return static_cast<std::size_t>(n); };
  // Element 0 holds no name, so an empty table gives -1 here and the blank name below.
  const int32_t held = std::min<int32_t>(ncat, static_cast<int32_t>(noms.size()) - 1);
  if (held < 1) return MakeName("");
  // The factor leads to its object, the object to its code list, and lnom to the list's first
  // name. Codes start at 1: a first place of 5 and code 3 give 7.
  const std::int64_t position = std::int64_t{lnom[at(vuse[at(usev[at(f)])])]} +
                                gcod[at(f + std::int64_t{i - 1} * dsgn.ngfac1)] - 1;
  return noms[at(std::clamp<std::int64_t>(position, 1, held))];
}

namespace {

std::string field(int32_t n, int width) {
  char text[24];
  std::snprintf(text, sizeof text, "%*d", width, n);
  return text;
}

// A warning marker of the log, a free-format record as the other markers.
void marker(char brace) {
  const std::string text(2, brace);
  fio::units()[lstctl.logUnit].writeList({std::string_view(text)});
}

}  // namespace

void MisChk(int32_t partial, int32_t* counts, const int32_t* gapp, const double* ag, int32_t& err) {
  err = 0;
  const bool fr = engineLanguage == EngineLanguage::French;
  const int32_t log = lstctl.logUnit;
  if (partial != 0) {
    const std::string_view lines[] = {
        kMessageStart,
        Tr({" *** ATTENTION *** ATTENTION *** ATTENTION ***", " *** WARNING *** WARNING *** WARNING ***"}),
        Tr({" Le nombre de valeurs acceptables ne correspond pas \xe0 l'effectif du groupe.",
            " The number of acceptable values does not correspond to the group count."}),
        Tr({" Il est donc REMIS \xe0 ZERO: occasion totalement MANQUANTE.",
            " It has therefore been RESET to ZERO: occasion totally MISSING."}),
        Tr({" Ceci concerne le(s) cas suivant(s):", " This concerns the following case(s):"}),
        kMessageStart};
    NEWPAG(8, 0);
    for (std::string_view line : lines) WriteRecord(lstunt, line);
    lstctl.linesUsed += 7;
    marker(specials.openBrace);
    for (std::string_view line : lines) WriteRecord(log, line);
  }
  const auto count = [&](int32_t t, int32_t v, int32_t i) -> int32_t& {
    // Returns a reference, so the reset below changes the caller's array.
    return counts[t + static_cast<std::ptrdiff_t>(v - 1) * dsgn.noccas + static_cast<std::ptrdiff_t>(i - 1) * dsgn.nmesur];
  };
  for (int32_t k = 1; k <= ngroup; ++k) {
    // k runs in sorted order while counts lie in order of appearance; gapp joins the two.
    const int32_t i = gapp[k];
    if (partial != 0) {
      const auto n = static_cast<int32_t>(std::lround(ag[k]));
      for (int32_t v = 1; v <= dsgn.nvaria; ++v)
        for (int32_t t = 1; t <= dsgn.noccas; ++t) {
          int32_t& c = count(t, v, i);
          // Zero is already missing and n is complete; other positive counts are partial.
          if (c < 1 || c == n) continue;
          const std::string line = (fr ? " Groupe no" : " Group no.") + field(k, 4) + " (N=" + field(n, 6) +
                                   (fr ? ") Variable no" : ") Variable no.") + field(v, 4) +
                                   (fr ? " Occasion no" : " Occasion no.") + field(t, 4) +
                                   (fr ? " Nbre val.=" : " No. of val.=") + field(c, 6);
          NEWPAG(1, 0);
          WriteRecord(lstunt, line);
          lstctl.linesUsed += 1;
          WriteRecord(log, line);
          c = 0;
        }
    }
    // Comparing neighbours covers all variables. It must follow the group's reset: with n = 10,
    // counts 7 and 5 both become 0 and agree, while 7 and 10 become 0 and 10 and end the check.
    for (int32_t v = 2; v <= dsgn.nvaria; ++v)
      for (int32_t t = 1; t <= dsgn.noccas; ++t) {
        if (count(t, v, i) == count(t, v - 1, i)) continue;
        // The return below skips the closing marker at the end, so it is written here.
        if (partial != 0) marker(specials.closeBrace);
        LogError({kMessageStart,
                  Tr({" *** ERREUR. La structure des donn\xe9" "es manquantes", " *** ERROR. The structure of missing data"}),
                  Tr({" n'est pas la m\xeame pour TOUTES les variables.", " should be the same for ALL variables."}),
                  Tr({" Erreur detect\xe9" "e la 1\xe8re fois pour", " Error detected 1st time for"}),
                  (fr ? " Groupe no" : " Group no.") + field(k, 4) + (fr ? " Variable no" : " Variable no.") +
                      field(v, 4) + (fr ? " Occasion no" : " Occasion no.") + field(t, 4)});
        err = 1;
        return;
      }
  }
  if (partial != 0) marker(specials.closeBrace);
}

}  // namespace tarvo
