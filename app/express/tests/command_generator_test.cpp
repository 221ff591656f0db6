/*
 * Checks the command text generated from a window filled in memory. Each test starts from the same
 * worked example, changes a few boxes, generates, and then looks for whole lines or for the first
 * line with a given keyword. Generation also writes corrected values back into some boxes, so a
 * window is an input and an output, and most cases build a new one. The keyword language is global
 * state that the fixture resets around each test. A refused generation gives an empty text and
 * fills the refusal.
 */
#include "app/express/command_generator.h"

#include <gtest/gtest.h>

#include "app/express/tests/express_stand_in.h"
#include "app/texts/interface_words.h"

namespace {

class GenerateurTest : public ::testing::Test {
 protected:
  // The keyword language outlives a test, so it is put back to 0 on both sides; otherwise the
  // English half of the worked example could leak into the next test.
  void SetUp() override { Langue(0); }
  void TearDown() override { Langue(0); }
  // What the last generation refused, for its window to tell.
  std::optional<RefusExpress> refus_;
  static void Langue(int16_t l) {
    LangueMotsCles = l;
    // Setting the language number is not enough here: the keyword table is filled again after each
    // change, before any text is generated.
    InitialiseMotsCles();
  }

  // The worked example: three objects grp, t1, t2, one group factor on grp,
  // two occasions in t1 and t2, one occasion factor, two formula lines.
  static FenetreExpressTest Exemple() {
    FenetreExpressTest w;
    w.T("Caption") = "'Zadovud ZEP 1' - essai.xpw";
    w.T("CadreFichier") = "f&Ichier de données";
    w.T("TxtTitre") = "Essai";
    w.T("TxtFichier") = "C:\\DATA\\ESSAI.DON";
    w.T("TxtObjets", 1) = "3";
    w.Ligne(1, 0, {"", "nom"});
    // The cells are, in order, the mark with the object number, the name, a cell left empty, the
    // codes, the missing value, the minimum and the maximum.
    w.Ligne(1, 1, {"%1", "grp", "", "1,2", "1E+306", "-1E+306", "1E+306"});
    w.Ligne(1, 2, {"#2", "t1", "", "", "1E+306", "-1E+306", "1E+306"});
    w.Ligne(1, 3, {"#3", "t2", "", "", "1E+306", "-1E+306", "1E+306"});
    w.T("TxtRangG", 1) = "1";
    w.T("TxtLG", 1) = "G";
    w.T("TxtCodesG", 1) = "1,2";
    w.T("TxtLabelsG", 1) = "a b";
    w.T("TxtOccasions") = "2";
    // Ranks 2 and 3 point at t1 and t2, while the group factor uses rank 1, which is grp; hence
    // UTILES = grp,t1,t2.
    w.T("TxtRangsOccasions") = "2,3";
    w.T("TxtLO", 1) = "T";
    w.T("TxtOStructure", 1) = "1,2";
    w.T("TxtVariables", 1) = "1";
    w.T("TxtVariables", 2) = "0";
    w.T("TxtGMaximum") = "500";
    w.T("TxtFormules") = "G\r\nT";
    w.T("TxtGarantie") = "0.90";
    return w;
  }

