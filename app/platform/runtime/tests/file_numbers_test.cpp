#include "app/platform/runtime/file_numbers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/tests/error_of.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class FileNumbers : public ::testing::Test {
 protected:
  void TearDown() override { vb::CloseAll(); }
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Make(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }

  TemporaryFolder temporary_{"tarvo_files"};
  const std::string folder_ = temporary_.string();
};

TEST_F(FileNumbers, WriteQuotesTextsAndInputReadsThemBack) {
  vb::Open(PathOf("w.txt"), vb::OpenMode::Output, 1);
  vb::Write(1, {"a\"b", 0.5, -1});
  vb::Write(1, {"x, y", 1E-05});
  vb::Close(1);
  EXPECT_EQ(Bytes("w.txt"), "\"a\"\"b\",.5,-1\r\n\"x, y\",1E-05\r\n");

  vb::Open(PathOf("w.txt"), vb::OpenMode::Input, 2);
  std::string text, text2;
  double half, tiny;
  int16_t minusOne;
  vb::Input(2, text, half, minusOne);
  EXPECT_EQ(text, "a\"b");
  EXPECT_EQ(half, 0.5);
  EXPECT_EQ(minusOne, -1);
  EXPECT_FALSE(vb::Eof(2));
  vb::Input(2, text2, tiny);
  EXPECT_EQ(text2, "x, y");
  EXPECT_EQ(tiny, 1E-05);
  EXPECT_TRUE(vb::Eof(2));
  EXPECT_EQ(ErrorOf([&] { vb::Input(2, tiny); }), 62);
}

TEST_F(FileNumbers, PrintZonesAndSeparators) {
  vb::Open(PathOf("p.txt"), vb::OpenMode::Output, 1);
  vb::Print(1, {"ab", vb::Comma, "cd"});
  vb::Print(1, {1.5, vb::Semicolon, -2, vb::Comma, "z"});
  vb::Print(1, {"no line end", vb::Semicolon});
  vb::Print(1, {"; more", vb::Comma});
  vb::Print(1, {"!"});
  vb::Print(1, {vb::Comma, "second zone"});
  vb::Print(1);
  vb::Close(1);
  EXPECT_EQ(Bytes("p.txt"),
            "ab            cd\r\n"
            " 1.5 -2       z\r\n"
            "no line end; more           !\r\n"  // "!" at column 28
            "              second zone\r\n"
            "\r\n");
}

TEST_F(FileNumbers, NumbersSplitAtBlanksAndListsSpanLines) {
  Make("n.txt", "1 2\n3 , 4\r\n\"q\" , 5\n");
  vb::Open(PathOf("n.txt"), vb::OpenMode::Input, 3);
  double a, b, c, d;
  std::string q;
  int32_t e;
  vb::Input(3, a, b, c);
  vb::Input(3, d, q, e);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(q, "q");
  EXPECT_EQ(e, 5);
  EXPECT_TRUE(vb::Eof(3));
}

TEST_F(FileNumbers, LineInputAcceptsCrLfAndLf) {
  Make("l.txt", "first\r\nsecond\nthird");
  vb::Open(PathOf("l.txt"), vb::OpenMode::Input, 1);
  std::string line;
  vb::LineInput(1, line);
  EXPECT_EQ(line, "first");
  vb::LineInput(1, line);
  EXPECT_EQ(line, "second");
  vb::LineInput(1, line);
  EXPECT_EQ(line, "third");
  EXPECT_TRUE(vb::Eof(1));
  EXPECT_EQ(ErrorOf([&] { vb::LineInput(1, line); }), 62);
}

TEST_F(FileNumbers, Windows1252OnDiskUtf8InMemory) {
  vb::Open(PathOf("e.txt"), vb::OpenMode::Output, 1);
  vb::Print(1, {"entrée €"});
  vb::Close(1);
  EXPECT_EQ(Bytes("e.txt"), "entr\xE9" "e \x80\r\n");

  std::string line;
  vb::Open(PathOf("e.txt"), vb::OpenMode::Input, 1);
  vb::LineInput(1, line);
  EXPECT_EQ(line, "entrée €");
  vb::Close(1);

  Make("u.txt", "entrée\n");  // a UTF-8 file from elsewhere
  vb::Open(PathOf("u.txt"), vb::OpenMode::Input, 1);
  vb::LineInput(1, line);
  EXPECT_EQ(line, "entrée");
}

TEST_F(FileNumbers, AppendAddsAtTheEnd) {
  Make("a.txt", "old\r\n");
  vb::Open(PathOf("a.txt"), vb::OpenMode::Append, 1);
  vb::Print(1, {"new"});
  vb::Close(1);
  EXPECT_EQ(Bytes("a.txt"), "old\r\nnew\r\n");
}

