/*
 * Tests how the plot window keeps its curves: storing the shown one in the memory file, saving
 * memory and shown curve to a chosen file, emptying the memory, removing an added curve and
 * listing the points. Storing appends a record, then raises NumeroCourbe and renumbers the
 * caption; at number 0 nothing is written. The tests call the click handlers directly and then
 * read the files back. Answers to file and message dialogs are queued before the click that asks
 * for them.
 */
#include <QDir>
#include <filesystem>

#include "app/plotting/tests/file_size_limit.h"
#include "app/plotting/windows/tests/curve_window_fixture.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class PlotWindowCurves : public CurveWindowTest {
 protected:
  // The shown curve's presentation set by hand, as the golden record has it.
  static void Presente(Densite& f) {
    f.NumeroCourbe = 2;
    f.SetCaption("2 - Normale é");
    f.MinAbs.SetText("-4.00");
    f.MaxAbs.SetText("4.00");
    f.MaxiOrd.SetText("40");
    f.Dimension(1).SetText("4.0");
    f.Dimension(2).SetText("6.0");
    // Labels left empty on purpose: in the file each of them still takes a line of its own.
    const char* tags[] = {"x", "", "", "titre", "", ""};
    for (int i = 0; i <= 5; ++i) f.etiq(i).SetTag(tags[i]);
    Etiquettes& e = FeuilleEtiquettes();
    e.OKValeur(0).SetValue(1);
    // Slot 0 is filler, as the rows count from 1; row i gets the value i - 1, so row 3 is "l2"
    // with "2".
    const char* textes[] = {"", "c", "l1", "l2", "s1", "s2", "s"};
    for (int i = 1; i <= 6; ++i) {
      e.OKValeur(i).SetValue(i <= 3 ? 1 : 0);
      e.TxtValeur(i).SetText(textes[i]);
      e.TexteValeur(i).SetText(std::to_string(i - 1));
    }
    ValeursCourbe.fill(0);
    ValeursCourbe[1] = 0.5;
    ValeursCourbe[2] = -3;
    MarqueLimites = 1;
    MarqueLimitesSupplementaires = 0;
  }
};

TEST_F(PlotWindowCurves, ClosingStoresTheGoldenRecord) {
  // Ouvre closes the window with Fermer_Click after this step, and it is that closing which stores
  // the record.
  Ouvre([](Densite& f) { Presente(f); });
  // The exact bytes of one record. The é is the single byte E9 of Windows-1252, and numbers keep a
  // blank in the place of the sign and drop the zero before the point: 0.5 becomes " .5" and -3
  // becomes "-3".
  std::string attendu =
      "2,\"2 - Normale \xE9\"\r\n"
      "\"nor\",\"\"\r\n"
      "\"\",\"\"\r\n"
      "\"-4.00\",\"4.00\",\"40\"\r\n"
      "\"4.0\",\"6.0\"\r\n"
      "\"x\"\r\n\"\"\r\n\"\"\r\n\"titre\"\r\n\"\"\r\n\"\"\r\n"
      "1\r\n"
      "1,\"c\",\"0\"\r\n1,\"l1\",\"1\"\r\n1,\"l2\",\"2\"\r\n0,\"s1\",\"3\"\r\n0,\"s2\",\"4\"\r\n0,\"s\",\"5\"\r\n"
      "\" .5\"\r\n\"-3\"\r\n";
  for (int i = 3; i <= 16; ++i) attendu += "\" 0\"\r\n";
  attendu += ",0,1\r\n0,0,0\r\n";
  // The added curve's sixteen values are written as zeros even when there is no added curve.
  for (int i = 1; i <= 16; ++i) attendu += "\" 0\"\r\n";
  EXPECT_EQ(Lit(Memoire()), attendu);
  EXPECT_TRUE(tkt::Shown().empty());
}

