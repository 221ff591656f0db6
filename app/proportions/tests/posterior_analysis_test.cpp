/*
 * Checks the support of a posterior distribution after scaling and transformation, and the wording
 * of probability statements about it. Both tests run tables of cases through the functions
 * directly.
 */
#include "app/proportions/posterior_analysis.h"

#include <gtest/gtest.h>

TEST(PosteriorAnalysis, SupportByCodeAndTransformation) {
  struct Cas {
    const char* code;
    const char* transfo;
    double position, echelle, inf, sup;
  } cas[] = {
      {"Bet", "", 0, 1, 0, 1},         {"Bet", "X=1-V", 0, 1, 0, 1},     {"bbd", "", 0, 1, -1, 1},
      {"bbr", "", 0, 1, 0, 1e100},     {"bbo", "X=(V-1)/(V+1)", 0, 1, -1, 1},
      {"Gamma", "", 0, 2, 0, 1e100},   {"Gamma", "", 0, -1, -1e100, 0},  {"BetII", "X=V-1", 0, 1, -1, 1e100 - 1},
      {"bbr", "X=1/(1+V)", 0, 1, 0, 1}, {"bbr", "X=2(V-1)/(V+1)", 0, 1, -2, 2},
  };
  for (const Cas& c : cas) {
    // Starting at 7, which no case expects, shows up a bound that was left unwritten.
    double inf = 7, sup = 7;
    // The support follows the transformation: 0 to 1e100 becomes 0 to 1 under 1/(1+V). A negative
    // scale turns it round, to -1e100 to 0.
    BornesSupport(c.code, c.transfo, 1, c.position, c.echelle, inf, sup);
    EXPECT_DOUBLE_EQ(inf, c.inf) << c.code << " " << c.transfo;
    EXPECT_DOUBLE_EQ(sup, c.sup) << c.code << " " << c.transfo;
  }
}

TEST(PosteriorAnalysis, StatementTexts) {
  // Only the part before the equals sign is kept, and each of its characters gets its own ¤ mark.
  EXPECT_EQ(LibelleEnonce(false, 0, 5, "d = j1-j2"), "¤d");
  EXPECT_EQ(LibelleEnonce(false, 0, 12, "q[j0]=j0j1"), "¤q¤[¤j¤0¤]");
  EXPECT_EQ(LibelleEnonce(true, 2, 1, "l"), "¤l");
  const std::string L = "¤j";
  struct Cas {
    int16_t s;
    double x1, x2;
    bool difference;
    const char* texte;
  } cas[] = {
      {0, 0.5, 0.5, false, "Pr(¤j<0.500) = 0.90"},
      {1, 0.5, 0.5, false, "Pr(¤j>0.500) = 0.90"},
      {4, 0.1, 0.6, false, "Pr(0.100<¤j<0.600) = 0.90"},
      {5, 0.1, 0.6, false, "Pr(¤j<0.100 ou ¤j>0.600) = 0.90"},
      {6, -0.2, 0.2, true, "Pr(|¤j|<0.200) = 0.90"},
      {7, -0.2, 0.2, true, "Pr(|¤j|>0.200) = 0.90"},
      {6, 0.5, 2, false, "Pr(0.500<¤j<2.000) = 0.90"},
      {7, 0.5, 2, false, "Pr(¤j<0.500 ou ¤j>2.000) = 0.90"},
  };
  // Codes 6 and 7 use the absolute value only for a difference; otherwise both bounds are written
  // out.
  for (const Cas& c : cas) EXPECT_EQ(ComposeEnonce(c.s, L, c.x1, c.x2, "0.90", c.difference, 3, false).texte, c.texte);
  const TexteEnonce t = ComposeEnonce(5, L, 0.1, 0.6, "0.90", false, 3, true);
  EXPECT_EQ(t.texte, "Pr(¤j<0.100 or ¤j>0.600) = 0.90");
  // The prefix stops right before the last bound.
  EXPECT_EQ(t.prefixe, "¤j<0.100 or ¤j>");
}
