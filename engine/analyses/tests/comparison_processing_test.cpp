// The processing of formula lines over the design A (3 groups) x B (2
// occasions): prefixes, repeats, conditions, the canonical form, the plain
// and the within-parts paths, the listing, and the loops of FRMEXP.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/analyses/comparison_processing.h"
#include "engine/analyses/tests/formula_design.h"

namespace {

using Map = std::vector<std::int32_t>;
using tarvo::popts;
using tarvo::runst;

// Formula lines go one at a time through ZepFor, and the tests check both the printed text and the
// global state it leaves: masks, parts, coefficients, weighting and title. The last comparison,
// the last condition and the weighting pass from one line to the next, so the order of the Process
// calls within a test matters; SetUp clears the remembered formulas. A test that sets another
// design must call Prepare again, because the arrays are sized from it. The arrays count from 1,
// with element 0 left over.
class ComparisonProcessing : public tarvo::testing::FormulaDesign {
 protected:
  void SetUp() override {
    FormulaDesign::SetUp();
    Prepare();
    tarvo::ResetFormulaReuse();
    runst.frmchr = "/.*,&_+(#";
  }
  // The director's arrays for the design set.
  void Prepare() {
    // One element for each group at each occasion, plus the leftover element 0: 3 groups by 2
    // occasions give the seven-element maps compared below.
    const std::int32_t cells = tarvo::ngroup * tarvo::dsgn.noccas;
    tarvo::part.assign(ix(cells) + 1, 0);
    tarvo::lres.assign(ix(cells) + 1, 0);
    tarvo::dirst.rabsc.assign(10001, 0.0);
    // Group k gets the abscissa k, which is why the regression test finds the coefficients 1 to
    // 10.
    for (int k = 1; k <= 10000; ++k) tarvo::dirst.rabsc[ix(k)] = k;
    tarvo::dirst.nrabs = 10000;
    tarvo::dirst.eqsize = tarvo::dirst.eqwgt = 1;
    tarvo::dirst.newdes = 0;
    popts.specfl = 1;
    popts.prodfl = 1;
    popts.partfl = 0;
    popts.cmptit.assign(72, ' ');
  }
  struct Processed {
    std::int32_t err = 0;
    tarvo::FormulaWork work;
    std::string listing, log;
  };
  Processed Process(const std::string& line) {
    runst.frmtab[0] = line;
    // The table line is padded with blanks to its full width, so the length passed to ZepFor alone
    // tells where the formula ends.
    runst.frmtab[0].resize(255, ' ');
    Processed p;
    tarvo::ZepFor(1, static_cast<std::int32_t>(line.size()), p.work, p.err);
    Reading r;
    // Tests compare whole logs and the start of listings, so each result has to hold the output of
    // its own line and nothing from earlier ones.
    Reopen(r);
    p.listing = r.listing;
    p.log = r.log;
    return p;
  }
  // A title of blanks gives an empty string: find_last_not_of returns npos, and adding 1 makes it
  // 0.
  static std::string Title() { return popts.cmptit.substr(0, popts.cmptit.find_last_not_of(' ') + 1); }
  // V and W drop element 0, so they need a non-empty array. A failed line can leave the
  // coefficients empty; the tests then look at tarvo::v directly.
  static std::vector<double> V() { return {tarvo::v.begin() + 1, tarvo::v.end()}; }
  static std::vector<double> W() { return {tarvo::w.begin() + 1, tarvo::w.end()}; }
};

TEST_F(ComparisonProcessing, WeightingPrefixes) {
  const Processed en = Process("EN:A");
  EXPECT_EQ(en.err, 0) << en.log;
  EXPECT_EQ(runst.gpond, 1);
  EXPECT_EQ(runst.opond, 2);
  EXPECT_EQ(Title(), "EN:A");
  // One letter sets the groups only, and stays for the next lines.
  EXPECT_EQ(Process("P:A").err, 0);
  // P sets the same code 2 as N, and the title of the next line accordingly shows N for the
  // groups. The occasions keep the 2 they got from "EN:".
  EXPECT_EQ(runst.gpond, 2);
  EXPECT_EQ(Process("A1,A2").err, 0);
  EXPECT_EQ(Title(), "NN:A1,A2");
  EXPECT_EQ(Process("NE:A").err, 0);
  EXPECT_EQ(runst.gpond, 2);
  EXPECT_EQ(runst.opond, 1);

  const Processed unknown = Process("X:A");
  EXPECT_EQ(unknown.err, 1);
  EXPECT_EQ(unknown.log, "{\r\n \r\n*** ERREUR. La pond\xe9ration X: est inconnue.\r\nSeules possibles: E: N: P:\r\n}\r\n");
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  // E alone would be valid, but one unknown letter makes the whole prefix unknown. The English
  // message quotes it without the colon that the French one keeps.
  EXPECT_EQ(Process("EQ:A").log, "{\r\n \r\n*** ERROR. EQ is an unknown weighting type.\r\nPossible types: E: N: P:\r\n}\r\n");
}

TEST_F(ComparisonProcessing, RepeatsOfTheComparisonAndTheCondition) {
  // A prefix with nothing after it asks for the last comparison; SetUp cleared it, so there is
  // none to repeat. "A/" does the same for the condition.
  const Processed none = Process("E:");
  EXPECT_EQ(none.err, 1);
  EXPECT_EQ(none.log, "{\r\n \r\n*** ERREUR. La reprise de la derni\xe8re comparaison\r\n"
                      "est demand\xe9" "e mais AUCUNE n'a encore \xe9t\xe9 entr\xe9" "e.\r\n}\r\n");
  EXPECT_EQ(Process("A/").log, "{\r\n \r\n*** ERREUR. La reprise de la derni\xe8re condition  \r\n"
                               "est demand\xe9" "e mais AUCUNE n'a encore \xe9t\xe9 entr\xe9" "e.\r\n}\r\n");

  EXPECT_EQ(Process("A1,A2/B1").err, 0);
  // Occasions vary fastest, so the cells run A1B1, A1B2, A2B1 and so on. The condition B1 keeps
  // the first of each pair, for group 3 too, although the comparison leaves that group out.
  EXPECT_EQ(tarvo::lres, (Map{0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(Title(), "EN:A1,A2/B1");
  EXPECT_EQ(W(), (std::vector<double>{1, 0}));
  // "/" alone: both repeated.
  const Processed both = Process("/");
  EXPECT_EQ(both.err, 0);
  EXPECT_EQ(both.listing.substr(0, both.listing.find(" \r\n")),
            "Avec reprise de la derni\xe8re comparaison:\r\nA1,A2\r\nAvec reprise de la derni\xe8re condition  :\r\n/B1\r\n");
  EXPECT_EQ(W(), (std::vector<double>{1, 0}));
  // Without "/", every usable cell.
  EXPECT_EQ(Process("A1,A2").err, 0);
  EXPECT_EQ(W(), (std::vector<double>{0.5, 0.5}));
  // A repeated condition is used as it stands, unless the design was prepared again.
  tarvo::lres = Map{0, 1, 1, 1, 1, 1, 1};
  // The mask was changed by hand to all cells. Had the repeated "/B1" been read again, every
  // second cell would have gone back to 0.
  EXPECT_EQ(Process("A1,A2/").err, 0);
  EXPECT_EQ(tarvo::lres, (Map{0, 1, 1, 1, 1, 1, 1}));
  // A newly prepared design makes the old mask worthless, so the remembered text "/B1" is read
  // again and the hand-made mask disappears.
  tarvo::dirst.newdes = 1;
  EXPECT_EQ(Process("E:/").err, 0);
  EXPECT_EQ(tarvo::lres, (Map{0, 1, 0, 1, 0, 1, 0}));
  // A line of only ")" reaches here empty: the last comparison again.
  const Processed empty = Process("");
  EXPECT_EQ(empty.err, 0);
  EXPECT_TRUE(Has(empty.listing, "Avec reprise de la derni\xe8re comparaison:\r\nA1,A2\r\n"));
  tarvo::ResetFormulaReuse();
  EXPECT_EQ(Process("").err, 1);
}

TEST_F(ComparisonProcessing, CanonicalFormAndTitle) {
  // The crossed terms C and E move in front of the first "(", while B and D keep their order as
  // within-parts components. The rewritten form is listed before the factors are looked up, so it
  // appears even though the line fails.
  const Processed rewritten = Process("A(B.C(D.E");
  EXPECT_EQ(rewritten.err, 1);  // no factors C, D, E here
  EXPECT_EQ(rewritten.listing.substr(0, 51), "Formule r\xe9\xe9" "crite sous forme canonique:\r\nA.C.E(B(D\r\n");
  const Processed within = Process("A(B");
  EXPECT_EQ(within.err, 0) << within.log;
  EXPECT_FALSE(Has(within.listing, "canonique"));
  // A repeat is never rewritten again.
  EXPECT_FALSE(Has(Process("E:").listing, "canonique"));

  // A2 is repeated 22 times after A1: 2 + 22 * 3 = 68 characters. With "EN:" that makes 71, so the
  // 72-column title has room for the "/" of the condition and no more.
  const std::string of68 = "A1" + [] { std::string s; for (int i = 0; i < 22; ++i) s += "_A2"; return s; }();
  ASSERT_EQ(of68.size(), 68u);
  EXPECT_EQ(Process(of68 + "/B1").err, 0);
  EXPECT_EQ(Title(), ("EN:" + of68 + "/B1").substr(0, 72));
  // One character more fills the title exactly, and the condition drops out whole. The error code
  // is ignored, since only the title matters here.
  Process(of68 + "B" + "/B1");
  EXPECT_EQ(Title(), "EN:" + of68 + "B");
}

TEST_F(ComparisonProcessing, TypeLinesAndTheWarningBox) {
  const Processed plain = Process("A");
  EXPECT_EQ(plain.err, 0);
  EXPECT_EQ(plain.listing, " \r\n... La comparaison est de type PRODUIT (Groupes/Occasions)                \r\n"
                           "                   et a   2 degr\xe9(s) de libert\xe9.\r\n");
  // Three groups give two contrasts between groups and a single occasion column, so 2 degrees of
  // freedom; each group is a part of its own.
  EXPECT_EQ(plain.work.type, 2);
  EXPECT_EQ(plain.work.df, 2);
  EXPECT_EQ(plain.work.partitionCells, 3);
  EXPECT_EQ(tarvo::cmpst.nwcols, 1);

  // Within the occasions, with equal group columns added once.
  const Processed within = Process("A(B");
  ASSERT_EQ(within.err, 0);
  // The two occasions call for the same two group contrasts. These are stored once, beside two
  // occasion columns, and 2 * 2 gives the 4 degrees of freedom. The part number of a cell is its
  // occasion, hence 1, 2 repeated for each group.
  EXPECT_EQ(tarvo::cmpst.ncgrp, 2);
  EXPECT_EQ(tarvo::cmpst.ncocc, 2);
  EXPECT_EQ(within.work.df, 4);
  EXPECT_EQ(within.work.partitionCells, 0);
  EXPECT_EQ(tarvo::part, (Map{0, 1, 2, 1, 2, 1, 2}));
  EXPECT_TRUE(Has(within.listing, "type PRODUIT (Groupes/Occasions) intra Occasions\r\n"));
  EXPECT_TRUE(Has(within.listing, "\r\n \r\n* * * * * * * * * * * *   ATTENTION   * * * * * * * * * * * *\r\n"
                                  "* Pour cette comparaison, les solutions supposant \xe0 la fois *\r\n"));
  // Within the groups: no box.
  const Processed groups = Process("B(A");
  ASSERT_EQ(groups.err, 0) << groups.log;
  EXPECT_TRUE(Has(groups.listing, "PRODUIT (Occasions/Groupes) intra Groupes  "));
  EXPECT_FALSE(Has(groups.listing, "ATTENTION"));
  // No degree of freedom: the type line, then the failure.
  const Processed none = Process("-LINA1,A2");
  EXPECT_EQ(none.err, 1);
  EXPECT_TRUE(Has(none.listing, "et a   0 degr\xe9(s) de libert\xe9."));
  EXPECT_EQ(none.log, "");
  EXPECT_TRUE(tarvo::v.empty());

  // Turning this switch off adds the note on the associated comparison after the type lines.
  popts.specfl = 0;
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(Process("A").listing, " \r\n... The comparison is of the PRODUCT (Groups/Occasions) type                 \r\n"
                                  "                   and has   2 degree(s) of freedom.\r\n"
                                  "... Note. The ASSOCIATED comparison involves ALL GROUPS.\r\n");
}

TEST_F(ComparisonProcessing, WithinPartsErrorsLeaveTheMask) {
  Process("A1,A2/B1_B2");
  // The failing line below carries the same condition, so the mask must come out equal. One still
  // narrowed to a single part would differ.
  const Map before = tarvo::lres;
  const Processed general = Process("A1B1,A2B2(A1_A2,A3/B1_B2");
  EXPECT_EQ(general.err, 1);
  EXPECT_TRUE(Has(general.log, "*** ERREUR. Une des composantes intra n'est pas de type PRODUIT.\r\n"));
  EXPECT_EQ(tarvo::lres, before);
  EXPECT_TRUE(tarvo::v.empty());
  // A has three modalities, so A4 already fails in the reader. The early exit must still leave
  // lgtx at all ones.
  const Processed reader = Process("A4(B");
  EXPECT_EQ(reader.err, 1);
  EXPECT_EQ(tarvo::lgtx, (Map{1, 1, 1, 1, 1, 1, 1}));
  // Part A1 holds one group and part A2_A3 holds two, so the contrasts available within them
  // cannot match.
  const Processed mixed = Process("A(A1,A2_A3");
  EXPECT_EQ(mixed.err, 1);
  EXPECT_TRUE(Has(mixed.log, "*** ERREUR. Les composantes intra ne sont pas homog\xe8nes.\r\n"
                             "Elles sont soit de types differents,\r\n"));
  // The closing parenthesis is the illegal character: the "$" on the second line of the message
  // stands right under it.
  const Processed trailing = Process("A(B1,B2)");
  EXPECT_EQ(trailing.err, 1);
  EXPECT_TRUE(Has(trailing.log, "*** ERREUR dans la comparaison:\r\n (B1,B2)\r\n       $\r\n"
                                "Caract\xe8re ill\xe9gal en fin de formule.\r\n"));
}

TEST_F(ComparisonProcessing, RegressionLines) {
  // Ten groups are needed to see the coefficients wrap: five to a line at the first width, nine to
  // a line at 132, with the tenth alone on the next.
  Design(std::vector<double>(10, 1.0), {1});
  Prepare();
  const Processed at80 = Process("LINA");
  ASSERT_EQ(at80.err, 0) << at80.log;
  EXPECT_EQ(at80.listing.substr(0, at80.listing.find("\r\n \r\n")),
            " \r\n... REGRESSION. Degr\xe9 demand\xe9:   1                                     \r\n"
            "    Coefficients utilis\xe9s:\r\n"
            "  1.000000      2.000000      3.000000      4.000000      5.000000    \r\n"
            "  6.000000      7.000000      8.000000      9.000000      10.00000    ");
  tarvo::lstctl.width = 132;
  const Processed wide = Process("LINA");
  EXPECT_TRUE(Has(wide.listing, "      9.000000    \r\n  10.00000    \r\n"));
  EXPECT_EQ(tarvo::RegressionLabel(1, 0, -2), "(ordonn\xe9" "e \xe0 l'origine) (cumulatif) (r\xe9siduelle)");
  EXPECT_EQ(tarvo::RegressionLabel(0, 1, 1), "(proportionnalit\xe9)                  ");
}

TEST_F(ComparisonProcessing, PartitionCellsOfAPlainComparison) {
  popts.partfl = 1;
  // A term reaching beyond the groups of the comparison so far is no
  // interaction; the condition keeps B to A1 and A2.
  EXPECT_TRUE(Has(Process("A1,A2.B").log, "la comparaison n'est donc PAS d'interaction."));
  // Two groups by two occasions make four parts of one cell each; group 3, shut out by the
  // condition, gets part 0.
  const Processed crossed = Process("A1,A2.B/A1_A2");
  ASSERT_EQ(crossed.err, 0) << crossed.log;
  EXPECT_EQ(crossed.work.partitionCells, 4);
  EXPECT_EQ(tarvo::part, (Map{0, 1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(popts.partfl, 1);
  // A within-parts line reports no partition, yet the option must keep the value it was given, or
  // later plain lines would lose theirs.
  EXPECT_EQ(Process("A(B").work.partitionCells, 0);
  EXPECT_EQ(popts.partfl, 1);
}

TEST_F(ComparisonProcessing, NormalisedColumns) {
  // Values are stored column by column: (1, -1, 0) and (1, 1, -2). A norm sums the squares divided
  // by the row weights: 1 + 1/2 = 1.5, and 1 + 1/2 + 4/4 = 2.5. Both columns are scaled to the
  // harmonic mean of the two, 1.875.
  std::vector<double> c{1, -1, 0, 1, 1, -2};
  const std::vector<double> weights{1, 2, 4};
  tarvo::NrmCol(c.data(), 3, 2, weights.data());
  const double s1 = c[0] * c[0] + c[1] * c[1] / 2, s2 = c[3] * c[3] + c[4] * c[4] / 2 + c[5] * c[5] / 4;
  EXPECT_NEAR(s1, s2, 1e-14);
  // The harmonic mean of the norms 1.5 and 2.5 before.
  EXPECT_NEAR(s1, 2 / (1 / 1.5 + 1 / 2.5), 1e-14);
  // A row of weight 0 (an occasion weighted 0) stays out of the norms.
  std::vector<double> d{1, -1, 3, 2, 0, 7};
  // Without the third row the norms are 1 + 1 = 2 and 4 + 0 = 4, whose harmonic mean is 2 / (1/2 +
  // 1/4) = 8/3. Dividing by the zero weight would make the scaled values useless.
  tarvo::NrmCol(d.data(), 3, 2, std::vector<double>{1, 1, 0}.data());
  for (double x : d) EXPECT_TRUE(std::isfinite(x));
  EXPECT_NEAR(d[0] * d[0] + d[1] * d[1], 8.0 / 3, 1e-14);
  EXPECT_NEAR(d[3] * d[3] + d[4] * d[4], 8.0 / 3, 1e-14);
}

// For the expansions, out is the expanded formula; for the errors, it is the message that follows
// the heading.
struct LoopCase {
  const char* in;
  const char* out;
};

TEST_F(ComparisonProcessing, LoopsExpand) {
  // The bounds set the direction and ":2" only the stride: 6 to 1 gives 6, 4, 2 and stops before
  // passing 1. The doubled sign decides how terms are joined, "_" or ",". In LING1__3 only the
  // factor G is repeated, while in LIN1__3 the name LIN itself is.
  const LoopCase cases[] = {{"G1__3", "G1_G2_G3"},       {"G1,,3", "G1,G2,G3"},         {"G6__1:2", "G6_G4_G2"},
                            {"G1__6:2", "G1_G3_G5"},     {"G3__1", "G3_G2_G1"},         {"G1__1", "G1"},
                            {"LING1__3", "LING1_G2_G3"}, {"LIN1__3", "LIN1_LIN2_LIN3"}, {"O2_G1,,2", "O2_G1,O2_G2"},
                            {"O2_G1__2", "O2_G1_G2"},    {"G1__3:", "G1_G2_G3:"},       {"A1__2.B1,,2", "A1_A2.B1,B2"}};
  for (const LoopCase& c : cases) {
    std::string out;
    // Starting from -1 shows that FRMEXP sets both results itself on success.
    std::int32_t length = -1, fail = -1;
    tarvo::FRMEXP(c.in, static_cast<std::int32_t>(std::string(c.in).size()), {"__", ",,"}, "/(.*,&_", 7, 5, out, 1024,
                  length, fail);
    EXPECT_EQ(fail, 0) << c.in;
    EXPECT_EQ(out.substr(0, static_cast<std::size_t>(length)), c.out) << c.in;
  }
}

TEST_F(ComparisonProcessing, LoopErrors) {
  // The quoted text varies: a number without a letter is shown from that number on, the other
  // cases in full. The 999 terms of the last case cannot fit in the 1024 characters allowed.
  const LoopCase cases[] = {{"__3", "Le premier terme de la boucle est MANQUANT:\r\n__3"},
                            {"1__3", "La formule ne commence pas par une LETTRE:\r\n1__3"},
                            {"G(1__3", "Absence de LETTRE devant un num\xe9ro de modalit\xe9:\r\n1__3"},
                            {"G1__3:0", "Le pas de la boucle est NUL:\r\nG1__3:0"},
                            {"G1__999", "La formule developp\xe9" "e est TROP GRANDE.\r\nG1__999"}};
  for (const LoopCase& c : cases) {
    std::string out;
    std::int32_t length = 0, fail = 0;
    tarvo::FRMEXP(c.in, static_cast<std::int32_t>(std::string(c.in).size()), {"__", ",,"}, "/(.*,&_", 7, 5, out, 1024,
                  length, fail);
    EXPECT_EQ(fail, 1) << c.in;
    Reading r;
    Reopen(r);
    EXPECT_EQ(r.log, std::string("{\r\n \r\n*** ERREUR dans une boucle dans une formule de comparaison.\r\n") + c.out +
                         "\r\n}\r\n")
        << c.in;
  }
}

}  // namespace
