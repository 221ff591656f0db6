// The basic statistics listing and the table printer.
#include "engine/analyses/basic_statistics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/analyses/design_labels.h"
#include "engine/analyses/listing_pages.h"
#include "engine/language/edit_descriptor.h"
#include "engine/language/listing.h"
#include "engine/language/object_table.h"
#include "engine/language/settings.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

// Prints the descriptive statistics of each group and, separately, general tables of values under
// labelled columns. ZepBst walks the groups in listing order, finds each one's column in xbar and
// ctab through gapp, and prints one block per variable with a row per occasion. ZepTab cuts a wide
// table into blocks that fit the listing width. Both ask the PagedListing for room before writing
// a heading, so those requests must follow any change in the number of lines written.
std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
std::string_view text(const ObjectName& name) { return {name.data(), name.size()}; }

// The group line: three pairs after the number, three on the rule, then
// three a line; m, the pairs of the first line, is set before the write.
std::string groupLineFormat(int32_t factors) {
  std::string format = "(2X/A9,I3,:,\":\",T14,m(\" (\",A,\"=\",A,\")\")/\" ===========\",(T14,3(:,\" (\",A,\"=\",A,\")\",:)))";
  // The only lowercase m in the format is a placeholder for a repeat count. Five factors give 3
  // and two give 2, so the count stays a single digit.
  format[format.find('m')] = static_cast<char>('0' + std::min(factors, 3));
  return format;
}

}  // namespace

void ZepBst(int32_t unit, int32_t paginate, int32_t hasG) {
  const DesignCounts& d = dsgn;
  const PagedListing out(unit, paginate);
  if (paginate != 0) out.newPage();
  // 30 and 26 stars are the widths of the French and English titles between them.
  const std::string stars = std::string(15, ' ') + std::string(engineLanguage == EngineLanguage::French ? 30 : 26, '*');
  for (std::string_view line : {kMessageStart, std::string_view(stars),
                                Tr({"               ***  STATISTIQUES DE BASE  ***",
                                    "               ***  BASIC STATISTICS  ***"}),
                                std::string_view(stars), kMessageStart})
    out.record(line);

  // Lines taken by the group heading, which grow with the factors: 7 factors give 6/3 + 4 = 6,
  // while 3 factors give 4, raised to 5.
  const int32_t height = std::max((d.ngfac1 - 1) / 3 + 4, 5);
  const std::string_view groupWord = Tr({" GROUPE #", " GROUP # "});
  const fio::Format groupLine(hasG != 0 ? groupLineFormat(d.ngfac1) : "(2X/A9,I3/\" ===========\")");
  const fio::Format row("(8X,A8,2X,4G15.7)");
  std::vector<ObjectName> categories(ix(d.ngfac1) + 1);
  for (int32_t k = 1; k <= ngroup; ++k) {
    // k is the listing order, used for labg, and i the order of first appearance, used for xbar,
    // ctab and GroupCategory. Mixing them would print one group's figures under another's name.
    const int32_t i = gapp[ix(k)];
    const double* column = &xbar[ix(int64_t{i - 1} * nxbar)];
    // The last element of a group's column is its number of subjects, stored as a double and
    // therefore rounded.
    const auto n = static_cast<int32_t>(std::lround(column[nxbar]));
    out.ask(height + 4);
    std::vector<fio::Value> items{groupWord, k};
    if (hasG != 0)
      for (int32_t f = 1; f <= d.ngfac1; ++f) {
        // The category is kept in the vector because text() gives only a view, which must stay
        // valid until the line is written.
        categories[ix(f)] = GroupCategory(f, i);
        items.emplace_back(text(unom[ix(usev[ix(f)])]));
        items.emplace_back(text(categories[ix(f)]));
      }
    out.write(groupLine, items);
    // The descriptor is made for this count and spliced into the format, which is closed only
    // afterwards.
    const std::string count = FittingInteger(n, 6);
    out.write(std::string(Tr({"(1X,A8/' Effectif =',", "(1X,A8/' Count =',"})) + count + ")", {text(labg[ix(k)]), n});

    for (int32_t v = 1; v <= d.nvaria; ++v) {
      out.ask(4);
      out.record(kMessageStart);
      out.write("(5X,A8,T23,A/5X,'========',T23,A)",
                {text(nomv[ix(v)]),
                 Tr({"Moyenne     Ecart-type        Minimum        Maximum",
                     "   Mean       Std dev.        Minimum        Maximum"}),
                 Tr({"-------     ----------        -------        -------",
                     "   ----       --------        -------        -------"})});
      out.rows(d.noccas, 1, [&](int32_t t) {
        // Place of variable v at occasion t: with 4 occasions, variable 2 at occasion 3 is 4 + 3 =
        // 7. Means, standard deviations, minima and maxima follow one another in the column,
        // nmesur apart.
        const int64_t j = int64_t{v - 1} * d.noccas + t;
        // Statistics are shown only when the cell's count equals the group's size; otherwise the
        // row is filled with dots.
        if (ctab[ix(int64_t{i - 1} * d.nmesur + j)] == n)
          out.write(row, std::vector<fio::Value>{text(labt[ix(t)]), column[j], column[d.nmesur + j],
                                                 column[2 * d.nmesur + j], column[3 * d.nmesur + j]});
        else
          out.write("(8X,A8,T23,A)", {text(labt[ix(t)]), ".......        .......        .......        ......."});
      });
    }
  }
}

