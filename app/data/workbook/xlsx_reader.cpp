// The ".xlsx" reader: the zip package's workbook part names the sheets and
// their parts, the shared strings and the styles that mark dates, then each
// sheet part gives its cells. Every part is parsed as it is inflated, so a
// part that claims a huge size costs no memory up front.
#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/data/workbook/workbook.h"

namespace tarvo::data {

void CheckRegularFile(const std::string& path);
WorkbookError RefusBudget(const std::string& french, const std::string& english, const std::string& path);
void CheckSheets(const Workbook& book, const std::string& path);
void CheckRange(const std::string& sheet, int64_t records, int64_t fields, const WorkbookBudget& budget,
                const std::string& path);

namespace {

constexpr int32_t kMaxRows = 1048576, kMaxCols = 16384;

WorkbookError MissingSheet(const std::string& name) {
  return WorkbookError("Classeur incomplet : la feuille " + name + " manque",
                       "Incomplete workbook: the sheet " + name + " is missing");
}

WorkbookError SheetTooLarge(const std::string& name) {
  return WorkbookError("Feuille trop grande : " + name, "Sheet too large: " + name);
}

struct Zip {
  zip_t* z = nullptr;
  ~Zip() {
    if (z) zip_discard(z);
  }
};

using Attrs = const XML_Char**;

const char* Attr(Attrs a, const char* name) {
  for (; a && a[0]; a += 2)
    if (std::strcmp(a[0], name) == 0) return a[1];
  return nullptr;
}

// The local name of an element, without its namespace prefix.
std::string Local(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}

struct Handlers {
  std::function<void(const std::string&, Attrs)> start;
  std::function<void(const std::string&)> end;
  std::function<void(const char*, int)> text;
};

// What the reading of one workbook has spent of its budget.
struct Reading {
  zip_t* z = nullptr;
  std::string path;
  const WorkbookBudget& budget;
  const WorkbookProgress& progress;
  int64_t bytes = 0, expected = 1, cells = 0, textBytes = 0;

  void Refuse(const std::string& french, const std::string& english) const {
    throw RefusBudget(french, english, path);
  }
  void CountCell() {
    if (++cells > budget.cells)
      Refuse("plus de " + std::to_string(budget.cells) + " cellules",
             "more than " + std::to_string(budget.cells) + " cells");
  }
  void CountText(size_t n) {
    textBytes += int64_t(n);
    if (textBytes > budget.textBytes)
      Refuse("plus de " + std::to_string(budget.textBytes >> 20) + " Mo de textes dans les cellules",
             "more than " + std::to_string(budget.textBytes >> 20) + " MB of text in the cells");
  }
  void Inflated(const std::string& part, int64_t partBytes, int64_t n) {
    bytes += n;
    if (partBytes > budget.partBytes)
      Refuse("la partie " + part + " dépasse " + std::to_string(budget.partBytes >> 20) +
                 " Mo une fois décompressée",
             "the part " + part + " exceeds " + std::to_string(budget.partBytes >> 20) + " MB once inflated");
    if (bytes > budget.totalBytes)
      Refuse("plus de " + std::to_string(budget.totalBytes >> 20) + " Mo à décompresser",
             "more than " + std::to_string(budget.totalBytes >> 20) + " MB to inflate");
    if (progress && !progress(std::min(1.0, double(bytes) / double(std::max(expected, bytes)))))
      throw WorkbookCancelled();
  }
  // The inflated size the package claims for a part; -1 when it has none.
  int64_t ClaimedSize(const std::string& name) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, name.c_str(), ZIP_FL_NOCASE, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return -1;
    return int64_t(std::min<zip_uint64_t>(st.size, zip_uint64_t(INT64_MAX)));
  }
};

// Parses one part; false when the package has no such part. The part's size
// is counted as it is inflated, whatever its header claims.
bool ParsePart(Reading& reading, const std::string& name, Handlers& h) {
  zip_int64_t index = zip_name_locate(reading.z, name.c_str(), ZIP_FL_NOCASE);
  if (index < 0) return false;
  reading.Inflated(name, std::max<int64_t>(reading.ClaimedSize(name), 0), 0);
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(reading.z, zip_uint64_t(index), 0),
                                                       zip_fclose);
  if (!f) throw WorkbookError("Partie illisible du classeur : " + name, "Unreadable part of the workbook: " + name);
  std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> p(XML_ParserCreate("UTF-8"), XML_ParserFree);
  XML_SetUserData(p.get(), &h);
  XML_SetElementHandler(
      p.get(),
      [](void* u, const XML_Char* n, Attrs a) {
        auto* hh = static_cast<Handlers*>(u);
        if (hh->start) hh->start(Local(n), a);
      },
      [](void* u, const XML_Char* n) {
        auto* hh = static_cast<Handlers*>(u);
        if (hh->end) hh->end(Local(n));
      });
  XML_SetCharacterDataHandler(p.get(), [](void* u, const XML_Char* s, int len) {
    auto* hh = static_cast<Handlers*>(u);
    if (hh->text) hh->text(s, len);
  });
  char buffer[65536];
  int64_t partBytes = 0;
  for (;;) {
    zip_int64_t n = zip_fread(f.get(), buffer, sizeof buffer);
    if (n < 0) throw WorkbookError("Partie endommagée du classeur : " + name, "Damaged part of the workbook: " + name);
    partBytes += n;
    reading.Inflated(name, partBytes, n);
    if (XML_Parse(p.get(), buffer, int(n), n == 0) != XML_STATUS_OK)
    {
      const std::string why = XML_ErrorString(XML_GetErrorCode(p.get()));
      throw WorkbookError("XML incorrect dans " + name + " : " + why, "Incorrect XML in " + name + ": " + why);
    }
    if (n == 0) return true;
  }
}

