/*
 * Checks the rules behind the plot of a law: the range of the axis and the texts of its ends, the
 * number of draws, when the curve is drawn again, and which stretch of the axis a probability
 * statement marks. The larger tests walk tables whose rows give the inputs first and the expected
 * results after them. RegleAxePersonnalise and ElargitPlageDiscrete change their arguments in
 * place, so each case starts from fresh variables.
 */
#include "app/explorer/plotted_range.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

TEST(RegleAxePersonnalise, ChosenBoundsUnlessBeyondTheSupport) {
  // The returned ordinate is the entry at index type: 0.45 for type 1, 3.5 for type 5. Type 2
  // gives 0 although its entry is 0.9, so a plain lookup would fail here.
  const std::array<double, 6> maxima = {0, 0.45, 0.9, 0, 2.5, 3.5};
  struct Cas {
    bool perso;
    double persoMin, persoMax, inf, sup;
    int type;
    double min, max, ordonnee;
  };
  // The computed range is [0.01, 0.99] in every case.
  const Cas cas[] = {
      {true, -2, 2, -Infini, Infini, 1, -2, 2, 0.45},
      {true, -2, 2, -Infini, Infini, 2, -2, 2, 0},   // the distribution function scales itself
      {true, -2, 2, -Infini, Infini, 5, -2, 2, 3.5},
      {true, 3, 0.5, 0, 1, 4, 0.01, 0.5, 2.5},       // the minimum beyond the upper end
      {true, 0.2, -1, 0, 1, 1, 0.2, 0.99, 0.45},     // the maximum below the lower end
      {false, -2, 2, -Infini, Infini, 1, 0.01, 0.99, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.persoMin << " " << c.persoMax << " " << c.type);
    // EchecBornes starts as true so that a cleared flag can be told from an untouched one. The
    // personal bounds are written back as well: 3 typed against a support ending at 1 becomes 0.01
    // in both fields.
    PlageTracee p{0.01, 0.99, c.persoMin, c.persoMax, true};
    EXPECT_EQ(RegleAxePersonnalise(p, c.perso, c.inf, c.sup, c.type, maxima), c.ordonnee);
    EXPECT_EQ(p.AbscisseMin, c.min);
    EXPECT_EQ(p.AbscisseMax, c.max);
    EXPECT_EQ(p.AbscisseMinPersonnelle, c.min);
    EXPECT_EQ(p.AbscisseMaxPersonnelle, c.max);
    EXPECT_EQ(p.EchecBornes, !c.perso);
  }
}

TEST(ElargitPlageDiscrete, OneValueWidensInsideTheSupport) {
  struct Cas {
    double k, inf, sup, min, max;
  };
  // A single value is stretched by one unit to the right, or to the left when it is the upper end:
  // 10 in [0, 10] gives 9 to 10. A support of one point has no room on either side, and the width
  // is then 0.1.
  const Cas cas[] = {{4, 0, 10, 4, 5}, {10, 0, 10, 9, 10}, {0, 0, 0, 0, 0.1}, {0, 0, Infini, 0, 1}};
  for (const auto& c : cas) {
    double min = c.k, max = c.k;
    ElargitPlageDiscrete(min, max, c.inf, c.sup);
    EXPECT_EQ(min, c.min) << c.k;
    EXPECT_EQ(max, c.max) << c.k;
  }
  double min = 2, max = 7;
  ElargitPlageDiscrete(min, max, 0, 10);
  EXPECT_EQ(max, 7);
}

TEST(TextesBornes, IntegersPlainLatticeUntilNotZero) {
  EXPECT_EQ(TextesBornesAxe(0, 10, true, 3), std::make_pair(std::string("0"), std::string("10")));
  // Ends of a lattice with a small scale: "0" is passed by until a digit shows
  // (FormateNombre takes the exponent form below 0.1).
  EXPECT_EQ(TextesBornesReseau(0, 0.001, 2), std::make_pair(std::string("0"), std::string("1.E-03")));
  EXPECT_EQ(TextesBornesReseau(0.00002, 0.5001, 3), std::make_pair(std::string("2.E-05"), std::string("0.5")));
}

