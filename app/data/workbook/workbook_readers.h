// The readers of workbooks live in a library of their own, loaded at the first
// workbook read: the zip, XML and FreeXL libraries, and the cryptography
// library that the zip one brings, are then not loaded at every start of the
// program. ReadWorkbook, ReadXlsx and ReadXls of the program hand the file to
// the routines of the same names inside the library.
#pragma once

#include <string>

#include "app/data/workbook/workbook.h"

namespace tarvo::data {

struct WorkbookReaders {
  Workbook (*workbook)(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget);
  Workbook (*xlsx)(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget);
  Workbook (*xls)(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget);
};

inline constexpr const char* kWorkbookReadersLibrary = "libtarvo_workbook_readers.so";
inline constexpr const char* kWorkbookReadersRoutine = "tarvo_workbook_readers";
using WorkbookReadersRoutine = const WorkbookReaders*();

// The folder that the library loads from, for a process that is not the
// installed program; empty: the folder of the numerical libraries.
void SetWorkbookReadersFolder(const std::string& folder);

}  // namespace tarvo::data
