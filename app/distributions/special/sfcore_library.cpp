/*
 * Sends every special-function request through one entry point of a shared library handle, the
 * code choosing the computation. The handle is created on first use, and SetSfcoreFolder replaces
 * it for later calls.
 */
#include "app/distributions/special/sfcore_library.h"

#include <memory>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/library_calls.h"
#include "app/platform/runtime/library_loader.h"

namespace {

using SfcoreRoutine = int32_t(const int32_t* code, double* result, int32_t* ierr, const double* a1,
                              const double* a2, const double* a3, const double* a4);

std::unique_ptr<tarvo::Library>& Sfcore() {
  static std::unique_ptr<tarvo::Library> library = std::make_unique<tarvo::Library>("libsfcore.so", "sfcore");
  return library;
}

}  // namespace

// A library already loaded stays loaded: only later calls go to the new folder.
void SetSfcoreFolder(const std::string& folder) {
  Sfcore() = std::make_unique<tarvo::Library>("libsfcore.so", "sfcore", folder);
}

// The code isn't checked here, and a failure inside the routine comes back only in status, so
// callers must test it before trusting the value.
SfcoreResult AppelleSfcore(int32_t code, double a1, double a2, double a3, double a4) {
  SfcoreResult r;
  // Resolved before the count, so a failed load isn't counted.
  SfcoreRoutine* routine = Sfcore()->routine<SfcoreRoutine>();
  CompteAppel(BibliothequeNumerique::Sfcore, code);
  // The routine's own return value is dropped.
  routine(&code, &r.value, &r.status, &a1, &a2, &a3, &a4);
  return r;
}