TEST_F(PlotWindowCurves, StoringNumbersTheCaptionAndNothingIsStoredAtZero) {
  Densite& f = FeuilleDensite();
  f.Load();
  f.NumeroCourbe = 0;
  f.Fermer_Click();
  f.Load();
  f.SetCaption("Normale");
  f.M_Enregistre_Click();
  // The number went from 0 to 1 and was put before a caption that had none, but the memory file
  // was not created.
  EXPECT_EQ(f.Caption(), "1Normale");
  EXPECT_FALSE(std::filesystem::exists(Memoire()));
  // Saving with nothing stored and nothing shown leaves no file.
  const std::string cible = Chemin("tout.dis");
  Ecrit(cible, "ancien");
  f.NumeroCourbe = 0;
  f.Load();
  tkt::QueueFileAnswer({false, cible, 1});
  f.M_Sauve_Click();
  EXPECT_FALSE(std::filesystem::exists(cible));
  // The old file was moved to the backup name before the save found nothing to write, so its
  // content is kept there.
  EXPECT_EQ(Lit(Chemin("SECOURS.dis")), "ancien");
  EXPECT_EQ(FichierCourbes, cible);

  // A caption that begins with the current number gets it replaced, 2 by 3; one without a number
  // gets the new one put in front.
  for (auto [avant, apres] : {std::pair{"2 - Normale", "3 - Normale"}, std::pair{"Normale", "3Normale"}}) {
    f.NumeroCourbe = 2;
    f.SetCaption(avant);
    f.M_Enregistre_Click();
    EXPECT_EQ(f.Caption(), apres);
    EXPECT_EQ(f.NumeroCourbe, 3);
  }
  const auto liste = ListeCourbes(Memoire(), 1000);
  ASSERT_EQ(liste.size(), 2u);
  // The records hold the captions as they were before the renumbering.
  EXPECT_EQ(liste[0].Legende, "2 - Normale");
  EXPECT_EQ(liste[1].Legende, "Normale");
}

TEST_F(PlotWindowCurves, AFailedStoreLeavesTheMemoryWholeAndSaysSo) {
  Densite& f = FeuilleDensite();
  f.Load();
  f.NumeroCourbe = 1;
  f.SetCaption("1 - a");
  f.M_Enregistre_Click();
  const std::string avant = Lit(Memoire());
  {
    // The limit leaves room for what is stored plus 200 bytes, too little for a second record, so
    // the write breaks off. It lasts until the end of the block.
    LimiteTailleFichiers limite(avant.size() + 200);
    f.M_Enregistre_Click();
  }
  EXPECT_EQ(Lit(Memoire()), avant);
  ASSERT_NE(Dernier(), nullptr);
  EXPECT_EQ(Dernier()->text, "sauvegarde impossible");
  EXPECT_EQ(Dernier()->title, Memoire());
  f.M_Enregistre_Click();
  // Two records, from the first and the third store: the failed one left no trace and did not stop
  // the next.
  EXPECT_EQ(ListeCourbes(Memoire(), 1000).size(), 2u);
}

TEST_F(PlotWindowCurves, SavingKeepsTheOldFileAsBackupAndWritesMemoryThenShownCurve) {
  Densite& f = FeuilleDensite();
  f.Load();
  f.NumeroCourbe = 1;
  f.SetCaption("1 - a");
  f.M_Enregistre_Click();
  // This curve is only shown, not stored, so the saved file must take it from the window, after
  // those in the memory.
  f.SetCaption("2 - b");
  const std::string cible = Chemin("tout.dis");
  Ecrit(cible, "ancien contenu");
  tkt::QueueFileAnswer({false, cible, 1});
  f.M_Sauve_Click();
  EXPECT_EQ(Lit(Chemin("SECOURS.dis")), "ancien contenu");
  const auto liste = ListeCourbes(cible, 1000);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].Legende, "1 - a");
  EXPECT_EQ(liste[1].Legende, "2 - b");
  EXPECT_TRUE(f.M_Fichier.Visible());
  EXPECT_EQ(f.M_Fichier.Caption(), cible);
  EXPECT_EQ(FichierCourbes, cible);
  // A folder that cannot be written: message 5 titled with the path, nothing changed.
  const std::string ailleurs = Chemin("absent/x.dis");
  tkt::QueueFileAnswer({false, ailleurs, 1});
  f.M_Sauve_Click();
  ASSERT_NE(Dernier(), nullptr);
  EXPECT_EQ(Dernier()->title, ailleurs);
  EXPECT_EQ(FichierCourbes, cible);
}

