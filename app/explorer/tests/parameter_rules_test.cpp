/*
 * Checks how typed parameter texts are mended when a box is left, and how a whole set of boxes is
 * read for a given law. LitParametres either refuses, naming a box, or returns numbers, and it
 * writes its corrections back into the boxes. The tests therefore look at both the values and the
 * texts, and rebuild the boxes whenever earlier corrections could disturb a case.
 */
#include "app/explorer/parameter_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One text with the rules of its box: whole numbers only, negative values allowed, and the two
// bounds, where 0 means no bound.
struct CasQuitte {
  const char* texte;
  bool entier, signe;
  double min, max;
  const char* attendu;
};

TEST(QuitteParametre, CorrectsWhatItCanMend) {
  // Whole numbers are cut, not rounded: -3.7 loses its sign and gives 3. 3000000000 exceeds the
  // 32-bit limit of 2147483647 and gives 0. A text that breaks no rule stays as typed, so 6/4 is
  // not replaced by 1.5.
  const CasQuitte cas[] = {
      {"-3.7", true, false, 0, 0, "3"},
      {"3000000000", true, false, 0, 0, "0"},
      {"-2.5", false, false, 0, 0, "2.5"},
      {"-2.5", false, true, 0, 0, "-2.5"},
      {"", false, true, 0, 0, "1"},
      {"1", false, false, 2, 10, "2"},
      {"12", false, false, 2, 10, "10"},
      {"0", false, false, 0, 0, "0"},  // a bound of 0 is never applied
      {"abc", true, false, 0, 0, "0"},  // not a number reads 0
      {"abc", false, false, 2, 0, "2"},
      {"6/4", false, false, 0, 0, "6/4"},
      {"1.5", false, false, 0, 0.999999999, "0.999999999"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(QuitteParametre(c.texte, c.entier, c.signe, c.min, c.max), c.attendu);
  }
}

TEST(QuitteNonCentre, BoundsAndSign) {
  // The sign is handled as well as the range: -3 lies above the minimum of -1e300, yet becomes 3
  // when the box must be positive.
  EXPECT_EQ(QuitteNonCentre("0", true, 0.5, 0), "0.5");
  EXPECT_EQ(QuitteNonCentre("-3", false, -1e300, 0), "-3");
  EXPECT_EQ(QuitteNonCentre("-3", true, -1e300, 0), "3");
  EXPECT_EQ(QuitteNonCentre("150", true, -1e300, 100), "100");
  // The correlation box takes negative values, so its negative bound holds.
  EXPECT_EQ(QuitteNonCentre("-5", false, -0.9999, 0.9999), "-0.9999");
  EXPECT_EQ(QuitteNonCentre("2", false, -0.9999, 0.9999), "0.9999");
  EXPECT_EQ(QuitteNonCentre("-0.5", false, -0.9999, 0.9999), "-0.5");
}

// The boxes of a reading: texts of Param(1..7) and NonCentre(1..2), all shown.
BoitesParametres Boites(const std::vector<const char*>& params, const char* nc1 = "0", const char* nc2 = "0") {
  // Given texts fill the boxes from 1 on and the rest get "1"; index 0 is left alone. A case that
  // lists two texts thus still has seven readable boxes.
  BoitesParametres b;
  int i = 1;
  for (const char* p : params) b.Param[size_t(i++)] = p;
  for (; i <= 7; ++i) b.Param[size_t(i)] = "1";
  b.ParamVisible.fill(true);
  b.NonCentre[1] = nc1;
  b.NonCentre[2] = nc2;
  return b;
}

// An accepted reading has resultat 0 and boite -1; a refused one has resultat -1 and the number of
// the box to blame. Refused rows leave valeurs empty, so no value is compared for them.
struct CasLecture {
  const char* code;
  std::vector<const char*> params;
  const char* nc1;
  int resultat, boite;
  std::vector<double> valeurs;  // values 1 to 5 expected when accepted
};

TEST(LitParametres, RulesByCode) {
  // Some limits depend on several boxes: 1HGNa with 10, 4 and 7 is refused because 7 exceeds 10 -
  // 4 = 6. Others differ between close codes: RM refuses 3 and 3, while R2M accepts 3 and 4.
  // Fractions are cut where a law needs whole numbers, as 1.5 to 1 for BinCF, and a zero extra
  // parameter becomes 0.0001 for 1HGNC.
  const CasLecture cas[] = {
      {"1HG", {"20", "20", "5"}, "0", -1, 2, {}},
      {"1HG", {"20", "5", "25"}, "0", -1, 4, {}},
      {"1HG", {"20", "5", "10"}, "0", 0, -1, {20, 5, 10, 1, 0}},
      {"1HGN2", {"10", "5", "4"}, "0", -1, 2, {}},
      {"1HGN2", {"10", "5", "11"}, "0", -1, 3, {}},
      {"1HGN1", {"10", "3", "4"}, "0", 0, -1, {10, 3, 4, 1, 0}},
      {"1HGNa", {"10", "10", "1"}, "0", -1, 2, {}},
      {"1HGNa", {"10", "4", "7"}, "0", -1, 3, {}},
      {"RM", {"3", "3"}, "0", -1, 2, {}},
      {"R2M", {"3", "4"}, "0", 0, -1, {3, 4, 1, 1, 0}},
      {"1BNMin", {"0.5", "1"}, "0", -1, 2, {}},
      {"1HGNC", {"20", "5", "6"}, "0", 0, -1, {20, 5, 6, 1, 0.0001}},
      {"R", {"1", "2"}, "0.5", 0, -1, {1, 2, 1, 1, 0.5}},
      {"BinCF", {"1", "2", "1.5"}, "0", 0, -1, {1, 2, 1, 1, 0}},
      {"tri", {"1"}, "-0.2", 0, -1, {1, 1, 1, 1, 0}},
      {"nor", {}, "0", 0, -1, {1, 1, 1, 1, 0}},
      // Each law's own reading, so that one wired to another law's shows.
      {"BinNegF", {"1", "2", "1.5"}, "0", 0, -1, {1, 2, 1, 1, 0}},
      {"PoiCF", {"2", "-0.5"}, "0", 0, -1, {2, 0, 1, 1, 0}},
      {"HGF", {"20", "5", "3", "1.5"}, "0", 0, -1, {20, 5, 3, 1, 0}},
      {"HGncF", {"20", "5", "1", "1", "1", "1.7"}, "0", 0, -1, {20, 5, 1, 1, 1}},
      {"Fdnc", {"3", "4"}, "0", 0, -1, {3, 4, 1, 0, 0}},
      {"Bdnc", {"3", "4"}, "0", 0, -1, {3, 4, 1, 0, 0}},
      {"tdnc", {"3", "4"}, "0", 0, -1, {3, 4, 1, 0, 0}},
      {"norRdll", {"0", "1", "1", "0", "1", "1.5"}, "0", 0, -1, {0, 1, 1, 1, 0.99}},
      {"1HGNC", {"20", "20", "5"}, "0", -1, 2, {}},
      {"1HGNC", {"20", "5", "25"}, "0", -1, 3, {}},
  };
  ReglesParametres regles;
  // Negative entries are let through here, so that a law's own rule has to deal with them, as when
  // tri turns -0.2 into 0.
  regles.NonCentrePositif[1] = false;
  regles.ParametreSigne[1] = regles.ParametreSigne[2] = regles.ParametreSigne[3] = true;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.code);
    // Built afresh for each row, since the reading may rewrite its boxes.
    BoitesParametres b = Boites(c.params, c.nc1);
    const LectureParametres l = LitParametres(c.code, "", 1, regles, b);
    EXPECT_EQ(l.resultat, c.resultat);
    EXPECT_EQ(l.boite, c.boite);
    for (size_t k = 0; k < c.valeurs.size(); ++k) EXPECT_DOUBLE_EQ(l.valeurs[k + 1], c.valeurs[k]) << k + 1;
  }
}

