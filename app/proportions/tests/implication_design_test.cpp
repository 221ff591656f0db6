/*
 * Checks the plotting range, the right-end label and the statement texts used for the implication,
 * each by direct calls on small tables of cases.
 */
#include "app/proportions/implication_design.h"

#include <gtest/gtest.h>

namespace {

TEST(ImplicationDesign, RangeFromTheDraws) {
  // The usual range is m - 3s to m + 3s: 0.2 and 0.1 give -0.1 to 0.5. For 0.7 and 0.09 the upper
  // end 0.97 lies close enough to 1 to be moved there.
  struct Cas {
    double m, s, min, max;
  };
  // m + 3s above 1; an upper end within a tenth of the range from 1; a degenerate sample.
  for (const Cas& c : {Cas{0.5, 0.2, -0.1, 1}, Cas{0.2, 0.1, -0.1, 0.5}, Cas{0.7, 0.09, 0.43, 1}, Cas{0, 0.1, -2, 1},
                       Cas{0.3, 0, -2, 1}}) {
    double min = 0, max = 0;
    EtendueImplication(c.m, c.s, min, max);
    EXPECT_NEAR(min, c.min, 1e-12) << c.m << " " << c.s;
    EXPECT_NEAR(max, c.max, 1e-12) << c.m << " " << c.s;
  }
}

TEST(ImplicationDesign, RightEndNeverReadsAsOne) {
  EXPECT_EQ(TexteFinImplication(1, 3), "1");
  EXPECT_EQ(TexteFinImplication(0.5, 3), "0.5");
  // Three decimals would round this to 1, so the label keeps more digits.
  EXPECT_EQ(TexteFinImplication(0.99996, 3), "0.99996");
}

TEST(ImplicationDesign, StatementTexts) {
  struct Cas {
    int16_t s;
    const char *condition, *texte;
  };
  // The condition stops just before the last bound, while texte also carries that bound, the
  // probability and trailing spaces.
  for (const Cas& c : {Cas{0, "¤h<", "Pr(¤h<0.200) = 0.90     "}, Cas{1, "¤h>", "Pr(¤h>0.200) = 0.90     "},
                       Cas{4, "0.200<¤h<", "Pr(0.200<¤h<0.700) = 0.90     "},
                       Cas{5, "¤h<0.200 ou ¤h>", "Pr(¤h<0.200 ou ¤h>0.700) = 0.90     "}}) {
    const TexteEnonceImplication t = EnonceImplication(c.s, 0.2, 0.7, "0.90", 3, false);
    EXPECT_EQ(t.condition, c.condition);
    EXPECT_EQ(t.texte, c.texte);
  }
  EXPECT_EQ(EnonceImplication(5, 0.2, 0.7, "0.90", 1, true).texte, "Pr(¤h<0.2 or ¤h>0.7) = 0.90     ");
}

}  // namespace
