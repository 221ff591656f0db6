// The densities' flag across laws: a point outside a support leaves it alone,
// a refusal sets it, and a later success does not clear it.
#include <gtest/gtest.h>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/families/birnbaum_saunders.h"
#include "app/distributions/families/burr.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/generalized_lambda.h"
#include "app/distributions/families/kappa.h"
#include "app/distributions/families/lognormal.h"
#include "app/distributions/families/pareto.h"
#include "app/distributions/families/triangular.h"
#include "built_libraries.h"

namespace {

TEST(Densities, FlagAccumulatesOnlyOverFailures) {
  REQUIERT_BIBLIOTHEQUES();
  int16_t err = 0;
  DensiteBeta(1.5, 2, 2, err);
  DensiteGammaPuissance(-1, 2, 1, err);
  DensiteLognormale(-2, 1, err);
  DensiteParetoTypeI(0.5, 2, err);
  DensiteBurrTypeIII(-1, 2, 2, err);
  DensiteKappa(7, 0.3, 0.2, err);
  DensiteTriangulaire(2, 0.5, err);
  EXPECT_EQ(err, 0);
  DensiteBeta(0.3, 0, 0, err);
  EXPECT_EQ(err, -1);
  EXPECT_NEAR(DensiteBeta(0.5, 2, 2, err), 1.5, 1e-14);
  EXPECT_EQ(err, -1);  // not cleared by a later success
  // The Birnbaum-Saunders and power-beta densities do not take the caller's
  // earlier failure for one of their own.
  EXPECT_NEAR(DensiteBirnbaumSaunders(1, 1, err), 0.3989422804014326, 1e-15);
  EXPECT_NEAR(DensiteBetaPuissance(0.25, 2, 2, 0.5, err), 0.5 * 6 * 0.0625 * 0.9375, 1e-14);
  // Its own refusal does count: 0 with the flag.
  int16_t fresh = 0;
  EXPECT_EQ(DensiteBetaPuissance(0.25, 0, 0, 0.5, fresh), 0.0);
  EXPECT_EQ(fresh, -1);
  // The generalized lambda density clears the flag first.
  EXPECT_NEAR(DensiteLambdaGeneralisee(0, 0, 0, err), 0.25, 1e-16);
  EXPECT_EQ(err, 0);
}

}  // namespace
