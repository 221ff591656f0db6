// Runs of the simulator through the loaded library, with parameter files written
// by hand in the program's layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform/runtime/library_loader.h"
#include "numlibs/samplr/simulation_run.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

using SamplrFn = void(const char*, const char*, const char*, std::int32_t*, std::int32_t, std::int32_t,
                      std::int32_t);

using FollowerFn = void(tarvo::samplr::FollowerRoutine*, void*);

tarvo::Library& Samplr() {
  static tarvo::Library lib("libsamplr.so", "samplr", TARVO_BIN_DIR);
  return lib;
}

tarvo::Library& SamplrFollower() {
  static tarvo::Library lib("libsamplr.so", "samplr_follower", TARVO_BIN_DIR);
  return lib;
}

// A follower that notes the shares it is asked about and stops at the
// stopAt-th question (never when 0).
struct Questions {
  int stopAt = 0;
  std::vector<double> shares;
  static std::int32_t Ask(double share, void* context) {
    Questions& q = *static_cast<Questions*>(context);
    q.shares.push_back(share);
    return q.stopAt != 0 && static_cast<int>(q.shares.size()) >= q.stopAt;
  }
};

class SamplrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parameters_ = (dir_ / "!SAMPLR.TMP").string();
    listing_ = (dir_ / "!SAMPLR.OUT").string();
    coordinates_ = (dir_ / "!SAMPLR.COO").string();
  }
  // The lines joined by CR LF, with a line break after the last.
  void writeParameters(const std::vector<std::string>& lines) {
    std::ofstream out(parameters_, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
  }

  std::int32_t run() {
    // Paths blank-padded, as the program's fixed-length texts arrive.
    const std::string p = parameters_ + "   ", l = listing_ + " ", c = coordinates_;
    std::int32_t ierr = -99;
    Samplr().routine<SamplrFn>()(p.data(), l.data(), c.data(), &ierr, static_cast<std::int32_t>(p.size()),
                                 static_cast<std::int32_t>(l.size()), static_cast<std::int32_t>(c.size()));
    return ierr;
  }

  static std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      out.push_back(l);
    }
    return out;
  }
  static std::string text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Free-form record of the coordinates file as numbers.
  static std::vector<double> numbers(const std::string& record) {
    std::istringstream in(record);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
  }

  TemporaryFolder temporary_{"tarvo_samplr"};
  const fs::path dir_ = temporary_.path();
  std::string parameters_, listing_, coordinates_;
};

TEST_F(SamplrTest, FewerThan500DrawsGive29ClassesAndAPlot) {
  writeParameters({"-1234", "1", "3", "0 1", "1", "5 ", "499"});
  EXPECT_EQ(run(), 0);
  const std::vector<std::string> c = lines(coordinates_);
  ASSERT_EQ(c.size(), 5u + 29u);
  EXPECT_EQ(numbers(c[0]), (std::vector<double>{499, 29}));
  double total = 0;
  for (std::size_t k = 5; k < c.size(); ++k) total += numbers(c[k]).at(1);
  EXPECT_EQ(total, 499);
  const std::string l = text(listing_);
  EXPECT_EQ(l.rfind("Simulation: Distribution d'echantillonnage\r\n\r\nDepart hasard = -1234\r\n", 0), 0u);
  EXPECT_NE(l.find("Distr. 1: Normale       \r\nparm.   : 0.00000000 1.00000000\r\n"), std::string::npos);
  EXPECT_NE(l.find("hyp. nulle = 0.00000000\r\n"), std::string::npos);
  EXPECT_NE(l.find("              |"), std::string::npos);  // the plot's rows
  EXPECT_NE(l.find("Largeur de classe:"), std::string::npos);
}

TEST_F(SamplrTest, FiveHundredDrawsGiveAHundredClassesAndNoPlot) {
  writeParameters({"-77", "1", "1", "0 1", "2", "5 ", "500"});
  EXPECT_EQ(run(), 0);
  const std::vector<std::string> c = lines(coordinates_);
  ASSERT_EQ(c.size(), 105u);
  EXPECT_EQ(numbers(c[0]), (std::vector<double>{500, 100}));
  const std::string l = text(listing_);
  EXPECT_EQ(l.find("|"), std::string::npos);
  EXPECT_EQ(l.find("Largeur"), std::string::npos);
  EXPECT_NE(l.find("     Nombre de tirages =       500\r\n"), std::string::npos);
}

