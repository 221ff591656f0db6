#include "app/distributions/special/elemfn_library.h"

#include <memory>

#include "app/distributions/special/distribution_hooks.h"
#include "app/distributions/special/library_calls.h"
#include "app/platform/runtime/library_loader.h"

namespace {

using ElemfnRoutine = int32_t(const int32_t* code, double* result, int32_t* ierr, const int32_t* nmax,
                              const double* x1, const double* x2, const double* x3, const double* x4,
                              const double* x5, const double* x6);

std::unique_ptr<tarvo::Library>& Elemfn() {
  static std::unique_ptr<tarvo::Library> library = std::make_unique<tarvo::Library>("libelemfn.so", "elemfn");
  return library;
}

// The routine once resolved: the distribution functions call it at every point
// of a curve, and the call then pays no more than the routine's own arguments.
ElemfnRoutine* routineResolue = nullptr;

// Loads the library at the first call (or the first after a change of folder).
[[gnu::noinline]] ElemfnRoutine* Resout() {
  try {
    routineResolue = Elemfn()->routine<ElemfnRoutine>();
  } catch (const tarvo::LibraryError& e) {
    AfficheMessageSimple(e.what());
    throw;
  }
  return routineResolue;
}

}  // namespace

// A library already loaded stays loaded: only later calls go to the new folder.
void SetElemfnFolder(const std::string& folder) {
  Elemfn() = std::make_unique<tarvo::Library>("libelemfn.so", "elemfn", folder);
  routineResolue = nullptr;
}

ElemfnResult AppelleElemfn(int32_t code, int32_t limit, double x1, double x2, double x3, double x4, double x5,
                           double x6) {
  ElemfnRoutine* routine = routineResolue ? routineResolue : Resout();
  CompteAppel(BibliothequeNumerique::Elemfn, code);
  ElemfnResult r;
  routine(&code, &r.value, &r.status, &limit, &x1, &x2, &x3, &x4, &x5, &x6);
  return r;
}
