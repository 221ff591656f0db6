// A run on a working folder whose disk fills up under it: the working folder
// is a file system of 64 KB of its own, nearly full when the run starts.
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/commands/windows/command_window.h"
#include "app/output/output_window.h"
#include "app/platform/runtime/paths.h"
#include "app/tests/program_fixture.h"

namespace fs = std::filesystem;
namespace tkt = tarvo::tk::testing;

namespace {

// The fixture mounts a small tmpfs over the working folder, starts the program on it, and can then
// use up the space and run a command program there. SetUp, Remplit and Lance must come in that
// order, since the program's start and the data file need room that Remplit takes away.
class FullDisk : public ProgramTest {
 protected:
  void SetUp() override {
    const std::string dossier = work_.path().toStdString();
    if (::mount("tmpfs", dossier.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
      GTEST_SKIP() << "no file system can be mounted here (" << std::strerror(errno)
                   << "): the engine's refused writes are tested on /dev/full";
    // Set only once the mount has succeeded: TearDown runs after a skipped SetUp too, and must
    // then neither close a program that never started nor unmount anything.
    monte_ = true;
    ProgramTest::SetUp();
  }
  void TearDown() override {
    if (!monte_) return;
    for (int i = 1; i <= FenetresCommandes.UBound(); ++i)
      if (FenetresCommandes.Cree(i)) static_cast<FComZEP&>(FenetresCommandes(i)).Editeur.SetText("");
    ProgramTest::TearDown();
    // The process leaves the folder before its file system is detached.
    fs::current_path(fs::temp_directory_path());
    ::umount2(work_.path().toStdString().c_str(), MNT_DETACH);
  }
  // Fills the folder's file system until no more than a few KB are left.
  void Remplit() {
    std::ofstream f(Chemin("remplissage"), std::ios::binary);
    const std::string bloc(1024, 'x');
    struct statvfs s;
    // Each block is flushed so that statvfs counts it. With units of 4096 bytes, three free units
    // (12288) let the loop go on and two (8192) end it; a failed write ends it as well.
    while (::statvfs(work_.path().toStdString().c_str(), &s) == 0 && s.f_bavail * s.f_frsize > 8192 && f)
      f.write(bloc.data(), bloc.size()), f.flush();
  }
  // A failed ASSERT here returns from Lance only, not from the test that called it.
  void Lance(const std::string& donnees) {
    main_->menuListeCommandesZEP(0).Click();
    ASSERT_GT(NumeroCommandes, 0);
    auto& commandes = static_cast<FComZEP&>(FenetresCommandes(NumeroCommandes));
    commandes.Editeur.SetText("$PROB OBJETS=2; FICHIER='" + donnees +
                              "';\r\n$OBJETS NOMS=GRP,Y;$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n"
                              "$COMP FORMULES = A1,A2;$/\r\n$STOP$/\r\n");
    main_->MenuExecuterCommandes(0).Click();
  }
  // Existe comes first, so the table is indexed only by a number it holds.
  bool SortieOuverte() const { return EmplacementsSorties.Existe(NumeroSortie) && EmplacementsSorties(NumeroSortie) == "o"; }

  bool monte_ = false;
};

TEST_F(FullDisk, ARunThatFillsTheDiskSaysSoAndShowsNoListing) {
  // Eighty lines of 12 bytes, 960 in all: group 1 runs from 5.0 to 5.6, group 2 from 6.0 to 6.6.
  std::string donnees;
  for (int g = 1; g <= 2; ++g)
    for (int i = 0; i < 40; ++i) donnees += std::to_string(g) + " " + std::to_string(4 + g + 0.1 * (i % 7)) + "\r\n";
  // Written before the disk is filled, so the run finds its data whole.
  const std::string chemin = Ecrit("groupes.don", donnees);
  Remplit();
  for (int langue : {0, 1}) {
    if (langue != Langue) ChangeLangueSansGarder(langue);
    // Drops the first pass's message, so that exactly one is expected in each language.
    tkt::Clear();
    Lance(chemin);
    EXPECT_FALSE(SortieOuverte());
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
    EXPECT_NE(messages[0].find("!SORTIES_C"), std::string::npos) << messages[0];
    const std::string plein = langue == 0 ? "disque plein" : "disk full";
    EXPECT_TRUE(messages[0].ends_with("\r\n" + plein)) << messages[0];
    // Nothing of the run is left to be taken for a whole one.
    for (const auto& e : fs::directory_iterator(work_.path().toStdString())) {
      const std::string nom = e.path().filename().string();
      EXPECT_FALSE(nom.ends_with(".out") || nom.ends_with(".bay") || nom == "!Sorties.bay") << nom;
    }
  }
}

}  // namespace
