#include "engine/runtime/format.h"

#include <string>
#include <vector>

#include "engine/runtime/io_error.h"
#include "engine/runtime/numeric_editing.h"

namespace tarvo::fio {

// A format compiled to a flat program: groups are Open/Close pairs with their
// repeat counts, repeated descriptors are written out.
enum class Op { Edit, Literal, Skip, Tab, Slash, Colon, Open, Close };

struct Instruction {
  Instruction(Op o) : op(o) {}
  Op op;
  char code = 0;     // I F E D G L A for Edit
  int width = 0;     // field width, 0 when the descriptor has none (A)
  int digits = -1;   // d of F, E, D, G; m of I; -1 when absent
  int count = 1;     // columns of X, column of T, repeat count of Open
  std::size_t match = 0;  // Close: index of its Open
  std::string text;  // Literal
};

struct FormatProgram {
  std::vector<Instruction> code;
  std::size_t reversion = 0;     // where output goes on when the list outlasts the format
  bool reversionHasData = false; // false: reverting could never take an item
};

namespace {

constexpr int kLargestCount = 32767;

[[noreturn]] void Malformed(const std::string& text, const std::string& why) {
  throw IoError(IoErrorKind::Format, "format \"" + text + "\": " + why);
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {
    // Blanks are insignificant outside quoted texts.
    char quote = 0;
    for (char c : text) {
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == ' ' || c == '\t') {
        continue;
      }
      s_ += c;
    }
  }

  FormatProgram parse() {
    if (peek() != '(') fail("must begin with \"(\"");
    ++pos_;
    list(1);
    if (pos_ != s_.size()) fail("text after the closing parenthesis");
    FormatProgram p;
    p.code = std::move(code_);
    p.reversion = lastTopGroup_;
    for (std::size_t i = p.reversion; i < p.code.size(); ++i)
      if (p.code[i].op == Op::Edit) p.reversionHasData = true;
    return p;
  }

 private:
  char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
  static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
  static bool digit(char c) { return c >= '0' && c <= '9'; }
  [[noreturn]] void fail(const std::string& why) const { Malformed(std::string(text_), why); }

  int number() {
    long v = 0;
    while (digit(peek())) {
      v = v * 10 + (s_[pos_++] - '0');
      if (v > kLargestCount) fail("number too large");
    }
    return static_cast<int>(v);
  }

  // Items up to the matching ")", which it consumes.
  void list(int depth) {
    bool first = true;
    for (;;) {
      const char c = peek();
      if (c == '\0') fail("missing \")\"");
      if (c == ')') {
        ++pos_;
        return;
      }
      if (c == ',') {
        if (first) fail("\",\" where an item was expected");
        ++pos_;
        if (peek() == ',' || peek() == ')') fail("\",\" where an item was expected");
        continue;
      }
      item(depth);
      first = false;
    }
  }

  void item(int depth) {
    const char c = peek();
    if (c == '\'' || c == '"') return literal(c);
    if (c == '/') {
      ++pos_;
      code_.push_back({Op::Slash});
      return;
    }
    if (c == ':') {
      ++pos_;
      code_.push_back({Op::Colon});
      return;
    }
    int repeat = 1;
    const bool counted = digit(c);
    if (counted) {
      repeat = number();
      if (repeat == 0) fail("repeat count 0");
    }
    const char d = upper(peek());
    if (d == '(') {
      ++pos_;
      const std::size_t open = code_.size();
      Instruction o{Op::Open};
      o.count = repeat;
      code_.push_back(o);
      if (depth == 1) lastTopGroup_ = open;
      list(depth + 1);
      Instruction close{Op::Close};
      close.match = open;
      code_.push_back(close);
      return;
    }
    if (d == '/') {
      ++pos_;
      for (int i = 0; i < repeat; ++i) code_.push_back({Op::Slash});
      return;
    }
    if (d == 'X') {
      ++pos_;
      Instruction x{Op::Skip};
      x.count = repeat;
      code_.push_back(x);
      return;
    }
    if (counted && (d == '\'' || d == '"')) fail("repeat count before a quoted text");
    if (counted && d == ':') fail("repeat count before \":\"");
    if (d == 'T') {
      if (counted) fail("repeat count before T");
      ++pos_;
      if (!digit(peek())) fail("T needs a column");
      Instruction t{Op::Tab};
      t.count = number();
      if (t.count == 0) fail("T column 0");
      code_.push_back(t);
      return;
    }
    Instruction e = edit(d);
    for (int i = 0; i < repeat; ++i) code_.push_back(e);
  }

