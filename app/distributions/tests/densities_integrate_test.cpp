// Every distribution function is the integral of its density: F(b) - F(a)
// against the program's Simpson rule on 2000 intervals of the density.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/birnbaum_saunders.h"
#include "app/distributions/families/burr.h"
#include "app/distributions/families/continuous_logarithmic.h"
#include "app/distributions/families/error_law.h"
#include "app/distributions/families/extreme_value.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/generalized_lambda.h"
#include "app/distributions/families/gompertz.h"
#include "app/distributions/families/inverse_gaussian.h"
#include "app/distributions/families/kappa.h"
#include "app/distributions/families/laplace.h"
#include "app/distributions/families/logit_normal.h"
#include "app/distributions/families/lognormal.h"
#include "app/distributions/families/pareto.h"
#include "app/distributions/families/power_function.h"
#include "app/distributions/families/student.h"
#include "app/distributions/families/triangular.h"
#include "app/distributions/special/simpson_rule.h"
#include "built_libraries.h"

namespace {

using Fn = std::function<double(double, int16_t&)>;

// One row of the table: a distribution function, its density, and the interval on which the two
// are compared. Rows are filled by position, and since F and f share a type, as do a and b,
// swapping either pair still compiles and only shows up as a failed comparison.
struct Pair {
  // Used only in failure messages. It need not be unique: "Lno", "BS", "IG", "FE", "Bet", "LQ" and
  // "kap" each head two rows with different parameters.
  const char* name;
  // Both take the point and a status flag by reference. The wrapped functions have differing
  // argument lists, so each lambda binds the shape parameters and leaves this common form. The two
  // lambdas of a row must bind the same law: "Gom" passes 1 and 0.7 to the density but only 0.7 to
  // the distribution function. std::function, unlike a plain function pointer, also accepts the
  // "LQ" lambdas that capture e.
  Fn F, f;
  // The ends need not be those of the support, because F(a) is subtracted. The density should be
  // finite and smooth between them, as a pole or a corner inside would spoil Simpson's accuracy.
  // The Laplace row, for instance, starts at 0, where that density has its corner.
  double a, b;
};

// Walks the table row by row: tabulate the density, integrate the table, then compare with the
// increase of F over the same interval. The checks are EXPECT and not ASSERT, so one failing law
// does not hide the results of those after it. A new law needs only a new row.
TEST(Densities, IntegrateToTheirDistributionFunctions) {
  // There is no fixture here, so the requirement is stated in the body, ahead of the first call to
  // a family function.
  REQUIERT_BIBLIOTHEQUES();
  // Serves the first "LQ" row both as a parameter and as the upper end of the interval, so the two
  // are exactly the same double. The lambdas capture it by value.
  const double e = std::exp(1.0);
  // Building the table evaluates no law; the lambdas run only in the loop below.
  const Pair pairs[] = {
      {"Lno", [](double x, int16_t& r) { return RepartitionLognormale(x, 0.8, r); },
       [](double x, int16_t& r) { return DensiteLognormale(x, 0.8, r); }, 0.2, 4},
      {"Lno", [](double x, int16_t& r) { return RepartitionLognormale(x, 1.6, r); },
       [](double x, int16_t& r) { return DensiteLognormale(x, 1.6, r); }, 0.5, 9},
      {"Lgt", [](double x, int16_t& r) { return RepartitionLogitNormale(x, 0.3, 0.7, r); },
       [](double x, int16_t& r) { return DensiteLogitNormale(x, 0.3, 0.7, r); }, 0.05, 0.95},
      {"BS", [](double x, int16_t& r) { return RepartitionBirnbaumSaunders(x, 0.5, r); },
       [](double x, int16_t& r) { return DensiteBirnbaumSaunders(x, 0.5, r); }, 0.3, 3},
      {"BS", [](double x, int16_t& r) { return RepartitionBirnbaumSaunders(x, 1.5, r); },
       [](double x, int16_t& r) { return DensiteBirnbaumSaunders(x, 1.5, r); }, 0.1, 6},
      {"IG", [](double x, int16_t& r) { return RepartitionInverseGaussienne(x, 2, r); },
       [](double x, int16_t& r) { return DensiteInverseGaussienne(x, 2, r); }, 0.1, 5},
      {"IG", [](double x, int16_t& r) { return RepartitionInverseGaussienne(x, 0.4, r); },
       [](double x, int16_t& r) { return DensiteInverseGaussienne(x, 0.4, r); }, 0.05, 2},
      {"tg", [](double x, int16_t& r) { return RepartitionStudent(x, 3.5, 0, r); },
       [](double x, int16_t& r) { return DensiteStudent(x, 3.5, r); }, -4, 2},
      {"cau", [](double x, int16_t& r) { return RepartitionStudent(x, 1, 0, r); },
       [](double x, int16_t& r) { return DensiteStudent(x, 1, r); }, -3, 5},
      {"Gamma", [](double x, int16_t& r) { return RepartitionGammaPuissance(x, 2.5, 1, r); },
       [](double x, int16_t& r) { return DensiteGammaPuissance(x, 2.5, 1, r); }, 0, 6},
      {"Pg", [](double x, int16_t& r) { return RepartitionGammaPuissance(x, 3, 0.5, r); },
       [](double x, int16_t& r) { return DensiteGammaPuissance(x, 3, 0.5, r); }, 0.2, 3},
      {"Pg inverse", [](double x, int16_t& r) { return RepartitionGammaPuissance(x, 2, -1, r); },
       [](double x, int16_t& r) { return DensiteGammaPuissance(x, 2, -1, r); }, 0.1, 4},
      {"Wei", [](double x, int16_t& r) { return RepartitionGammaPuissance(x, 1, 0.5, r); },
       [](double x, int16_t& r) { return DensiteGammaPuissance(x, 1, 0.5, r); }, 0, 2.5},
      {"khi", [](double x, int16_t& r) { return RepartitionPuissanceKhiDeux(x, 3, 0.5, 1, r); },
       [](double x, int16_t& r) { return DensitePuissanceKhiDeux(x, 3, 0.5, 1, r); }, 0.1, 3.5},
      {"kh2Inv", [](double x, int16_t& r) { return RepartitionPuissanceKhiDeux(x, 5, -1, 1, r); },
       [](double x, int16_t& r) { return DensitePuissanceKhiDeux(x, 5, -1, 1, r); }, 0.05, 2},
      {"scaled kh2", [](double x, int16_t& r) { return RepartitionPuissanceKhiDeux(x, 4, 1, 2.5, r); },
       [](double x, int16_t& r) { return DensitePuissanceKhiDeux(x, 4, 1, 2.5, r); }, 0.5, 20},
      {"DGP", [](double x, int16_t& r) { return RepartitionGammaPuissanceDouble(x, 1.5, 1, r); },
       [](double x, int16_t& r) { return DensiteGammaPuissanceDouble(x, 1.5, 1, r); }, 0.1, 3},
      {"FE", [](double x, int16_t& r) { return RepartitionErreur(x, 0.6, r); },
       [](double x, int16_t& r) { return DensiteErreur(x, 0.6, r); }, 0.1, 2.5},
      {"FE", [](double x, int16_t& r) { return RepartitionErreur(x, 1.5, r); },
       [](double x, int16_t& r) { return DensiteErreur(x, 1.5, r); }, 0.2, 4},
      {"La", [](double x, int16_t& r) { return RepartitionLaplace(x, r); },
       [](double x, int16_t& r) { return DensiteLaplace(x, r); }, 0, 3},
      {"Gom", [](double x, int16_t& r) { return RepartitionGompertz(x, 0.7, r); },
       [](double x, int16_t& r) { return DensiteGompertz(x, 1, 0.7, r); }, 0, 2},
      {"Val1", [](double x, int16_t& r) { return RepartitionValeurExtremeTypeI(x, r); },
       [](double x, int16_t& r) { return DensiteValeurExtremeTypeI(x, r); }, -2, 4},
      {"LG", [](double x, int16_t& r) { return RepartitionLambdaGeneralisee(x, 0.3, 0.6, r); },
       [](double x, int16_t& r) { return DensiteLambdaGeneralisee(x, 0.3, 0.6, r); }, -2, 1.2},
      {"LG logistic", [](double x, int16_t& r) { return RepartitionLambdaGeneralisee(x, 0, 0, r); },
       [](double x, int16_t& r) { return DensiteLambdaGeneralisee(x, 0, 0, r); }, -3, 2},
      {"Bet", [](double x, int16_t& r) { return RepartitionBeta(x, 2.5, 1.5, r); },
       [](double x, int16_t& r) { return DensiteBeta(x, 2.5, 1.5, r); }, 0, 0.95},
      {"Bet", [](double x, int16_t& r) { return RepartitionBeta(x, 1, 3, r); },
       [](double x, int16_t& r) { return DensiteBeta(x, 1, 3, r); }, 0, 0.8},
      {"FP", [](double x, int16_t& r) { return RepartitionFonctionPuissance(x, 2.5, r); },
       [](double x, int16_t& r) { return DensiteFonctionPuissance(x, 2.5, r); }, 0, 0.9},
      {"tri", [](double x, int16_t& r) { return RepartitionTriangulaire(x, 0.3, r); },
       [](double x, int16_t& r) { return DensiteTriangulaire(x, 0.3, r); }, 0.3, 1},
      {"LQ", [e](double x, int16_t& r) { return RepartitionLogarithmiqueContinue(x, 1, e, r); },
       [e](double x, int16_t& r) { return DensiteLogarithmiqueContinue(x, 1, e, r); }, 1, e},
      {"LQ", [](double x, int16_t& r) { return RepartitionLogarithmiqueContinue(x, 0.1, 0.8, r); },
       [](double x, int16_t& r) { return DensiteLogarithmiqueContinue(x, 0.1, 0.8, r); }, 0.1, 0.8},
      {"par1", [](double x, int16_t& r) { return RepartitionParetoTypeI(x, 2.5, r); },
       [](double x, int16_t& r) { return DensiteParetoTypeI(x, 2.5, r); }, 1.01, 5},
      {"par2", [](double x, int16_t& r) { return RepartitionParetoTypeII(x, 1.5, r); },
       [](double x, int16_t& r) { return DensiteParetoTypeII(x, 1.5, r); }, 0.01, 4},
      {"Bu2", [](double x, int16_t& r) { return RepartitionBurrTypeII(x, 1.7, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeII(x, 1.7, r); }, -3, 4},
      {"Bu3", [](double x, int16_t& r) { return RepartitionBurrTypeIII(x, 3, 0.6, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeIII(x, 3, 0.6, r); }, 0.1, 4},
      {"Bu4", [](double x, int16_t& r) { return RepartitionBurrTypeIV(x, 2, 1.5, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeIV(x, 2, 1.5, r); }, 0.2, 1.8},
      {"Bu5", [](double x, int16_t& r) { return RepartitionBurrTypeV(x, 1.5, 0.8, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeV(x, 1.5, 0.8, r); }, -1.2, 1.2},
      {"Bu6", [](double x, int16_t& r) { return RepartitionBurrTypeVI(x, 1.5, 0.8, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeVI(x, 1.5, 0.8, r); }, -2, 3},
      {"Bu7", [](double x, int16_t& r) { return RepartitionBurrTypeVII(x, 1.8, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeVII(x, 1.8, r); }, -2, 2},
      {"Bu8", [](double x, int16_t& r) { return RepartitionBurrTypeVIII(x, 2.2, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeVIII(x, 2.2, r); }, -3, 3},
      {"Bu9", [](double x, int16_t& r) { return RepartitionBurrTypeIX(x, 1.5, 0.7, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeIX(x, 1.5, 0.7, r); }, -3, 3},
      {"Bu10", [](double x, int16_t& r) { return RepartitionBurrTypeX(x, 1.4, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeX(x, 1.4, r); }, 0.1, 2.5},
      {"Bu11", [](double x, int16_t& r) { return RepartitionBurrTypeXI(x, 1.7, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeXI(x, 1.7, r); }, 0.05, 0.95},
      {"Bu12", [](double x, int16_t& r) { return RepartitionBurrTypeXII(x, 2.5, 1.3, r); },
       [](double x, int16_t& r) { return DensiteBurrTypeXII(x, 2.5, 1.3, r); }, 0.1, 3},
      {"kap", [](double x, int16_t& r) { return RepartitionKappa(x, 0.3, 0.2, r); },
       [](double x, int16_t& r) { return DensiteKappa(x, 0.3, 0.2, r); }, -0.2, 4.5},
      {"kap", [](double x, int16_t& r) { return RepartitionKappa(x, -0.4, -0.2, r); },
       [](double x, int16_t& r) { return DensiteKappa(x, -0.4, -0.2, r); }, -4.5, 6},
      {"kap k=0", [](double x, int16_t& r) { return RepartitionKappa(x, 0.5, 0, r); },
       [](double x, int16_t& r) { return DensiteKappa(x, 0.5, 0, r); }, -0.5, 5},
      {"kap h=0", [](double x, int16_t& r) { return RepartitionKappa(x, 0, 0.3, r); },
       [](double x, int16_t& r) { return DensiteKappa(x, 0, 0.3, r); }, -2, 3},
      {"kap Gumbel", [](double x, int16_t& r) { return RepartitionKappa(x, 0, 0, r); },
       [](double x, int16_t& r) { return DensiteKappa(x, 0, 0, r); }, -2, 5},
  };
  // Simpson's rule takes intervals in pairs, so this must stay even. On [0, 3] the step is 0.0015,
  // and for the Laplace density the usual bound (b - a)·h^4/180 times the largest fourth
  // derivative, 0.5, gives about 4e-14, far under the tolerance of 1e-8.
  const int n = 2000;
  for (const Pair& p : pairs) {
    // n intervals have n + 1 nodes, stored from index 1, hence n + 2 elements; y[0] stays 0 and
    // holds no sample.
    std::vector<double> y(n + 2, 0.0);
    // Starts afresh for each row, so a flag raised by one law is not carried into the next.
    int16_t err = 0;
    // Node i lies at a + (i - 1)(b - a)/n: on [0, 3], y[1] is f(0), y[1001] is f(1.5) and y[2001]
    // is f(3). The product with the double p.b - p.a comes before the division by n, so no integer
    // division takes place.
    for (int i = 1; i <= n + 1; ++i) y[i] = p.f(p.a + (i - 1) * (p.b - p.a) / n, err);
    const double integral = IntegreSimpsonTableau(p.a, p.b, n, y, err);
    // For the Laplace row this is (1 - exp(-3)/2) - 0.5, about 0.4751. A constant added to F would
    // cancel, so the comparison ties the density to the slope of F and not to its level.
    const double difference = p.F(p.b, err) - p.F(p.a, err);
    // The tolerance is absolute, and a NaN on either side fails the check. The interval is printed
    // because it tells apart rows that share a name.
    EXPECT_NEAR(integral, difference, 1e-8) << p.name << " on [" << p.a << ", " << p.b << "]";
    // The same flag went through the density calls, the integration and both calls of F, so it is
    // read only after all of them.
    EXPECT_EQ(err, 0) << p.name;
  }
}

}  // namespace
