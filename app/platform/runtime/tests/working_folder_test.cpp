#include "app/platform/runtime/working_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/platform/runtime/paths.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

unsigned Mode(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

class WorkingFolderLockTest : public ::testing::Test {
 protected:
  TemporaryFolder temporary_{"tarvo_lock"};
  const std::string wanted_ = temporary_.string() + "/work";
};

TEST_F(WorkingFolderLockTest, ASecondHolderWorksBesideTheFirst) {
  auto first = std::make_unique<vb::WorkingFolderLock>(wanted_);
  EXPECT_EQ(first->folder(), wanted_ + "/");
  EXPECT_FALSE(first->moved());
  EXPECT_EQ(Mode(wanted_), 0700u);
  {
    const vb::WorkingFolderLock second(wanted_);
    EXPECT_EQ(second.folder(), wanted_ + "-2/");
    EXPECT_TRUE(second.moved());
    EXPECT_EQ(Mode(wanted_ + "-2"), 0700u);
    const vb::WorkingFolderLock third(wanted_);
    EXPECT_EQ(third.folder(), wanted_ + "-3/");
  }
  // Once the first lets go, the folder is free again.
  first.reset();
  const vb::WorkingFolderLock again(wanted_);
  EXPECT_EQ(again.folder(), wanted_ + "/");
}

TEST_F(WorkingFolderLockTest, ALockOfAKilledProcessIsTakenOver) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const vb::WorkingFolderLock held(wanted_);
    const char c = held.moved() ? 'm' : 'h';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'h');
  EXPECT_TRUE(vb::WorkingFolderLock(wanted_).moved());  // held by a live process
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_FALSE(vb::WorkingFolderLock(wanted_).moved());
}

TEST_F(WorkingFolderLockTest, AFolderOpenToOthersIsNarrowed) {
  fs::create_directories(wanted_);
  ::chmod(wanted_.c_str(), 0755);
  const vb::WorkingFolderLock lock(wanted_);
  EXPECT_EQ(Mode(wanted_), 0700u);
  EXPECT_FALSE(lock.shared());
}

TEST_F(WorkingFolderLockTest, TakingTheFolderNamesItForTheProcessAndClearsStaleTemporaries) {
  const char* before = ::getenv("TARVO_WORKDIR");
  const std::string saved = before ? before : "";
  ::setenv("TARVO_WORKDIR", wanted_.c_str(), 1);
  const vb::WorkingFolderLock other(wanted_);  // another copy of the program
  fs::create_directories(wanted_ + "-2");
  const pid_t gone = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const std::string stale = wanted_ + "-2/.!TEMPOC." + std::to_string(gone) + ".aB3xYz";
  std::ofstream(stale) << "half";

  const vb::WorkingFolderTaken taken = vb::TakeWorkingFolder();
  EXPECT_EQ(taken.wanted, wanted_ + "/");
  EXPECT_EQ(taken.folder, wanted_ + "-2/");
  EXPECT_TRUE(taken.moved);
  EXPECT_EQ(vb::WorkingFolder(), wanted_ + "-2/");
  EXPECT_EQ(vb::WorkingFile("!ENTREES.ZEP"), wanted_ + "-2/!ENTREES.ZEP");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_EQ(vb::TakeWorkingFolder().folder, taken.folder);  // taken once

  if (before) ::setenv("TARVO_WORKDIR", saved.c_str(), 1);
  else ::unsetenv("TARVO_WORKDIR");
}

}  // namespace
