#include "app/distributions/special/elemfn_library.h"

#include <memory>

#include "app/platform/runtime/library_loader.h"

namespace {

std::unique_ptr<tarvo::Library>& Elemfn() {
  static std::unique_ptr<tarvo::Library> library = std::make_unique<tarvo::Library>("libelemfn.so", "elemfn");
  return library;
}

}  // namespace

elemfn_appel::Routine* elemfn_appel::resolue = nullptr;

elemfn_appel::Routine* elemfn_appel::Resout() {
  resolue = Elemfn()->routine<Routine>();
  return resolue;
}

// A library already loaded stays loaded: only later calls go to the new folder.
void SetElemfnFolder(const std::string& folder) {
  Elemfn() = std::make_unique<tarvo::Library>("libelemfn.so", "elemfn", folder);
  elemfn_appel::resolue = nullptr;
}
