#include "app/explorer/family_setup.h"

#include <gtest/gtest.h>

namespace {

TEST(DecoupeElement, CaptionAndTag) {
  ElementChoisi e = DecoupeElement("Burr - Type XII", "Bu12-13");
  EXPECT_EQ(e.famille, "Burr");
  EXPECT_EQ(e.variante, "Type XII");
  EXPECT_EQ(e.code, "Bu12");
  EXPECT_EQ(e.numero, 13);
  e = DecoupeElement("Normale", "nor");
  EXPECT_EQ(e.famille, "Normale");
  EXPECT_EQ(e.variante, "Normale");
  EXPECT_EQ(e.code, "nor");
  EXPECT_EQ(e.numero, 0);
  e = DecoupeElement("x", "lo4-abc");
  EXPECT_EQ(e.code, "lo4");
  EXPECT_EQ(e.numero, 0);
  EXPECT_EQ(CodeDistribution("Bessel", "Type 1"), "Bess1");
  EXPECT_EQ(CodeDistribution("Bessel", "Type 2"), "Bess2");
  EXPECT_EQ(CodeDistribution("Bessel", "Autre"), "Bess2");
  EXPECT_EQ(CodeDistribution("nor", "Type 1"), "nor");
}

TextesReglage Vides() { return {}; }

// One row per edge case: code, language, frame-1 caption, extra caption, visible boxes 1..7.
struct Cas {
  const char* code;
  int langue;
  const char* legende1;
  const char* extra;  // nullptr: the extra frame hidden
  const char* visibles;
};

TEST(PrepareDistribution, CaptionsAndBoxes) {
  const Cas cas[] = {
      {"HGC", 0, "n<N   M<N", nullptr, "123"},
      {"1HG", 0, "n<N  M<N", nullptr, "123"},
      {"1HGNC", 1, "n<N  M<N", "e&Centricity", "123"},
      {"R2M", 0, "k>2 / n>k", "Rho carré", "12"},
      {"R2M", 1, "k>2 / n>k", "Rho square", "12"},
      {"Gamma", 0, "fo&Rme >0", nullptr, "2"},
      {"Wei", 1, "pa&Rameter", "s&Hape >0", ""},
      {"pt", 0, "de&Grés de liberté", "ex&Centricité", "3"},
      {"pFK", 0, "de&Grés de liberté", "ex&Centricité", "123"},
      {"Bet", 0, "a>0 / b>0", nullptr, "12"},
      {"F", 1, "de&Grees of freedom", nullptr, "12"},
      {"PoiC", 0, "pa&Ramètre", nullptr, "1"},
      {"kap", 0, "pa&Ramètres", nullptr, "12"},
      {"LG", 1, "pa&Rameters", nullptr, "12"},
      {"WBi", 0, "p&Aramètres", "fo&Rme", "123"},
      {"k2k", 0, "pa&Ramètre", nullptr, ""},
      {"tri", 1, "pa&Rameter", "m&Ode", ""},
      {"norR", 0, "1", nullptr, "12456"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.langue));
    TextesReglage t = Vides();
    const Reglage r = PrepareDistribution(c.code, c.langue, t);
    EXPECT_EQ(r.legende1, c.legende1);
    EXPECT_EQ(r.NonCentreVisible, c.extra != nullptr);
    if (c.extra) { EXPECT_EQ(r.legendeNonCentre, c.extra); }
    std::string visibles;
    for (int i = 1; i <= 7; ++i)
      if (r.regles.ParametreVisible[size_t(i)]) visibles += char('0' + i);
    EXPECT_EQ(visibles, c.visibles);
  }
}

TEST(PrepareDistribution, PresetsAndEmptyBoxes) {
  // Gamma puts "1" in the hidden NonCentre(1); Weibull "1" in the hidden Param(2).
  TextesReglage t = Vides();
  Reglage r = PrepareDistribution("Gamma", 0, t);
  EXPECT_EQ(t.NonCentre[1], "1");
  EXPECT_FALSE(r.NonCentreVisible);
  t = Vides();
  PrepareDistribution("Wei", 0, t);
  EXPECT_EQ(t.Param[2], "1");
  EXPECT_EQ(t.NonCentre[1], "0");
  // Pareto I: location "0", not editable.
  t = Vides();
  t.Position = "5";
  r = PrepareDistribution("par1", 0, t);
  EXPECT_EQ(t.Position, "0");
  EXPECT_FALSE(r.PositionModifiable);
  EXPECT_TRUE(r.PositionEchelleVisible);
  // Degrees of freedom: every empty box of frame 1 gets "1" and the minimum 0.001.
  t = Vides();
  t.Param[2] = "7";
  r = PrepareDistribution("kh2", 0, t);
  EXPECT_EQ(t.Param[1], "1");
  EXPECT_EQ(t.Param[2], "7");
  EXPECT_EQ(t.Param[3], "1");
  EXPECT_DOUBLE_EQ(r.regles.ParametreMinimum[1], 0.001);
  EXPECT_DOUBLE_EQ(r.regles.ParametreMinimum[3], 0.001);
  // A minimum of exactly 1E-10 turns an empty or zero extra box into "1"; 1E-8 does not.
  t = Vides();
  PrepareDistribution("Lno", 0, t);
  EXPECT_EQ(t.NonCentre[1], "1");
  t = Vides();
  PrepareDistribution("IG", 0, t);
  EXPECT_EQ(t.NonCentre[1], "0");
  // Beta special groups: exactly "1" becomes "0", " 1" stays.
  t = Vides();
  t.Param[1] = "1";
  PrepareDistribution("BetS$", 0, t);
  EXPECT_EQ(t.Param[1], "0");
  t.Param[1] = " 1";
  PrepareDistribution("BetS1$", 0, t);
  EXPECT_EQ(t.Param[1], " 1");
  // M-binomial beta: empty a and b become "0".
  t = Vides();
  t.Param[1] = " ";
  PrepareDistribution("BetMB", 0, t);
  EXPECT_EQ(t.Param[1], "0");
  EXPECT_EQ(t.Param[2], "0");
  // Empty location, scale and Param(7).
  t = Vides();
  PrepareDistribution("nor", 0, t);
  EXPECT_EQ(t.Position, "0");
  EXPECT_EQ(t.Echelle, "1");
  EXPECT_EQ(t.Param[7], "1");
}

