/*
 * Compares densities of many laws with known values at ordinary points, at the ends of their
 * supports and outside them, then follows one error flag through a chain of calls. A density of -1
 * often means only that there is no finite density to give at that point, and the flag then stays
 * at 0; refused parameters are what set it to -1. A caller therefore has to read value and flag
 * separately. The table gives each call its own flag, while the second test shares one on purpose
 * to show which functions keep, ignore or clear an earlier failure.
 */
#include "app/distributions/evaluation/empirical_distribution.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/families/gamma.h"
#include "app/distributions/families/logistic.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/student.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/distributions/families/birnbaum_saunders.h"
#include "app/distributions/families/burr.h"
#include "app/distributions/families/generalized_lambda.h"
#include "app/distributions/families/kappa.h"
#include "app/distributions/families/lognormal.h"
#include "app/distributions/families/pareto.h"
#include "app/distributions/families/triangular.h"
#include "built_libraries.h"

namespace {

struct Row {
  const char* name;
  std::function<double(int16_t&)> call;
  // A tolerance of 0 demands the exact value, which suits the -1 results and true zeros.
  double value, tolerance;
  int16_t flag;  // after a call that started at 0
};

TEST(Densities, EdgeRows) {
  REQUIERT_BIBLIOTHEQUES();
  const std::vector<double> data = {0, 1, 2, 4, 8};  // element 0 unused
  // Expected values follow from short sums. The inverse beta at 2 is the beta density at 1/2 over
  // 2²: 1.5 / 4 = 0.375; at 0.5 the reciprocal 2 lies outside [0, 1]. The smoothed empirical rows
  // spread mass 1/3 over each gap of 1, 2, 4, 8, giving 1/3, 1/6 and 1/12 for widths 1, 2 and 4; a
  // sample point such as 2 takes the gap on its left, and tied values leave a gap of no width,
  // hence -1. The "tg 1e12" row requires two huge degrees of freedom to agree to the last bit.
  const Row rows[] = {
      {"nor 0", [](int16_t& e) { return DensiteNormale(0, e); }, 0.3989422804014326, 1e-15, 0},
      {"nor 40", [](int16_t& e) { return DensiteNormale(40, e); }, 0, 0, 0},
      // The system's ln √π is 0.5723649429247, 7.4e-14 short of the true value.
      {"tg 0 1", [](int16_t& e) { return DensiteStudent(0, 1, e); }, 0.3183098861837906, 1e-13, 0},
      {"tg far", [](int16_t& e) { return DensiteStudent(1e101, 5, e); }, 0, 0, 0},
      {"tg 1e12", [](int16_t& e) { return DensiteStudent(0.7, 1e12, e) - DensiteStudent(0.7, 1e10, e); }, 0, 0, 0},
      {"Pg 0 2 2", [](int16_t& e) { return DensiteGammaPuissance(0, 2, 2, e); }, 0.5, 1e-15, 0},
      {"Pg 0 3 2", [](int16_t& e) { return DensiteGammaPuissance(0, 3, 2, e); }, 0, 0, 0},
      {"Pg infinite", [](int16_t& e) { return DensiteGammaPuissance(1e-14, 0.5, 1, e); }, -1, 0, 0},
      {"Pg below", [](int16_t& e) { return DensiteGammaPuissance(-1, 2, 1, e); }, -1, 0, 0},
      {"Exp 0", [](int16_t& e) { return DensiteExponentielle(0, e); }, 1, 0, 0},
      {"lo 0", [](int16_t& e) { return DensiteLogistique(0, 1, 1, e); }, 0.25, 1e-16, 0},
      {"lo 800", [](int16_t& e) { return DensiteLogistique(800, 1, 1, e); }, -1, 0, 0},
      {"lo4 0", [](int16_t& e) { return DensiteLogistique(0, 2, 2, e); }, 6.0 / 16, 1e-15, 0},
      {"Bet 0.5", [](int16_t& e) { return DensiteBeta(0.5, 2, 2, e); }, 1.5, 1e-14, 0},
      {"Bet 0 2 2", [](int16_t& e) { return DensiteBeta(0, 2, 2, e); }, 0, 0, 0},
      {"Bet 0 .5 .5", [](int16_t& e) { return DensiteBeta(0, 0.5, 0.5, e); }, -1, 0, 0},
      {"Bet 1.5", [](int16_t& e) { return DensiteBeta(1.5, 2, 2, e); }, -1, 0, 0},
      {"Bet a=0", [](int16_t& e) { return DensiteBeta(0.3, 0, 2, e); }, 0, 0, 0},
      {"Bet refused", [](int16_t& e) { return DensiteBeta(0.3, 0, 0, e); }, -1, 0, -1},
      // At x = 0 with a = 1 the term (a - 1)·ln x is 0: the density is b.
      {"Bet 0 1 2", [](int16_t& e) { return DensiteBeta(0, 1, 2, e); }, 2, 1e-14, 0},
      {"Bet 1 3 1", [](int16_t& e) { return DensiteBeta(1, 3, 1, e); }, 3, 1e-14, 0},
      // The inverse beta keeps the beta routine's -1 rather than scaling it.
      {"BetInv 0.5", [](int16_t& e) { return DensiteBetaInverse(0.5, 2, 2, e); }, -1, 0, 0},
      {"BetInv 2", [](int16_t& e) { return DensiteBetaInverse(2, 2, 2, e); }, 0.375, 1e-15, 0},
      {"BetII 1", [](int16_t& e) { return DensiteBetaTypeII(1, 2, 2, e); }, 6.0 / 16, 1e-15, 0},
      {"BetII 0 1 2", [](int16_t& e) { return DensiteBetaTypeII(0, 1, 2, e); }, 2, 1e-14, 0},
      {"BetII 0 .5 2", [](int16_t& e) { return DensiteBetaTypeII(0, 0.5, 2, e); }, -1, 0, 0},
      {"BetII below", [](int16_t& e) { return DensiteBetaTypeII(-0.5, 2, 2, e); }, -1, 0, 0},
      {"BetP", [](int16_t& e) { return DensiteBetaPuissance(0.25, 2, 2, 0.5, e); }, 0.5 * 6 * 0.0625 * 0.9375, 1e-14, 0},
      {"1EL", [&](int16_t& e) { return DensiteEmpirique(123, {0, 5, 6, 7, 8}, e); }, 0.25, 0, 0},
      {"EL 1.5", [&](int16_t& e) { return DensiteEmpiriqueLissee(1.5, data, e); }, 1.0 / 3, 1e-16, 0},
      {"EL 2", [&](int16_t& e) { return DensiteEmpiriqueLissee(2, data, e); }, 1.0 / 3, 1e-16, 0},
      {"EL 2.5", [&](int16_t& e) { return DensiteEmpiriqueLissee(2.5, data, e); }, 1.0 / 6, 1e-16, 0},
      {"EL 8", [&](int16_t& e) { return DensiteEmpiriqueLissee(8, data, e); }, 1.0 / 12, 1e-16, 0},
      {"EL 9", [&](int16_t& e) { return DensiteEmpiriqueLissee(9, data, e); }, 0, 0, 0},
      {"EL NaN", [&](int16_t& e) { return DensiteEmpiriqueLissee(std::nan(""), data, e); }, 0, 0, 0},
      {"EL ties", [&](int16_t& e) { return DensiteEmpiriqueLissee(1, {0, 1, 1, 2}, e); }, -1, 0, 0},
  };
  for (const Row& r : rows) {
    // A new flag for each row keeps one refusal from showing up in the rows after it.
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, r.flag) << r.name;
  }
}

