/*
 * Checks the text of probability statements. Each case fills an Enonce by hand, with its
 * probability already known, so no distribution is computed, and compares the markup string built
 * from it. In that markup ¤£ and ¤³ are the signs <= and >=, which the second test turns into
 * plain text. The third checks the suffix, value and results lines written from a statement.
 */
#include "app/explorer/statement_text.h"

#include <gtest/gtest.h>

namespace {

Enonce Base(int type, bool discret = false) {
  Enonce e;
  e.type = type;
  e.discret = discret;
  return e;
}

// Probabilities are R's: 1 - pnorm(1.96), 2*pt(2, 5) - 1, ppois(3, 4), ppois(4, 4),
// dnorm(1.5), dnorm(1)/(1 - pnorm(1)), pnorm(1.5) - pnorm(0.5).
TEST(TexteEnonce, EachKindBothWays) {
  struct Cas {
    Enonce e;
    const char* attendu;
  };
  std::vector<Cas> cas;
  {
    Enonce e = Base(2);
    e.x = 1.96, e.P = 0.0249979, e.decimalesLimite = 2, e.decimalesProbabilite = 4;
    cas.push_back({e, "Pr(X>1.96)=0.0250"});
  }
  {
    // The decimals stay at the defaults of Enonce, so 2 prints as 2.000 and the probability as
    // 0.898.
    Enonce e = Base(3);
    e.x = 2, e.P = 0.8980605;
    cas.push_back({e, "Pr(|X|<2.000)=0.898"});
    e.type = 4, e.P = 1 - 0.8980605;
    cas.push_back({e, "Pr(|X|>2.000)=0.102"});
    e.type = 3, e.versLimite = true, e.L = 2, e.P = 0.898;
    cas.push_back({e, "Pr(|X|<2.000)=0.898"});
  }
  {
    // A discrete law seldom reaches a given probability exactly, so the statement names both
    // neighbours: L = 3 with F1, and L + 1 = 4 with F2.
    Enonce e = Base(1, true);
    e.versLimite = true, e.L = 3, e.F1 = 0.4334701, e.F2 = 0.6288369;
    cas.push_back({e, "Pr(X¤£3)=0.433  Pr(X¤£4)=0.629"});
    e.type = 4, e.versLimite = false, e.x = 2.5, e.P = 0.25;  // integer values show no zeros
    cas.push_back({e, "Pr(X¤³2.5)=0.250"});
  }
  {
    Enonce e = Base(0);
    e.x = 1.5, e.P = 0.1295176;
    cas.push_back({e, "p(1.500)=0.130"});
    e.discret = true, e.x = 3;
    cas.push_back({e, "Pr(X=3)=0.130"});
    e = Base(9), e.x = 1, e.P = 1.5251353;
    cas.push_back({e, "h(1.000)=1.525"});
  }
  {
    Enonce e = Base(5);
    e.x = 0.5, e.x2 = 1.5, e.P = 0.2417303;
    cas.push_back({e, "Pr(0.500<X<1.500)=0.242"});
    e.type = 6, e.P = 1 - 0.2417303;
    cas.push_back({e, "Pr(X<0.500 ou X>1.500)=0.758"});
    // An integer-valued law turns the strict signs of the outer interval into ¤£ and ¤³; langue 1
    // turns "ou" into "or".
    e.discret = true, e.langue = 1, e.variable = "Y", e.x = 2, e.x2 = 5;
    cas.push_back({e, "Pr(Y¤£2 or Y¤³5)=0.758"});
  }
  for (const auto& c : cas) EXPECT_EQ(TexteEnonce(c.e), c.attendu);
}

TEST(FormeSimpleEnonce, WritesOutTheMarkup) {
  EXPECT_EQ(FormeSimpleEnonce("Pr(X¤£3)=0.433  Pr(X¤³4)=0.629", 0), "Pr(X<=3)=0.433  Pr(X>=4)=0.629");
  // The root sign puts the variable after it in brackets.
  EXPECT_EQ(FormeSimpleEnonce("Pr(¤ÖX>1)=0.5", 0), "Pr(rac(X)>1)=0.5");
  EXPECT_EQ(FormeSimpleEnonce("Pr(¤ÖY¤£1)=0.5", 1), "Pr(sqr(Y)<=1)=0.5");
}

TEST(LignesEnonce, SuffixValueAndResultsLines) {
  EXPECT_EQ(SuffixeEnonce(""), "");
  EXPECT_EQ(SuffixeEnonce("approximation"), "\t approximation");
  // A continuous law keeps the 2 decimals asked for, while the 3 of an integer-valued law prints
  // without any.
  EXPECT_EQ(LigneValeurEnonce(1.96, 0.0249979, DecimalesEnonce(false, 2), 4), "1.96\t 0.0250");
  EXPECT_EQ(LigneValeurEnonce(3, 0.65, DecimalesEnonce(true, 3), 3), "3\t 0.650");
  EXPECT_EQ(LigneResultatsEnonce("N(0;1)", "Pr(X>1.96)=0.0250", SuffixeEnonce("approximation")),
            "N(0;1)   Pr(X>1.96)=0.0250\t approximation");
}

}  // namespace
