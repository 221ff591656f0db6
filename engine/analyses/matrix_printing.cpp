// Printers of coefficient tables and packed symmetric matrices.
#include "engine/analyses/matrix_printing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language/edit_descriptor.h"
#include "engine/language/listing.h"
#include "engine/runtime/units.h"

namespace tarvo {

using std::int32_t;

namespace {

// Values per line the layouts are laid out for.
constexpr int32_t kTableValuesPerLine = 10;
constexpr int32_t kSymmetricValuesPerLine = 20;
// Page length that counts as endless when no paging is asked.
constexpr int32_t kUnpagedLength = 99999;

// The labels lie end to end without terminators: with length 8, label 3 is characters 16 to 23.
// The view points into the caller's array, which must outlive it.
std::string_view label(const char* labels, int32_t length, int32_t i) {
  return {labels + static_cast<std::size_t>(i - 1) * length, static_cast<std::size_t>(length)};
}

int32_t pageLength(int32_t paging) { return paging != 0 ? lstctl.pageLength : kUnpagedLength; }

// Rows that still fit on the page; at least one, so that every loop advances.
int32_t chunkRows(int32_t left, int32_t length) {
  // Once linesUsed has passed the page length the difference is negative; the outer max still
  // gives one row.
  return std::max(1, std::min(left, length - lstctl.linesUsed));
}

void blankLine(fio::Unit& out) { out.write("(A)", {" "}); }

// The one layout of PrtMat and PrtMRC: value(i, j) at printed row i, column j.
void printTable(int32_t unit, int32_t paging, int32_t rows, int32_t cols,
                const std::function<double(int32_t, int32_t)>& value,
                const std::function<std::string_view(int32_t)>& rowLabel,
                const std::function<std::string_view(int32_t)>& colLabel) {
  auto& out = fio::units()[unit];
  const int32_t length = pageLength(paging);
  // A column takes 14 positions in the heading and in the rows. At width 80, (80 - 11) / 14 gives
  // 4 columns. The upper bound of 10 matches the repeat count in the header format.
  const int32_t perBlock =
      std::clamp((lstctl.width - 11) / 14, int32_t{1}, kTableValuesPerLine);
  const fio::Format header("(10X,10(2X,A8,4X))");
  const std::string hyphens(8, '-');
  for (int32_t first = 1; first <= cols; first += perBlock) {
    const int32_t last = std::min(first + perBlock - 1, cols);
    const bool firstBlock = first == 1;
    // Room for the heading lines and at least one row, so that a heading does not end a page: 2 +
    // 1 lines, and one more for the blank line before later blocks.
    if (paging != 0) NEWPAG(firstBlock ? 3 : 4, 0);
    if (!firstBlock) blankLine(out);
    std::vector<fio::Value> labels, underline;
    for (int32_t j = first; j <= last; ++j) {
      labels.emplace_back(colLabel(j));
      underline.emplace_back(std::string_view(hyphens));
    }
    out.write(header, labels);
    out.write(header, underline);
    lstctl.linesUsed += firstBlock ? 2 : 3;
    // The inner loop advances i. The column heading is written once per block and is not repeated
    // after a page break.
    for (int32_t i = 1; i <= rows;) {
      const int32_t chunk = chunkRows(rows - i + 1, length);
      for (int32_t k = 0; k < chunk; ++k, ++i) {
        std::vector<fio::Value> items{rowLabel(i)};
        std::vector<double> values;
        for (int32_t j = first; j <= last; ++j) values.push_back(value(i, j));
        // The format is built anew for every row, since the descriptors are fitted to that row's
        // own values.
        std::string row = "(1X,A8,1X";
        for (const std::string& descriptor : FittingGeneralRow(values, 14, 7)) row += "," + descriptor;
        items.insert(items.end(), values.begin(), values.end());
        out.write(fio::Format(row + ")"), items);
      }
      lstctl.linesUsed += chunk;
      if (i <= rows && paging != 0) NEWPAG(0, 1);
    }
  }
}

}  // namespace

double DivDef(double x, double y, double v) { return std::fabs(y) > 0.0 ? x / y : v; }

// The matrix is stored by columns: a(i, j) is at (i - 1) + (j - 1) * ld. ld may exceed nrow, and
// the product is formed in size_t so that it does not overflow 32 bits.
void PrtMat(int32_t unit, int32_t paging, const double* a, int32_t ld, int32_t nrow,
            int32_t ncol, const char* rowlabels, const char* collabels, int32_t rowLabelLength,
            int32_t colLabelLength) {
  printTable(
      unit, paging, nrow, ncol,
      [&](int32_t i, int32_t j) { return a[(i - 1) + static_cast<std::size_t>(j - 1) * ld]; },
      [&](int32_t i) { return label(rowlabels, rowLabelLength, i); },
      [&](int32_t j) { return label(collabels, colLabelLength, j); });
}

void PrtMRC(int32_t unit, int32_t paging, const double* a, int32_t ld, int32_t nrow,
            int32_t ncol, const char* rowlabels, const char* collabels, int32_t rowLabelLength,
            int32_t colLabelLength) {
  // Rows and columns change places in the counts, the value function and the labels together.
  // ZepCal's call with nrow = p and ncol = 1 thus prints a single row with p values across.
  printTable(
      unit, paging, ncol, nrow,
      [&](int32_t t, int32_t j) { return a[(j - 1) + static_cast<std::size_t>(t - 1) * ld]; },
      [&](int32_t t) { return label(collabels, colLabelLength, t); },
      [&](int32_t j) { return label(rowlabels, rowLabelLength, j); });
}

void PrtSym(int32_t unit, int32_t paging, const double* s, int32_t n, const char* labels,
            int32_t corr, const char* title, int32_t tlen, int32_t labelLength,
            int32_t titleLength) {
  auto& out = fio::units()[unit];
  // The packed matrix holds the upper triangle by columns, and the branch swaps the indexes for i
  // > j. S(2, 3) and S(3, 2) both read s[1 + 3] = s[4].
  auto S = [s](int32_t i, int32_t j) {
    return i <= j ? s[i - 1 + j * (j - 1) / 2] : s[j - 1 + i * (i - 1) / 2];
  };
  if (paging != 0) NEWPAG(6, 0);
  const int32_t length = pageLength(paging);

  // The title need not be terminated, so its shown length is held within the buffer; the underline
  // stops at 50 characters.
  const int32_t shown = std::clamp(tlen, int32_t{0}, titleLength);
  blankLine(out);
  out.write("(1X,A)", {std::string_view(title, shown)});
  out.write("(1X,A)", {std::string(std::min(shown, int32_t{50}), '=')});
  lstctl.linesUsed += 3;

  // The field of the largest magnitude; a value that fills it, as the largest
  // negative one does, goes behind a blank in one column less.
  std::string field = "F9.4", narrower = field;
  if (corr == 0) {
    double largest = 0.0;
    for (int32_t k = 0; k < n * (n + 1) / 2; ++k) largest = std::max(largest, std::fabs(s[k]));
    const double tiny = largest > 1e-20 ? 1e-30 : DBL_MIN;
    // The magnitude is passed with a minus sign so that the field chosen also has room for the
    // sign.
    field = EDITFE(9, -5, -largest, tiny);
    narrower = "1X," + EDITFE(8, -5, -largest, tiny);
  }
  const auto descriptor = [&](double v) {
    // The value is formatted once just to look at its first character. If that is not blank, the
    // number would touch the column before it, and the narrower form is taken.
    return fio::FormatText("(" + field + ")", {v}).front() == ' ' ? field : narrower;
  };
  const fio::Format header("(9X,20(1X,A8))");

  // Label and values each take 9 positions. At width 132, (132 - 9) / 9 gives 13 columns.
  const int32_t perBlock =
      std::clamp((lstctl.width - 9) / 9, int32_t{1}, kSymmetricValuesPerLine);
  for (int32_t first = 1; first <= n; first += perBlock) {
    const int32_t last = std::min(first + perBlock - 1, n);
    if (first > 1) {
      if (paging != 0) NEWPAG(4, 0);
      blankLine(out);
      lstctl.linesUsed += 1;
    }
    // Rows start at the block's first column, as the lower triangle has nothing above it. With n =
    // 20 and 13 columns per block, the second block holds rows and columns 14 to 20. The heading
    // is inside this loop and so comes again after a page break.
    for (int32_t r = first; r <= n;) {
      std::vector<fio::Value> heads;
      for (int32_t c = first; c <= last; ++c) heads.emplace_back(label(labels, labelLength, c));
      out.write(header, heads);
      lstctl.linesUsed += 1;
      // Taken after the heading was counted, so that the chunk fills only what the heading left.
      const int32_t chunk = chunkRows(n - r + 1, length);
      for (int32_t k = 0; k < chunk; ++k, ++r) {
        std::vector<fio::Value> items{label(labels, labelLength, r)};
        std::string row = "(1X,A8";
        for (int32_t c = first; c <= std::min(r, last); ++c) {
          // A negative variance can make the root not a number; DivDef's comparison then fails and
          // 9.9999 is printed, as for a zero variance.
          const double v = corr == 0 ? S(c, r) : DivDef(S(c, r), std::sqrt(S(r, r) * S(c, c)), 9.9999);
          items.emplace_back(v);
          row += "," + descriptor(v);
        }
        out.write(fio::Format(row + ")"), items);
      }
      lstctl.linesUsed += chunk;
      if (r <= n) {
        if (paging != 0) NEWPAG(0, 1);
        blankLine(out);
        lstctl.linesUsed += 1;
      }
    }
  }
}

}  // namespace tarvo
