/*
 * Takes descriptions of an analysis from an FExpress window to a .xpw file and back.
 * EcritFichierExpress writes quoted key and value pairs in a fixed order, LitFichierExpress reads
 * them as a list, and OuvrirFichier puts them into a window. SauvegarderExpress adds the file
 * dialog, the command file beside the description and the backups. Since dialogs and message boxes
 * are queued and recorded by the toolkit's test support, an answer must be queued before the call
 * that asks for it. Damaged, foreign and oversized files are read as well.
 */
#include <filesystem>
#include <random>

#include "app/express/express_file.h"
#include "app/express/windows/tests/fixture.h"
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/window_contracts.h"
#include "app/support/file_kinds.h"
#include "app/support/remembered_files.h"

namespace tk = tarvo::tk;
namespace fs = std::filesystem;

namespace {

class FichierTest : public ExpressTest {
 protected:
  // The base fixture is set up first, then the file tables the windows look up.
  void SetUp() override {
    ExpressTest::SetUp();
    InitialiseTablesFichiers();
  }
  void TearDown() override {
    // Emptied so that data read by one test is not carried into the next.
    FichierDonneesLu.clear();
    ExpressTest::TearDown();
  }
  std::string Dossier() { return work_.path().toStdString() + "/"; }
  // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  // After a failed reading the caller still gets the list, so tests that index into it check its
  // size first.
  static std::vector<PaireExpress> Paires(const std::string& chemin) {
    std::vector<PaireExpress> p;
    EXPECT_EQ(LitFichierExpress(chemin, p), LectureExpress::Lue);
    return p;
  }
  static std::vector<std::string> Cles(const std::vector<PaireExpress>& p) {
    std::vector<std::string> out;
    for (const auto& x : p) out.push_back(x.cle);
    return out;
  }
  // A description on every page, over a data file of four objects.
  FExpress& Complete() {
    FExpress& w = AvecDonnees("c.don", "1 2 3 a\r\n4 5 6 b\r\n7 8 9 a\r\n");
    // The quotes are there on purpose: saving drops them, and the pair comes back as "Essai
    // complet".
    w.TxtTitre.SetText("Essai \"complet\"");
    w.CaseSauvegarde(0).SetValue(tk::vbChecked);
    w.CaseTransformations(0).SetValue(tk::vbChecked);
    w.TxtObjets(2).SetText("1");
    w.ChangePage(3);
    // In Grille(1) each row is an object of the data file, with its name in column 1 and its codes
    // in column 3. Row 4 gets no name, which is why X4 shows up in the saved list.
    w.Grille(1).SetTextMatrix(1, 1, "groupe");
    w.Grille(1).SetTextMatrix(1, 3, "1,4,7");
    w.Grille(1).SetTextMatrix(2, 1, "avant");
    w.Grille(1).SetTextMatrix(3, 1, "apres");
    w.Grille(1).SetTextMatrix(2, 5, "0");
    // Grille(2) holds the computed objects: the count of 1 typed above gives it the row used here.
    w.Grille(2).SetTextMatrix(1, 1, "ecart");
    w.OptionManquant(1).SetValue(true);
    w.TexteDefautManquant(1).SetText("-9");
    w.CaseComplets.SetValue(tk::vbChecked);
    w.TexteTransformations.SetText("ecart = apres - avant;\r\nIF (ecart > 2) THEN\r\nENDIF");
    w.TexteFichierSauvegarde(1).SetText(Dossier() + "sauve.don");
    w.TexteObjetsSauvegarde.SetText("2,3");
    w.TxtLG(1).SetText("G");
    w.TxtRangG(1).SetText("1");
    w.TxtCodesG(1).SetText("1,4,7");
    w.TxtLabelsG(1).SetText("a,b,c");
    w.TxtGMaximum.SetText("600");
    w.CaseONoms.SetValue(tk::vbChecked);
    // Lower case on purpose; the name is read back as "T".
    w.TxtLO(1).SetText("t");
    w.TxtNomsOccasions(1).SetText("TEMPS");
    w.TxtOStructure(1).SetText("1,2");
    w.TxtRangsOccasions.SetText("2,3");
    w.TxtOccasions.SetText("2");
    w.TxtLabelsOccasions.SetText("pre,post");
    w.CasePoidsOccasions.SetValue(tk::vbChecked);
    w.TxtOPoids.SetText("1,1");
    w.TxtFormules.SetText("G? T");
    w.TxtRAbscisses.SetText("1,2");
    w.TxtGarantie.SetText("0.95");
    w.CaseHypotheses.SetValue(1);
    w.TxtHypotheses.SetText("0.5");
    w.CaseLimites.SetValue(1);
    w.TxtLimites.SetText("1");
    w.CaseAnova.SetValue(1);
    w.CaseFrequentiste.SetValue(1);
    w.CaseDonnees.SetValue(1);
    w.ChoixStat(2).SetValue(true);
    w.ChoixCoeff(1).SetValue(true);
    w.ChoixSCP(1).SetValue(true);
    // Forgets the boxes raised while filling the window, so a test that expects none sees only its
    // own.
    tk::testing::Clear();
    return w;
  }
};

TEST_F(FichierTest, ThePairsInTheirOrder) {
  FExpress& w = Nouvelle();
  w.TxtTitre.SetText("Essai");
  const std::string chemin = Dossier() + "a.xpw";
  ASSERT_TRUE(EcritFichierExpress(w, chemin));
  const std::string octets = LitFichier(chemin);
  // Fifteen bytes: five for the quoted key, one comma, seven for the quoted title and two for the
  // line end.
  EXPECT_EQ(octets.substr(0, 15), "\"TIT\",\"Essai\"\r\n");
  std::vector<PaireExpress> p = Paires(chemin);
  EXPECT_EQ(p.size(), 121u);
  EXPECT_EQ(p.back().cle, "CCP0");
  EXPECT_EQ(p.back().valeur, "Vrai");
  EXPECT_EQ(octets.substr(octets.size() - 2), "\r\n");

  FExpress& c = Complete();
  ASSERT_TRUE(EcritFichierExpress(c, chemin));
  p = Paires(chemin);
  // An ASSERT, since the fixed indexes below would run past a shorter list.
  ASSERT_EQ(p.size(), 125u);
  EXPECT_EQ(p[21].cle, "AI3");
  EXPECT_EQ(p[23].cle, "AI4");
  EXPECT_EQ(p[25].cle, "AI5");
  EXPECT_EQ(p[27].cle, "AI6");
  EXPECT_EQ(p[0].valeur, "Essai complet");
  EXPECT_EQ(p[18].cle, "DI1");
  EXPECT_EQ(p[18].valeur, "groupe|avant|apres|X4|");
  // One column of the grid makes one value, with a bar after each cell. Four objects give four
  // bars: "1,4,7|" for the first, then a lone bar for each of the three empty cells.
  EXPECT_EQ(p[20].valeur, "1,4,7||||") << "an empty cell, a bar alone";
  EXPECT_EQ(p[28].cle, "TTR");
  EXPECT_EQ(p[28].valeur, "ecart = apres - avant;\r\nIF (ecart > 2) THEN\r\nENDIF");
  EXPECT_EQ(Cles(p)[114], "ANO");
  EXPECT_EQ(Cles(p)[115], "FRE");
  EXPECT_EQ(p[115].valeur, "1");
  // The key of an option group ends with the index of the chosen button: ChoixStat(2) gives CST2
  // and ChoixCoeff(1) gives CCO1.
  EXPECT_EQ(p[121].cle, "CST2");
  EXPECT_EQ(p[120].cle, "CCO1");

  // A bar in a cell is written as a blank.
  c.Grille(1).SetTextMatrix(2, 1, "a|b");
  ASSERT_TRUE(EcritFichierExpress(c, chemin));
  // The bar separates cells, so "a|b" written as it stands would read back as two names and push
  // "apres" down to the fourth object.
  EXPECT_EQ(Paires(chemin)[18].valeur, "groupe|a b|apres|X4|");
  // English Boolean words.
  Langue = 1;
  ASSERT_TRUE(EcritFichierExpress(c, chemin));
  EXPECT_EQ(Paires(chemin).back().valeur, "True");
}

TEST_F(FichierTest, SavingWritesTheCommandFileBesideAndBacksUp) {
  FExpress& w = Complete();
  struct Cas {
    const char* nom;
    const char* commandes;
  };
  // The command file's name drops a lower-case ".xpw" even when it is doubled, but keeps ".XPW",
  // so "essai.XPW" becomes "essai.XPW-XPW.ZEP".
  for (const Cas c : {Cas{"essai.xpw", "essai-XPW.ZEP"}, Cas{"essai.XPW", "essai.XPW-XPW.ZEP"},
                      Cas{"deux.xpw.xpw", "deux-XPW.ZEP"}}) {
    // Set again on each turn, so that finding it false afterwards shows that this save cleared it.
    w.ExpressModifie = true;
    // Stands in for the file dialog: false with a path means that path was chosen, while an answer
    // built with {} means cancel.
    tk::testing::QueueFileAnswer({false, Dossier() + c.nom});
    int16_t annule = 0;
    w.SauvegarderExpress(annule);
    EXPECT_EQ(annule, 0);
    EXPECT_TRUE(fs::exists(Dossier() + c.nom)) << c.nom;
    // The command file is the generated program with one more line end after it.
    EXPECT_EQ(LitFichier(Dossier() + c.commandes), GenereCommandesExpress(w, 0) + "\r\n") << c.nom;
    EXPECT_FALSE(w.ExpressModifie);
    EXPECT_EQ(w.FichierExpress, Dossier() + c.nom);
    EXPECT_EQ(w.DossierExpress, Dossier());
    EXPECT_NE(w.Caption().find(c.nom), std::string::npos);
  }
  // No save so far replaced a file, hence no backup. This counts on a file system that tells
  // essai.xpw from essai.XPW.
  EXPECT_FALSE(fs::exists(Dossier() + "SECOURS.xpw"));
  // Both files are read now, because the next save to the same name replaces them and the backups
  // must equal the former bytes.
  const std::string ancien = LitFichier(Dossier() + "essai.xpw");
  const std::string ancienneCommande = LitFichier(Dossier() + "essai-XPW.ZEP");
  w.TxtTitre.SetText("autre");
  tk::testing::QueueFileAnswer({false, Dossier() + "essai.xpw"});
  int16_t annule = 0;
  w.SauvegarderExpress(annule);
  EXPECT_EQ(LitFichier(Dossier() + "SECOURS.xpw"), ancien) << "the extension keeps its case";
  EXPECT_EQ(LitFichier(Dossier() + "SECOURS.ZEP"), ancienneCommande);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(FichierTest, ACancelOrAFailedSaveChangesNothing) {
  FExpress& w = Nouvelle();
  w.ExpressModifie = true;
  const std::string titre = w.Caption();
  tk::testing::QueueFileAnswer({});
  int16_t annule = 0;
  w.SauvegarderExpress(annule);
  // -1 reports a cancel. The failed write further down leaves 0 and is told by a message box
  // instead.
  EXPECT_EQ(annule, -1);
  EXPECT_TRUE(fs::is_empty(work_.path().toStdString()));

  // "plein" is an ordinary file, so nothing can be created under "plein/". The save fails without
  // any change to access rights.
  EcritFichier("plein", "x");
  tk::testing::QueueFileAnswer({false, Dossier() + "plein/essai.xpw"});
  annule = 0;
  w.SauvegarderExpress(annule);
  EXPECT_EQ(annule, 0);
  EXPECT_EQ(Boites(), std::vector<std::string>{Dossier() + "plein/essai|enregistrement impossible"});
  // After a failed save the description still counts as modified and the caption keeps its name,
  // so the user can try again elsewhere.
  EXPECT_TRUE(w.ExpressModifie);
  EXPECT_EQ(w.Caption(), titre);

  // A title that Windows-1252 cannot write is not saved.
  tk::testing::Clear();
  // The ó exists in Windows-1252; the first and last letters do not. The save is refused as a
  // whole, and no partly written file is left.
  w.TxtTitre.SetText("\u0142\u00F3d\u017A");
  tk::testing::QueueFileAnswer({false, Dossier() + "l.xpw"});
  w.SauvegarderExpress(annule);
  EXPECT_EQ(Boites(), std::vector<std::string>{Dossier() + "l|enregistrement impossible"});
  EXPECT_FALSE(fs::exists(Dossier() + "l.xpw"));
}

TEST_F(FichierTest, ADescriptionReadBackGivesTheSameProgram) {
  FExpress& w = Complete();
  // The quotes of a title are lost on saving: this one has none.
  w.TxtTitre.SetText("Essai complet");
  // Taken before the save and compared with the program of the window that reads the file, which
  // checks many fields at once.
  const std::string programme = GenereCommandesExpress(w, 0);
  const std::string chemin = Dossier() + "complet.xpw";
  ASSERT_TRUE(EcritFichierExpress(w, chemin));
  FExpress& r = Nouvelle();
  r.OuvrirFichier(0, Dossier(), chemin, "", "");
  EXPECT_TRUE(Boites().empty()) << (Boites().empty() ? "" : Boites()[0]);
  EXPECT_EQ(GenereCommandesExpress(r, 0), programme);
  EXPECT_EQ(r.TxtTitre.Text(), "Essai complet");
  EXPECT_EQ(r.TxtLO(1).Text(), "T");
  EXPECT_EQ(r.TxtNomsOccasions(1).Text(), "TEMPS");
  EXPECT_TRUE(r.TxtNomsOccasions(1).Visible());
  EXPECT_TRUE(r.TxtOPoids.Visible());
  EXPECT_EQ(r.CaseFrequentiste.Value(), 1);
  EXPECT_TRUE(r.ChoixStat(2).Value());
  EXPECT_EQ(r.ChoixStat(0).Tag(), "GSTAT");
  EXPECT_EQ(r.TexteTransformations.Text(), w.TexteTransformations.Text());
  EXPECT_EQ(r.Grille(2).TextMatrix(1, 1), "ecart");
  // Row 2 of the data table holds the names, so the dictionary read from the file has reached the
  // table: object 3 is "apres" and not X3.
  EXPECT_EQ(r.GrilleDonnees.TextMatrix(2, 3), "apres");
  EXPECT_EQ(r.TexteDefautManquant(1).Text(), "-9");
  EXPECT_EQ(r.PageCourante, 1);
  // Filling the controls is not an edit by the user, so a window just read counts as unmodified.
  EXPECT_FALSE(r.ExpressModifie);
  EXPECT_EQ(r.FichierExpress, chemin);
  EXPECT_NE(r.Caption().find("complet.xpw"), std::string::npos);
  // Written again, the same file.
  ASSERT_TRUE(EcritFichierExpress(r, Dossier() + "encore.xpw"));
  // The bytes are compared too, since a setting that does not show in the generated program could
  // otherwise be lost unnoticed.
  EXPECT_EQ(LitFichier(Dossier() + "encore.xpw"), LitFichier(chemin));
}

// The odd keys follow the reader's rules. LGN12 fills box 2, as only the last digit counts; "tit"
// in lower case is not TIT and leaves the title alone. FRE has two meanings: before ANO it is the
// frequency text, after ANO the frequentist check box. An OCC of 0 ends as 1 in its box.
TEST_F(FichierTest, KeyRules) {
  const std::string chemin = EcritFichier(
      "r.xpw",
      "\"TIT\",\"Vrai\"\r\n\"LGN12\",\"k\"\r\n\"tit\",\"petit\"\r\n\"FRE\",\"poids\"\r\n\"ANO\",\"1\"\r\n"
      "\"FRE\",\"1\"\r\n\"DON\",\"vrai\"\r\n\"BRE\",\"faux\"\r\n\"OLB2\",\"Vrai\"\r\n\"LGN9\",\"z\"\r\n"
      "\"FIC\",\"" + Dossier() + "absent.don\"\r\n\"OCC\",\"0\"\r\n");
  FExpress& w = Nouvelle();
  // Cleared beforehand, so that a "vrai" wrongly taken as a tick would show.
  w.CaseDonnees.SetValue(0);
  w.OuvrirFichier(0, Dossier(), chemin, "", "");
  EXPECT_EQ(w.TxtTitre.Text(), "Vrai");
  EXPECT_EQ(w.TxtLG(2).Text(), "K");
  EXPECT_EQ(w.TexteFREQUENCE.Text(), "poids");
  EXPECT_EQ(w.CaseFrequentiste.Value(), 1);
  EXPECT_EQ(w.CaseDonnees.Value(), 0) << "vrai is no check state";
  EXPECT_EQ(w.CaseBref.Value(), 0);
  EXPECT_EQ(w.TxtOccasions.Text(), "1");
  // The file names absent.don, which does not exist: opening it would have raised a box, so the
  // empty list shows that it was not tried.
  EXPECT_TRUE(Boites().empty()) << "a file without MAN opens no data";
  EXPECT_EQ(w.TxtFichier.Text(), Dossier() + "absent.don");
  EXPECT_FALSE(w.ExpressModifie);

  // A file with MAN and no FIC opens no earlier file's data.
  const std::string sansFic = EcritFichier("m.xpw", "\"MAN\",\"\"\r\n");
  FExpress& v = Nouvelle();
  v.OuvrirFichier(0, Dossier(), sansFic, "", "");
  // The other half of the rule: MAN asks for the data, but without FIC there is no path to open.
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(v.TxtFichier.Text(), "");
}

TEST_F(FichierTest, EmptyMissingAndTruncatedFiles) {
  FExpress& w = Nouvelle();
  w.TxtTitre.SetText("avant");
  const std::string vide = EcritFichier("vide.xpw", "");
  // An empty file is a valid description with no pairs: the window is reset, the old title goes
  // and the caption takes the new name.
  w.OuvrirFichier(0, Dossier(), vide, "", "");
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(w.TxtTitre.Text(), "");
  EXPECT_EQ(w.PageCourante, 1);
  EXPECT_NE(w.Caption().find("vide.xpw"), std::string::npos);

  const std::string titre = w.Caption();
  w.OuvrirFichier(0, Dossier(), Dossier() + "absent.xpw", "", "");
  EXPECT_EQ(Boites(), std::vector<std::string>{Dossier() + "absent.xpw|introuvable"});
  // A file that cannot be found, or that breaks off, leaves the caption on the last description
  // read properly.
  EXPECT_EQ(w.Caption(), titre);

  tk::testing::Clear();
  // FOR has no value, so the reading stops there. The pair read before it stays in the window, and
  // the box reports the file as unusable.
  const std::string coupe = EcritFichier("coupe.xpw", "\"TIT\",\"premier\"\r\n\"FOR\"\r\n");
  w.OuvrirFichier(0, Dossier(), coupe, "", "");
  EXPECT_EQ(Boites(), std::vector<std::string>{coupe + "|inutilisable"});
  EXPECT_EQ(w.TxtTitre.Text(), "premier");
  EXPECT_EQ(w.Caption(), titre);

  // Windows-1252 and UTF-8 read the same.
  for (const char* octets : {"\"TIT\",\"\xE9t\xE9\"\r\n", "\"TIT\",\"\xC3\xA9t\xC3\xA9\"\r\n"}) {
    w.OuvrirFichier(0, Dossier(), EcritFichier("e.xpw", octets), "", "");
    EXPECT_EQ(w.TxtTitre.Text(), "été");
  }
  w.TxtTitre.SetText("été");
  ASSERT_TRUE(EcritFichierExpress(w, Dossier() + "e.xpw"));
  // Saving writes Windows-1252 whatever was read: each é is the single byte E9, so the line takes
  // 5 + 1 + 5 + 2 = 13 bytes.
  EXPECT_EQ(LitFichier(Dossier() + "e.xpw").substr(0, 13), "\"TIT\",\"\xE9t\xE9\"\r\n");
}

TEST_F(FichierTest, AFileLongerThanTenThousandBytesIsReadWhole) {
  FExpress& w = Nouvelle();
  // This one value is longer than ten thousand bytes, so a reading cut at that size would lose the
  // end of the file.
  w.TexteTransformations.SetText(std::string(11000, 'x'));
  w.TxtFormules.SetText("G");
  w.CaseDiscriminante.SetValue(1);
  const std::string chemin = Dossier() + "long.xpw";
  ASSERT_TRUE(EcritFichierExpress(w, chemin));
  FExpress& r = Nouvelle();
  r.OuvrirFichier(0, Dossier(), chemin, "", "");
  EXPECT_EQ(r.TxtFormules.Text(), "G");
  EXPECT_EQ(r.CaseDiscriminante.Value(), 1);
}

// Builds by hand a shorter description than the window's own, with 86 pairs against at least 121,
// and opens it over a window whose boxes were set beforehand. Two groups and two occasions give
// codes "1>2", four objects and occasion ranks "3>4".
TEST_F(FichierTest, AFileOfTheGroupWindow) {
  const std::string donnees = EcritFichier("g.don", "1 1 5 6\r\n2 2 7 8\r\n");
  SortieExpress s;
  const int g = 2, o = 2;
  s.EcritCleExpress("TIT", "S<G2>xO2 - Quilvar1 janvier 2026 - 10:00");
  s.EcritCleExpress("FIC", donnees);
  // The blank before the number is kept in the box, yet the count is still read as 4: the table
  // checked at the end has 4 + 1 columns.
  s.EcritCleExpress("OBJ", " " + std::to_string(o + 2));
  // MAN may be empty but has to be present, since it is what makes the window open the data file.
  for (const char* c : {"ADD", "SAU", "TRA", "MAN"}) s.EcritCleExpress(c, std::string(c) == "SAU" || std::string(c) == "TRA" ? "0" : "");
  s.EcritCleExpress("LGN1", "G");
  s.EcritCleExpress("RGN1", "2");
  s.EcritCleExpress("COD1", "1>" + std::to_string(g));
  s.EcritCleExpress("LAB1", "");
  for (int i = 2; i <= 8; ++i)
    for (const char* c : {"LGN", "RGN", "COD", "LAB"}) s.EcritCleExpress(c + std::to_string(i), "");
  s.EcritCleExpress("GMA", "500");
  s.EcritCleExpress("LON1", "O");
  s.EcritCleExpress("OST1", "1>" + std::to_string(o));
  for (int i = 2; i <= 8; ++i)
    for (const char* c : {"LON", "OST"}) s.EcritCleExpress(c + std::to_string(i), "");
  s.EcritCleExpress("RGO", "3>" + std::to_string(o + 2));
  const std::pair<const char*, std::string> suite[] = {
      {"OPD", "1"}, {"DEP", "1"}, {"COV", "0"}, {"OCC", std::to_string(o)}, {"OLA", ""}, {"NSV", "variable"},
      {"NSC", ""}, {"FOR", "G? O? G.O"}, {"RAB", ""}, {"GAR", "0.90"}, {"HYP", "0"}, {"LIM", ""},
      {"DON", "0"}, {"BRE", "-1"}, {"STA", "-1"}, {"PAR", "-1"}, {"PRO", "9"}, {"DIS", "0"}, {"SPE", "-1"},
      {"ANO", "0"}, {"FRE", "0"}, {"INF", "-1"}, {"CHY", "0"}, {"CLI", "0"},
      {"CCO0", "-1"}, {"CST1", "-1"}, {"CCR1", "-1"}, {"CCV0", "-1"}, {"CCP0", "-1"}};
  for (const auto& [c, v] : suite) s.EcritCleExpress(c, v);
  const std::string chemin = Dossier() + "groupes.xpw";
  // The pairs reach the disk here; the next line reads the file back to make sure that all 86 are
  // in it.
  ASSERT_TRUE(s.Ferme(chemin));
  ASSERT_EQ(Paires(chemin).size(), 86u);

  FExpress& w = Nouvelle();
  // These boxes start out against the file where it matters: a 0 must be seen to clear a ticked
  // box, and 9 or -1 to leave a box as it was.
  w.CaseDonnees.SetValue(1);
  w.CaseAnova.SetValue(1);
  w.CaseProtocole.SetValue(1);
  w.CaseMultivarie.SetValue(0);
  w.ChoixStat(2).SetValue(true);
  w.ChoixSCP(1).SetValue(true);
  w.OuvrirFichier(0, Dossier(), chemin, "", "");
  EXPECT_TRUE(Boites().empty()) << (Boites().empty() ? "" : Boites()[0]);
  EXPECT_EQ(w.TxtLG(1).Text(), "G");
  EXPECT_EQ(w.TxtCodesG(1).Text(), "1>2");
  EXPECT_EQ(w.TxtLO(1).Text(), "O");
  EXPECT_EQ(w.TxtOStructure(1).Text(), "1>2");
  EXPECT_EQ(w.TxtObjets(1).Text(), " 4");
  EXPECT_EQ(w.TxtOccasions.Text(), "2");
  EXPECT_EQ(w.TxtFormules.Text(), "G? O? G.O");
  EXPECT_EQ(w.TxtGarantie.Text(), "0.90");
  for (tk::CheckBox* b : {&w.CaseDonnees, &w.CaseDiscriminante, &w.CaseAnova, &w.CaseFrequentiste,
                          &w.CaseHypotheses, &w.CaseLimites})
    EXPECT_EQ(b->Value(), 0) << b->Name();
  EXPECT_EQ(w.CaseProtocole.Value(), 1) << "9 keeps the box";
  EXPECT_EQ(w.CaseMultivarie.Value(), 0) << "-1 keeps the box";
  // In an option group -1 does select, unlike for check boxes: CST1 and CCP0 take over from the
  // buttons 2 and 1 chosen before the reading.
  for (tk::OptionButton* b : {&w.ChoixCoeff(0), &w.ChoixStat(1), &w.ChoixCorrel(1), &w.ChoixCovar(0), &w.ChoixSCP(0)})
    EXPECT_TRUE(b->Value()) << b->Name() << b->Index();
  EXPECT_EQ(w.GrilleDonnees.Cols(), 5) << "the data file opened";
}

// Mutated files: the window reads each of them to its end.
TEST_F(FichierTest, MutatedFilesAreReadWithoutHarm) {
  FExpress& c = Complete();
  const std::string chemin = Dossier() + "base.xpw";
  ASSERT_TRUE(EcritFichierExpress(c, chemin));
  const std::string base = LitFichier(chemin);
  FExpress& w = Nouvelle();
  // A fixed seed gives the same forty files on each run, so a failure can be repeated.
  std::mt19937 alea(4747);
  // Mostly characters that mean something in the format: quote, comma, line ends and the bar
  // between cells. As a plain array it has no closing zero, so sizeof gives exactly the eight
  // choices.
  const char jeu[] = {'"', ',', '\r', '\n', ' ', '9', '|', 'A'};
  for (int essai = 0; essai < 40; ++essai) {
    std::string t = base;
    for (int k = 0; k < 8; ++k) {
      // The text cannot become empty, which would make this a division by zero: eight changes
      // remove at most 24 bytes from a file of over a hundred pairs.
      const size_t pos = alea() % t.size();
      if (alea() % 2) t[pos] = jeu[alea() % sizeof jeu];
      else t.erase(pos, 1 + alea() % 3);
    }
    EcritFichier("m.xpw", t);
    // Queued before the reading, because a damaged file may raise a box that waits for an answer.
    tk::testing::QueueMessageAnswer(tk::vbOK);
    // One window takes all forty files, so each is read over whatever the one before left behind.
    w.OuvrirFichier(0, Dossier(), Dossier() + "m.xpw", "", "");
    tk::testing::Clear();
  }
  // No value is compared: getting here without a crash or an endless wait is the result.
  SUCCEED();
}

TEST_F(FichierTest, TheMainWindowOpensWindowsThroughTheContract) {
  // A new description, as "New Zadovud window" asks for it.
  int16_t nouvelle = -1;
  // An empty path with -1 asks for a new description; further down, a path with 0 asks for a file
  // to be read.
  OuvreFichierExpress("", nouvelle);
  EXPECT_TRUE(Boites().empty()) << (Boites().empty() ? "" : Boites()[0]);
  // NumeroExpress is the number of the window just opened. The reference is taken now because the
  // second opening moves the number on. The cast goes from the type in the window contract to the
  // real window, to reach its controls.
  auto& w = static_cast<FExpress&>(FenetresExpress(NumeroExpress));
  EXPECT_NE(w.Caption().find(NomSansNom + std::to_string(NumeroExpress) + ".xpw"), std::string::npos);
  EXPECT_FALSE(w.ExpressModifie);

  // A file, read into a new window.
  w.TxtTitre.SetText("lu");
  ASSERT_TRUE(EcritFichierExpress(w, Dossier() + "lu.xpw"));
  nouvelle = 0;
  OuvreFichierExpress(Dossier() + "lu.xpw", nouvelle);
  auto& r = static_cast<FExpress&>(FenetresExpress(NumeroExpress));
  // The file goes into a second window; the first one, still open, is not reused.
  EXPECT_NE(&r, &w);
  EXPECT_EQ(r.TxtTitre.Text(), "lu");
  EXPECT_EQ(r.FichierExpress, Dossier() + "lu.xpw");
}

}  // namespace
