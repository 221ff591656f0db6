// Spreadsheet workbooks read whole into memory: their sheets by name, each a
// table of typed cells. ".xlsx" files are read by our own reader over a zip
// library and an XML parser, older ".xls" (BIFF5 and BIFF8) through FreeXL.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::data {

struct WorkbookValue {
  // Dates, times, logical values and error cells are of another kind.
  enum Kind : uint8_t { Null, Real, Text, Other };
  Kind kind = Null;
  double number = 0;
  std::string text;  // UTF-8
};

// A cell as a sheet holds it, in 16 bytes: a sheet of millions of numbers
// costs its numbers, and the texts of its cells lie in one buffer of the sheet
// (WorkbookSheet::Text).
class WorkbookCell {
 public:
  int32_t record = 0;
  uint16_t field = 0;
  WorkbookValue::Kind kind = WorkbookValue::Null;
  // A real's value (0 for the other kinds).
  double Number() const { return kind == WorkbookValue::Real ? number_ : 0; }

 private:
  friend class WorkbookSheet;
  union {
    double number_ = 0;
    uint64_t text_;  // a text's index among the sheet's texts
  };
};

// A sheet, sparse: every sheet row is a record, fields "F1", "F2" ... by column.
// Only the cells that exist are held, so a sheet costs what its cells cost.
// A sheet has at most 65,536 columns (16,384 in a workbook of today).
class WorkbookSheet {
 public:
  static constexpr int32_t kMaxFields = 65536;
  std::string name;
  // Rows down to the last one holding a cell, columns up to the last such.
  int32_t RecordCount() const { return records_; }
  int32_t FieldCount() const { return fields_; }
  // A cell outside the sheet's cells is null.
  WorkbookValue Value(int32_t record, int32_t field) const;
  // A null value sets nothing; a cell set twice keeps its last value. A field
  // out of 0 to kMaxFields - 1 throws std::out_of_range.
  void Set(int32_t record, int32_t field, const WorkbookValue& v);
  void SetNumber(int32_t record, int32_t field, double number);
  void SetText(int32_t record, int32_t field, std::string_view text);
  void SetOther(int32_t record, int32_t field);
  // A text kept once for the cells that share it: AddText gives its index,
  // SetTextIndex sets a cell to it.
  uint64_t AddText(std::string_view text);
  void SetTextIndex(int32_t record, int32_t field, uint64_t index);
  // Room for this many cells, asked before they are set: a large sheet is
  // then laid once, never copied as it grows.
  void Reserve(size_t cells);
  // The cells that exist, by record and then by field.
  const std::vector<WorkbookCell>& Cells() const;
  // The text of a text cell ("" for the other kinds); it lives as the sheet.
  std::string_view Text(const WorkbookCell& cell) const;
  WorkbookValue ValueOf(const WorkbookCell& cell) const;

 private:
  void Add(int32_t record, int32_t field, WorkbookValue::Kind kind, uint64_t payload);
  mutable std::vector<WorkbookCell> cells_;
  mutable bool ordered_ = true;
  int32_t records_ = 0, fields_ = 0;
  std::string texts_;               // every text of the sheet, end to end
  std::vector<uint64_t> textEnds_;  // where each text ends in texts_
};

struct Workbook {
  std::vector<WorkbookSheet> sheets;  // in the workbook's order
};

// A file the readers refuse: missing, unreadable, not a workbook, damaged.
// The refusal is told in both languages; what() is the French text.
class WorkbookError : public std::runtime_error {
 public:
  WorkbookError(const std::string& french, std::string english)
      : std::runtime_error(french), english_(std::move(english)) {}
  // english: the program speaks English.
  std::string Text(bool english) const { return english ? english_ : what(); }

 private:
  std::string english_;
};

// Asked without pause: the user stopped the reading; nothing is to be said.
class WorkbookCancelled : public WorkbookError {
 public:
  WorkbookCancelled() : WorkbookError("Lecture du classeur abandonnée", "Reading of the workbook stopped") {}
};

// What one workbook may cost before it is refused, generous for real sheets
// (a table of 100,000 records of 50 fields reads) and bounded for a file made
// to freeze the program or take its memory.
struct WorkbookBudget {
  int64_t partBytes = int64_t{512} << 20;   // one part of an .xlsx, inflated
  int64_t totalBytes = int64_t{1} << 30;    // every part read, inflated
  int64_t cells = 8'000'000;                // cells and shared strings, over the workbook
  int64_t range = 8'000'000;                // records x fields of one sheet
  int64_t textBytes = int64_t{256} << 20;   // the texts of the cells, over the workbook
  int32_t sheets = 1024;
};

// Called now and then while a workbook is read, with the share done (0 to 1);
// false stops the reading (WorkbookCancelled).
using WorkbookProgress = std::function<bool(double)>;

// Reads by the file's extension (".xlsx" in any case, else the older format).
// Past a budget the file is refused with a WorkbookError that says which.
Workbook ReadWorkbook(const std::string& path, const WorkbookProgress& progress = {},
                      const WorkbookBudget& budget = {});
Workbook ReadXlsx(const std::string& path, const WorkbookProgress& progress = {},
                  const WorkbookBudget& budget = {});
Workbook ReadXls(const std::string& path, const WorkbookProgress& progress = {},
                 const WorkbookBudget& budget = {});

}  // namespace tarvo::data