TEST(Densities, FlagAccumulatesOnlyOverFailures) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  // These results are dropped because only the flag matters here: points outside a support must
  // leave it at 0.
  DensiteBeta(1.5, 2, 2, err);
  DensiteGammaPuissance(-1, 2, 1, err);
  DensiteLognormale(-2, 1, err);
  DensiteParetoTypeI(0.5, 2, err);
  DensiteBurrTypeIII(-1, 2, 2, err);
  DensiteKappa(7, 0.3, 0.2, err);
  DensiteTriangulaire(2, 0.5, err);
  EXPECT_EQ(err, 0);
  // Two zero shapes are a refusal of the parameters, not of the point, so this call does set the
  // flag.
  DensiteBeta(0.3, 0, 0, err);
  EXPECT_EQ(err, -1);
  EXPECT_NEAR(DensiteBeta(0.5, 2, 2, err), 1.5, 1e-14);
  EXPECT_EQ(err, -1);  // not cleared by a later success
  // The Birnbaum-Saunders and power-beta densities do not take the caller's
  // earlier failure for one of their own.
  EXPECT_NEAR(DensiteBirnbaumSaunders(1, 1, err), 0.3989422804014326, 1e-15);
  // The flag is still -1 on entry, yet the value must equal that of the "BetP" table row, which
  // started from 0.
  EXPECT_NEAR(DensiteBetaPuissance(0.25, 2, 2, 0.5, err), 0.5 * 6 * 0.0625 * 0.9375, 1e-14);
  // Its own refusal does count: 0 with the flag.
  int16_t fresh = 0;
  // The value 0 could pass for a genuine zero density, so only the flag tells this refusal apart.
  EXPECT_EQ(DensiteBetaPuissance(0.25, 0, 0, 0.5, fresh), 0.0);
  EXPECT_EQ(fresh, -1);
  // The generalized lambda density clears the flag first.
  EXPECT_NEAR(DensiteLambdaGeneralisee(0, 0, 0, err), 0.25, 1e-16);
  // The flag was -1 before that call, so a caller gathering failures over several densities must
  // read it before calling this one.
  EXPECT_EQ(err, 0);
}


}  // namespace