TEST_F(PlotWindowCurves, EmptyingTheMemoryAskedNoThenYes) {
  Densite& f = FeuilleDensite();
  f.Load();
  f.NumeroCourbe = 1;
  f.SetCaption("1 - a");
  f.M_Enregistre_Click();
  // A file of that name in the current folder is not the memory.
  QTemporaryDir courant;
  const std::string avant = QDir::currentPath().toStdString();
  // The current folder belongs to the whole process, so it is put back at the end of the test.
  QDir::setCurrent(courant.path());
  Ecrit("ZEPTEMPO.dis", "autre");
  const std::string memoire = Lit(Memoire());
  tkt::QueueMessageAnswer(tk::vbNo);
  f.M_VideMemoire_Click();
  EXPECT_TRUE(f.Loaded());
  // Already 2 from the store above; a "No" must not reset it.
  EXPECT_EQ(f.NumeroCourbe, 2);
  EXPECT_EQ(Lit(Memoire()), memoire);
  EXPECT_EQ(tkt::Shown().back().text, "supprimer toutes les courbes en mémoire");
  tkt::QueueMessageAnswer(tk::vbYes);
  f.M_VideMemoire_Click();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(f.NumeroCourbe, 0);
  EXPECT_FALSE(std::filesystem::exists(Memoire()));
  // Read by its relative name, thus from the current folder: emptying deletes only the file in the
  // working folder.
  EXPECT_EQ(Lit("ZEPTEMPO.dis"), "autre");
  QDir::setCurrent(QString::fromStdString(avant));
}

TEST_F(PlotWindowCurves, RemovingTheAddedCurve) {
  Ouvre([](Densite& f) {
    CourbeAjoutee = -1;
    CodeCourbeAjoutee = "bet";
    Etiquettes& e = FeuilleEtiquettes();
    // The rows tied to the added curve; removing it has to clear their ticks too.
    for (int i = 4; i <= 6; ++i) e.OKValeur(i).SetValue(1);
    f.SetCaption("1 - Bêta \u2013 2 distributions");
    f.M_Supprime_Click(1);
    EXPECT_EQ(f.Caption(), "1 - Bêta");
    EXPECT_EQ(CourbeAjoutee, 0);
    EXPECT_EQ(CodeCourbeAjoutee, "");
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(e.OKValeur(i).Value(), 0) << i;
    EXPECT_FALSE(f.M_Supprime(1).Visible());
    f.M_Supprime_Click(0);
    EXPECT_EQ(f.Caption(), "1 - Bêta");
  });
}

TEST_F(PlotWindowCurves, TheTableOfTheGivenCurve) {
  Densite& f = FeuilleDensite();
  auto table = [&f] {
    std::vector<std::string> lignes;
    for (int i = 0; i < f.Liste.ListCount(); ++i) lignes.push_back(f.Liste.List(i));
    return lignes;
  };
  const double y[] = {0.1, 0.25, 0.3, 0.25, 0.1};
  // Five ordinates for the whole numbers 0 to 4, one table line each under the heading.
  ASSERT_EQ(f.InitialiseDensiteVarnoud(hote_, CourbeUnique(y), 0, 0, 0, "taille", 0, 2, 0, 4, 1, 0, 0, 3), 0);
  f.BoutonListe_Click(1);
  EXPECT_EQ(table(), (std::vector<std::string>{" N\t P", "0\t0.100", "1\t0.250", "2\t0.300", "3\t0.250", "4\t0.100"}));
  // Slot 0 is filler, so the -1 belongs to the point 0. A negative ordinate gives the message in
  // place of a number, and the table ends there.
  f.OrdonneesCourbe1 = {0, -1};
  f.BoutonListe_Click(1);
  EXPECT_EQ(table(), (std::vector<std::string>{" N\t P", "0\tcalcul impossible"}));
  // With no ordinates at all only the heading is left.
  f.OrdonneesCourbe1.clear();
  f.BoutonListe_Click(1);
  EXPECT_EQ(table(), (std::vector<std::string>{" N\t P"}));
}

}  // namespace
