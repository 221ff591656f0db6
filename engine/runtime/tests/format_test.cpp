// Expected records were obtained by running the same formats and values through
// gfortran 12 (WRITE and READ statements in small test programs).
#include "engine/runtime/format.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/runtime/io_error.h"

namespace tarvo::fio {
namespace {

std::vector<std::string> Records(std::string_view format, std::initializer_list<Value> values) {
  return FormatRecords(Format(format), std::span<const Value>(values.begin(), values.size()));
}

struct OutputCase {
  const char* format;
  std::vector<Value> values;
  const char* expected;
};

TEST(FormatOutputTest, OneRecordAsGfortranWritesIt) {
  const std::vector<OutputCase> cases = {
      {"(I5,F8.3,E12.4,1X,A4)", {42, 3.14159f, 0.000123f, "ABCD"}, "   42   3.142  0.1230E-03 ABCD"},
      {"(G15.7)", {1234.5f}, "   1234.500    "},
      {"(I3)", {12345}, "***"},
      {"(D12.4)", {12345.678}, "  0.1235D+05"},
      // F: exact binary halves go to even; the zero before the point goes when room lacks.
      {"(F5.2)", {0.125f}, " 0.12"},
      {"(F5.2)", {0.375f}, " 0.38"},
      {"(F6.1)", {2.25}, "   2.2"},
      {"(F6.1)", {2.35}, "   2.4"},
      {"(F4.2)", {0.5f}, "0.50"},
      {"(F3.2)", {0.5f}, ".50"},
      {"(F6.3)", {-0.0001f}, "-0.000"},
      {"(F5.0)", {2.5}, "   2."},
      {"(F5.0)", {0.4}, "   0."},
      {"(F8.3)", {1.0e300}, "********"},
      {"(F10.3)", {12345678.9}, "**********"},
      {"(F5.1)", {999.96f}, "*****"},
      // E and D
      {"(E10.4)", {0.5f}, "0.5000E+00"},
      {"(E9.4)", {0.5f}, ".5000E+00"},
      {"(E12.4)", {1.0e100}, "  0.1000+101"},
      {"(E12.4)", {1.0e-100}, "  0.1000E-99"},
      {"(E12.4)", {0.0f}, "  0.0000E+00"},
      {"(E8.2)", {-1.0e-5}, "-.10E-04"},
      {"(D10.3)", {-1.0e-5}, "-0.100D-04"},
      {"(E13. 6)", {1.5}, " 0.150000E+01"},
      {"(f10. 4,e10. 3)", {1.5, 1.5}, "    1.5000 0.150E+01"},  // descriptors as built at run time
      // G: fixed form when the rounded value has 0 to d integer digits
      {"(G14.7)", {0.0}, "  0.000000    "},
      {"(G14.7)", {0.09999999}, " 0.9999999E-01"},
      {"(G14.7)", {0.1}, " 0.1000000    "},
      {"(G14.7)", {9999999.6}, " 0.1000000E+08"},
      {"(G14.7)", {-1.5e8}, "-0.1500000E+09"},
      {"(G10.3)", {99.96}, "  100.    "},
      {"(G10.3)", {999.6}, " 0.100E+04"},
      {"(G10.3)", {0.09996}, " 0.100    "},
      {"(G12.4)", {9999.5}, "  0.1000E+05"},
      // I, L, A
      {"(I5.3)", {7}, "  007"},
      {"(I5.0)", {0}, "     "},
      {"(I5)", {-42}, "  -42"},
      {"(L3)", {true}, "  T"},
      {"(A6)", {"abc"}, "   abc"},
      {"(A2)", {"abc"}, "ab"},
      // positions: a skip shows only when something follows it; T moves back and overwrites
      {"(A,I2,5X,A)", {"[", 1, "]"}, "[ 1     ]"},
      {"(A,I2,5X)", {"[", 1}, "[ 1"},
      {"(A,T10,A,T3,A)", {"abcdef", "X", "YZ"}, "abYZef   X"},
      // the statement ends at the first descriptor left without an item
      {"(I3,\"lit\",I3,\"end\")", {1}, "  1lit"},
      {"('it''s',I2)", {5}, "it's 5"},
  };
  for (const OutputCase& c : cases) {
    const std::vector<std::string> r = FormatRecords(Format(c.format), c.values);
    ASSERT_EQ(r.size(), 1u) << c.format;
    EXPECT_EQ(r[0], c.expected) << c.format;
  }
}

TEST(FormatOutputTest, ReversionStartsNewRecordsAtTheLastTopLevelGroup) {
  EXPECT_EQ(Records("(2(A4,I3))", {"ab", 1, "cd", 2, "ef", 3}),
            (std::vector<std::string>{"  ab  1  cd  2", "  ef  3"}));
  EXPECT_EQ(Records("(I2,2(I3,I1))", {1, 2, 3, 4, 5, 6, 7}), (std::vector<std::string>{" 1  23  45", "  67"}));
  EXPECT_EQ(Records("(1X,2(I1,2(I2)),\"|\")", {1, 2, 3, 4, 5, 6, 7, 8}),
            (std::vector<std::string>{" 1 2 34 5 6|", "7 8"}));
  EXPECT_EQ(Records("(\"a\",(I2),\"b\",(I3))", {1, 2, 3, 4, 5}),
            (std::vector<std::string>{"a 1b  2", "  3", "  4", "  5"}));
  EXPECT_EQ(Records("(3I3)", {1, 2, 3, 4, 5, 6, 7}), (std::vector<std::string>{"  1  2  3", "  4  5  6", "  7"}));
}

TEST(FormatOutputTest, SlashesAndArrays) {
  EXPECT_EQ(Records("(I3,/,I3)", {1, 2}), (std::vector<std::string>{"  1", "  2"}));
  EXPECT_EQ(Records("(\"x\",3/\"y\")", {}), (std::vector<std::string>{"x", "", "", "y"}));
  const std::array<double, 3> a = {1.0, 2.5, -3.0};
  const std::array<std::string, 2> labels = {"row1", "row2"};
  EXPECT_EQ(Records("(1X,2A5,3F5.1)", {std::span<const std::string>(labels), std::span<const double>(a)}),
            (std::vector<std::string>{"  row1 row2  1.0  2.5 -3.0"}));
}

TEST(FormatOutputTest, ColonEndsTheStatementWhenNoItemIsLeft) {
  EXPECT_EQ(Records("(I3,:,\"x\",I3,:,\"y\")", {1}), (std::vector<std::string>{"  1"}));
  EXPECT_EQ(Records("(I3,:,\"x\",I3,:,\"y\")", {1, 2}), (std::vector<std::string>{"  1x  2"}));
  EXPECT_EQ(Records("(I3,\"x\",I3,\"y\")", {1}), (std::vector<std::string>{"  1x"}));
  EXPECT_EQ(Records("(:,\"a\")", {}), (std::vector<std::string>{""}));
  EXPECT_EQ(Records("(\"b\",:,\"c\")", {}), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Records("(3(I2,:,\",\"))", {1, 2, 3}), (std::vector<std::string>{" 1, 2, 3"}));
  // A group line of pairs, three on its first line, three on the rule, three a line after.
  const std::string f =
      "(2X/A9,I3,:,\":\",T14,3(\" (\",A,\"=\",A,\")\")/\" ===========\",(T14,3(:,\" (\",A,\"=\",A,\")\",:)))";
  const std::string p1 = " (NAME1   =cat1    )", p2 = " (NAME2   =cat2    )", p3 = " (NAME3   =cat3    )";
  const std::string p4 = " (NAME4   =cat4    )", p5 = " (NAME5   =cat5    )", p6 = " (NAME6   =cat6    )";
  EXPECT_EQ(Records(f, {" GROUPE #", 12}), (std::vector<std::string>{"", " GROUPE # 12"}));
  EXPECT_EQ(Records(f, {" GROUPE #", 12, "NAME1   ", "cat1    "}),
            (std::vector<std::string>{"", " GROUPE # 12:" + p1 + " ("}));
  EXPECT_EQ(Records(f, {" GROUPE #", 12, "NAME1   ", "cat1    ", "NAME2   ", "cat2    ", "NAME3   ", "cat3    "}),
            (std::vector<std::string>{"", " GROUPE # 12:" + p1 + p2 + p3, " ==========="}));
  EXPECT_EQ(Records(f, {" GROUPE #", 12, "NAME1   ", "cat1    ", "NAME2   ", "cat2    ", "NAME3   ", "cat3    ",
                        "NAME4   ", "cat4    "}),
            (std::vector<std::string>{"", " GROUPE # 12:" + p1 + p2 + p3, " ===========  (NAME4   =cat4    )"}));
  EXPECT_EQ(Records(f, {" GROUPE #", 12, "NAME1   ", "cat1    ", "NAME2   ", "cat2    ", "NAME3   ", "cat3    ",
                        "NAME4   ", "cat4    ", "NAME5   ", "cat5    ", "NAME6   ", "cat6    ", "NAME7   ", "cat7    "}),
            (std::vector<std::string>{"", " GROUPE # 12:" + p1 + p2 + p3, " ===========  " + p4.substr(1) + p5 + p6,
                                      "              (NAME7   =cat7    )"}));
}

TEST(FormatOutputTest, InternalWriteIsOneRecord) {
  EXPECT_EQ(FormatText("(\"f\",I2,\".\",I2)", {10, 4}), "f10. 4");
  EXPECT_THROW(FormatText("(I3/I3)", {1, 2}), IoError);
}

TEST(FormatErrorTest, MalformedTextsAndMismatchedItems) {
  const char* malformed[] = {"I5,F8.3", "(I5", "(Q5)", "(F8)", "(I)", "('abc)",
                             "(2T5)", "(2:)", "(I5,,I3)", "(,I5)", "(I5))", "(0I5)", "(T0)", "(F8.3.2)", "(99999I2)"};
  for (const char* f : malformed) {
    try {
      Format parsed(f);
      ADD_FAILURE() << f << " parsed";
    } catch (const IoError& e) {
      EXPECT_EQ(e.kind(), IoErrorKind::Format) << f;
    }
  }
  // A list that outlasts a format with nothing to take it, and items of the wrong type.
  for (const auto& c : std::vector<OutputCase>{{"('x')", {1}, ""}, {"(I3,('x'))", {1, 2}, ""},
                                               {"(F8.3)", {1}, ""}, {"(E10.0)", {1.0}, ""}, {"(I5)", {2.5}, ""}, {"(A)", {3}, ""}}) {
    try {
      FormatRecords(Format(c.format), c.values);
      ADD_FAILURE() << c.format << " wrote";
    } catch (const IoError& e) {
      EXPECT_EQ(e.kind(), IoErrorKind::Format) << c.format;
    }
  }
}

TEST(FormatInputTest, FieldsAsGfortranReadsThem) {
  int i = 0;
  float a = 0;
  std::array<char, 6> c6{};
  ReadText(" 12345 ab", "(I3,F3.1,1X,A2)", {i, a, std::span<char>(c6)});
  EXPECT_EQ(i, 12);
  EXPECT_FLOAT_EQ(a, 34.5f);
  EXPECT_EQ(std::string(c6.data(), 6), "ab    ");

  struct RealCase {
    const char* text;
    const char* format;
    float expected;
  };
  for (const RealCase& r : {RealCase{"  -1.5", "(F6.2)", -1.5f}, RealCase{"   150", "(F6.2)", 1.5f},
                            RealCase{"1.5E2 ", "(E6.2)", 150.0f}, RealCase{"15+2  ", "(F6.2)", 15.0f},
                            RealCase{"      ", "(F6.2)", 0.0f}, RealCase{"  1D-3", "(D6.0)", 0.001f}}) {
    ReadText(r.text, r.format, {a});
    EXPECT_FLOAT_EQ(a, r.expected) << r.text;
  }
  ReadText(" 1 2 3", "(I6)", {i});
  EXPECT_EQ(i, 123);

  std::array<char, 3> c3{};
  ReadText("abcdef", "(A4)", {std::span<char>(c3)});
  EXPECT_EQ(std::string(c3.data(), 3), "bcd");
  ReadText("ab", "(A4)", {std::span<char>(c6)});
  EXPECT_EQ(std::string(c6.data(), 6), "ab    ");
  std::string line;
  ReadText("  rest of it", "(2X,A)", {line});
  EXPECT_EQ(line, "rest of it");

  bool l = false;
  ReadText(" .TRUE.", "(L7)", {l});
  EXPECT_TRUE(l);
  double x = 0;
  ReadText("abcdef  2.5", "(T9,F3.1)", {x});
  EXPECT_DOUBLE_EQ(x, 2.5);
}

TEST(FormatInputTest, RecordsAndErrors) {
  int i = 0, j = 0;
  TextRecords two{"  1", "  2", "  3"};
  ReadFormatted(Format("(I3/I3)"), two, std::array<Target, 2>{i, j});
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);

  TextRecords one{"  1"};
  try {
    ReadFormatted(Format("(I3/I3)"), one, std::array<Target, 2>{i, j});
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_TRUE(e.endOfFile());
  }
  try {
    ReadText("abc", "(I3)", {i});
    ADD_FAILURE();
  } catch (const IoError& e) {
    EXPECT_EQ(e.kind(), IoErrorKind::Data);
  }
  EXPECT_THROW(ReadText("abc", "('x',I3)", {i}), IoError);
}

}  // namespace
}  // namespace tarvo::fio
