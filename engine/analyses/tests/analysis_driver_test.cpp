// Comparisons analysed end to end through the engine's entry, their
// listings checked against values computed elsewhere: R's anova(lm()),
// t.test(var.equal = TRUE), qt, pt, qchisq and uniroot for the Student
// statements, aov(... + Error(S/B)) and anova.mlm(test = "Spherical") for the
// occasion effects and their Greenhouse-Geisser and Huynh-Feldt corrections.
#include <cstdio>
#include <string>

#include "app/platform/runtime/number_text.h"
#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "app/platform/runtime/text_encoding.h"
#include "engine/language/tests/run_fixture.h"

namespace {

using tarvo::EngineLanguage;

// Each test writes a data file, runs a whole program through the engine with the analysis stage
// attached, and looks for exact pieces of the listing, the log or the Bayes file. Blanks and line
// ends count in these pieces, so a change of column width or edit format fails the tests just as a
// wrong number does.
class AnalysisDriver : public tarvo::testing::RunFixture {
 protected:
  Run Analyse(const std::string& data, const std::string& program, EngineLanguage language = EngineLanguage::French) {
    Put("data.don", data);
    return RunProgram(program, language, &tarvo::ZepStage());
  }
  // The seams and the allocation counter are global. They are put back here, even after a failed
  // assertion, so that a test that replaces them does not disturb the next.
  void TearDown() override {
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    tarvo::failingAllocations = 0;
    RunFixture::TearDown();
  }
  // One group factor GRP (symbol A) and a dependent Y; comp: the comparisons paragraph.
  Run OneFactor(const std::string& data, const std::string& comp, EngineLanguage language = EngineLanguage::French) {
    // The keywords depend on the language, so comp must be written in the same one. It starts with
    // $COMP and leaves out the closing $/, which is added here together with $STOP.
    const bool fr = language == EngineLanguage::French;
    return Analyse(data,
                   std::string(fr ? "$PROB OBJETS=2; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y;$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n"
                                  : "$PROB OBJECTS=2; FILE=data.don;\r\n$OBJECTS NAMES=GRP,Y;$/\r\n$DESIGN GFAC=1; DEP=1; GSYM=A;$/\r\n") +
                       (fr ? "$BAYES FICHIER=r.bay;\r\n" : "$BAYES FILE=r.bay;\r\n") + comp + "$/\r\n$STOP$/\r\n",
                   language);
  }
  // Group factor GRP (A) and four occasions (B) of Y.
  Run Repeated(const std::string& data, const std::string& comp) {
    // Each record holds five numbers, the group and then Y on the four occasions. The program is
    // in French, so comp must use the French keywords.
    return Analyse(data, "$PROB OBJETS=5; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y1,Y2,Y3,Y4;$/\r\n"
                         "$PLAN GFAC=1; DEP=1; OCCA=4; GSYM=A; OSYM=B;$/\r\n$BAYES FICHIER=r.bay;\r\n" +
                             comp + "$/\r\n$STOP$/\r\n");
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after each match, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// Subjects "group value" one a line.
std::string Groups(std::initializer_list<const char*> groups) {
  // The position of a text in the list becomes its group number: "5 5" and "7" give the records 1
  // 5, 1 5 and 2 7. Values must be separated by exactly one blank, since a second one would
  // produce a record without a value.
  std::string data;
  int g = 0;
  for (std::string values : groups) {
    ++g;
    for (std::size_t at = 0; at < values.size();) {
      std::size_t end = values.find(' ', at);
      if (end == std::string::npos) end = values.size();
      data += std::to_string(g) + " " + values.substr(at, end - at) + "\r\n";
      at = end + 1;
    }
  }
  return data;
}
// Groups of 4, 5 and 6 subjects with means 5.05, 6.68 and 4.6667. Their within-group sums of
// squares 1.93, 1.548 and 1.8333 add up to the 5.311333 the first test expects.
std::string D1() { return Groups({"4.1 5.3 6.0 4.8", "6.2 7.1 5.9 6.8 7.4", "5.0 4.2 4.9 5.5 3.8 4.6"}); }
// One group of 8 subjects at 4 occasions.
std::string D2() {
  // The occasion means are 10, 10.75, 10.875 and 11.75. The expected values of the occasion test
  // follow from them, so a changed digit here changes those as well.
  return "1 10 11 11 12\r\n1 9 11 10 10\r\n1 11 10 12 13\r\n1 8 10 9 11\r\n1 10 12 11 11\r\n1 12 11 13 12\r\n"
         "1 9 9 10 12\r\n1 11 12 11 13\r\n";
}
// 20 subjects in groups of 5 at 4 occasions.
std::string D3() {
  std::string data;
  for (int i = 1; i <= 20; ++i) {
    // Integer division puts subjects 1 to 5 in group 1, 6 to 10 in group 2, and so on up to group
    // 4.
    const int g = (i + 4) / 5;
    data += std::to_string(g);
    for (int t = 1; t <= 4; ++t) {
      // The product g * t makes the groups drift apart over the occasions, and the remainder by 7
      // scatters the subjects without a random generator, so each run sees the same data. Subject
      // 1 on occasion 1 gets 10 + 0.15 + 0.4 * 5 = 12.15.
      data += " " + vb::FixedDigits(10 + 0.15 * g * t + 0.4 * ((i * (t + 1) + 3 * t) % 7), 2);
    }
    data += "\r\n";
  }
  return data;
}

// The Bayes record of A1,A2 on D1: effect -1.63, standard deviation 0.70488 and their scale
// 0.47285, then the group norm 0.67082 and 7 degrees of freedom. The scale is the product of the
// standard deviation and the norm. The text opens with a line end because it follows the padded
// label line.
const std::string kTwoLineRecord = "\r\n@002   1   0   0   1   0   Y       \r\n"
                                   "     -0.16300000000000D+01  0.70488094232795D+00  0.47284851092682D+00\r\n"
                                   "      0.67082039324994D+00  0.70000000000000D+01     1     1\r\n";

// The question mark separates formulas, so one paragraph gives two numbered comparisons: the whole
// effect of A with 2 degrees of freedom, then the contrast of groups 1 and 2.
TEST_F(AnalysisDriver, GroupEffectAndContrastOfTwoGroups) {
  const Run run = OneFactor(D1(), "$COMP ANOVA; FORMULES = A ? A1,A2;");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::string& l = run.listing;
  // The heading is filled with '<' up to 78 columns: 36 characters of text and 42 signs.
  EXPECT_TRUE(Has(l, "\r\n\r\nPROBLEME No.  1  COMPARAISON No.  1 " + std::string(42, '<') + "\r\nEN:A\r\n" +
                         std::string(78, '<') + "\r\n"))
      << l;
  EXPECT_TRUE(Has(l, "PROBLEME No.  1  COMPARAISON No.  2 " + std::string(42, '<') + "\r\nEN:A1,A2\r\n"));
  // A: F 13.4256 on 2 and 12, p 0.0009; ANOVA 11.88467, 2, 5.942333 and 5.311333, 12, 0.4426111.
  EXPECT_TRUE(Has(l, "      13.4256    2.00   12.00  0.0009  \r\n")) << l;
  // The mean squares are 11.88467 / 2 and 5.311333 / 12, and their ratio is the F of 13.43.
  EXPECT_TRUE(Has(l, " Y        Comparaison:  11.88467         2   5.942333       13.43  0.0009  \r\n"
                     "          Adjointe   :  5.311333        12  0.4426111    \r\n")) << l;
  // A1,A2 on groups 1 and 2 only: 7 residual degrees of freedom, the
  // group norm sqrt(1/4 + 1/5).
  EXPECT_TRUE(Has(l, "v =     1   w =     1   R =   1   C =   0   q =        7.\r\n"
                     "Composante de norme - D\xe9rivation sur les Occasions:   1.000000000000    \r\n"
                     "Composante de norme - D\xe9rivation sur les Groupes  :  0.6708203932499    \r\n"
                     "Pond\xe9ration du protocole d\xe9riv\xe9 pertinent         :   1.000000000000    \r\n"));
  // The line holds the effect, the effect over the standard deviation (-1.63 / 0.70488), the
  // scale, Student's t (-1.63 / 0.47285), its degrees of freedom and a one-sided p. The interval
  // is -1.63 -/+ 1.8946 * 0.47285, with 5% left on each side. The notable limit leaves 10% on one
  // side, hence the smaller factor 1.4149.
  EXPECT_TRUE(Has(l, "      -1.6300      -2.3124      0.47285      -3.4472    7.00  0.0054  \r\n"
                     "                 Pr(-2.5258487 <  effet vrai  < -0.7341513) = 0.9000  \r\n"
                     "               n\xe9gligeable ?  Pr(|effet vrai| < 2.29916473) = 0.9000  \r\n"
                     "               notable     ?  Pr( effet vrai  < -0.9609553) = 0.9000  \r\n"
                     "        \xe9" "cart-type  = 0.7048809    \r\n"
                     "                 Pr(0.49723521 <  \xe9" "cart-type  < 1.26677730) = 0.9000  \r\n"));
  const std::string bayes = Read("r.bay");
  // The label line and its record are checked as one piece, so nothing may come between them. The
  // 64 blanks are the padding of the label.
  EXPECT_TRUE(Has(bayes, "\r\n&002EN:A1,A2" + std::string(64, ' ') + kTwoLineRecord)) << bayes;
  EXPECT_TRUE(Has(run.log, "pour ce probl\xe8me ........................................   2\r\n"));
}

TEST_F(AnalysisDriver, FrequentistLimitsAndAllGroups) {
  const Run frequentist = OneFactor(D1(), "$COMP FREQUENTISTE; FORMULES = A1,A2;");
  // These are the two limits EFFLIM's formulas give for effect 1.63, scale 0.47285, 1 and 7
  // degrees of freedom and guarantee 0.9: 1.63 + 1.4149 * 0.47285 = 2.29904 and 1.63 - 1.8946 *
  // 0.47285 = 0.73415.
  EXPECT_TRUE(Has(frequentist.listing, "       (Freq.) n\xe9gligeable ?  |effet vrai| < 2.29904467  pour 0.9000  \r\n"
                                       "       (Freq.) notable     ?  |effet vrai| > 0.73415133  pour 0.9000  \r\n"))
      << frequentist.listing;
  // Without SPECIFIQUE the third group joins the variance: 12 degrees of
  // freedom, and the Scheffe test of the whole group effect.
  const Run all = OneFactor(D1(), "$COMP NOSPECIFIQUE; ANOVA; FORMULES = A1,A2;");
  // The effect stays at -1.63, but the standard deviation is now sqrt(0.4426111) = 0.66529, which
  // gives the scale 0.44629 and a t of -3.6523.
  EXPECT_TRUE(Has(all.listing, "      -1.6300      -2.4501      0.44629      -3.6523   12.00  0.0017  \r\n")) << all.listing;
  // The Scheffe ratio is the squared t over the 2 degrees of freedom of the group effect: 3.6523 *
  // 3.6523 / 2 = 6.67.
  EXPECT_TRUE(Has(all.listing, "      Scheff\xe9        :            2     12                   6.67  0.0113  \r\n"));
}

// Groups of 7 and 8 subjects. The solution without equal variances divides by nj - 3, so it needs
// at least 4 subjects in each group.
TEST_F(AnalysisDriver, UnequalVariancesSolutionOfLargerGroups) {
  const Run run = OneFactor(Groups({"4.1 5.3 6.0 4.8 5.6 4.4 5.2", "6.2 7.1 5.9 6.8 7.4 8.3 5.5 6.6"}), "$COMP FORMULES = A1,A2;");
  const std::string& l = run.listing;
  EXPECT_TRUE(Has(l, "              1er  cas: Avec \xe9galit\xe9 des variances intra-groupes\r\n"
                     "              2eme cas: Sans \xe9galit\xe9 des variances intra-groupes\r\n"))
      << l;
  // First case, with the pooled variance: 7 + 8 - 2 = 13 degrees of freedom.
  EXPECT_TRUE(Has(l, "      -1.6679      -2.0959      0.41185      -4.0497   13.00  0.0007  \r\n"));
  // The moment match: nu = 8.998749 from the variance sum SSj / (nj (nj - 3))
  // and the kurtosis of a sum of scaled Student variables of nj - 1 df.
  EXPECT_TRUE(Has(l, "      -1.6679                   0.42705      -3.9055    9.00  0.0018 A\r\n"));
  const std::string bayes = Read("r.bay");
  // The two cases share the number 002's neighbour 001 for the first and 002 for the second,
  // though they come from a single comparison.
  EXPECT_TRUE(Has(bayes, "\r\n@001   1   0   0   1   0   Y       \r\n")) << bayes;
  // The second case has no common standard deviation, so that field holds 0 and the listing leaves
  // its standardized effect blank. The norm is sqrt(1/7 + 1/8) = 0.51755. The record keeps 8.99875
  // degrees of freedom where the listing shows 9.00.
  EXPECT_TRUE(Has(bayes, "\r\n@002   1   0   0   0   0   Y       \r\n"
                         "     -0.16678571428571D+01  0.00000000000000D+00  0.42705002481667D+00\r\n"
                         "      0.51754916950677D+00  0.89987489135493D+01     1     1\r\n"));
}

TEST_F(AnalysisDriver, OccasionEffectsOfOneGroup) {
  const Run run = Repeated(D2(), "$COMP ANOVA; FORMULES = B ? LINB;");
  const std::string& l = run.listing;
  // The squared trace over order times the sum of squares, as CIRCEP computes it; 1 would mean a
  // circular covariance. The corrections below start from this value.
  EXPECT_TRUE(Has(l, "Indicateur de circularit\xe9\r\n=========================\r\n         Y1      \r\nY1       0.663342\r\n")) << l;
  EXPECT_TRUE(Has(l, "       1.0142      0.86587      0.41413       5.9978    3.00   21.00  0.0041  \r\n"));
  // The corrections leave F alone and shrink both degrees of freedom. Greenhouse-Geisser
  // multiplies by the coefficient: 3 * 0.663342 = 1.99 and 21 * 0.663342 = 13.93. Huynh-Feldt's
  // larger factor, about 0.926, gives 2.78 and 19.45, so its p lies between the other two.
  EXPECT_TRUE(Has(l, " Y1       Comparaison:  12.34375         3   4.114583        6.00  0.0041  \r\n"
                     "          Adjointe   :  14.40625        21  0.6860119    \r\n"
                     "            dl modifi\xe9s (GG):     1.99    13.93                    0.0133 A\r\n"
                     "            dl modifi\xe9s (HF):     2.78    19.45                    0.0053 A\r\n"));
  // LINB over the abscissae 1 to 4.
  EXPECT_TRUE(Has(l, "      0.53750       1.7012      0.11170       4.8118    7.00  0.0010  \r\n"));
}

// Twenty subjects in 4 groups leave 16 degrees of freedom for A. The 3 occasion contrasts multiply
// them to 48 for B and A.B, which share the residual 40.4.
TEST_F(AnalysisDriver, GroupsOccasionsAndInteraction) {
  const Run run = Repeated(D3(), "$COMP ANOVA; FORMULES = A ? B ? A.B;");
  const std::string& l = run.listing;
  EXPECT_TRUE(Has(l, "      0.65183       1.7757      0.23216       7.8828    3.00   16.00  0.0019  \r\n")) << l;
  // B: epsilon 0.735725 (GG) and 0.858466 (HF) of 3 and 48 degrees of freedom.
  EXPECT_TRUE(Has(l, "Y1       0.735725\r\n"));
  // 3 * 0.735725 = 2.21 and 48 * 0.735725 = 35.31; with 0.858466 the same products are 2.58 and
  // 41.21.
  EXPECT_TRUE(Has(l, " Y1       Comparaison:  13.84250         3   4.614167        5.48  0.0025  \r\n"
                     "          Adjointe   :  40.40000        48  0.8416667    \r\n"
                     "            dl modifi\xe9s (GG):     2.21    35.31                    0.0069 A\r\n"
                     "            dl modifi\xe9s (HF):     2.58    41.21                    0.0043 A\r\n"));
  // The interaction takes the factors of B because both use the same occasion contrasts: 9 *
  // 0.735725 = 6.62, over the same 35.31. As F is below 1, the corrected p values are smaller than
  // the plain one.
  EXPECT_TRUE(Has(l, " Y1       Comparaison:  3.812500         9  0.4236111        0.50  0.8648  \r\n"
                     "          Adjointe   :  40.40000        48  0.8416667    \r\n"
                     "            dl modifi\xe9s (GG):     6.62    35.31                    0.8171 A\r\n"
                     "            dl modifi\xe9s (HF):     7.73    41.21                    0.8416 A\r\n"));
}

// A.B follows B and derives the same way over the occasions. Its derived protocol is therefore not
// printed again: a boxed notice takes its place and the covariance comes from the store.
TEST_F(AnalysisDriver, SameOccasionSideReadBackFromTheStore) {
  const Run run = Repeated(D3(), "$COMP FORMULES = B ? A.B;");
  const std::string& l = run.listing;
  const std::string indent(14, ' ');
  std::string stars;
  // The closing rule of the box is 26 times a star and a blank, and so ends in a blank that must
  // match too.
  for (int k = 0; k < 26; ++k) stars += "* ";
  EXPECT_TRUE(Has(l, "\r\n\r\n" + indent + "* * * * * * * * * *  ATTENTION  * * * * * * * * * *\r\n" + indent +
                         "* Le protocole d\xe9riv\xe9 pertinent et les tests sur  *\r\n" + indent +
                         "* les coefficients des \xe9ventuelles covariables    *\r\n" + indent +
                         "* etant identiques \xe0 ceux de la comparaison       *\r\n" + indent +
                         "* pr\xe9" "c\xe9" "dente ils ne sont donc pas report\xe9s ici.   *\r\n" + indent + stars + "\r\n"))
      << l;
  // The covariance read back gives the A.B result it gives computed.
  EXPECT_TRUE(Has(l, "      0.58214      0.44869      0.82057       0.5033    9.00   48.00  0.8648  \r\n"));
  // The same two comparisons in English, to check the wording of the heading and of the notice.
  const Run english = Analyse(D3(), "$PROB OBJECTS=5; FILE=data.don;\r\n$OBJECTS NAMES=GRP,Y1,Y2,Y3,Y4;$/\r\n"
                                    "$DESIGN GFAC=1; DEP=1; OCCA=4; GSYM=A; OSYM=B;$/\r\n$COMP FORMULAS = B ? A.B;$/\r\n$STOP$/\r\n",
                              EngineLanguage::English);
  // The English heading has 34 characters, so 44 signs fill it to the same 78 columns as the
  // French one.
  EXPECT_TRUE(Has(english.listing, "\r\nPROBLEM No.  1  COMPARISON No.  2 " + std::string(44, '<') + "\r\nEN:A.B\r\n"))
      << english.listing;
  EXPECT_TRUE(Has(english.listing, indent + "* * * * * * * * * *   WARNING   * * * * * * * * * *\r\n" + indent +
                                       "* Given that the derived protocol and the tests   *\r\n"));
}

// Three ways a comparison is turned down before any analysis. Each case checks the message as well
// as the absence of later parts of the listing, since a message followed by results would also
// contain the expected text.
TEST_F(AnalysisDriver, ComparisonsThatAreNotTreated) {
  // Covariates need a PRODUIT comparison: the warning alone, nothing analysed.
  const Run covariates = Analyse("1 1 2\r\n1 2 3\r\n2 3 4\r\n2 5 7\r\n3 5 6\r\n3 6 6\r\n",
                                 "$PROB OBJETS=3; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y,X;$/\r\n"
                                 "$PLAN GFAC=1; DEP=1; COV=1; GSYM=A;$/\r\n$COMP NOPRODUIT; DL=1; UCOEF=1,-1,0;$/\r\n$STOP$/\r\n");
  const std::string warning = " \r\n*** Des COVARIABLES sont utilis\xe9" "es\r\nmais la comparaison n'est pas de TYPE PRODUIT.\r\n"
                              "==> La comparaison n'est pas trait\xe9" "e.\r\n";
  // The warning must follow the heading directly, with nothing printed between the two.
  EXPECT_TRUE(Has(covariates.listing, std::string(78, '<') + "\r\n" + warning)) << covariates.listing;
  // In the log a warning stands between double braces and an error between single ones, as the two
  // cases below show; the listing carries the text alone.
  EXPECT_TRUE(Has(covariates.log, "{{\r\n" + warning + "}}\r\n"));
  EXPECT_FALSE(Has(covariates.listing, "v ="));
  EXPECT_FALSE(Has(covariates.listing, "ANALYSES POUR CHAQUE"));

  // Every group of one subject: no residual degrees of freedom.
  const Run single = OneFactor("1 1\r\n2 3\r\n3 5\r\n", "$COMP FORMULES = A;");
  // Three subjects in three groups leave 3 - 3 = 0 degrees of freedom, so there is no within-group
  // variance to test against.
  const std::string error = " \r\n*** Effectifs des groupes insuffisants (1 sujet).\r\n==> Pas d'autres r\xe9sultats.\r\n";
  EXPECT_TRUE(Has(single.listing, error)) << single.listing;
  EXPECT_TRUE(Has(single.log, "{\r\n" + error + "}\r\n"));
  EXPECT_FALSE(Has(single.listing, "ANALYSES POUR CHAQUE"));

  // Occasion coefficients all zero: nothing to weight the protocol by.
  const Run zero = OneFactor(D1(), "$COMP PRODUIT; GCOEF=1,-1,0; OCOEF=0;");
  // A comparison that is not treated does not fail the run: the status stays 0.
  EXPECT_EQ(zero.status, 0);
  EXPECT_TRUE(Has(zero.log, "{\r\n \r\n==> Cette comparaison n'est pas trait\xe9" "e.\r\n}\r\n")) << zero.log;
  EXPECT_FALSE(Has(zero.listing, "v ="));
}

// The coefficients 1, -1, 0 are given directly on the crossing of groups and occasions, here three
// groups by one occasion. They describe the contrast A1,A2 again, so norm and degrees of freedom
// can be compared with those of the first test.
TEST_F(AnalysisDriver, NonProductComparisonOfGroupOccasionCoefficients) {
  const Run run = OneFactor(D1(), "$COMP NOPRODUIT; DL=1; UCOEF=1,-1,0;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "Coefficients de d\xe9rivation sur G * O\r\n====================================\r\n")) << run.listing;
  // The third group has coefficient 0 and is left out: q is 4 + 5 - 2 = 7 and the weights show
  // only a1 and a2.
  EXPECT_TRUE(Has(run.listing, "u =     1   R =   1   C =   0   q =        7.\r\n"
                               "Norme - D\xe9rivation sur G * O        :  0.6708203932499    \r\n"
                               "Pond\xe9ration du protocole d\xe9riv\xe9 pertinent         :\r\n"
                               "           a1            a2      \r\n"
                               "           --------      --------\r\n"
                               "Poids      1.000000      1.000000    \r\n"));
  // The group means times their coefficients, 1 * 5.05 and -1 * 6.68; their sum is the effect
  // -1.63.
  EXPECT_TRUE(Has(run.listing, "Y          5.050000     -6.680000    \r\n"));
}

// Two comparisons are asked for, and the protocol of the first alone is saved: the 4 + 5 = 9
// subjects of groups 1 and 2.
TEST_F(AnalysisDriver, DerivedProtocolSavedForTheFirstComparison) {
  const Run run = OneFactor(D1(), "$COMP PFICHIER=Proto.txt; FORMULES = A1,A2 ? A;");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "\r\n... Le PROTOCOLE DERIVE a \xe9t\xe9 sauvegard\xe9 sur l'unit\xe9  80\r\n"
                               "... Nombre de sujets sauvegard\xe9s :        9\r\n"))
      << run.listing;
  // A count of one shows that the second comparison, on all three groups, saved nothing.
  EXPECT_EQ(Count(run.listing, "sauvegard\xe9 sur l'unit\xe9"), 1);
  // The default edit format: label, weights, group and factor, then the
  // derived value alone; the third group is not used.
  const std::string saved = Read("Proto.txt");
  // The 95 characters are one whole record: a label of 8 and four numbers of 15 with a line end
  // make 70, then 8 blanks, one number and a line end make 25.
  EXPECT_EQ(saved.substr(0, 95), "00000001   1.000000       1.000000       1.000000       1.000000    \r\n"
                                 "           4.100000    \r\n");
  // Nine subjects at two lines each.
  EXPECT_EQ(Count(saved, "\r\n"), 18);
  // The last subject of group 2; the numbering runs on through the groups and does not start again
  // at each.
  EXPECT_TRUE(Has(saved, "00000009   1.000000       1.000000       2.000000       2.000000    \r\n           7.400000    \r\n"));

  // An edit format that cannot write the record: the message, no saved
  // record, and the analysis goes on.
  const Run bad = OneFactor(D1(), "$COMP PFICHIER=Bad.txt;\r\nPFORMAT=(A8,(T9,4A15));\r\nFORMULES = A1,A2;");
  EXPECT_EQ(bad.status, 0);
  // Nine subjects would be written, yet the message appears once and not for each record.
  EXPECT_EQ(Count(bad.log, "PFORMAT ne peut pas"), 1) << bad.log;
  // The same line as in the first test: the failed save has not touched the results.
  EXPECT_TRUE(Has(bad.listing, "      -1.6300      -2.3124      0.47285      -3.4472    7.00  0.0054  \r\n"));
  EXPECT_EQ(Read("Bad.txt"), "");
}

// The first contrast again with English keywords and texts. The numbers must equal the French
// ones, as the language changes only the wording.
TEST_F(AnalysisDriver, EnglishBuild) {
  const Run run = OneFactor(D1(), "$COMP FORMULAS = A1,A2;", EngineLanguage::English);
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_TRUE(Has(run.listing, "\r\nPROBLEM No.  1  COMPARISON No.  1 " + std::string(44, '<') + "\r\n")) << run.listing;
  EXPECT_TRUE(Has(run.listing, "Coefficients of derivation for Groups\r\n=====================================\r\n"));
  EXPECT_TRUE(Has(run.listing, "Component of norm - Derivation for Occasions:   1.000000000000    \r\n"
                               "Component of norm - Derivation for Groups   :  0.6708203932499    \r\n"
                               "Weighting of derived protocol               :   1.000000000000    \r\n"));
  EXPECT_TRUE(Has(Read("r.bay"), "\r\n&001EN:A1,A2"));
}

// Lines cut at 80 characters as the program cuts them before a run (never
// between two apostrophes in a row).
std::string CutAt80(const std::string& text) {
  // Each line is cut on its own: one of 200 characters becomes 80, 80 and 40, and one of exactly
  // 80 stays whole. A last line without a line end is given one.
  std::string out;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::size_t at = start;
    while (end - at > 80) {
      std::size_t cut = at + 80;
      // A doubled apostrophe stands for one inside a quoted text, so the pair must stay on one
      // line. The apostrophes just before the cut are counted: an odd number means the cut splits
      // a pair, and it moves back by one, giving a line of 79. An even number means it falls
      // between two whole pairs.
      if (text[cut] == '\'' && text[cut - 1] == '\'') {
        std::size_t run = 0;
        while (cut - run > at && text[cut - 1 - run] == '\'') ++run;
        if (run % 2 == 1) --cut;
      }
      out += text.substr(at, cut - at) + "\r\n";
      at = cut;
    }
    out += text.substr(at, end - at) + "\r\n";
    start = end + 2;
  }
  return out;
}

TEST_F(AnalysisDriver, LongFolderPathsReachTheEngineWhole) {
  // A folder of over 200 characters, with blanks, apostrophes and letters
  // outside ASCII. The program names its data file and its Bayes
  // file there by whole paths, in Windows-1252 as program files are, cut
  // into lines of 80 and read 256 columns wide.
  const std::string folder = folder_.string() + "/donn\xc3\xa9" "es l'\xc3\xa9t\xc3\xa9/";
  // The path has to be long enough to spread over several lines of 80; on a shorter folder the
  // test would pass without trying anything.
  ASSERT_GE(folder.size(), 200u);
  std::filesystem::create_directory(folder);
  // Apostrophes are doubled for the program's quoted text, then the whole path goes from UTF-8 to
  // Windows-1252. Working byte by byte is sound, as an apostrophe never occurs inside a longer
  // UTF-8 sequence.
  const auto quoted = [](const std::string& path) {
    std::string q;
    for (char c : path) q += c == '\'' ? std::string("''") : std::string(1, c);
    return vb::ToWindows1252(q);
  };
  Put(folder + "data.don", D1());
  for (const EngineLanguage language : {EngineLanguage::French, EngineLanguage::English}) {
    const bool fr = language == EngineLanguage::French;
    // Without this the second language could find the Bayes file left by the first and pass
    // without having written its own.
    std::filesystem::remove(folder + "r.bay");
    const std::string program =
        std::string(fr ? "$COMM\r\nCOLONNES=256;\r\nPCOLONNES=80;\r\n$/\r\n" : "$COMM\r\nCOLUMNS=256;\r\nPCOLUMNS=80;\r\n$/\r\n") +
        (fr ? "$PROB OBJETS=2; FICHIER='" : "$PROB OBJECTS=2; FILE='") + quoted(folder + "data.don") + "';\r\n" +
        (fr ? "$OBJETS NOMS=GRP,Y;$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n$BAYES\r\nFICHIER='"
            : "$OBJECTS NAMES=GRP,Y;$/\r\n$DESIGN GFAC=1; DEP=1; GSYM=A;$/\r\n$BAYES\r\nFILE='") +
        quoted(folder + "r.bay") + "'\r\n" + (fr ? "$COMP FORMULES" : "$COMP FORMULAS") + " = A1,A2;$/\r\n$STOP$/\r\n";
    // The cut comes after the path is quoted and converted, so the 80 columns count the characters
    // the engine reads.
    const Run run = RunProgram(CutAt80(program), language, &tarvo::ZepStage());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(Has(run.log, fr ? "ERREUR" : "ERROR")) << run.log;
    EXPECT_TRUE(Has(Read(folder + "r.bay"), "\r\n&001EN:A1,A2")) << run.log;
  }
}

TEST_F(AnalysisDriver, CovariateMeasuredOnceLeftOutOfAnOccasionContrast) {
  std::string data;
  const std::string d3 = D3();
  // Adds a sixth number to each record of D3, the covariate, which runs 1, 2, 0, 1 and so on. The
  // loop relies on a line end after every record, as D3 writes it.
  for (std::size_t at = 0, i = 1; at < d3.size(); ++i) {
    const std::size_t end = d3.find("\r\n", at);
    data += d3.substr(at, end - at) + " " + std::to_string(i % 3) + "\r\n";
    at = end + 2;
  }
  const Run run = Analyse(data, "$PROB OBJETS=6; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y1,Y2,Y3,Y4,X;$/\r\n"
                                "$PLAN GFAC=1; DEP=1; COV=1; OCCA=4; GSYM=A; OSYM=B;$/\r\n$COMP FORMULES = B;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::string& l = run.listing;
  EXPECT_TRUE(Has(l, "  ************          ANALYSE  PRELIMINAIRE          ************\r\n"
                     " ************  Ensemble des VARIABLES et COVARIABLES  ************\r\n"))
      << l;
  // A covariate measured once has the same value on all occasions, so an occasion contrast of it
  // is zero for each subject and it cannot explain anything there.
  const std::string warning = " \r\n* * * ATTENTION. La comparaison portant sur les Occasions\r\n"
                              "      et les covariables n'\xe9tant \"mesur\xe9" "es\" qu'une fois\r\n"
                              "      celles-ci sont \xe9limin\xe9" "es car non pertinentes.\r\n";
  EXPECT_TRUE(Has(l, warning));
  EXPECT_TRUE(Has(run.log, "{{\r\n" + warning + "}}\r\n")) << run.log;
  // Y1 alone: the occasion effect of the design without the covariate.
  EXPECT_TRUE(Has(l, "      0.67928      0.52355      0.29011       5.4822    3.00   48.00  0.0025  \r\n"));
  // X has no row of its own in the results, which shows it was really removed and not just
  // announced.
  EXPECT_FALSE(Has(l, "\r\nX        "));
}

// Three designs in which some divisor is zero. Where a value cannot be formed the listing shows a
// slash, and the rest of the line is still printed.
TEST_F(AnalysisDriver, DegenerateDataNeverGiveNumbersFromNothing) {
  // Y constant within groups: no scale, no test, no statements.
  const Run constant = OneFactor(Groups({"5 5 5", "7 7 7 7"}), "$COMP ANOVA; FORMULES = A1,A2;");
  ASSERT_EQ(constant.status, 0) << constant.log;
  EXPECT_TRUE(Has(constant.listing, "      -2.0000        /           0.0000        /        5.00     /    \r\n \r\n"))
      << constant.listing;
  // The sum of squares still exists without within-group variance: the squared difference 4 over
  // 1/3 + 1/4 is 6.857143. F and p have nothing to be divided by.
  EXPECT_TRUE(Has(constant.listing, " Y        Comparaison:  6.857143         1   6.857143         /       /    \r\n"));
  EXPECT_FALSE(Has(constant.listing, "Pr("));
  // A group whose subjects all weigh 0 is used by no comparison.
  const Run weightless = Analyse("1 4.1 1\r\n1 5.3 1\r\n1 6.0 1\r\n2 6.2 1\r\n2 7.1 1\r\n2 5.9 1\r\n3 5.0 0\r\n3 4.2 0\r\n",
                                 "$PROB OBJETS=3; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y,W; FREQUENCE=W;$/\r\n"
                                 "$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n$COMP FORMULES = A;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(weightless.status, 0) << weightless.log;
  // Only the two groups of 3 weighted subjects count, so q is 3 + 3 - 2 = 4, and the effect of A
  // has one degree of freedom instead of two.
  EXPECT_TRUE(Has(weightless.listing, "v =     1   w =     1   R =   1   C =   0   q =        4.\r\n")) << weightless.listing;
  EXPECT_TRUE(Has(weightless.listing, "      -1.2667      -1.5631      0.66165      -1.9144    4.00  0.0640  \r\n"));
  // A first group column all zero: no group norm, no sums of squares
  // scaled by it, no test.
  const Run normless = OneFactor(D1(), "$COMP PRODUIT; NGCONTRASTES=2; GCOEF=0,0,0,1,-1,0; DESCRIPTION=SCP;");
  ASSERT_EQ(normless.status, 0) << normless.log;
  EXPECT_TRUE(Has(normless.listing, "Composante de norme - D\xe9rivation sur les Groupes  :   0.000000000000    \r\n"))
      << normless.listing;
  // The sums of squares are asked for by DESCRIPTION=SCP, but their heading must not appear, as
  // the scale would come from the zero norm.
  EXPECT_FALSE(Has(normless.listing, "Sommes-des-carr\xe9s-et-produits"));
  // The effect combines both contrasts, 0 and -1.63, as sqrt(1.63 * 1.63 / 2) = 1.1526. It needs
  // no norm and is still shown.
  EXPECT_TRUE(Has(normless.listing, "       1.1526        /           0.0000        /        2.00    7.00     /    \r\n"));
  // Catches an undefined or infinite value anywhere in the three listings, also in places the
  // lines above do not look at.
  for (const std::string& text : {weightless.listing, constant.listing, normless.listing}) {
    EXPECT_FALSE(Has(text, "NaN"));
    EXPECT_FALSE(Has(text, "nan"));
    EXPECT_FALSE(Has(text, "Infinity"));
  }
  EXPECT_TRUE(NothingOpen());
}

// Replaces the formula reader by one that does its normal work and then arms the refusal, so the
// failure falls on the next allocation. The run must end with the message, without results and
// with no unit left open.
TEST_F(AnalysisDriver, MemoryRefusedEndsTheRun) {
  // The comparisons paragraph and the formula reader allocate before the
  // driver: the driver's first allocation is refused.
  tarvo::analysisSeams.ZepFor = [](std::int32_t line, std::int32_t length, tarvo::FormulaWork& work, std::int32_t& err) {
    tarvo::ZepFor(line, length, work, err);
    tarvo::failingAllocations = 1;
  };
  const Run run = OneFactor(D1(), "$COMP FORMULES = A1,A2;");
  EXPECT_TRUE(Has(run.log, "ERREUR lors de l'allocation dynamique de m\xe9moire (ZepY).\r\n}\r\n")) << run.log;
  EXPECT_FALSE(Has(run.listing, "v ="));
  EXPECT_TRUE(NothingOpen());
}

}  // namespace
