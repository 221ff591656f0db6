/*
 * Checks how units open, read, write and close real files: which open statuses create, keep or
 * refuse a file, how text records end, and how names, links and encodings are treated. Tests work
 * in a temporary folder with a private table of units, so the shared table from units() stays
 * untouched. A typical test puts bytes in a file, drives a unit over it and compares the file
 * afterwards. Output is buffered, so written text is compared once the unit is closed, either by
 * close or by reopening its number.
 */
#include "engine/runtime/units.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/temporary_folder.h"

namespace tarvo::fio {
namespace {

namespace fs = std::filesystem;

class UnitsTest : public ::testing::Test {
 protected:
  void TearDown() override { table_.closeAll(); }
  fs::path path(const char* name) const { return dir_ / name; }
  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }

  TemporaryFolder temporary_{"tarvo_units"};
  const fs::path dir_ = temporary_.path();
  Units table_;
};

TEST_F(UnitsTest, OpenStatusesAndExistence) {
  const fs::path f = path("a.txt");
  EXPECT_FALSE(FileExists(f));
  // Old demands an existing file; the message has to carry the file's name so that a user can tell
  // which one is absent.
  try {
    table_.open(10, f, OpenStatus::Old);
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind(), IoErrorKind::Open);
    EXPECT_NE(std::string(e.what()).find("a.txt"), std::string::npos);
  }
  table_.open(10, f, OpenStatus::New);
  EXPECT_TRUE(FileExists(f));
  EXPECT_TRUE(table_.isOpen(10));
  table_.close(10);
  EXPECT_FALSE(table_.isOpen(10));
  table_.close(10);  // closing again is harmless
  // The file made by the first New outlives its unit, so a second New finds it and is refused.
  EXPECT_THROW(table_.open(11, f, OpenStatus::New), IoError);
  table_.open(11, f, OpenStatus::Old);
  // Unknown creates a missing file but not a missing folder.
  EXPECT_THROW(table_.open(12, dir_ / "no such folder" / "b.txt", OpenStatus::Unknown), IoError);
}

TEST_F(UnitsTest, RecordsEndInCrLfAndReadBackWithEitherLineEnd) {
  const fs::path f = path("out.txt");
  Unit& out = table_.open(20, f);
  out.write("(I3,F6.2)", {7, 2.5});
  out.writeList({"n =", 3});
  // An empty text still makes a record, written as a bare line end.
  out.write("(A)", {""});
  table_.close(20);
  EXPECT_EQ(contents(f), "  7  2.50\r\n n = 3\r\n\r\n");

  put(f, "1 2\n3 4\nlast");
  Unit& in = table_.open(21, f, OpenStatus::Old);
  int i = 0, j = 0, k = 0;
  // Three items need two lines: 1 and 2 come from the first, 3 from the second. The 4 left over is
  // dropped with its line, so the next read starts at "last".
  in.readList({i, j, k});
  EXPECT_EQ(k, 3);
  EXPECT_FALSE(in.atEnd());
  std::string line;
  // The last line has no line end and still counts as a record; only the read after it meets the
  // end of the file.
  in.read("(A)", {line});
  EXPECT_EQ(line, "last");
  EXPECT_TRUE(in.atEnd());
  try {
    in.read("(A)", {line});
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_TRUE(e.endOfFile());
  }
}

TEST_F(UnitsTest, PrintFileRendersTheControlCharacter) {
  const fs::path f = path("listing.txt");
  Unit& lst = table_.open(96, f, OpenStatus::Unknown, Carriage::Fortran);
  // The first character of a record is taken off as its control: a blank prints nothing extra, 1
  // becomes a form feed and 0 an empty line before the text. The record of two blanks therefore
  // leaves one, and the blank that writeList puts in front of "{" disappears.
  lst.write("(A)", {" plain"});
  lst.write("(A,I4)", {"1Page", 2});
  lst.write("(A)", {"0after a blank line"});
  lst.write("(A)", {"  "});
  lst.writeList({"{"});
  table_.close(96);
  EXPECT_EQ(contents(f), "plain\r\n\fPage   2\r\n\r\nafter a blank line\r\n \r\n{\r\n");
}

