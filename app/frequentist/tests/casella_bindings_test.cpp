#include "app/frequentist/casella_bindings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

int calls = 0;
bool shortFile = false;

// Writes limits that tell the count, the trials and the level apart.
int StandIn(const int32_t* n, const int32_t*, const double* level, const double*, double* lower, double* upper,
            int32_t* ierr, const char* file, int32_t length) {
  ++calls;
  *lower = *upper = 0;
  *ierr = 0;
  // The name is cut by its explicit length, and binary mode keeps the written line ends as they
  // are.
  std::FILE* f = std::fopen(std::string(file, length).c_str(), "wb");
  // A full file has one pair for each x from 0 to n, so n + 1 lines; the short one lacks the last.
  for (int i = 0; i < (shortFile ? *n : *n + 1); ++i)
    std::fprintf(f, "%.17E %.17E\r\n", i / (*n + 1.0) * *level, (i + 1) / (*n + 1.0) * *level);
  std::fclose(f);
  return 0;
}

class CasellaBindings : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", folder_.c_str(), 1);
    SetBinci2Folder(TARVO_BIN_DIR);
    FixeRoutineBlythStillCasella({});
    calls = 0;
    shortFile = false;
  }
  void TearDown() override {
    FixeRoutineBlythStillCasella({});
    unsetenv("TARVO_WORKDIR");
  }
  // The library's own limits of x, asked for without a file.
  static void Direct(int32_t n, int32_t x, double level, double& l, double& u) {
    // Static, so that the many calls of the coherence test load the library once.
    static tarvo::Library lib("libbinci2.so", "binci2", TARVO_BIN_DIR);
    const double param = 0;
    int32_t ierr = -1;
    lib.routine<Binci2Routine>()(&n, &x, &level, &param, &l, &u, &ierr, "", 0);
    // A fatal assertion needs a void function, hence the reference results; it leaves Direct
    // alone, not the calling test.
    ASSERT_EQ(ierr, 0);
  }
  // Must stay declared before folder_, which is initialised from it.
  TemporaryFolder temporary_{"tarvo_bsc"};
  const std::string folder_ = temporary_.string();
};

TEST_F(CasellaBindings, OneLibraryCallPerTrialsAndLevel) {
  double lower = -5, upper = -5, l, u;
  int32_t status = 0;
  LimitesBlythStillCasella(10, 3, 0.95, lower, upper, status);
  ASSERT_EQ(status, 0);
  Direct(10, 3, 0.95, l, u);
  EXPECT_EQ(lower, l);
  EXPECT_EQ(upper, u);
  // Without its file the cache still answers, so the library was not called.
  const fs::path file = folder_ + "/!BSC.TMP";
  ASSERT_TRUE(fs::exists(file));
  fs::remove(file);
  // Another x with the same trials and level, which the first call's limits must already cover.
  LimitesBlythStillCasella(10, 7, 0.95, lower, upper, status);
  Direct(10, 7, 0.95, l, u);
  EXPECT_EQ(upper, u);
  EXPECT_FALSE(fs::exists(file));
  LimitesBlythStillCasella(10, 7, 0.9, lower, upper, status);  // a new level alone
  EXPECT_TRUE(fs::exists(file));
  Direct(10, 7, 0.9, l, u);
  EXPECT_EQ(upper, u);
}

TEST_F(CasellaBindings, TrialsOutOfRangeAndShortFiles) {
  FixeRoutineBlythStillCasella(StandIn);
  double lower = -5, upper = -5;
  int32_t status = 0;
  LimitesBlythStillCasella(10001, 3, 0.95, lower, upper, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(calls, 0);
  // The refused request leaves the caller's marked value untouched.
  EXPECT_EQ(lower, -5);
  status = 0;
  LimitesBlythStillCasella(10000, 3, 0.95, lower, upper, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(upper, 4 / 10001.0 * 0.95);
  shortFile = true;
  EXPECT_THROW(LimitesBlythStillCasella(12, 3, 0.95, lower, upper, status), vb::RuntimeError);
  EXPECT_THROW(LimitesBlythStillCasellaCorrigees(12, 3, 0.95, lower, upper, status), vb::RuntimeError);
  shortFile = false;
  calls = 0;
  LimitesBlythStillCasellaCorrigees(12, 3, 0.95, lower, upper, status);  // refilled: n and n - 1 ... n - 4
  EXPECT_EQ(calls, 5);
  // Another x of the same 12 trials adds no call, so the count stays at 5.
  LimitesBlythStillCasellaCorrigees(12, 9, 0.95, lower, upper, status);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(status, 0);
}

TEST_F(CasellaBindings, CorrectedUpperLimitsAreCoherentInTheTrials) {
  // With 1 and 3 trials the window of five trial counts is cut short at 1; with 17 it is cut only
  // by x.
  for (int32_t n : {1, 3, 17}) {
    for (int32_t x = 0; x <= n; ++x) {
      double lower, upper;
      int32_t status = 0;
      LimitesBlythStillCasellaCorrigees(n, x, 0.95, lower, upper, status);
      ASSERT_EQ(status, 0);
      // The smallest upper limit of x over n ... n - 4, from the library itself.
      double smallest = 2;
      // x successes need at least x trials: for x = 15 of 17 only 17, 16 and 15 are compared.
      for (int32_t m = n; m >= std::max(x, n - 4) && m > 0; --m) {
        double l, u;
        Direct(m, x, 0.95, l, u);
        EXPECT_LE(upper, u) << x << " of " << n << ", " << m;
        smallest = std::min(smallest, u);
      }
      EXPECT_EQ(upper, smallest) << x << " of " << n;
      double l2, u2;
      LimitesBlythStillCasellaCorrigees(n, n - x, 0.95, l2, u2, status);
      // The lower limit mirrors the upper limit of the n - x failures, and exact equality is
      // expected, without a tolerance.
      EXPECT_EQ(lower, 1 - u2) << x << " of " << n;
    }
  }
}

}  // namespace
