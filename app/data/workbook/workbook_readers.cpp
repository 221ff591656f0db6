#include "app/data/workbook/workbook_readers.h"

#include <memory>

#include "app/platform/runtime/library_loader.h"

namespace tarvo::data {
namespace {

std::unique_ptr<Library>& ReadersLibrary() {
  static std::unique_ptr<Library> library = std::make_unique<Library>(kWorkbookReadersLibrary, kWorkbookReadersRoutine);
  return library;
}

// A library that cannot be had refuses the file as the readers do, in both
// languages, naming the library.
const WorkbookReaders& Readers() {
  try {
    return *ReadersLibrary()->routine<WorkbookReadersRoutine>()();
  } catch (const LibraryError& e) {
    // The system's reason stays as the loader gives it: it names a missing
    // library that this one needs.
    const std::string why = std::string(" (") + e.what() + ")";
    throw WorkbookError("La bibliothèque de lecture des classeurs ne peut pas être chargée : " + e.file() + why,
                        "The workbook reading library cannot be loaded: " + e.file() + why);
  }
}

}  // namespace

void SetWorkbookReadersFolder(const std::string& folder) {
  ReadersLibrary() = std::make_unique<Library>(kWorkbookReadersLibrary, kWorkbookReadersRoutine, folder);
}

Workbook ReadXlsx(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget) {
  return Readers().xlsx(path, progress, budget);
}

Workbook ReadXls(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget) {
  return Readers().xls(path, progress, budget);
}

Workbook ReadWorkbook(const std::string& path, const WorkbookProgress& progress, const WorkbookBudget& budget) {
  return Readers().workbook(path, progress, budget);
}

}  // namespace tarvo::data
