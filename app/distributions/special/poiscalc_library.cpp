/*
 * Passes each draw to the routine of one shared library handle, created on first use and
 * replaceable through SetPoiscalcFolder, and counts the call.
 */
#include "app/distributions/special/poiscalc_library.h"

#include <memory>

#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/library_calls.h"
#include "app/platform/runtime/library_loader.h"

namespace {

using PoiscalcRoutine = void(const double* mu, int32_t* seed, int32_t* deviate, int32_t* ierr);

std::unique_ptr<tarvo::Library>& Poiscalc() {
  static std::unique_ptr<tarvo::Library> library = std::make_unique<tarvo::Library>("libpoiscalc.so", "poiscalc");
  return library;
}

}  // namespace

void SetPoiscalcFolder(const std::string& folder) {
  Poiscalc() = std::make_unique<tarvo::Library>("libpoiscalc.so", "poiscalc", folder);
}

PoiscalcResult AppellePoiscalc(double mu, int32_t& seed) {
  // Fetched before the count, so a library that fails to load adds no call.
  PoiscalcRoutine* routine = Poiscalc()->routine<PoiscalcRoutine>();
  CompteAppel(BibliothequeNumerique::Poiscalc, 0);
  PoiscalcResult r;
  // The routine takes every argument by address and writes the new seed straight into the caller's
  // variable.
  routine(&mu, &seed, &r.deviate, &r.status);
  return r;
}
