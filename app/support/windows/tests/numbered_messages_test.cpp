#include "app/support/windows/numbered_messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/platform/toolkit/dialogs.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace tkt = tarvo::tk::testing;

namespace {

// The interface words as the main window sets them for a language.
void SetLanguage(int16_t language) {
  Langue = language;
  MotImpossible = language == 0 ? "impossible" : "unable ";
  CalculImpossible = language == 0 ? "calcul impossible" : "unable to compute";
  TraceImpossible = language == 0 ? "tracé impossible" : "unable to draw";
}

class Messages : public ::testing::Test {
 protected:
  void SetUp() override { tkt::Clear(); }
  void TearDown() override {
    tkt::Clear();
    SetLanguage(1);
  }
  static const tkt::ShownBox& Last() { return tkt::Shown().back(); }
};

struct Case {
  int16_t language, number;
  const char* text;
};

TEST_F(Messages, EveryMessageOfTheAnalysisWindowsInBothLanguages) {
  const Case cases[] = {
      {0, 1, "OK"},
      {0, 2, "problème..."},
      {0, 3, "calcul impossible"},
      {0, 4, "tracé impossible"},
      {0, 5, "sauvegarde impossible"},
      {0, 6, "introuvable ou inutilisable"},
      {0, 7, "impossible d'ajouter les résultats en mémoire, effacez les résultats"},
      {0, 8, "mémoire insuffisante?"},
      {0, 40, "mémoire insuffisante?"},
      {0, 9, "cette transformation nécessite Y >= 0"},
      {0, 10, "cette transformation nécessite -1 <= Y <= +1"},
      {0, 11, "non disponible"},
      {0, 13, "non disponible pour distribution tronquée"},
      {0, 14, ""},
      {0, 20, "nombre de variables nul"},
      {0, 21, "définissez les degrés de liberté"},
      {0, 22, "définissez la constante b"},
      {0, 23, "définissez l'échelle"},
      {0, 24, "écart-type nul"},
      {0, 312, "écart-type nul"},
      {0, 25, "définissez la constante a"},
      {0, 26, "définissez l'effet"},
      {0, 31, "degrés de liberté incorrects"},
      {0, 32, "l'effet ne peut être nul avec ce mode d'entrée"},
      {0, 33, "seule la valeur absolue est déterminée avec ce mode d'entrée"},
      {0, 49, "valeur inadmissible"},
      {0, 50, "valeur nulle"},
      {0, 51, "la limite n'est pas positive"},
      {0, 101, "la courbe doit être redessinée"},
      {0, 105, "impossible d'ajouter deux distributions"},
      {0, 201, "maximum: 8 occasions"},
      {0, 202, "aucune occasion sélectionnée"},
      {0, 203, "aucune groupe sélectionné"},
      {0, 309, "poids nul"},
      {0, 310, "effectif nul"},
      {0, 311, "tous les coefficients sont nuls"},
      {0, 313, "degrés de liberté q=0"},
      {0, 320, "solution sans égalité des variances: effectifs insuffisants"},
      {0, 401, "résiduelle non définie"},
      {0, 402, "les abscisses doivent être différentes"},
      {0, 403, "sélectionnez une comparaison"},
      {0, 501, "le nombre de données n'est pas un multiple du nombre d'occasions"},
      {0, 901, "utilisez l'option \"effet négligeable - fréquentiste\""},
      {0, 1001, "Mémoire tampon pleine\r\nLes résultats ne seront plus conservés\r\nEnregistrez et effacez"},
      {0, 3001, "impossible d'afficher l'aide"},
      {0, 9001, "axe horizontal"},
      {0, 9999, "toutes les valeurs doivent être positives"},
      {0, 10001, "paramètres de la distribution"},
      {0, 10002, "le nombre de degrés de liberté doit être au moins égal à 2"},
      {0, 10003, "le paramètre doit être au moins égal à 1"},
      {0, 10004, "l'effectif doit être au moins égal à 3"},
      {0, 10005, "la distribution n'est pas disponible"},
      {0, 10040, "conversion impossible"},
      {0, 12000, "exécution impossible"},
      {0, 15001, "police \"Symbol\" non disponible"},
      {0, 20001, "pas de fichier sélectionné"},
      {0, 20010, "impossible d'afficher le fichier des sorties"},
      {0, 30000, "application déjà active"},
      {1, 5, "unable to save"},
      {1, 14, "close the window"},
      {1, 105, "unable to add two distributions"},
      {1, 10005, "the distribution is not available"},
      {1, 12, ""},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    AfficheMessageNumero(c.number, 0);
    EXPECT_EQ(Last().text, c.text) << c.language << " " << c.number;
    EXPECT_EQ(Last().style, 48);
  }
}

TEST_F(Messages, EveryTitleOfTheAnalysisWindowsInBothLanguages) {
  const Case cases[] = {
      {0, 1, "entrée invalide"},      {0, 2, "calcul impossible"},
      {0, 3, "procédures bayésiennes"}, {0, 5, "disque ou fichier?"},
      {0, 6, "impossible d'exprimer la limite"},
      {0, 10, "la variable X a des valeurs négatives"},
      {0, 22, "problème"},            {0, 33, "fichier créé"},
      {0, 101, "modifications"},      {0, 201, "structure S<G>xO"},
      {0, 900, "effet négligeable - fréquentiste"},
      {0, 1000, "distribution"},      {0, 1001, "seuil"},
      {0, 15001, "impression"},       {1, 6, "unable to state the limit"},
      {1, 22, "problem"},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    AfficheMessageNumero(1, c.number, "", "Quilvar");
    EXPECT_EQ(Last().title, std::string("Quilvar: ") + c.text) << c.number;
  }
}

TEST_F(Messages, TheCallersTextsComeFirst) {
  SetLanguage(0);
  AfficheMessageNumero(6, 22, "/tmp/x.don", "");
  EXPECT_EQ(Last().text, "/tmp/x.don: introuvable ou inutilisable");
  EXPECT_EQ(Last().title, "problème");
  AfficheMessageNumero(0, 0, "  texte seul ", "titre");
  EXPECT_EQ(Last().text, "  texte seul ");  // used untrimmed
  EXPECT_EQ(Last().title, "titre");
  AfficheMessageNumero(2, 0, "   ", "  ");  // blank texts are left out
  EXPECT_EQ(Last().text, "problème...");
}

// What a computation asked to tell is shown box after box, in its order and
// in the interface language: a plain text as it stands (the same in both
// languages) and a numbered message from the tables; the list is emptied.
TEST_F(Messages, ComputationNoticesInTheirOrderInBothLanguages) {
  struct Attendu {
    int16_t language;
    const char *message, *title;
  };
  for (const Attendu& a : {Attendu{0, "la distribution n'est pas disponible", "problème"},
                          Attendu{1, "the distribution is not available", "problem"}}) {
    SetLanguage(a.language);
    tkt::Clear();
    AvisCalcul avis{Avis::Simple("Maximum number of iterations exceeded in zbrent"), Avis::Numero(10005, 22)};
    MontreAvis(avis);
    EXPECT_TRUE(avis.empty());
    ASSERT_EQ(tkt::Shown().size(), 2u);
    EXPECT_EQ(tkt::Shown()[0].text, "Maximum number of iterations exceeded in zbrent");
    EXPECT_EQ(tkt::Shown()[0].style, tarvo::tk::vbOKOnly);
    EXPECT_EQ(tkt::Shown()[1].text, a.message);
    EXPECT_EQ(tkt::Shown()[1].title, a.title);
    EXPECT_EQ(tkt::Shown()[1].style, tarvo::tk::vbExclamation);
  }
  tkt::Clear();
  AvisCalcul aucun;
  MontreAvis(aucun);
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(Messages, RunTimeErrorsAreReportedByTheirKind) {
  SetLanguage(0);
  AfficheErreurExecution(0);
  EXPECT_TRUE(tkt::Shown().empty());
  AfficheErreurExecution(53);
  EXPECT_EQ(Last().text, "File not found: sauvegarde impossible");
  EXPECT_EQ(Last().title, "problème");
  AfficheErreurExecution(7);
  EXPECT_EQ(Last().text, "mémoire insuffisante?");
  EXPECT_EQ(Last().title, "Out of memory");
  AfficheErreurExecution(380);
  EXPECT_EQ(Last().text, "calcul impossible");
  EXPECT_EQ(Last().title, "problème");
  AfficheErreurExecution(11);
  EXPECT_EQ(Last().text, "Division by zero");
}

TEST_F(Messages, ConfirmationQuestionsInBothLanguages) {
  const Case questions[] = {
      {0, 1, "remplacer le fichier existant?"}, {0, 2, "effacer tout?"},
      {0, 3, "enregistrer?"},                   {0, 4, "effacer?"},
      {0, 5, "continuer?"},                     {0, 13, "quitter?"},
      {0, 14, "fermer la fenêtre?"},            {0, 44, "effacer et fermer?"},
      {0, 101, "rétablir les valeurs par défaut?"},
      {0, 102, "effacer toutes les informations (dictionnaire, groupes...)?"},
      {0, 201, "mettre à jour les données?"},   {0, 999, "utiliser la dll?"},
      {0, 7, "?"},                              {1, 4, "delete and close?"},
      {1, 999, "use the dll?"},
  };
  for (const Case& c : questions) {
    SetLanguage(c.language);
    tkt::QueueMessageAnswer(6);
    EXPECT_EQ(DemandeConfirmation(c.number, 0, "", "", 36), 6);
    EXPECT_EQ(Last().text, c.text) << c.number;
    EXPECT_EQ(Last().style, 36);
  }
  // The count passed as text2 follows the title directly.
  const Case titles[] = {
      {0, 1, "données4"}, {0, 11, "écart-type nul4"}, {0, 12, "toutes les covariances sont nulles4"},
      {0, 22, "toutes les fenêtres seront fermées4"}, {0, 101, "nombre maximum d'itérations atteint4"},
      {0, 102, "nouvelles données4"}, {0, 201, "les données ont été modifiées4"},
      {0, 302, "nombre de groupes trouvé: 4"}, {0, 400, "calculs très longs... 4"},
      {0, 999, "calcul fonction harmonique4"}, {0, 7, "4"}, {1, 302, "number of groups found: 4"},
  };
  for (const Case& c : titles) {
    SetLanguage(c.language);
    DemandeConfirmation(5, c.number, "", "4", 36);
    EXPECT_EQ(Last().title, c.text) << c.number;
  }
  SetLanguage(0);
  DemandeConfirmation(3, 0, "fichier.don", "", 35);
  EXPECT_EQ(Last().text, "fichier.don: enregistrer");
}

TEST_F(Messages, ClosingAsksWithNoAsTheDefault) {
  SetLanguage(0);
  EXPECT_FALSE(ConfirmeFermeture("A", "Tarvo"));  // unattended: the default button, No
  EXPECT_EQ(Last().text, "quitter?");
  EXPECT_EQ(Last().title, "Tarvo");
  EXPECT_EQ(Last().style, 292);
  EXPECT_EQ(Last().defaultButton, 2);
  tkt::QueueMessageAnswer(6);
  EXPECT_TRUE(ConfirmeFermeture("B", "Quilvar 1"));
  EXPECT_EQ(Last().text, "fermer la fenêtre?");
}

TEST_F(Messages, FileWindowMessagesFromTheNumberedStrings) {
  const Case cases[] = {
      {0, 2, "problème..."}, {1, 2, "problem..."}, {0, 8, "fichier inutilisable: contient des tabulations"},
      {0, 40, "mémoire insuffisante"}, {1, 40, "insufficient memory?"},
      {0, 105, "impossible d'ajouter deux courbes"},
      {1, 303, "the commandes doesn't begin by a paragraph PROBLEM"},
      {0, 521, "mémoire insuffisante:\r\nfermez des applications\r\net/ou diminuez la mémoire réservée\r\n"
               "dans le sous-menu exécuter"},
      {1, 525, "probable error:\r\nthe data file includes\r\nspecial characters (tabs...)"},
      {0, 200, "non trouvé"}, {1, 200, "not found"},
      {0, 711, "Le fichier contient des caractères non numériques"},
      {1, 712, "The object is not numerical an cannot be used as occasion"},
      {0, 888, "Les apostrophes ne sont pas équilibrées"},
      {1, 999, "The maximum number of windows is reached"},
      {0, 10040, "conversion impossible"}, {1, 10040, "unable to convert"},
      {1, 901, "cannot be found"}, {0, 17, ""},
      {1, 20000, ""},  // 15000 + 20000 overflows the string number
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    AfficheMessageFichier(c.number, 0);
    EXPECT_EQ(Last().text, c.text) << c.language << " " << c.number;
    EXPECT_EQ(Last().title, "Tarvo");  // no title: the box names the program
    EXPECT_EQ(Last().style, 48);
  }
  SetLanguage(0);
  AfficheMessageFichier(2, 21);
  EXPECT_EQ(Last().title, "fermez une fenêtre");
  AfficheMessageFichier(2, 301, "", "FCOMZEP");
  EXPECT_EQ(Last().title, "FCOMZEP : erreur de syntaxe");
  SetLanguage(1);
  AfficheMessageFichier(2, 33);
  EXPECT_EQ(Last().title, "the file has been created");
}

TEST_F(Messages, FileMessageSixTellsAMissingFileFromAnUnusableOne) {
  SetLanguage(0);
  const TemporaryFolder folder{"tarvo_sup2"};
  const std::string path = folder / "present.don";
  std::ofstream(path) << "1 2 3\n";
  AfficheMessageFichier(6, 0, "", path);
  EXPECT_EQ(Last().text, "inutilisable");
  std::remove(path.c_str());
  AfficheMessageFichier(6, 0, "", path);
  EXPECT_EQ(Last().text, "introuvable");
  AfficheMessageFichier(6, 0, "", "");
  EXPECT_EQ(Last().text, "introuvable");
}

TEST_F(Messages, FileMessagePrefixKeepsALineBreakOfTheCaller) {
  SetLanguage(0);
  AfficheMessageFichier(600, 0, "ESSAI.ZEP" + SautLigne, "");
  EXPECT_EQ(Last().text, "ESSAI.ZEP\r\nexécution terminée");
  AfficheMessageFichier(600, 0, "ESSAI.ZEP", "");
  EXPECT_EQ(Last().text, "ESSAI.ZEP : exécution terminée");
  AfficheMessageFichier(17, 0, "ESSAI.ZEP", "");
  EXPECT_EQ(Last().text, "ESSAI.ZEP");
}

TEST_F(Messages, FileWindowQuestions) {
  SetLanguage(0);
  tkt::QueueMessageAnswer(7);
  EXPECT_EQ(PoseQuestionFichier(3, 0, "", "Données 1", 35), 7);
  EXPECT_EQ(Last().text, "enregistrer?");
  EXPECT_EQ(Last().title, "Données 1");
  EXPECT_EQ(Last().style, 35);
  PoseQuestionFichier(201, 200, "", "", 36);
  EXPECT_EQ(Last().text, "non trouvé\r\ncontinuer la recherche depuis le début du texte?");
  EXPECT_EQ(Last().title, "recherche");
  PoseQuestionFichier(-199, -99, "", "", 291);
  EXPECT_EQ(Last().text, "Le fichier contient des tabulations ou des caractères spéciaux\r\n\r\nconvertir les données?");
  EXPECT_EQ(Last().title, "Tarvo");
  PoseQuestionFichier(199, 199, "", "", 35);
  EXPECT_EQ(Last().title, "les données ont été modifiées");
  PoseQuestionFichier(1, 3, "x.out", " 2", 36);
  EXPECT_EQ(Last().text, "x.out : remplacer le fichier existant");
  EXPECT_EQ(Last().title, "résultats 2");
  SetLanguage(1);
  PoseQuestionFichier(202, 101, "", "", 36);
  EXPECT_EQ(Last().text, "not found\r\nstart again form the end of the text?");
  EXPECT_EQ(Last().title, "the maximum number of iterations has been reached");
  PoseQuestionFichier(199, 199, "", "", 35);
  EXPECT_EQ(Last().text, "save changes??");
  EXPECT_EQ(Last().title, "data have beeen changed");
  PoseQuestionFichier(150, 2, "", "", 289);
  EXPECT_EQ(Last().text, "delete the present content?");
  EXPECT_EQ(Last().title, "commands");
}

}  // namespace