  static std::vector<std::string> Lignes(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // Only CR LF ends a line. At the end of the loop start stands just past the last CR LF, so any
    // text left over fails the check below.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      out.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text must end with CR LF";
    return out;
  }
  // The first line that begins with prefix after its four blanks, or "".
  static std::string Ligne(const std::string& text, const std::string& prefix) {
    // The first match wins, and a prefix is accepted with or without the four blanks. An empty
    // result is how the tests state that a keyword was not written.
    for (const std::string& l : Lignes(text))
      if (l.starts_with("    " + prefix) || l.starts_with(prefix)) return l;
    return {};
  }
  // Compares whole lines, so the four blanks, the spacing around "=" and the final semicolon are
  // all part of what is expected.
  static bool Contient(const std::string& text, const std::string& line) {
    for (const std::string& l : Lignes(text))
      if (l == line) return true;
    return false;
  }
};

// The complete expected text, in paragraph order. Options left unset show both defaults: BREF and
// COMPLETS appear bare, while DONNEES, ANOVA and others get the NO prefix. The two formula lines
// are joined by "?" and the second is indented by eight blanks.
const char* const kExempleFrancais =
    "$PROBLEME\r\n    TITRE = 'Essai';\r\n    FICHIER = 'C:\\DATA\\ESSAI.DON';\r\n    OBJETS = 3;\r\n"
    "    ADD = 0;\r\n    NODONNEES;\r\n    BREF;\r\n$OBJETS\r\n    NOMS = grp,t1,t2;\r\n"
    "    MANQUANT = 1E+306,1E+306,1E+306;\r\n    MINIMUM = -1E+306,-1E+306,-1E+306;\r\n"
    "    MAXIMUM = 1E+306,1E+306,1E+306;\r\n    COMPLETS;\r\n$CATEGORIES\r\n    NOMS(grp) = a b;\r\n"
    "    CODES(grp)=1,2;\r\n$/\r\n$PLAN\r\n    UTILES = grp,t1,t2;\r\n    OCCASIONS = 2;\r\n"
    "    GFACTEURS = 1;\r\n    GSYMBOLES = G;\r\n    OFACTEURS = 1;\r\n    ONOMS = T;\r\n"
    "    OSYMBOLES = T;\r\n    OSTRUCTURE(T) = 1,2;\r\n    DEPENDANTES = 1;\r\n    COVARIABLES = 0;\r\n"
    "    VNOMS = variable;\r\n    NOSTATISTIQUES;\r\n    GMAXIMUM = 500;\r\n$/\r\n$COMPARAISONS\r\n"
    "    FORMULES = G?\r\n        T;\r\n    NOPARTITION;\r\n    NOTABLE;\r\n    DESCRIPTION = RIEN;\r\n"
    "    NOPROTOCOLE;\r\n    NODISCRIMINANTE;\r\n    NOUNIVARIE;\r\n    NOMULTIVARIE;\r\n"
    "    NOSPECIFIQUE;\r\n    NOANOVA;\r\n    GARANTIE = 0.90;\r\n    NOFREQUENTISTE;\r\n$/\r\n$STOP$/\r\n";

// The same window in the other keyword language: only the keywords and option words differ, while
// names, codes and numbers stay as they were typed.
const char* const kExempleAnglais =
    "$PROBLEM\r\n    TITLE = 'Essai';\r\n    FILE = 'C:\\DATA\\ESSAI.DON';\r\n    OBJECTS = 3;\r\n"
    "    ADD = 0;\r\n    NODATA;\r\n    BRIEF;\r\n$OBJECTS\r\n    NAMES = grp,t1,t2;\r\n"
    "    MISSING = 1E+306,1E+306,1E+306;\r\n    MINIMUM = -1E+306,-1E+306,-1E+306;\r\n"
    "    MAXIMUM = 1E+306,1E+306,1E+306;\r\n    COMPLETE;\r\n$CATEGORIES\r\n    NAMES(grp) = a b;\r\n"
    "    CODES(grp)=1,2;\r\n$/\r\n$DESIGN\r\n    USE = grp,t1,t2;\r\n    OCCASIONS = 2;\r\n"
    "    GFACTORS = 1;\r\n    GSYMBOLS = G;\r\n    OFACTORS = 1;\r\n    ONAMES = T;\r\n"
    "    OSYMBOLS = T;\r\n    OSTRUCTURE(T) = 1,2;\r\n    DEPENDENT = 1;\r\n    COVARIABLES = 0;\r\n"
    "    VNAMES = variable;\r\n    NOSTATISTICS;\r\n    GMAXIMUM = 500;\r\n$/\r\n$COMPARISONS\r\n"
    "    FORMULAS = G?\r\n        T;\r\n    NOPARTITION;\r\n    NOTABLE;\r\n    DESCRIPTION = NOTHING;\r\n"
    "    NOPROTOCOL;\r\n    NODISCRIMINANT;\r\n    NOUNIVARIATE;\r\n    NOMULTIVARIATE;\r\n"
    "    NOSPECIFIC;\r\n    NOANOVA;\r\n    GUARANTEE = 0.90;\r\n    NOFREQUENTIST;\r\n$/\r\n$STOP$/\r\n";

TEST_F(GenerateurTest, WorkedExampleInBothKeywordLanguages) {
  FenetreExpressTest w = Exemple();
  EXPECT_EQ(GenereCommandesExpress(w, -1, refus_), kExempleFrancais);
  EXPECT_FALSE(refus_);
  Langue(1);
  // A second window is built because the first generation may have written into the boxes of the
  // first one.
  FenetreExpressTest e = Exemple();
  EXPECT_EQ(GenereCommandesExpress(e, -1, refus_), kExempleAnglais);
}

TEST_F(GenerateurTest, LineForms) {
  EXPECT_EQ(FormeLigneOption("BREF", -1), "    BREF;");
  EXPECT_EQ(FormeLigneOption("BREF", 1), "    NOBREF;");
  EXPECT_EQ(FormeLigneOption("BREF", 0), "    NOBREF;");
  // Trailing commas go only when they end the raw text. Here blanks follow them, so the blanks are
  // trimmed and the commas stay; the next case has no trailing blanks and loses them.
  EXPECT_EQ(FormeLigneCommande("NOMS", "  a,b,,  "), "    NOMS = a,b,,;");
  EXPECT_EQ(FormeLigneCommande("NOMS", " a,b,,"), "    NOMS = a,b;");
}

// A blank title leaves a commented line instead of vanishing, so the line numbering holds. One
// pair of enclosing apostrophes is dropped, a lone apostrophe is doubled, and a run of two or
// three comes out as two.
TEST_F(GenerateurTest, Titles) {
  const struct {
    const char* typed;
    const char* line;
  } cases[] = {
      {"", "    #    TITRE = '';"},          {"   ", "    #    TITRE = '';"},
      {"l'effet", "    TITRE = 'l''effet';"}, {"'Essai'", "    TITRE = 'Essai';"},
      {"a''b", "    TITRE = 'a''b';"},       {"a'''b", "    TITRE = 'a''b';"},
      {"''", "    #    TITRE = '';"},
  };
  for (const auto& c : cases) {
    FenetreExpressTest w = Exemple();
    w.T("TxtTitre") = c.typed;
    EXPECT_EQ(Lignes(GenereCommandesExpress(w, -1, refus_))[1], c.line) << c.typed;
  }
}

TEST_F(GenerateurTest, PathsKeepTheirApostrophesDoubled) {
  FenetreExpressTest w = Exemple();
  w.T("TxtFichier") = "/home/l'an/essai.don";
  w.V("CaseSauvegarde", 1) = 1;
  w.T("TexteFichierSauvegarde", 1) = " /tmp/d'un.sav ";
  w.T("TexteObjetsSauvegarde") = "1,2";
  // The apostrophe comes before a semicolon and a keyword: once doubled, it does not close the
  // quoted text, and ";$STOP" remains part of the file name.
  w.T("TexteFichierSauvegarde", 2) = "/tmp/p';$STOP";
  const std::string p = GenereCommandesExpress(w, -1, refus_);
  EXPECT_TRUE(Contient(p, "    FICHIER = '/home/l''an/essai.don';"));
  EXPECT_TRUE(Contient(p, "$SAUVEGARDE"));
  EXPECT_TRUE(Contient(p, "    FICHIER = '/tmp/d''un.sav';"));
  EXPECT_TRUE(Contient(p, "    OBJETS = 1,2;"));
  EXPECT_TRUE(Contient(p, "    PFICHIER = '/tmp/p'';$STOP';"));
}

TEST_F(GenerateurTest, DictionaryCells) {
  FenetreExpressTest w = Exemple();
  w.T("TxtRangG", 1) = "";  // no group factor: the grid's codes count
  w.T("TxtObjets", 1) = "5";
  // The second count adds objects from the second grid: 5 + 2 gives seven names, numbered on from
  // the first grid, so its unnamed second row becomes X7.
  w.T("TxtObjets", 2) = "2";
  w.Ligne(1, 1, {"%1", "grp", "", "[0,10,20]", "", "", ""});
  // A blank name becomes "X" and the object number, X2 here. The three filled value cells replace
  // the defaults for this object, with their blanks removed.
  w.Ligne(1, 2, {"#2", "  ", "", "1,2", "9", " 0", "99"});
  w.Ligne(1, 3, {"$3", "mot", "", "'a','b'"});
  w.Ligne(1, 4, {"LABEL", "lab", "", "x(1)"});
  w.Ligne(1, 5, {"FREQ", "poids", "", "{2}"});
  w.Ligne(2, 1, {"", "somme", "", "1,2", "7"});
  w.Ligne(2, 2, {"", ""});
  w.T("TexteDefautManquant", 0) = "1E+306";
  w.T("TexteDefautManquant", 1) = "-9";
  // Selects the second default, so every object without its own missing value gets -9; only the
  // cells holding 9 and 7 differ.
  w.V("OptionManquant", 1) = 1;
  w.T("TexteDefautMinimum", 0) = "-1E+306";
  // The second default is selected but blank, so the first one, -1E+306, is used instead.
  w.T("TexteDefautMinimum", 1) = "  ";
  w.V("OptionMinimum", 1) = 1;
  w.T("TexteDefautMaximum", 0) = "1E+306";
  // This default is typed but its option is not selected, so 1E+306 is still written for the
  // maximum.
  w.T("TexteDefautMaximum", 1) = "5";
  const std::string p = GenereCommandesExpress(w, -1, refus_);
  EXPECT_TRUE(Contient(p, "    NOMS = grp,X2,mot,lab,poids,somme,X7;"));
  EXPECT_TRUE(Contient(p, "    ALPHA = mot,lab;"));
  EXPECT_TRUE(Contient(p, "    LABEL = lab;"));
  EXPECT_TRUE(Contient(p, "    FREQUENCE = poids;"));
  EXPECT_TRUE(Contient(p, "    MANQUANT = -9,9,-9,-9,-9,7,-9;"));
  EXPECT_TRUE(Contient(p, "    MINIMUM = -1E+306,0,-1E+306,-1E+306,-1E+306,-1E+306,-1E+306;"));
  EXPECT_TRUE(Contient(p, "    MAXIMUM = 1E+306,99,1E+306,1E+306,1E+306,1E+306,1E+306;"));
  // Codes in brackets are written as BORNES without the brackets and plain ones as CODES. The text
  // objects, mot and lab, get TEXTES, and the FREQ object gets FREQUENCE with its braces kept.
  EXPECT_TRUE(Contient(p, "    BORNES(grp)=0,10,20;"));
  EXPECT_TRUE(Contient(p, "    CODES(X2)=1,2;"));
  EXPECT_TRUE(Contient(p, "    TEXTES(mot)='a','b';"));
  EXPECT_TRUE(Contient(p, "    TEXTES(lab)=x(1);"));
  EXPECT_TRUE(Contient(p, "    FREQUENCE(poids)={2};"));
  EXPECT_EQ(Ligne(p, "GFACTEURS"), "    GFACTEURS = 0;");
  EXPECT_EQ(Ligne(p, "GSYMBOLES"), "");
  // Without a group factor only the occasion ranks 2 and 3 remain, written with their names X2 and
  // mot.
  EXPECT_EQ(Ligne(p, "UTILES"), "    UTILES = X2,mot;");
}

TEST_F(GenerateurTest, GroupFactors) {
  FenetreExpressTest w = Exemple();
  w.Ligne(1, 3, {"$3", "t2", "", ""});
  // Factor 2 lacks its codes and is ignored; factor 3 is on a text object;
  // factor 4 is out of the names and only counts with its letter.
  w.T("TxtRangG", 2) = "2";
  w.T("TxtLG", 2) = "H";
  w.T("TxtRangG", 3) = " 3 ";
  w.T("TxtLG", 3) = "S";
  // Blanks are removed even inside the apostrophes, so 'b c' is expected as 'bc'.
  w.T("TxtCodesG", 3) = "'a', 'b c'";
  w.T("TxtLabelsG", 3) = "  un   deux ";
  // Only three objects have names, so rank 9 leads to no BORNES line and no entry in UTILES, yet Z
  // is counted and listed.
  w.T("TxtRangG", 4) = "9";
  w.T("TxtLG", 4) = "Z";
  w.T("TxtCodesG", 4) = "[1,2]";
  w.V("CaseLabelsGroupes") = 1;
  w.T("TxtLabelsGroupes") = "g1\r\ng2,,";
  // The brackets turn the first factor's codes into bounds: BORNES(grp)=1,5 is written and the
  // CODES line of the worked example disappears.
  w.T("TxtCodesG", 1) = "[1, 5]";
  const std::string p = GenereCommandesExpress(w, -1, refus_);
  EXPECT_TRUE(Contient(p, "    BORNES(grp)=1,5;"));
  EXPECT_FALSE(Contient(p, "    CODES(grp)=1,2;"));
  EXPECT_TRUE(Contient(p, "    TEXTES(t2)='a','bc';"));
  EXPECT_TRUE(Contient(p, "    NOMS(t2) = un deux;"));
  EXPECT_EQ(Ligne(p, "GFACTEURS"), "    GFACTEURS = 3;");
  EXPECT_EQ(Ligne(p, "GSYMBOLES"), "    GSYMBOLES = G,S,Z;");
  EXPECT_EQ(Ligne(p, "GLABELS"), "    GLABELS = g1,g2;");
  // The objects of the group factors come first, then those of the occasions. t2 serves both
  // purposes and is therefore listed twice.
  EXPECT_EQ(Ligne(p, "UTILES"), "    UTILES = grp,t2,t1,t2;");
}

TEST_F(GenerateurTest, OccasionRanks) {
  const struct {
    const char* ranks;
    bool factor;
    const char* line;
  } cases[] = {
      {"2,3", false, "    UTILES = t1,t2;"},   {"2>3", false, "    UTILES = t1>t2;"},
      {"2:3", false, "    UTILES = 2:3;"},     {"1,2:3", false, "    UTILES = grp,t1:3;"},
      {" 2 , 3 ,,", true, "    UTILES = grp,t1,t2;"}, {"", true, "    UTILES = grp;"},
      {"", false, "    UTILES = ;"},
  };
  for (const auto& c : cases) {
    FenetreExpressTest w = Exemple();
    if (!c.factor) w.T("TxtRangG", 1) = "";
    w.T("TxtRangsOccasions") = c.ranks;
    // Generated with 0 as second argument, so that empty ranks give a line instead of a refusal.
    EXPECT_EQ(Ligne(GenereCommandesExpress(w, 0, refus_), "UTILES"), c.line) << c.ranks;
  }
}

TEST_F(GenerateurTest, OccasionFactorsAndNames) {
  FenetreExpressTest w = Exemple();
  w.T("TxtLO", 2) = "U";
  w.T("TxtOStructure", 2) = "1 • 2";
  // The name is trimmed and then replaces the letter in ONOMS and OSTRUCTURE, while OSYMBOLES
  // keeps U. Factor 1 has no name, so its letter T stands in both lists.
  w.T("TxtNomsOccasions", 2) = " temps ";
  w.T("TxtLO", 3) = "V";  // no structure: ignored
  w.V("CaseONoms") = 2;   // grey counts as ticked here
  w.T("TxtLabelsOccasions") = " a, b ";
  w.V("CasePoidsOccasions") = 1;
  w.T("TxtOPoids") = "1,2";
  const std::string p = GenereCommandesExpress(w, -1, refus_);
  EXPECT_TRUE(Contient(p, "    OLABELS = a,b;"));
  EXPECT_TRUE(Contient(p, "    OPOIDS = 1,2;"));
  EXPECT_TRUE(Contient(p, "    OFACTEURS = 2;"));
  EXPECT_TRUE(Contient(p, "    ONOMS = T,temps;"));
  EXPECT_TRUE(Contient(p, "    OSYMBOLES = T,U;"));
  EXPECT_TRUE(Contient(p, "    OSTRUCTURE(temps) = 1•2;"));
}

TEST_F(GenerateurTest, VariablesAndWrittenBackBoxes) {
  const struct {
    const char* nV;
    const char* nC;
    const char* names;
    const char* box;
    // An empty or unreadable count is corrected to 1 in the box, but the names follow the typed
    // text: VNOMS stays empty here, whereas a typed "1" gives "variable" in the worked example.
    // Missing covariable names are filled in even when the variables were named by hand.
    const char* vnoms;
  } cases[] = {
      {"", "0", "", "1", "    VNOMS = ;"},
      {"2", "2", "", "2", "    VNOMS = var1,var2,,,covar1,covar2;"},
      {"2", "1", " a, b ", "2", "    VNOMS = a,b,,covar1;"},
      {"x", "0", "", "1", "    VNOMS = ;"},
  };
  for (const auto& c : cases) {
    FenetreExpressTest w = Exemple();
    w.T("TxtVariables", 1) = c.nV;
    w.T("TxtVariables", 2) = c.nC;
    w.T("TxtNomsVariables", 1) = c.names;
    const std::string p = GenereCommandesExpress(w, -1, refus_);
    // The box is read after the generation, which must have written the corrected count back;
    // DEPENDANTES shows the same value.
    EXPECT_EQ(w.T("TxtVariables", 1), c.box);
    EXPECT_EQ(Ligne(p, "DEPENDANTES"), std::string("    DEPENDANTES = ") + c.box + ";");
    EXPECT_EQ(Ligne(p, "VNOMS"), c.vnoms) << c.nV;
  }
  // Only the first element names its type; it fixes the element type of the list, so the braces
  // after it are converted to the same pair.
  for (const auto& [typed, kept] : {std::pair{"120", "500"}, {"", "500"}, {"800", "800"}}) {
    FenetreExpressTest w = Exemple();
    w.T("TxtGMaximum") = typed;
    EXPECT_EQ(Ligne(GenereCommandesExpress(w, -1, refus_), "GMAXIMUM"), std::string("    GMAXIMUM = ") + kept + ";");
    EXPECT_EQ(w.T("TxtGMaximum"), kept);
  }
}

TEST_F(GenerateurTest, FormulasAndTheComparisonsParagraph) {
  FenetreExpressTest w = Exemple();
  // Blank lines between the formulas are dropped, and so are the "?" and the comma that trail the
  // last one; the separator is then written anew between the two that remain.
  w.T("TxtFormules") = " G \t\r\n\r\n\r\nT ? ,\r\n";
  w.T("TxtGarantie") = "  ";
  EXPECT_NE(GenereCommandesExpress(w, -1, refus_).find("    FORMULES = G?\r\n        T;\r\n"), std::string::npos);
  // A blank guarantee is written back as "0" when there are formulas. Without formulas, as below,
  // the whole paragraph is skipped and the box stays empty.
  EXPECT_EQ(w.T("TxtGarantie"), "0");

  FenetreExpressTest sans = Exemple();
  sans.T("TxtFormules") = " \r\n ";
  sans.T("TxtGarantie") = "";
  const std::string p = GenereCommandesExpress(sans, -1, refus_);
  EXPECT_EQ(p.find("$COMPARAISONS"), std::string::npos);
  EXPECT_EQ(sans.T("TxtGarantie"), "");
  EXPECT_TRUE(p.ends_with("    GMAXIMUM = 500;\r\n$/\r\n$STOP$/\r\n"));
}

TEST_F(GenerateurTest, OptionsAndDescription) {
  FenetreExpressTest w = Exemple();
  w.V("CaseDonnees") = 1;
  // Ticking this box gives the NO form, the reverse of CaseDonnees and CaseAnova, which write the
  // bare keyword when ticked.
  w.V("CaseBref") = 1;
  w.V("CaseComplets") = 2;
  w.V("CaseStatistiques") = 2;
  w.V("CaseAnova") = 1;
  w.T("ChoixStat", 0) = "STAT";
  w.V("CaseHypotheses") = 1;
  w.T("TxtHypotheses") = "0,1";
  // A text whose box is not ticked is left out, so no LIMITES line is expected; RABSCISSES has no
  // such box set and is written from its text alone.
  w.V("CaseLimites") = 0;
  w.T("TxtLimites") = "1";
  w.T("TxtRAbscisses") = "1,2,3";
  const std::string p = GenereCommandesExpress(w, -1, refus_);
  EXPECT_TRUE(Contient(p, "    DONNEES;"));
  EXPECT_TRUE(Contient(p, "    NOBREF;"));
  EXPECT_TRUE(Contient(p, "    NOCOMPLETS;"));
  EXPECT_TRUE(Contient(p, "    NOSTATISTIQUES;"));
  EXPECT_TRUE(Contient(p, "    ANOVA;"));
  EXPECT_TRUE(Contient(p, "    DESCRIPTION = STAT;"));
  EXPECT_TRUE(Contient(p, "    HYPOTHESES = 0,1;"));
  EXPECT_EQ(Ligne(p, "LIMITES"), "");
  EXPECT_TRUE(Contient(p, "    RABSCISSES = 1,2,3;"));

  w.T("ChoixCoeff", 0) = "COEFF";
  w.T("ChoixCorrel", 0) = "GCORREL";
  w.T("ChoixSCP", 0) = "SCP";
  // The words come in a fixed order, not in the order in which the boxes were filled: COEFF goes
  // before the STAT set earlier.
  EXPECT_TRUE(Contient(GenereCommandesExpress(w, -1, refus_), "    DESCRIPTION = COEFF,STAT,GCORREL,SCP;"));
}

TEST_F(GenerateurTest, LongLinesAreCut) {
  FenetreExpressTest w = Exemple();
  w.T("TxtObjets", 1) = "30";
  for (int r = 1; r <= 30; ++r) w.Ligne(1, r, {"#", "objet" + std::to_string(r)});
  w.T("TxtTitre") = "";
  w.T("TxtRangG", 1) = "";
  const std::vector<std::string> lines = Lignes(GenereCommandesExpress(w, -1, refus_));
  for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
  auto noms = std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("    NOMS = objet1,"); });
  ASSERT_NE(noms, lines.end());
  // The cut falls at the column, not at a comma: 11 characters of keyword and 63 for objet1 to
  // objet9 with their commas make 74, so six characters of objet10 still fit.
  EXPECT_EQ(noms->size(), 80u);
  EXPECT_FALSE((noms + 1)->starts_with("#"));

  // A comment cut in two keeps "#" on its continuation.
  w.V("CaseTransformations", 1) = 1;
  w.T("TexteTransformations") = "# " + std::string(100, 'c');
  const std::vector<std::string> l2 = Lignes(GenereCommandesExpress(w, -1, refus_));
  auto comment = std::find(l2.begin(), l2.end(), "# " + std::string(78, 'c'));
  ASSERT_NE(comment, l2.end());
  // The comment has 102 characters. The first line takes 80, "# " and 78 letters, and the 22 left
  // over follow a new "#", so that they are not read as a command.
  EXPECT_EQ(*(comment + 1), "#" + std::string(22, 'c'));
}