TEST(LitParametres, CorrectionsShowInTheBoxes) {
  ReglesParametres regles;
  regles.NonCentrePositif[1] = false;
  regles.NonCentreMinimum[1] = -0.9999;
  regles.NonCentreMaximum[1] = 0.9999;
  // "R": a sample size of 2 becomes 3, the values handed back are 2 and 1.
  BoitesParametres b = Boites({"1", "2", "7"}, "-5");
  // The 7 in box 3 plays no part, since value 3 comes back as 1. The extra box is brought to its
  // bound first, and value 5 then takes the corrected -0.9999.
  LectureParametres l = LitParametres("R", "", 1, regles, b);
  EXPECT_EQ(l.resultat, 0);
  EXPECT_EQ(b.Param[2], "3");
  EXPECT_DOUBLE_EQ(l.valeurs[2], 2);
  EXPECT_DOUBLE_EQ(l.valeurs[3], 1);
  EXPECT_EQ(b.NonCentre[1], "-0.9999");
  EXPECT_DOUBLE_EQ(l.valeurs[5], -0.9999);

  ReglesParametres simples;
  // "LQ": equal values lower the first; reversed ones change places.
  b = Boites({"5", "5"});
  l = LitParametres("LQ", "", 1, simples, b);
  EXPECT_EQ(b.Param[1], "4");
  b = Boites({"7", "3"});
  l = LitParametres("LQ", "", 1, simples, b);
  EXPECT_EQ(b.Param[1], "3");
  EXPECT_EQ(b.Param[2], "7");
  // The value follows the exchanged box, so the order is mended before the numbers are taken.
  EXPECT_DOUBLE_EQ(l.valeurs[1], 3);

  // Normal ratio: the correlation in box 6 is kept inside (-1, 1).
  b = Boites({"0", "1", "1", "0", "1", "1.5"});
  l = LitParametres("norR", "", 1, simples, b);
  EXPECT_EQ(b.Param[6], "0.99");
  // Value 5 comes from box 6 here, not from the extra box, which holds 0.
  EXPECT_DOUBLE_EQ(l.valeurs[5], 0.99);
  b = Boites({"0", "1", "1", "0", "1", "-1"});
  // Box 6 must accept a sign, or the minus of -1 would be lost before the limit applies.
  regles.ParametreSigne[6] = true;
  l = LitParametres("norR", "", 1, regles, b);
  EXPECT_EQ(b.Param[6], "-0.99");

  // p-values: the sign and a zero of box 7 are mended, the variable is p.
  b = Boites({"1", "1", "1", "1", "1", "1", "-0.05"});
  l = LitParametres("pt", "", 1, simples, b);
  EXPECT_EQ(b.Param[7], "0.05");
  EXPECT_EQ(l.NomVariable, "p");
  b = Boites({"1", "1", "1", "1", "1", "1", "0"});
  l = LitParametres("ptK", "", 1, simples, b);
  EXPECT_EQ(b.Param[7], "1");
  EXPECT_DOUBLE_EQ(l.valeurs[4], 1);

  // Value 3 comes from box 4 when box 3 is hidden; empty boxes read "1".
  b = Boites({"2", "3", "9", "8"});
  // With box 3 hidden its 9 must be ignored, and value 3 becomes the 8 of box 4.
  b.ParamVisible[3] = false;
  b.Param[5] = "";
  l = LitParametres("Bet", "", 1, simples, b);
  EXPECT_DOUBLE_EQ(l.valeurs[3], 8);
  EXPECT_EQ(b.Param[5], "1");
  EXPECT_EQ(l.NomVariable, "X");
}

TEST(LitParametres, PowerTransformationNeedsItsExponent) {
  ReglesParametres regles;
  BoitesParametres b = Boites({});
  // The third argument is the exponent. Zero is refused only for the power transformation, and the
  // refusal names box 0, which is none of the parameter boxes 1 to 7; 1/V makes no use of the
  // exponent and accepts the same 0.
  EXPECT_EQ(LitParametres("nor", "X=|V|^r", 0, regles, b).boite, 0);
  EXPECT_EQ(LitParametres("nor", "X=|V|^r", 0.5, regles, b).resultat, 0);
  EXPECT_EQ(LitParametres("nor", "X=1/V", 0, regles, b).resultat, 0);
  // A refusal by code comes first.
  b = Boites({"20", "20"});
  // Both faults are present, 20 not below 20 and a zero exponent; box 2 rather than 0 shows which
  // one is reported.
  EXPECT_EQ(LitParametres("1HG", "X=|V|^r", 0, regles, b).boite, 2);
}

}  // namespace
