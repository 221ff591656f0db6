#include "app/mainwindow/working_folder_setup.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/mainwindow/tests/fixture.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/working_folder.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/settings.h"
#include "app/support/windows/numbered_messages.h"
#include "testing/file_bytes.h"

namespace tk = tarvo::tk;
namespace fs = std::filesystem;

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

// Examples shipped in both languages, in a folder of the test's own.
class ShippedExamples : public WorkingFolderSetUp {
 protected:
  void SetUp() override {
    WorkingFolderSetUp::SetUp();
    for (const auto& [folder, name] : {std::pair{"GUIDE", "essai.zep"}, std::pair{"GUIDE English", "test.zep"}}) {
      fs::create_directories(shipped_ / folder);
      Write(shipped_ / folder / name, std::string("$PROBLEM ") + name + "\r\n");
      Write(shipped_ / folder / "student.don", "1 1 +1.9 +0.7\r\n");
    }
    FixeDossierExemplesLivres(shipped_.string());
  }
  void TearDown() override {
    FixeDossierExemplesLivres({});
    vb::testing::FailWrites(0);
    WorkingFolderSetUp::TearDown();
  }
  static void Write(const fs::path& file, const std::string& bytes) { testing_files::WriteBytes(file, bytes); }
  static std::string Read(const fs::path& file) { return testing_files::ReadBytes(file); }
  LongTemporaryDir bin_;
  const fs::path shipped_ = bin_.path().toStdString();
  const fs::path work_guide_ = fs::path(wanted_) / "GUIDE";
  const fs::path work_english_ = fs::path(wanted_) / "GUIDE English";
};

TEST_F(ShippedExamples, CopiedIntoTheWorkingFolderWhereTheFolderKindsPointAndFollowTheLanguage) {
  frmMdi f;
  Demarre(f);
  ASSERT_TRUE(f.Loaded());
  EXPECT_EQ(Read(work_guide_ / "essai.zep"), "$PROBLEM essai.zep\r\n");
  EXPECT_EQ(Read(work_english_ / "test.zep"), "$PROBLEM test.zep\r\n");
  EXPECT_EQ(DossierGenre[18], work_english_.string());
  EXPECT_EQ(DossierGenre[19], work_english_.string());
  // Data files and their new names start in the working folder's GUIDE.
  EXPECT_EQ(DossierGenre[3], work_guide_.string() + "/");

  // The user changes an example; the last one chosen is in the English folder.
  Write(work_english_ / "test.zep", "$PROBLEM mine\r\n");
  FichierGenre[19] = (work_english_ / "test.zep").string();
  f.MenuLangue(0).Click();
  EXPECT_EQ(DossierGenre[18], work_guide_.string());
  EXPECT_EQ(DossierGenre[19], work_guide_.string());
  EXPECT_EQ(FichierGenre[19], "");  // the dialog opens in the French folder
  EXPECT_EQ(Read(work_english_ / "test.zep"), "$PROBLEM mine\r\n");
  FichierGenre[19] = (work_guide_ / "essai.zep").string();
  f.MenuLangue(1).Click();
  f.MenuLangue(0).Click();
  EXPECT_EQ(FichierGenre[19], "");
  FichierGenre[19] = (work_guide_ / "essai.zep").string();
  FichierGenre[18] = (work_guide_ / "essai.xpw").string();
  // A restart in the same language (the start dialog reopened) keeps them.
  QTimer::singleShot(0, [] { DialogueAstuces().BoutonOK.Click(); });
  f.MenuAstuces(0).Click();
  EXPECT_EQ(FichierGenre[19], (work_guide_ / "essai.zep").string());
  EXPECT_EQ(Told("copied"), 0);
  EXPECT_EQ(Told("copiés"), 0);
}

TEST_F(ShippedExamples, FoldersRememberedBesideTheProgramReadAsTheCopies) {
  tk::SaveSetting("Fichiers", "R2", (shipped_ / "GUIDE").string() + "/");
  tk::SaveSetting("Fichiers", "R6", (shipped_ / "GUIDE English").string());
  frmMdi f;
  Demarre(f);
  EXPECT_EQ(DossierGenre[3], work_guide_.string() + "/");
  EXPECT_EQ(DossierGenre[7], work_english_.string() + "/");
}

TEST_F(ShippedExamples, ALinkInTheWorkingFolderIsNotFollowed) {
  LongTemporaryDir elsewhere;
  const fs::path outside = elsewhere.path().toStdString();
  fs::create_symlink(outside, work_guide_);
  fs::create_directories(work_english_);
  fs::create_symlink(outside / "test.zep", work_english_ / "test.zep");
  frmMdi f;
  Demarre(f);
  ASSERT_TRUE(f.Loaded());
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_TRUE(fs::is_symlink(work_english_ / "test.zep"));
  EXPECT_EQ(Read(work_english_ / "student.don"), "1 1 +1.9 +0.7\r\n");
}

TEST_F(ShippedExamples, ACopyThatFailsIsSaidOnceInTheUsersLanguage) {
  vb::testing::FailWrites(ENOSPC);
  frmMdi f;
  Demarre(f, [](Astuces& d) { d.OptionLangue(0).SetValue(true); });
  ASSERT_TRUE(f.Loaded());
  // With the cause, in French too.
  for (const fs::path& folder : {work_guide_, work_english_})
    EXPECT_EQ(Told("Les exemples n'ont pas pu être copiés dans\r\n" + folder.string() + "\r\n" +
                   TexteCauseFichier(vb::FileCause::DiskFull)),
              1)
        << folder;
  f.MenuLangue(1).Click();
  EXPECT_EQ(Told("could not be copied"), 0);
  vb::testing::FailWrites(0);
  f.MenuLangue(0).Click();  // the next start finishes the copy
  EXPECT_EQ(Read(work_guide_ / "essai.zep"), "$PROBLEM essai.zep\r\n");
}

}  // namespace
