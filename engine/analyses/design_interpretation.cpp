// The design interpretation listing.
#include "engine/analyses/design_interpretation.h"

#include <algorithm>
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

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }
// The view does not own the characters, so the name must last until the record is written.
std::string_view text(const ObjectName& name) { return {name.data(), name.size()}; }

// Rows of a label and cells of 9 characters; past 20 cells a row goes on in
// the next record.
const fio::Format& textFormat() {
  // The label part takes 10 characters and a cell 9, bar included. forBlocks computes the block
  // size from these widths, and the two formats below pad their cells to 8 characters for the same
  // reason.
  static const fio::Format f("(1X,A8,'|',20(A8,'|'))");
  return f;
}
const fio::Format& numberFormat() {
  static const fio::Format f("(1X,A8,'|',20(I5,'   |'))");
  return f;
}
const fio::Format& levelFormat() {
  static const fio::Format f("(1X,A8,'|',20(1X,A1,I3,'   |'))");
  return f;
}

constexpr std::string_view kRule = "--------";
constexpr std::string_view kBlankLabel = "        ";

// One table of columns F .. E at a time, D columns a block.
class Table {
 public:
  // Keeps a reference, so the listing must outlive the table.
  explicit Table(const PagedListing& out) : out_(out) {}

  // The callback may append more than one value per column, as long as the count agrees with the
  // format's cell: levelRow appends a letter and a number.
  void row(const fio::Format& format, std::string_view label, int32_t first, int32_t last, auto cell) {
    std::vector<fio::Value> values{label};
    for (int32_t j = first; j <= last; ++j) cell(values, j);
    out_.write(format, values);
  }
  // Reals of d decimals in cells of 8, each in a form that fits its cell.
  void realRow(std::string_view label, int32_t first, int32_t last, int32_t d, auto value) {
    // The format is rebuilt for each row because the descriptor depends on the value in each cell.
    // value is called twice per column and must return the same number both times.
    std::string format = "(1X,A8,'|'";
    std::vector<fio::Value> values{label};
    for (int32_t j = first; j <= last; ++j) {
      values.emplace_back(value(j));
      format += "," + FittingDescriptor('F', value(j), 8, d) + ",'|'";
    }
    out_.write(fio::Format(format + ")"), values);
  }
  void textRow(std::string_view label, int32_t first, int32_t last, auto name) {
    row(textFormat(), label, first, last, [&](std::vector<fio::Value>& v, int32_t j) { v.emplace_back(name(j)); });
  }
  // A letter and a number a cell: the letter is held for the write.
  void levelRow(std::string_view label, char letter, int32_t first, int32_t last, auto level) {
    letter_[0] = letter;
    row(levelFormat(), label, first, last, [&](std::vector<fio::Value>& v, int32_t j) {
      v.emplace_back(std::string_view(letter_, 1));
      v.emplace_back(level(j));
    });
  }
  void rule(int32_t first, int32_t last) {
    textRow(kRule, first, last, [](int32_t) { return kRule; });
  }

 private:
  const PagedListing& out_;
  char letter_[1] = {' '};
};

void forBlocks(int32_t count, auto block) {
  // Width 80 gives 7 columns, so 10 columns come out as 1 to 7 and 8 to 10. The width must be at
  // least 19, or d is 0 and the loop would not advance.
  const int32_t d = (lstctl.width - 10) / 9;
  for (int32_t first = 1; first <= count; first += d) block(first, std::min(first + d - 1, count));
}

// Relies on ASCII, where a capital and its small letter are 32 apart, and expects a capital
// letter.
char lower(char symbol) { return static_cast<char>(symbol + 32); }

}  // namespace

