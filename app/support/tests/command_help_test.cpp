#include "app/support/command_help.h"

#include <gtest/gtest.h>

#include "app/texts/interface_words.h"

namespace {

class CommandHelp : public ::testing::Test {
 protected:
  static void Language(int16_t language) {
    Langue = LangueMotsCles = language;
    InitialiseMotsCles();
  }
  void TearDown() override { Language(1); }
};

TEST_F(CommandHelp, FrenchLines) {
  Language(0);
  const std::string click = " [cliquez ici pour de l'aide]";
  const struct {
    const char* keyword;
    const char* paragraph;
    const char* line;
  } cases[] = {
      {"SUJETS", "$PROBLEME", "SUJETS = entier : nombre maximum de sujets à prendre en compte"},
      {"DONNEES", "$PROBLEME", "[NO] DONNEES : pour afficher les données"},
      {"CODES", "$OBJETS",
       "CODES(liste de noms ou numéros d'objets) = liste d'entiers : codes numériques possibles pour les objets "
       "indiqués"},
      {"FORMAT", "$PROBLEME",
       "FORMAT = LIBRE\\BINAIRE\\DBINAIRE\\SBINAIRE ou = un format FORTRAN : format de lecture des données "
       "(défaut: FORMAT = LIBRE;)"},
      {"FORMAT", "$SAUVEGARDE",
       "FORMAT = LIBRE\\BINAIRE\\DBINAIRE\\SBINAIRE ou = un format FORTRAN : format pour les objets sauvegardés "
       "(défaut: FORMAT = LIBRE;)"},
      {"GFACTEURS", "$PLAN", "GFACTEURS = entier : nombre de facteurs structurant les groupes"},
      {"STATISTIQUES", "$PLAN", "[NO] STATISTIQUES : sortie des statistiques de base"},
      {"INCONNU", "$PLAN", "INCONNU =  : "},
      {"BOUCLE DO_", "$TRANSFORMATIONS", "créer : DO_ a=b>c:d ; ENDDO;"},
      {"créer", "$TRANSFORMATIONS", "créer : un paragraphe $TRANSFORMATIONS"},
      {"FICHIER", "$PROBLEME", "FICHIER = nom de fichier : fichier des données"},
      {"UTILES", "$PLAN", "UTILES = liste de noms ou numéros d'objets : noms ou numéros des objets utiles pour le plan"},
      {"OSTRUCTURE", "$PLAN",
       "OSTRUCTURE(nom ou numéro d'objet) = liste d'entiers : pour chaque O-facteur, liste de OCCA entiers"},
      {"ANOVA", "$COMPARAISONS", "[NO] ANOVA : sortie du tableau ANOVA"},
      {"DESCRIPTION", "$PLAN",
       "DESCRIPTION = COEFF,STAT\\GSTAT,CORREL\\GCORREL,COVAR,SCP  : ou = RIEN\\BREF\\NORMAL\\DÉTAIL\\TOUT; choix des "
       "statistiques descriptives"},
      {"NOMS", "$CATEGORIES", "NOMS = liste de noms : noms attribués aux objets"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecritCommande(c.keyword, c.paragraph, 0), c.line + click) << c.keyword;
  EXPECT_EQ(DecritCommande("SUJETS", "$PROBLEME", 1), "SUJETS = entier" + click);
  EXPECT_EQ(DecritCommande("sujets", "$PROBLEME", 1), "sujets = " + click);  // case counts
}

TEST_F(CommandHelp, EnglishLines) {
  Language(1);
  const std::string click = " [click here for help]";
  EXPECT_EQ(DecritCommande("SUBJECTS", "$PROBLEM", 0),
            "SUBJECTS = whole number : maximum number of subjects to take into account" + click);
  EXPECT_EQ(DecritCommande("DATA", "$PROBLEM", 0), "[NO] DATA : to display data" + click);
  EXPECT_EQ(DecritCommande("GFACTORS", "$DESIGN", 0), "GFACTORS = whole number : number of factors structuring groups" + click);
  EXPECT_EQ(DecritCommande("IF THEN", "$TRANSFORMATIONS", 0), "create : IF ( ) THEN  ; ENDIF;" + click);
  EXPECT_EQ(DecritCommande("UNKNOWN", "$DESIGN", 0), "UNKNOWN =  : " + click);
  EXPECT_EQ(DecritCommande("FILE", "$SAVE", 1), "FILE = file name" + click);
}

// The same keywords in both languages: each line as the help shows it, its
// keyword (or "créer"/"create" in $TRANSFORMATIONS) written in front.
TEST_F(CommandHelp, BothLanguagesSideBySide) {
  using namespace motcle;
  const struct {
    int keyword;
    int paragraph;  // -1: none of the tested paragraphs
    bool flag;      // the line starts "[NO] "
    const char *french, *english;
  } cases[] = {
      {kAdd, -1, false, " = entier : nombre d'objets ajoutés par transformation",
       " = whole number : number of objects added by transformation"},
      {kDonnees, kProbleme, true, " : pour afficher les données", " : to display data"},
      {kFichier, kProbleme, false, " = nom de fichier : fichier des données", " = file name : data file"},
      {kFichier, -1, false, " = nom de fichier : fichier de sauvegarde", " = file name : save file"},
      {kObjets, kProbleme, false, " = entier : nombre d'objets du fichier des données",
       " = whole number : number of objects in the data file"},
      {kCodes, -1, false,
       "(liste de noms ou numéros d'objets) = liste d'entiers : codes numériques possibles pour les objets indiqués",
       "(list of names or identification numbers) = list of whole numbers : numerical codes authorized for the "
       "named objects"},
      {kGfacteurs, -1, false, " = entier : nombre de facteurs structurant les groupes",
       " = whole number : number of factors structuring groups"},
      {kAnova, -1, true, " : sortie du tableau ANOVA", " : to display the ANOVA table"},
      {kPformat, -1, false, " = un format FORTRAN (correspondant aux valeurs sauvegardées) : défaut: ( A8 , (T9,4G15.7) )",
       " = a FORTRAN format (corresponding to saved values) : default: ( A8 , (T9,4G15.7) )"},
      {kIfThen, kTransformations, false, " : IF ( ) THEN  ; ENDIF;", " : IF ( ) THEN  ; ENDIF;"},
      {kMultivarie, -1, true, " : sortie des procédures inférentielles multivariées",
       " : to display the multivariate inferential procedures"},
  };
  for (int16_t language : {0, 1}) {
    Language(language);
    for (const auto& c : cases) {
      const std::string keyword = MotsCles[c.keyword];
      const std::string paragraph = c.paragraph < 0 ? "" : MotsCles[c.paragraph];
      const std::string front = c.paragraph == kTransformations ? MotsCles[kCreer] : keyword;
      EXPECT_EQ(LigneAideCommande(keyword, paragraph, 0),
                (c.flag ? "[NO] " : "") + front + (language == 0 ? c.french : c.english))
          << keyword;
    }
  }
}

// The English help reads the keywords of the set in use, the French ones too.
TEST_F(CommandHelp, EnglishHelpOfTheFrenchKeywordSet) {
  Langue = 1;
  LangueMotsCles = 0;
  InitialiseMotsCles();
  EXPECT_EQ(LigneAideCommande("FICHIER", "$PROBLEME", 0), "FICHIER = file name : data file");
  EXPECT_EQ(LigneAideCommande("FILE", "$PROBLEME", 0), "FILE =  : ");
}

}  // namespace
