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

std::optional<std::string> ConvertitTable(const WorkbookSheet& table, OptionsConversion& o) {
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
    for (int16_t i = 0; i < F; ++i) {
      const CellText c = TextOfCell(table.Value(0, i));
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
  auto cells = std::vector<std::vector<std::string>>(size_t(R), std::vector<std::string>(size_t(F)));
  for (int32_t r = 0; r < R; ++r) {
    int missing = 0;
    for (int16_t i = 0; i < F; ++i) {
      if (o.choixObjets && !o.objetsCoches[size_t(i)]) {
        excluded[size_t(i)] = 1;
        continue;
      }
      CellText c = TextOfCell(table.Value(r, i));
      width[size_t(i)] = std::max(width[size_t(i)], Characters(c.text));
      missing += c.missing;
      // Rows of names at the top say nothing of the values below.
      if (c.word && r > leading) excluded[size_t(i)] = 1;
      cells[size_t(r)][size_t(i)] = std::move(c.text);
    }
    if (missing == kept) skipped[size_t(r)] = 1;
  }
  std::string out;
  for (int32_t r = 0; r < R; ++r) {
    if (skipped[size_t(r)]) continue;
    std::string line;
    for (int16_t i = 0; i < F; ++i) {
      if (excluded[size_t(i)] && o.supprimeNonNumeriques) continue;
      const std::string& t = cells[size_t(r)][size_t(i)];
      line += std::string(width[size_t(i)] - std::min(width[size_t(i)], Characters(t)), ' ') + t + ' ';
    }
    if (!line.empty()) out += line + "\r\n";
  }
  return out;
}

}  // namespace tarvo::data
