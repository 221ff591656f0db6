#include "app/proportions/conditional_limits.h"

#include <gtest/gtest.h>

#include "app/distributions/special/sfcore_library.h"

namespace {

// LnGamma calls the special-functions library built beside the program.
const bool kSfcore = (SetSfcoreFolder(TARVO_BIN_DIR), true);

// The support 0..3 of E = 5, F = 3, N = 10 at psi = 1 has p = 1/12, 5/12,
// 5/12, 1/12 (binomial coefficients); the observed count is 2.
TEST(HCL, TailsOfTheCentralDistributionInEitherOrderOfTheMargins) {
  struct Case {
    int16_t infSup, exclInclMid;
    double expected;
  };
  const Case cases[] = {{1, 0, 6.0 / 12}, {1, 1, 11.0 / 12}, {1, 2, 8.5 / 12}, {2, 0, 1.0 / 12},
                        {2, 1, 6.0 / 12}, {2, 2, 3.5 / 12},  {3, 1, 6.0 / 12}, {1, 7, 6.0 / 12}};
  for (const Case& c : cases)
    for (auto [e, f] : {std::pair{5.0, 3.0}, std::pair{3.0, 5.0}}) {
      int16_t err = 0;
      EXPECT_NEAR(HCL(c.infSup, c.exclInclMid, 1, 2, e, f, 10, err), c.expected, 1e-14) << c.infSup << c.exclInclMid;
      EXPECT_EQ(err, 0);
    }
}

// Pr(K > 10), Pr(K >= 10), Pr(K < 10), Pr(K <= 10) for E = 13, F = 12, N = 20,
// computed exactly in rational arithmetic.
TEST(HCL, FishersFourProbabilities) {
  int16_t err = 0;
  EXPECT_NEAR(HCL(2, 0, 1, 10, 13, 12, 20, err), 0.004437564499484004, 1e-15);
  EXPECT_NEAR(HCL(2, 1, 1, 10, 13, 12, 20, err), 0.0521155830753354, 1e-15);
  EXPECT_NEAR(HCL(1, 0, 1, 10, 13, 12, 20, err), 0.9478844169246646, 1e-15);
  EXPECT_NEAR(HCL(1, 1, 1, 10, 13, 12, 20, err), 0.995562435500516, 1e-15);
  EXPECT_EQ(err, 0);
}

// At the ends of psi the mass sits on the lowest count (psi <= 0) or the
// highest (psi >= 1e10); an observed count outside the support fails.
TEST(HCL, EndsOfPsiAndFailures) {
  int16_t err = 0;
  EXPECT_EQ(HCL(2, 0, 0, 2, 5, 3, 10, err), 0);
  EXPECT_EQ(HCL(2, 1, 0, 2, 5, 3, 10, err), 0);
  EXPECT_EQ(HCL(2, 0, 1e12, 2, 5, 3, 10, err), 1);
  EXPECT_EQ(HCL(2, 1, 1e12, 2, 5, 3, 10, err), 1);
  EXPECT_EQ(HCL(1, 0, 0, 2, 5, 3, 10, err), 1);
  EXPECT_EQ(HCL(1, 0, 1e12, 2, 5, 3, 10, err), 0);
  // At the lowest count itself the true limit: Pr(K >= 0) = 1.
  EXPECT_EQ(HCL(2, 1, -1, 0, 5, 3, 10, err), 1);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(HCL(2, 1, 1, 4, 5, 3, 10, err), -1);
  EXPECT_EQ(err, -1);
}

TEST(FrDirecteImpli, TailCodesAreNonDecreasingInPsi) {
  for (const char* code : {"infexc", "infinc", "infmid", "supexc", "supinc", "supmid"}) {
    int16_t err = 0;
    double previous = -1;
    for (double psi : {0.0, 0.01, 0.5, 1.0, 3.0, 100.0, 1e10}) {
      const double g = FrDirecteImpli(code, psi, 10, 13, 12, 20, err);
      EXPECT_GE(g, previous - 1e-15) << code << " " << psi;
      previous = g;
    }
    EXPECT_EQ(err, 0);
  }
  int16_t err = 0;
  EXPECT_NEAR(FrDirecteImpli("infexc", 1, 10, 13, 12, 20, err), 0.0521155830753354, 1e-15);
  EXPECT_EQ(FrDirecteImpli("autre", 1, 10, 13, 12, 20, err), 0);
}

struct Inversion : ::testing::Test {
  double Inverse(const char* code, double f, int16_t& err, double delta0 = 0.00001, double ex = 1,
                 int16_t errEx = -1, double xInf = 0, double xSup = 1e100) {
    const ResultatLoi r = FrInverseImpli({.Tdis = code,
                                          .F = f,
                                          .XInf = xInf,
                                          .XSup = xSup,
                                          .Ex = ex,
                                          .ErreurEx = errEx,
                                          .ErreurSx = -1,
                                          .P = 10,
                                          .Q = 13,
                                          .R = 12,
                                          .S = 20,
                                          .Delta0 = delta0});
    err = r.statut;
    return r.valeur;
  }
  void TearDown() override { QuestionProportions = nullptr; }
};

// The 95 % conditional limits of the odds ratio for N11 = 10, E = 13, F = 12,
// N = 20: roots of the exact tails found by bisection in rational arithmetic.
TEST_F(Inversion, ConditionalLimitsOfTheOddsRatio) {
  struct Case {
    const char* code;
    double f, expected;
  };
  const Case cases[] = {{"supexc", 0.025, 1.8209856279550267}, {"infexc", 0.975, 30.177553136132463},
                        {"supinc", 0.025, 0.7406562411038792}, {"infinc", 0.975, 117.23629297026504},
                        {"supmid", 0.025, 0.9497047624088191}, {"infmid", 0.975, 79.89618193178076}};
  for (const Case& c : cases) {
    int16_t err = 0;
    EXPECT_NEAR(Inverse(c.code, c.f, err), c.expected, 1e-4 * c.expected) << c.code;
    EXPECT_EQ(err, 0) << c.code;
  }
}

TEST_F(Inversion, EndsStartAndTheQuestionAfter50Iterations) {
  int16_t err = 0;
  EXPECT_EQ(Inverse("supexc", 0, err), 0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(Inverse("supexc", 1, err), 1e100);
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(Inverse("supexc", 1.5, err), 1e300);
  EXPECT_EQ(err, -1);

  // Started at Ex itself, even outside the range: the hit at Ex is the answer.
  int16_t e = 0;
  const double g5 = FrDirecteImpli("supexc", 5, 10, 13, 12, 20, e);
  err = 0;
  EXPECT_EQ(Inverse("supexc", g5, err, 0.00001, 5, 1, 10, 20), 5);

  // With no tolerance the search asks after 50 iterations; No fails.
  std::vector<int> asked;
  QuestionProportions = [&asked](int16_t q, int16_t t, const std::string&, const std::string&, int16_t b) {
    asked = {q, t, b};
    return int16_t(7);
  };
  err = 0;
  EXPECT_EQ(Inverse("supexc", 0.025, err, 0), 1e300);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(asked, (std::vector<int>{5, 101, 36}));
}

}  // namespace