bool ToInt(const char* s, long long& out) {
  if (!s) return false;
  auto [end, ec] = std::from_chars(s, s + std::strlen(s), out);
  return ec == std::errc() && *end == 0;
}

// Date and time formats: the built-in numbers, or a code with a date or time
// letter outside quotes, brackets and escapes.
bool IsDateFormat(long long id, const std::string& code) {
  if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
    return true;
  bool quoted = false;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == '\\') ++i;
    else if (c == '[') {
      size_t close = code.find(']', i);
      if (close == std::string::npos) return false;
      std::string inside = code.substr(i + 1, close - i - 1);
      if (inside == "h" || inside == "hh" || inside == "m" || inside == "mm" || inside == "s" || inside == "ss")
        return true;
      i = close;
    } else if (std::strchr("dmyhsDMYHS", c)) return true;
  }
  return false;
}

// "BC12" as row 11, column 54; false for a reference out of the sheet's limits.
bool ParseRef(const char* ref, int32_t& row, int32_t& col) {
  if (!ref) return false;
  long long c = 0, r = 0;
  const char* p = ref;
  for (; *p >= 'A' && *p <= 'Z'; ++p) {
    c = c * 26 + (*p - 'A' + 1);
    if (c > kMaxCols) return false;
  }
  if (p == ref) return false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    r = r * 10 + (*p - '0');
    if (r > kMaxRows) return false;
  }
  if (*p || r == 0) return false;
  row = int32_t(r - 1);
  col = int32_t(c - 1);
  return true;
}

std::string PartPath(const std::string& target) {
  if (!target.empty() && target[0] == '/') return target.substr(1);
  return "xl/" + target;
}

}  // namespace

