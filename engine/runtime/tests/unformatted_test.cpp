/*
 * Checks sequential binary records, from their exact bytes on disk to the errors that a bad file
 * raises. The fixture opens one file through its own table of units, so a test can write by unit,
 * close to flush, then compare the raw bytes or reopen and read the values back. Damaged files go
 * the other way: their bytes are laid down directly and read through a unit. Position matters
 * throughout, since a write cuts off what follows it and reading back needs a rewind or a reopen
 * first.
 */
#include "engine/runtime/unformatted.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/units.h"
#include "testing/temporary_folder.h"

namespace tarvo::fio {
namespace {

namespace fs = std::filesystem;

class UnformattedTest : public ::testing::Test {
 protected:
  void TearDown() override { table_.closeAll(); }
  // Unknown keeps the bytes of an existing file and starts at its beginning, so a second call
  // after a close reads what the first unit wrote.
  Unit& open(int number = 9) {
    return table_.open(number, file_, OpenStatus::Unknown, Carriage::None, false, Form::Unformatted);
  }
  // Reads the file itself, not the unit, which may still hold up to 64 KB in its buffer: close the
  // unit before comparing.
  std::string contents() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void put(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }

  TemporaryFolder folder_{"tarvo_unformatted"};
  // Initialised from folder_, so it must stay declared after it.
  const fs::path file_ = folder_ / "unit.dat";
  Units table_;
};

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// 1.0 is 0x3FF0000000000000 and -2.5 is 0xC004000000000000 (IEEE 754
// binary64); 0.5f is 0x3F000000.
TEST_F(UnformattedTest, RecordBytesAreFramedByTheirLength) {
  // The first record holds 4 + 8 + 8 + 8 = 28 bytes and the second 4 + 4 + 4 = 12; that number
  // stands both before and after the record.
  Unit& out = open();
  out.writeUnformatted({7, 1.0, -2.5, std::string_view("NAME    ")});
  out.writeUnformatted({0.5f, true, -1});
  table_.close(9);
  const std::string expected =
      Bytes({28, 0, 0, 0, 7, 0, 0, 0}) + Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}) +
      Bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0}) + "NAME    " + Bytes({28, 0, 0, 0}) +
      Bytes({12, 0, 0, 0, 0, 0, 0, 0x3F, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0});
  EXPECT_EQ(contents(), expected);

  Unit& in = open();
  int n = 0;
  double x = 0, y = 0;
  char name[8];
  in.readUnformatted({n, x, y, std::span<char>(name, 8)});
  EXPECT_EQ(n, 7);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, -2.5);
  EXPECT_EQ(std::string(name, 8), "NAME    ");
  // A read may take less than the record holds; the rest is skipped.
  float f = 0;
  in.readUnformatted({f});
  EXPECT_EQ(f, 0.5f);
  EXPECT_EQ(in.recordsRead(), 2);
  EXPECT_TRUE(in.atEnd());
  in.rewind();
  EXPECT_EQ(in.recordsRead(), 0);
  EXPECT_EQ(in.readUnformattedRecord().size(), 28u);
}

TEST_F(UnformattedTest, ArraysAndTheirElementsInOrder) {
  const int counts[] = {3, 1, 4};
  const double values[] = {1.5, 1e306};
  Unit& out = open();
  // Three 4-byte integers, then two 8-byte reals: 28 bytes with nothing between them.
  out.writeUnformatted({std::span<const int>(counts), std::span<const double>(values)});
  out.rewind();
  int c[3] = {};
  double d[2] = {};
  out.readUnformatted({std::span<int>(c), std::span<double>(d)});
  EXPECT_EQ(c[0] * 100 + c[1] * 10 + c[2], 314);
  EXPECT_EQ(d[0], 1.5);
  EXPECT_EQ(d[1], 1e306);
  EXPECT_EQ(out.bytesLeft(), 0u);
}