void ZepTab(int32_t unit, int32_t paginate, const char* columnLabels, const double* x, int32_t ld, int32_t nrows,
            int32_t ncols, const char* rowLabels, const int32_t* rowIndex, int32_t columnLength, int32_t rowLength) {
  const PagedListing out(unit, paginate);
  const auto label = [](const char* labels, int64_t n, int32_t length) {
    return std::string_view(labels + (n - 1) * length, static_cast<std::size_t>(length));
  };
  // A block wider than 10 columns goes on in records of its own, under its columns.
  const fio::Format header("(10X,10(2X,A8,4X):/(10X,10(2X,A8,4X)))");
  // Columns per block, at 14 characters each after the row label: a width of 80 gives 69/14 = 4.
  // The loop advances by c, so the width must be at least 25.
  const int32_t c = (lstctl.width - 11) / 14;
  for (int32_t first = 1; first <= ncols; first += c) {
    const int32_t last = std::min(first + c - 1, ncols);
    out.ask(first == 1 ? 3 : 4);
    // With a single blank item the colon in the format ends the output early, leaving an empty
    // record between blocks. This is the extra line asked for above.
    if (first != 1) out.write(header, std::vector<fio::Value>{" "});
    std::vector<fio::Value> labels, rules;
    for (int32_t j = first; j <= last; ++j) {
      labels.emplace_back(label(columnLabels, j, columnLength));
      rules.emplace_back("--------");
    }
    out.write(header, labels);
    out.write(header, rules);
    out.rows(nrows, 1, [&](int32_t i) {
      std::vector<fio::Value> values{label(rowLabels, rowIndex[i - 1], rowLength)};
      std::string row = "(1X,A8,1X";
      // Ten values a record, each record after a blank.
      for (int32_t start = first; start <= last; start += 10) {
        std::vector<double> record;
        for (int32_t j = start; j <= std::min(start + 9, last); ++j) record.push_back(x[ix(j - 1 + int64_t{i - 1} * ld)]);
        // The 10 blanks take the place of the row label, so continued values stand under their
        // headings. A block of 12 columns gives records of 10 and 2 values.
        if (start != first) row += ",/10X";
        for (const std::string& descriptor : FittingGeneralRow(record, 14, 7)) row += "," + descriptor;
        values.insert(values.end(), record.begin(), record.end());
      }
      out.write(fio::Format(row + ")"), values);
    });
  }
}

}  // namespace tarvo
