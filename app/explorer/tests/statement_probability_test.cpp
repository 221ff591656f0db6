/*
 * Checks how a probability statement is computed from a distribution function: the values are
 * first brought into the support and into order, then the function is evaluated at the ends and
 * the results combined according to the type. The laws are passed in as functions returning a
 * value and a code, so the tests use short closed forms and can make an evaluation fail at will. A
 * sample's own function may replace the law when it fails.
 */
#include "app/explorer/statement_probability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

// Standard normal by erfc; Pr(|X|<x) = erf(x / sqrt 2).
ValeurRepartition Normale(double x, bool symetrique) {
  // The flag asks for Pr(|X|<x) directly, not for the distribution function.
  if (symetrique) return {std::erf(x / std::sqrt(2.0)), 0};
  return {0.5 * std::erfc(-x / std::sqrt(2.0)), 0};
}

// Binomial(10, 0.3) by summing its terms.
ValeurRepartition Binomiale(double x, bool) {
  double F = 0;
  for (int k = 0; k <= std::floor(x) && k <= 10; ++k)
    F += std::tgamma(11) / (std::tgamma(k + 1) * std::tgamma(11 - k)) * std::pow(0.3, k) * std::pow(0.7, 10 - k);
  return {F, 0};
}

TEST(ProbabiliteDepuisValeurs, KindsOfBothLaws) {
  // R: 1 - pnorm(1.96), 2*pnorm(2) - 1, pnorm(1.5) - pnorm(0.5), pbinom(3, 10, 0.3),
  // pbinom(2, ...), 1 - pbinom(3, ...), pbinom(3) - pbinom(1).
  struct Cas {
    int type;
    bool discret;
    double x, x2, P;
  };
  // For an integer law the strict types leave out the bound itself. Type 3 at 3 sums up to 2 and
  // gives 0.3827828, and type 5 with 1 and 4 counts just 2 and 3.
  const Cas cas[] = {
      {1, false, 1.96, 0, 0.9750021}, {2, false, 1.96, 0, 0.0249979},   {3, false, 2, 0, 0.9544997},
      {4, false, 2, 0, 0.0455003},    {5, false, 0.5, 1.5, 0.2417303},  {6, false, 0.5, 1.5, 0.7582697},
      {1, true, 3, 0, 0.6496107},     {2, true, 3, 0, 0.3503893},       {3, true, 3, 0, 0.3827828},
      {4, true, 3, 0, 0.6172172},     {5, true, 1, 4, 0.5003024},       {6, true, 1, 4, 0.4996976},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type << (c.discret ? " discrete" : ""));
    const FonctionRepartition F = c.discret ? FonctionRepartition(Binomiale) : FonctionRepartition(Normale);
    const ProbabiliteEnonce r = ProbabiliteDepuisValeurs(c.type, c.discret, c.x, c.x2, F, nullptr);
    EXPECT_FALSE(r.echec);
    EXPECT_NEAR(r.P, c.P, 5e-8);
  }
}

TEST(ProbabiliteDepuisValeurs, SampleStandsInForBothEnds) {
  // Fails above 1 only, so of the ends 0.5 and 1.5 just the upper one fails. Mixing the law at one
  // end with the sample at the other would give a meaningless difference, hence both ends come
  // from the sample.
  const FonctionRepartition echoueEnHaut = [](double x, bool) {
    return x > 1 ? ValeurRepartition{0, -1} : Normale(x, false);
  };
  const FonctionRepartition tirages = [](double x, bool) { return ValeurRepartition{x / 10, 0}; };
  ProbabiliteEnonce r = ProbabiliteDepuisValeurs(5, false, 0.5, 1.5, echoueEnHaut, &tirages);
  EXPECT_FALSE(r.echec);
  EXPECT_TRUE(r.tirage);
  EXPECT_DOUBLE_EQ(r.P, 0.1);  // 0.15 - 0.05, not the law's 0.6914625 at 0.5
  r = ProbabiliteDepuisValeurs(5, false, 0.5, 1.5, echoueEnHaut, nullptr);
  EXPECT_TRUE(r.echec);
  EXPECT_EQ(r.code2, -1);
  r = ProbabiliteDepuisValeurs(2, false, 3, 0, echoueEnHaut, nullptr);
  EXPECT_TRUE(r.echec);
  const FonctionRepartition approchee = [](double x, bool s) {
    ValeurRepartition v = Normale(x, s);
    v.code = 22;
    return v;
  };
  // Code 22 marks a usable value, unlike the negative code above: the probability is kept and the
  // code only selects the message.
  r = ProbabiliteDepuisValeurs(2, false, 1.96, 0, approchee, nullptr);  // no sample: kept, with its code
  EXPECT_NEAR(r.P, 0.0249979, 5e-8);
  EXPECT_STREQ(MessageCodeEnonce(r.code, r.code2, 0), "approximation");
  EXPECT_STREQ(MessageCodeEnonce(3, 0, 0), "Précision non garantie");
  EXPECT_STREQ(MessageCodeEnonce(3, 0, 1), "Non guaranteed precision");
  EXPECT_STREQ(MessageCodeEnonce(0, 0, 1), "");
}

TEST(AjusteValeursEnonce, IntoTheSupportAndInOrder) {
  struct Cas {
    int type;
    bool discret;
    double x, x2, inf, sup, ax, ax2;
  };
  // Type 3 takes the absolute value, so -2 becomes 2. Types 5 and 6 are clamped and ordered: 3 and
  // -1 on [0, 10] end as 0 and 3. The last row shows that type 1 keeps -2 although the support
  // starts at 0.
  const Cas cas[] = {
      {3, false, -2, 0, -Infini, Infini, 2, 0},  {0, false, 12, 0, 0, 10, 10, 0},
      {9, false, -1, 0, 0, 10, 0, 0},            {5, false, 2, 1, -Infini, Infini, 1, 2},
      {6, true, 2, 12, 0, 10, 2, 10},            {5, true, 1, 2.5, 0, 10, 1, 2},  // half to even
      {5, true, 3, -1, 0, 10, 0, 3},             {1, false, -2, 0, 0, 1, -2, 0},
  };
  for (const auto& c : cas) {
    const ValeursEnonce v = AjusteValeursEnonce(c.type, c.discret, c.x, c.x2, c.inf, c.sup);
    EXPECT_EQ(v.x, c.ax) << c.type << " " << c.x;
    EXPECT_EQ(v.x2, c.ax2) << c.type << " " << c.x2;
  }
}

TEST(ValeurMarquee, BetweenTheBracketingIntegers) {
  // Linear interpolation: 3 + (0.5 - 0.4) / (0.6 - 0.4) = 3.5. With equal probabilities the
  // divisor would be 0, and the lower integer is returned.
  EXPECT_DOUBLE_EQ(ValeurMarquee(3, 0.5, 0.4, 0.6, true), 3.5);
  EXPECT_DOUBLE_EQ(ValeurMarquee(3, 0.5, 0.4, 0.4, true), 3);
  EXPECT_DOUBLE_EQ(ValeurMarquee(1.2, 0.5, 0.4, 0.6, false), 1.2);
}

}  // namespace
