/*
 * Copies the subjects kept by the preparation to a formatted file. The unit and name are checked
 * and the file opened first; then come the title, the counts, the variable names and the factors
 * with their numbers of levels, and after them one list-directed record for each subject and
 * occasion. The listing is told at the end. The scratch records must already be written, in the
 * layout read here.
 */
#include "engine/analyses/companion_file.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/file_opening.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

// Right-justified in width: 7 in width 3 gives two blanks and the 7. A longer number is written in
// full.
std::string field(int64_t n, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(n));
  return text;
}

}  // namespace

void ZepKdr() {
  const DesignCounts& d = dsgn;
  const int32_t unit = dirst.kdrunt;
  const std::string_view stored(dirst.kdrfil);
  const std::size_t first = stored.find_first_not_of(' '), last = stored.find_last_not_of(' ');
  // An all-blank name means that no file was asked for.
  if (first == std::string_view::npos) return;
  const std::string name(stored.substr(first, last - first + 1));
  const bool fr = engineLanguage == EngineLanguage::French;
  const std::string where = name + (fr ? " (unit\xe9" : " (unit") + field(unit, 3) + ")";

  if (UnitHeldByRun(unit, runst.bayunt)) return;
  auto& units = fio::units();
  // A file already connected in this run brings a warning only; it is then rewound and written
  // over.
  if (units.unitOf(CommandFilePath(name))) {
    const std::string lines[] = {std::string(kMessageStart),
                                 (fr ? " *** ATTENTION. Le fichier Kalder: " : " *** WARNING. Kalder file: ") + where,
                                 fr ? " va \xe9" "craser le pr\xe9" "c\xe9" "dent fichier Kalder."
                                    : " will erase previous Kalder file."};
    NEWPAG(3, 0);
    for (const std::string& line : lines) WriteRecord(lstunt, line);
    lstctl.linesUsed += 3;
    LogWarning(lines);
  }
  int32_t err = 0;
  OPENCK(unit, name, "UNKNOWN", "FORMATTED", 0, err);
  if (err != 0) return;
  auto& file = units[unit];
  auto& subjects = units[unit_numbers::kScratch[1]];
  file.rewind();
  subjects.rewind();

  const int32_t n = pbrec.ngarde;
  // With 20 subjects and 6 occasions this is 120. The header carries it, so it must equal the
  // number of records the loops below write.
  const int64_t records = int64_t{d.noccas} * n;
  // The two added to the G and O factors are S and Z, written below.
  const int32_t factors = d.ngfac1 + d.nofact + 2;
  std::string title = pbtitl.substr(0, 72);
  title.resize(72, ' ');
  file.write("(A)", {title});
  file.writeList({records, factors, d.nvaria});
  for (int32_t v = 1; v <= d.nvaria; ++v) file.write("(A)", {std::string_view(nomv[ix(v)].data(), 8)});
  // Without G factors the one group's factor is "G", with one occasion the first O factor "O".
  const auto factor = [&](char letter, int32_t levels) { file.write("(A1,I6)", {std::string_view(&letter, 1), levels}); };
  factor('S', n);
  for (int32_t f = 1; f <= d.ngfac1; ++f) factor(d.ngfact == 0 ? 'G' : dirst.gsymb[ix(f)], gmod[ix(f)]);
  for (int32_t k = 1; k <= d.nofact; ++k) factor(d.noccas == 1 && k == 1 ? 'O' : dirst.osymb[ix(k)], tmod[ix(k)]);
  factor('Z', 1);

  std::vector<double> codes(ix(d.ngfac1)), measures(ix(d.nmesur));
  std::array<char, 8> label{};
  for (int32_t s = 1; s <= n; ++s) {
    int32_t number = 0, group = 0;
    double weight = 0;
    // The items must keep the order and types they were written with; number and label are read
    // only to reach the others.
    subjects.readUnformatted({number, std::span<char>(label), weight, group, std::span<double>(codes),
                              std::span<double>(measures)});
    const auto w = static_cast<int32_t>(std::lround(weight));
    const int32_t g = gnum[ix(group)];
    for (int32_t o = 1; o <= d.noccas; ++o) {
      // The order follows the header: the weight, the variables, then a level for each of the
      // factors S, G, O and Z. The level of S is the rank s, not the subject's own number.
      std::vector<fio::Value> values{w};
      // Measures are stored variable by variable: with 6 occasions, variable 2 at occasion 3 is
      // index 8.
      for (int32_t v = 1; v <= d.nvaria; ++v)
        values.emplace_back(static_cast<float>(measures[ix(int64_t{v - 1} * d.noccas + o - 1)]));
      values.emplace_back(s);
      for (int32_t f = 1; f <= d.ngfac1; ++f) values.emplace_back(gstr[ix(g + int64_t{f - 1} * ngroup)]);
      for (int32_t k = 1; k <= d.nofact; ++k) values.emplace_back(tstr[ix(o + int64_t{k - 1} * d.noccas)]);
      values.emplace_back(1);
      file.writeList(values);
    }
  }

  NEWPAG(3, 0);
  for (const std::string& line :
       {std::string(kMessageStart), (fr ? " ... Le fichier Kalder: " : " ... Kalder file: ") + where,
        (fr ? "     a \xe9t\xe9 cr\xe9\xe9 (" : "     has been created (") + field(records, 6) +
            (fr ? " unit\xe9s sauvegard\xe9" "es)." : " units saved).")})
    WriteRecord(lstunt, line);
  lstctl.linesUsed += 3;
}

}  // namespace tarvo
