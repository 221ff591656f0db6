/*
 * Replaces the simple window's output hook with a recorder, feeds counts to the band table and
 * parses the text it receives, one CR LF line per count from index 1.
 */
#include "app/explorer/confidence_band_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::string recu;
int appels = 0;

TEST(TableBandes, OneLineAndTheSimpleWindow) {
  RemplitSortieSimple = [](const std::string& t) {
    recu = t;
    ++appels;
  };
  AvisCalcul avis;
  AfficheBandesConfiance({0, 2.5}, avis);
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(avis.empty());
  // λ(1) = 3.7; L(1) = e^-3.7 and U(1) = 1 - e^-3.7, in the exponent form
  // that the number formatting takes for 10 decimals below 1.
  ASSERT_EQ(recu.rfind("1\t3.7000000000\t", 0), 0u);
  char* fin = nullptr;
  // 15 is the length of the checked prefix: 1 digit, a tab, 12 characters of 3.7000000000 and a
  // tab, so parsing starts at L.
  const double L = std::strtod(recu.c_str() + 15, &fin);
  ASSERT_EQ(*fin, '\t');
  const double U = std::strtod(fin + 1, &fin);
  EXPECT_NEAR(L, std::exp(-3.7), 1e-9);
  EXPECT_NEAR(U, 1 - std::exp(-3.7), 1e-9);
  EXPECT_EQ(std::string(fin), "\r\n");
  AfficheBandesConfiance({0, 1, 2, 3}, avis);
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(std::count(recu.begin(), recu.end(), '\n'), 3);
  EXPECT_NE(recu.find("\r\n3\t"), std::string::npos);
  RemplitSortieSimple = nullptr;
}

}  // namespace
