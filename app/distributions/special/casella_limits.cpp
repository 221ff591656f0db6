/*
 * Answers interval limits for a binomial count from a table kept by each cache object. Limits goes
 * through Load, which runs the routine just when n or the level differs from the cached key; the
 * routine is given the file path, Read takes one pair per count from that file, and the key is
 * recorded last. The library handles sit in one function-local static, shared by the caches built
 * without a routine of their own.
 */
#include "app/distributions/special/casella_limits.h"

#include <memory>
#include <utility>

#include "app/distributions/special/elemfn_library.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/library_follower.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

struct Bibliotheques {
  std::unique_ptr<tarvo::Library> binci2, suivi;
};

Bibliotheques& Binci2() {
  static Bibliotheques b{std::make_unique<tarvo::Library>("libbinci2.so", "binci2"),
                         std::make_unique<tarvo::Library>("libbinci2.so", "binci2_follower")};
  return b;
}

int LibraryBinci2(const int32_t* n, const int32_t* x, const double* level, const double* param,
                  double* lower, double* upper, int32_t* ierr, const char* file,
                  int32_t length, const Avancement& avancement) {
  Binci2Routine* routine = Binci2().binci2->routine<Binci2Routine>();
  const tarvo::LibraryFollower suivi(*Binci2().suivi, avancement);
  const int r = routine(n, x, level, param, lower, upper, ierr, file, length);
  // Called once the routine has returned, so whatever it raises starts from this frame and not
  // from inside the library.
  suivi.RaiseCaught();
  return r;
}

}  // namespace

// A library already loaded stays loaded: only later calls go to the new folder.
void SetBinci2Folder(const std::string& folder) {
  Binci2() = Bibliotheques{std::make_unique<tarvo::Library>("libbinci2.so", "binci2", folder),
                           std::make_unique<tarvo::Library>("libbinci2.so", "binci2_follower", folder)};
}

CasellaLimitsCache::CasellaLimitsCache(std::string fileName,
                                       std::function<Binci2Routine> routine)
    : fileName_(std::move(fileName)) {
  if (!routine) {
    routine_ = LibraryBinci2;
    return;
  }
  routine_ = [routine = std::move(routine)](const int32_t* n, const int32_t* x, const double* level,
                                            const double* param, double* lower, double* upper, int32_t* ierr,
                                            const char* file, int32_t length, const Avancement&) {
    return routine(n, x, level, param, lower, upper, ierr, file, length);
  };
}

void CasellaLimitsCache::Read(const std::string& path, int32_t n) {
  n_ = 0;  // a read that fails leaves nothing cached, so the next call asks again
  lower_.assign(n + 1, 0);
  upper_.assign(n + 1, 0);
  vb::FichierLu file(path);
  for (int32_t i = 0; i <= n; ++i) vb::Input(file.Numero(), lower_[i], upper_[i]);
}

bool CasellaLimitsCache::Load(int32_t n, int32_t x, double level, double& lower, double& upper,
                              int32_t& status, const Avancement& avancement) {
  // n = 0 must be refused here: n_ = 0 marks an empty cache, which would otherwise match at level
  // 0.
  if (n == 0 || n > kLargestN) {
    status = 1;
    return false;
  }
  // x is no part of the key: after a call for x = 3, x = 7 at the same n and level needs no
  // library call. The level is compared exactly.
  if (n != n_ || level != level_) {
    const std::string path = vb::WorkingFile(fileName_);
    const int32_t x0 = x;
    const double param = 0;
    routine_(&n, &x0, &level, &param, &lower, &upper, &status, path.data(),
             static_cast<int32_t>(path.size()), avancement);
    if (status != 0) {
      status = 1;
      return false;
    }
    Read(path, n);
    // Set after Read, which clears n_ at its start; set before, the key would be lost and each
    // call would run the library again.
    n_ = n;
    level_ = level;
  }
  return true;
}

void CasellaLimitsCache::Limits(int32_t n, int32_t x, double level, double& lower,
                                double& upper, int32_t& status, const Avancement& avancement) {
  if (!Load(n, x, level, lower, upper, status, avancement)) return;
  // Tested before the lookup, because operator[] on a vector checks no bounds.
  if (x < 0 || x > n_) vb::Raise(vb::err::Subscript);
  lower = lower_[x];
  upper = upper_[x];
}

void LimitesBlythStillCasella3(int32_t n, int32_t x, double level, double& lower, double& upper,
                               int32_t& status) {
  static CasellaLimitsCache cache("!BSC3.TMP");
  cache.Limits(n, x, level, lower, upper, status);
}

void LimitesBlythStillCasella4(int32_t n, int32_t x, double level, double& lower, double& upper,
                               int32_t& status) {
  static CasellaLimitsCache cache("!BSC4.TMP");
  cache.Limits(n, x, level, lower, upper, status);
}