TEST(PrepareDistribution, FlagsOfTheWindow) {
  TextesReglage t = Vides();
  // An integer-valued code: no transformation, no location, "Pr(x)".
  Reglage r = PrepareDistribution("1B", 1, t);
  EXPECT_TRUE(r.DistributionDiscrete);
  EXPECT_FALSE(r.transformationPermise);
  EXPECT_FALSE(r.PositionEchelleVisible);
  EXPECT_FALSE(r.standardiser);
  EXPECT_EQ(r.courbe1, "Pr(x)");
  EXPECT_TRUE(r.grec[1]);
  EXPECT_EQ(r.etiquettes[1], "j");
  EXPECT_TRUE(r.regles.ParametreEntier[2]);
  EXPECT_DOUBLE_EQ(r.regles.ParametreMaximum[1], 0.999999999);
  EXPECT_TRUE(t.Position.empty());
  // BetJ: second frame "n1  n2  a1" not made plural; HGF keeps the plain word.
  r = PrepareDistribution("BetJ", 0, t);
  EXPECT_EQ(r.legende2, "n1  n2  a1");
  EXPECT_EQ(r.hauteurCadre2, 1200);
  r = PrepareDistribution("HGF", 1, t);
  EXPECT_EQ(r.legende2, "p&Arameter");
  EXPECT_EQ(r.hauteurCadre1, 1200);
  // Two extra parameters make the extra frame taller.
  r = PrepareDistribution("Fdnc", 0, t);
  EXPECT_TRUE(r.secondNonCentre);
  EXPECT_EQ(r.hauteurNonCentre, 885);
  // Correlation: a signed extra box within ±0.9999.
  r = PrepareDistribution("R", 0, t);
  EXPECT_FALSE(r.regles.NonCentrePositif[1]);
  EXPECT_DOUBLE_EQ(r.regles.NonCentreMinimum[1], -0.9999);
  EXPECT_DOUBLE_EQ(r.regles.NonCentreMaximum[1], 0.9999);
  EXPECT_DOUBLE_EQ(r.regles.ParametreMinimum[2], 2.5000000001);
  // Location word, p-values, the empirical laws.
  EXPECT_EQ(PrepareDistribution("nor", 0, t).motPosition, "ce&NTre");
  EXPECT_EQ(PrepareDistribution("Bet", 1, t).motPosition, "locatio&N");
  EXPECT_EQ(PrepareDistribution("Bet", 0, t).legendePositionEchelle, "position/éc&Helle");
  r = PrepareDistribution("ptK", 0, t);
  EXPECT_TRUE(r.cadreEchelle);
  EXPECT_FALSE(r.PositionEchelleVisible);
  EXPECT_FALSE(r.transformationPermise);
  EXPECT_EQ(r.legendeEchelle, "éc&Helle");
  r = PrepareDistribution("EL", 0, t);
  EXPECT_TRUE(r.empirique && r.boutonSimuler && !r.transformationPermise);
  r = PrepareDistribution("1EL", 0, t);
  EXPECT_TRUE(r.EmpiriqueDiscrete && !r.tirageOffert);
  // Play-the-winner: boxes 4 and 5 without labels.
  r = PrepareDistribution("1PTWC", 0, t);
  EXPECT_EQ(r.etiquettes[4], "");
  EXPECT_TRUE(r.regles.ParametreVisible[4] && r.regles.ParametreVisible[5]);
  // The normal distribution's boxes 1 and 2 take negative values.
  r = PrepareDistribution("nor", 0, t);
  EXPECT_TRUE(r.regles.ParametreSigne[1] && r.regles.ParametreSigne[2]);
  EXPECT_FALSE(r.cadre1);
}

}  // namespace
