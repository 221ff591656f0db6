#include "numlibs/samplr/histogram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace tarvo::samplr {
namespace {

namespace fs = std::filesystem;

class HistogramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listing_ = &units_.open(1, dir_ / "listing", fio::OpenStatus::Replace, fio::Carriage::Fortran);
    coordinates_ = &units_.open(2, dir_ / "coordinates", fio::OpenStatus::Replace);
  }
  void TearDown() override { units_.closeAll(); }
  std::vector<std::string> lines(const char* name) {
    units_.closeAll();
    std::ifstream in(dir_ / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      out.push_back(l);
    }
    return out;
  }

  TemporaryFolder temporary_{"tarvo_hist"};
  const fs::path dir_ = temporary_.path();
  fio::Units units_;
  fio::Unit* listing_ = nullptr;
  fio::Unit* coordinates_ = nullptr;
};

TEST(LabelDescriptorTest, ChosenByMagnitude) {
  EXPECT_EQ(rfmtb(10, -4, 0.0f, 1e-35f), "F10. 8");
  EXPECT_EQ(rfmtb(10, -4, 123.4f, 1e-35f), "F10. 6");
  EXPECT_EQ(rfmtb(10, -4, 0.0001f, 1e-35f), "E14. 8");
  EXPECT_EQ(rfmtb(10, -4, -2.5f, 1e-35f), "F10. 7");
  EXPECT_EQ(rfmta(13, -4, 0.5f, 1e-35f), "F10. 5");
  EXPECT_EQ(rfmta(13, -4, 123456.0f, 1e-35f), "E13. 6");
  EXPECT_EQ(rfmta(13, -4, 0.00001f, 1e-35f), "E13. 6");
}

TEST_F(HistogramTest, ValuesFallInTheirClasses) {
  const float v[] = {0, 1, 2, 3};
  std::vector<float> counts(29, 0.0f);
  float upper = 0, lower = 0, width = 0;
  bdcoux(v, 4, 29, upper, lower, counts.data(), width, *listing_);
  EXPECT_EQ(lower, 0.0f);
  EXPECT_EQ(upper, 3.0f);
  EXPECT_EQ(width, 3.0f / 29.0f);
  std::vector<float> expected(29, 0.0f);
  expected[0] = expected[9] = expected[19] = expected[28] = 1.0f;
  EXPECT_EQ(counts, expected);
}

TEST_F(HistogramTest, EqualValuesAreReportedAndGetWidthZero) {
  const float v[] = {2, 2, 2};
  std::vector<float> counts(29, 0.0f);
  float upper = 0, lower = 0, width = 7;  // 7: a width left from an earlier run
  bdcoux(v, 3, 29, upper, lower, counts.data(), width, *listing_);
  EXPECT_EQ(width, 0.0f);
  EXPECT_EQ(counts, std::vector<float>(29, 0.0f));
  EXPECT_EQ(lines("listing"), std::vector<std::string>{"** ERREUR dans \"BDCOUX\" appelr par \"HIST0\""});
}

TEST_F(HistogramTest, CoordinatesAndListingOfASmallRun) {
  const float v[] = {0, 1, 2, 3};
  ReplicateDescription d;
  d.mean = 1.5f;
  d.standardDeviation = 1.118034f;
  d.maximum = 3.0f;
  d.kurtosis = -1.36f;
  d.reference = 0.25f;
  const std::string title = std::string("Distribution d'echantillonnage de Moyenne").append(38, ' ');
  hist0(title, v, 4, 60, d, coordinates_, *listing_);

  const std::vector<std::string> c = lines("coordinates");
  ASSERT_EQ(c.size(), 5u + 29u);
  EXPECT_EQ(c[0], " 4 29");
  EXPECT_EQ(c[1], " 1.50000000 1.11803401");
  EXPECT_EQ(c[4], " 0.250000000 0.103448279");  // the reference value, then 3/29
  EXPECT_EQ(c[5], " 5.17241396E-02 1.00000000");  // centre 3/58 of class 1
  EXPECT_EQ(c[6], " 0.155172423 0.00000000");     // 9/58, after single-precision additions
  EXPECT_EQ(c[33].substr(c[33].size() - 11), " 1.00000000");

  const std::vector<std::string> l = lines("listing");
  ASSERT_EQ(l.size(), 1u + 15u + 1u + 4u);
  EXPECT_EQ(l[0], title);
  // Top row: the label of the largest count, "+" in column 15, a bar over each
  // of the four classes that hold a value (two points per class).
  EXPECT_EQ(l[1].substr(0, 15), "    1.00000000+");
  EXPECT_EQ(l[1].substr(15, 4), "II  ");
  EXPECT_EQ(l[2].substr(14, 1), "|");
  const std::string& axis = l[15];
  EXPECT_EQ(axis.size(), 79u);
  EXPECT_EQ(axis.substr(0, 16), "    0.00000000++");
  EXPECT_EQ(axis[15 + 19], '+');
  EXPECT_EQ(axis[15 + 57], '+');
  EXPECT_EQ(axis.substr(16, 3), "---");
  EXPECT_NE(l[16].find("0.00000"), std::string::npos);  // the abscissa labels
  EXPECT_EQ(l[17], "Largeur de classe:     0.103");  // the control blank taken off
  EXPECT_EQ(l[18], "N= 4  Moy= 1.50000000  E-t= 1.11803401");
}

TEST_F(HistogramTest, ManyDrawsGiveAHundredClassesAndNoPlot) {
  std::vector<float> v(500);
  for (int i = 0; i < 500; ++i) v[i] = static_cast<float>(i);
  hist0("title", v.data(), 500, 60, ReplicateDescription{}, coordinates_, *listing_);
  const std::vector<std::string> c = lines("coordinates");
  EXPECT_EQ(c.size(), 105u);
  EXPECT_EQ(c[0], " 500 100");
  EXPECT_TRUE(lines("listing").empty());
}

}  // namespace
}  // namespace tarvo::samplr
