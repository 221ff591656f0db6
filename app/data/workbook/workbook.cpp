/*
 * Picks a reader by the file's extension and reads the older format through FreeXL. ReadXls
 * refuses anything but a regular file, opens it in a handle that closes itself, then copies each
 * sheet cell by cell into a WorkbookSheet. FreeXL return codes go through one check that turns a
 * failure into a WorkbookError, so a sheet that fails midway discards the whole workbook.
 */
#include "app/data/workbook/workbook.h"

#include <freexl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace tarvo::data {

const WorkbookValue& WorkbookSheet::Value(int32_t record, int32_t field) const {
  // Static because the function returns a reference, which must outlive the call even for a cell
  // that is not there.
  static const WorkbookValue kNull;
  auto it = cells_.find({record, field});
  return it == cells_.end() ? kNull : it->second;
}

void WorkbookSheet::Set(int32_t record, int32_t field, WorkbookValue v) {
  if (v.kind == WorkbookValue::Null) return;
  cells_[{record, field}] = std::move(v);
  records_ = std::max(records_, record + 1);
  fields_ = std::max(fields_, field + 1);
}

// A folder opens as a file on this system and reads as nothing.
void CheckRegularFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) throw WorkbookError("Fichier introuvable : " + path);
  // This also keeps out pipes and devices, on which an open or a read could block.
  if (!S_ISREG(st.st_mode)) throw WorkbookError("Ce n'est pas un fichier : " + path);
}

Workbook ReadWorkbook(const std::string& path) {
  std::string lower = path;
  // Bytes of a UTF-8 path may be negative as plain char, which tolower does not accept, hence the
  // unsigned parameter. Only the copy is lowered; the file is opened by its own spelling.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The size test comes first because size() - 5 would wrap around on a shorter path.
  if (lower.size() >= 5 && lower.compare(lower.size() - 5, 5, ".xlsx") == 0) return ReadXlsx(path);
  return ReadXls(path);
}

namespace {

std::string FreeXlError(int code) {
  switch (code) {
    case FREEXL_FILE_NOT_FOUND: return "Fichier introuvable";
    case FREEXL_INSUFFICIENT_MEMORY: return "Mémoire insuffisante";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE: return "Le fichier n'est pas un classeur Excel";
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR: return "Le fichier ne peut pas être lu";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "Le fichier ne contient pas de classeur";
    default: return "Classeur endommagé ou illisible (" + std::to_string(code) + ")";
  }
}

class XlsHandle {
 public:
  explicit XlsHandle(const std::string& path) {
    int rc = freexl_open(path.c_str(), &h_);
    if (rc != FREEXL_OK) {
      // The destructor does not run when a constructor throws, so a handle left by the failed open
      // is closed here.
      if (h_) freexl_close(h_);
      h_ = nullptr;
      throw WorkbookError(FreeXlError(rc) + " : " + path);
    }
  }
  ~XlsHandle() {
    if (h_) freexl_close(h_);
  }
  XlsHandle(const XlsHandle&) = delete;
  XlsHandle& operator=(const XlsHandle&) = delete;
  const void* get() const { return h_; }
  void check(int rc) const {
    if (rc != FREEXL_OK) throw WorkbookError(FreeXlError(rc));
  }

 private:
  const void* h_ = nullptr;
};

}  // namespace

Workbook ReadXls(const std::string& path) {
  CheckRegularFile(path);
  XlsHandle xls(path);
  unsigned int count = 0;
  xls.check(freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &count));
  Workbook book;
  // The cap keeps the index within unsigned short: 65536 would be cast to 0 and read the first
  // sheet again.
  for (unsigned int i = 0; i < count && i < 65536; ++i) {
    WorkbookSheet sheet;
    const char* name = nullptr;
    xls.check(freexl_get_worksheet_name(xls.get(), (unsigned short)i, &name));
    sheet.name = name ? name : "";
    // FreeXL's dimensions and cell values are those of the active sheet, so this must come before
    // both.
    xls.check(freexl_select_active_worksheet(xls.get(), (unsigned short)i));
    unsigned int rows = 0;
    unsigned short cols = 0;
    xls.check(freexl_worksheet_dimensions(xls.get(), &rows, &cols));
    for (unsigned int r = 0; r < rows; ++r)
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue cell;
        xls.check(freexl_get_cell_value(xls.get(), r, c, &cell));
        WorkbookValue v;
        switch (cell.type) {
          case FREEXL_CELL_INT: v.kind = WorkbookValue::Real; v.number = cell.value.int_value; break;
          case FREEXL_CELL_DOUBLE: v.kind = WorkbookValue::Real; v.number = cell.value.double_value; break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
            v.kind = WorkbookValue::Text;
            // The text is copied because FreeXL's memory goes when the handle closes on return.
            v.text = cell.value.text_value ? cell.value.text_value : "";
            break;
          case FREEXL_CELL_NULL: break;
          default: v.kind = WorkbookValue::Other; break;
        }
        // Empty cells reach Set as Null and add nothing, so blank rows at the end of FreeXL's
        // dimensions do not raise the record count.
        sheet.Set(int32_t(r), c, std::move(v));
      }
    book.sheets.push_back(std::move(sheet));
  }
  return book;
}

}  // namespace tarvo::data
