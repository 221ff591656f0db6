#include "app/commands/command_lists.h"

#include <gtest/gtest.h>

#include "app/texts/interface_words.h"

namespace {

class CommandLists : public ::testing::Test {
 protected:
  // Each test starts and ends with the French keywords, whichever ran before.
  void SetUp() override { Mots(0); }
  void TearDown() override { Mots(0); }
  static void Mots(int16_t langue) {
    LangueMotsCles = langue;
    InitialiseMotsCles();
  }
};

TEST_F(CommandLists, EveryParagraphListsItsCommandsToTheLast) {
  struct Cas {
    int16_t langue;
    std::vector<std::pair<size_t, std::string>> fins;  // count and last command
  };
  const Cas cas[] = {
      {0, {{8, "SUJETS"}, {9, "COMPLETS"}, {4, "NOMS"}, {3, "FORMAT"}, {4, "BOUCLE DO_"}, {17, "GMAXIMUM"},
           {17, "LIMITES"}}},
      {1, {{8, "SUBJECTS"}, {9, "COMPLETE"}, {4, "NAMES"}, {3, "FORMAT"}, {4, "BOUCLE DO_"}, {17, "GMAXIMUM"},
           {17, "LIMITS"}}},
  };
  for (const Cas& c : cas) {
    Mots(c.langue);
    for (int i = 0; i < kNombreParagraphesListe; ++i) {
      const auto commandes = CommandesParagraphe(i);
      ASSERT_EQ(commandes.size(), c.fins[size_t(i)].first) << c.langue << " " << i;
      EXPECT_EQ(commandes.back(), c.fins[size_t(i)].second);
      for (const auto& m : commandes) EXPECT_FALSE(m.empty());
    }
    EXPECT_EQ(CommandesParagraphe(4).front(), c.langue == 0 ? "créer" : "create");
    EXPECT_EQ(CommandesParagraphe(6)[7], "PFORMAT");
  }
  EXPECT_TRUE(CommandesParagraphe(7).empty());
  EXPECT_EQ(BaseAideCommandes(0), 1001);
  EXPECT_EQ(BaseAideCommandes(6), 1121);
  EXPECT_EQ(AideParagraphe(5), 1100);
}

TEST_F(CommandLists, ListedParagraphsInTheirOrder) {
  Mots(1);
  const char* noms[] = {"$PROBLEM", "$OBJECTS", "$CATEGORIES", "$SAVE", "$TRANSFORMATIONS", "$DESIGN",
                        "$COMPARISONS"};
  for (int i = 0; i < kNombreParagraphesListe; ++i) EXPECT_EQ(NomParagrapheListe(i), noms[i]);
}

TEST_F(CommandLists, ParagraphOfTheCaret) {
  const std::string t = "$PROB TITRE='x';\r\n$/\r\n$DESIGN USE=A;\r\n$COMM C=1;\r\n$/\r\n$STOP$/";
  auto at = [&](const std::string& mark, int shift = 0) { return int32_t(t.find(mark)) + shift; };
  struct Cas {
    int32_t caret;
    int expected;
  };
  const Cas cas[] = {
      {0, 0},                       // on the "$" itself
      {at("TITRE"), 0},
      {at("$/") + 2, 0},            // just after an end mark: the paragraph before
      {at("SIGN"), 5},              // inside "$DESIGN"
      {at("$DESIGN"), 5},           // the "$" just after the caret
      {at("$COMM") + 2, -1},        // a header paragraph selects nothing
      {at("C=1"), -1},
      {int32_t(t.size()), -1},      // "$STOP$/", "$/", "$COMM": the look-back ends at "$COMM"
  };
  for (const Cas& c : cas) EXPECT_EQ(ParagrapheDuCurseur(t, c.caret), c.expected) << c.caret;
  // Three end marks at most are passed over.
  EXPECT_EQ(ParagrapheDuCurseur("$OBJ A;$/$/$/$/x", 15), -1);
  EXPECT_EQ(ParagrapheDuCurseur("$OBJ A;$/$/$/x", 13), 1);
  EXPECT_EQ(ParagrapheDuCurseur("$plan", 3), 5);
  EXPECT_EQ(ParagrapheDuCurseur("", 0), -1);
  // Positions count UTF-16 units, as the editor does.
  EXPECT_EQ(ParagrapheDuCurseur("$SAUV T='é';$TRA", 12), 4);
}

TEST_F(CommandLists, NewProgramAndSavedText) {
  EXPECT_EQ(TexteNouveauProgramme(), "$PROBLEME\r\n\r\n$/\r\n$STOP$/");
  Mots(1);
  EXPECT_EQ(TexteNouveauProgramme(), "$PROBLEM\r\n\r\n$/\r\n$STOP$/");
  EXPECT_EQ(TexteCommandesSauvegarde("\tX = ?;\r\n\tY = ? ;\r\nT='?';"), "    X = ;\r\n    Y = ;\r\nT='?';");
}

}  // namespace
