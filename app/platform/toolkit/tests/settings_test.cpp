#include <sys/stat.h>
#include <sys/time.h>

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/platform/toolkit/settings.h"

namespace tarvo::tk {
namespace {

class Settings : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsFolder(dir_.path().toStdString()); }
  void TearDown() override { SetSettingsFolder({}); }
  QTemporaryDir dir_;
};

TEST_F(Settings, AValueIsReadBackAfterTheStoreIsReopened) {
  SaveSetting("Options", "F 1", "5");
  SaveSetting("Fichiers", "R2", "/home/x/données/");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(SettingsFile())));
  EXPECT_EQ(SettingsFile().rfind(dir_.path().toStdString(), 0), 0u);
  // Each call opens the file afresh: this reads what is on disk.
  EXPECT_EQ(GetSetting("Options", "F 1", "3"), "5");
  EXPECT_EQ(GetSetting("Fichiers", "R2"), "/home/x/données/");
  EXPECT_EQ(GetSetting("Options", "F 2", "3"), "3");
}

// What a process killed in the middle of a save left beside the store and
// beside Qt's own settings goes at the next start; a save that may be under
// way, a link and another name stay.
TEST_F(Settings, StaleSaveTemporariesGoAtStart) {
  const QString folder = dir_.path() + "/Tarvo";
  QDir().mkpath(folder);
  auto cree = [&](const QString& nom, bool ancien) {
    const QString path = folder + "/" + nom;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\n");
    f.close();
    if (ancien) {
      const struct timeval hier[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
      ::utimes(QFile::encodeName(path).constData(), hier);
    }
    return path;
  };
  const QString qt = cree("QtProject.conf.aB3xYz", true), magasin = cree("Tarvo.ini.Q9w8e7", true);
  const QString recent = cree("QtProject.conf.Rr5tT6", false), autre = cree("QtProject.conf.old", true);
  const QString cible = cree("cible", true), lien = folder + "/Tarvo.ini.LkLkLk";
  ASSERT_TRUE(QFile::link(cible, lien));
  EXPECT_EQ(GetSetting("Options", "L", "1"), "1");
  EXPECT_FALSE(QFile::exists(qt));
  EXPECT_FALSE(QFile::exists(magasin));
  for (const QString& reste : {recent, autre, cible, lien}) EXPECT_TRUE(QFileInfo(reste).isFile()) << reste.toStdString();
}

TEST_F(Settings, KeysIgnoreCase) {
  SaveSetting("Options", "QT", "116");
  EXPECT_EQ(GetSetting("Options", "Qt", "100"), "116");
  SaveSetting("Options", "qt", "120");
  EXPECT_EQ(GetAllSettings("Options").size(), 1u);
  EXPECT_EQ(GetAllSettings("Options")[0], (std::pair<std::string, std::string>{"QT", "120"}));
  DeleteSetting("Options", "Qt");
  EXPECT_EQ(GetSetting("Options", "QT", "100"), "100");
}

TEST_F(Settings, ValuesOfTheWrongTypeGiveTheDefaults) {
  SaveSetting("Options", "L", "anglais");
  SaveSetting("Options", "F 3", "70000");
  SaveSetting("Options", "WT", "1.5E3");
  SaveSetting("Options", "C", " 2.5 ");
  SaveSetting("Options", "R", "");
  EXPECT_EQ(GetSettingInteger("Options", "L", 1), 1);
  EXPECT_EQ(GetSettingInteger("Options", "F 3", 3), 3);  // beyond 16 bits
  EXPECT_EQ(GetSettingInteger("Options", "C", 0), 2);    // half to even
  EXPECT_EQ(GetSettingInteger("Options", "R", 0), 0);
  EXPECT_EQ(GetSettingInteger("Options", "absent", -1), -1);
  EXPECT_DOUBLE_EQ(GetSettingNumber("Options", "WT", 0), 1500);
  EXPECT_DOUBLE_EQ(GetSettingNumber("Options", "L", 7), 7);
}

TEST_F(Settings, DeletingASectionLeavesTheOthers) {
  SaveSetting("Options", "L", "0");
  SaveSetting("Fichiers", "F2", "a.don");
  DeleteSetting("Fichiers");
  EXPECT_TRUE(GetAllSettings("Fichiers").empty());
  EXPECT_EQ(GetSetting("Options", "L"), "0");
}

// The store holds the recent files: its folder and file are the user's alone.
TEST_F(Settings, TheStoreIsPrivate) {
  SaveSetting("Fichiers", "Recent1", "/home/u/secret.don");
  struct stat st {};
  ASSERT_EQ(stat((dir_.path() + "/Tarvo").toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(stat(SettingsFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  DeleteSetting("Fichiers", "Recent1");
  ASSERT_EQ(stat(SettingsFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(Settings, QtsOwnSettingsStayInThePrivateFolder) {
  SaveSetting("Options", "L", "0");
  const QString own = dir_.path() + "/Tarvo/QtProject.conf";
  {
    // The file dialog keeps its history of folders in Qt's own settings.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(dir_.path());
  }
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("FileDialog"));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(own).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace tarvo::tk
