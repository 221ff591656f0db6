// The ".xlsx" reader: the zip package's workbook part names the sheets and
// their parts, the shared strings and the styles that mark dates, then each
// sheet part gives its cells. Every part is parsed as it is inflated, so a
// part that claims a huge size costs no memory up front.
#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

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
const char* Local(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? colon + 1 : name;
}

bool Is(const char* name, const char* local) { return std::strcmp(name, local) == 0; }

// What one part's elements and texts do; names come without their prefix.
class Handlers {
 public:
  virtual ~Handlers() = default;
  virtual void Start(const char* name, Attrs a) = 0;
  virtual void End(const char* name) = 0;
  virtual void Text(const char* text, int length) = 0;
};

// Handlers of three calls; Ignored where a part needs none.
template <typename OnStart, typename OnEnd, typename OnText>
class Calls : public Handlers {
 public:
  Calls(OnStart start, OnEnd end, OnText text) : start_(start), end_(end), text_(text) {}
  void Start(const char* name, Attrs a) override { start_(name, a); }
  void End(const char* name) override { end_(name); }
  void Text(const char* text, int length) override { text_(text, length); }

 private:
  OnStart start_;
  OnEnd end_;
  OnText text_;
};
constexpr auto Ignored = [](auto&&...) {};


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
      p.get(), [](void* u, const XML_Char* n, Attrs a) { static_cast<Handlers*>(u)->Start(Local(n), a); },
      [](void* u, const XML_Char* n) { static_cast<Handlers*>(u)->End(Local(n)); });
  XML_SetCharacterDataHandler(
      p.get(), [](void* u, const XML_Char* s, int len) { static_cast<Handlers*>(u)->Text(s, len); });
  // Inflated straight into the parser's own buffer.
  constexpr int kChunk = 65536;
  int64_t partBytes = 0;
  for (;;) {
    void* buffer = XML_GetBuffer(p.get(), kChunk);
    if (!buffer) throw WorkbookError("Mémoire insuffisante pour lire " + name, "Insufficient memory to read " + name);
    zip_int64_t n = zip_fread(f.get(), buffer, kChunk);
    if (n < 0) throw WorkbookError("Partie endommagée du classeur : " + name, "Damaged part of the workbook: " + name);
    partBytes += n;
    reading.Inflated(name, partBytes, n);
    if (XML_ParseBuffer(p.get(), int(n), n == 0) != XML_STATUS_OK) {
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

// A cell's number, read as std::from_chars reads it. The usual form, a
// decimal of at most 19 digits and a power of ten of at most 22, is computed
// at once: mantissa and power are exact doubles, so one product or quotient
// rounds once, to the nearest as from_chars does; any other text goes to
// from_chars.
bool ReadNumber(const char* b, const char* e, double& x) {
  const char* p = b;
  const bool negative = p < e && *p == '-';
  p += negative;
  uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  const char* start = p;
  for (; p < e && *p >= '0' && *p <= '9'; ++p, ++digits) mantissa = mantissa * 10 + uint64_t(*p - '0');
  bool simple = p > start;
  if (simple && p < e && *p == '.') {
    const char* fraction = ++p;
    for (; p < e && *p >= '0' && *p <= '9'; ++p, ++digits) mantissa = mantissa * 10 + uint64_t(*p - '0');
    scale = -int(p - fraction);
    simple = p > fraction;
  }
  if (simple && p < e && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool down = p < e && *p == '-';
    p += p < e && (*p == '-' || *p == '+');
    const char* power = p;
    int n = 0;
    for (; p < e && *p >= '0' && *p <= '9' && n < 1000; ++p) n = n * 10 + (*p - '0');
    simple = p > power && p - power <= 3;
    scale += down ? -n : n;
  }
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (simple && p == e && digits <= 19 && mantissa <= (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
    const double m = double(mantissa);
    x = scale >= 0 ? m * kPowers[scale] : m / kPowers[-scale];
    if (negative) x = -x;
    return true;
  }
  auto [end, ec] = std::from_chars(b, e, x);
  return ec == std::errc() && end == e;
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

// The shared texts of a workbook end to end in one buffer. A sheet takes its
// own copy of each it uses, once however many of its cells show it; which
// sheet took a copy last is marked by text, so no sheet clears the marks.
class SharedStrings {
 public:
  // A text begun again drops what it had.
  void Begin() { texts_.resize(ends_.empty() ? 0 : ends_.back()); }
  void Append(const char* s, size_t n) { texts_.append(s, n); }
  void End() { ends_.push_back(texts_.size()); }
  size_t size() const { return ends_.size(); }
  std::string_view operator[](size_t i) const {
    const size_t begin = i ? ends_[i - 1] : 0;
    return std::string_view(texts_).substr(begin, ends_[i] - begin);
  }
  // The index in `sheet`, the workbook's sheet number `ordinal`, of its copy of text i.
  uint64_t CopyIn(size_t i, size_t ordinal, WorkbookSheet& sheet) {
    if (copies_.empty()) copies_.assign(ends_.size(), Copy{});
    Copy& copy = copies_[i];
    if (copy.sheet != ordinal) copy = {ordinal, sheet.AddText((*this)[i])};
    return copy.index;
  }

 private:
  struct Copy {
    size_t sheet = SIZE_MAX;
    uint64_t index = 0;
  };
  std::string texts_;
  std::vector<size_t> ends_;
  std::vector<Copy> copies_;
};

// One sheet part into its sheet. The texts of a cell's value are gathered in
// buffers used again for every cell.
class SheetCells : public Handlers {
 public:
  // claimed: the part's inflated size as the package gives it.
  // ordinal: the sheet's number in the workbook.
  SheetCells(Reading& reading, SharedStrings& strings, const std::vector<bool>& dateStyles, const std::string& name,
             size_t ordinal, int64_t claimed)
      : reading_(reading),
        strings_(strings),
        dateStyles_(dateStyles),
        name_(name),
        ordinal_(ordinal),
        claimed_(claimed) {
    sheet.name = name;
  }
  WorkbookSheet sheet;

  void Start(const char* n, Attrs a) override {
    if (Is(n, "c")) StartCell(a);
    else if (Is(n, "row")) {
      long long r = 0;
      row_ = ToInt(Attr(a, "r"), r) && r >= 1 && r <= kMaxRows ? int32_t(r - 1) : row_ + 1;
      if (row_ >= kMaxRows) throw SheetTooLarge(name_);
      col_ = -1;
    } else if (inCell_ && Is(n, "v")) inValue_ = true;
    else if (inCell_ && Is(n, "t")) inInline_ = true;
    else if (Is(n, "dimension")) Reserve(Attr(a, "ref"));
  }
  void Text(const char* s, int len) override {
    if (inValue_) value_.append(s, size_t(len));
    else if (inInline_) inline_.append(s, size_t(len));
  }
  void End(const char* n) override {
    if (Is(n, "v")) inValue_ = false;
    else if (Is(n, "t")) inInline_ = false;
    else if (Is(n, "c") && inCell_) EndCell();
  }

 private:
  enum Type { Number, Shared, Formula, Inline, Another };

  void StartCell(Attrs a) {
    reading_.CountCell();
    const char *ref = nullptr, *type = nullptr, *style = nullptr;
    for (Attrs q = a; q && q[0]; q += 2) {
      if (Is(q[0], "r")) ref = q[1];
      else if (Is(q[0], "t")) type = q[1];
      else if (Is(q[0], "s")) style = q[1];
    }
    int32_t r = 0, c = 0;
    if (ParseRef(ref, r, c)) row_ = r, col_ = c;
    else ++col_;
    if (row_ < 0) row_ = 0;
    if (col_ >= kMaxCols) throw SheetTooLarge(name_);
    type_ = !type || Is(type, "n") ? Number
            : Is(type, "s")        ? Shared
            : Is(type, "str")      ? Formula
            : Is(type, "inlineStr") ? Inline
                                    : Another;
    long long s = 0;
    date_ = ToInt(style, s) && s >= 0 && size_t(s) < dateStyles_.size() && dateStyles_[size_t(s)];
    value_.clear();
    inline_.clear();
    inCell_ = true;
  }

  void EndCell() {
    inCell_ = false;
    if (type_ == Inline) return SetText(inline_);
    if (value_.empty()) return;
    switch (type_) {
      case Shared: {
        long long i = 0;
        if (!ToInt(value_.c_str(), i) || i < 0 || size_t(i) >= strings_.size())
          throw WorkbookError("Texte partagé manquant dans la feuille " + name_,
                              "Shared text missing in the sheet " + name_);
        reading_.CountText(strings_[size_t(i)].size());
        return sheet.SetTextIndex(row_, col_, strings_.CopyIn(size_t(i), ordinal_, sheet));
      }
      case Formula: return SetText(value_);
      case Number:
        if (!date_) {
          double x = 0;
          if (!ReadNumber(value_.data(), value_.data() + value_.size(), x))
            throw WorkbookError("Nombre incorrect dans la feuille " + name_, "Incorrect number in the sheet " + name_);
          return sheet.SetNumber(row_, col_, x);
        }
        break;
      default: break;
    }
    sheet.SetOther(row_, col_);
  }

  // The range the sheet says it spans, "A1:AX100001", as room for its cells:
  // no more than the cells the budget leaves and the part could hold (a
  // valued cell, <c><v>1</v></c>, takes 15 bytes), whatever it says.
  void Reserve(const char* ref) {
    if (!ref) return;
    const char* colon = std::strchr(ref, ':');
    int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    const std::string first = colon ? std::string(ref, colon) : std::string(ref);
    if (!ParseRef(first.c_str(), r1, c1) || !ParseRef(colon ? colon + 1 : ref, r2, c2) || r2 < r1 || c2 < c1) return;
    const int64_t cells = (int64_t(r2) - r1 + 1) * (int64_t(c2) - c1 + 1);
    const int64_t room = std::min({cells, reading_.budget.cells - reading_.cells, claimed_ / 15});
    if (room > 0) sheet.Reserve(size_t(room));
  }

  void SetText(const std::string& text) {
    reading_.CountText(text.size());
    sheet.SetText(row_, col_, text);
  }

  Reading& reading_;
  SharedStrings& strings_;
  const std::vector<bool>& dateStyles_;
  const std::string& name_;
  const size_t ordinal_;
  const int64_t claimed_;
  int32_t row_ = -1, col_ = -1;
  Type type_ = Number;
  std::string value_, inline_;
  bool inCell_ = false, inValue_ = false, inInline_ = false, date_ = false;
};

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
    Calls h(
        [&](const char* n, Attrs a) {
          if (!Is(n, "sheet")) return;
          if (int64_t(sheets.size()) >= budget.sheets)
            reading.Refuse("plus de " + std::to_string(budget.sheets) + " feuilles",
                           "more than " + std::to_string(budget.sheets) + " sheets");
          const char* name = Attr(a, "name");
          const char* id = Attr(a, "r:id");
          if (!id)
            for (Attrs q = a; q && q[0]; q += 2)
              if (Is(Local(q[0]), "id")) id = q[1];
          sheets.emplace_back(name ? name : "", id ? id : "");
        },
        Ignored, Ignored);
    if (!ParsePart(reading, "xl/workbook.xml", h))
      throw WorkbookError("Le fichier n'est pas un classeur Excel : " + path,
                          "The file is not an Excel workbook: " + path);
    Calls rels(
        [&](const char* n, Attrs a) {
          const char* id = Attr(a, "Id");
          const char* target = Attr(a, "Target");
          if (!Is(n, "Relationship")) return;
          reading.CountCell();
          if (id && target) targets[id] = target;
        },
        Ignored, Ignored);
    if (!ParsePart(reading, "xl/_rels/workbook.xml.rels", rels))
      throw WorkbookError("Classeur incomplet : " + path, "Incomplete workbook: " + path);
  }
  for (const char* part : {"xl/sharedStrings.xml", "xl/styles.xml"})
    reading.expected += std::max<int64_t>(reading.ClaimedSize(part), 0);
  for (const auto& [name, id] : sheets) {
    auto t = targets.find(id);
    if (t != targets.end()) reading.expected += std::max<int64_t>(reading.ClaimedSize(PartPath(t->second)), 0);
  }

  SharedStrings strings;
  {
    int depth = 0;  // inside <si>; phonetic runs are left out
    bool inText = false, phonetic = false;
    Calls h(
        [&](const char* n, Attrs) {
          if (Is(n, "si")) strings.Begin(), depth = 1, reading.CountCell();
          else if (Is(n, "rPh")) phonetic = true;
          else if (Is(n, "t") && depth && !phonetic) inText = true;
        },
        [&](const char* n) {
          if (Is(n, "si")) strings.End(), depth = 0;
          else if (Is(n, "rPh")) phonetic = false;
          else if (Is(n, "t")) inText = false;
        },
        [&](const char* s, int len) {
          if (inText) strings.Append(s, size_t(len)), reading.CountText(size_t(len));
        });
    ParsePart(reading, "xl/sharedStrings.xml", h);
  }

  std::vector<bool> dateStyles;
  {
    std::map<long long, std::string> codes;
    std::vector<long long> xfs;
    bool inXfs = false;
    Calls h(
        [&](const char* n, Attrs a) {
          long long id = 0;
          if (Is(n, "numFmt") || Is(n, "xf")) reading.CountCell();
          if (Is(n, "numFmt") && ToInt(Attr(a, "numFmtId"), id)) {
            const char* code = Attr(a, "formatCode");
            codes[id] = code ? code : "";
          } else if (Is(n, "cellXfs")) inXfs = true;
          else if (Is(n, "xf") && inXfs) xfs.push_back(ToInt(Attr(a, "numFmtId"), id) ? id : 0);
        },
        [&](const char* n) {
          if (Is(n, "cellXfs")) inXfs = false;
        },
        Ignored);
    ParsePart(reading, "xl/styles.xml", h);
    for (long long id : xfs) dateStyles.push_back(IsDateFormat(id, codes.count(id) ? codes[id] : ""));
  }

  Workbook book;
  for (const auto& [name, id] : sheets) {
    auto t = targets.find(id);
    if (t == targets.end()) throw MissingSheet(name);
    const std::string part = PartPath(t->second);
    SheetCells h(reading, strings, dateStyles, name, book.sheets.size(), reading.ClaimedSize(part));
    if (!ParsePart(reading, part, h)) throw MissingSheet(name);
    WorkbookSheet& sheet = h.sheet;
    CheckRange(name, sheet.RecordCount(), sheet.FieldCount(), budget, path);
    book.sheets.push_back(std::move(sheet));
  }
  CheckSheets(book, path);
  return book;
}

}  // namespace tarvo::data
