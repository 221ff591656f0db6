#include "numlibs/hypgcalc/confluent_hypergeometric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tarvo {
namespace {

struct Case {
  double a, b, x, expected, relTol;
};

TEST(ConfHyp, RefusesZeroAndNegativeIntegerB) {
  for (double b : {0.0, -3.0, -1.0}) {
    std::int32_t ierr = 0;
    EXPECT_EQ(ConfHyp(1.5, 0.5, b, ierr), 0) << b;
    EXPECT_EQ(ierr, 1) << b;
  }
}

TEST(ConfHyp, ClosedFormsAndTerminatingSeries) {
  const double e = std::exp(1.0);
  const Case cases[] = {
      {0, 2.5, 7, 1, 0},              // a = 0
      {3.2, 1.1, 0, 1, 0},            // x = 0
      {-1, 4, 2, 0.5, 1e-16},         // 1 - x/b
      {3, 3, 1, e, 1e-16},            // exp(x)
      {2.5, 1.5, 2, (1 + 2 / 1.5) * std::exp(2.0), 1e-15},
      {1, 2, 1, e - 1, 1e-15},        // (exp(x) - 1)/x
      {-2, 1, 3, -0.5, 1e-15},        // 1 - 6 + 4.5
      {-3, 0.5, 2, 1 - 12 + 16 - 64.0 / 15, 1e-14},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(ConfHyp(c.x, c.a, c.b, ierr), c.expected, c.relTol * std::fabs(c.expected))
        << c.a << " " << c.b << " " << c.x;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(ConfHyp, GeneralRegionsAgainstMultiplePrecision) {
  // Reference: the power series summed with MPFR at 600 bits (4000 terms);
  // M(0.5, 1.5, -2) is also sqrt(pi) erf(sqrt 2) / (2 sqrt 2). The eight-term
  // asymptotic sums leave an error near 1e-11 at x = 50.
  const Case cases[] = {
      {0.5, 1.5, -2, 0.59814400666130410147, 1e-14},        // Kummer's transformation
      {0.3, 0.7, 5, 36.751532725408295311, 1e-14},          // series
      {0.5, -2.5, 3, -196.83826184723914386, 1e-13},        // negative non-integer b
      {-0.5, 2, 35, -69328184088.485901637, 1e-13},         // alpha < 0 keeps the series
      {2.5, 4, 10, 2483.9172593523708852, 1e-14},           // recurrence on the series
      {3.5, 2, -10, 0.00049231711850154004917, 1e-12},      // transformation and recurrence
      {0.5, 1, 50, 4.1579665518624058985e+20, 2e-11},       // asymptotic, 50 > 31
      {0.25, 1, 200, 3.7581316762793010823e+84, 1e-13},     // asymptotic
      {2.7, 1.3, 40, 25353027015945465189.0, 1e-12},         // asymptotic and recurrence
      {5.5, 3, 60, 1.4550042417144864939e+29, 1e-11},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(ConfHyp(c.x, c.a, c.b, ierr), c.expected, c.relTol * std::fabs(c.expected))
        << c.a << " " << c.b << " " << c.x;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(ConfHyp, TerminatingSeriesWithManyTermsAgainstMultiplePrecision) {
  // Reference: all -a + 1 terms of the series summed with MPFR at 256 bits, the
  // arguments taken as the doubles written here. Cases with little cancellation
  // (sum of |terms| at most 21 times |M|); the routine stops long before the last term.
  const Case cases[] = {
      {-20, 1.5, 0.1, 0.094219965935362021629, 1e-14},
      {-7, 0.25, -0.5, 39.049228470875529699, 1e-14},
      {-1000, 3.5, 0.001, 0.74415340700263502838, 1e-14},
      {-1000, 2.5, -0.004, 3.8389881043428872381, 1e-14},
      {-1e6, 2.5, 1e-6, 0.65309661692840764673, 1e-14},
      {-1e6, 0.5, -2e-6, 8.4889617040017236315, 1e-14},
      {-1e6, -2.5, 1e-6, 1.583324140946081668, 1e-14},  // b + k < 0 for the first terms
      {-1e6, 1000000.5, 0.7, 0.49658523426959179801, 1e-14},
      {-999999, 3, 2e-6, 0.47952836513114303861, 1e-14},
      {-500000, 10, 3e-5, 0.19703493023138133158, 1e-14},
      {-123456, 7.25, -4e-5, 1.9260464760078339094, 1e-14},
      {-1e6, 40.5, 5e-5, 0.2854512885196787067, 1e-14},
      {-250000, -3.5, 2e-6, 1.1590518216706167233, 1e-14},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(ConfHyp(c.x, c.a, c.b, ierr), c.expected, c.relTol * std::fabs(c.expected))
        << c.a << " " << c.b << " " << c.x;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(ConfHyp, ParameterBeyondAMillionStepsOfRecurrenceSumsTheSeries) {
  // Reference: the power series summed with MPFR at 400 bits until its terms
  // fall below 2^-380 of the sum (times exp(x) after Kummer's transformation).
  const Case cases[] = {
      {2e9, 0.5, 1e-308, 1, 0},
      {1e7, 3, 1e-6, 12.847221529433759614, 1e-14},
      {1e15, 1, 1e-20, 1.0000100000250000278, 1e-15},  // a past 2^31
      {3, 2e9, -1e-3, 0.9999999999985, 1e-15},          // transformed to a = 2e9 - 3
      {5e6, 2.5, 2e-5, 1728414.3924410487036, 1e-14},
      {1e7, 1e6, 1, 22025.474639692817056, 1e-14},
      {4e6, -2.5, 1e-6, -23.515769497200563059, 1e-13},
  };
  for (const Case& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_NEAR(ConfHyp(c.x, c.a, c.b, ierr), c.expected, c.relTol * std::fabs(c.expected))
        << c.a << " " << c.b << " " << c.x;
    EXPECT_EQ(ierr, 0);
  }
}

TEST(ConfHyp, ValueThatIsNotFiniteGivesStatusTwo) {
  const struct {
    double a, b, x;
  } cases[] = {
      {3, 2e9, -1e308},     // Kummer's transformation, then 2e9 recurrence steps on infinities
      {-2e9, 1e-308, 0.5},  // the first of 2e9 terms overflows
      {-3, 0.5, 1e300},     // a short terminating series that overflows
      {2.5, 1.5, 800},      // the closed form (1 + x/b) exp(x)
      {0.3, 0.7, 1e6},      // the asymptotic expansion
      {0.5, 1.5, std::nan("")},
      {1e8, 1, 10},  // beyond the recurrence: the terms peak near exp(2 sqrt(a x)), past any double
  };
  for (const auto& c : cases) {
    std::int32_t ierr = -1;
    EXPECT_EQ(ConfHyp(c.x, c.a, c.b, ierr), 0) << c.a << " " << c.b << " " << c.x;
    EXPECT_EQ(ierr, 2) << c.a << " " << c.b << " " << c.x;
  }
}

}  // namespace
}  // namespace tarvo
