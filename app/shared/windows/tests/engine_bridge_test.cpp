// Runs of the real engine libraries through the bridge: the exchange files,
// the failures, and what the output window is given.
#include "app/shared/windows/engine_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>


#include "app/mainwindow/options.h"
#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/file_kinds.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace fs = std::filesystem;
namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

// One row per opened listing: the first three strings received, then the flag as "1" or "0". It is
// global because the windows are made by a factory and the tests hold no pointer to them.
std::vector<std::vector<std::string>> opened;

// Output window that records what it is asked to open and shows nothing; the remaining overrides
// only satisfy the contract.
class SortieEnregistree : public tk::Form, public ContratSortie {
 public:
  SortieEnregistree() : tk::Form("Sortie") {}
  void OuvreFichierVisualiser(const std::string& f, const std::string& n, const std::string& g, const std::string&,
                              bool x) override {
    opened.push_back({f, n, g, x ? "1" : "0"});
  }
  void AgranditPages_Click() override {}
  void AgranditDistributions_Click() override {}
  void Go_Click() override {}
  void AffichePIFIni(int16_t, std::string) override {}
  int16_t SauvegarderSorties(int16_t) override { return 0; }
  tk::Control* Controle(const std::string&, int) const override { return nullptr; }
};

// Binary mode keeps "\r\n" as written. The stream is a temporary, so the file is closed and
// complete when the call returns.
void Ecrit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class Bridge : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "cmd");
    // Set before the working folder is asked for, as work_ keeps the answer for the whole test.
    // File names are appended to it directly, so it must end with a separator.
    setenv("TARVO_WORKDIR", (root_ / "work").c_str(), 1);
    work_ = vb::WorkingFolder();
    InitialiseTablesFichiers();
    Langue = LangueMotsCles = 0;
    InitialiseMotsCles();
    // Set again for each test because EngineLibraryAbsent points it at another folder.
    FixeDossierMoteur(TARVO_BIN_DIR);
    FenetresSorties.Fabrique = [] { return std::make_unique<SortieEnregistree>(); };
    // Goes with the "_C2" in the listing's name and with the FichierGenre[2] checked after a run.
    NumeroCommandes = 2;
    opened.clear();
    tkt::Clear();
  }
  std::string Run(const std::string& program, const std::string& title) {
    const std::string commands = work_ + "!ENTREES.ZEP";
    Ecrit(commands, PrepareCommandesMoteur(program) + "\r\n");
    const std::string out = work_ + "!SORTIES_C2.out";
    ExecuteMoteur("FCOMZEP", commands, out, title);
    return out;
  }
  // Declared before root_, which is initialised from it; members are built in the order of
  // declaration.
  TemporaryFolder temporary_{"tarvo_engine_bridge"};
  const fs::path root_ = temporary_.path();
  std::string work_;
};

TEST_F(Bridge, MissingProgramFile) {
  // An earlier listing must survive a run that stops because its program file is missing.
  Ecrit(work_ + "!SORTIES_C2.out", "old");
  ExecuteMoteur("FCOMZEP", work_ + "!ENTREES.ZEP", work_ + "!SORTIES_C2.out", "/x/p.zep");
  ASSERT_EQ(tkt::Shown().size(), 1u);
  EXPECT_NE(tkt::Shown()[0].text.find("introuvable"), std::string::npos);
  EXPECT_NE(tkt::Shown()[0].title.find(work_ + "!ENTREES.ZEP"), std::string::npos);
  EXPECT_TRUE(fs::exists(work_ + "!SORTIES_C2.out"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(Bridge, EngineLibraryAbsent) {
  // The folder exists but holds no engine library. The command file must be gone even though the
  // run failed.
  FixeDossierMoteur((root_ / "cmd").string());
  Run("$PROBLEME\r\n$/\r\n$STOP$/", "/x/p.zep");
  EXPECT_FALSE(fs::exists(work_ + "!ENTREES.ZEP"));
  EXPECT_EQ(tkt::Shown().size(), 1u);  // the failure's report alone
  EXPECT_TRUE(opened.empty());
}

TEST_F(Bridge, RunsInBothLanguages) {
  for (int16_t langue : {0, 1}) {
    Langue = LangueMotsCles = langue;
    InitialiseMotsCles();
    // The same name in two folders: the copy beside the titled program must be kept, the one in
    // the working folder removed.
    Ecrit(root_ / "cmd" / "ZEP.BIS", "keep");
    Ecrit(work_ + "ZEP.BIS", "drop");
    Ecrit(work_ + "!SORTIES_C2.bay", "stale");
    opened.clear();
    const std::string out = Run(MotsCles[1] + "\r\n$/\r\n$STOP$/", (root_ / "cmd" / "Prog.zep").string());
    ASSERT_TRUE(fs::exists(out)) << langue;
    EXPECT_TRUE(fs::exists(work_ + "!SORTIES_C2.log"));
    // No comparisons: no Bayes results, and none of an earlier run.
    EXPECT_FALSE(fs::exists(work_ + "!SORTIES_C2.bay"));
    EXPECT_FALSE(fs::exists(work_ + "!Sorties.bay"));
    EXPECT_FALSE(fs::exists(work_ + "!SORTIES.LOG"));
    EXPECT_FALSE(fs::exists(work_ + "!ENTREES.ZEP"));
    EXPECT_FALSE(fs::exists(work_ + "ZEP.BIS"));
    EXPECT_TRUE(fs::exists(root_ / "cmd" / "ZEP.BIS"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][0], out);
    // "cmd/Prog.OUT" has 12 characters. Only the end is compared, as the temporary folder comes
    // before it; the title's .zep has become .OUT.
    EXPECT_EQ(opened[0][1].substr(opened[0][1].size() - 12), "cmd/Prog.OUT");
    EXPECT_EQ(opened[0][3], "1");
    EXPECT_EQ(FichierGenre[2], out);
  }
}

}  // namespace
