// A generated table of every kind of cell, in a workbook of shared strings or
// of inline strings, with the value each cell must read back as: numbers,
// texts shared by many cells and texts of one cell, empty cells, dates,
// logical values, a first row of names. Two sheets hold it, sharing their
// texts.
#pragma once

#include <xlsxwriter.h>

#include <string>

#include "app/data/workbook/workbook.h"
#include "testing/process_locale.h"

namespace tarvo::data::testing {

struct EveryKindTable {
  static constexpr int kRecords = 3001, kFields = 8;

  // The value of a cell: numbers of at most 15 digits, which the writer's 16
  // digits give back exactly.
  static WorkbookValue Expected(int r, int c) {
    static const char* const kWords[] = {"m", "f", "jean dupont", "l'eau", "3,25", "."};
    if (r == 0) return {WorkbookValue::Text, 0, std::string(1, char('a' + c))};
    switch (c) {
      case 0: return {WorkbookValue::Real, double(r * 37 % 10007 - 5000) / 1000.0, ""};
      case 1: return {WorkbookValue::Text, 0, kWords[r % 6]};
      case 2: return r % 3 == 0 ? WorkbookValue{} : WorkbookValue{WorkbookValue::Real, double(r) / 1e7, ""};
      case 3: return {WorkbookValue::Other, 0, ""};  // a date
      case 4: return r % 2 ? WorkbookValue{WorkbookValue::Other, 0, ""} : WorkbookValue{};  // a logical value
      case 5: return {WorkbookValue::Text, 0, "é" + std::to_string(r)};
      case 6: return {WorkbookValue::Real, double(r) * 1000003.0 * (r % 2 ? -1 : 1), ""};
      default: return r % 7 == 0 ? WorkbookValue{WorkbookValue::Real, double(r), ""} : WorkbookValue{};
    }
  }

  // Inline strings as a writer that streams its rows gives them, else shared.
  static bool Write(const std::string& path, bool inlineStrings) {
    // libxlsxwriter writes its numbers through printf, in the process's locale.
    const ProcessLocale c("C");
    lxw_workbook_options options = {};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(path.c_str(), &options);
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    for (const char* name : {"table", "copy"}) {
      lxw_worksheet* sheet = workbook_add_worksheet(wb, name);
      for (int r = 0; r < kRecords; ++r)
        for (int c = 0; c < kFields; ++c) {
          const lxw_row_t row = lxw_row_t(r);
          const lxw_col_t col = lxw_col_t(c);
          const WorkbookValue v = Expected(r, c);
          if (v.kind == WorkbookValue::Real) worksheet_write_number(sheet, row, col, v.number, nullptr);
          else if (v.kind == WorkbookValue::Text) worksheet_write_string(sheet, row, col, v.text.c_str(), nullptr);
          else if (v.kind == WorkbookValue::Other && c == 3) {
            lxw_datetime when = {2000 + r % 30, 1 + r % 12, 1 + r % 28, 0, 0, 0};
            worksheet_write_datetime(sheet, row, col, &when, date);
          } else if (v.kind == WorkbookValue::Other) worksheet_write_boolean(sheet, row, col, 1, nullptr);
        }
    }
    return workbook_close(wb) == LXW_NO_ERROR;
  }
};

}  // namespace tarvo::data::testing
