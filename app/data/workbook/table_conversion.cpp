#include "app/data/workbook/table_conversion.h"

#include <algorithm>

#include "app/data/workbook/large_memory.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace tarvo::data {
namespace {

// A cell's text in the data file, made again for each cell: its text points
// into the buffers of the one object used for every cell, into the sheet or
// into a constant.
struct CellText {
  std::string_view text;
  bool missing = false;
  bool word = false;  // a text that is not a number: the object holds text
  char number[vb::kCStrLength];
  std::string changed;
};

constexpr std::string_view kMissing = "1E306";

// A text field with a blank, a comma, a slash or an apostrophe goes between
// apostrophes, its apostrophes doubled, or the data reader would split it.
void Quote(std::string_view text, std::string& out) {
  out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
}

void TextOfCell(const WorkbookSheet& table, const WorkbookCell& cell, CellText& c) {
  c.missing = c.word = false;
  c.text = {};
  switch (cell.kind) {
    case WorkbookValue::Null: c.text = kMissing, c.missing = true; return;
    case WorkbookValue::Real: c.text = std::string_view(c.number, vb::CStr(cell.Number(), c.number)); return;
    case WorkbookValue::Text: {
      const std::string_view text = table.Text(cell);
      if (text == ".") c.text = kMissing, c.missing = true;
      else if (EstNumerique(text)) {
        if (text.find(',') == std::string_view::npos) c.text = text;
        else c.changed = RemplaceTexte(text, ",", "."), c.text = c.changed;
      } else {
        c.word = true;
        if (text.find_first_of(" ,/'") == std::string_view::npos) c.text = text;
        else Quote(text, c.changed), c.text = c.changed;
      }
      return;
    }
    default: return;
  }
}

size_t Characters(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The index of the last leading record that is not converted (-1 for none),
// or nothing when every record would be skipped.
std::optional<int32_t> LeadingRecords(const WorkbookSheet& table, const OptionsConversion& o) {
  const int32_t R = table.RecordCount();
  if (o.supprimeLignes) {
    const int32_t leading = vb::CLng(o.nombreLignes - 1);
    if (leading >= R - 1) return std::nullopt;
    return leading;
  }
  if (R == 0) return -1;
  // A first row of words and no number is the row of the sheet's field
  // names: no record, and its words say nothing of the objects below.
  bool words = false, number = false;
  CellText c;
  for (const WorkbookCell& cell : table.Cells()) {
    if (cell.record != 0) break;
    TextOfCell(table, cell, c);
    words = words || c.word;
    number = number || (!c.word && !c.missing && !c.text.empty());
  }
  return words && !number ? 0 : -1;
}

}  // namespace

std::optional<std::string> ConvertitTable(const WorkbookSheet& table, OptionsConversion& o,
                                          const WorkbookProgress& progress) {
  const int32_t R = table.RecordCount();
  const int16_t F = int16_t(table.FieldCount());
  std::vector<char> skipped(size_t(R), 0), excluded(size_t(F), 0);
  std::vector<size_t> width(size_t(F), 0);
  const std::optional<int32_t> leading = LeadingRecords(table, o);
  if (!leading) return std::nullopt;
  for (int32_t r = 0; r <= *leading; ++r) skipped[size_t(r)] = 1;
  o.objetsCoches.resize(size_t(F), false);
  int s = 0;
  if (o.choixObjets) {
    for (bool t : o.objetsCoches) s += t;
    if (s == 0) o.objetsCoches.assign(size_t(F), true);
    else if (s < F)
      for (int16_t i = 0; i < F; ++i) excluded[size_t(i)] = !o.objetsCoches[size_t(i)];
  }
  const int kept = s > 0 ? s : F;
  const auto converted = [&](int16_t i) { return !o.choixObjets || o.objetsCoches[size_t(i)]; };
  for (int16_t i = 0; i < F; ++i)
    if (!converted(i)) excluded[size_t(i)] = 1;
  const auto goOn = [&](double share) {
    if (progress && !progress(share)) throw WorkbookCancelled();
  };

  // Only the cells that exist are converted: an empty cell is "1E306", and a
  // record without a cell is all missing. The sheet may be sparse (one cell
  // far down and right), so no grid of every record and field is made. The
  // texts are made twice, for the widths and for the lines, so that no text
  // per cell is kept.
  const std::vector<WorkbookCell>& cells = table.Cells();
  std::vector<int32_t> present(size_t(F), 0);
  CellText c;
  for (size_t k = 0; k < cells.size();) {
    const int32_t r = cells[k].record;
    int missing = kept;
    for (; k < cells.size() && cells[k].record == r; ++k) {
      if (k % 65536 == 0) goOn(0.5 * double(k) / double(cells.size()));
      const int16_t i = int16_t(cells[k].field);
      if (!converted(i)) continue;
      TextOfCell(table, cells[k], c);
      width[size_t(i)] = std::max(width[size_t(i)], Characters(c.text));
      missing -= !c.missing;
      ++present[size_t(i)];
      // Rows of names at the top say nothing of the values below.
      if (c.word && r > *leading) excluded[size_t(i)] = 1;
    }
    if (missing == kept) skipped[size_t(r)] = 1;
  }
  for (int16_t i = 0; i < F; ++i)
    if (converted(i) && present[size_t(i)] < R) width[size_t(i)] = std::max(width[size_t(i)], kMissing.size());

  // Every written line has the same length: the size of the text is known
  // before it is made, and refused past its budget.
  const auto written = [&](int16_t i) { return !(excluded[size_t(i)] && o.supprimeNonNumeriques); };
  int64_t lineBytes = 0;
  for (int16_t i = 0; i < F; ++i)
    if (written(i)) lineBytes += int64_t(width[size_t(i)]) + 1;
  int64_t lines = 0;
  for (size_t k = 0; k < cells.size(); ++k)
    if ((k == 0 || cells[k].record != cells[k - 1].record) && !skipped[size_t(cells[k].record)]) ++lines;
  if (lineBytes > 0 && lines * (lineBytes + 2) > o.texteMaximal) {
    const std::string mb = std::to_string(o.texteMaximal >> 20), n = std::to_string(lines),
                      w = std::to_string(lineBytes);
    throw WorkbookError("Conversion refusée : le texte converti dépasserait " + mb + " Mo (" + n + " lignes de " +
                            w + " caractères)",
                        "Conversion refused: the converted text would exceed " + mb + " MB (" + n + " lines of " +
                            w + " characters)");
  }

  std::string out;
  out.reserve(size_t(lines * (lineBytes + 2)));
  AdviseLargePages(out.data(), out.capacity());
  const auto put = [&](int16_t i, std::string_view t) {
    out.append(width[size_t(i)] - std::min(width[size_t(i)], Characters(t)), ' ').append(t) += ' ';
  };
  for (size_t k = 0; k < cells.size();) {
    const int32_t r = cells[k].record;
    size_t end = k;
    while (end < cells.size() && cells[end].record == r) ++end;
    if (!skipped[size_t(r)]) {
      goOn(0.5 + 0.5 * double(k) / double(cells.size()));
      const size_t start = out.size();
      size_t next = k;
      for (int16_t i = 0; i < F; ++i) {
        const bool here = next < end && cells[next].field == i;
        if (here && converted(i)) TextOfCell(table, cells[next], c);
        if (here) ++next;
        if (!written(i)) continue;
        put(i, here && converted(i) ? c.text : converted(i) ? kMissing : std::string_view());
      }
      if (out.size() > start) out += "\r\n";
    }
    k = end;
  }
  return out;
}

std::vector<ObjetTexte> ObjetsTextes(const WorkbookSheet& table, const OptionsConversion& o) {
  std::vector<ObjetTexte> found;
  const std::optional<int32_t> leading = LeadingRecords(table, o);
  if (!o.supprimeNonNumeriques || !leading) return found;
  const size_t F = size_t(table.FieldCount());
  bool none = true;
  for (bool t : o.objetsCoches) none = none && !t;
  const auto converted = [&](size_t i) {
    return !o.choixObjets || none || (i < o.objetsCoches.size() && o.objetsCoches[i]);
  };
  std::vector<char> seen(F, 0);
  CellText c;
  for (const WorkbookCell& cell : table.Cells()) {
    const size_t i = size_t(cell.field);
    if (cell.record <= *leading || i >= F || seen[i] || !converted(i)) continue;
    TextOfCell(table, cell, c);
    if (!c.word) continue;
    seen[i] = 1;
    found.push_back({int16_t(i), cell.record, std::string(table.Text(cell))});
  }
  std::sort(found.begin(), found.end(), [](const ObjetTexte& a, const ObjetTexte& b) { return a.objet < b.objet; });
  return found;
}

}  // namespace tarvo::data
