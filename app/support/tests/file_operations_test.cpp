#include "app/support/file_operations.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/platform/runtime/runtime_error.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace {

TEST(PathPieces, FolderNameExtension) {
  EXPECT_EQ(ExtraitDossier("C:\\A\\B.TXT"), "C:\\A\\");
  EXPECT_EQ(EnleveExtension("C:\\A\\B.TXT"), "C:\\A\\B");
  EXPECT_EQ(ExtraitExtension("C:\\A\\B.TXT"), ".TXT");
  EXPECT_EQ(ExtraitDossier("/home/u/essai.don"), "/home/u/");
  EXPECT_EQ(ExtraitDossier("essai.don"), "");
  EXPECT_EQ(EnleveExtension("README"), "");
  EXPECT_EQ(ExtraitExtension("README"), "");

  std::string folder, extension;
  EXPECT_EQ(DecomposeChemin("C:\\A\\B.TXT", folder, extension), "B");
  EXPECT_EQ(folder, "C:\\A\\");
  EXPECT_EQ(extension, "TXT");

  folder.clear();
  EXPECT_EQ(DecomposeChemin("/home/u/Essai.Don", folder, extension), "Essai");
  EXPECT_EQ(folder, "/home/u/");
  EXPECT_EQ(extension, "Don");

  folder = "/kept";
  extension = "x";
  EXPECT_EQ(DecomposeChemin("/data/noextension", folder, extension), "");
  EXPECT_EQ(folder, "/kept/");
  EXPECT_EQ(extension, "x");

  folder.clear();
  EXPECT_EQ(DecomposeChemin("", folder, extension), "");
  EXPECT_EQ(folder, "/");
}

TEST(PathPieces, TrailingSeparators) {
  EXPECT_EQ(EnleveBarreFinale("C:\\"), "C:\\");
  EXPECT_EQ(EnleveBarreFinale("C:\\A\\\\"), "C:\\A");
  EXPECT_EQ(EnleveBarreFinale("/home/u//"), "/home/u");
  EXPECT_EQ(EnleveBarreFinale("/"), "/");
  EXPECT_EQ(EnleveBarreFinale(""), "");
}

class FileOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiseMotsDefaut();
  }
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  void Make(const std::string& name, const std::string& content) const {
    std::ofstream(PathOf(name), std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

  TemporaryFolder temporary_{"tarvo_fileops"};
  const std::string folder_ = temporary_.string();
};

TEST_F(FileOperations, FindsFilesByWildcard) {
  Make("b.zep", "b");
  Make("a.ZEP", "a");
  Make("c.don", "c");
  std::filesystem::create_directory(PathOf("d.zep"));
  EXPECT_EQ(ChercheFichier(PathOf("*.zep")), "a.ZEP");
  EXPECT_EQ(ChercheFichier(PathOf("?.don")), "c.don");
  EXPECT_EQ(ChercheFichier(PathOf("c.don")), "c.don");
  EXPECT_EQ(ChercheFichier(PathOf("C.DON")), "");  // names keep their case
  EXPECT_EQ(ChercheFichier(PathOf("d.zep")), "");  // a folder is not a file
  EXPECT_EQ(ChercheFichier(folder_ + "/"), "a.ZEP");
  EXPECT_EQ(ChercheFichier(PathOf("missing/*.zep")), "");
  EXPECT_EQ(ChercheFichier(""), "");
  EXPECT_TRUE(EstFichierAbsent(""));
  EXPECT_TRUE(EstFichierAbsent(PathOf("none.txt")));
  EXPECT_FALSE(EstFichierAbsent(PathOf("b.zep")));
  EXPECT_EQ(ChercheDossierExistant(folder_ + "/"), folder_ + "/");
}

TEST_F(FileOperations, ExistingFolderFallsBackToWorkingFolder) {
  std::string work = PathOf("work");
  setenv("TARVO_WORKDIR", work.c_str(), 1);
  EXPECT_EQ(ChercheDossierExistant(PathOf("empty/")), work + "/");
  EXPECT_EQ(ChercheDossierExistant(""), work + "/");
  // The working folder's examples, once they hold a file; the English ones are not the fallback.
  EXPECT_EQ(DossierGuide(0), work + "/GUIDE");
  EXPECT_EQ(DossierGuide(1), work + "/GUIDE English");
  for (const char* guide : {"work/GUIDE English", "work/GUIDE"}) std::filesystem::create_directories(PathOf(guide));
  Make("work/GUIDE English/a.zep", "x");
  EXPECT_EQ(ChercheDossierExistant(PathOf("empty/")), work + "/");
  Make("work/GUIDE/a.zep", "x");
  EXPECT_EQ(ChercheDossierExistant(PathOf("empty/")), work + "/GUIDE/");
  unsetenv("TARVO_WORKDIR");
}

TEST_F(FileOperations, CopyMoveDelete) {
  Make("src.txt", "source");
  Make("dst.txt", "old");
  CopieFichier(PathOf("src.txt"), PathOf("dst.txt"), 0);
  EXPECT_EQ(Read("dst.txt"), "source");
  EXPECT_TRUE(Exists("src.txt"));

  CopieFichier(PathOf("src.txt"), folder_ + "//./src.txt", -1);  // the same file: nothing happens
  EXPECT_EQ(Read("src.txt"), "source");
  std::filesystem::create_symlink(PathOf("src.txt"), PathOf("link.txt"));
  CopieFichier(PathOf("link.txt"), PathOf("src.txt"), -1);  // one file by two names: kept
  EXPECT_EQ(Read("src.txt"), "source");
  DeplaceFichier(PathOf("src.txt"), PathOf("link.txt"));
  EXPECT_EQ(Read("src.txt"), "source");
  std::filesystem::remove(PathOf("link.txt"));

  CopieFichier(PathOf("src.txt"), PathOf("moved.txt"), -1);
  EXPECT_FALSE(Exists("src.txt"));
  EXPECT_EQ(Read("moved.txt"), "source");

  CopieFichier(PathOf("missing.txt"), PathOf("dst.txt"), -1);  // failure ignored, target kept
  EXPECT_EQ(Read("dst.txt"), "source");

  Make("new.txt", "new");
  DeplaceFichier(PathOf("new.txt"), PathOf("dst.txt"));
  EXPECT_EQ(Read("dst.txt"), "new");
  EXPECT_FALSE(Exists("new.txt"));
  DeplaceFichier(PathOf("missing.txt"), PathOf("dst.txt"));  // a failed move never loses the target
  EXPECT_EQ(Read("dst.txt"), "new");

  SupprimeFichier(PathOf("dst.txt"));
  EXPECT_FALSE(Exists("dst.txt"));
  SupprimeFichier(PathOf("dst.txt"));  // already gone: ignored
  std::filesystem::create_directory(PathOf("keep"));
  SupprimeFichier(PathOf("keep"));
  EXPECT_TRUE(Exists("keep"));
}

TEST_F(FileOperations, AFileIsReplacedOnlyByAWholeNewOne) {
  Make("image.bmp", "old");
  const auto writes = [](const std::string& content) {
    return [content](const std::string& path) { std::ofstream(path, std::ios::binary) << content; };
  };
  const auto entries = [&] { return std::distance(std::filesystem::directory_iterator(folder_), {}); };
  // A link planted at a name the writer might use is never followed.
  Make("victim", "victim");
  ASSERT_EQ(symlink(PathOf("victim").c_str(), PathOf("image.bmp.tarvo-new").c_str()), 0);
  ASSERT_EQ(chmod(PathOf("image.bmp").c_str(), 0600), 0);
  EXPECT_EQ(RemplaceFichierEntier(PathOf("image.bmp"), writes("new")), 0);
  EXPECT_EQ(Read("image.bmp"), "new");
  EXPECT_EQ(Read("victim"), "victim");
  struct stat st {};
  ASSERT_EQ(stat(PathOf("image.bmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);  // a rewrite keeps the file's mode
  EXPECT_EQ(entries(), 3);
  // A write that fails half-way: its error number, the old file whole, nothing left beside it.
  const auto fails = [](int number) {
    return [number](const std::string& path) {
      std::ofstream(path, std::ios::binary) << "part";
      if (number != 0) vb::Raise(number);
      throw std::runtime_error("no number");
    };
  };
  EXPECT_EQ(RemplaceFichierEntier(PathOf("image.bmp"), fails(61)), 61);
  EXPECT_EQ(RemplaceFichierEntier(PathOf("image.bmp"), fails(0)), 75);
  EXPECT_EQ(Read("image.bmp"), "new");
  EXPECT_EQ(entries(), 3);
  // A write that makes no file: refused.
  EXPECT_EQ(RemplaceFichierEntier(PathOf("other.bmp"), [](const std::string&) {}), 75);
  EXPECT_FALSE(Exists("other.bmp"));
}

TEST_F(FileOperations, BackupCopy) {
  Langue = 0;
  InitialiseMotsDefaut();
  Make("ESSAI.DON", "data");
  CopieDeSecours(PathOf("ESSAI.DON"));
  EXPECT_EQ(Read("SECOURS.DON"), "data");
  Make("SECOURS.DON", "itself");
  CopieDeSecours(PathOf("SECOURS.DON"));  // the backup of the backup would be itself
  EXPECT_EQ(Read("SECOURS.DON"), "itself");
  CopieDeSecours(PathOf("absent.don"));
  EXPECT_FALSE(Exists("SECOURS.don"));

  Langue = 1;
  InitialiseMotsDefaut();
  Make("essai.don", "lower");
  CopieDeSecours(PathOf("essai.don"));
  EXPECT_EQ(Read("HELP.don"), "lower");

  // A copy that cannot be made reaches the caller.
  std::filesystem::create_directory(PathOf("HELP.txt"));
  Make("x.txt", "x");
  EXPECT_THROW(CopieDeSecours(PathOf("x.txt")), vb::RuntimeError);
}

// The backup copy on a file system mounted read-only names its cause, as
// every save's failure does.
TEST_F(FileOperations, ABackupCopyOnAReadOnlyDiskNamesTheCause) {
  const std::string disque = PathOf("disque");
  std::filesystem::create_directory(disque);
  if (::mount("tmpfs", disque.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
  Langue = 0;
  InitialiseMotsDefaut();
  Make("disque/ESSAI.DON", "data");
  ASSERT_EQ(::mount("tmpfs", disque.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);
  try {
    CopieDeSecours(PathOf("disque/ESSAI.DON"));
    ADD_FAILURE() << "the copy was made";
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), vb::err::PermissionDenied);
    EXPECT_EQ(e.cause(), vb::FileCause::ReadOnly);
  }
  ::umount2(disque.c_str(), MNT_DETACH);
}

TEST_F(FileOperations, ChangeCurrentFolder) {
  auto before = std::filesystem::current_path();
  EXPECT_TRUE(ChangeDossierCourant(folder_ + "/"));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder_));
  EXPECT_FALSE(ChangeDossierCourant(PathOf("missing")));
  std::filesystem::current_path(before);
}

}  // namespace
