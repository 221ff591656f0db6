/*
 * Checks the cache of binomial confidence limits: for each new pair of trials and level it has a
 * library routine write a file of limits for counts 0 to n, reads that file back and answers later
 * counts from memory. Most tests pass in a replacement routine that counts its calls and can be
 * told to fail or to write a short file, so they can tell a cached answer from a new request. The
 * last two run the public functions on the real library and compare them with direct calls to it.
 * The file goes to the folder named by TARVO_WORKDIR, so the fixture sets that variable before any
 * limits are asked for.
 */
#include "app/distributions/special/casella_limits.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// A working folder of its own for each test.
class CasellaLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", folder_.c_str(), 1);
    // The switches and the counter are static and outlive a test, so each test has to start them
    // afresh.
    calls = 0;
    libraryStatus = 0;
    shortFile = false;
  }
  // The variable is removed before the fixture's members are destroyed, so it does not outlive the
  // folder it names.
  void TearDown() override { unsetenv("TARVO_WORKDIR"); }
  TemporaryFolder temporary_{"tarvo_casella"};
  // Must stay below temporary_: members are initialised in order of declaration, and this one
  // reads its path.
  const std::string folder_ = temporary_.string();

 public:
  // What the stand-in library does: counts its calls and writes limits that
  // tell the count, the trials and the level apart.
  static inline int calls = 0;
  // Static because the replacement routine is handed over as a plain function pointer and has no
  // object to keep state in. Any value but 0 makes it report that status and write no file.
  static inline int32_t libraryStatus = 0;
  static inline bool shortFile = false;
  static inline std::string lastPath;
  // For 3 of 12 at 0.95 this is 3/13 · 0.95, about 0.219, and Upper gives 4/13 · 0.95, about
  // 0.292. Upper of one count equals Lower of the next up to rounding, so reading the wrong line
  // or column shows in the result.
  static double Lower(int i, int n, double level) { return i / (n + 1.0) * level; }
  static double Upper(int i, int n, double level) { return (i + 1) / (n + 1.0) * level; }
  static int Stand_in(const int32_t* n, const int32_t* x, const double* level, const double*,
                      double* lower, double* upper, int32_t* ierr, const char* file,
                      int32_t length) {
    ++calls;
    // The path arrives as a pointer and a length, so the length decides where it ends.
    lastPath.assign(file, length);
    *lower = *upper = 0;
    *ierr = *n <= 0 ? 1 : libraryStatus;
    if (*ierr != 0) return 0;
    std::FILE* f = std::fopen(lastPath.c_str(), "wb");
    // Counts run from 0 to n, so a full file has n + 1 records; the short one lacks the record for
    // count n.
    const int records = shortFile ? *n : *n + 1;
    for (int i = 0; i < records; ++i) {
      // 17 decimals after the leading digit are 18 significant digits, enough to bring a double
      // back unchanged, so the tests can compare with exact equality.
      std::fprintf(f, "  %.17E  %.17E\r\n", Lower(i, *n, *level), Upper(i, *n, *level));
    }
    std::fclose(f);
    if (*x >= 0 && *x <= *n) *lower = Lower(*x, *n, *level), *upper = Upper(*x, *n, *level);
    return 0;
  }
};

TEST_F(CasellaLimitsTest, OneLibraryCallPerTrialsAndLevel) {
  CasellaLimitsCache cache("!BSC3.TMP", Stand_in);
  double lower = -5, upper = -5;
  int32_t status = 0;
  cache.Limits(12, 3, 0.95, lower, upper, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastPath, folder_ + "/!BSC3.TMP");
  EXPECT_EQ(lower, Lower(3, 12, 0.95));  // read back from the file
  EXPECT_EQ(upper, Upper(3, 12, 0.95));

  status = 7;  // a call answered from the cache leaves the status alone
  cache.Limits(12, 0, 0.95, lower, upper, status);
  cache.Limits(12, 12, 0.95, lower, upper, status);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(status, 7);
  EXPECT_EQ(upper, Upper(12, 12, 0.95));

  status = 0;
  cache.Limits(12, 5, 0.9, lower, upper, status);  // another level
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(lower, Lower(5, 12, 0.9));
  cache.Limits(13, 5, 0.9, lower, upper, status);  // another n
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(lower, Lower(5, 13, 0.9));
}

// 0 and 10001 are turned away with status 1, the limits are left as they were and the library is
// not called. A negative n does reach the library, whose own refusal also comes back as status 1.
TEST_F(CasellaLimitsTest, TrialsOutOfRangeAreRefusedWithoutACall) {
  CasellaLimitsCache cache("!BSC3.TMP", Stand_in);
  for (int32_t n : {0, 10001}) {
    double lower = -5, upper = -5;
    int32_t status = 0;
    cache.Limits(n, 0, 0.95, lower, upper, status);
    EXPECT_EQ(status, 1) << n;
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, -5);
  }
  EXPECT_EQ(calls, 0);
  double lower, upper;
  int32_t status = 0;
  cache.Limits(-3, 0, 0.95, lower, upper, status);  // the library refuses it
  EXPECT_EQ(status, 1);
  EXPECT_EQ(calls, 1);
  // 10000 is the largest n accepted. The status is still 1 from the refusal before, so this also
  // shows that a successful library call sets it to 0, unlike an answer from the cache.
  cache.Limits(10000, 10000, 0.95, lower, upper, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(upper, Upper(10000, 10000, 0.95));
}