TEST_F(FileNumbers, FreeFileGivesTheLowestUnusedNumber) {
  EXPECT_EQ(vb::FreeFile(), 1);
  vb::Open(PathOf("f1"), vb::OpenMode::Output, 1);
  vb::Open(PathOf("f3"), vb::OpenMode::Output, 3);
  EXPECT_EQ(vb::FreeFile(), 2);
  vb::Close(1);
  EXPECT_EQ(vb::FreeFile(), 1);
  vb::Close(7);  // not open: nothing happens
}

// A file read on a free number gives its number back however the reading
// ends, a failed read's run-time error included; a missing file takes none.
TEST_F(FileNumbers, AFileReadGivesItsNumberBack) {
  Make("r.txt", "1,2\r\n");
  EXPECT_EQ(ErrorOf([&] {
              const vb::FichierLu f(PathOf("r.txt"));
              EXPECT_EQ(f.Numero(), 1);
              double a = 0, b = 0, c = 0;
              vb::Input(f.Numero(), a, b, c);
            }),
            62);
  EXPECT_EQ(vb::FreeFile(), 1);
  EXPECT_EQ(ErrorOf([&] { const vb::FichierLu f(PathOf("missing")); }), 53);
  EXPECT_EQ(vb::FreeFile(), 1);
}

TEST_F(FileNumbers, BadUseRaisesTheRuntimeErrors) {
  std::string line;
  EXPECT_EQ(ErrorOf([&] { vb::LineInput(4, line); }), 52);  // not open
  EXPECT_EQ(ErrorOf([&] { vb::Print(0, {"x"}); }), 52);
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("x"), vb::OpenMode::Output, 512); }), 52);
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("missing"), vb::OpenMode::Input, 1); }), 53);
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("no/such/x"), vb::OpenMode::Output, 1); }), 76);
  EXPECT_EQ(ErrorOf([&] { vb::Open(folder_, vb::OpenMode::Input, 1); }), 75);

  vb::Open(PathOf("o.txt"), vb::OpenMode::Output, 1);
  EXPECT_EQ(ErrorOf([&] { vb::LineInput(1, line); }), 54);
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("other"), vb::OpenMode::Output, 1); }), 55);
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("o.txt"), vb::OpenMode::Input, 2); }), 55);

  Make("i.txt", "\"text\"\n");
  vb::Open(PathOf("i.txt"), vb::OpenMode::Input, 2);
  EXPECT_EQ(ErrorOf([&] { vb::Print(2, {"x"}); }), 54);
  double x;
  EXPECT_EQ(ErrorOf([&] { vb::Input(2, x); }), 13);
}

TEST_F(FileNumbers, InputPastAnEmptyFile) {
  Make("empty.txt", "");
  vb::Open(PathOf("empty.txt"), vb::OpenMode::Input, 1);
  EXPECT_TRUE(vb::Eof(1));
  std::string s;
  EXPECT_EQ(ErrorOf([&] { vb::Input(1, s); }), 62);
}

// What is not a regular file is refused at once, never read for ever: a
// device, a link to one, a pipe (whose open would wait for a writer), a folder.
TEST_F(FileNumbers, OnlyRegularFilesAreRead) {
  ASSERT_EQ(symlink("/dev/zero", PathOf("zero.don").c_str()), 0);
  ASSERT_EQ(mkfifo(PathOf("pipe.don").c_str(), 0600), 0);
  Make("plain.don", "1 2\r\n");
  const struct {
    std::string path;
    int error;
  } cases[] = {{"/dev/zero", 75}, {PathOf("zero.don"), 75}, {PathOf("pipe.don"), 75},
               {folder_, 75},     {PathOf("none"), 53},     {PathOf("plain.don"), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { vb::ReadFileBytes(c.path); }), c.error) << c.path;
    EXPECT_EQ(ErrorOf([&] { vb::Open(c.path, vb::OpenMode::Input, 1); }), c.error) << c.path;
    vb::Close(1);
  }
  EXPECT_EQ(vb::ReadFileBytes(PathOf("plain.don")), "1 2\r\n");
  EXPECT_EQ(vb::ReadFileBytes(PathOf("plain.don"), 3), "1 2") << "only the bytes asked for";
  try {
    vb::ReadFileBytes(PathOf("pipe.don"));
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.cause(), vb::FileCause::NotRegularFile);
  }
}

