/*
 * Writes small summary and draw files to a temporary folder and checks how one dose column is read
 * back as its moments and its class counts. The fixture writes the summary once, while each test
 * rewrites the draws before reading them.
 */
#include "app/explorer/dose_counts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/support/numeric_helpers.h"
#include "testing/temporary_folder.h"

namespace {

class ComptesDosesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream r(Resume());
    // Column numbers start at 0, so column 2 takes the third entry of each block: 0.1 × 2 = 0.2
    // for the mean and 1 + 2 = 3 for the deviation.
    r << "4\n";
    for (int i = 0; i < 10; ++i) r << 0.1 * i << (i == 9 ? "\n" : " ");
    for (int i = 0; i < 10; ++i) r << 1 + i << "\n";
  }
  std::string Resume() const { return (dir_ / "!Tempo0.txt").string(); }
  std::string Tirages() const { return (dir_ / "!Tempo.txt").string(); }
  // Column 2 holds the given values.
  void Ecrit(const std::vector<double>& col2) {
    std::ofstream t(Tirages());
    for (size_t d = 0; d < col2.size(); ++d) t << d + 1 << " 9 9 " << col2[d] << " 9 9 9 9 9 9 9\n";
  }
  TemporaryFolder dossier_{"doses"};
  // Must stay declared after dossier_, from which it is initialised.
  const std::filesystem::path dir_ = dossier_.path();
};

TEST_F(ComptesDosesTest, ColumnMomentsAndClasses) {
  Ecrit({0.1, 0.1, 0.5, 1.2});
  ComptesDoses c;
  ASSERT_TRUE(LitComptesDoses(Resume(), Tirages(), 2, c));
  EXPECT_DOUBLE_EQ(c.moyenne, 0.2);
  EXPECT_EQ(c.ecartType, 3);
  ASSERT_EQ(c.comptes.size(), 801u);
  const double w = 1.0 / 800;
  const int k01 = CalculeRangClasse(0.1, w) + 1, k05 = CalculeRangClasse(0.5, w) + 1;
  EXPECT_EQ(c.comptes[size_t(k01)], 2);
  EXPECT_EQ(c.comptes[size_t(k05)], 1);
  double total = 0;
  for (double v : c.comptes) total += v;
  EXPECT_EQ(total, 3);  // 1.2 is beyond the last class
  EXPECT_EQ(c.comptes[1], 0);

  // Three records of four: the missing one is not counted; nor a short line.
  Ecrit({0.1, 0.5, 0.5});
  ASSERT_TRUE(LitComptesDoses(Resume(), Tirages(), 2, c));
  EXPECT_EQ(c.comptes[size_t(k01)] + c.comptes[size_t(k05)], 3);
  {
    // The inner scope closes the stream, so the text is on disk before it is read.
    std::ofstream t(Tirages());
    t << "1 9 9\n2 9 9 0.5\n";
  }
  ASSERT_TRUE(LitComptesDoses(Resume(), Tirages(), 2, c));
  EXPECT_EQ(c.comptes[size_t(k05)], 1);
  EXPECT_EQ(c.comptes[size_t(k01)], 0);

  // A record holds its number and ten columns, 0 to 9, so 10 is refused.
  EXPECT_FALSE(LitComptesDoses(Resume(), Tirages(), 10, c));
  EXPECT_FALSE(LitComptesDoses(Resume(), (dir_ / "absent.txt").string(), 2, c));
}

}  // namespace
