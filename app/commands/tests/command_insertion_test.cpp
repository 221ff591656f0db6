/*
 * Checks the helpers that put a command into a program's text: finding a command already written,
 * deciding whether a paragraph must be created, choosing the place and the text to insert,
 * cleaning an answer and choosing what to ask. Most tests run a table of small programs, each with
 * a caret or start position and the exact result. Offsets count "\r\n" as two characters. The
 * keyword language is shared state, so the fixture sets it to 0 before and after each test.
 */
#include "app/commands/command_insertion.h"

#include <QString>
#include <gtest/gtest.h>

#include <vector>

#include "app/support/list_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// LangueMotsCles and the keyword table outlive a test, so without the reset in TearDown the
// vocabulary test, which ends in language 1, would hand its keywords to whichever test runs next.
class CommandInsertion : public ::testing::Test {
 protected:
  void SetUp() override { Mots(0); }
  void TearDown() override { Mots(0); }
  // InitialiseMotsCles takes no argument, so the language has to be stored before the call.
  static void Mots(int16_t langue) {
    LangueMotsCles = langue;
    InitialiseMotsCles();
  }
};

// Turns a selection into the words it covers, so that a failing case shows text instead of
// offsets. A negative debut means that nothing was found. The cut is made on a QString, which
// makes debut and longueur count UTF-16 units rather than bytes.
std::string Choisi(const std::string& text, SelectionTexte s) {
  if (s.debut < 0) return "<rien>";
  return QString::fromStdString(text).mid(s.debut, s.longueur).toStdString();
}