// A full disk at the end of a file written by number: the buffered bytes
// fail at the close, which says so.
TEST_F(FileNumbers, AFullDiskIsToldAtTheWriteOrTheClose) {
  vb::Open("/dev/full", vb::OpenMode::Output, 1);
  vb::Print(1, {"1 2"});
  try {
    vb::Close(1);
    ADD_FAILURE() << "closed without an error";
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), 61);
    EXPECT_EQ(e.cause(), vb::FileCause::DiskFull);
  }
  vb::Open(PathOf("out.txt"), vb::OpenMode::Output, 1);
  vb::testing::FailWrites(ENOSPC);
  EXPECT_EQ(ErrorOf([] { vb::Print(1, {"x"}); }), 61);
  vb::testing::FailWrites(0);
  vb::Close(1);
  // A whole file written at once is told the same way.
  EXPECT_EQ(ErrorOf([] { vb::WriteFileBytes("/dev/full", "1 2\r\n"); }), 61);
}

TEST_F(FileNumbers, WritesNeverFollowALinkInTheFilesPlace) {
  // A link planted under an exchange file's name: its target stays as it was.
  Make("victim", "precious");
  fs::create_symlink(PathOf("victim"), PathOf("!ENTREES.ZEP"));
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("!ENTREES.ZEP"), vb::OpenMode::Output, 1); }), 75);
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("!ENTREES.ZEP"), vb::OpenMode::Append, 1); }), 75);
  EXPECT_EQ(ErrorOf([&] { vb::WriteFileBytes(PathOf("!ENTREES.ZEP"), "x"); }), 75);
  // A dangling link is not created through either.
  fs::create_symlink(PathOf("nowhere"), PathOf("!SORTIES.LOG"));
  EXPECT_EQ(ErrorOf([&] { vb::Open(PathOf("!SORTIES.LOG"), vb::OpenMode::Output, 2); }), 75);
  EXPECT_EQ(Bytes("victim"), "precious");
  EXPECT_FALSE(fs::exists(PathOf("nowhere")));

  vb::WriteFileBytes(PathOf("plain"), "new\r\n");
  EXPECT_EQ(Bytes("plain"), "new\r\n");
  vb::WriteFileBytes(PathOf("plain"), "b");
  EXPECT_EQ(Bytes("plain"), "b");
}

TEST_F(FileNumbers, SeekAndLocCountTheFileBytesFromOne) {
  // "é" is one byte in Windows-1252, two in UTF-8, and a BOM takes three bytes.
  struct Case {
    const char* bytes;
    int64_t secondLine;
  };
  const Case cases[] = {{"ab\r\ncd\r\n", 5}, {"\xe9t\xe9\r\ncd\r\n", 6}, {"\xEF\xBB\xBF\xC3\xA9t\r\ncd\r\n", 9}};
  for (const Case& c : cases) {
    Make("s.txt", c.bytes);
    vb::Open(PathOf("s.txt"), vb::OpenMode::Input, 1);
    std::string first, line;
    EXPECT_EQ(vb::Loc(1), vb::Seek(1) - 1);
    vb::LineInput(1, first);
    EXPECT_EQ(vb::Seek(1), c.secondLine) << c.bytes;
    EXPECT_EQ(vb::Loc(1), c.secondLine - 1);
    vb::LineInput(1, line);
    EXPECT_EQ(line, "cd");
    vb::Seek(1, c.secondLine);
    vb::LineInput(1, line);
    EXPECT_EQ(line, "cd");
    vb::Seek(1, 1);
    std::string again;
    vb::LineInput(1, again);
    EXPECT_EQ(again, first);
    vb::Seek(1, c.secondLine + 1);
    vb::LineInput(1, line);
    EXPECT_EQ(line, "d");
    vb::Seek(1, 1000);
    EXPECT_TRUE(vb::Eof(1));
    EXPECT_EQ(ErrorOf([&] { vb::LineInput(1, line); }), 62);
    EXPECT_EQ(ErrorOf([&] { vb::Seek(1, 0); }), 63);
    vb::Close(1);
  }
  vb::Open(PathOf("o.txt"), vb::OpenMode::Output, 2);
  EXPECT_EQ(vb::Seek(2), 1);
  vb::Print(2, {"abc"});
  EXPECT_EQ(vb::Seek(2), 6);
  EXPECT_EQ(vb::Loc(2), 5);
}

TEST_F(FileNumbers, NumberTextEndsAtBlanksCommasAndLineEnds) {
  Make("n.txt", " 1.5 abc,2\r\n\"q\"\r\n");
  vb::Open(PathOf("n.txt"), vb::OpenMode::Input, 1);
  EXPECT_EQ(vb::InputNumberText(1), "1.5");
  EXPECT_EQ(vb::InputNumberText(1), "abc");
  EXPECT_EQ(vb::InputNumberText(1), "2");
  EXPECT_EQ(ErrorOf([] { vb::InputNumberText(1); }), 13);
}

}  // namespace