TEST_F(SamplrTest, ConfidenceLimitTakesTheStudentQuantile) {
  writeParameters({"-5", "1", "3", "0 1", "4", ".95", "10 ", "200"});
  EXPECT_EQ(run(), 0);
  const std::vector<std::string> c = lines(coordinates_);
  ASSERT_GE(c.size(), 5u);
  // t(0.975; 9) = 2.2621571628 (published tables), stored in single precision.
  EXPECT_NEAR(numbers(c[4]).at(0), 2.2621571628, 1e-6);
}

TEST_F(SamplrTest, ReferenceOfMeanAndDeviationBelongsToTheCurrentRun) {
  writeParameters({"-5", "1", "3", "0 1", "3", "T 1.5", "10 ", "200"});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(numbers(lines(coordinates_)[4]).at(0), 1.5);
  // The mean of a normal parent of mean 3: its reference is 3, not 1.5 left over.
  writeParameters({"-6", "1", "3", "3 1", "1", "10 ", "200"});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(numbers(lines(coordinates_)[4]).at(0), 3);
  EXPECT_NE(text(listing_).find("hyp. nulle = 3.00000000"), std::string::npos);
  // Two uniform parents: the difference of their means.
  writeParameters({"-7", "2", "1", "0 1", "1", "2 4", "2", "5 6", "300"});
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(numbers(lines(coordinates_)[4]).at(0), -2.5);
}

TEST_F(SamplrTest, EqualReplicateValuesGetACurrentWidth) {
  writeParameters({"-5", "1", "1", "2 2", "1", "4 ", "300"});
  ASSERT_EQ(run(), 0);
  const std::vector<std::string> c = lines(coordinates_);
  ASSERT_EQ(c.size(), 5u + 29u);
  EXPECT_EQ(numbers(c[4]), (std::vector<double>{2, 0}));
  EXPECT_EQ(numbers(c[5]), (std::vector<double>{2, 0}));
  EXPECT_NE(text(listing_).find("** ERREUR dans \"BDCOUX\" appelr par \"HIST0\""), std::string::npos);
}

TEST_F(SamplrTest, OneDrawWritesItsOwnRecords) {
  writeParameters({"-5", "3", "3", "0 1", "3", "0 1", "1", "3 3", "1"});  // a count of 3 runs with 2
  ASSERT_EQ(run(), 0);
  const std::vector<std::string> c = lines(coordinates_);
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(numbers(c[0]), (std::vector<double>{1, 1}));
  EXPECT_EQ(numbers(c[2]), (std::vector<double>{0, 0}));
  EXPECT_EQ(numbers(c[5]).at(0), numbers(c[1]).at(0));
  EXPECT_EQ(numbers(c[5]).at(1), 1);
  EXPECT_NE(text(listing_).find("Distr. 2: Normale"), std::string::npos);
}

TEST_F(SamplrTest, SameSeedSameRunWhenOnlyOneGeneratorIsUsed) {
  writeParameters({"-321", "1", "1", "0 1", "1", "3 ", "300"});
  ASSERT_EQ(run(), 0);
  const std::string first = text(coordinates_);
  writeParameters({"321", "1", "1", "0 1", "1", "3 ", "300"});  // a positive seed is used negated
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(text(coordinates_), first);
}

TEST_F(SamplrTest, GeneratorsGoOnFromRunToRun) {
  // Three normal values a sample and an odd number of draws leave a spare
  // normal deviate pending, which the next run takes first.
  writeParameters({"-321", "1", "3", "0 1", "1", "3 ", "301"});
  ASSERT_EQ(run(), 0);
  const std::string first = text(coordinates_);
  ASSERT_EQ(run(), 0);
  EXPECT_NE(text(coordinates_), first);
}

TEST_F(SamplrTest, BadParameterFilesLeaveNoResults) {
  // A complete run first, so that stale results would be there to find.
  writeParameters({"-5", "1", "3", "0 1", "1", "5 ", "300"});
  ASSERT_EQ(run(), 0);
  fs::remove(parameters_);
  EXPECT_NE(run(), 0);
  EXPECT_FALSE(fs::exists(coordinates_));
  EXPECT_FALSE(fs::exists(listing_));

  const std::vector<std::vector<std::string>> bad = {
      {"-5", "1", "3", "0 1", "1"},             // ends before the sizes
      {"-5", "1", "3"},                          // ends before the parameters
      {""},                                       // nothing at all
      {"-5", "one", "3", "0 1", "1", "5", "300"},  // not a number
      {"-5", "1", "3", "0 x", "1", "5", "300"},
      {"-5", "1", "4", "1 1E99", "1", "5", "300"},  // a shape beyond single precision
      {"-5", "1", "3", "0 1", "3", "maybe 0", "5", "300"},
  };
  for (const auto& b : bad) {
    writeParameters({"-5", "1", "3", "0 1", "1", "5 ", "300"});
    ASSERT_EQ(run(), 0);
    writeParameters(b);
    EXPECT_NE(run(), 0) << b.size();
    EXPECT_TRUE(!fs::exists(coordinates_) || fs::file_size(coordinates_) == 0) << b.size();
  }
}