TEST_F(GenerateurTest, ChecksRefuseAndBringThePageForward) {
  FenetreExpressTest w = Exemple();
  w.T("TxtFichier") = "  ";
  EXPECT_EQ(GenereCommandesExpress(w, -1, refus_), "");
  // The refusal quotes the frame caption without its "&" and in lower case: "f&Ichier" becomes
  // "fichier".
  EXPECT_EQ(refus_, (RefusExpress{900, 22, "fichier de données", "'Zadovud ZEP 1' - essai.xpw", false}));

  FenetreExpressTest o = Exemple();
  // A lone comma holds no rank, so it is refused like an empty list when the second argument is 1.
  o.T("TxtRangsOccasions") = " , ";
  EXPECT_EQ(GenereCommandesExpress(o, 1, refus_), "");
  EXPECT_EQ(refus_, (RefusExpress{202, 22, "", "", true}));

  FenetreExpressTest sans = Exemple();
  sans.T("TxtFichier") = "";
  sans.T("TxtRangsOccasions") = "";
  // With 0 neither check runs: the empty file name and the empty ranks go through, and no refusal
  // is left behind.
  const std::string p = GenereCommandesExpress(sans, 0, refus_);
  EXPECT_TRUE(Contient(p, "    FICHIER = '';"));
  EXPECT_FALSE(refus_);
}

}  // namespace
