/*
 * Runs parent parameters, as typed, through LitParente and checks whether they are accepted, which
 * message and box are reported, and the repaired texts. Many inputs appear with messages on and
 * off, because that flag changes both what is refused and what is repaired. A last part looks at
 * the descriptor built from the repaired values.
 */
#include "app/sampling/parent_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(ParentRules, RepairsAndRefusals) {
  struct Cas {
    const char *code, *p1, *p2;
    bool messages;
    bool acceptee;
    int16_t message, boite;
    const char *texte1, *texte2;
  };
  // Negative scales and shapes lose their sign before the check: the gamma shape -0.5 is refused
  // as 0.5, and the box shows the repaired text. A zero exponential scale is refused either way,
  // but without messages no number or box is given. The chi-square 1.5 is refused only with
  // messages on.
  const Cas cas[] = {
      {"nor", "0", "1", true, true, 0, 0, "0", "1"},
      {"nor", "10", "-2", true, true, 0, 0, "10", "2"},
      {"nor", "10", "-0.5", true, true, 0, 0, "10", ".5"},
      {"Exp", "0", "0", true, false, 10001, 2, "0", "0"},
      {"Exp", "0", "0", false, false, 0, 0, "0", "0"},
      {"kh2", "1.5", "1", true, false, 10002, 1, "1.5", "1"},
      {"kh2", "1.5", "1", false, true, 0, 0, "1.5", "1"},
      {"kh2", "-5", "1", true, true, 0, 0, "5", "1"},
      {"Gamma", "-0.5", "1", true, false, 10003, 1, "0.5", "1"},
      {"Gamma", "-3", "0.5", true, true, 0, 0, "3", "0.5"},
      {"Uni", "2", "2", true, false, 10001, 1, "2", "2"},
      {"Uni", "5", "2", true, true, 0, 0, "2", "5"},
      // Without messages the bounds stay as typed, the scale negative.
      {"Uni", "5", "2", false, true, 0, 0, "5", "2"},
      {"Uni", "-3", "0", true, true, 0, 0, "-3", "0"},
  };
  for (const Cas& c : cas) {
    const LectureParente l = LitParente(c.code, c.p1, c.p2, c.messages);
    // Names the failing row, as the loop uses one set of expectations for all.
    const std::string cle = std::string(c.code) + " " + c.p1 + " " + c.p2;
    EXPECT_EQ(l.acceptee, c.acceptee) << cle;
    EXPECT_EQ(l.message, c.message) << cle;
    EXPECT_EQ(l.boite, c.boite) << cle;
    EXPECT_EQ(l.texte1, c.texte1) << cle;
    EXPECT_EQ(l.texte2, c.texte2) << cle;
  }
  const LectureParente u = LitParente("Uni", "5", "2", true);
  // The bounds are exchanged to 2 and 5, so the scale is 5 - 2 = 3; without messages it stays 2 -
  // 5 = -3.
  EXPECT_EQ(u.descripteur.location, 2);
  EXPECT_EQ(u.descripteur.scale, 3);
  EXPECT_EQ(LitParente("Uni", "5", "2", false).descripteur.scale, -3);
  const LectureParente g = LitParente("Gamma", "-3", "0.5", true);
  // The gamma shape sits in p[2], after its sign has been dropped.
  EXPECT_EQ(g.descripteur.p[2], 3);
  EXPECT_EQ(g.descripteur.scale, 0.5);
}

}  // namespace