TEST_F(CommandInsertion, FindsTheCommandThatBeginsACommandOfTheParagraph) {
  struct Cas {
    std::string texte, commande, paragraphe;
    int32_t depart;
    std::string attendu;
  };
  // Sixty characters of comment before "$PLAN" make raw offsets differ widely from offsets in a
  // text stripped of its comments, so mixing the two would break the case that uses it.
  const std::string comm(60, 'x');
  // In the case without ";", the closing "$" is at offset 26 and the last character kept is the
  // "0" at 23. In the last case the first GMAXIMUM begins at offset 11, so a start of 13 is
  // already past its first letter and the second one is found.
  const Cas cas[] = {
      {"$PROBLEME\r\n    FORMAT = (A8);\r\n$/", "FORMAT", "$PROBLEME", 1, "FORMAT = (A8);"},
      // Lower case in the program, and the first four letters only.
      {"$probleme\r\n    form = libre;\r\n$/", "FORMAT", "$PROBLEME", 1, "form = libre;"},
      {"$PROBLEME\r\n    NOBREF;\r\n$/", "BREF", "$PROBLEME", 1, "NOBREF;"},
      {"$PROBLEME\r\n    TITRE = 'x';  NO BREF;\r\n$/", "BREF", "$PROBLEME", 1, "NO BREF;"},
      // Without ";" the command stops three characters before the next "$".
      {"$PLAN\r\n    GMAXIMUM = 20\r\n$/", "GMAXIMUM", "$PLAN", 1, "GMAXIMUM = 20"},
      // The letters inside another command's value are no command.
      {"$PLAN\r\n    VNOMS = OCCASIONS;\r\n$/", "OCCASIONS", "$PLAN", 1, "<rien>"},
      {"$PLAN\r\n    VNOMS = A, OCCASIONS;\r\n$/", "OCCASIONS", "$PLAN", 1, "<rien>"},
      // Long comments and blank lines before the paragraph do not shift the test.
      {"$PROBLEME  # " + comm + "\r\n\r\n\r\n    TITRE = 'x';\r\n$/\r\n$PLAN\r\n    VNOMS = OCCASIONS;\r\n$/",
       "OCCASIONS", "$PLAN", 1, "<rien>"},
      {"$PLAN\r\n    VNOMS = A;\r\n    OCCASIONS = 3;\r\n$/", "OCCASIONS", "$PLAN", 1, "OCCASIONS = 3;"},
      // Only in the selected paragraph, and "$COMM" is never a comparisons paragraph.
      {"$PROBLEME\r\n    FORMAT = LIBRE;\r\n$/\r\n$SAUVEGARDE\r\n    FICHIER = 'a';\r\n$/", "FORMAT", "$SAUVEGARDE",
       1, "<rien>"},
      {"$COMM\r\n    TABLE;\r\n$/", "TABLE", "$COMPARAISONS", 1, "<rien>"},
      // From the start position on.
      {"$PLAN\r\n    GMAXIMUM = 1;\r\n    GMAXIMUM = 2;\r\n$/", "GMAXIMUM", "$PLAN", 13, "GMAXIMUM = 2;"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Choisi(c.texte, OccurrenceCommande(c.texte, c.commande, c.paragraphe, c.depart)), c.attendu)
        << c.texte;
}

TEST_F(CommandInsertion, ANewParagraphWhenTheCaretIsNotInsideOneOfThatKind) {
  // Offset 33 is the empty line inside "$PLAN", so only a paragraph of another kind has to be
  // created there. The end of the text lies after the closing "$/", so even "$PLAN" needs a new
  // paragraph.
  const std::string t = "$PROBLEME\r\n    BREF;\r\n$/\r\n$PLAN\r\n\r\n$/\r\n";
  EXPECT_FALSE(CreerParagrapheAuCurseur(t, 33, "$PLAN"));
  EXPECT_TRUE(CreerParagrapheAuCurseur(t, 33, "$PROBLEME"));
  EXPECT_TRUE(CreerParagrapheAuCurseur(t, int32_t(t.size()), "$PLAN"));
}

TEST_F(CommandInsertion, WhereANewCommandGoes) {
  struct Cas {
    std::string texte;
    int32_t curseur;
    std::string paragraphe;
    bool creer;
    int32_t position;
    std::string insere;
  };
  const std::string plan = "$PLAN\r\n\r\n$/";
  // It is 26 characters long and ends with a line break, so a caret at its size stands on an empty
  // last line.
  const std::string fin = "$PROBLEME\r\n    BREF;\r\n$/\r\n";
  // The indentation is completed to four blanks: a line that already has two receives two more. A
  // new "$PLAN" or "$COMPARAISONS" is preceded by a "$/" line, a new "$OBJETS" is not.
  const Cas cas[] = {
      {plan, 7, "$PLAN", false, 7, "    GMAXIMUM = 20;"},
      {"$PLAN\r\n  \r\n$/", 9, "$PLAN", false, 9, "  GMAXIMUM = 20;"},
      // After a command on the same line, a line break first.
      {"$PLAN\r\n    UTILES = A;\r\n$/", 22, "$PLAN", false, 22, "\r\n    GMAXIMUM = 20;"},
      {fin, int32_t(fin.size()), "$PLAN", true, int32_t(fin.size()), "$/\r\n$PLAN\r\n    GMAXIMUM = 20;"},
      // On a blank line the header goes to the line's start.
      {fin + "   ", int32_t(fin.size()) + 3, "$PLAN", true, int32_t(fin.size()), "$/\r\n$PLAN\r\n    GMAXIMUM = 20;"},
      {fin, int32_t(fin.size()), "$OBJETS", true, int32_t(fin.size()), "$OBJETS\r\n    GMAXIMUM = 20;"},
      {"$PROBLEME\r\n    BREF;", 20, "$COMPARAISONS", true, 20, "\r\n$/\r\n$COMPARAISONS\r\n    GMAXIMUM = 20;"},
  };
  for (const Cas& c : cas) {
    const Insertion r = InsertionCommande(c.texte, c.curseur, c.paragraphe, c.creer, "GMAXIMUM = 20;");
    // The position is checked apart from the text because it can leave the caret: with three
    // blanks after fin the caret is at 29, but the header goes in at 26.
    EXPECT_EQ(r.position, c.position) << c.texte;
    EXPECT_EQ(r.texte, c.insere) << c.texte;
  }
}

TEST_F(CommandInsertion, AnswersAreCleanedAndWrittenByKind) {
  EXPECT_EQ(TexteCommande(1, "BREF", NettoieReponse("NO BREF", "BREF"), false), "NOBREF;");
  // Kind 3 writes "NAME = value;", and the cleaning drops the blanks, the empty item and the "?".
  // Kind 4 keeps the object list next to the name, and kind 0 further down writes nothing.
  EXPECT_EQ(TexteCommande(3, "UTILES", NettoieReponse(" A, B,  ,? ", "UTILES"), false), "UTILES = A,B;");
  EXPECT_EQ(TexteCommande(4, "MAXIMUM", NettoieReponse("(A,B) = 9", "MAXIMUM"), false), "MAXIMUM(A,B) = 9;");
  EXPECT_EQ(NettoieReponse("'a b;'", "FICHIER"), "'a b'");
  // Empty parentheses are dropped for LIMITES but kept for FORMAT, so the cleaning depends on the
  // command's name.
  EXPECT_EQ(NettoieReponse("A()B", "LIMITES"), "AB");
  EXPECT_EQ(NettoieReponse("()", "FORMAT"), "()");
  EXPECT_EQ(NettoieReponse("=", "LIMITES"), " = ");
  // The last of these is what cleaning a lone "=" gives, so an answer without a value counts as
  // empty, while "0" is a value.
  for (const char* vide : {"", "''", " = "}) EXPECT_TRUE(ReponseVide(vide));
  EXPECT_FALSE(ReponseVide("0"));
  // Continuation lines are indented; tabs go.
  EXPECT_EQ(TexteCommande(3, "LIMITES", "1,\t2,\r\n3", false), "LIMITES = 1,2,\r\n       3;");
  // With the last argument true the second line gets no indentation, because the transformation
  // templates bring their own.
  EXPECT_EQ(TexteCommande(1, "IF THEN", "a\r\nb", true), "a\r\nb;");
  EXPECT_EQ(TexteCommande(0, "créer", "", true), "");
  EXPECT_EQ(TitreEntreApostrophes("l'effet"), "'l''effet'");
  // A title already between apostrophes is not doubled again, and what follows its closing
  // apostrophe is dropped.
  EXPECT_EQ(TitreEntreApostrophes(" 'l''effet' ,"), "'l''effet'");
}

TEST_F(CommandInsertion, WhatEachCommandAsks) {
  // The caret is at the end, inside an open "$PLAN". The choices expected below come from other
  // commands of this text: NOMS feeds UTILES of "$OBJETS", that UTILES feeds the one of "$PLAN",
  // and ONOMS feeds OSTRUCTURE.
  const std::string t =
      "$PROBLEME\r\n    TITRE = 'l''effet';\r\n$/\r\n$OBJETS\r\n    NOMS = A, B, C;\r\n    UTILES = A, B;\r\n$/\r\n"
      "$PLAN\r\n    ONOMS = T;\r\n";
  const int32_t c = int32_t(t.size());
  QuestionCommande q = QuestionPourCommande("TITRE", "$PROBLEME", "TITRE = 'l''effet';", t, c);
  EXPECT_EQ(q.demande, Demande::Liste);
  // valeur keeps the title as written in the program, while modele has lost the outer apostrophes
  // and the doubling.
  EXPECT_EQ(q.valeur, "'l''effet'");
  EXPECT_EQ(q.modele, "l'effet");
  EXPECT_EQ(QuestionPourCommande("BREF", "$PROBLEME", "", t, c).demande, Demande::Binaire);
  q = QuestionPourCommande("GMAXIMUM", "$PLAN", "GMAXIMUM = 20;", t, c);
  EXPECT_EQ(q.demande, Demande::Entier);
  EXPECT_EQ(q.genreListe, -1);
  EXPECT_EQ(q.valeur, "20");
  EXPECT_EQ(QuestionPourCommande("GARANTIE", "$COMPARAISONS", "", t, c).genreListe, 0);
  EXPECT_EQ(QuestionPourCommande("OBJETS", "$PROBLEME", "", t, c).demande, Demande::Entier);
  // The same keyword asks for a number in "$PROBLEME" and for a list in "$SAUVEGARDE", so the
  // paragraph must be passed along with the name.
  q = QuestionPourCommande("OBJETS", "$SAUVEGARDE", "", t, c);
  EXPECT_EQ(q.demande, Demande::Liste);
  EXPECT_EQ(q.choix, "A, B");
  EXPECT_EQ(QuestionPourCommande("UTILES", "$OBJETS", "", t, c).choix, "A, B, C");
  EXPECT_EQ(QuestionPourCommande("UTILES", "$PLAN", "", t, c).choix, "A, B");
  q = QuestionPourCommande("GSYMBOLES", "$PLAN", "", t, c);
  EXPECT_EQ(std::vector<int16_t>({q.genreListe, q.majuscules, q.tous, q.etiquette, q.boite}),
            std::vector<int16_t>({2, 0, -1, -1, 0}));
  q = QuestionPourCommande("VNOMS", "$PLAN", "", t, c);
  EXPECT_EQ(std::vector<int16_t>({q.etiquette, q.boite}), std::vector<int16_t>({0, -1}));
  q = QuestionPourCommande("OSTRUCTURE", "$PLAN", "", t, c);
  EXPECT_EQ(q.demande, Demande::ObjetsValeurs);
  EXPECT_EQ(q.legendeObjets, "ONOM");
  EXPECT_EQ(q.choix, "T");
  EXPECT_EQ(q.genreListe, -1);
  q = QuestionPourCommande("MAXIMUM", "$OBJETS", "MAXIMUM (A, B) = 9;", t, c);
  EXPECT_EQ(q.genre, 4);
  EXPECT_EQ(q.objets, "A, B");
  EXPECT_EQ(q.valeur, "9");
  EXPECT_EQ(QuestionPourCommande("NOMS", "$OBJETS", "", t, c).demande, Demande::Liste);
  EXPECT_EQ(QuestionPourCommande("NOMS", "$CATEGORIES", "", t, c).demande, Demande::ObjetsValeurs);
  EXPECT_EQ(QuestionPourCommande("LABEL", "$OBJETS", "", t, c).genreListe, 1);
  EXPECT_EQ(QuestionPourCommande("FICHIER", "$PROBLEME", "", t, c).demande, Demande::Fichier);
  EXPECT_EQ(QuestionPourCommande("PFORMAT", "$COMPARAISONS", "", t, c).demande, Demande::Format);
  EXPECT_EQ(QuestionPourCommande("KALDER", "$PLAN", "", t, c).demande, Demande::Kalder);
  // Kind 0 asks for a paragraph only, which agrees with TexteCommande writing an empty text for
  // it.
  q = QuestionPourCommande("créer", "$TRANSFORMATIONS", "", t, c);
  EXPECT_TRUE(q.creerParagraphe);
  EXPECT_EQ(q.genre, 0);
  q = QuestionPourCommande("IF THEN", "$TRANSFORMATIONS", "", t, c);
  EXPECT_EQ(q.genre, 1);
  EXPECT_EQ(q.demande, Demande::Aucune);
}

TEST_F(CommandInsertion, TransformationTemplates) {
  const std::string b20(20, ' ');
  EXPECT_EQ(ModeleTransformation("IF THEN"), "IF (" + b20 + ") THEN\r\n" + b20 + ";\r\n    ENDIF");
  EXPECT_EQ(ModeleTransformation("IF THEN ELSE"),
            "IF (" + b20 + ") THEN\r\n" + b20 + ";\r\n      ELSE\r\n" + b20 + ";\r\n    ENDIF");
  EXPECT_EQ(ModeleTransformation("BOUCLE DO_"), "DO_  a = b > c : d;\r\n" + b20 + ";\r\n    ENDDO");
  // The first line takes 30 characters and the second 21, each followed by a two-character line
  // break, so "    ENDIF" starts at 55.
  EXPECT_EQ(TexteCommande(1, "IF THEN", ModeleTransformation("IF THEN"), true).substr(55), "    ENDIF;");
}

// Offers the AddItem, Clear, ListCount and List members of a list control in memory, so that
// RemplitListeDernierCompris can fill it without a window. List does not check its index.
struct Liste {
  std::vector<std::string> items;
  void AddItem(const std::string& s) { items.push_back(s); }
  void Clear() { items.clear(); }
  int ListCount() const { return int(items.size()); }
  std::string List(int i) const { return items[size_t(i)]; }
};

TEST_F(CommandInsertion, FormulaVocabularyAsTheListShowsIt) {
  // Only two words change with the language, ORD/INT and MOY/MEA, the latter also in its "-" form.
  // The comparison covers the order of the entries too.
  for (int16_t langue : {0, 1}) {
    Mots(langue);
    const std::string ord = langue == 0 ? "ORD" : "INT", moy = langue == 0 ? "MOY" : "MEA";
    Liste l;
    std::string texte = VocabulaireFormules(), separateur;
    RemplitListeDernierCompris(l, texte, separateur, 0, -1, 0);
    const std::vector<std::string> attendu = {"E:",  "N:",  "EE:", "EN:", "NN:", "NE:",  "/",    ".",
                                              "(",   "*",   ",",   "&",   "_",   "?",    "HEL",  ord,
                                              moy,   "LIN", "PRO", "QUA", "CUB", "DEG4", "REG4", "-" + moy,
                                              "-LIN", "-QUA", "-CUB", "-PRO", "-DEG4", "-REG4"};
    EXPECT_EQ(l.items, attendu);
  }
}

}  // namespace
