/*
 * Checks distribution functions that have a closed form, plus the generalised lambda law, whose
 * distribution function is tested as the inverse of its quantile. Ordinary values run through a
 * table of lambdas with a cleared error flag per row; failures and the lambda law have tests of
 * their own. The lambda law keeps the bounds of its support in the shared CacheRepartition, which
 * the last test reads between calls, so the order of calls there matters.
 */
#include "app/distributions/families/closed_form_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "app/distributions/families/distribution_cache.h"

namespace {

struct Row {
  const char* name;
  std::function<double(int16_t&)> call;
  double value;
};

TEST(ClosedFormDistributions, EdgeRows) {
  // The triangular row at 0.75 with mode 0.5 is 1 - 0.25²/0.5 = 0.875, and modes 0 and 1 each
  // leave one side with no width to divide by. Two Laplace rows show cut-offs wider than the
  // tolerance: at 5e-15 the exact value is 0.5 + 2.5e-15 but 0.5 is expected, and at -31 it is
  // about 1.7e-14 but 0 is expected.
  const Row rows[] = {
      {"tri 0.5", [](int16_t& e) { return RepartitionTriangulaire(0.5, 0.5, e); }, 0.5},
      {"tri 0.75", [](int16_t& e) { return RepartitionTriangulaire(0.75, 0.5, e); }, 0.875},
      {"tri c=0", [](int16_t& e) { return RepartitionTriangulaire(0.4, 0.0, e); }, 1 - 0.36},
      {"tri c=1", [](int16_t& e) { return RepartitionTriangulaire(0.4, 1.0, e); }, 0.16},
      {"uni", [](int16_t& e) { return RepartitionUniforme(0.3, e); }, 0.3},
      {"uni below", [](int16_t& e) { return RepartitionUniforme(-0.1, e); }, 0.0},
      {"par1", [](int16_t& e) { return RepartitionParetoTypeI(2.0, 3.0, e); }, 1 - 1.0 / 8},
      {"par1 1", [](int16_t& e) { return RepartitionParetoTypeI(1.0, 3.0, e); }, 0.0},
      {"par2", [](int16_t& e) { return RepartitionParetoTypeII(1.0, 2.0, e); }, 0.75},
      {"La 5e-15", [](int16_t& e) { return RepartitionLaplace(5e-15, e); }, 0.5},
      {"La -31", [](int16_t& e) { return RepartitionLaplace(-31.0, e); }, 0.0},
      {"La 0", [](int16_t& e) { return RepartitionLaplace(0.0, e); }, 0.5},
      {"La 1", [](int16_t& e) { return RepartitionLaplace(1.0, e); }, 1 - std::exp(-1.0) / 2},
      {"La -1", [](int16_t& e) { return RepartitionLaplace(-1.0, e); }, std::exp(-1.0) / 2},
      {"FP", [](int16_t& e) { return RepartitionFonctionPuissance(0.5, 2.0, e); }, 0.25},
      {"FP tiny", [](int16_t& e) { return RepartitionFonctionPuissance(1e-300, 10.0, e); }, 0.0},
      {"Val1 -720", [](int16_t& e) { return RepartitionValeurExtremeTypeI(-720.0, e); }, 0.0},
      {"Val1 0", [](int16_t& e) { return RepartitionValeurExtremeTypeI(0.0, e); }, std::exp(-1.0)},
      {"Val3", [](int16_t& e) { return RepartitionValeurExtremeTypeIII(-2.0, 3.0, e); }, std::exp(-8.0)},
      {"Val3 0", [](int16_t& e) { return RepartitionValeurExtremeTypeIII(0.0, 3.0, e); }, 1.0},
      {"QLG 1", [](int16_t& e) { return QuantileLambdaGeneralisee(1.0, 0.5, 0.5, e); }, 2.0},
      {"QLG 0", [](int16_t& e) { return QuantileLambdaGeneralisee(0.0, 0.5, 0.5, e); }, -2.0},
      {"QLG logistic", [](int16_t& e) { return QuantileLambdaGeneralisee(0.8, 0.0, 0.0, e); }, std::log(4.0)},
  };
  for (const Row& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, 1e-15) << r.name;
    EXPECT_EQ(err, 0) << r.name;
  }
}

// The flag differs between laws: 1 for the triangular, uniform and Pareto laws, -1 for the others
// here. The distribution functions also return -1, which is no probability.
TEST(ClosedFormDistributions, FailureFlags) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  int16_t err = 0;
  EXPECT_EQ(RepartitionTriangulaire(0.5, nan, err), -1.0);
  EXPECT_EQ(err, 1);  // the triangular, uniform and Pareto laws fail with 1
  err = 0;
  EXPECT_EQ(RepartitionUniforme(nan, err), -1.0);
  EXPECT_EQ(err, 1);
  err = 0;
  EXPECT_EQ(RepartitionParetoTypeII(1.0, nan, err), -1.0);
  EXPECT_EQ(err, 1);
  err = 0;
  EXPECT_EQ(RepartitionLaplace(nan, err), -1.0);
  EXPECT_EQ(err, -1);
  err = 0;
  // The value 0 could be a genuine quantile, so only the flag reveals this failure.
  EXPECT_EQ(QuantileLambdaGeneralisee(0.0, 0.0, 0.5, err), 0.0);  // ln 0
  EXPECT_EQ(err, -1);
}

TEST(RepartitionLambdaGeneralisee, BoundsCacheAndInversion) {
  int16_t err = 7;
  // λ1 = λ2 = 0 is the logistic law: infinite bounds, and 0.5 at once at 0.
  EXPECT_EQ(RepartitionLambdaGeneralisee(0.0, 0.0, 0.0, err), 0.5);
  // The flag went in as 7, so the function clears it itself.
  EXPECT_EQ(err, 0);
  // ±1e308 stand for infinite bounds.
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.inferieure, -1e308);
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.superieure, 1e308);
  EXPECT_NEAR(RepartitionLambdaGeneralisee(std::log(4.0), 0.0, 0.0, err), 0.8, 1e-9);

  // New parameters replace the cached bounds with -1/λ1 = -2 and 1/λ2 = 4. At or beyond them F is
  // 0 or 1.
  EXPECT_EQ(RepartitionLambdaGeneralisee(-2.0, 0.5, 0.25, err), 0.0);  // at -1/λ1
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.inferieure, -2.0);
  EXPECT_EQ(CacheRepartition.lambdaGeneralisee.superieure, 4.0);
  EXPECT_EQ(RepartitionLambdaGeneralisee(4.5, 0.5, 0.25, err), 1.0);
  for (double p : {0.001, 0.3, 0.5, 0.77, 0.999}) {
    int16_t qerr = 0;
    // For p = 0.5 the quantile is about 0.0506, and F has to lead that back to 0.5 within 1e-9.
    const double x = QuantileLambdaGeneralisee(p, 0.5, 0.25, qerr);
    EXPECT_NEAR(RepartitionLambdaGeneralisee(x, 0.5, 0.25, err), p, 1e-9) << p;
    EXPECT_EQ(err, 0);
  }
}

}  // namespace
