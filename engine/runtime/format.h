// Formats given as run-time texts, as in WRITE(u, '(I5,F8.3)') a, b.
//
// Edit descriptors: Iw, Iw.m, Fw.d, Ew.d, Dw.d, Gw.d, Lw, A, Aw, nX, Tn, "/", ":"
// (the statement ends there when no item is left), quoted texts ('...' or
// "..."), repeat counts on descriptors and groups, nested groups.
// Blanks outside quotes are insignificant ("E13. 6"). When the list outlasts the
// format, the output goes on in a new record from the last top-level group
// (format reversion). A number too wide for its field fills the field with "*".
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/io_items.h"

namespace tarvo::fio {

struct FormatProgram;

// A parsed format text. Throws IoError (Format) on a malformed text.
class Format {
 public:
  explicit Format(std::string_view text);
  const std::string& text() const { return text_; }
  const FormatProgram& program() const { return *program_; }

 private:
  std::string text_;
  std::shared_ptr<const FormatProgram> program_;
};

// Supplies input records one at a time; a read takes as many as it needs.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // The next record, or false at the end of the file.
  virtual bool next(std::string& record) = 0;
};

// Records held in memory, as an internal file.
class TextRecords : public RecordSource {
 public:
  TextRecords(std::initializer_list<std::string_view> records);
  bool next(std::string& record) override;

 private:
  std::vector<std::string_view> records_;
  std::size_t next_ = 0;
};

// The records one formatted WRITE produces (several with "/" or reversion).
std::vector<std::string> FormatRecords(const Format& format, std::span<const Value> values);

// One formatted READ: takes records from source and stores into targets. A
// record shorter than the format asks is read as if padded with blanks.
void ReadFormatted(const Format& format, RecordSource& source, std::span<const Target> targets);

// Internal write to one text, as WRITE(text, format): exactly one record.
std::string FormatText(std::string_view format, std::initializer_list<Value> values);

// Internal read from one text, as READ(text, format).
void ReadText(std::string_view text, std::string_view format, std::initializer_list<Target> targets);

}  // namespace tarvo::fio
