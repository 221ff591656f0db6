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

// F must not depend on the calls before it: the harmonic sums were once moved
// down from the last bound by subtraction, so that F(1) at s = -0.5, n = 1e6
// came out 2e-5 off after a call at x = 5e5. References: H(x, s)/H(n, s) by
// mpmath at 40 digits, the sums direct up to 3000 terms, beyond as
// zeta(s) - zeta(s, n + 1).
TEST(Zipf, ValueDoesNotDependOnTheCallsBefore) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas { double s, n, x, attendu; };
  const Cas cas[] = {
      {-0.5, 1e6, 1, 1.4999988754684933042e-9},   {-3, 1e6, 2, 3.5999928000107999856e-23},
      {0.01, 1e6, 3, 3.3897456981565942048e-6},   {0.5, 1e6, 2, 0.00085417687757631689789},
      {0.01, 10, 3, 0.30274789196675993305},      {2.5, 1000, 7, 0.97588673391411571771},
  };
  for (const Cas& c : cas) {
    for (double avant : {c.n, 0.9 * c.n, 0.5 * c.n, c.x + 1, 1.0}) {
      int16_t err = 0;
      RepartitionZipf(avant, c.s, c.n, err);
      EXPECT_NEAR(RepartitionZipf(c.x, c.s, c.n, err), c.attendu, 1e-13 * c.attendu)
          << c.s << ", " << c.n << ", " << c.x << " after " << avant;
      EXPECT_EQ(err, 0);
    }
  }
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
