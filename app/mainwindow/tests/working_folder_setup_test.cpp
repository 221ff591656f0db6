#include "app/mainwindow/working_folder_setup.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "app/mainwindow/tests/fixture.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/working_folder.h"
#include "app/platform/toolkit/dialogs.h"

namespace tk = tarvo::tk;

namespace {

class WorkingFolderSetUp : public MainWindowTest {
 protected:
  void TearDown() override {
    MainWindowTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(wanted_ + "-2", ignored);
  }
  static int Told(const std::string& part) {
    const auto& shown = tk::testing::Shown();
    return int(std::count_if(shown.begin(), shown.end(), [&](const tk::testing::ShownBox& b) {
      return b.kind == "message" && b.text.find(part) != std::string::npos;
    }));
  }
  const std::string wanted_ = work_.path().toStdString();
};

TEST_F(WorkingFolderSetUp, ASecondCopyWorksBesideTheFirstAndSaysSoOnce) {
  const vb::WorkingFolderLock first(wanted_);  // the copy of the program that started first
  frmMdi f;
  Demarre(f);
  ASSERT_TRUE(f.Loaded());
  EXPECT_EQ(DossierGenre[1], wanted_ + "-2/");
  EXPECT_EQ(vb::WorkingFolder(), wanted_ + "-2/");
  EXPECT_EQ(vb::WorkingFile("!ENTREES.ZEP"), wanted_ + "-2/!ENTREES.ZEP");
  EXPECT_EQ(Told("is in use by another copy of the program.\r\nThis copy works in\r\n" + wanted_ + "-2/"), 1);
  // Restarting the window (a change of language) says nothing again.
  f.MenuLangue(0).Click();
  EXPECT_EQ(DossierGenre[1], wanted_ + "-2/");
  EXPECT_EQ(Told("is in use"), 1);
  EXPECT_EQ(Told("est utilisé"), 0);
}

TEST_F(WorkingFolderSetUp, FrenchWordsAndAFolderOpenToOthersNarrowed) {
  ::chmod(wanted_.c_str(), 0755);
  const vb::WorkingFolderLock first(wanted_);
  struct stat info {};
  ::stat(wanted_.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  frmMdi f;
  Demarre(f, [](Astuces& d) { d.OptionLangue(0).SetValue(true); });
  ASSERT_TRUE(f.Loaded());
  EXPECT_EQ(Told("Le dossier de travail\r\n" + wanted_ + "/\r\nest utilisé par une autre copie du programme.\r\n"
                 "Cette copie travaille dans\r\n" + wanted_ + "-2/"),
            1);
}

TEST_F(WorkingFolderSetUp, TheOnlyCopySaysNothing) {
  frmMdi f;
  Demarre(f);
  EXPECT_EQ(DossierGenre[1], wanted_ + "/");
  EXPECT_EQ(Told("working folder"), 0);
}

}  // namespace
