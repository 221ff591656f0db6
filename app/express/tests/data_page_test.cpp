/*
 * Checks how the text of a data file becomes a table of subjects and typed columns. The kind of
 * each value decides the kind of its column, which in turn gives the column its mark, its type
 * word and the flag for text. Other tests cover the correction of the object counts, the sorted
 * list of distinct values and the small texts around the file. The language is passed as an
 * argument, except for the proposed file name, which relies on global words.
 */
#include "app/express/data_page.h"

#include <gtest/gtest.h>

#include "app/texts/interface_words.h"

namespace {

using Sujets = std::vector<std::vector<std::string>>;

TEST(PageDonnees, KindOfAValue) {
  struct Cas {
    const char* valeur;
    GenreObjet genre;
  };
  const Cas cas[] = {
      {"1", GenreObjet::Entier},          {" -12 ", GenreObjet::Entier},
      {"+7", GenreObjet::Entier},         {"40000", GenreObjet::Entier},
      {"2147483647", GenreObjet::Entier}, {"-2147483648", GenreObjet::Entier},
      {"2147483648", GenreObjet::Reel},   {"3000000000", GenreObjet::Reel},
      {"-2147483649", GenreObjet::Reel},  {"99999999999999999999999", GenreObjet::Reel},
      {"2.5", GenreObjet::Reel},          {".5", GenreObjet::Reel},
      {"5.", GenreObjet::Reel},           {"1E306", GenreObjet::Reel},
      {"1d-3", GenreObjet::Reel},         {"-1.5E+20", GenreObjet::Reel},
      {"'abc'", GenreObjet::Texte},       {"'12'", GenreObjet::Texte},
      {"abc", GenreObjet::Texte},         {"1E", GenreObjet::Texte},
      {".", GenreObjet::Texte},           {"-", GenreObjet::Texte},
      {"1.2.3", GenreObjet::Texte},       {"12a", GenreObjet::Texte},
      {"", GenreObjet::Texte},
  };
  for (const Cas& c : cas) EXPECT_EQ(GenreValeur(c.valeur), c.genre) << c.valeur;
}

TEST(PageDonnees, KindOfAColumnDependsOnItsOwnValues) {
  // Read the values downwards: one real among integers makes column 0 real, and a single text
  // makes columns 2 and 3 text. Without subjects the column counts as integer.
  const Sujets s = {{"1", "1", "1", "x"}, {"2.5", "2", "1E306", "2.5"}, {"3", "3", "'a'", "3"}};
  EXPECT_EQ(GenreColonne(s, 0), GenreObjet::Reel);
  EXPECT_EQ(GenreColonne(s, 1), GenreObjet::Entier);
  EXPECT_EQ(GenreColonne(s, 2), GenreObjet::Texte);
  EXPECT_EQ(GenreColonne(s, 3), GenreObjet::Texte);
  EXPECT_EQ(GenreColonne({}, 0), GenreObjet::Entier);
}

TEST(PageDonnees, TableOfTwoLinesForThreeTwoAndFourObjects) {
  const std::string texte = "1 2 3\r\n4 5 6\r\n";
  TableDonnees t = FaitTableDonnees(texte, 3, {}, 0);
  ASSERT_EQ(t.colonnes.size(), 3u);
  EXPECT_EQ(t.sujets, (Sujets{{"1", "2", "3"}, {"4", "5", "6"}}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.colonnes[i].marque, "%" + std::to_string(i + 1));
    EXPECT_EQ(t.colonnes[i].type, "Entier");
    EXPECT_EQ(t.colonnes[i].nom, "X" + std::to_string(i + 1));
  }
  EXPECT_FALSE(t.alpha);
  EXPECT_EQ(EntetesLignesDonnees(t.sujets.size(), 0), ";Objet|Type||§1|§2");
  EXPECT_EQ(EntetesLignesDonnees(0, 1), ";Object|Type|");
  EXPECT_EQ(FaitTableDonnees(texte, 3, {}, 1).colonnes[0].type, "Integer");

  // Each subject starts on a new line and what is left of its last line is dropped. With two
  // objects 3 and 6 are lost; with four, the subject takes 4 from the second line, and 5 and 6 are
  // lost.
  EXPECT_EQ(FaitTableDonnees(texte, 2, {}, 0).sujets, (Sujets{{"1", "2"}, {"4", "5"}}));
  EXPECT_EQ(FaitTableDonnees(texte, 4, {}, 0).sujets, (Sujets{{"1", "2", "3", "4"}}));
  // Empty lines and lines of blanks are passed over and do not make subjects.
  EXPECT_EQ(FaitTableDonnees("1 2\r\n\r\n   \r\n3 4\r\n\r\n", 2, {}, 0).sujets.size(), 2u);
  EXPECT_TRUE(FaitTableDonnees(texte, 0, {}, 0).colonnes.empty());
  EXPECT_TRUE(FaitTableDonnees(texte, -2, {}, 0).colonnes.empty());
}

TEST(PageDonnees, TableKindsNamesAndText) {
  const std::string texte = "1 1 40000 3000000000 'abc'\r\n2.5 1E306 1 1 'x y'\r\n";
  // The empty second name and the missing fourth and fifth ones are all replaced by "X" and the
  // column number.
  TableDonnees t = FaitTableDonnees(texte, 5, {"AGE", "", "POIDS"}, 0);
  // The mark shows the kind: "#" for a real, "%" for an integer, "$" for a text. 40000 keeps
  // column 3 integer, while 3000000000 is too large and makes column 4 real.
  const char* marques[] = {"#1", "#2", "%3", "#4", "$5"};
  const char* types[] = {"Réel", "Réel", "Entier", "Réel", "Texte"};
  const char* noms[] = {"AGE", "X2", "POIDS", "X4", "X5"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(t.colonnes[i].marque, marques[i]);
    EXPECT_EQ(t.colonnes[i].type, types[i]);
    EXPECT_EQ(t.colonnes[i].nom, noms[i]);
  }
  EXPECT_TRUE(t.alpha);
  EXPECT_EQ(t.sujets[1][4], "'x y'");
  EXPECT_EQ(MotGenre(GenreObjet::Reel, 1), "Real");
  EXPECT_EQ(MotGenre(GenreObjet::Texte, 1), "Text");
}

TEST(PageDonnees, UnclosedQuoteIsReportedAndTheLineLeftOut) {
  TableDonnees t = FaitTableDonnees("1 'ab cd\r\n2 3\r\n", 2, {}, 0);
  // The first line is dropped as a whole, its valid value 1 included, and reading goes on with the
  // next line.
  EXPECT_EQ(t.sujets, (Sujets{{"2", "3"}}));
  EXPECT_EQ(t.avis, std::vector<AvisDecoupage>{AvisDecoupage::ApostrophesNonEquilibrees});
}

TEST(PageDonnees, ObjectCounts) {
  struct Cas {
    int16_t boite;
    const char* texte;
    const char* corrige;  // nullptr: unchanged
  };
  const Cas cas[] = {
      {1, "", "1"},      {1, "0", "1"},    {1, "mot", "1"},    {1, "2000", "1000"},
      {1, "3", nullptr}, {1, "-2", nullptr}, {1, "0.4", nullptr}, {1, "1000", nullptr},
      {2, "", nullptr},  {2, "0", nullptr}, {2, "1001", "1000"}, {2, "2*600", "1000"},
  };
  for (const Cas& c : cas) {
    const auto r = CompteObjetsCorrige(c.boite, c.texte);
    if (c.corrige == nullptr)
      EXPECT_FALSE(r.has_value()) << c.boite << " " << c.texte;
    else
      EXPECT_EQ(r.value_or("?"), c.corrige) << c.boite << " " << c.texte;
  }
}

TEST(PageDonnees, DistinctValuesNumbersByValueThenTexts) {
  const Sujets s = {{"10"}, {"2"}, {"b"}, {"2"}, {"-1.5"}, {"'a'"}, {"1E2"}, {"b"}, {"2.0"}};
  // Equal texts are merged but equal values are not: "2" appears once and "2.0" stays beside it.
  // Numbers are sorted by value, so 10 comes before 1E2, and the texts follow.
  EXPECT_EQ(TrieValeursObjet(s, 0),
            (std::vector<std::string>{"-1.5", "2", "2.0", "10", "1E2", "'a'", "b"}));
  EXPECT_TRUE(TrieValeursObjet(s, 3).empty());
}

TEST(PageDonnees, FirstLineQuestionAndProposedName) {
  EXPECT_EQ(PremiereLigneDonnees("1 2 3\r\n4 5 6\r\n"), "1 2 3");
  // A line without its CR LF does not count as a first line, so the result is empty.
  EXPECT_EQ(PremiereLigneDonnees("1 2 3"), "");
  EXPECT_TRUE(DemandeConversionDonnees("1 2 3"));
  EXPECT_TRUE(DemandeConversionDonnees("1\t2\r\n"));
  EXPECT_FALSE(DemandeConversionDonnees("1 2\r\n"));
  Langue = 0;
  // The default words are loaded for the language just set, and the proposed name is built from
  // them, so this comes before the check.
  InitialiseMotsDefaut();
  EXPECT_EQ(NomProposeDonnees(2), "sansnomZadovud2.don");
}

}  // namespace
