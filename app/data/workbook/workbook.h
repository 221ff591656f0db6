// Spreadsheet workbooks read whole into memory: their sheets by name, each a
// table of typed cells. ".xlsx" files are read by our own reader over a zip
// library and an XML parser, older ".xls" (BIFF5 and BIFF8) through FreeXL.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::data {

struct WorkbookValue {
  // Dates, times, logical values and error cells are of another kind.
  enum Kind { Null, Real, Text, Other };
  Kind kind = Null;
  double number = 0;
  std::string text;  // UTF-8
};

// A sheet, sparse: every sheet row is a record, fields "F1", "F2" ... by column.
class WorkbookSheet {
 public:
  std::string name;
  // Rows down to the last one holding a cell, columns up to the last such.
  int32_t RecordCount() const { return records_; }
  int32_t FieldCount() const { return fields_; }
  // A cell outside the sheet's cells is null.
  const WorkbookValue& Value(int32_t record, int32_t field) const;
  void Set(int32_t record, int32_t field, WorkbookValue v);

 private:
  std::map<std::pair<int32_t, int32_t>, WorkbookValue> cells_;
  int32_t records_ = 0, fields_ = 0;
};

struct Workbook {
  std::vector<WorkbookSheet> sheets;  // in the workbook's order
};

// A file the readers refuse: missing, unreadable, not a workbook, damaged.
class WorkbookError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads by the file's extension (".xlsx" in any case, else the older format).
Workbook ReadWorkbook(const std::string& path);
Workbook ReadXlsx(const std::string& path);
Workbook ReadXls(const std::string& path);

}  // namespace tarvo::data
