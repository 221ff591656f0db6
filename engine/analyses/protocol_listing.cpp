/*
 * Prints a comparison's derived protocol on the paged listing, reading each subject's record back
 * from an unformatted unit. The overload that takes a ComparisonAnalysis fills a ProtocolListing
 * from the derived variables or from their reduced form and passes it to the other, which rewinds
 * the unit, writes title and header, then loops over the records. Both of its branches read the
 * same record layout, so the records on the unit must agree with the lengths of the two value
 * buffers. Group weights, the number of subjects and the page width come from shared state that
 * must be set before the call.
 */
#include "engine/analyses/protocol_listing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/analyses/analysis_driver.h"
#include "engine/analyses/analysis_state.h"
#include "engine/analyses/listing_pages.h"
#include "engine/language/listing.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/runtime/io_error.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;
using std::int64_t;

namespace {

std::size_t ix(int64_t i) { return static_cast<std::size_t>(i); }

// The labels stand one after the other without a terminator, so the length of 8 must be given; a
// plain C string would run on into the next label.
std::string Label(const char* text) { return std::string(text, 8); }

// The repeat count of a run-time edit format, in two columns.
std::string Repeat(int32_t k) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%2d", k);
  return digits;
}

}  // namespace

void ZepLis(const ProtocolListing& in) {
  const PagedListing out(lstunt, 0);
  std::vector<double> factors(ix(dsgn.ngfac1)), values(ix(std::max(in.nval, 1)));
  NEWPAG(0, 1);
  std::string_view title = popts.cmptit;
  // On an all-blank title find_last_not_of gives npos, and npos + 1 wraps to 0: the title becomes
  // empty.
  title = title.substr(0, title.find_last_not_of(' ') + 1);
  title = title.substr(0, ix(std::max(0, std::min(static_cast<int32_t>(title.size()), lstctl.width - 1))));
  out.record(" " + std::string(title));
  out.record("  ");
  out.record(Tr({" Protocole d\xe9riv\xe9", " Derived Protocol"}));
  out.record(" " + std::string(16, '='));

  auto& unit = fio::units()[in.unit];
  unit.rewind();
  const std::string head(Tr({"' Sujet    Groupe  '", "' Subject  Group  '"}));
  // T19 puts the labels at column 19 in both languages, whatever the length of the heading. 3X, a
  // label of 8 and 4X fill 15 columns, the width of the G15.7 values below.
  const auto header = [&](int32_t k) {
    return "('  '/" + head + ",(T19," + Repeat(k) + "(3X,A,4X)))";
  };
  const std::string weightLabel = "  Poids ";
  const auto ybar1 = [&](int32_t j) { return in.ybar[ix(int64_t{j - 1} * in.ndim)]; };
  const int32_t G = cmpst.ngused;

  if (popts.prodfl != 0 && in.nval == 1) {
    double m = 0;
    if (runst.gpond == 1) {
      for (int32_t j = 1; j <= G; ++j) m += ybar1(j);
      m /= G;
    } else {
      double sum = 0;
      for (int32_t j = 1; j <= G; ++j) {
        m += ag[ix(in.supg[j])] * ybar1(j);
        sum += ag[ix(in.supg[j])];
      }
      m /= sum;
    }
    // Half the width of the picture: three within-group standard deviations, or plain 3 when
    // discon is set.
    const double h = cmpst.discon != 0 ? 3.0 : 3 * std::sqrt(in.ys2[0]);
    const double lo = m - h, hi = m + h, step = 2 * h / 29;
    const std::string_view weighting =
        runst.gpond == 1 ? Tr({"(equipond\xe9ration)", "(equal weights)"}) : Tr({"(pond. effectifs)", "(size weights) "});
    out.write("(4X,2A)", {"*", Tr({" = Sujet", " = Subject"})});
    out.write("(4X,2A)", {"O", Tr({" = Moyenne du groupe", " = Group mean"})});
    out.write("(4X,4A,G15.7)", {":", Tr({" = Moyenne g\xe9n\xe9rale ", " = Grand mean "}), weighting, " =", m});
    out.write("(4X,2A,G15.7,A,F3.1,A)", {"|", Tr({" = Moyenne g\xe9n\xe9rale +/-", " = Grand mean +/-"}), h, " (", 3.0,
                                        Tr({" \xe9" "carts-types intra)", " within standard deviations)"})});
    out.write(header(2), {weightLabel, Label(in.labels)});
    out.record("   ");
    // Column of y from the centre, -14 to 14. With h = 3 the step is 6/29, so y = m + 1 gives
    // 4.83, rounded to 5. With h = 0 one of the two bounds applies, so the zero step is never
    // divided by.
    const auto position = [&](double y) -> int32_t {
      if (y >= hi) return 14;
      if (y <= lo) return -14;
      return static_cast<int32_t>(std::lround((y - m) / step));
    };
    std::string picture(29, ' ');
    char label[8];
    double f = 0, groupWeight = 0;
    int32_t g = 0;
    for (int32_t s = 0; s < pbrec.ngarde && !unit.atEnd(); ++s) {
      try {
        unit.readUnformatted({std::span<char>(label, 8), f, groupWeight, g, std::span<double>(factors),
                              std::span<double>(values)});
      } catch (const fio::IoError&) {
        break;
      }
      const int32_t pg = position(ybar1(in.gsup[g])) + 14, ps = position(values[0]) + 14;
      // The frame is redrawn for each subject because blanking the two marks may have erased part
      // of it. The star is set last and hides the group mean in the same column.
      picture[0] = picture[28] = '|';
      picture[14] = ':';
      picture[ix(pg)] = 'O';
      picture[ix(ps)] = '*';
      NEWPAG(1, 0);
      out.write("(1X,A8,1X,A8,2G15.7,1X,A)",
                {std::string(label, 8), Label(labg[ix(g)].data()), groupWeight, values[0], picture});
      picture[ix(pg)] = picture[ix(ps)] = ' ';
    }
  } else {
    const int32_t k = std::max(1, (lstctl.width - 18) / 15);
    std::vector<std::string> labels;
    for (int32_t i = 0; i < in.nval; ++i) labels.push_back(Label(in.labels + 8 * i));
    std::vector<fio::Value> items{weightLabel};
    for (const std::string& label : labels) items.emplace_back(label);
    out.write(fio::Format(header(k)), items);
    out.record("   ");
    // When values remain, the format starts again at the inner group, so continuation lines also
    // begin at column 19.
    const fio::Format line("(1X,A8,1X,A8,(T19," + Repeat(k) + "G15.7))");
    char label[8];
    double f = 0, groupWeight = 0;
    int32_t g = 0;
    for (int32_t s = 0; s < pbrec.ngarde && !unit.atEnd(); ++s) {
      try {
        unit.readUnformatted({std::span<char>(label, 8), f, groupWeight, g, std::span<double>(factors),
                              std::span<double>(values)});
      } catch (const fio::IoError&) {
        break;
      }
      // The weight and nval values take nval / k + 1 lines: with k = 4 and nval = 4, five numbers
      // need 2 lines.
      NEWPAG(in.nval / k + 1, 0);
      std::vector<fio::Value> row{std::string_view(label, 8), std::string_view(labg[ix(g)].data(), 8), groupWeight};
      for (int32_t i = 0; i < in.nval; ++i) row.emplace_back(values[ix(i)]);
      out.write(line, row);
    }
  }
  // Column 1 is the carriage control: the two characters follow it.
  out.record(" ]]");
}

void ZepLis(const ComparisonAnalysis& a, int32_t reduced) {
  ProtocolListing in;
  in.gsup = gsup.data();
  in.supg = a.supg.data();
  in.ys2 = a.st.ys2.data();
  if (reduced == 0) {
    in.unit = a.derivedUnit;
    in.ybar = a.st.ybar.data();
    in.ndim = cmpst.ndim;
    in.labels = a.derivedLabels.data();
    in.nval = cmpst.ncocc * a.nv;
  } else {
    in.unit = a.derivedUnit;
    in.ybar = a.zbar.data();
    in.ndim = cmpst.nkroot;
    in.labels = a.eign.data();
    in.nval = cmpst.nkroot;
  }
  ZepLis(in);
}

}  // namespace tarvo
