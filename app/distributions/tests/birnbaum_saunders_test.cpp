#include "app/distributions/families/birnbaum_saunders.h"

#include <gtest/gtest.h>

#include <functional>

#include "built_libraries.h"

namespace {

// References: Φ((√x - 1/√x)/a) by MPFR's erfc at 512 bits.
TEST(BirnbaumSaunders, DistributionFunctionAndQuantile) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  EXPECT_NEAR(RepartitionBirnbaumSaunders(2.0, 0.5, err), 0.92135039647485739, 1e-12);
  EXPECT_NEAR(RepartitionBirnbaumSaunders(0.4, 1.2, err), 0.2145976502201746, 1e-12);
  EXPECT_NEAR(QuantileBirnbaumSaunders(0.5, 0.8, err), 1.0, 1e-15);
  EXPECT_EQ(err, 0);
  // The quantile inverts the distribution function.
  const double q = QuantileBirnbaumSaunders(0.9, 0.6, err);
  EXPECT_NEAR(RepartitionBirnbaumSaunders(q, 0.6, err), 0.9, 1e-12);
}

// At x = 1 the density is that of the normal law at 0 (r - 1/r = 0, (r + 1/r)/2 = 1).
struct LigneDensiteBS {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

TEST(BirnbaumSaunders, DensityAtOne) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneDensiteBS rows[] = {
      {"BS 1 1", [](int16_t& e) { return DensiteBirnbaumSaunders(1, 1, e); }, 0.3989422804014326, 1e-15},
  };
  for (const LigneDensiteBS& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

}  // namespace