TEST_F(UnitsTest, AnOldFileIsOverwrittenFromWhereTheUnitStands) {
  const fs::path f = path("old.txt");
  put(f, "first\r\nsecond\r\nthird\r\n");
  Unit& u = table_.open(30, f);
  std::string line;
  u.read("(A)", {line});
  EXPECT_EQ(line, "first");
  // One record has been read, so the file is cut after "first" and its 7 bytes, and both later
  // lines go.
  u.write("(A)", {"new"});
  EXPECT_TRUE(u.atEnd());
  table_.close(30);
  EXPECT_EQ(contents(f), "first\r\nnew\r\n");

  Unit& again = table_.open(30, f);
  // Nothing has been read since this open, so the cut falls at the start and the whole old text is
  // lost.
  again.write("(A)", {"x"});
  table_.close(30);
  EXPECT_EQ(contents(f), "x\r\n");

  // Replace empties the file at the open itself, without any write.
  table_.open(30, f, OpenStatus::Replace);
  table_.close(30);
  EXPECT_EQ(contents(f), "");
}

TEST_F(UnitsTest, ScratchUnitRewindsAndReopeningANumberClosesItsFile) {
  Unit& s = table_.openScratch(40);
  s.write("(2I4)", {1, 2});
  s.write("(2I4)", {3, 4});
  s.rewind();
  int a = 0, b = 0, c = 0;
  s.readList({a, b, c});
  EXPECT_EQ(c, 3);

  const fs::path f = path("first.txt");
  table_.open(40, f).write("(A)", {"kept"});
  // Opening number 40 again closes first.txt, which flushes its record to disk.
  table_.open(40, path("second.txt"));
  EXPECT_EQ(contents(f), "kept\r\n");
}

TEST_F(UnitsTest, UnitNotOpenIsAnError) {
  try {
    table_[95].write("(A)", {"x"});
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind(), IoErrorKind::NotOpen);
  }
  // The shared table is another object than table_, and asking it about a unit does not open one.
  EXPECT_FALSE(units().isOpen(95));
}

// Units are matched by device and inode, not by spelling, so a path with "." in it or a link leads
// to the same unit. A file that does not exist, or that no unit holds, gives nullopt.
TEST_F(UnitsTest, UnitOfAFileIsFoundByIdentity) {
  put(path("data.don"), "1\n");
  fs::create_symlink(path("data.don"), path("link.don"));
  table_.open(10, path("data.don"), OpenStatus::Old, Carriage::None, true);
  EXPECT_EQ(table_.unitOf(dir_ / "." / "data.don"), 10);
  EXPECT_EQ(table_.unitOf(path("link.don")), 10);
  EXPECT_EQ(table_.unitOf(path("absent.don")), std::nullopt);
  put(path("other.don"), "2\n");
  EXPECT_EQ(table_.unitOf(path("other.don")), std::nullopt);
  EXPECT_TRUE(SameFile(path("link.don"), dir_ / "." / "data.don"));
  EXPECT_FALSE(SameFile(path("data.don"), path("other.don")));
  // Files not there yet are the same when their paths are.
  EXPECT_TRUE(SameFile(path("new.lst"), dir_ / "." / "new.lst"));
  EXPECT_FALSE(SameFile(path("new.lst"), path("new.log")));
  table_.close(10);
  EXPECT_EQ(table_.unitOf(path("data.don")), std::nullopt);
}

TEST_F(UnitsTest, ReadOnlyUnitsNeverCreateOrChangeTheirFile) {
  EXPECT_THROW(table_.open(10, path("absent.don"), OpenStatus::Unknown, Carriage::None, true), IoError);
  EXPECT_FALSE(fs::exists(path("absent.don")));
  put(path("data.don"), "1\n");
  Unit& unit = table_.open(10, path("data.don"), OpenStatus::Old, Carriage::None, true);
  // The stream is open for reading only, so cutting the file before the write fails and not one
  // byte is changed.
  EXPECT_THROW(unit.write("(A)", {"x"}), IoError);
  EXPECT_EQ(contents(path("data.don")), "1\n");
}

TEST_F(UnitsTest, UnitsThatMayWriteNeverFollowALink) {
  // Links planted in the run's folder under the listing's, the log's and the
  // Bayes file's names: none of their targets is written or created.
  put(path("victim"), "precious");
  fs::create_symlink(path("victim"), path("!SORTIES.LOG"));
  fs::create_symlink(path("nowhere"), path("!Sorties.bay"));
  for (const OpenStatus status : {OpenStatus::Unknown, OpenStatus::Replace, OpenStatus::Old})
    EXPECT_THROW(table_.open(97, path("!SORTIES.LOG"), status, Carriage::Fortran), IoError);
  // The link's target does not exist, so the file counts as absent and the open tries to create
  // it; exclusive creation refuses a name already taken by a link.
  EXPECT_THROW(table_.open(90, path("!Sorties.bay"), OpenStatus::Unknown), IoError);
  EXPECT_THROW(table_.open(90, path("!Sorties.bay"), OpenStatus::New), IoError);
  EXPECT_EQ(contents(path("victim")), "precious");
  EXPECT_FALSE(fs::exists(path("nowhere")));
  // A data file read through a link is the user's own choice.
  fs::create_symlink(path("victim"), path("data.don"));
  Unit& data = table_.open(10, path("data.don"), OpenStatus::Old, Carriage::None, true);
  std::string line;
  data.read("(A)", {line});
  EXPECT_EQ(line, "precious");
}