  Instruction edit(char d) {
    if (d != 'I' && d != 'F' && d != 'E' && d != 'D' && d != 'G' && d != 'L' && d != 'A')
      fail(d ? std::string("unknown edit descriptor \"") + d + "\"" : "missing \")\"");
    ++pos_;
    Instruction e{Op::Edit};
    e.code = d;
    if (digit(peek())) e.width = number();
    if (peek() == '.') {
      ++pos_;
      if (!digit(peek())) fail("missing digits after \".\"");
      e.digits = number();
    }
    const std::string name(1, d);
    if (d != 'A' && e.width == 0) fail(name + " needs a width");
    if (d == 'A' && e.digits >= 0) fail("A takes no decimals");
    if (d == 'L' && e.digits >= 0) fail("L takes no decimals");
    if ((d == 'F' || d == 'E' || d == 'D' || d == 'G') && e.digits < 0) fail(name + " needs decimals");
    return e;
  }

  void literal(char quote) {
    ++pos_;
    Instruction l{Op::Literal};
    for (;;) {
      if (pos_ >= s_.size()) fail("quoted text not closed");
      const char c = s_[pos_++];
      if (c == quote) {
        if (peek() != quote) break;
        ++pos_;
      }
      l.text += c;
    }
    code_.push_back(l);
  }

  std::string_view text_;
  std::string s_;
  std::size_t pos_ = 0;
  std::vector<Instruction> code_;
  std::size_t lastTopGroup_ = 0;
};

// Walks a program: the next step to perform, or null when the statement ends.
class Walker {
 public:
  Walker(const Format& format) : format_(format), p_(format.program()) {}

  // Format reversion shows as a "/" step.
  const Instruction* next(bool itemsLeft) {
    for (;;) {
      if (pc_ == p_.code.size()) {
        if (!itemsLeft) return nullptr;
        if (!p_.reversionHasData)
          throw IoError(IoErrorKind::Format, "format \"" + format_.text() + "\" has no edit descriptor for the list");
        pc_ = p_.reversion;
        groups_.clear();
        return &slash_;
      }
      const Instruction& in = p_.code[pc_];
      if (in.op == Op::Open) {
        groups_.push_back(in.count);
        ++pc_;
      } else if (in.op == Op::Close) {
        if (--groups_.back() > 0) {
          pc_ = in.match + 1;
        } else {
          groups_.pop_back();
          ++pc_;
        }
      } else if (in.op == Op::Colon) {
        if (!itemsLeft) return nullptr;
        ++pc_;
      } else {
        if (in.op == Op::Edit && !itemsLeft) return nullptr;
        ++pc_;
        return &in;
      }
    }
  }

 private:
  const Format& format_;
  const FormatProgram& p_;
  std::size_t pc_ = 0;
  std::vector<int> groups_;
  Instruction slash_{Op::Slash};
};

// The scalar items of a list, arrays opened out.
template <class Item>
class Items {
 public:
  explicit Items(std::span<const Item> items) : items_(items) { skipEmpty(); }
  bool left() const { return i_ < items_.size(); }
  Item take() {
    Item v = items_[i_].element(j_);
    if (++j_ >= items_[i_].count()) {
      ++i_;
      j_ = 0;
      skipEmpty();
    }
    return v;
  }

