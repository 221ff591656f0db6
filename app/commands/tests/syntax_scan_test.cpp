/*
 * Checks AnalyseSyntaxe, which cuts a program into coloured spans and reports a fault with the
 * wrong name and a caret position, and EstCommandeValide, which answers 0 for a command admitted
 * in a paragraph and -1 otherwise. The scan tests run in both languages, building their programs
 * from the keyword table so that one text serves for each. Langue, which the messages follow, and
 * LangueMotsCles, which the keywords follow, are separate globals and are both set.
 */
#include "app/commands/command_lists.h"
#include "app/commands/syntax_scan.h"

#include <gtest/gtest.h>

#include "app/texts/interface_words.h"

namespace {

class Scan : public ::testing::TestWithParam<int16_t> {
 protected:
  void SetUp() override {
    Langue = LangueMotsCles = GetParam();
    InitialiseMotsCles();
  }
  void TearDown() override {
    Langue = LangueMotsCles = 0;
    InitialiseMotsCles();
  }
  // Indices 1 and 2 are used below for the problem and the objects paragraphs.
  std::string P(int n) { return MotsCles[n]; }
};

// The colour of the span that starts at position, -1 when none does.
int16_t CouleurA(const AnalyseSyntaxique& r, int32_t position) {
  // The spans are searched because they are not in text order: a comment at the end of the text
  // can be zones[0], as a test below shows.
  for (const auto& z : r.zones)
    if (z.debut == position) return z.couleur;
  return -1;
}

TEST_P(Scan, ParagraphNames) {
  const std::string good[] = {"$PROB", P(1), "$probl"};
  for (const std::string& name : good) {
    const auto r = AnalyseSyntaxe(name + "\r\n$/\r\n$STOP$/");
    EXPECT_EQ(r.faute, FauteSyntaxe::Aucune) << name;
    EXPECT_EQ(CouleurA(r, 0), kBleu) << name;
    EXPECT_EQ(r.zones.back().couleur, kBleu);
    EXPECT_EQ(r.zones.back().longueur, 7);  // "$STOP$/" with no line break after it
  }
  const std::string bad[] = {"$PRO", P(1) + "S", "$COMM", "$BAYES"};
  for (const std::string& name : bad) {
    // "$PRO" is too short and the name with an "S" too long; both stand first in their text. The
    // other two come after a valid first paragraph, so that they are judged by their name and not
    // as a wrong beginning.
    const std::string text = name == "$PRO" || name == P(1) + "S" ? name + "\r\n$/" : P(1) + "\r\n$/\r\n" + name;
    const auto r = AnalyseSyntaxe(text);
    ASSERT_EQ(r.faute, FauteSyntaxe::Paragraphe) << name;
    EXPECT_EQ(r.nomFautif, name);
    EXPECT_TRUE(r.zones.back().faute);
    EXPECT_EQ(r.zones.back().couleur, kRouge);
    // The caret is left just after the faulty name.
    EXPECT_EQ(r.curseur, static_cast<int32_t>(text.rfind(name) + name.size()));
  }
}

TEST_P(Scan, FirstParagraphMessageAndTheCheckGoesOn) {
  // Starting with the objects paragraph only raises a flag; the scan continues and still finds the
  // unknown command in the paragraph after it.
  const auto r = AnalyseSyntaxe(P(2) + " " + P(motcle::kMaximum) + "=1;\r\n$/\r\n" + P(1) + " XX;");
  EXPECT_TRUE(r.premierParagraphe);
  EXPECT_EQ(r.faute, FauteSyntaxe::Commande);
  EXPECT_EQ(r.nomFautif, "XX");
}

TEST_P(Scan, CommentsQuotesAndParentheses) {
  const std::string text = P(1) + " " + P(motcle::kTitre) + "='a b';\r\n# last";
  const auto r = AnalyseSyntaxe(text);
  EXPECT_EQ(r.faute, FauteSyntaxe::Aucune);
  EXPECT_EQ(CouleurA(r, static_cast<int32_t>(text.find('\''))), kMagenta);
  const size_t last = text.rfind('#');
  EXPECT_EQ(CouleurA(r, static_cast<int32_t>(last)), kCyan);
  EXPECT_EQ(r.zones[0].longueur, static_cast<int32_t>(text.size() - last));

  const auto lone = AnalyseSyntaxe(P(1) + " TITRE='x;");
  EXPECT_EQ(lone.faute, FauteSyntaxe::Apostrophes);
  // The blank, "TITRE", "=" and the apostrophe make eight characters, so the caret stands just
  // after the unclosed apostrophe.
  EXPECT_EQ(lone.curseur, static_cast<int32_t>(P(1).size() + 8));
  EXPECT_EQ(AnalyseSyntaxe(P(1) + "\r\n$OBJ\r\nMAX((A) = 2;").faute, FauteSyntaxe::Parentheses);
}

TEST_P(Scan, ObjectsCommands) {
  // A shortened keyword may stop at "MAXI", but its letters must follow the full word, so "MAXIMA"
  // fails.
  struct Case {
    std::string command;
    bool ok;
  } cases[] = {{"MAX(A) = 2;", true}, {"MAXI = 2;", true}, {"MAXIMUM = 2;", true}, {"MAXIMA = 2;", false},
               {P(motcle::kNoms) + " = A, B;", true}};
  for (const Case& c : cases) {
    const std::string text = P(1) + "\r\n$/\r\n" + P(2) + "\r\n " + c.command + "\r\n$/";
    const auto r = AnalyseSyntaxe(text);
    EXPECT_EQ(r.faute == FauteSyntaxe::Aucune, c.ok) << c.command;
    // Coloured at its own place.
    EXPECT_GE(CouleurA(r, static_cast<int32_t>(text.find(c.command))), 0) << c.command;
  }
}

TEST_P(Scan, ValuesAreNotChecked) {
  const auto r = AnalyseSyntaxe(P(1) + " " + P(motcle::kFichier) + " = $ZZ 'x';\r\n$/");
  EXPECT_EQ(r.faute, FauteSyntaxe::Paragraphe);  // a "$" ends a value
  EXPECT_EQ(AnalyseSyntaxe(P(1) + " " + P(motcle::kFichier) + " = anything ( ) at all;\r\n$/").faute,
            FauteSyntaxe::Aucune);
}

// The fault lies beyond 40000 characters, more than a 16-bit signed position can hold (32767), and
// the caret must still be exact.
TEST_P(Scan, LongTextCheckedToItsEnd) {
  std::string text = P(1) + "\r\n";
  while (text.size() < 40000) text += P(motcle::kTitre) + "='abcdefghij';\r\n";
  text += "$/\r\n$ZZ";
  const auto r = AnalyseSyntaxe(text);
  EXPECT_EQ(r.faute, FauteSyntaxe::Paragraphe);
  EXPECT_EQ(r.curseur, static_cast<int32_t>(text.size()));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Scan, ::testing::Values(0, 1));

TEST(CommandCheck, NoPrefixes) {
  LangueMotsCles = 0;
  InitialiseMotsCles();
  EXPECT_EQ(EstCommandeValide("NOBREF", 1), 0);
  EXPECT_EQ(EstCommandeValide("NOCOEFFICIENTS", 7), 0);
  EXPECT_EQ(EstCommandeValide("NOLIMITES", 7), 0);
  // NOMS begins with "NO" but is a command itself, so the prefix must not be cut off blindly.
  EXPECT_EQ(EstCommandeValide("NOMS", 2), 0);
  EXPECT_EQ(EstCommandeValide("FORMULESX", 7), -1);
  // A known command is refused in a paragraph that does not admit it.
  EXPECT_EQ(EstCommandeValide("FORMAT", 4), -1);
}

// Every command the command window's lists insert passes the check of its
// paragraph (the transformations' bodies are not checked), in both languages.
TEST(CommandCheck, EveryListedCommandPasses) {
  // Translates the order of the command lists into the paragraph numbers of the check:
  // "$SAUVEGARDE" is fourth in the lists but has number 5, and "$TRANSFORMATIONS" is fifth with
  // number 4.
  constexpr int16_t kNumeros[kNombreParagraphesListe] = {1, 2, 3, 5, 4, 6, 7};
  for (int16_t langue : {0, 1}) {
    LangueMotsCles = langue;
    InitialiseMotsCles();
    for (int p = 0; p < kNombreParagraphesListe; ++p) {
      if (kNumeros[p] == 4) continue;
      for (const std::string& c : CommandesParagraphe(p))
        EXPECT_EQ(EstCommandeValide(c, kNumeros[p]), 0) << langue << " " << NomParagrapheListe(p) << " " << c;
    }
  }
}

TEST(CommandCheck, Messages) {
  Langue = 1;
  EXPECT_EQ(MessagePremierParagraphe(), "commands do not bvegin with a paragraph");
  EXPECT_EQ(MessageSyntaxe(FauteSyntaxe::Paragraphe), "Bad name of paragraph:");
  Langue = 0;
  EXPECT_EQ(MessageSyntaxe(FauteSyntaxe::Commande), "nom de commande incorrect:");
}

}  // namespace
