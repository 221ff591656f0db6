/*
 * Checks the rules that mend what is typed into the statement's boxes, and the labels of the
 * statements. Functions that may have nothing to change return an optional; the tests turn an
 * empty one into -1 or "-", values that no real answer takes.
 */
#include "app/explorer/statement_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(QuitteProbabilite, MendsTheTypedProbability) {
  struct Cas {
    const char* texte;
    int decimales, montrees;
    const char* attendu;
    int requises;  // -1: unchanged
  };
  // A probability must stay strictly between 0 and 1, so the ends are replaced by the nearest
  // value the decimals can show: 1.2 with 4 decimals gives 0.9999, and 0 with 5 gives 0.00001.
  const Cas cas[] = {
      {"0,05", 3, 3, "0.05", -1},     {"-0.3", 3, 3, "0.3", -1},  {"1.2", 4, 4, "0.9999", -1},
      {"", 3, 3, "0.001", -1},        {"0", 5, 5, "0.00001", -1}, {"abc", 3, 3, "0.001", -1},
      {"0.12345", 3, 3, "0.12345", 5}, {"0.5", 3, 3, "0.5", -1},  {".5", 0, 0, ".5", 2},
      {"1/8", 2, 2, "1/8", 4},  // three characters take a "0", then all count
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const SortieProbabilite s = QuitteProbabilite(c.texte, c.decimales, c.montrees);
    EXPECT_EQ(s.texte, c.attendu);
    EXPECT_EQ(s.decimales.value_or(-1), c.requises);
  }
}

TEST(DecimalesLimiteRequises, CountsToNine) {
  EXPECT_EQ(DecimalesLimiteRequises("2.1234567891", 3).value_or(-1), 9);
  EXPECT_EQ(DecimalesLimiteRequises("12", 0).value_or(-1), 2);
  EXPECT_FALSE(DecimalesLimiteRequises("1.5", 3));
  EXPECT_FALSE(DecimalesLimiteRequises("  ", 0));
}

TEST(RegleDecimales, RangeByBox) {
  struct Cas {
    const char* texte;
    int k;
    bool lisible;
    const char* attendu;
  };
  // Out of range on either side leads to the upper limit, not to the nearest one: -1 in box 0
  // becomes 9. Box 2 stops at 8 and already refuses 1 as too small.
  const Cas cas[] = {
      {"12", 1, true, "9"}, {"1", 2, true, "8"}, {"-1", 0, true, "9"}, {"4", 2, true, "4"},
      {"", 0, false, ""},   {"ab", 1, false, ""}, {"9", 2, true, "8"},  {"0", 1, true, "0"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const ChangeDecimales d = RegleDecimales(c.texte, c.k);
    EXPECT_EQ(d.lisible, c.lisible);
    if (d.lisible) {
      EXPECT_EQ(d.texte, c.attendu);
    }
  }
  EXPECT_EQ(QuitteDecimales("", 2).value_or("-"), "2");
  EXPECT_EQ(QuitteDecimales("0", 0).value_or("-"), "0");
  EXPECT_FALSE(QuitteDecimales("3", 1));
}

TEST(LibelleEnonce, ContinuousAndIntegerColumns) {
  EXPECT_EQ(LibelleEnonce(1, true, 0), "Pr(X¤£x)");
  EXPECT_EQ(LibelleEnonce(4, true, 0), "Pr(X¤³x)");
  EXPECT_EQ(LibelleEnonce(3, false, 0), "Pr(|X|<x)");
  EXPECT_EQ(LibelleEnonce(6, false, 0), "Pr(X<x1 ou X>x2)");
  EXPECT_EQ(LibelleEnonce(6, false, 1), "Pr(X<x1 or X>x2)");
  EXPECT_EQ(LibelleEnonce(6, true, 1), "Pr(X¤£x1 or X¤³x2)");
  EXPECT_EQ(EtiquetteCourbeRepartition(true), "Pr(X<=x)");
}

}  // namespace
