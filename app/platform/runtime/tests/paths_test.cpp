#include "app/platform/runtime/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/platform/runtime/tests/error_of.h"
#include "testing/temporary_folder.h"

namespace {

TEST(Paths, SeparatorsAndJoining) {
  EXPECT_EQ(vb::LastSeparator("C:\\A\\B.TXT"), 4u);
  EXPECT_EQ(vb::LastSeparator("a/b\\c/d"), 5u);
  EXPECT_EQ(vb::LastSeparator("name"), std::string::npos);
  EXPECT_EQ(vb::JoinPath("/x", "y"), "/x/y");
  EXPECT_EQ(vb::JoinPath("/x/", "y"), "/x/y");
  EXPECT_EQ(vb::JoinPath("C:\\x\\", "y"), "C:\\x\\y");
  EXPECT_EQ(vb::JoinPath("", "y"), "y");
}

TEST(Paths, SamePathAfterNormalisationOnly) {
  EXPECT_TRUE(vb::SamePath("/a/b/../c.txt", "/a//c.txt"));
  EXPECT_TRUE(vb::SamePath("data\\ESSAI.DON", "data/./ESSAI.DON"));
  EXPECT_FALSE(vb::SamePath("/a/ESSAI.DON", "/a/essai.don"));  // case matters here
}

class WorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"TARVO_WORKDIR", "XDG_DATA_HOME", "HOME"}) {
      const char* v = getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
    }
  }
  static unsigned Mode(const std::string& path) {
    struct stat info;
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
  }

  TemporaryFolder folder_{"tarvo_work"};
  const std::string root_ = folder_.string();
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(WorkingFolderTest, OverrideThenXdgThenHome) {
  setenv("TARVO_WORKDIR", (root_ + "/work").c_str(), 1);
  EXPECT_EQ(vb::WorkingFolder(), root_ + "/work/");
  EXPECT_EQ(Mode(root_ + "/work"), 0700u);
  EXPECT_EQ(vb::WorkingFile("!BSC.TMP"), root_ + "/work/!BSC.TMP");

  unsetenv("TARVO_WORKDIR");
  setenv("XDG_DATA_HOME", (root_ + "/xdg").c_str(), 1);
  EXPECT_EQ(vb::WorkingFolder(), root_ + "/xdg/tarvo/");
  EXPECT_EQ(Mode(root_ + "/xdg/tarvo"), 0700u);

  unsetenv("XDG_DATA_HOME");
  setenv("HOME", root_.c_str(), 1);
  EXPECT_EQ(vb::WorkingFolder(), root_ + "/.local/share/tarvo/");
}

TEST_F(WorkingFolderTest, UncreatableFolderRaisesPathNotFound) {
  std::string file = root_ + "/plain";
  FILE* f = fopen(file.c_str(), "w");
  fclose(f);
  setenv("TARVO_WORKDIR", (file + "/sub").c_str(), 1);
  EXPECT_EQ(ErrorOf([] { vb::WorkingFolder(); }), 76);
}

}  // namespace
