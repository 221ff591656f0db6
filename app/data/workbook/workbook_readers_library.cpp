// The entry of libtarvo_workbook_readers.so: its readers, as the program calls them.
#include "app/data/workbook/workbook_readers.h"

namespace tarvo::data {
namespace {
constexpr WorkbookReaders kReaders{ReadWorkbook, ReadXlsx, ReadXls};
}  // namespace
}  // namespace tarvo::data

extern "C" __attribute__((visibility("default"))) const tarvo::data::WorkbookReaders* tarvo_workbook_readers() {
  return &tarvo::data::kReaders;
}