// Arrays of reals go through whole: a record larger than the unit keeps room
// for, then a small one; a read asking more reals than its record holds
// fills those it holds and fails.
TEST_F(UnformattedTest, ArraysOfRealsLargeAndShort) {
  // 160000 bytes of reals, above the 64 KB that releaseLargeRecord lets a unit keep, so the small
  // record after it starts from a fresh buffer.
  std::vector<double> large(20000);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = 0.25 * static_cast<double>(i) - 7;
  const double small[] = {1.5, -2.5};
  Unit& out = open();
  out.writeUnformatted({std::span<const double>(large)});
  out.writeUnformatted({7, std::span<const double>(small)});
  out.rewind();
  std::vector<double> back(large.size());
  out.readUnformatted({std::span<double>(back)});
  EXPECT_EQ(back, large);
  int n = 0;
  double three[3] = {0, 0, 9};
  try {
    // The record has 20 bytes. Once n has taken 4, 16 remain for the 24 asked, so two reals are
    // stored and the third element keeps its 9.
    out.readUnformatted({n, std::span<double>(three)});
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind(), IoErrorKind::Data) << e.what();
  }
  EXPECT_EQ(n, 7);
  EXPECT_EQ(three[0], 1.5);
  EXPECT_EQ(three[1], -2.5);
  EXPECT_EQ(three[2], 9);
}

TEST_F(UnformattedTest, DamagedRecordsAndTheEndOfTheFile) {
  const std::string good = Bytes({4, 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0});
  struct Case {
    const char* what;
    std::string bytes;
    IoErrorKind kind;
    bool twoItems = false;
  };
  // A length of 255 with 2 bytes present is found by the short read, as lengths up to 1 MB are not
  // compared with the file's size. 0xFFFFFFFC, which is -4 as a signed number, is refused from the
  // length word alone.
  const Case cases[] = {
      {"past the last record", good, IoErrorKind::EndOfFile},
      {"read asks more than the record", good + good, IoErrorKind::Data, true},
      {"trailing length differs", good + Bytes({4, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0}), IoErrorKind::Data},
      {"length beyond the file", good + Bytes({0xFF, 0, 0, 0, 1, 2}), IoErrorKind::Data},
      {"negative length", good + Bytes({0xFC, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}), IoErrorKind::Data},
      {"length cut short", good + Bytes({4, 0}), IoErrorKind::Data},
      {"trailer missing", good + Bytes({4, 0, 0, 0, 5, 0, 0, 0}), IoErrorKind::Data},
  };
  for (const Case& c : cases) {
    put(c.bytes);
    Unit& in = open();
    int first = 0;
    // The good record in front must still be read, so the failure belongs to the second read and
    // its message has to name record 2.
    in.readUnformatted({first});
    EXPECT_EQ(first, 5) << c.what;
    int a = 0;
    double b = 0;
    try {
      if (c.twoItems)
        in.readUnformatted({a, b});
      else
        in.readUnformatted({a});
      ADD_FAILURE() << c.what;
    } catch (const IoError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("record 2"), std::string::npos) << e.what();
    }
    table_.close(9);
  }
}

TEST_F(UnformattedTest, FormsAreNotMixedAndAWriteEndsTheFile) {
  Unit& u = open();
  // The form is tested before the file is touched, so this refusal leaves the unit ready for the
  // writes below.
  EXPECT_THROW(u.write("(I3)", {1}), IoError);
  u.writeUnformatted({1});
  u.writeUnformatted({2});
  u.writeUnformatted({3});
  u.rewind();
  int n = 0;
  u.readUnformatted({n});
  u.writeUnformatted({9, 9});  // the records after the one read are gone
  // A unit that has just written stands at the end of its file, so reading needs a rewind first.
  EXPECT_THROW(u.readUnformatted({n}), IoError);
  u.rewind();
  u.readUnformatted({n});
  int a = 0, b = 0;
  u.readUnformatted({a, b});
  // 1 from the record that was kept, then 9 and 9 from the new one: 100 + 90 + 9.
  EXPECT_EQ(n * 100 + a * 10 + b, 199);
  EXPECT_TRUE(u.atEnd());
  std::string text;
  u.rewind();
  // A std::string target has no length to tell how many bytes to take.
  EXPECT_THROW(u.readUnformatted({text}), IoError);

  Unit& formatted = table_.open(10, file_.string() + ".txt");
  EXPECT_THROW(formatted.writeUnformatted({1}), IoError);
  table_.close(10);
  fs::remove(file_.string() + ".txt");

  Unit& scratch = table_.openScratch(1, Form::Unformatted);
  scratch.writeUnformatted({1.25});
  scratch.rewind();
  double x = 0;
  scratch.readUnformatted({x});
  EXPECT_EQ(x, 1.25);
}

}  // namespace
}  // namespace tarvo::fio
