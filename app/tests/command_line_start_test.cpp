// The file named on the program's command line, handed over as main hands
// argv over and opened by the main window's start-up: what is not a regular
// file, or not there at all, is refused aloud in the program's language and
// opens no window.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/commands/windows/command_window.h"
#include "app/mainwindow/command_line.h"
#include "app/tests/program_fixture.h"

namespace fs = std::filesystem;

namespace {

void NommeEnLigneDeCommande(const std::string& path) {
  const char* argv[] = {"tarvo", path.c_str()};
  FixeLigneCommande(2, argv);
}

class CommandLineStart : public ProgramTest {
 protected:
  void TearDown() override {
    FixeLigneCommande(0, nullptr);
    ProgramTest::TearDown();
  }
  int FenetresOuvertes() const {
    int n = 0;
    for (tarvo::tk::Form* form : tarvo::tk::LoadedForms())
      if (form->Kind() != tarvo::tk::FormKind::MdiFrame && form->Visible()) ++n;
    return n;
  }
  // The start-up run again as the language menu runs it, in that language:
  // the messages it showed.
  std::vector<std::string> Demarre(int langue) {
    tarvo::tk::testing::Clear();
    main_->MenuLangue(langue).Click();
    return Messages();
  }
};

// What main hands over before the main window loads is opened by that load.
class CommandLineBeforeLoad : public CommandLineStart {
 protected:
  void SetUp() override {
    const std::string zero = Chemin("zero.don");
    fs::create_symlink("/dev/zero", zero);
    NommeEnLigneDeCommande(zero);
    ProgramTest::SetUp();
  }
};

TEST_F(CommandLineBeforeLoad, ALinkToADeviceIsRefusedAtTheFirstStart) {
  // The fixture's load cleared the boxes; the refusal shows again at the
  // next start-up, the same each time.
  EXPECT_EQ(FenetresOuvertes(), 0);
  EXPECT_EQ(Demarre(1), (std::vector<std::string>{Chemin("zero.don") + "|unusable\r\nnot a regular file"}));
  EXPECT_EQ(FenetresOuvertes(), 0);
}

TEST_F(CommandLineStart, WhatIsNotARegularFileOrIsMissingIsRefusedInBothLanguages) {
  const std::string zero = Chemin("zero.don"), tube = Chemin("tube.zep"), dossier = Chemin("dossier.zep");
  fs::create_symlink("/dev/zero", zero);
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  fs::create_directory(dossier);
  struct Cas {
    std::string path, francais, anglais;
  };
  const std::string pasFichier = "inutilisable\r\nce n'est pas un fichier ordinaire";
  const std::string notFile = "unusable\r\nnot a regular file";
  const std::vector<Cas> cas = {
      {zero, pasFichier, notFile},
      {tube, pasFichier, notFile},
      {dossier, pasFichier, notFile},
      {"/dev/null", pasFichier, notFile},
      {Chemin("absent.zep"), "introuvable\r\nfichier ou dossier introuvable", "unobtainable\r\nfile or folder not found"},
      {Chemin("lien mort.xpw"), "introuvable\r\nfichier ou dossier introuvable",
       "unobtainable\r\nfile or folder not found"},
  };
  fs::create_symlink(Chemin("parti.xpw"), Chemin("lien mort.xpw"));
  for (const Cas& c : cas) {
    NommeEnLigneDeCommande(c.path);
    EXPECT_EQ(Demarre(1), (std::vector<std::string>{c.path + "|" + c.anglais})) << c.path;
    EXPECT_EQ(Demarre(0), (std::vector<std::string>{c.path + "|" + c.francais})) << c.path;
    EXPECT_EQ(FenetresOuvertes(), 0) << c.path;
  }
}

TEST_F(CommandLineStart, ACommandFileOpensAndAFileOfAnotherKindStaysClosedWithoutAWord) {
  const std::string programme = Ecrit("mon plan.ZeP", "$PROB OBJETS=2;\r\n");
  const std::string donnees = Ecrit("zero.don", "1 2\r\n");
  NommeEnLigneDeCommande(donnees);
  EXPECT_TRUE(Demarre(1).empty());
  EXPECT_EQ(FenetresOuvertes(), 0);
  // Two arguments are one name with a blank, as the program is given it unquoted.
  const std::string dossier = work_.path().toStdString() + "/";
  const std::string premier = dossier + "mon", second = "plan.ZeP";
  const char* argv[] = {"tarvo", premier.c_str(), second.c_str()};
  FixeLigneCommande(3, argv);
  EXPECT_TRUE(Demarre(0).empty()) << ::testing::PrintToString(Messages());
  ASSERT_GT(NumeroCommandes, 0);
  EXPECT_EQ(static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes)).FichierActif, programme);
}

}  // namespace