TEST_F(CasellaLimitsTest, LibraryFailureKeepsTheCache) {
  CasellaLimitsCache cache("!BSC3.TMP", Stand_in);
  double lower, upper;
  int32_t status = 0;
  cache.Limits(8, 2, 0.95, lower, upper, status);
  libraryStatus = 2;
  cache.Limits(9, 2, 0.95, lower, upper, status);
  // The library's own code, 2 here, is reported as 1.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lower, 0);  // what the library left
  EXPECT_EQ(cache.cachedN(), 8);
  // The library is still set to fail, so this can succeed only from the table of n = 8 that the
  // failed request left in place.
  cache.Limits(8, 4, 0.95, lower, upper, status);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(lower, Lower(4, 8, 0.95));
}

TEST_F(CasellaLimitsTest, ShortFileRaisesAndEmptiesTheCache) {
  CasellaLimitsCache cache("!BSC3.TMP", Stand_in);
  double lower, upper;
  int32_t status = 0;
  cache.Limits(8, 2, 0.95, lower, upper, status);
  shortFile = true;
  EXPECT_THROW(cache.Limits(9, 2, 0.95, lower, upper, status), vb::RuntimeError);
  // A file that ends early leaves no table at all, not even the earlier one of n = 8. 0 can mark
  // the empty cache because a request for n = 0 is refused before any lookup.
  EXPECT_EQ(cache.cachedN(), 0);
  shortFile = false;
  cache.Limits(9, 2, 0.95, lower, upper, status);  // asks again
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(lower, Lower(2, 9, 0.95));
}

TEST_F(CasellaLimitsTest, CountOutsideTheTrialsIsAnIndexError) {
  CasellaLimitsCache cache("!BSC3.TMP", Stand_in);
  double lower, upper;
  int32_t status = 0;
  // Written out instead of EXPECT_THROW because the error number has to be checked too.
  try {
    cache.Limits(6, 7, 0.95, lower, upper, status);
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), vb::err::Subscript);
  }
  EXPECT_EQ(cache.cachedN(), 6);  // the intervals themselves were good
}

TEST_F(CasellaLimitsTest, LimitesBlythStillCasella3ReadsTheLibrarysFile) {
  SetBinci2Folder(TARVO_BIN_DIR);
  double lower = -5, upper = -5;
  int32_t status = 0;
  LimitesBlythStillCasella3(10, 3, 0.95, lower, upper, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(folder_ + "/!BSC3.TMP"));
  // The same limits as the library gives for that count, to the last bit.
  tarvo::Library lib("libbinci2.so", "binci2", TARVO_BIN_DIR);
  const int32_t n = 10, x = 3;
  const double level = 0.95, param = 0;
  double l = 0, u = 0;
  // Starts at -1 so that a 0 afterwards proves the routine set it.
  int32_t ierr = -1;
  lib.routine<Binci2Routine>()(&n, &x, &level, &param, &l, &u, &ierr, "", 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(lower, l);
  EXPECT_EQ(upper, u);
}

TEST_F(CasellaLimitsTest, LimitesBlythStillCasella4HasItsOwnFileAndTable) {
  SetBinci2Folder(TARVO_BIN_DIR);
  tarvo::Library lib("libbinci2.so", "binci2", TARVO_BIN_DIR);
  // Asks the library itself at the same level of 0.9, giving the reference for each cached answer.
  auto direct = [&](int32_t n, int32_t x, double& l, double& u) {
    const double level = 0.9, param = 0;
    int32_t ierr = -1;
    lib.routine<Binci2Routine>()(&n, &x, &level, &param, &l, &u, &ierr, "", 0);
    EXPECT_EQ(ierr, 0);
  };
  // x = 0 and x = n: the first and the last line of the file.
  for (int32_t x : {0, 12, 5}) {
    double lower = -5, upper = -5, l = 0, u = 0;
    int32_t status = 0;
    LimitesBlythStillCasella4(12, x, 0.9, lower, upper, status);
    ASSERT_EQ(status, 0);
    direct(12, x, l, u);
    EXPECT_EQ(lower, l) << x;
    EXPECT_EQ(upper, u) << x;
  }
  EXPECT_TRUE(fs::exists(folder_ + "/!BSC4.TMP"));
  double lower = -5, upper = -5;
  int32_t status = 0;
  LimitesBlythStillCasella4(10001, 3, 0.9, lower, upper, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lower, -5);
  // The table of n = 12 is still there: removing the file does not matter.
  fs::remove(folder_ + "/!BSC4.TMP");
  status = 0;
  LimitesBlythStillCasella4(12, 7, 0.9, lower, upper, status);
  double l = 0, u = 0;
  direct(12, 7, l, u);
  EXPECT_EQ(lower, l);
  // Had the table been lost, a new library call would have written the file again, so its absence
  // shows the answer came from memory.
  EXPECT_FALSE(fs::exists(folder_ + "/!BSC4.TMP"));
}

}  // namespace
