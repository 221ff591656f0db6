/*
 * Checks how options and recent files pass from the settings store into the globals and menus at
 * start, and back into the store on saving. Tests fill the store and create files before calling
 * Demarre, which reads both. SauveOptions then writes the state back, and Stored reads single
 * values for comparison.
 */
#include <QFile>

#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/settings_store.h"
#include "app/mainwindow/tests/fixture.h"
#include "app/platform/runtime/paths.h"

namespace tk = tarvo::tk;

namespace {

// Opening for writing is enough to create an empty file, and the QFile closes it on return. The
// name is appended directly, so the working folder must end with a separator.
std::string Cree(const std::string& name) {
  const std::string path = vb::WorkingFolder() + name;
  QFile file(QString::fromStdString(path));
  file.open(QIODevice::WriteOnly);
  return path;
}

TEST_F(MainWindowTest, AVanishedRecentFileLeavesTheMenuAndTheNextSave) {
  const std::string a = Cree("a.zep"), b = Cree("b.zep"), c = Cree("c.zep");
  tk::SaveSetting("Fichiers", "P1", a);
  tk::SaveSetting("Fichiers", "P2", b);
  tk::SaveSetting("Fichiers", "P3", c);
  // Removed before the start, because that is when the stored paths are checked. The file c then
  // moves up from P3 to P2.
  QFile::remove(QString::fromStdString(b));
  frmMdi f;
  Demarre(f);
  EXPECT_EQ(NombreRecentsCommandes, 2);
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(1).Caption(), "&1 " + a);
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(2).Caption(), "&2 " + c);
  EXPECT_TRUE(f.MenuListeFichiersCommandesZEP(2).Visible());
  EXPECT_TRUE(f.MenuFichiersRecentsCommandes(1).Visible());
  SauveOptions(f);
  EXPECT_EQ(Stored("Fichiers", "P1"), a);
  EXPECT_EQ(Stored("Fichiers", "P2"), c);
  // The old P3 still held c; unless it is blanked, c would be listed twice at the next start.
  for (int i = 3; i <= 9; ++i) EXPECT_EQ(Stored("Fichiers", "P" + std::to_string(i)), "");
}

TEST_F(MainWindowTest, RecentListsMoveAPathToTheTopAndDropTheOldest) {
  frmMdi f;
  Demarre(f);
  std::vector<std::string> paths;
  // The files must really exist, since a missing path is not added, as absent.zep shows below.
  for (int i = 1; i <= 10; ++i) paths.push_back(Cree("f" + std::to_string(i) + ".zep"));
  for (int i = 0; i < 9; ++i) AjouteRecentCommandes(paths[size_t(i)]);
  AjouteRecentCommandes(paths[9]);  // a tenth drops the oldest
  EXPECT_EQ(NombreRecentsCommandes, 9);
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(1).Caption(), "&1 " + paths[9]);
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(9).Caption(), "&9 " + paths[1]);
  // The list stands at f10, f9, f8, f7 and so on; paths[7] is f8, so it becomes f8, f10, f9, f7,
  // with no second copy of f8.
  AjouteRecentCommandes(paths[7]);  // third moves to the top
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(1).Caption(), "&1 " + paths[7]);
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(2).Caption(), "&2 " + paths[9]);
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(3).Caption(), "&3 " + paths[8]);
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(4).Caption(), "&4 " + paths[6]);
  AjouteRecentCommandes(vb::WorkingFolder() + "absent.zep");
  EXPECT_EQ(f.MenuListeFichiersCommandesZEP(1).Caption(), "&1 " + paths[7]);
  // The outputs list is one list shown in two menus.
  const std::string out = Cree("x.out");
  AjouteRecentSortie(out);
  EXPECT_EQ(f.MenuListeFichiersSortiesExpress(1).Caption(), "&1 " + out);
  EXPECT_EQ(f.MenuListeFichiersSortiesCommandesZEP(1).Caption(), "&1 " + out);
  EXPECT_TRUE(f.MenuFichiersRecentsSortiesCommandesZEP.Visible());
}

TEST_F(MainWindowTest, EmptyStoreDefaultsAndStoredFilesKeepTheirCase) {
  const std::string upper = Cree("PLAN.ZEP");
  tk::SaveSetting("Fichiers", "F6", upper);
  tk::SaveSetting("Fichiers", "F5", vb::WorkingFolder() + "gone.xpw");
  tk::SaveSetting("Fichiers", "R2", "/nonexistent/folder/");
  tk::SaveSetting("Options", "R", "abc");  // does not convert: unchanged
  // Set to something other than 0, so that reading "abc" as 0 would be noticed.
  ModeRecouvrement = -1;
  frmMdi f;
  Demarre(f);
  EXPECT_EQ(ModeRecouvrement, -1);
  EXPECT_EQ(NotationCalculatrice, 0);
  EXPECT_EQ(ManuelInterne, -1);
  // The stored keys count one lower than the arrays: F6 fills FichierGenre[7], F5 fills [6] and R2
  // fills DossierGenre[3]. A missing file leaves an empty name, a missing folder gives the working
  // folder.
  EXPECT_EQ(FichierGenre[7], upper);
  EXPECT_EQ(FichierGenre[6], "");
  EXPECT_EQ(DossierGenre[3], vb::WorkingFolder());  // no GUIDE folder with files beside the tests
  SauveOptions(f);
  EXPECT_EQ(Stored("Fichiers", "F6"), upper);
  ModeRecouvrement = 0;
}

TEST_F(MainWindowTest, AMaximizedWindowStoresItsNormalPlacement) {
  tk::SaveSetting("Options", "WS", "2");
  tk::SaveSetting("Options", "WL", "600");
  tk::SaveSetting("Options", "WT", "450");
  frmMdi f;
  Demarre(f);
  EXPECT_EQ(f.WindowState(), tk::vbMaximized);
  // Saved while maximized: the position must still be 600 and 450, not that of the maximized
  // frame, or restoring the window later would lose its place.
  SauveOptions(f);
  EXPECT_EQ(Stored("Options", "WS"), "2");
  EXPECT_EQ(Stored("Options", "WL"), "600");
  EXPECT_EQ(Stored("Options", "WT"), "450");
}

}  // namespace
