/*
 * Checks the captions NotationEnrichie builds from a distribution code and its parameters, and the
 * plain text TexteSimpleNotation makes of their markup. Most tests go through Notation, which
 * fills the request from a Component and keeps only the text; those about transformations,
 * truncation or the returned mode call NotationEnrichie directly. Wording follows the global
 * Langue, 0 for French and 1 for English, so it must be set before the call.
 */
#include "app/distributions/evaluation/distribution_notation.h"

#include <gtest/gtest.h>

#include "app/texts/interface_words.h"

namespace {

// The rows fill these fields by position, so their order matters: {0, 0, 0, 0, 0, 2, -1} sets c =
// 2 and d = -1. The defaults c = 0 and d = 1 add no location or scale prefix.
struct Component {
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, c = 0, d = 1;
};

// k is the number of decimals. Transformation, truncation and underlying name keep the request's
// defaults.
std::string Notation(int16_t mode, const std::string& code, const Component& p, int16_t k = 2,
                     const std::string& variable = "", int16_t indent = 0) {
  return NotationEnrichie({.mode = mode,
                           .indent = indent,
                           .variable = variable,
                           .Tdis = code,
                           .a1 = p.a1,
                           .a2 = p.a2,
                           .a3 = p.a3,
                           .a4 = p.a4,
                           .a5 = p.a5,
                           .c = p.c,
                           .d = p.d,
                           .decimals = k})
      .texte;
}

struct NotationRow {
  const char* code;
  Component p;
  const char* french;
  const char* english;
};

// Compact captions (mode 2) written from the notation rules by hand, two decimals.
const NotationRow kRows[] = {
    {"Bet", {2, 3}, "¤b#(2,3)", "¤b#(2,3)"},
    {"Bet", {2.5, 3}, "¤b#(2.50,3)", "¤b#(2.50,3)"},
    {"BetJ", {2, 3, 1, 1, 0.5}, "J-¤b#(2,3,1.00,1.00,0.50)", "J-¤b#(2,3,1.00,1.00,0.50)"},
    {"BetMBN", {2, 3, 4}, "¤b{M-Bin Neg#(2,3;4)", "¤b{M-Neg Bin#(2,3;4)"},
    {"Bdnc", {2, 3, 0, 1.5, 2}, "¤b\"#(2,3;2.00,1.5)", "¤b\"#(2,3;2.00,1.5)"},
    {"Bess1", {0, 4, 0, 0, 0.25}, "0.75¤c#@2{4#+0.25¤c#@2{4", "0.75¤c#@2{4#+0.25¤c#@2{4"},
    {"Bess1", {0, 4, 0, 0, 0.25, 0, 2}, "2.00(0.75¤c#@2{4#+0.25¤c#@2{4#)", "2.00(0.75¤c#@2{4#+0.25¤c#@2{4#)"},
    {"Bess2", {0, 4, 0, 0, 1}, "1.00¤c#@2{4", "1.00¤c#@2{4"},
    {"bbr", {1, 2, 3, 4}, "¤b#(1,2) / ¤b#(3,4)", "¤b#(1,2) / ¤b#(3,4)"},
    {"bbo", {1, 2, 3, 4}, "0.50F{2,4# / 0.75F{6,8", "0.50F{2,4# / 0.75F{6,8"},
    {"Ddr12", {1, 2, 3}, "Dirichlet Rapport (1-2)/½(1+2) & #(1,2,3)", "Dirichlet Rapport (1-2)/½(1+2) & #(1,2,3)"},
    {"RM", {3, 10, 0, 0, 0.5}, "R-K#{2;9,7#(0.50)", "R-K#{2;9,7#(0.50)"},
    {"R2M", {3, 10, 0, 0, 0.5}, "R}2-K#@2{2;9,7#(0.50)", "R}2-K#@2{2;9,7#(0.50)"},
    {"kh2", {0, 4}, "¤c#@2{4", "¤c#@2{4"},
    {"FE", {0, 0, 0, 0, 1.5}, "FErreur#(1.50)", "ErrorF#(1.50)"},
    {"LG", {0.1, 0.2}, "Lambda généralisée#(0.1,0.2)", "Generalized Lambda#(0.1,0.2)"},
    {"dnor", {}, "DN", "HN"},
    {"Val2", {0, 3}, "ValeurExtrême{II #(3)", "ExtremeValue{II #(3)"},
    {"nor", {}, "N(0,1)", "N(0,1)"},
    {"nor", {0, 0, 0, 0, 0, 2, -1}, "2.00-1.00N(0,1)", "2.00-1.00N(0,1)"},
    {"nor", {0, 0, 0, 0, 0, 2, 0.5}, "2.00+0.50N(0,1)", "2.00+0.50N(0,1)"},
    {"nor", {0, 0, 0, 0, 0, 2, 0}, "2.00N(0,1)", "2.00N(0,1)"},
    {"par1", {1.5, 0, 0, 0, 0, 2, 3}, "3.00Par#{I#(1.50)", "3.00Par#{I#(1.50)"},
    {"pFK", {2, 3, 4, 1.5, 1}, "p-F[1.5K@2{2;3,4#(1.00)]", "p-F[1.5K@2{2;3,4#(1.00)]"},
    {"F3", {2, 10}, "Fid-Bin3(2,10)", "Fid-Bin3(2,10)"},
    {"EL", {}, "Distribution empirique lissée", "Distribution empirique lissée"},
    // Integer-valued laws never take the location prefix.
    {"1B", {0.3, 10, 0, 0, 0, 2, 0.5}, "Bin#(0.30;10)", "Bin#(0.30;10)"},
    {"1BN2", {3, 0.25}, "BinNeg#(3;0.25)", "NegBin#(3;0.25)"},
    {"1BB2", {1, 2, 10, 0, 0.5}, "G{2#Bêta-Bin#(1,2;10;0.50)", "G{2#Beta-Bin#(1,2;10;0.50)"},
    {"1BBN1", {1, 2, 10}, "#(1,2;10)", "#(1,2;10)"},
    {"1G", {0.2}, "Géo#(0.2)", "Geo#(0.2)"},
    {"1HGN1", {20, 5, 8}, "HypNeg#(20,8;5)", "NegHyp#(20,8;5)"},
    // No notation: the code itself; "Spe" stays empty.
    {"tivolo", {}, "tivolo", "tivolo"},
    {"Spe", {}, "", ""},
};

class NotationTest : public ::testing::Test {
 protected:
  // Langue outlives a test, so it is put back to English even when an expectation fails under
  // French.
  void TearDown() override { Langue = 1; }
};

TEST_F(NotationTest, CompactCaptionOfEveryRowInBothLanguages) {
  for (const NotationRow& row : kRows) {
    Langue = 0;
    EXPECT_EQ(Notation(2, row.code, row.p), row.french) << row.code;
    Langue = 1;
    EXPECT_EQ(Notation(2, row.code, row.p), row.english) << row.code;
  }
}

// An empty variable gives "X", except for "pt", which brings its own "p". Codes without a notation
// get no "X# ~" in front.
TEST_F(NotationTest, FullCaptionNamesTheVariable) {
  EXPECT_EQ(Notation(0, "Bet", {2, 3}), "X# ~ ¤b#(2,3)");
  EXPECT_EQ(Notation(1, "Bet", {2, 3}, 2, "Y"), "Y# ~ ¤b#(2,3)");
  EXPECT_EQ(Notation(0, "pt", {0, 0, 10, 2, 1}), "p# ~ p-t[2t#@'{10#(1.00)]");
  EXPECT_EQ(Notation(0, "Spe", {}), "");
  EXPECT_EQ(Notation(0, "tivolo", {}), "tivolo");
  // Mode 2 appends the indent as blanks and writes no variable.
  EXPECT_EQ(Notation(2, "kh2", {0, 4}, 2, "Y", 3), "¤c#@2{4   ");
}

// Mode 3 writes c and d inside the parentheses, d under a square, instead of as a prefix; the
// result then reports mode 2. Left unset, they come out as 0 and 1.00.
TEST_F(NotationTest, NormalLawWithMeanAndVariance) {
  const NotationLoi n = NotationEnrichie({.mode = 3, .Tdis = "nor", .c = 1, .d = 2, .decimals = 2});
  EXPECT_EQ(n.texte, "N(1.00,2.00}2#)");
  EXPECT_EQ(n.mode, 2);
  EXPECT_EQ(NotationEnrichie({.mode = 3, .Tdis = "nor", .decimals = 2}).texte, "N(0,1.00}2#)");
}

// The variable "¤l" divides the law by its shape a2 = 3. The scale then takes up that factor: d =
// 2 gives 2 * 3 = 6.00 in front of Gamma(3)/3.
TEST_F(NotationTest, GammaOfARate) {
  EXPECT_EQ(Notation(2, "Gamma", {0, 3}), "Gamma#(3)");
  EXPECT_EQ(Notation(2, "Gamma", {0, 3}, 2, "¤l"), "Gamma#(3)/3");
  EXPECT_EQ(Notation(2, "Gamma", {0, 3, 0, 0, 0, 0, 2}, 2, "¤l"), "6.00[Gamma#(3)/3]");
}

TEST_F(NotationTest, TransformationAndTruncation) {
  const auto Transforme = [](const std::string& transfo) {
    return NotationEnrichie({.Tdis = "nor", .Transfo = transfo, .decimals = 2}).texte;
  };
  EXPECT_EQ(Transforme("X=1/V"), "x=1/V   /   V# ~ N(0,1)");
  // The range in brackets is dropped but the blank before it stays, hence four blanks before the
  // slash instead of three.
  EXPECT_EQ(Transforme("X=|V|/(1-|V|) [-1<=V<=1]"), "X=|V|/(1-|V|)    /   V# ~ N(0,1)");
  // The variable T replaces X, the exponent r is replaced by 2.5, and cTrans and dTrans give the
  // prefix 1.00+2.00.
  EXPECT_EQ(NotationEnrichie({.variable = "T",
                              .Tdis = "nor",
                              .Transfo = "X=|V|^r",
                              .ValTransPuissance = 2.5,
                              .cTrans = 1,
                              .dTrans = 2,
                              .decimals = 2})
                .texte,
            "T=1.00+2.00|V|}2.5#   /   V# ~ N(0,1)");
  EXPECT_EQ(Transforme("X=sqr(|V|)"), "x=¤Ö{ #|V|   /   V# ~ N(0,1)");
  // The underlying name replaces V, in the transformation given back too.
  const NotationLoi z = NotationEnrichie({.underlying = "Z", .Tdis = "nor", .Transfo = "X=1/V", .decimals = 2});
  EXPECT_EQ(z.texte, "x=1/Z   /   Z# ~ N(0,1)");
  EXPECT_EQ(z.Transfo, "X=1/Z");
  EXPECT_EQ(z.mode, 0);
  Langue = 0;
  EXPECT_EQ(NotationEnrichie({.Tdis = "Bet", .CTronc = 1, .a1 = 2, .a2 = 3, .decimals = 2}).texte,
            "X# ~ ¤b#(2,3) [tronquée]");
  Langue = 1;
  EXPECT_EQ(NotationEnrichie({.Tdis = "Bet", .CTronc = 1, .a1 = 2, .a2 = 3, .decimals = 2}).texte,
            "X# ~ ¤b#(2,3) [truncated]");
}

// One bad ratio empties the whole caption: 1/0 fails, and the valid 3/4 is not shown alone.
TEST_F(NotationTest, RunTimeErrorGivesEmptyCaption) {
  EXPECT_EQ(Notation(2, "bbo", {1, 0, 3, 4}), "");  // a1/a2 with a2 = 0
}

// The "#" marks vanish, "@2" becomes "^2" and "{" becomes "_", while the symbols turn into words
// of the current language.
TEST_F(NotationTest, PlainText) {
  Langue = 0;
  EXPECT_EQ(TexteSimpleNotation("¤b#(2,3)"), "Bêta(2,3)");
  EXPECT_EQ(TexteSimpleNotation("¤c#@2{4"), "khi^2_4");
  EXPECT_EQ(TexteSimpleNotation("x=¤Ö{ #|V|"), "x=racine_ |V|");
  Langue = 1;
  EXPECT_EQ(TexteSimpleNotation("¤b#(2,3)"), "Beta(2,3)");
  EXPECT_EQ(TexteSimpleNotation("¤c#@2{4"), "chi^2_4");
  // The prime after "@" takes no "^", the backslash is dropped, and "¤l" passes through unchanged.
  EXPECT_EQ(TexteSimpleNotation("\\F@'#{2,3#(1.00) ¤j ¤Y ¤L ¤l"), "F'_2,3(1.00) Phi Psi Lambda ¤l");
  EXPECT_EQ(TexteSimpleNotation("¤b'#(1,2)"), "Beta'(1,2)");
}

}  // namespace
