#include "app/distributions/families/zipf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/distributions/families/distribution_cache.h"
#include "built_libraries.h"
#include "value_rows.h"

namespace {

TEST(Zipf, RoundsToEvenAndKeepsItsNormaliser) {
  REQUIERT_BIBLIOTHEQUES();
  auto H = [](int n, double s) {
    long double h = 0.0L;
    for (int k = 1; k <= n; ++k) h += std::pow(static_cast<long double>(k), -s);
    return h;
  };
  auto& g = CacheRepartition.zipf;
  const int64_t before = g.constructions;
  int16_t err = 0;
  EXPECT_NEAR(RepartitionZipf(2.5, 1.5, 10, err), static_cast<double>(H(2, 1.5) / H(10, 1.5)), 1e-14);
  EXPECT_NEAR(RepartitionZipf(2.7, 1.5, 10, err), static_cast<double>(H(3, 1.5) / H(10, 1.5)), 1e-14);
  EXPECT_NEAR(RepartitionZipf(7, 1.5, 10, err), static_cast<double>(H(7, 1.5) / H(10, 1.5)), 1e-14);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(g.constructions, before + 1);
  EXPECT_EQ(RepartitionZipf(10.5, 1.5, 10, err), 1.0);
  EXPECT_EQ(RepartitionZipf(-0.5, 1.5, 10, err), 0.0);
  err = -1;  // a flag set on entry gives the failure
  EXPECT_EQ(RepartitionZipf(3, 1.5, 10, err), -1.0);
  EXPECT_EQ(err, -1);
}

TEST(Zipf, ProbabilityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"Zi", [](int16_t& e) { return DensiteZipf(1, 1, 2, e); }, 2.0 / 3, 1e-15, 0},
      {"Zi beyond", [](int16_t& e) { return DensiteZipf(3, 1, 2, e); }, -1, 0, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