Workbook ReadXlsx(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget) {
  CheckRegularFile(path);
  Zip zip;
  int err = 0;
  zip.z = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (!zip.z) {
    zip_error_t e;
    zip_error_init_with_code(&e, err);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    throw WorkbookError("Le fichier n'est pas un classeur Excel (" + text + ") : " + path,
                        "The file is not an Excel workbook (" + text + "): " + path);
  }
  Reading reading{zip.z, path, budget, progress};
  for (const char* part : {"xl/workbook.xml", "xl/_rels/workbook.xml.rels"})
    reading.expected += std::max<int64_t>(reading.ClaimedSize(part), 0);

  std::vector<std::pair<std::string, std::string>> sheets;  // name, relationship
  std::map<std::string, std::string> targets;
  {
    Handlers h;
    h.start = [&](const std::string& n, Attrs a) {
      if (n != "sheet") return;
      if (int64_t(sheets.size()) >= budget.sheets)
        reading.Refuse("plus de " + std::to_string(budget.sheets) + " feuilles",
                       "more than " + std::to_string(budget.sheets) + " sheets");
      const char* name = Attr(a, "name");
      const char* id = Attr(a, "r:id");
      if (!id)
        for (Attrs q = a; q && q[0]; q += 2)
          if (Local(q[0]) == "id") id = q[1];
      sheets.emplace_back(name ? name : "", id ? id : "");
    };
    if (!ParsePart(reading, "xl/workbook.xml", h))
      throw WorkbookError("Le fichier n'est pas un classeur Excel : " + path,
                          "The file is not an Excel workbook: " + path);
    Handlers rels;
    rels.start = [&](const std::string& n, Attrs a) {
      const char* id = Attr(a, "Id");
      const char* target = Attr(a, "Target");
      if (n != "Relationship") return;
      reading.CountCell();
      if (id && target) targets[id] = target;
    };
    if (!ParsePart(reading, "xl/_rels/workbook.xml.rels", rels))
      throw WorkbookError("Classeur incomplet : " + path, "Incomplete workbook: " + path);
  }
  for (const char* part : {"xl/sharedStrings.xml", "xl/styles.xml"})
    reading.expected += std::max<int64_t>(reading.ClaimedSize(part), 0);
  for (const auto& [name, id] : sheets) {
    auto t = targets.find(id);
    if (t != targets.end()) reading.expected += std::max<int64_t>(reading.ClaimedSize(PartPath(t->second)), 0);
  }

  std::vector<std::string> strings;
  {
    Handlers h;
    std::string current;
    int depth = 0;  // inside <si>; phonetic runs are left out
    bool inText = false, phonetic = false;
    h.start = [&](const std::string& n, Attrs) {
      if (n == "si") current.clear(), depth = 1, reading.CountCell();
      else if (n == "rPh") phonetic = true;
      else if (n == "t" && depth && !phonetic) inText = true;
    };
    h.end = [&](const std::string& n) {
      if (n == "si") strings.push_back(current), depth = 0;
      else if (n == "rPh") phonetic = false;
      else if (n == "t") inText = false;
    };
    h.text = [&](const char* s, int len) {
      if (inText) current.append(s, size_t(len)), reading.CountText(size_t(len));
    };
    ParsePart(reading, "xl/sharedStrings.xml", h);
  }

  std::vector<bool> dateStyles;
  {
    std::map<long long, std::string> codes;
    std::vector<long long> xfs;
    bool inXfs = false;
    Handlers h;
    h.start = [&](const std::string& n, Attrs a) {
      long long id = 0;
      if (n == "numFmt" || n == "xf") reading.CountCell();
      if (n == "numFmt" && ToInt(Attr(a, "numFmtId"), id)) {
        const char* code = Attr(a, "formatCode");
        codes[id] = code ? code : "";
      } else if (n == "cellXfs") inXfs = true;
      else if (n == "xf" && inXfs) xfs.push_back(ToInt(Attr(a, "numFmtId"), id) ? id : 0);
    };
    h.end = [&](const std::string& n) {
      if (n == "cellXfs") inXfs = false;
    };
    ParsePart(reading, "xl/styles.xml", h);
    for (long long id : xfs) dateStyles.push_back(IsDateFormat(id, codes.count(id) ? codes[id] : ""));
  }

  Workbook book;
  for (const auto& [name, id] : sheets) {
    WorkbookSheet sheet;
    sheet.name = name;
    auto t = targets.find(id);
    if (t == targets.end()) throw MissingSheet(name);
    int32_t row = -1, col = -1;
    std::string type, value, inlineText;
    bool inCell = false, inValue = false, inInline = false, date = false;
    Handlers h;
    h.start = [&](const std::string& n, Attrs a) {
      if (n == "row") {
        long long r = 0;
        row = ToInt(Attr(a, "r"), r) && r >= 1 && r <= kMaxRows ? int32_t(r - 1) : row + 1;
        if (row >= kMaxRows) throw SheetTooLarge(name);
        col = -1;
      } else if (n == "c") {
        reading.CountCell();
        int32_t r = 0, c = 0;
        if (ParseRef(Attr(a, "r"), r, c)) row = r, col = c;
        else ++col;
        if (row < 0) row = 0;
        if (col >= kMaxCols) throw SheetTooLarge(name);
        const char* ty = Attr(a, "t");
        type = ty ? ty : "n";
        long long s = 0;
        date = ToInt(Attr(a, "s"), s) && s >= 0 && size_t(s) < dateStyles.size() && dateStyles[size_t(s)];
        value.clear();
        inlineText.clear();
        inCell = true;
      } else if (inCell && n == "v") inValue = true;
      else if (inCell && n == "t") inInline = true;
    };
    h.text = [&](const char* s, int len) {
      if (inValue) value.append(s, size_t(len));
      else if (inInline) inlineText.append(s, size_t(len));
    };
    h.end = [&](const std::string& n) {
      if (n == "v") inValue = false;
      else if (n == "t") inInline = false;
      else if (n == "c" && inCell) {
        inCell = false;
        WorkbookValue v;
        if (type == "inlineStr") {
          v.kind = WorkbookValue::Text;
          v.text = inlineText;
        } else if (value.empty()) {
          v.kind = WorkbookValue::Null;
        } else if (type == "s") {
          long long i = 0;
          if (!ToInt(value.c_str(), i) || i < 0 || size_t(i) >= strings.size())
            throw WorkbookError("Texte partagé manquant dans la feuille " + name,
                                "Shared text missing in the sheet " + name);
          v.kind = WorkbookValue::Text;
          v.text = strings[size_t(i)];
        } else if (type == "str") {
          v.kind = WorkbookValue::Text;
          v.text = value;
        } else if (type == "n" && !date) {
          const char* b = value.c_str();
          auto [end, ec] = std::from_chars(b, b + value.size(), v.number);
          if (ec != std::errc() || end != b + value.size())
            throw WorkbookError("Nombre incorrect dans la feuille " + name, "Incorrect number in the sheet " + name);
          v.kind = WorkbookValue::Real;
        } else {
          v.kind = WorkbookValue::Other;
        }
        reading.CountText(v.text.size());
        sheet.Set(row, col, std::move(v));
      }
    };
    if (!ParsePart(reading, PartPath(t->second), h))
      throw MissingSheet(name);
    CheckRange(name, sheet.RecordCount(), sheet.FieldCount(), budget, path);
    book.sheets.push_back(std::move(sheet));
  }
  CheckSheets(book, path);
  return book;
}

}  // namespace tarvo::data
