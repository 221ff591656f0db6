#include "app/platform/runtime/shipped_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/tests/error_of.h"
#include "testing/file_bytes.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class ShippedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(shipped_ / "sub");
    fs::create_directories(copy_.parent_path());
    Write(shipped_ / "a.zep", "$PROBLEME\r\n");
    Write(shipped_ / "b.don", "1 2\r\n3 4\r\n");
    Write(shipped_ / "sub" / "c.zep", "x");
  }
  static void Write(const fs::path& file, const std::string& bytes) { testing_files::WriteBytes(file, bytes); }
  static std::string Read(const fs::path& file) { return testing_files::ReadBytes(file); }
  void Copy() const { vb::CopyShippedFiles(shipped_.string(), copy_.string()); }
  // Everything in the copy's folder but the record, by name.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(copy_))
      if (e.path().filename() != vb::kShippedRecord && e.path().filename() != vb::kShippedStamps)
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TemporaryFolder temporary_{"tarvo-shipped"};
  const fs::path shipped_ = temporary_.path() / "bin" / "GUIDE English";
  const fs::path copy_ = temporary_.path() / "work" / "GUIDE English";
};

TEST_F(ShippedFiles, MissingFilesAreCopiedIntoAPrivateFolderAndTheUsersChangesKept) {
  Copy();
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.zep", "b.don"}));  // no subfolder
  EXPECT_EQ(Read(copy_ / "b.don"), "1 2\r\n3 4\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(copy_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // The user changes one example and deletes the other: the change stays,
  // the deleted one comes back, at every start.
  Write(copy_ / "a.zep", "$PROBLEME mine\r\n");
  fs::remove(copy_ / "b.don");
  Copy();
  Copy();
  EXPECT_EQ(Read(copy_ / "a.zep"), "$PROBLEME mine\r\n");
  EXPECT_EQ(Read(copy_ / "b.don"), "1 2\r\n3 4\r\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.zep", "b.don"}));  // and no temporary
}

TEST_F(ShippedFiles, ANewShippedVersionReplacesOnlyACopyLeftAsShipped) {
  Copy();
  Write(copy_ / "a.zep", "$PROBLEME mine\r\n");
  Write(shipped_ / "a.zep", "$PROBLEME v2\r\n");
  Write(shipped_ / "b.don", "5 6\r\n");
  Write(shipped_ / "d.xpw", "new");
  Copy();
  EXPECT_EQ(Read(copy_ / "a.zep"), "$PROBLEME mine\r\n");
  EXPECT_EQ(Read(copy_ / "b.don"), "5 6\r\n");
  EXPECT_EQ(Read(copy_ / "d.xpw"), "new");
  // Still the user's after a third version; a user's file the program never
  // shipped under that name, and a copy whose record was lost, are kept too.
  Write(shipped_ / "a.zep", "$PROBLEME v3\r\n");
  Copy();
  EXPECT_EQ(Read(copy_ / "a.zep"), "$PROBLEME mine\r\n");
  fs::remove(copy_ / vb::kShippedRecord);
  Write(shipped_ / "b.don", "7 8\r\n");
  Copy();
  EXPECT_EQ(Read(copy_ / "b.don"), "5 6\r\n");
}

// Once a shipped file and its copy have stood unchanged since the last start,
// neither is read again; a new size or time on either side has them checked.
TEST_F(ShippedFiles, FilesUnchangedSinceTheLastStartAreNotReadAgain) {
  Copy();
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::path& f : {shipped_ / "a.zep", shipped_ / "b.don", copy_ / "a.zep", copy_ / "b.don"})
    fs::last_write_time(f, hourAgo);
  Copy();  // both settled: their stamps are kept
  // A shipped file changed in place with its size and time put back is not
  // seen: it was not read.
  Write(shipped_ / "a.zep", "$PROBLEMA\r\n");
  fs::last_write_time(shipped_ / "a.zep", hourAgo);
  Copy();
  EXPECT_EQ(Read(copy_ / "a.zep"), "$PROBLEME\r\n");
  // A new time on the shipped side: the copy, still as shipped, is replaced.
  fs::last_write_time(shipped_ / "a.zep", hourAgo + std::chrono::seconds(1));
  Copy();
  EXPECT_EQ(Read(copy_ / "a.zep"), "$PROBLEMA\r\n");
  // The user's change of the copy keeps its new time: a later version leaves it.
  Write(copy_ / "b.don", "9 9\r\n9 9\r\n");
  fs::last_write_time(copy_ / "b.don", hourAgo + std::chrono::seconds(2));
  Copy();
  Write(shipped_ / "b.don", "5 6\r\n");
  fs::last_write_time(shipped_ / "b.don", hourAgo + std::chrono::seconds(3));
  Copy();
  EXPECT_EQ(Read(copy_ / "b.don"), "9 9\r\n9 9\r\n");
}

TEST_F(ShippedFiles, LinksPlantedInTheCopysFolderAreNotFollowed) {
  const fs::path outside = temporary_.path() / "outside";
  fs::create_directories(outside);
  Write(outside / "a.zep", "someone else's");
  fs::create_directories(copy_);
  fs::create_symlink(outside / "a.zep", copy_ / "a.zep");
  fs::create_symlink(outside / "absent.don", copy_ / "b.don");  // dangling
  fs::create_symlink(outside / "record", copy_ / vb::kShippedRecord);
  Copy();
  EXPECT_EQ(Read(outside / "a.zep"), "someone else's");
  EXPECT_TRUE(fs::is_symlink(copy_ / "a.zep"));
  EXPECT_TRUE(fs::is_symlink(copy_ / "b.don"));
  EXPECT_FALSE(fs::exists(outside / "absent.don"));
  EXPECT_FALSE(fs::exists(outside / "record"));

  // A link in the folder's own place: nothing is written where it points.
  const fs::path french = temporary_.path() / "work" / "GUIDE";
  fs::create_symlink(outside, french);
  vb::CopyShippedFiles(shipped_.string(), french.string());
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1);
}

TEST_F(ShippedFiles, AFailedWriteLeavesNoPartialCopyAndTheNextStartFinishes) {
  vb::testing::FailWrites(ENOSPC);
  EXPECT_EQ(ErrorOf([&] { Copy(); }), 61);
  vb::testing::FailWrites(0);
  EXPECT_TRUE(Names().empty());
  Copy();
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.zep", "b.don"}));

  // Nothing shipped: nothing made.
  const fs::path none = temporary_.path() / "nothing";
  vb::CopyShippedFiles((temporary_.path() / "absent").string(), none.string());
  EXPECT_FALSE(fs::exists(none));
}

}  // namespace