TEST_F(UnitsTest, Utf8InputIsReadAsWindows1252) {
  // "Essai é" in UTF-8, then a file already in Windows-1252 that is not UTF-8.
  put(path("utf8.zep"), "Essai \xc3\xa9\xe2\x82\xac\r\n");
  put(path("cp.zep"), "Essai \xe9\r\n");
  std::string a, b;
  Unit& u = table_.open(10, path("utf8.zep"), OpenStatus::Old, Carriage::None, true);
  u.decodeUtf8Input();
  u.read("(A)", {a});
  // The two bytes of the first character become 0xE9 and the three of the second become 0x80.
  EXPECT_EQ(a, "Essai \xe9\x80");
  Unit& c = table_.open(11, path("cp.zep"), OpenStatus::Old, Carriage::None, true);
  c.decodeUtf8Input();
  c.read("(A)", {b});
  EXPECT_EQ(b, "Essai \xe9");
}

// The file is looked at in blocks of 64 KB: a character cut by a block's end
// is still UTF-8, and a byte that is not UTF-8 far into the file makes the
// whole file Windows-1252.
TEST_F(UnitsTest, Utf8IsToldOverTheWholeFile) {
  // The block ends after byte 65535, so the three-byte character has two bytes in the first block,
  // then one, then none.
  for (const std::size_t at : {65534u, 65535u, 65536u}) {
    const std::string text = std::string(at, 'a') + "\xe2\x82\xac" + "\r\nnext\r\n";
    put(path("cut.don"), text);
    Unit& u = table_.open(10, path("cut.don"), OpenStatus::Old, Carriage::None, true);
    u.decodeUtf8Input();
    std::string first, second;
    u.read("(A)", {first});
    u.read("(A)", {second});
    EXPECT_EQ(first, std::string(at, 'a') + "\x80") << at;
    EXPECT_EQ(second, "next") << at;
  }
  // The stray byte lies past 200000, in the fourth block. It makes the whole file Windows-1252, so
  // the first line keeps its two bytes as they are.
  put(path("late.don"), "\xc3\xa9\r\n" + std::string(200000, 'b') + "\r\n\xe9\r\n");
  Unit& late = table_.open(11, path("late.don"), OpenStatus::Old, Carriage::None, true);
  late.decodeUtf8Input();
  std::string first;
  late.read("(A)", {first});
  EXPECT_EQ(first, "\xc3\xa9");
  // A lead byte whose character the file's end cuts.
  put(path("end.don"), std::string(70000, 'c') + "\xc3\xa9\r\n\xe2\x82");
  Unit& end = table_.open(12, path("end.don"), OpenStatus::Old, Carriage::None, true);
  end.decodeUtf8Input();
  end.read("(A)", {first});
  EXPECT_EQ(first, std::string(70000, 'c') + "\xc3\xa9");
}

TEST_F(UnitsTest, WindowsNamesReachFilesOfTheFileSystem) {
  // The folder "données" exists in UTF-8; programs name it in Windows-1252.
  fs::create_directories(dir_ / "donn\xc3\xa9" "es");
  put(dir_ / "donn\xc3\xa9" "es" / "essai.dat", "1\n");
  const fs::path cp = dir_ / "donn\xe9" "es" / "essai.dat";
  const fs::path utf8 = dir_ / "donn\xc3\xa9" "es" / "essai.dat";
  EXPECT_TRUE(FileExists(cp));
  EXPECT_TRUE(SameFile(cp, utf8));
  std::string line;
  table_.open(10, cp, OpenStatus::Old, Carriage::None, true).read("(A)", {line});
  EXPECT_EQ(line, "1");
  EXPECT_EQ(table_.unitOf(utf8), 10);
  EXPECT_EQ(table_.unitOf(cp), 10);
  // A new file named in Windows-1252 is made under its UTF-8 name.
  table_.open(11, dir_ / "donn\xe9" "es" / "r\xe9" "sultat.lst", OpenStatus::Unknown).write("(A)", {"x"});
  table_.close(11);
  EXPECT_TRUE(fs::exists(dir_ / "donn\xc3\xa9" "es" / "r\xc3\xa9" "sultat.lst"));
  // A name that is already UTF-8 is kept.
  EXPECT_EQ(FileSystemName(utf8), utf8);
}

}  // namespace
}  // namespace tarvo::fio
