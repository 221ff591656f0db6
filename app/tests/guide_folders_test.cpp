// The examples in the running program: copied into the user's working folder
// at start, listed by the commands menu in the language of the moment, opened
// by the name typed in its dialog, and run where they were copied.
#include <filesystem>
#include <string>

#include "app/commands/windows/command_window.h"
#include "app/data/windows/data_window.h"
#include "app/mainwindow/working_folder_setup.h"
#include "app/support/file_operations.h"
#include "app/tests/program_fixture.h"

namespace tkt = tarvo::tk::testing;
namespace fs = std::filesystem;

namespace {

class GuideFolders : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The examples of the build stand for those installed beside the program.
    FixeDossierExemplesLivres(TARVO_BIN_DIR);
  }
  void TearDown() override {
    FixeDossierExemplesLivres({});
    for (int i = 1; i <= FenetresCommandes.UBound(); ++i)
      if (FenetresCommandes.Cree(i)) static_cast<FComZEP&>(FenetresCommandes(i)).Editeur.SetText("");
    ProgramTest::TearDown();
    fs::current_path(fs::temp_directory_path());
  }
  // ZEP > "files of commands GUIDE", the name typed in its dialog: the
  // command window that opened, and the folder where the dialog opened.
  FComZEP& OuvreExemple(const std::string& nom, std::string& dossier) {
    tkt::Clear();
    tkt::QueueTypedFileName(nom);
    main_->MenuGuideFichiersCommandes(1).Click();
    dossier = tkt::Shown().empty() ? std::string() : tkt::Shown().front().defaultText;
    return static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
  }
  std::string Guide(const std::string& dossier) const { return Chemin(dossier); }
};

TEST_F(GuideFolders, TheExamplesOfEachLanguageOpenAndRunInTheWorkingFolder) {
  // A start in English copies the examples of both languages.
  main_->MenuLangue(1).Click();
  const std::string english = Guide("GUIDE English"), french = Guide("GUIDE");
  const std::string bin = std::string(TARVO_BIN_DIR) + "/GUIDE English";
  EXPECT_EQ(Lit(english + "/transformation-save.zep"), Lit(bin + "/transformation-save.zep"));
  EXPECT_EQ(Lit(french + "/bayes-deux-groupes.zep"), Lit(std::string(TARVO_BIN_DIR) + "/GUIDE/bayes-deux-groupes.zep"));

  std::string dossier;
  FComZEP& anglais = OuvreExemple("transformation-save.zep", dossier);
  EXPECT_EQ(dossier, english);
  EXPECT_EQ(anglais.FichierActif, english + "/transformation-save.zep");
  EXPECT_NE(anglais.Editeur.Text().find("FILE='student-diff.don';"), std::string::npos) << anglais.Editeur.Text();
  // Its save goes beside the example, never beside the program.
  main_->MenuExecuterCommandes(0).Click();
  EXPECT_FALSE(Lit(english + "/student-diff.don").empty()) << ::testing::PrintToString(Messages());
  EXPECT_FALSE(fs::exists(bin + "/student-diff.don"));

  // Back to French: the same menu lists the French folder, and a French name opens its example.
  ChangeLangueSansGarder(0);  // the run's output window closes unsaved
  FComZEP& francais = OuvreExemple("bayes-deux-groupes.zep", dossier);
  EXPECT_EQ(dossier, french);
  EXPECT_EQ(francais.FichierActif, french + "/bayes-deux-groupes.zep");
  EXPECT_NE(francais.Editeur.Text().find("LIMITES=-1;"), std::string::npos) << francais.Editeur.Text();

  // A new data file is proposed in the working folder's GUIDE.
  main_->MenuNouveauDonnees.Click();
  const auto& donnees = static_cast<KDVData&>(FenetresDonnees(NumeroDonnees));
  EXPECT_EQ(donnees.Fichier, french + "/sansnom" + std::to_string(NumeroDonnees) + ".don");
}

// The dialog opens on the example opened last: the name typed over it opens
// the example of that name, and a name that is no example is said missing.
TEST_F(GuideFolders, TheNameTypedOverTheLastExampleIsTheOneOpened) {
  main_->MenuLangue(1).Click();  // the switch copies the examples
  const std::string english = Guide("GUIDE English");
  std::string dossier;
  FComZEP& commandes = OuvreExemple("transformation-save.zep", dossier);
  EXPECT_EQ(commandes.FichierActif, english + "/transformation-save.zep");
  // The window that holds the first example asks whether its content goes.
  auto tape = [&](const std::string& nom) {
    tkt::Clear();
    tkt::QueueTypedFileName(nom);
    tkt::QueueMessageAnswer(tarvo::tk::vbOK);
    main_->MenuGuideFichiersCommandes(1).Click();
  };
  tape("one-way-anova.zep");
  EXPECT_EQ(commandes.FichierActif, english + "/one-way-anova.zep");
  tape("no-example.zep");
  EXPECT_EQ(Messages(), (std::vector<std::string>{english + "/no-example.zep|unobtainable"}));
  EXPECT_EQ(commandes.FichierActif, english + "/one-way-anova.zep");
}

// "Open commands" opens in the examples of the language of the moment,
// after the start (whose language switch reads the options again) and after
// every switch, never in the other language's.
TEST_F(GuideFolders, OpenCommandsOpensInTheExamplesOfTheLanguage) {
  auto dossierOuvert = [&] {
    tkt::Clear();
    tkt::QueueFileAnswer({true, "", 1});
    main_->MenuOuvrirCommandes.Click();
    return tkt::Shown().empty() ? std::string() : tkt::Shown().front().defaultText;
  };
  for (int langue : {1, 0, 1}) {
    if (langue != Langue) {
      tkt::QueueMessageAnswer(tarvo::tk::vbOK);
      main_->MenuLangue(langue).Click();
    }
    ASSERT_EQ(Langue, langue);
    EXPECT_EQ(EnleveBarreFinale(dossierOuvert()), Guide(langue == 1 ? "GUIDE English" : "GUIDE")) << langue;
  }
}

// A start in either language, the language stored by the last session:
// ZEP > Open commands opens in the examples of that language at once.
TEST_F(GuideFolders, OpenCommandsAfterAStartInEitherLanguage) {
  for (int langue : {1, 0}) {
    for (tarvo::tk::Form* form : tarvo::tk::LoadedForms())
      if (form->Kind() != tarvo::tk::FormKind::MdiFrame) form->Unload();
    FermeAstuces();
    main_.reset();
    tarvo::tk::SaveSetting("Options", "L", std::to_string(langue));
    Langue = 0;
    main_ = std::make_unique<frmMdi>();
    QTimer::singleShot(0, [] { DialogueAstuces().BoutonOK.Click(); });
    main_->Load();
    ASSERT_EQ(Langue, langue);
    tkt::Clear();
    tkt::QueueFileAnswer({true, "", 1});
    main_->MenuOuvrirCommandes.Click();
    ASSERT_FALSE(tkt::Shown().empty());
    EXPECT_EQ(EnleveBarreFinale(tkt::Shown().front().defaultText), Guide(langue == 1 ? "GUIDE English" : "GUIDE"))
        << langue;
  }
}

}  // namespace