 private:
  void skipEmpty() {
    while (i_ < items_.size() && items_[i_].count() == 0) ++i_;
  }
  std::span<const Item> items_;
  std::size_t i_ = 0, j_ = 0;
};

[[noreturn]] void Mismatch(const Format& f, char code, const char* what) {
  throw IoError(IoErrorKind::Format,
                "format \"" + f.text() + "\": " + std::string(1, code) + " cannot edit " + what);
}

const char* KindName(Value::Kind k) {
  switch (k) {
    case Value::Kind::Integer: return "an integer";
    case Value::Kind::Logical: return "a logical";
    case Value::Kind::Text: return "a text";
    default: return "a real";
  }
}

std::string EditValue(const Format& f, const Instruction& in, const Value& v) {
  const bool real = v.kind() == Value::Kind::Single || v.kind() == Value::Kind::Double;
  char code = in.code;
  if (code == 'G' && !real) code = v.kind() == Value::Kind::Integer ? 'I' : v.kind() == Value::Kind::Logical ? 'L' : 'A';
  switch (code) {
    case 'I':
      if (v.kind() != Value::Kind::Integer) Mismatch(f, in.code, KindName(v.kind()));
      return EditInteger(v.integer(), in.width, in.code == 'G' ? 1 : in.digits < 0 ? 1 : in.digits);
    case 'F':
    case 'E':
    case 'D':
    case 'G':
      if (!real) Mismatch(f, in.code, KindName(v.kind()));
      // Ew.0 reads well but leaves no digit to write.
      if (code != 'F' && in.digits == 0)
        throw IoError(IoErrorKind::Format, "format \"" + f.text() + "\": " + code + " needs a digit to write");
      if (code == 'F') return EditFixed(v.real(), in.width, in.digits);
      if (code == 'G') return EditGeneral(v.real(), in.width, in.digits);
      return EditExponent(v.real(), in.width, in.digits, code);
    case 'L':
      if (v.kind() != Value::Kind::Logical) Mismatch(f, in.code, KindName(v.kind()));
      return EditLogical(v.logical(), in.width);
    default: {
      if (v.kind() != Value::Kind::Text) Mismatch(f, in.code, KindName(v.kind()));
      const std::string_view t = v.text();
      if (in.width == 0) return std::string(t);
      const std::size_t w = static_cast<std::size_t>(in.width);
      if (w >= t.size()) return std::string(w - t.size(), ' ') + std::string(t);
      return std::string(t.substr(0, w));
    }
  }
}

void Put(std::string& record, std::size_t pos, std::string_view s) {
  if (record.size() < pos + s.size()) record.resize(pos + s.size(), ' ');
  record.replace(pos, s.size(), s);
}

// Input field of w columns from pos, blanks past the end of the record.
std::string Field(const std::string& record, std::size_t pos, std::size_t w) {
  std::string f = pos < record.size() ? record.substr(pos, w) : std::string();
  f.resize(w, ' ');
  return f;
}

[[noreturn]] void BadField(const Format& f, const std::string& field) {
  throw IoError(IoErrorKind::Data, "\"" + field + "\" is not a value for format \"" + f.text() + "\"");
}

void ReadValue(const Format& f, const Instruction& in, const Target& t, const std::string& record,
               std::size_t& pos) {
  const Target::Kind k = t.kind();
  const bool real = k == Target::Kind::Single || k == Target::Kind::Double;
  const bool text = k == Target::Kind::Text || k == Target::Kind::FixedText;
  char code = in.code;
  if (code == 'G' && !real) code = k == Target::Kind::Integer ? 'I' : k == Target::Kind::Logical ? 'L' : 'A';
  if (code == 'A') {
    if (!text) Mismatch(f, in.code, "a number or logical on input");
    std::size_t w = in.width;
    if (w == 0) w = t.fixedLength() ? t.fixedLength() : (pos < record.size() ? record.size() - pos : 0);
    std::string field = Field(record, pos, w);
    pos += w;
    // A field wider than the variable gives its rightmost characters.
    if (t.fixedLength() && field.size() > t.fixedLength()) field.erase(0, field.size() - t.fixedLength());
    t.setText(field);
    return;
  }
  const std::string field = Field(record, pos, static_cast<std::size_t>(in.width));
  pos += static_cast<std::size_t>(in.width);
  if (code == 'I') {
    if (k != Target::Kind::Integer) Mismatch(f, in.code, "a non-integer variable");
    std::int64_t v = 0;
    if (!ParseInteger(field, v) || v > INT32_MAX || v < INT32_MIN) BadField(f, field);
    t.setInteger(v);
  } else if (code == 'L') {
    if (k != Target::Kind::Logical) Mismatch(f, in.code, "a non-logical variable");
    bool v = false;
    if (!ParseLogical(field, v)) BadField(f, field);
    t.setLogical(v);
  } else {
    if (!real) Mismatch(f, in.code, "a non-real variable");
    if (!StoreReal(field, in.digits, t)) BadField(f, field);
  }
}

}  // namespace

