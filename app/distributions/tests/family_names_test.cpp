/*
 * Checks the texts that distribution codes get in the menus, in French and English. A table of
 * expected captions is compared row by row with DistributionMenuCaption, and smaller tests cover
 * words that are no code, the English list by itself and the codes held in the registry. The last
 * two tests pass a small menu item type to the functions that write its caption and tag. The
 * language is shared state: captions follow Langue, 0 for French and 1 for English, so it has to
 * be set before a caption is asked for, and no test puts the earlier value back.
 */
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/family_names.h"

#include <gtest/gtest.h>

#include "app/distributions/codes/distribution_codes.h"
#include "app/texts/interface_words.h"

namespace {

// One expected result: the code to look up and its exact caption in each language. The comparison
// is on the whole text, so accents, signs such as × and ½, and blanks all count, and this file
// must keep the encoding that the captions use.
struct CaptionRow {
  // The argument of the lookup, repeated in the failure message to identify the row. In some rows
  // it is also an expected caption: Bess1 has a French name but shows "Bess1" in English.
  const char* code;
  // Expected with Langue at 0. Inner spacing matters as well: the row of DGP has two blanks before
  // its dash.
  const char* french;
  // Expected with Langue at 1. It is not English wording in every row: EL keeps "Empirique lissée"
  // in both languages. The captions of Fnc, Fdnc and tdnc end in a blank, and trimming it here
  // would make those rows fail.
  const char* english;
};

// The caption table as the user sees it in each language (codes without a name
// show the code itself), transcribed row by row, trailing blanks included.
const CaptionRow kCaptions[] = {
    {"Bess1", "Bessel Type 1", "Bess1"},
    {"Bess2", "Bessel Type 2", "Bess2"},
    {"Bet", "Bêta", "Beta"},
    {"BetC", "Bêta - Complémentaire", "Complementary Beta"},
    {"BetMB", "Bêta - M-Binomiale", "M-Binomial Beta"},
    {"BetMBN", "Bêta - M-Binomiale Négative", "M-Negative Binomial Beta"},
    {"BetII", "Bêta - Type II", "Beta - Type II"},
    {"BetInv", "Bêta - Inverse", "Beta - Inverse"},
    {"BetP", "Bêta - Puissance", "Beta - Power"},
    {"Bnc", "Bêta - Non-centrée", "Beta - Noncentral"},
    {"Bdnc", "Bêta - Doublement non-centrée", "Beta - Doubly noncentral"},
    {"BetJ", "J-Bêta", "J-Beta"},
    {"BetS$", "Bêta - Spéciale (V&K)", "Special - Beta (V&K)"},
    {"BetS2$", "Bêta - Spéciale 2 (simulation)", "Special - Beta 2 (simulation)"},
    {"BetMel", "Mélange de densités Bêta", "Beta mixture"},
    {"bbd", "Bêta-Bêta: différence", "Beta-Beta: difference"},
    {"bbr", "Bêta/Bêta: rapport", "Beta/Beta: ratio"},
    {"bbp", "Bêta×Bêta: produit", "Beta×Beta: product"},
    {"bbo", "Bêta/Bêta: odds-ratios", "Beta/Beta: odds-ratios"},
    {"BinC", "Binomiale - Continue", "Binomial - Continuous"},
    {"BinCF", "Binomiale - Fiduciaire", "Binomial - Fiducial"},
    {"HGC", "Hypergéométrique - Continue", "Hypergeometric - Continuous"},
    {"HGF", "Hypergéométrique - Fiduciaire", "Hypergeometric - Fiducial"},
    {"HGncC", "Hypergéométrique - Non-centrée continue", "Hypergeometric - Noncentral continuous"},
    {"HGncF", "Hypergéométrique - Non-centrée fiduciaire", "Hypergeometric - Noncentral fiducial"},
    {"BS", "Birnbaum-Saunders", "Birnbaum-Saunders"},
    {"Bu1", "Burr - Type I", "Burr - Type I"},
    {"Bu2", "Burr - Type II", "Burr - Type II"},
    {"Bu3", "Burr - Type III", "Burr - Type III"},
    {"Bu4", "Burr - Type IV", "Burr - Type IV"},
    {"Bu5", "Burr - Type V", "Burr - Type V"},
    {"Bu6", "Burr - Type VI", "Burr - Type VI"},
    {"Bu7", "Burr - Type VII", "Burr - Type VII"},
    {"Bu8", "Burr - Type VIII", "Burr - Type VIII"},
    {"Bu9", "Burr - Type IX", "Burr - Type IX"},
    {"Bu10", "Burr - Type X", "Burr - Type X"},
    {"Bu11", "Burr - Type XI", "Burr - Type XI"},
    {"Bu12", "Burr - Type XII", "Burr - Type XII"},
    {"R", "Corrélation - R simple", "Correlation - Simple R"},
    {"RM", "Corrélation - R multiple", "Correlation - Multiple R"},
    {"R2M", "Corrélation - R carré multiple", "Correlation - Multiple R square"},
    {"Dr", "Dirichlet: rapport 1/2", "Dirichlet: ratio 1/2"},
    {"DrS", "Dirichlet: rapport 1/(1+2)", "Dirichlet: ratio 1/(1+2)"},
    {"Dp", "Dirichlet: produit 1×2", "Dirichlet: product 1×2"},
    {"Dd", "Dirichlet: différence 1-2", "Dirichlet: difference 1-2"},
    {"Ddr1", "Dirichlet: différence relative (1-2)/1", "Dirichlet: Relative difference (1-2)/1"},
    {"Ddr2", "Dirichlet: différence relative (1-2)/2", "Dirichlet: Relative difference (1-2)/2"},
    {"Ddr12", "Dirichlet: différence relative (1-2)/½(1+2)", "Dirichlet: Relative difference (1-2)/½(1+2)"},
    {"DGP", "Gamma-puissance  - Double", "Power-Gamma - Double"},
    {"Exp", "Exponentielle", "Exponential"},
    {"FE", "Erreur", "Error"},
    {"Fnc", "F - Non-centrée", "F - Noncentral "},
    {"Fdnc", "F - Doublement non-centrée", "F - Doubly noncentral "},
    {"FP", "Fonction puissance", "Power function"},
    {"Erl", "Gamma - Erlang", "Gamma - Erlang"},
    {"Pg", "Gamma - Puissance", "Gamma - Power"},
    {"kap", "Kappa", "Kappa"},
    {"lg", "Log-Gamma - Standard", "LogGamma - Standard"},
    {"Gom", "Gompertz", "Gompertz"},
    {"Val1", "Valeur extrême - Type I", "Extreme value - Type I"},
    {"Val2", "Valeur extrême - Type II (phi-inverse)", "Extreme value - Type II (phi-inverse)"},
    {"Val3", "Valeur extrême - Type III (type Weibull)", "Extreme value - Type III (Weibull type)"},
    {"Gum", "Valeur extrême - Gumbel", "Extreme value - Gumbel"},
    {"IG", "Inverse Gaussienne", "InverseGaussian"},
    {"K2", "K-deux", "K-square"},
    {"khi", "Khi - Standard", "Chi - Standard"},
    {"Ray", "Khi - Rayleigh", "Chi - Rayleigh"},
    {"Max", "Khi - Maxwell", "Chi - Maxwell"},
    {"khinv", "Khi - Inverse", "Chi - Inverse"},
    {"kh2", "Khi-deux - Standard", "Chi-square - Standard"},
    {"k2k", "Khi-deux/Khi", "Chi-square/Chi"},
    {"kh2Inv", "Khi-deux - Inverse", "Chi-square - Inverse"},
    {"ki2nc", "Khi-deux - Non-centrée", "Chi-square - Noncentral"},
    {"L2", "Lambda-deux", "Lambda-square"},
    {"LG", "Lambda généralisée", "Generalized Lambda"},
    {"", "Logistique", "Logistic"},
    {"lo", "Logistique - Simple (a=b=1)", "Logistic - Simple (a=b=1)"},
    {"lo1", "Logistique - Type I (a=1)", "Logistic - Type I (a=1)"},
    {"lo2", "Logistique - Type II (b=1)", "Logistic - Type II (b=1)"},
    {"lo3", "Logistique - Type III (a=b)", "Logistic - Type III (a=b)"},
    {"lo4", "Logistique - Générale (Type IV)", "Logistic - General (Type IV)"},
    {"dnor", "Demi-normale - Standard", "Normal - Half"},
    {"Ino", "Normale - Inverse", "Normal - Inverse"},
    {"Lgt", "Logit-normale - Standard", "Logit normal - Standard"},
    {"Lno", "Lognormale - Standard", "Lognormal - Standard"},
    {"LnoM", "Lognormale Moyenne - Standard", "Lognormal Mean - Standard"},
    {"nor", "Normale", "Normal"},
    {"norR", "Normale/Normale - Standard", "Normal/Normal - Standard"},
    {"norRdll", "Normale/Normale - dll", "Normal/Normal - Standard dll"},
    {"phi", "Phi - Standard", "Phi - Standard"},
    {"phinv", "Phi - Inverse", "Phi - Inverse"},
    {"Ph2", "Phi-deux - Standard", "Phi-square - Standard"},
    {"Ph2P", "Phi-deux/Phi", "Phi-square/Phi"},
    {"ph2Inv", "Phi-deux - Inverse", "Phi-square - Inverse"},
    {"ph2nc", "Phi-deux - Non-centrée", "Phi-square - Non-central"},
    {"ps2", "Psi-deux", "Psi-square"},
    {"tg", "t", "t"},
    {"tnc", "t - Non-centrée", "t - Noncentral"},
    {"tdnc", "t - Doublement non-centrée", "t - Doubly noncentral "},
    {"cau", "t - Cauchy", "t - Cauchy"},
    {"pt", "p unilatéral - échantillonnage test t", "one-tailed p-value - sampling t test"},
    {"ptK", "p unilatéral - prédictive test t", "one-tailed p-value - predictive t test"},
    {"pF", "p - échantillonnage test F", "p-value - sampling F test"},
    {"pFK", "p - prédictive test F", "p-value - predictive F test"},
    {"tri", "Triangulaire", "Triangular"},
    {"Uni", "Uniforme", "Uniform"},
    {"b", "Berger_Hsu", "Berger_Hsu"},
    {"1Ber", "Bernoulli", "Bernoulli"},
    {"1B", "Binomiale", "Binomial"},
    {"1BN1", "Binomiale - Négative 1 [n-s]", "Binomial - Negative [n-a]"},
    {"1BN2", "Binomiale - Négative 2 [n]", "Binomial - Negative [n]"},
    {"BinNegC", "Binomiale - Négative - Continue", "Binomial - Negative - Continuous"},
    {"BinNegF", "Binomiale - Négative - Fiduciaire", "Binomial - Negative - Fiducial"},
    {"1BNMax1", "Binomiale - Négative maximale [n-2c]", "Binomial - Maximum negative [n-2c]"},
    {"1BNMax2", "Binomiale - Négative maximale [n-c]", "Binomial - Maximum negative [n-c]"},
    {"1BNMin", "Binomiale - Négative minimale (riff-shuffle)", "Binomial - Minimum negative (riff-shuffle)"},
    {"1BB", "Bêta - Binomiale", "Beta - Binomial"},
    {"1BB1", "Bêta-Binomiale - Généralisée Type 1", "Beta-Binomial - Generalized Type 1"},
    {"1BB2", "Bêta-Binomiale - Généralisée Type 2", "Beta-Binomial - Generalized Type 2"},
    {"1BB3", "Bêta-Binomiale - Généralisée Type 3", "Beta-Binomial - Generalized Type 3"},
    {"1BBN1", "Bêta - Binomiale-Négative 1 [n-s]", "Beta - Negative-Binomial 1 [n-s]"},
    {"1BBN2", "Bêta - Binomiale-Négative 2 [n]", "Beta - Negative-Binomial 2 [n]"},
    {"1G", "Géométrique", "Geometric"},
    {"1HG", "Hypergéométrique", "Hypergeometric"},
    {"1HGNC", "Hypergéométrique - Non-centrée", "Hypergeometric - Noncentral"},
    {"1HGNa", "Hypergéométrique - Négative [alternative]", "Hypergeometric - Negative (alternative)"},
    {"1HGN1", "Hypergéométrique - Négative [n-a]", "Hypergeometric - Negative [n-a]"},
    {"1HGN2", "Hypergéométrique - Négative [n]", "Hypergeometric - Negative [n]"},
    {"1L", "Série logarithmique", "Logarithmic series"},
    {"LQ", "Logarithmique - Continue", "Logarithmic - Continuous"},
    {"1Pt", "Ponctuelle", "Point mass"},
    {"S", "Simulation - simulation", "Simulation - simulation"},
    {"F1", "Fid-Bin - 1/2", "Fid-Bin - 1/2"},
    {"F2", "Fid-Bin - U[0,1]", "Fid-Bin - U[0,1]"},
    {"F3", "Fid-Bin - U{0,1}", "Fid-Bin - U{0,1}"},
    {"F4", "Fid-Bin - Bêta(1/2,1/2)", "Fid-Bin - Beta(1/2,1/2)"},
    {"F5", "Fid-Bin - ?", "Fid-Bin - ?"},
    {"F", "F", "F"},
    {"Gamma", "Gamma", "Gamma"},
    {"Kp", "K-prime", "K-prime"},
    {"Lp", "Lambda-prime", "Lambda-prime"},
    {"La", "Laplace", "Laplace"},
    {"par1", "Pareto - Type I", "Pareto - Type I"},
    {"par2", "Pareto - Type II", "Pareto - Type II"},
    {"U", "U", "U"},
    {"Wei", "Weibull", "Weibull"},
    {"WBi", "Weibull - Bi", "Weibull - Bi"},
    {"1P", "Poisson", "Poisson"},
    {"PoiC", "Poisson - Continue", "Poisson - Continuous"},
    {"PoiCF", "Poisson - Fiduciaire", "Poisson - Fiducial"},
    {"1Zi", "Zipf", "Zipf"},
    {"1PTWC", "Play-the-winner - Conditionnelle", "Play-the-winner - Conditional"},
    {"Spe", "Speciale", "Special"},
    {"1EL", "Empirique", "Empirique"},
    {"EL", "Empirique lissée", "Empirique lissée"},
    {"BetS1$", "Bêta - Spéciale 1 (| nu)", "Special - Beta 1 ( | nu)"},
    {"tivolo", "tivolo", "tivolo"},
    {"BMp", "BMp", "BMp"},
    {"BNMp", "BNMp", "BNMp"},
    {"BetIIs", "BetIIs", "BetIIs"},
    {"Gams", "Gams", "Gams"},
    {"bdpd", "bdpd", "bdpd"},
    {"brpd", "brpd", "brpd"},
    {"bopd", "bopd", "bopd"},
    {"imp", "imp", "imp"},
    {"L", "L", "L"},
    {"psi", "psi", "psi"},
    {"AL", "AL", "AL"},
    {"GN", "GN", "GN"},
    {"Mee", "Mee", "Mee"},
};

// Each row is looked up twice, once per language. The checks are EXPECT and not ASSERT, so a wrong
// caption is reported with its code and the remaining rows still run.
TEST(FamilyNameTable, EveryCaptionInBothLanguages) {
  for (const CaptionRow& row : kCaptions) {
    // Set again for every row, because the second half of the previous pass left Langue at 1.
    // Without this line the second row onwards would be compared with French text while English is
    // selected.
    Langue = 0;
    EXPECT_EQ(DistributionMenuCaption(row.code), row.french) << "'" << row.code << "'";
    Langue = 1;
    EXPECT_EQ(DistributionMenuCaption(row.code), row.english) << "'" << row.code << "'";
  }
}

// The fallback of the caption lookup: an argument that names no law is returned as it came, in
// both languages. The family headings need this, since "Burr" is a group of laws and not a code,
// yet its heading must read "Burr...".
TEST(FamilyNames, WordsThatAreNoCodeComeBackUnchanged) {
  for (const char* word : {"Bessel", "Burr", "nothing"}) {
    for (int16_t language : {0, 1}) {
      Langue = language;
      EXPECT_EQ(DistributionMenuCaption(word), word);
    }
  }
}

// Asks the English list directly, without the fallbacks of the menu caption. Langue is not set
// here, so the expected names must not depend on the language that an earlier test left behind.
TEST(FamilyNames, EnglishListOnly) {
  EXPECT_EQ(NomDistributionAnglais(""), "Logistic");
  EXPECT_EQ(NomDistributionAnglais("Bet"), "Beta");
  // This list has no entry for kap, Bess1 or 1EL, although the caption table expects English
  // captions for them: "Kappa", the code "Bess1" and the French "Empirique". The caption lookup
  // therefore has to complete what the list lacks, and an empty answer here is a valid result.
  EXPECT_EQ(NomDistributionAnglais("kap"), "");
  EXPECT_EQ(NomDistributionAnglais("Bess1"), "");
  EXPECT_EQ(NomDistributionAnglais("1EL"), "");
  EXPECT_EQ(NomDistributionAnglais("PoiC"), "Poisson - Continuous");
  // Unlike the menu caption, which hands an unknown word back, the list answers it with an empty
  // string.
  EXPECT_EQ(NomDistributionAnglais("nothing"), "");
}

// Walks the registry instead of the table above, so a newly registered law is covered without a
// new row. It only demands some text: a law without a name passes if its code comes back as the
// caption. The exact wording is checked by the table alone.
TEST(FamilyNames, EveryCodeHasACaption) {
  for (const Famille* c : LoisEnregistrees()) {
    for (int16_t language : {0, 1}) {
      Langue = language;
      EXPECT_FALSE(DistributionMenuCaption(std::string(c->code)).empty()) << c->code;
    }
  }
}

// Has the four accessors of a menu item, so that the titling functions can run without a real
// menu. They must accept any type with these members, as this one is local to the file. The tests
// fill it by position as name, tag, caption; all three are strings, so reordering the fields would
// still compile but mix up the values.
struct MenuItem {
  std::string name, tag, caption;
  // The name decides the form of the tag: "MenuD" and "Menu10" are given the same code below and
  // differ in nothing else, yet their tags differ.
  const std::string& Name() const { return name; }
  const std::string& Caption() const { return caption; }
  void SetTag(const std::string& t) { tag = t; }
  void SetCaption(const std::string& c) { caption = c; }
};

// The tag carries the code, plus a dash and the item's number when its name ends in one. The
// caption does not show that number.
TEST(FamilyNames, MenuItemTags) {
  // The caption loops above finish with Langue at 1, so French has to be selected again for the
  // captions expected here.
  Langue = 0;
  // No number in this name, so the tag is the bare code.
  MenuItem heading{"MenuD", "", ""};
  IntituleMenuDistribution(heading, "BetC");
  EXPECT_EQ(heading.tag, "BetC");
  EXPECT_EQ(heading.caption, "Bêta - Complémentaire");

  // Same code, but the name ends in 10, which gives "BetC-10". Both digits must be kept.
  MenuItem item{"Menu10", "", ""};
  IntituleMenuDistribution(item, "BetC");
  EXPECT_EQ(item.tag, "BetC-10");
  // A code that itself ends in a digit: kh2 on item 12 gives "kh2-12", where the dash keeps the
  // two numbers apart.
  MenuItem twelve{"Menu12", "", ""};
  IntituleMenuDistribution(twelve, "kh2");
  EXPECT_EQ(twelve.tag, "kh2-12");
  EXPECT_EQ(twelve.caption, "Khi-deux - Standard");
}

// A family heading gets the caption of its code followed by three dots, while its tag stays the
// code without dots.
TEST(FamilyNames, FamilyHeadingCaption) {
  MenuItem heading{"MenuD", "", ""};
  Langue = 0;
  IntituleMenuFamille(heading, "Bet");
  EXPECT_EQ(heading.caption, "Bêta...");
  EXPECT_EQ(heading.tag, "Bet");
  // The same item is titled again after a change of language. The caption must be rebuilt from the
  // code and not from the text already shown, so "Bêta..." becomes "Beta..." with a single set of
  // dots.
  Langue = 1;
  IntituleMenuFamille(heading, "Bet");
  EXPECT_EQ(heading.caption, "Beta...");
  // "Burr" is no code, so the lookup returns the word itself and the dots are added to that.
  IntituleMenuFamille(heading, "Burr");
  EXPECT_EQ(heading.caption, "Burr...");
}

}  // namespace
