#include "app/platform/runtime/file_replacement.h"

#include "app/platform/runtime/file_numbers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// The number of a process that has ended.
pid_t DeadProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(FileReplacement, StaleTemporariesOfGoneProcessesGoAtTheNextSave) {
  const std::string target = PathOf("donnees.don");
  std::ofstream(target) << "old";
  std::string mine;
  const int fd = vb::CreateBeside(target, mine);
  ::close(fd);
  EXPECT_EQ(mine.rfind(PathOf(".donnees.don." + std::to_string(::getpid()) + "."), 0), 0u) << mine;

  // What a save killed with SIGKILL leaves: a temporary file or folder named
  // for a process that is gone; a link of that form, another target's
  // temporary and a name not of that form stay.
  const std::string dead = std::to_string(DeadProcess());
  std::ofstream(PathOf(".donnees.don." + dead + ".aB3xYz")) << "half";
  fs::create_directory(PathOf(".donnees.don." + dead + ".Qw12er"));
  std::ofstream(PathOf(".donnees.don." + dead + ".Qw12er/donnees.don")) << "half";
  std::ofstream(PathOf("victim")) << "kept";
  fs::create_symlink(PathOf("victim"), PathOf(".donnees.don." + dead + ".LiNk00"));
  std::ofstream(PathOf(".autre.don." + dead + ".aB3xYz")) << "other";
  std::ofstream(PathOf(".donnees.don.aB3xYz")) << "no number";

  std::string next;
  ::close(vb::CreateBeside(target, next));
  EXPECT_TRUE(fs::exists(mine));  // this process is alive
  EXPECT_FALSE(fs::exists(PathOf(".donnees.don." + dead + ".aB3xYz")));
  EXPECT_FALSE(fs::exists(PathOf(".donnees.don." + dead + ".Qw12er")));
  EXPECT_TRUE(fs::is_symlink(PathOf(".donnees.don." + dead + ".LiNk00")));
  EXPECT_TRUE(fs::exists(PathOf(".autre.don." + dead + ".aB3xYz")));
  EXPECT_TRUE(fs::exists(PathOf(".donnees.don.aB3xYz")));

  // Without a name, every target's temporaries of gone processes go.
  vb::RemoveStaleTemporaries(folder_);
  EXPECT_FALSE(fs::exists(PathOf(".autre.don." + dead + ".aB3xYz")));
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_TRUE(fs::exists(PathOf("victim")));
  std::remove(mine.c_str());
  std::remove(next.c_str());
}

TEST_F(FileReplacement, ALongNameStillGetsATemporary) {
  const std::string target = PathOf(std::string(250, 'n') + ".don");
  std::ofstream(target) << "old";
  std::string temporary;
  ::close(vb::CreateBeside(target, temporary));
  EXPECT_LE(fs::path(temporary).filename().string().size(), 255u);
  vb::ReplaceWith(temporary, target);
  EXPECT_EQ(Entries(), 1u);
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
