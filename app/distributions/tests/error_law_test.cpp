/*
 * Checks the error law's distribution function and density against the simpler laws it reduces to
 * at particular values of q, and the flag left behind.
 */
#include "app/distributions/families/error_law.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/distributions/families/normal.h"
#include "built_libraries.h"

namespace {

// The closed forms at q = 0 (uniform), 1 (normal) and 2 (Laplace of scale 2).
TEST(ErrorLaw, ClosedFormsAndRefusal) {
  REQUIERT_BIBLIOTHEQUES();
  // The reference call writes its flag to normal, so err reports on RepartitionErreur alone.
  int16_t err = 0, normal = 0;
  EXPECT_NEAR(RepartitionErreur(0.0, 3.0, err), 0.5, 1e-15);
  EXPECT_NEAR(RepartitionErreur(0.8, 1.0, err), RepartitionNormale(0.8, normal), 1e-15);
  EXPECT_NEAR(RepartitionErreur(1.0, 2.0, err), 1 - std::exp(-0.5) / 2, 1e-15);
  // Next to q = 0 the law is uniform on [0, 1], so F(0.7) = 0.7.
  EXPECT_NEAR(RepartitionErreur(0.7, 1e-15, err), 0.7, 1e-15);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(RepartitionErreur(0.5, -1.0, err), -1.0);
  EXPECT_EQ(err, -1);
}

// q = 0 is the uniform law, q = 1 the normal law.
struct LigneDensiteErreur {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
};

TEST(ErrorLaw, DensityEdges) {
  REQUIERT_BIBLIOTHEQUES();
  // A tolerance of 0 demands the exact value. The q = 1 row subtracts the normal density, so its
  // target is 0.
  const LigneDensiteErreur rows[] = {
      {"FE .5", [](int16_t& e) { return DensiteErreur(0.5, 0, e); }, 1, 0},
      {"FE -.5", [](int16_t& e) { return DensiteErreur(-0.5, 0, e); }, -1, 0},
      {"FE q=1", [](int16_t& e) { return DensiteErreur(0.6, 1, e) - DensiteNormale(0.6, e); }, 0, 1e-15},
  };
  for (const LigneDensiteErreur& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

}  // namespace