TEST(LitNombreTirages, BelowOneIsOne) {
  struct Cas {
    const char* texte;
    int32_t n;
    bool corrige;
  };
  const Cas cas[] = {{"100", 100, false}, {"0", 1, true}, {"-5", 1, true}, {"abc", 1, true}, {"2.5", 2, false}};
  for (const auto& c : cas) {
    const NombreTirages t = LitNombreTirages(c.texte);
    EXPECT_EQ(t.n, c.n) << c.texte;
    EXPECT_EQ(t.corrige, c.corrige) << c.texte;
  }
}

TEST(RedessineCourbe, SameInputsOnlyClear) {
  EXPECT_FALSE(NouveauTirage(true, 100, 100, true));
  EXPECT_TRUE(NouveauTirage(true, 200, 100, true));
  EXPECT_TRUE(NouveauTirage(true, 100, 100, false));
  EXPECT_FALSE(NouveauTirage(false, 200, 100, false));
  EXPECT_FALSE(RedessineCourbe(false, false, true));
  EXPECT_TRUE(RedessineCourbe(false, true, true));
  EXPECT_TRUE(RedessineCourbe(true, false, true));
  EXPECT_TRUE(RedessineCourbe(false, false, false));
}

TEST(TexteListeTirages, OnlySmallSamples) {
  EXPECT_EQ(TexteListeTirages(" N(0;1) ", 100, "0.1\r\n").value_or(""), "N(0;1) - n = 100\r\n0.1\r\n");
  EXPECT_FALSE(TexteListeTirages("N(0;1)", 101, "0.1\r\n"));
  EXPECT_FALSE(TexteListeTirages("N(0;1)", 5, ""));
}

TEST(MarqueEnonce, IntervalByKind) {
  using Traits = std::vector<std::pair<double, double>>;
  struct Cas {
    int type;
    bool discret;
    double v, x2, min, max, debut, fin;
    Traits traits;
  };
  // Strokes are fractions of the axis: 2 on -4 to 4 lies at (2 + 4) / 8 = 0.75. On an integer law
  // a strict bound moves the stroke to the next integer, so type 2 at 3 starts at 0.4 and type 3
  // ends at 0.2, while the marks themselves stay at 3.
  const Cas cas[] = {
      {2, false, 2, 0, -4, 4, 2, Infini, {{0.75, 1}}},
      {3, false, 2, 0, -4, 4, -2, 2, {{0.25, 0.75}}},
      {4, false, 2, 0, -4, 4, -2, 2, {{0, 0.25}, {0.75, 1}}},
      {1, false, 6, 0, -4, 4, -Infini, 6, {{0, 1}}},  // beyond the right edge
      {1, true, 3, 0, 0, 10, 0, 3, {{0, 0.3}}},
      {3, true, 3, 0, 0, 10, 0, 3, {{0, 0.2}}},
      {2, true, 3, 0, 0, 10, 3, 10, {{0.4, 1}}},
      {4, true, 3, 0, 0, 10, 3, 10, {{0.3, 1}}},
      {5, true, 2, 2, 0, 10, 3, 2, {{0.3 - 0.0001, 0.3 + 0.0001}}},
      {6, false, -5, 2, -4, 4, -5, 2, {{0.75, 1}}},  // nothing left of the left edge
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type << (c.discret ? " discrete " : " ") << c.v);
    const double inf = c.discret ? 0 : -Infini, sup = c.discret ? 10 : Infini;
    const MarqueAxe m = MarqueEnonce(c.type, c.discret, c.v, c.x2, c.min, c.max, inf, sup);
    EXPECT_EQ(m.MarqueDebut, c.debut);
    EXPECT_EQ(m.MarqueFin, c.fin);
    ASSERT_EQ(m.traits.size(), c.traits.size());
    for (size_t i = 0; i < m.traits.size(); ++i) {
      EXPECT_DOUBLE_EQ(m.traits[i].first, c.traits[i].first);
      EXPECT_DOUBLE_EQ(m.traits[i].second, c.traits[i].second);
    }
  }
}

}  // namespace
