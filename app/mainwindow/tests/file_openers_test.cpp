#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "app/mainwindow/command_line.h"
#include "app/mainwindow/file_openers.h"
#include "app/mainwindow/tests/contract_windows.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/platform/toolkit/application.h"
#include "app/support/remembered_files.h"

namespace tk = tarvo::tk;

namespace {

class Openers : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Demarre(f_);
    InstalleFenetresTest();
    // No window of an earlier test stays in the tables.
    for (auto* t : {&FenetresDonnees, &FenetresExpress, &FenetresCommandes, &FenetresSorties}) t->Recree();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    RetireFenetresTest();
    DossierGenre.fill("");
    FichierGenre.fill("");
  }
  std::string Fichier(const std::string& name) {
    const std::string path = work_.path().toStdString() + "/" + name;
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write("x\r\n");
    return path;
  }
  // The last call recorded by the window.
  static std::string Appel(tk::Form& w) {
    auto& calls = dynamic_cast<FenetreTest&>(w).appels;
    return calls.empty() ? std::string("<none>") : calls.back();
  }
  static void Active(tk::Form& w) {
    w.Show();
    w.SetFocus();
    tk::DoEvents();
  }
  frmMdi f_;
};

TEST_F(Openers, AnEmptyNameAsksAndLoadsIntoTheActiveZadovudWindowOrStartsANewDocument) {
  DossierGenre[6] = "/guide/";
  FichierGenre[6] = "/guide/a.xpw";
  int16_t nouvelle = -1;
  OuvreFichierExpress("", nouvelle);
  ASSERT_EQ(NumeroExpress, 1);
  tk::Form& w = FenetresExpress(1);
  EXPECT_EQ(Appel(w), "OuvrirFichier|-1|/guide/|untitled1.xpw||");
  Active(w);

  // The chosen file's folder becomes the kind's; the former folder and file go along.
  const std::string path = Fichier("essai.xpw");
  tk::testing::QueueFileAnswer({false, path, 1});
  nouvelle = 0;
  OuvreFichierExpress("", nouvelle);
  EXPECT_EQ(NumeroExpress, 1);
  EXPECT_EQ(Appel(w), "OuvrirFichier|0|" + work_.path().toStdString() + "/|" + path + "|/guide/|/guide/a.xpw");

  // A typed name of a file that does not exist: a new document under that name.
  const std::string missing = work_.path().toStdString() + "/nouveau.xpw";
  tk::testing::QueueFileAnswer({false, missing, 1});
  nouvelle = 0;
  OuvreFichierExpress("", nouvelle);
  EXPECT_EQ(nouvelle, -1);
  EXPECT_EQ(Appel(w).substr(0, 16), "OuvrirFichier|-1");
  EXPECT_NE(Appel(w).find("|" + missing + "|"), std::string::npos);
  EXPECT_EQ(FenetresExpress.UBound(), 1);

  // "¤" asks among the guide's files; a cancelled dialog opens nothing.
  tk::testing::Clear();
  nouvelle = 0;
  OuvreFichierExpress("\u00A4", nouvelle);
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].defaultText, DossierGenre[18]);
  EXPECT_EQ(dynamic_cast<FenetreTest&>(w).appels.size(), 3u);

  // A name of the guide's dialog that is no example: the file is said to be
  // missing, and no program is started under that name.
  tk::testing::Clear();
  const std::string noExample = work_.path().toStdString() + "/pas-un-exemple.xpw";
  tk::testing::QueueFileAnswer({false, noExample, 1});
  nouvelle = 0;
  OuvreFichierExpress("\u00A4", nouvelle);
  ASSERT_EQ(tk::testing::Shown().size(), 2u);
  EXPECT_EQ(tk::testing::Shown()[1].title, noExample);
  EXPECT_EQ(tk::testing::Shown()[1].text, "unobtainable");
  EXPECT_EQ(dynamic_cast<FenetreTest&>(w).appels.size(), 3u);
  EXPECT_EQ(FenetresExpress.UBound(), 1);
}

TEST_F(Openers, NewDataWindowsAreNamedInTheDataFolderInTheInterfaceLanguage) {
  DossierGenre[3] = "/donnees/";
  int16_t nouvelle = -1;
  OuvreFichierDonnees("", nouvelle);
  EXPECT_EQ(Appel(FenetresDonnees(1)), "OuvrirFichier|-1|/donnees/|/donnees/untitled1.don");
  f_.MenuLangue(0).Click();
  DossierGenre[3] = "/donnees/";
  nouvelle = -1;
  OuvreFichierDonnees("", nouvelle);
  EXPECT_EQ(Appel(FenetresDonnees(NumeroDonnees)),
            "OuvrirFichier|-1|/donnees/|/donnees/sansnom" + std::to_string(NumeroDonnees) + ".don");
}

TEST_F(Openers, AMissingDataFileOpensNothingAndItsNumberStaysFree) {
  const std::string missing = work_.path().toStdString() + "/absent.don";
  int16_t nouvelle = 0;
  OuvreFichierDonnees(missing, nouvelle);
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].title, missing);
  EXPECT_EQ(tk::testing::Shown()[0].text, "unobtainable");
  EXPECT_EQ(NumeroDonnees, 1);
  EXPECT_FALSE(FenetresDonnees.Cree(1) && FenetresDonnees(1).Loaded());
  nouvelle = -1;
  OuvreFichierDonnees("", nouvelle);
  EXPECT_EQ(NumeroDonnees, 1);
  EXPECT_TRUE(FenetresDonnees(1).Loaded());
}

