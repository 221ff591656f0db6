#include "app/data/workbook/table_conversion.h"

#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

namespace tarvo::data {
namespace {

struct CellText {
  std::string text;
  bool missing = false;
  bool word = false;  // a text that is not a number: the object holds text
};

// A text field with a blank, a comma, a slash or an apostrophe goes between
// apostrophes, its apostrophes doubled, or the data reader would split it.
std::string Quoted(const std::string& text) {
  if (text.find_first_of(" ,/'") == std::string::npos) return text;
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

CellText TextOfCell(const WorkbookValue& v) {
  switch (v.kind) {
    case WorkbookValue::Null: return {"1E306", true, false};
    case WorkbookValue::Real: return {vb::CStr(v.number), false, false};
    case WorkbookValue::Text:
      if (v.text == ".") return {"1E306", true, false};
      if (EstNumerique(v.text)) return {RemplaceTexte(v.text, ",", "."), false, false};
      return {Quoted(v.text), false, true};
    default: return {};
  }
}

size_t Characters(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::optional<std::string> ConvertitTable(const WorkbookSheet& table, OptionsConversion& o,
                                          const WorkbookProgress& progress) {
  const int32_t R = table.RecordCount();
  const int16_t F = int16_t(table.FieldCount());
  std::vector<char> skipped(size_t(R), 0), excluded(size_t(F), 0);
  std::vector<size_t> width(size_t(F), 0);
  int32_t leading = -1;
  if (o.supprimeLignes) {
    leading = vb::CLng(o.nombreLignes - 1);
    if (leading >= R - 1) return std::nullopt;
    for (int32_t r = 0; r <= leading; ++r) skipped[size_t(r)] = 1;
  } else if (R > 0) {
    // A first row of words and no number is the row of the sheet's field
    // names: no record, and its words say nothing of the objects below.
    bool words = false, number = false;
    for (const WorkbookCell& cell : table.Cells()) {
      if (cell.record != 0) break;
      const CellText c = TextOfCell(cell.value);
      words = words || c.word;
      number = number || (!c.word && !c.missing && !c.text.empty());
    }
    if (words && !number) {
      leading = 0;
      skipped[0] = 1;
    }
  }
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
  // far down and right), so no grid of every record and field is made.
  const std::vector<WorkbookCell>& cells = table.Cells();
  std::vector<std::string> texts(cells.size());
  std::vector<int32_t> present(size_t(F), 0);
  const std::string kMissing = "1E306", kNone;
  for (size_t k = 0; k < cells.size();) {
    const int32_t r = cells[k].record;
    int missing = kept;
    for (; k < cells.size() && cells[k].record == r; ++k) {
      if (k % 65536 == 0) goOn(0.5 * double(k) / double(cells.size()));
      const int16_t i = int16_t(cells[k].field);
      if (!converted(i)) continue;
      CellText c = TextOfCell(cells[k].value);
      width[size_t(i)] = std::max(width[size_t(i)], Characters(c.text));
      missing -= !c.missing;
      ++present[size_t(i)];
      // Rows of names at the top say nothing of the values below.
      if (c.word && r > leading) excluded[size_t(i)] = 1;
      texts[k] = std::move(c.text);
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
  for (size_t k = 0; k < cells.size();) {
    const int32_t r = cells[k].record;
    size_t end = k;
    while (end < cells.size() && cells[end].record == r) ++end;
    if (!skipped[size_t(r)]) {
      goOn(0.5 + 0.5 * double(k) / double(cells.size()));
      std::string line;
      size_t next = k;
      for (int16_t i = 0; i < F; ++i) {
        const bool here = next < end && cells[next].field == i;
        const std::string* t = &kMissing;
        if (here) t = &texts[next++];
        else if (!converted(i)) t = &kNone;
        if (!written(i)) continue;
        line.append(width[size_t(i)] - std::min(width[size_t(i)], Characters(*t)), ' ').append(*t) += ' ';
      }
      if (!line.empty()) out += line + "\r\n";
    }
    k = end;
  }
  return out;
}

}  // namespace tarvo::data