// Lists, in order, the covariates, the variable and occasion of each object, the occasions, the
// groups, the totals and the cells of groups by occasions. Sections with nothing to show are left
// out, such as the occasions when there is one. gsymb and osymb are indexed from 1 by factor.
void ZepInt(int32_t unit, int32_t paginate, const char* gsymb, const char* osymb, int32_t covuni, int32_t complete) {
  const DesignCounts& d = dsgn;
  const PagedListing out(unit, paginate);
  Table table(out);
  const auto blank = [&] { out.record(" "); };
  // Room is asked for before the heading, and the count exceeds the heading's own two records so
  // that the start of the table is included.
  const auto section = [&](std::string_view title, int32_t lines) {
    out.ask(lines);
    out.record(kMessageStart);
    out.record(title);
  };

  out.ask(13);
  // The French title is one character longer than the English one, so the rows of stars differ in
  // length to match.
  const std::string stars = " " + std::string(engineLanguage == EngineLanguage::French ? 32 : 31, '*');
  for (std::string_view line : {kMessageStart, std::string_view(stars),
                                Tr({" ***  INTERPRETATION DU PLAN  ***", " ***  DESIGN INTERPRETATION  ***"}),
                                std::string_view(stars), kMessageStart})
    out.record(line);

  const int32_t entries = d.nobjut - d.ngfact;
  // Number of variables with one object per occasion. With covuni the covariates have a single
  // object and are left out of it.
  const int32_t repeated = covuni != 0 ? d.ndepen : d.nvaria;
  std::vector<int32_t> occ(ix(std::max(entries, 0)) + 1, 1), var(ix(std::max(entries, 0)) + 1, 0);
  for (int32_t j = 1; j <= entries; ++j) {
    const int32_t k = j - 1;
    // Objects run through the occasions of a variable before the next variable. With 3 occasions
    // and 2 such variables, object 5 is variable 2 at occasion 2, while object 7 is past the
    // repeated ones and becomes variable 3, keeping the initial occasion 1.
    if (k < repeated * d.noccas) {
      var[ix(j)] = k / d.noccas + 1;
      occ[ix(j)] = k % d.noccas + 1;
    } else {
      var[ix(j)] = repeated + (k - repeated * d.noccas) + 1;
    }
  }

  if (d.ncovar > 0) {
    // The format puts 5 names on a line, so 7 covariates ask for 6 / 5 + 1 = 2 lines.
    out.ask((d.ncovar - 1) / 5 + 1);
    std::vector<fio::Value> names;
    for (int32_t v = d.ndepen + 1; v <= d.nvaria; ++v) names.emplace_back(text(nomv[ix(v)]));
    out.write(fio::Format("(' COVARIABLES:',5(1X,A8):/(13X,5(1X,A8)))"), names);
  }

  section(Tr({" Correspondance OBJETS / OCCASIONS et VARIABLES:",
              " Correspondence OBJECTS / OCCASIONS and VARIABLES:"}),
          8);
  forBlocks(entries, [&](int32_t first, int32_t last) {
    out.ask(6);
    blank();
    // The G factors come first in usev and are skipped here; their names appear in the group
    // section.
    table.textRow(Tr({"Objet   ", "Object  "}), first, last,
                  [&](int32_t j) { return text(unom[ix(usev[ix(d.ngfact + j)])]); });
    table.rule(first, last);
    table.row(numberFormat(), "Occasion", first, last,
              [&](std::vector<fio::Value>& v, int32_t j) { v.emplace_back(occ[ix(j)]); });
    table.textRow("O-label ", first, last, [&](int32_t j) { return text(labt[ix(occ[ix(j)])]); });
    table.textRow("Variable", first, last, [&](int32_t j) { return text(nomv[ix(var[ix(j)])]); });
  });

  if (d.noccas > 1) {
    section(Tr({" Structure des OCCASIONS:", " Structure of OCCASIONS:"}), 8);
    forBlocks(d.noccas, [&](int32_t first, int32_t last) {
      out.ask(6);
      blank();
      table.levelRow(kBlankLabel, 'o', first, last, [](int32_t t) { return t; });
      table.rule(first, last);
      table.realRow(Tr({"Poids   ", "Weight  "}), first, last, 3, [&](int32_t t) { return at[ix(t)]; });
      table.textRow("O-label ", first, last, [&](int32_t t) { return text(labt[ix(t)]); });
      out.rows(d.nofact, 1, [&](int32_t k) {
        // tstr is stored by factor, noccas levels to a column, and counts from 1.
        table.levelRow(text(nomt[ix(k)]), lower(osymb[k]), first, last,
                       [&](int32_t t) { return tstr[ix(t + int64_t{k - 1} * d.noccas)]; });
      });
    });
  }

  if (d.ngfact > 0) {
    section(Tr({" Structure des GROUPES:", " Structure of GROUPS:"}), 8);
    forBlocks(ngroup, [&](int32_t first, int32_t last) {
      out.ask(6);
      blank();
      table.levelRow(kBlankLabel, 'g', first, last, [](int32_t k) { return k; });
      table.rule(first, last);
      // Counts are shown without decimals, although ag holds reals.
      table.realRow(Tr({"Effectif", "Count   "}), first, last, 0, [&](int32_t k) { return ag[ix(k)]; });
      table.textRow("G-label ", first, last, [&](int32_t k) { return text(labg[ix(k)]); });
      // Holds the category names while textRow works with views of them. Views of temporary names
      // would be dangling by the time the row is written.
      std::vector<ObjectName> categories(ix(ngroup) + 1);
      out.rows(2 * d.ngfact, 2, [&](int32_t r) {
        // Two rows belong to each factor: rows 1 and 2 to factor 1, rows 3 and 4 to factor 2. The
        // odd row shows the level numbers and the even one the category names.
        const int32_t f = (r + 1) / 2;
        if (r % 2 == 1) {
          table.levelRow(text(unom[ix(usev[ix(f)])]), lower(gsymb[f]), first, last,
                         [&](int32_t k) { return gstr[ix(k + int64_t{f - 1} * ngroup)]; });
        } else {
          // GroupCategory is given the gapp number, not k, whereas gstr in the row above is
          // indexed by k itself.
          for (int32_t k = first; k <= last; ++k) categories[ix(k)] = GroupCategory(f, gapp[ix(k)]);
          table.textRow(kBlankLabel, first, last, [&](int32_t k) { return text(categories[ix(k)]); });
        }
      });
    });
  }

  // Both sums run over the full design and do not depend on the blocks printed above.
  double size = 0, weight = 0;
  for (int32_t k = 1; k <= ngroup; ++k) size += ag[ix(k)];
  for (int32_t t = 1; t <= d.noccas; ++t) weight += at[ix(t)];
  out.ask(2);
  out.record(kMessageStart);
  out.write(Tr({"(' Effectif total:',F10.0,'   Poids total des occasions:',G14.7)",
                "(' Total count:',F10.0,'   Sum of occasion weights:',G14.7)"}),
            {size, weight});

  // With a single group or a single occasion there is no crossing to show.
  if (d.noccas != 1 && ngroup != 1) {
    section(Tr({" Composition GROUPES * OCCASIONS:", " Composition GROUPS * OCCASIONS:"}), 7);
    // Past 64 cells a complete design gets one sentence instead of a table: 8 by 8 is still
    // printed, 10 by 7 is not. The return skips nothing else because this is the last section.
    if (complete != 0 && int64_t{ngroup} * d.noccas > 64) {
      out.record(kMessageStart);
      out.record(Tr({" Le tableau est COMPLET (aucune case vide).", " Table is COMPLETE (no empty cells)."}));
      return;
    }
    forBlocks(d.noccas, [&](int32_t first, int32_t last) {
      out.ask(5);
      blank();
      table.textRow(kBlankLabel, first, last, [&](int32_t t) { return text(labt[ix(t)]); });
      table.rule(first, last);
      out.rows(ngroup, 1, [&](int32_t k) {
        // ctab has nmesur counts to a column and gapp selects the column. As t stops at noccas,
        // the counts examined are those of the first variable, and a zero count shows as an empty
        // cell.
        const int64_t column = int64_t{gapp[ix(k)] - 1} * d.nmesur;
        table.textRow(text(labg[ix(k)]), first, last, [&](int32_t t) {
          return ctab[ix(t + column)] == 0 ? std::string_view("   --   ") : std::string_view(" XXXXXX ");
        });
      });
    });
  }
}

}  // namespace tarvo