// A device, a pipe or a folder, named or chosen, is refused with the cause and
// opens no window: taken for a missing file it would open empty under its name.
TEST_F(Openers, WhatIsNotAFileIsRefusedAndOpensNoWindow) {
  const std::string folder = work_.path().toStdString();
  const std::string zero = folder + "/zero.don", pipe = folder + "/pipe.don", commands = folder + "/pipe.zep";
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(commands.c_str(), 0600), 0);
  const auto refused = [&](const std::string& path) {
    ASSERT_EQ(tk::testing::Shown().size(), 1u) << path;
    EXPECT_EQ(tk::testing::Shown().back().title, path);
    EXPECT_EQ(tk::testing::Shown().back().text, "unusable\r\nnot a regular file");
    tk::testing::Clear();
  };
  for (const std::string& path : {zero, pipe, folder + "/"}) {
    int16_t nouvelle = 0;
    OuvreFichierDonnees(path, nouvelle);
    refused(path);
    tk::testing::QueueFileAnswer({false, path, 1});
    nouvelle = 0;
    OuvreFichierDonnees("", nouvelle);
    ASSERT_EQ(tk::testing::Shown().size(), 2u);  // the dialog, then the refusal
    EXPECT_EQ(tk::testing::Shown().back().text, "unusable\r\nnot a regular file");
    tk::testing::Clear();
    EXPECT_FALSE(FenetresDonnees.Cree(1) && FenetresDonnees(1).Loaded()) << path;
  }
  int16_t nouvelle = 0;
  OuvreFichierCommandes(commands, nouvelle);
  refused(commands);
  EXPECT_FALSE(FenetresCommandes.Cree(1) && FenetresCommandes(1).Loaded());
}

TEST_F(Openers, AZadovudOutputOpensInItsOwnOutputWindowUnderItsLabel) {
  f_.MenuLangue(0).Click();
  InstalleFenetresTest();
  for (int i = 0; i < 2; ++i) {
    int16_t nouvelle = -1;
    OuvreFichierExpress("", nouvelle);
  }
  ASSERT_EQ(NumeroExpress, 2);
  std::string file = Fichier("essai"), name = "essai";
  OuvreFichierSortie("FEXPRESS", file, name, 0, 0);
  EXPECT_EQ(NumeroSortie, 5);
  EXPECT_EQ(FenetresSorties(5).Caption(), "Sorties ZEP  - 'Zadovud ZEP 2' essai");
  EXPECT_EQ(Appel(FenetresSorties(5)), "OuvreFichierVisualiser|" + file + "|essai|S|'Zadovud ZEP 2' essai|0");
}

TEST_F(Openers, ARecentOutputOfTheZadovudMenuGoesToTheCurrentZadovudWindowsOutputWindow) {
  int16_t nouvelle = -1;
  OuvreFichierExpress("", nouvelle);
  const std::string file = Fichier("run.out");
  tk::testing::QueueFileAnswer({false, file, 1});
  f_.MenuOuvrirSortiesExpress.Click();
  ASSERT_EQ(NumeroSortie, 10);  // a free viewer, now active
  Active(FenetresSorties(10));
  f_.MenuListeFichiersSortiesExpress(1).SetCaption("&1 " + file);
  f_.MenuListeFichiersSortiesExpress(1).Click();
  EXPECT_EQ(NumeroSortie, 4);
  EXPECT_EQ(Appel(FenetresSorties(4)).substr(0, 23), "OuvreFichierVisualiser|");
  EXPECT_EQ(dynamic_cast<FenetreTest&>(FenetresSorties(10)).appels.size(), 1u);
}

TEST_F(Openers, AWindowThatCannotBeCreatedShowsMessage6) {
  FenetresCommandes.Fabrique = nullptr;
  const std::string file = Fichier("prog.zep");
  int16_t nouvelle = 0;
  OuvreFichierCommandes(file, nouvelle);
  ASSERT_EQ(tk::testing::Shown().size(), 1u);
  EXPECT_EQ(tk::testing::Shown()[0].title, file);
  EXPECT_EQ(tk::testing::Shown()[0].text, "unusable");
  EXPECT_EQ(tk::MousePointer(), tk::vbDefault);
}

TEST_F(Openers, TheCommandLineFileReachesTheOpenerOfItsKind) {
  const std::string zep = Fichier("prog.zep"), xpw = Fichier("plan.xpw");
  OuvertureParGenre.Commandes(zep, false);
  OuvertureParGenre.Express(xpw, false);
  EXPECT_EQ(Appel(FenetresCommandes(1)).find("OuvrirFichier|0|"), 0u);
  EXPECT_NE(Appel(FenetresCommandes(1)).find(zep), std::string::npos);
  EXPECT_NE(Appel(FenetresExpress(1)).find(xpw), std::string::npos);
}

}  // namespace
