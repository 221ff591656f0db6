/*
 * Serves the Blyth-Still-Casella limits from one shared set of caches, made on first use and
 * replaced whole by FixeRoutineBlythStillCasella. The plain limits pass straight through; the
 * corrected ones build a table of upper limits for each n and level, keep it, and read both ends
 * from it.
 */
#include "app/frequentist/casella_bindings.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/platform/runtime/runtime_error.h"

namespace {

struct Caches {
  explicit Caches(std::function<Binci2Routine> routine)
      : plain("!BSC.TMP", routine), uncorrected("!BSC.TMP", routine), smaller("!BSC1.TMP", routine) {}
  CasellaLimitsCache plain;
  // The corrected binding reads "!BSC.TMP" into a table of its own.
  CasellaLimitsCache uncorrected;
  CasellaLimitsCache smaller;
  // The corrected upper limits of every (n, level) met: the rate-ratio
  // coverage changes n at every data pair, and each refill costs five library calls.
  std::map<std::pair<int32_t, double>, std::vector<double>> upper;
};

std::unique_ptr<Caches>& Instance() {
  static std::unique_ptr<Caches> caches = std::make_unique<Caches>(std::function<Binci2Routine>());
  return caches;
}

double Lookup(const std::vector<double>& limits, int32_t x) {
  if (x < 0 || x >= static_cast<int32_t>(limits.size())) vb::Raise(vb::err::Subscript);
  return limits[x];
}

}  // namespace

void FixeRoutineBlythStillCasella(std::function<Binci2Routine> routine) {
  Instance() = std::make_unique<Caches>(std::move(routine));
}

void LimitesBlythStillCasella(int32_t n, int32_t x, double level, double& lower, double& upper, int32_t& status,
                              const Avancement& avancement) {
  Instance()->plain.Limits(n, x, level, lower, upper, status, avancement);
}

void LimitesBlythStillCasellaCorrigees(int32_t n, int32_t x, double level, double& lower, double& upper,
                                       int32_t& status, const Avancement& avancement) {
  Caches& c = *Instance();
  auto found = c.upper.find({n, level});
  // A hit skips the library and leaves status untouched.
  if (found == c.upper.end() || n == 0) {
    if (!c.uncorrected.Load(n, x, level, lower, upper, status, avancement)) return;
    std::vector<double> corrected = c.uncorrected.upperLimits();
    // For n = 3 this visits m = 2 and 1: counts 0 and 1 get the smallest of three limits, count 2
    // of two, and count 3 keeps its own.
    for (int32_t m = n - 1; m >= n - 4 && m > 0; --m) {
      double scratchLower, scratchUpper;
      // Leaving here stores nothing, so a stopped or failed table is built afresh next time.
      if (!c.smaller.Load(m, x, level, scratchLower, scratchUpper, status, avancement)) return;
      const std::vector<double>& smaller = c.smaller.upperLimits();
      for (int32_t i = 0; i <= m; ++i) corrected[i] = std::min(corrected[i], smaller[i]);
    }
    found = c.upper.insert_or_assign({n, level}, std::move(corrected)).first;
  }
  // By symmetry the lower limit comes from the failures; x outside 0 .. n raises an error.
  lower = 1 - Lookup(found->second, n - x);
  upper = Lookup(found->second, x);
}
