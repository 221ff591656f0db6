#include "app/platform/runtime/file_replacement.h"

#include "app/platform/runtime/file_numbers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/runtime/tests/error_of.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class FileReplacement : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  static mode_t Mode(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  size_t Entries() const { return size_t(std::distance(fs::directory_iterator(folder_), {})); }
  TemporaryFolder temporary_{"tarvo_replace"};
  const std::string folder_ = temporary_.string();
};

TEST_F(FileReplacement, TemporariesAreUnpredictablePrivateAndKeepTheTargetsMode) {
  const std::string target = PathOf("courbes.dis");
  std::ofstream(target) << "old";
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  std::string first, second;
  const int a = vb::CreateBeside(target, first), b = vb::CreateBeside(target, second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(PathOf(".courbes.dis."), 0), 0u) << first;
  EXPECT_EQ(Mode(first), 0600u);
  EXPECT_EQ(::write(a, "new", 3), 3);
  ::close(a);
  ::close(b);
  std::remove(second.c_str());
  vb::ReplaceWith(first, target);
  EXPECT_EQ(Mode(target), 0600u);
  std::ifstream in(target);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "new");
  EXPECT_EQ(Entries(), 1u);

  // A new target gets the mode a plain create gives.
  const mode_t mask = ::umask(022);
  std::string fresh;
  ::close(vb::CreateBeside(PathOf("new.dis"), fresh));
  vb::ReplaceWith(fresh, PathOf("new.dis"));
  EXPECT_EQ(Mode(PathOf("new.dis")), 0644u);
  ::umask(mask);

  {
    const vb::PathBeside beside(target);
    EXPECT_EQ(Mode(fs::path(beside.path()).parent_path().string()), 0700u);
    EXPECT_FALSE(fs::exists(beside.path()));
    EXPECT_EQ(fs::path(beside.path()).filename(), "courbes.dis");
  }
  EXPECT_EQ(Entries(), 2u);
  std::string unused;
  EXPECT_EQ(ErrorOf([&] { vb::CreateBeside(PathOf("no/such/x"), unused); }), 76);
  EXPECT_EQ(ErrorOf([&] { vb::PathBeside(PathOf("no/such/x")); }), 76);
}

// A failed save names its cause: the system's error at the write, a file that
// is marked read-only, a folder that is missing.
TEST_F(FileReplacement, AFailedSaveCarriesItsCause) {
  const auto saved = [&](const std::string& target) {
    std::string temporary;
    const int fd = vb::CreateBeside(target, temporary);
    try {
      vb::WriteAll(fd, "1 2\r\n", target);
    } catch (...) {
      ::close(fd);
      std::remove(temporary.c_str());
      throw;
    }
    ::close(fd);
    vb::ReplaceWith(temporary, target);
  };
  const std::string readOnly = PathOf("lecture.don");
  std::ofstream(readOnly) << "old";
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  const struct {
    int injected;
    std::string target;
    int error;
    vb::FileCause cause;
  } cases[] = {
      {ENOSPC, PathOf("plein.don"), 61, vb::FileCause::DiskFull},
      {EDQUOT, PathOf("quota.don"), 61, vb::FileCause::DiskFull},
      {EROFS, PathOf("ro.don"), 70, vb::FileCause::ReadOnly},
      {EACCES, PathOf("refus.don"), 70, vb::FileCause::PermissionDenied},
      {EIO, PathOf("io.don"), 57, vb::FileCause::Unknown},
      {0, readOnly, 75, vb::FileCause::ReadOnly},
      {0, PathOf("absent/x.don"), 76, vb::FileCause::NotFound},
  };
  for (const auto& c : cases) {
    vb::testing::FailWrites(c.injected);
    try {
      saved(c.target);
      ADD_FAILURE() << c.target << " was saved";
    } catch (const vb::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error) << c.target;
      EXPECT_EQ(e.cause(), c.cause) << c.target;
    }
    vb::testing::FailWrites(0);
  }
  std::ifstream in(readOnly);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  EXPECT_EQ(Entries(), 1u) << "no temporary is left behind";
  saved(PathOf("ok.don"));
  EXPECT_EQ(Entries(), 2u);
}

}  // namespace