Format::Format(std::string_view text)
    : text_(text), program_(std::make_shared<const FormatProgram>(Parser(text).parse())) {}

std::vector<std::string> FormatRecords(const Format& format, std::span<const Value> values) {
  std::vector<std::string> records;
  std::string record;
  std::size_t pos = 0;
  Items<Value> items(values);
  Walker walker(format);
  while (const Instruction* in = walker.next(items.left())) {
    switch (in->op) {
      case Op::Edit: {
        const std::string s = EditValue(format, *in, items.take());
        Put(record, pos, s);
        pos += s.size();
        break;
      }
      case Op::Literal:
        Put(record, pos, in->text);
        pos += in->text.size();
        break;
      case Op::Skip: pos += static_cast<std::size_t>(in->count); break;
      case Op::Tab: pos = static_cast<std::size_t>(in->count) - 1; break;
      default:
        records.push_back(std::move(record));
        record.clear();
        pos = 0;
        break;
    }
  }
  records.push_back(std::move(record));
  return records;
}

void ReadFormatted(const Format& format, RecordSource& source, std::span<const Target> targets) {
  std::string record;
  if (!source.next(record)) throw IoError(IoErrorKind::EndOfFile, "read past the end of the file");
  std::size_t pos = 0;
  Items<Target> items(targets);
  Walker walker(format);
  while (const Instruction* in = walker.next(items.left())) {
    switch (in->op) {
      case Op::Edit: ReadValue(format, *in, items.take(), record, pos); break;
      case Op::Literal:
        throw IoError(IoErrorKind::Format, "format \"" + format.text() + "\": quoted text in a read");
      case Op::Skip: pos += static_cast<std::size_t>(in->count); break;
      case Op::Tab: pos = static_cast<std::size_t>(in->count) - 1; break;
      default:
        if (!source.next(record)) throw IoError(IoErrorKind::EndOfFile, "read past the end of the file");
        pos = 0;
        break;
    }
  }
}

TextRecords::TextRecords(std::initializer_list<std::string_view> records) : records_(records) {}

bool TextRecords::next(std::string& record) {
  if (next_ >= records_.size()) return false;
  record.assign(records_[next_++]);
  return true;
}

std::string FormatText(std::string_view format, std::initializer_list<Value> values) {
  const Format f(format);
  std::vector<std::string> records = FormatRecords(f, std::span<const Value>(values.begin(), values.size()));
  if (records.size() != 1)
    throw IoError(IoErrorKind::EndOfFile, "format \"" + f.text() + "\" writes more than one record to a text");
  return std::move(records.front());
}

void ReadText(std::string_view text, std::string_view format, std::initializer_list<Target> targets) {
  TextRecords source{text};
  ReadFormatted(Format(format), source, std::span<const Target>(targets.begin(), targets.size()));
}

}  // namespace tarvo::fio
