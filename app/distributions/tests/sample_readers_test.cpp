/*
 * Checks the quantile and the empirical distribution function read back from a sample file on
 * disk. Each test writes its file with Ecrit into a temporary folder, which SetUp makes known
 * through TARVO_WORKDIR, then calls the readers by sample name. A failed read sets err to -1 and
 * gives 0 for the quantile, -1 for the distribution function.
 */
#include "app/distributions/draws/sample_readers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace {

class SampleReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", dossier_.c_str(), 1);
  }
  void TearDown() override { unsetenv("TARVO_WORKDIR"); }
  // A sample file as the run writes it: the count over the blank line, then the values.
  void Ecrit(const std::string& name, int32_t count, const std::vector<double>& values) {
    std::ofstream out(dossier_ / ("!Tirage-" + name + ".tmp"), std::ios::binary);
    std::string first = std::to_string(count) + "\r\n";
    // Count, CR LF and blanks fill 20 bytes, so values start at byte 22 whatever the count: "10"
    // takes 4 bytes and 16 blanks.
    out << first << std::string(20 - first.size(), ' ') << "\r\n";
    for (double v : values) out << v << "\r\n";
  }

 private:
  TemporaryFolder temporaire_{"tarvo-readers"};
  // Initialised from temporaire_, so it must stay declared after it.
  const std::filesystem::path dossier_ = temporaire_.path();
};

TEST_F(SampleReaders, SmallSample) {
  Ecrit("dix", 10, {7, 3, 10, 1, 5, 9, 2, 8, 4, 6});
  int16_t err = 0;
  EXPECT_EQ(QuantileTirages(0.5, "dix", err), 5);
  EXPECT_EQ(QuantileTirages(0.9, "dix", err), 9);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(QuantileTirages(0.05, "dix", err), 0);  // below 1/N
  EXPECT_EQ(err, -1);
  err = 0;
  // Values equal to x count: five of the ten are <= 5, giving 0.5.
  const double x[] = {0.5, 5, 5.5, 11}, F[] = {0, 0.5, 0.5, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RepartitionTirages(x[i], "dix", err), F[i]) << x[i];
  EXPECT_EQ(err, 0);
}

TEST_F(SampleReaders, CountMismatchAndMissingFileFail) {
  Ecrit("neuf", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  int16_t err = 0;
  EXPECT_EQ(QuantileTirages(0.5, "neuf", err), 0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionTirages(3, "neuf", err), -1);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(QuantileTirages(0.5, "absent", err), 0);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(RepartitionTirages(0.5, "absent", err), -1);
  EXPECT_EQ(err, -1);
}

TEST_F(SampleReaders, LargeSampleThroughTheWindow) {
  std::vector<double> values;
  // Quarters up to 1250 fit the stream's default six digits, so exact comparison holds.
  for (int i = 1; i <= 5000; ++i) values.push_back(i * 0.25);
  std::shuffle(values.begin(), values.end(), std::mt19937(7));
  Ecrit("grand", 5000, values);
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  for (double p : {0.01, 0.1, 0.5, 0.77, 0.99}) {
    int16_t err = 0;
    // Adding 0.5 rounds to the nearest rank: p = 0.01 gives rank 50, value 12.5.
    const int rank = static_cast<int>(std::floor(5000 * p + 0.5));
    EXPECT_EQ(QuantileTirages(p, "grand", err), sorted[static_cast<size_t>(rank - 1)]) << p;
    EXPECT_EQ(err, 0);
  }
}

}  // namespace
