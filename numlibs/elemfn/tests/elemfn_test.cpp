// The exported routine, loaded as the program loads it. Values: those checked
// in each law's own tests (MPFR references noted there), closed forms here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/platform/runtime/library_loader.h"
#include "engine/numlib/probability/chi_square_normal.h"
#include "engine/numlib/probability/incomplete_beta.h"
#include "numlibs/elemfn/noncentral_beta.h"

namespace {

using Elemfn = std::int32_t(const std::int32_t*, double*, std::int32_t*, const std::int32_t*,
                            const double*, const double*, const double*, const double*,
                            const double*, const double*);

class ElemfnLibrary : public ::testing::Test {
 protected:
  static tarvo::Library& Lib() {
    static tarvo::Library lib("libelemfn.so", "elemfn", TARVO_BIN_DIR);
    return lib;
  }

  // Calls one code; arguments past those given are null, which no code may read.
  double Call(std::int32_t code, std::initializer_list<double> xs, std::int32_t nmax = 20000) {
    double x[6] = {};
    const double* p[6] = {};
    int i = 0;
    for (double v : xs) {
      x[i] = v;
      p[i] = &x[i];
      ++i;
    }
    result = -7.0;
    ierr = -7;
    const std::int32_t rc =
        Lib().routine<Elemfn>()(&code, &result, &ierr, &nmax, p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_EQ(rc, 0);
    return result;
  }

  double result = 0.0;
  std::int32_t ierr = 0;
};

TEST_F(ElemfnLibrary, EveryCodeReachesItsRoutine) {
  struct Case {
    std::int32_t code;
    std::initializer_list<double> x;
    double value, tol;
  };
  std::int32_t e = 0;
  const Case cases[] = {
      {1, {0.5, 1, 1}, 0.5, 1e-16},
      {2, {0.5, 2, 3, 5, 1e-13}, 0.32287747614908142166, 1e-13},
      {3, {2, 2, 2e6}, 1.0 - std::exp(-1.0), 1e-15},
      {4, {1.5, 3, 6, 10, 4, 1e-12}, 0.37187440557414317369, 1e-12},
      {5, {1.5, 5, 8, 1, 1e-10}, 0.67459381104908280006, 1e-10},
      {6, {2, 4, 10, 0, 1e-10}, tarvo::BetaIx(2.0 / 12.0, 2.0, 5.0, e), 1e-16},
      {7, {1.5, 3, 6, 0, 1e-10}, tarvo::ChiDis(4.5, 3.0, 1e6, e), 1e-16},
      {8, {1, 10, 2, 1e-13}, 0.19238843746962473797, 1e-13},
      {9, {0}, 0.5, 0},
      {10, {2, 2, 0, 1e-10}, 1.0 - std::exp(-2.0), 1e-15},
      {11, {2.5, 2}, 0.85712346049854704866, 1e-14},  // count 2.5 rounds to 3
      {12, {1.5, 3, 10, 2, 1e-13}, 0.51198115636511741863, 1e-13},
      {13, {0.975}, 1.9599639845400538556, 1e-15},
      {14, {5, 3, 2, 1e-12}, 0.59340518008315562709, 1e-12},
      {15, {2, 4, 10, 3, 2, 1e-10}, 0.68594641829692510059, 1e-10},
      {16, {1, 10, 0.5, 2, 1e-10}, 0.70993758867419323949, 1e-10},
      {17, {1, 10, 2, 1e-13}, 0.15851505953771169513, 1e-13},
      {18, {2, 10, 1e10}, 0.96330598261462981719, 1e-15},
      {19, {2, 2, 2e6}, std::exp(-1.0), 1e-16},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Call(c.code, c.x), c.value, c.tol) << "code " << c.code;
    EXPECT_EQ(ierr, 0) << "code " << c.code;
  }
  EXPECT_NEAR(Call(11, {-0.4, 2}), std::exp(-2.0), 1e-16);  // rounds to 0
  Call(11, {-0.6, 2});
  EXPECT_EQ(ierr, 1);
}

TEST_F(ElemfnLibrary, MomentConstants) {
  // sqrt(2/pi), sqrt(1.5)/Gamma(1.5) and their product.
  EXPECT_NEAR(Call(-8, {0, 1}), 0.7978845608028654, 1e-15);
  EXPECT_NEAR(Call(-17, {0, 3}), 1.3819765978853418, 1e-15);
  EXPECT_NEAR(Call(-5, {0, 1, 3}), 1.102657790843584, 1e-15);
  EXPECT_EQ(ierr, 0);
  for (double nu : {0.0, -1.0, -2.5}) {
    EXPECT_EQ(Call(-8, {0, nu}), 0.0);
    EXPECT_EQ(Call(-5, {0, nu, 3}), 0.0);
    EXPECT_EQ(ierr, 0);
  }
  // Means that do not exist.
  EXPECT_EQ(Call(-17, {0, 1}), 0.0);
  EXPECT_EQ(Call(-5, {0, 2, 0.5}), 0.0);
  EXPECT_EQ(ierr, 0);
}

// The Poisson mixtures of the noncentral chi-square codes at the ends of the
// double range: a value that is not a finite number never leaves with status 0.
TEST_F(ElemfnLibrary, NoncentralChiSquareNeverReportsANonFiniteValueAsASuccess) {
  for (std::int32_t code : {10, 14})
    for (double nu : {1e-300, 1.0, 1e300, 1e308})
      for (double lambda : {1e-10, 1.0, 1e6, 1e300})
        for (double x : {1e-300, 1.0, 1e300}) {
          const double value = Call(code, {x, nu, lambda, 1e-10}, 2000);
          if (!std::isfinite(value)) { EXPECT_NE(ierr, 0) << code << " " << x << " " << nu << " " << lambda; }
        }
}

TEST_F(ElemfnLibrary, CodesOutsideTheTableGive99) {
  for (std::int32_t code : {0, 20, -1, -18, -4, 1000}) {
    EXPECT_EQ(Call(code, {}), 0.0);
    EXPECT_EQ(ierr, 99);
  }
}

TEST_F(ElemfnLibrary, AFailingRoutineStillReturnsItsValue) {
  std::int32_t e = 0;
  const double partial = tarvo::BncDis(0.5, 2, 3, 10, 1e-10, 0, e);
  EXPECT_EQ(Call(2, {0.5, 2, 3, 10, 1e-10}, 0), partial);
  EXPECT_EQ(ierr, 2);
  EXPECT_GT(partial, 0.0);
  EXPECT_EQ(Call(18, {1, 0, 1e10}), -1.0);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(Call(15, {1, 4, 10, 3, 2, 1e-11}), -1.0);
  EXPECT_EQ(ierr, 1);
}

}  // namespace