TEST_F(SamplrTest, RefusedValuesEndTheRunWithoutResults) {
  for (const auto& refused : std::vector<std::vector<std::string>>{
           {"-5", "0", "3", "0 1", "1", "5", "300"},          // no population
           {"-5", "1", "0", "0 1", "1", "5", "300"},          // no distribution
           {"-5", "1", "3", "0 1", "6", "5", "300"},          // no such statistic
           {"-5", "1", "3", "0 1", "4", "1", "5", "300"},     // confidence level of 1
           {"-5", "1", "3", "0 1", "2", "1", "300"},          // a deviation from one value
           {"-5", "2", "3", "0 1", "3", "0 1", "1", "5 0", "300"}}) {  // an empty second sample
    writeParameters(refused);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(fs::file_size(coordinates_), 0u);
  }
}

// Uniform parents draw no spare normal deviate: the same seed gives the same
// run whatever ran before.
TEST_F(SamplrTest, AFollowerSeesTheDrawsAndStopsThem) {
  // 30 values a sample: a question every 32768 / 30 = 1092 draws, 18 in 20000.
  writeParameters({"-321", "1", "1", "0 1", "1", "30 ", "20000"});
  ASSERT_EQ(run(), 0);
  const std::string listing = text(listing_), coordinates = text(coordinates_);

  FollowerFn* follow = SamplrFollower().routine<FollowerFn>();
  Questions followed;
  follow(&Questions::Ask, &followed);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(text(listing_), listing);
  EXPECT_EQ(text(coordinates_), coordinates);
  ASSERT_EQ(followed.shares.size(), 18u);
  EXPECT_EQ(followed.shares.front(), 1091 / 20000.0);
  EXPECT_EQ(followed.shares.back(), 19655 / 20000.0);

  Questions stopping{3, {}};
  follow(&Questions::Ask, &stopping);
  EXPECT_EQ(run(), tarvo::samplr::kStopped);
  EXPECT_EQ(stopping.shares.size(), 3u);
  // The listing says so where the histogram would begin; no coordinates.
  const std::string stopped = text(listing_);
  const std::string ending = "\r\nSimulation arretee avant la fin des tirages.\r\n";
  ASSERT_GE(stopped.size(), ending.size());
  EXPECT_EQ(stopped.substr(stopped.size() - ending.size()), ending);
  EXPECT_EQ(stopped.find("Moy="), std::string::npos);
  EXPECT_EQ(listing.rfind(stopped.substr(0, stopped.size() - ending.size()), 0), 0u);
  EXPECT_EQ(fs::file_size(coordinates_), 0u);

  // Unfollowed again, the next run is the first one over.
  follow(nullptr, nullptr);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(text(coordinates_), coordinates);
  EXPECT_EQ(stopping.shares.size(), 3u);
}

// A stopped run leaves the reference and the values it read as the last
// complete run left them; only the generators went on.
TEST_F(SamplrTest, AStoppedRunLeavesTheStateOfTheLastCompleteOne) {
  tarvo::samplr::SimulatorState state;
  writeParameters({"-5", "1", "3", "0 1", "4", ".95", "10 ", "5000"});
  ASSERT_EQ(tarvo::samplr::RunSimulation(state, parameters_, listing_, coordinates_), 0);
  const tarvo::samplr::SimulatorState complete = state;
  Questions stopping{1, {}};
  state.follower = {&Questions::Ask, &stopping};
  writeParameters({"-6", "2", "1", "0 1", "1", "2 4", "1", "40 50", "5000"});
  ASSERT_EQ(tarvo::samplr::RunSimulation(state, parameters_, listing_, coordinates_), tarvo::samplr::kStopped);
  EXPECT_EQ(state.reference, complete.reference);
  EXPECT_EQ(state.statistic, complete.statistic);
  EXPECT_EQ(state.populations, complete.populations);
  EXPECT_EQ(state.parents[0].code, complete.parents[0].code);
  EXPECT_EQ(state.sizes[0], complete.sizes[0]);
  EXPECT_EQ(state.sizes[1], complete.sizes[1]);
  EXPECT_EQ(state.draws, complete.draws);
  EXPECT_EQ(state.realParameter, complete.realParameter);
  EXPECT_EQ(state.follower.routine, &Questions::Ask);
  EXPECT_NE(state.seed, complete.seed);
}

}  // namespace
