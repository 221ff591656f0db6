// The exported routine, loaded as the program loads it, and its interval file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform/runtime/library_loader.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using Binci2 = int(const std::int32_t*, const std::int32_t*, const double*, const double*,
                   double*, double*, std::int32_t*, const char*, std::int32_t);

class Binci2Test : public ::testing::Test {
 protected:
  struct Result {
    double lower = -9, upper = -9;
    std::int32_t ierr = -9;
  };
  Result Call(std::int32_t n, std::int32_t x, double level, const std::string& file,
              double param = 0) {
    Result r;
    binci2_(&n, &x, &level, &param, &r.lower, &r.upper, &r.ierr, file.data(),
            static_cast<std::int32_t>(file.size()));
    return r;
  }

  tarvo::Library lib_{"libbinci2.so", "binci2", TARVO_BIN_DIR};
  Binci2* binci2_ = lib_.routine<Binci2>();
  TemporaryFolder temporary_{"binci2_test"};
  const fs::path folder_ = temporary_.path();
};

TEST_F(Binci2Test, WritesOneRecordPerCount) {
  const std::string path = (folder_ / "!BSC3.TMP").string();
  const Result r = Call(10, 3, 0.95, path + "    ");  // blank-padded buffer
  ASSERT_EQ(r.ierr, 0);
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::vector<std::pair<double, double>> records;
  while (std::getline(in, line)) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    std::istringstream fields(line);
    double lo, hi;
    std::string rest;
    ASSERT_TRUE(fields >> lo >> hi);
    EXPECT_FALSE(fields >> rest);
    records.emplace_back(lo, hi);
  }
  ASSERT_EQ(records.size(), 11u);
  EXPECT_EQ(records[3].first, r.lower);  // full precision survives the text
  EXPECT_EQ(records[3].second, r.upper);
  EXPECT_EQ(records[0].first, 0);
  EXPECT_EQ(records[10].second, 1);
}

TEST_F(Binci2Test, EndCountsHaveTheirFixedLimits) {
  EXPECT_EQ(Call(20, 0, 0.95, "").lower, 0);
  EXPECT_EQ(Call(20, 20, 0.95, "").upper, 1);
  const Result mid = Call(20, 7, 0.95, "");
  EXPECT_EQ(mid.ierr, 0);
  EXPECT_LT(mid.lower, 0.35);
  EXPECT_GT(mid.upper, 0.35);
}

TEST_F(Binci2Test, RefusedArgumentsWriteNoFile) {
  const std::string path = (folder_ / "refused.tmp").string();
  struct Case {
    std::int32_t n;
    double level, param;
  };
  for (const Case& c : {Case{0, 0.95, 0}, Case{-4, 0.95, 0}, Case{10, 1, 0}, Case{10, 0, 0},
                        Case{10, 0.95, 1}, Case{10, 0.95, -0.1}}) {
    const Result r = Call(c.n, 0, c.level, path, c.param);
    EXPECT_EQ(r.ierr, 1) << c.n << " " << c.level << " " << c.param;
    EXPECT_EQ(r.lower, 0);
    EXPECT_EQ(r.upper, 0);
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(Binci2Test, CountOutsideTheTrialsStillWritesTheFile) {
  const std::string path = (folder_ / "x.tmp").string();
  const Result r = Call(10, 11, 0.95, path);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, 0);
  std::ifstream in(path);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, 11);
}

TEST_F(Binci2Test, BlankNameWritesNothing) {
  const Result r = Call(10, 2, 0.95, "      ");
  EXPECT_EQ(r.ierr, 0);
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(Binci2Test, FileThatCannotBeWrittenIsAFailure) {
  // Otherwise the caller would read whatever an earlier call left there.
  const Result r = Call(10, 2, 0.95, (folder_ / "missing" / "!BSC.TMP").string());
  EXPECT_EQ(r.ierr, 3);
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, 0);
}

// A link planted in the file's place is refused, never followed: the file it
// points to stays as it was, and the call fails as for any file not written.
TEST_F(Binci2Test, ALinkInTheFilesPlaceIsNotFollowed) {
  const fs::path target = folder_ / "users-file.txt";
  std::ofstream(target, std::ios::binary) << "kept\r\n";
  const fs::path link = folder_ / "!BSC3.TMP";
  fs::create_symlink(target, link);
  const Result r = Call(10, 3, 0.95, link.string());
  EXPECT_EQ(r.ierr, 3);
  std::ifstream in(target, std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), "kept\r\n");
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(Binci2Test, ReplacesAnEarlierFile) {
  const std::string path = (folder_ / "!BSC.TMP").string();
  ASSERT_EQ(Call(30, 2, 0.95, path).ierr, 0);
  ASSERT_EQ(Call(4, 2, 0.95, path).ierr, 0);
  std::ifstream in(path);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, 5);
}

}  // namespace

namespace {

using FollowerEntry = void(std::int32_t (*)(double, void*), void*);

struct Ecoute {
  std::vector<double> parts;
  size_t arretApres = SIZE_MAX;  // the call at which the follower says stop
};

std::int32_t Ecoute1(double share, void* context) {
  Ecoute& e = *static_cast<Ecoute*>(context);
  e.parts.push_back(share);
  return e.parts.size() > e.arretApres ? 1 : 0;
}

// The follower hears rising shares below 1 and changes no limit; told to stop,
// the call ends with ierr 4 and writes no interval file; a null follower
// leaves the next calls unfollowed.
TEST_F(Binci2Test, AFollowerHearsTheSharesAndStopsTheCall) {
  tarvo::Library suivi("libbinci2.so", "binci2_follower", TARVO_BIN_DIR);
  FollowerEntry* entree = suivi.routine<FollowerEntry>();
  const std::string path = (folder_ / "!BSC.TMP").string();
  const Result seul = Call(60, 17, 0.95, "");

  Ecoute e;
  entree(&Ecoute1, &e);
  const Result suivie = Call(60, 17, 0.95, path);
  ASSERT_EQ(suivie.ierr, 0);
  EXPECT_EQ(suivie.lower, seul.lower);
  EXPECT_EQ(suivie.upper, seul.upper);
  ASSERT_GT(e.parts.size(), 60u);
  EXPECT_EQ(e.parts.front(), 0);
  EXPECT_LT(e.parts.back(), 1);
  for (size_t i = 1; i < e.parts.size(); ++i) EXPECT_GE(e.parts[i], e.parts[i - 1]);

  for (size_t arret : {size_t(0), size_t(30), size_t(100)}) {
    fs::remove(path);
    Ecoute s;
    s.arretApres = arret;
    entree(&Ecoute1, &s);
    EXPECT_EQ(Call(60, 17, 0.95, path).ierr, 4) << arret;
    EXPECT_EQ(s.parts.size(), arret + 1) << arret;
    EXPECT_FALSE(fs::exists(path)) << arret;
  }
  entree(nullptr, nullptr);
  EXPECT_EQ(Call(60, 17, 0.95, path).ierr, 0);
}

}  // namespace
