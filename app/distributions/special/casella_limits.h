// Blyth-Still-Casella limits of a binomial count from the interval library
// libbinci2.so, through a cache of the intervals of every count of the last n
// and level. The library writes those intervals to an interval file of the
// working folder, which the cache reads back; every caller of the library
// keeps its own cache and file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// The library's routine: n, x, level, param, lower, upper, ierr, file, file length.
using Binci2Routine = int(const int32_t*, const int32_t*, const double*, const double*, double*,
                          double*, int32_t*, const char*, int32_t);

// The folder to load libbinci2.so from in place of the program's own (tests).
void SetBinci2Folder(const std::string& folder);

class CasellaLimitsCache {
 public:
  static constexpr int32_t kLargestN = 10000;

  // fileName: the bare name of the interval file in the working folder.
  // routine: the library's routine; libbinci2.so when empty.
  explicit CasellaLimitsCache(std::string fileName, std::function<Binci2Routine> routine = {});

  // The limits of x for n and level. status 1 for n = 0 or n > 10000 (no
  // call) or a library status other than 0, with the cache unchanged; a call
  // answered from the cache leaves status as it was. A failing read of the
  // interval file raises its run-time error and leaves the cache empty; an x
  // outside 0 .. n raises error 9. A library that cannot be loaded raises
  // tarvo::LibraryError, for the window that called to show.
  // avancement follows the library's computation, which takes seconds for
  // some hundreds of trials: a stop ends it with status 1, the cache unchanged.
  void Limits(int32_t n, int32_t x, double level, double& lower, double& upper, int32_t& status,
              const Avancement& avancement = {});

  // What Limits does short of the lookup of x: true when the cache then holds
  // n and level, whose pairs the two arrays give (indexed 0 .. n).
  bool Load(int32_t n, int32_t x, double level, double& lower, double& upper, int32_t& status,
            const Avancement& avancement = {});
  const std::vector<double>& lowerLimits() const { return lower_; }
  const std::vector<double>& upperLimits() const { return upper_; }

  int32_t cachedN() const { return n_; }

 private:
  void Read(const std::string& path, int32_t n);

  // The routine with the follower of the call (a stand-in ignores it).
  using Appel = std::function<int(const int32_t*, const int32_t*, const double*, const double*, double*, double*,
                                  int32_t*, const char*, int32_t, const Avancement&)>;

  std::string fileName_;
  Appel routine_;
  int32_t n_ = 0;  // 0: nothing cached
  double level_ = 0;
  std::vector<double> lower_, upper_;
};

// The limits of x successes in n trials at level, cached from "!BSC3.TMP".
void LimitesBlythStillCasella3(int32_t n, int32_t x, double level, double& lower, double& upper,
                               int32_t& status);

// The same from "!BSC4.TMP", with a table of its own.
void LimitesBlythStillCasella4(int32_t n, int32_t x, double level, double& lower, double& upper,
                               int32_t& status);
