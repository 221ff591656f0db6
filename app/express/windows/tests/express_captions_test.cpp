/*
 * Compares the texts an FExpress window shows with a table of expected French and English ones,
 * then looks at what a language number outside those two leaves alone. The global Langue picks the
 * language and is set before a window is made, so each language gets a window of its own. The same
 * loop saves a picture of the occasions page per language for a person to look at; only the saving
 * is checked, not the image.
 */
#include <QDir>

#include "app/express/windows/tests/fixture.h"
#include "app/platform/toolkit/application.h"
#include "testing/picture_folder.h"

namespace {

// One expected text. The reader is a plain function pointer, so the lambdas in the table can
// capture nothing; they get the window as an argument, which lets one table serve the window of
// each language.
struct Texte {
  std::string (*lit)(FExpress&);
  const char* french;
  const char* english;
};

// A sample of the table in both languages: captions, tool tips, the texts that
// read another back, and the copies made after the language's texts.
const Texte kTextes[] = {
    {[](FExpress& w) { return w.CadreFichier.Caption(); }, "f&Ichier de données", "data &File"},
    {[](FExpress& w) { return w.BoutonChoisirFichierDonnees(3).ToolTipText(); },
     "créer un nouveau fichier de données", "create a new data file"},
    {[](FExpress& w) { return w.CadreTitre.Caption(); }, "&Titre", "&Title of the analysis"},
    {[](FExpress& w) { return w.EtiDefaut(1).Caption(); }, "man&Quant", "mi&Ssing"},
    {[](FExpress& w) { return w.OptionFREQUENCE(1).Caption(); }, "oui", "yes"},
    {[](FExpress& w) { return w.TexteObjetsSauvegarde.ToolTipText(); },
     "liste des numéros séparés par une virgule", "list of ranks separated by a comma"},
    {[](FExpress& w) { return w.BoutonChoisirFichierSauvegarde(2).Caption(); }, "c&Hoisir", "&Select"},
    {[](FExpress& w) { return w.EtiNombremaxG.Caption(); }, "nombre &Maximum de groupes traités",
     " maximum &Number of groups considered"},
    {[](FExpress& w) { return w.Cadre.Caption(); }, "occasions (pour chaque variable/covariable) et Ofacteurs",
     "occasions (for each variable/covariable) and Ofactors"},
    {[](FExpress& w) { return w.EtiCadreRangs.Caption(); }, "rangs des &Occasions", " ra&Nks of occasions"},
    // The two names boxes of the occasions page, told apart by their labels.
    {[](FExpress& w) { return w.EtiNomsVariables.Caption(); }, "noms des variables", "names of variables"},
    {[](FExpress& w) { return w.EtiNomsCovariables.Caption(); }, "noms des covariables", "names of covariables"},
    {[](FExpress& w) { return w.CaseHypotheses.Caption(); }, "&Hypotheses", "&Hypotheses"},
    {[](FExpress& w) { return w.TxtHypotheses.ToolTipText(); },
     "liste des hypothèses nulles pour les tests (une par variable) séparées par une virgule",
     "list of the null hypotheses for tests (one for each variable) separated by a comma"},
    {[](FExpress& w) { return w.TxtLimites.ToolTipText(); },
     "liste des limites pour les énoncés fiducio-bayésiens (une par variable) séparées par une virgule",
     "liste of the limits for fiducial Bayesian statements (one for each variable) separated by a comma"},
    {[](FExpress& w) { return w.CaseDiscriminante.ToolTipText(); }, "analyse discriminante",
     "discriminant analysis "},
    {[](FExpress& w) { return w.CadreChoixD(4).Caption(); }, "SCP", "SSP"},
    {[](FExpress& w) { return w.Eti(11).Caption(); }, "par groupe", "by group"},
    {[](FExpress& w) { return w.CaseSauvegarde(1).Caption(); }, "créer des fichiers de sauvega&Rde",
     "create save fi&Les"},
    {[](FExpress& w) { return w.CaseTransformations(1).Caption(); }, "effectuer des trans&Formations",
     "do trans&Formations"},
    {[](FExpress& w) { return w.TxtLO(5).ToolTipText(); }, "nom du G-facteur", "name of the G-factor"},
    {[](FExpress& w) { return w.EffaceO.ToolTipText(); }, "effacer tout", "erase all"},
    {[](FExpress& w) { return w.Defaut(3).ToolTipText(); },
     "Typical Ostructure: cliquez et faire glisser sur la zone de texte \"structure\" voulue",
     "typical Ostructure: click and drop in the \"structure\" textbox"},
    {[](FExpress& w) { return w.Defaut(4).Caption(); }, "1,2 \u2022 1,2", "1,2 \u2022 1,2"},
    {[](FExpress& w) { return w.EtiListe(2).Caption(); }, "liste des ob&Jets", "list of ob&Jects"},
    {[](FExpress& w) { return w.OptionVirgule(1).Caption(); }, "convertir en &Point", "convert into &Point"},
    {[](FExpress& w) { return w.CaseEntete.Caption(); }, "suppri&Mer", "de&Lete"},
    {[](FExpress& w) { return w.BoutonAideConversion.Caption(); }, "aide[F1]", "help[F1]"},
};

TEST_F(ExpressTest, CaptionsAndTabTitlesInBothLanguages) {
  // Rows count from 0 and tabs from 1, hence titres[p - 1]: tab 5 is row 4, "&Transformations".
  // The column is the value of Langue, 0 for French and 1 for English, so the order inside each
  // pair matters.
  const char* titres[][2] = {{"généralité&S", "generalitie&S"},   {"&Données", "&Data"},
                             {"dictionnaire des ob&Jets", "dictionnary of ob&Jects"},
                             {"sau&Vegardes", "sa&Ve"},           {"&Transformations", "&Transformations"},
                             {"&Groupes", "&Groups"},             {"&Occasions", "&Occasions"},
                             {"co&Mparaisons", "co&Mparisons"}};
  // Langue changes before Nouvelle() is called, so the window is built in the language under test
  // and not translated afterwards.
  for (int16_t langue : {0, 1}) {
    Langue = langue;
    FExpress& w = Nouvelle();
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(w.TitresOnglets[size_t(p)], titres[p - 1][langue]) << p;
    // The comparison is exact, so odd blanks and spellings in the table, such as the leading blank
    // of " ra&Nks of occasions", are part of what is expected.
    for (const Texte& t : kTextes) EXPECT_EQ(t.lit(w), langue == 0 ? t.french : t.english);
    // The occasions page, to look at.
    w.GrandCadre(7).SetVisible(true);
    // The page is brought to the front and pending events are run before the grab, so that the
    // picture shows the page laid out and not covered by another.
    w.GrandCadre(7).ZOrder(0);
    tarvo::tk::DoEvents();
    // The folder has to exist before the save, which does not create it and would return false.
    QDir().mkpath(DossierImages());
    EXPECT_TRUE(w.GrandCadre(7).widget()->grab().save(QString(DossierImages()) + "/express_occasions_" +
                                                      QString::number(langue) + ".png"));
    // Unloaded before the next turn changes Langue, so no window of the former language stays
    // open.
    w.Unload();
  }
}

TEST_F(ExpressTest, AnotherLanguageSetsOnlyTheSharedTexts) {
  FExpress w;
  w.Load();
  // Nine slots for eight tabs: titles are indexed from 1, and slot 0 only keeps the numbering.
  std::array<std::string, 9> titres{};
  // A marker put in by hand. With Langue at 2 it must still be there after the call, while titles
  // spelled the same in both languages, such as tabs 5 and 7, are filled in.
  titres[1] = "avant";
  Langue = 2;
  TextesFExpress(w, titres);
  EXPECT_EQ(titres[1], "avant");
  EXPECT_EQ(titres[5], "&Transformations");
  EXPECT_EQ(titres[7], "&Occasions");
  EXPECT_EQ(w.Defaut(2).Caption(), "1,2,1,2");
  // The copy from box 0 to box 1 is made whatever the language, so the two captions agree even
  // when neither language's texts were set.
  EXPECT_EQ(w.CaseSauvegarde(1).Caption(), w.CaseSauvegarde(0).Caption());
  // Langue is a global, so it goes back to French before the window closes and does not stay at 2.
  Langue = 0;
  w.Unload();
}

}  // namespace
