// Paths with letters beyond Windows-1252 ("Łódź", "Ωmega", CJK), through the
// running program: its own opens and saves reach the file system with the
// name as given; a run, whose commands and file names the engine reads in
// Windows-1252, is refused before anything is written, never run on a "?".
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/windows/command_window.h"
#include "app/data/windows/data_window.h"
#include "app/output/output_window.h"
#include "app/platform/runtime/paths.h"
#include "app/support/text_helpers.h"
#include "app/tests/program_fixture.h"

namespace fs = std::filesystem;
namespace tkt = tarvo::tk::testing;

namespace {

// Three groups "group value", the subjects of the roads' one-way run.
const char* const kTroisGroupes =
    "1 4.1\r\n1 5.3\r\n1 6.0\r\n1 4.8\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n2 6.8\r\n2 7.4\r\n"
    "3 5.0\r\n3 4.2\r\n3 4.9\r\n3 5.5\r\n3 3.8\r\n3 4.6\r\n";

class LettersInPaths : public ProgramTest {
 protected:
  void TearDown() override {
    for (int i = 1; i <= FenetresCommandes.UBound(); ++i)
      if (FenetresCommandes.Cree(i)) static_cast<FComZEP&>(FenetresCommandes(i)).Editeur.SetText("");
    for (int i = 1; i <= FenetresDonnees.UBound(); ++i)
      if (FenetresDonnees.Cree(i)) static_cast<KDVData&>(FenetresDonnees(i)).DonneesModifiees = 0;
    ProgramTest::TearDown();
    fs::current_path(fs::temp_directory_path());
  }
  // Every name under the folder that holds a "?", which no test names.
  static std::vector<std::string> NomsEnPointDInterrogation(const std::string& dossier) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
      if (e.path().filename().string().find('?') != std::string::npos) out.push_back(e.path().string());
    return out;
  }
  // A command window with a one-way program on the data file, its path
  // quoted as the window's file dialog puts it, run.
  void Lance(const std::string& donnees) {
    main_->menuListeCommandesZEP(0).Click();
    ASSERT_GT(NumeroCommandes, 0);
    auto& commandes = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    commandes.Editeur.SetText("$PROB OBJETS=2; FICHIER='" + RemplaceTexte(donnees, "'", "''") +
                              "';\r\n$OBJETS NOMS=GRP,Y;$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n"
                              "$COMP FORMULES = A1,A2;$/\r\n$STOP$/\r\n");
    main_->MenuExecuterCommandes(0).Click();
  }
  bool SortieOuverte() const { return EmplacementsSorties.Existe(NumeroSortie) && EmplacementsSorties(NumeroSortie) == "o"; }
};

TEST_F(LettersInPaths, TheDataWindowOpensAndSavesUnderTheNameAsGiven) {
  const std::string dossier = Chemin("\u0141\u00f3d\u017a \u03a9mega \u6570\u636e");
  fs::create_directory(dossier);
  const std::string donnees = dossier + "/\u00e9t\u00e9 \u03a9.don", copie = dossier + "/\u6570\u636e \u0141.don";
  std::ofstream(donnees, std::ios::binary) << kTroisGroupes;
  tkt::QueueFileAnswer({false, donnees, 1});
  main_->MenuOuvrirDonnees(1).Click();
  ASSERT_GT(NumeroDonnees, 0);
  auto& w = static_cast<KDVData&>(FenetresDonnees(NumeroDonnees));
  EXPECT_EQ(w.Texte.Text(), kTroisGroupes);
  w.Texte.SetText(std::string(kTroisGroupes) + "2 6.8\r\n");
  tkt::QueueFileAnswer({false, copie, 1});
  int16_t annule = 0;
  w.SauvegarderGData(annule);
  EXPECT_EQ(annule, 0) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Lit(copie), std::string(kTroisGroupes) + "2 6.8\r\n");
  EXPECT_EQ(Lit(donnees), kTroisGroupes);
  EXPECT_TRUE(NomsEnPointDInterrogation(work_.path().toStdString()).empty());
  // The list of recent files, kept in the settings, names it back whole.
  w.DonneesModifiees = 0;
  ASSERT_TRUE(w.Unload());
  main_->MenuListeFichiersDonnees(1).Click();
  ASSERT_GT(NumeroDonnees, 0);
  EXPECT_EQ(static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).Fichier, copie);
  EXPECT_EQ(static_cast<KDVData&>(FenetresDonnees(NumeroDonnees)).Texte.Text(), std::string(kTroisGroupes) + "2 6.8\r\n");
}

TEST_F(LettersInPaths, ARunOnADataFileTheEngineCannotNameIsRefusedBeforeAnyWrite) {
  const std::string dossier = Chemin("\u0141\u00f3d\u017a \u03a9mega");
  fs::create_directory(dossier);
  const std::string donnees = dossier + "/groupes.don";
  std::ofstream(donnees, std::ios::binary) << kTroisGroupes;
  for (int langue : {0, 1}) {
    if (langue != Langue) ChangeLangueSansGarder(langue);
    tkt::Clear();
    Lance(donnees);
    EXPECT_FALSE(SortieOuverte());
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  langue == 0 ? "probl\u00e8me|Le moteur lit ses commandes et les noms de ses fichiers en Windows-1252, "
                                "qui n'a pas \u00ab \u0141 \u00bb (ligne 1 des commandes)."
                              : "problem|The engine reads its commands and the names of its files in Windows-1252, "
                                "which lacks \"\u0141\" (line 1 of the commands)."}));
    EXPECT_FALSE(fs::exists(vb::WorkingFile("!ENTREES.ZEP")));
    EXPECT_TRUE(NomsEnPointDInterrogation(work_.path().toStdString()).empty());
  }
}

// A letter that Windows-1252 has goes to the engine and back to the file
// system whole: the run reads the data.
TEST_F(LettersInPaths, ARunOnADataFileWithLettersOfTheEnginesPageReadsIt) {
  const std::string dossier = Chemin("Caf\u00e9 \u00e0 l'\u0152uvre");
  fs::create_directory(dossier);
  const std::string donnees = dossier + "/\u00e9t\u00e9.don";
  std::ofstream(donnees, std::ios::binary) << kTroisGroupes;
  Lance(donnees);
  ASSERT_TRUE(SortieOuverte()) << ::testing::PrintToString(Messages());
  const std::string listing = static_cast<Sortie&>(FenetresSorties(NumeroSortie)).Out.Text();
  // The comparison of the roads' one-way run (Student's t on 7 degrees of freedom).
  EXPECT_NE(listing.find("      -1.6300      -2.3124      0.47285      -3.4472    7.00  0.0054  "), std::string::npos)
      << listing;
}

}  // namespace
