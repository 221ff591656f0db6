/*
 * Writes workbooks into a temporary folder with libxlsxwriter and Biff8Writer, then reads them
 * back through ReadWorkbook. Cells are checked either against listed values or sheet against
 * sheet, so shared strings, inline strings and the older format are all held to one result. The
 * remaining tests feed it files that must be refused, take the readers' library away, and damage a
 * good file at random. There only WorkbookError is caught, so an exception of another type fails
 * the test. The readers' folder is state of the whole process, and a test that changes it must put
 * it back.
 */
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/data/workbook/table_conversion.h"
#include "app/data/workbook/tests/biff8_writer.h"
#include "app/data/workbook/tests/every_kind_table.h"
#include "app/data/workbook/workbook.h"
#include "app/data/workbook/workbook_readers.h"
#include "testing/process_locale.h"
#include "testing/temporary_folder.h"

namespace tarvo::data {
namespace {

namespace fs = std::filesystem;

class WorkbookTest : public ::testing::Test {
 protected:
  // Sheets "b" then "a"; "b" holds every kind of cell, its last row far down.
  std::string Fixture(const std::string& name, bool inlineStrings) {
    std::string path = (dir_ / name).string();
    // libxlsxwriter writes its numbers through printf, in the process's locale.
    const ProcessLocale c("C");
    // Constant memory makes libxlsxwriter write strings inside their cells instead of in the
    // shared table. It also flushes rows as it goes, so cells must be written in row order, as
    // they are below.
    lxw_workbook_options options = {};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* b = workbook_add_worksheet(wb, "b");
    lxw_worksheet* a = workbook_add_worksheet(wb, "a");
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    worksheet_write_number(b, 0, 0, 1, nullptr);
    worksheet_write_number(b, 0, 1, 3.5, nullptr);
    worksheet_write_number(b, 1, 0, 22, nullptr);
    worksheet_write_string(b, 2, 0, "jean dupont", nullptr);
    worksheet_write_string(b, 2, 1, "3,25", nullptr);
    lxw_datetime when = {2024, 3, 1, 0, 0, 0};
    // A date is stored as a plain number with a date format, so only the format tells the reader
    // that this cell is not a Real.
    worksheet_write_datetime(b, 3, 0, &when, date);
    worksheet_write_boolean(b, 3, 1, 1, nullptr);
    // Row 4 is skipped on purpose: the sheet has a hole in the middle and still counts 6 records,
    // from the last cell's row 5 plus one.
    worksheet_write_string(b, 5, 0, "élève", nullptr);
    worksheet_write_number(a, 0, 0, -0.5, nullptr);
    // Closing is what writes the file, and it frees the workbook, so the path can be read only
    // after this.
    EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
    return path;
  }

  // Must stay declared before dir_: members are initialized in declaration order and dir_ takes
  // its path from this one.
  TemporaryFolder temporary_{"tarvo_workbook"};
  const fs::path dir_ = temporary_.path();
};

TEST_F(WorkbookTest, SheetsAndCellsComeBackWithTheirKinds) {
  Workbook book = ReadWorkbook(Fixture("t.xlsx", false));
  ASSERT_EQ(book.sheets.size(), 2u);
  EXPECT_EQ(book.sheets[0].name, "b");
  EXPECT_EQ(book.sheets[1].name, "a");
  const WorkbookSheet& s = book.sheets[0];
  EXPECT_EQ(s.RecordCount(), 6);
  EXPECT_EQ(s.FieldCount(), 2);
  // For every kind but Real the expected number is 0: the date at 3,0 must not let its day number
  // through, nor the logical value its 1.
  struct Case {
    int r, c;
    WorkbookValue::Kind kind;
    double number;
    const char* text;
  } cases[] = {
      {0, 0, WorkbookValue::Real, 1, ""},          {0, 1, WorkbookValue::Real, 3.5, ""},
      {1, 0, WorkbookValue::Real, 22, ""},         {1, 1, WorkbookValue::Null, 0, ""},
      {2, 0, WorkbookValue::Text, 0, "jean dupont"}, {2, 1, WorkbookValue::Text, 0, "3,25"},
      {3, 0, WorkbookValue::Other, 0, ""},         {3, 1, WorkbookValue::Other, 0, ""},
      {4, 0, WorkbookValue::Null, 0, ""},          {5, 0, WorkbookValue::Text, 0, "élève"},
      {9, 9, WorkbookValue::Null, 0, ""},
  };
  // The cases include a hole in a row (1,1), a wholly empty row (4,0) and a cell beyond both
  // counts (9,9), all read as null. The numbers are exact in binary, so they compare without a
  // tolerance.
  for (const Case& k : cases) {
    const WorkbookValue& v = s.Value(k.r, k.c);
    EXPECT_EQ(v.kind, k.kind) << k.r << "," << k.c;
    EXPECT_EQ(v.number, k.number) << k.r << "," << k.c;
    EXPECT_EQ(v.text, k.text) << k.r << "," << k.c;
  }
  EXPECT_EQ(book.sheets[1].Value(0, 0).number, -0.5);
}

// Returns void because a fatal ASSERT needs it, and such a failure leaves only this function, not
// the calling test. The sizes are asserted before the loops, which walk both sheets by the counts
// of the first.
void ExpectSameSheets(const Workbook& x, const Workbook& y) {
  ASSERT_EQ(x.sheets.size(), y.sheets.size());
  for (size_t k = 0; k < x.sheets.size(); ++k) {
    const WorkbookSheet &a = x.sheets[k], &b = y.sheets[k];
    EXPECT_EQ(a.name, b.name);
    ASSERT_EQ(a.RecordCount(), b.RecordCount()) << a.name;
    ASSERT_EQ(a.FieldCount(), b.FieldCount()) << a.name;
    for (int r = 0; r < a.RecordCount(); ++r)
      for (int c = 0; c < a.FieldCount(); ++c) {
        EXPECT_EQ(a.Value(r, c).kind, b.Value(r, c).kind) << a.name << " " << r << "," << c;
        EXPECT_EQ(a.Value(r, c).text, b.Value(r, c).text) << a.name << " " << r << "," << c;
        EXPECT_EQ(a.Value(r, c).number, b.Value(r, c).number) << a.name << " " << r << "," << c;
      }
  }
}

TEST_F(WorkbookTest, InlineStringsReadAsSharedOnes) {
  // The capitals of "inline.XLSX" also check that the extension is matched in any case.
  ExpectSameSheets(ReadWorkbook(Fixture("shared.xlsx", false)), ReadWorkbook(Fixture("inline.XLSX", true)));
}

// A table of every kind of cell reads back cell by cell, from shared and from
// inline strings alike, and converts to the text recorded for it: the CRC-32
// and sizes below are those of the conversion before the sheets held their
// cells in 16 bytes (commit 2a87ad4), which this one must not change.
TEST_F(WorkbookTest, ATableOfEveryKindReadsAndConvertsAsRecorded) {
  using testing::EveryKindTable;
  // The length is narrowed to zlib's uInt, which is ample for the texts of 132,000 and 195,000
  // bytes checked here.
  const auto crc = [](const std::string& t) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(t.data()), uInt(t.size())));
  };
  for (bool inlineStrings : {false, true}) {
    const std::string path = (dir_ / (inlineStrings ? "inline.xlsx" : "shared.xlsx")).string();
    ASSERT_TRUE(EveryKindTable::Write(path, inlineStrings));
    const Workbook book = ReadWorkbook(path);
    ASSERT_EQ(book.sheets.size(), 2u);
    int wrong = 0;
    for (const WorkbookSheet& sheet : book.sheets) {
      ASSERT_EQ(sheet.RecordCount(), EveryKindTable::kRecords);
      ASSERT_EQ(sheet.FieldCount(), EveryKindTable::kFields);
      for (int r = 0; r < EveryKindTable::kRecords; ++r)
        for (int c = 0; c < EveryKindTable::kFields; ++c) {
          const WorkbookValue v = sheet.Value(r, c), expected = EveryKindTable::Expected(r, c);
          const bool same = v.kind == expected.kind && v.number == expected.number && v.text == expected.text;
          // The short circuit counts only cells that differ. The first ten are reported one by
          // one, later ones only add to the total checked after the loops, so a broken reader does
          // not flood the log.
          if (!same && ++wrong <= 10)
            ADD_FAILURE() << path << " " << sheet.name << " " << r << "," << c << ": " << v.text << " " << v.number;
        }
    }
    EXPECT_EQ(wrong, 0) << path;
    const WorkbookSheet& sheet = book.sheets[0];
    OptionsConversion numbers;
    const std::optional<std::string> text = ConvertitTable(sheet, numbers);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 132000u);
    EXPECT_EQ(crc(*text), 0x0f772ef5u);
    OptionsConversion all;
    // With this option off the same sheet converts to 195,000 bytes instead of 132,000, so both
    // settings have their own recorded size and CRC.
    all.supprimeNonNumeriques = false;
    const std::optional<std::string> words = ConvertitTable(sheet, all);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->size(), 195000u);
    EXPECT_EQ(crc(*words), 0x3060a5a0u);
    // The literal is split before "1" because a hex escape takes every hex digit that follows it.
    // The 44 counts bytes, not characters: the accented letter takes two.
    EXPECT_EQ(words->substr(0, 44), "-4.963             f    1E-07            \xC3\xA9" "1");
  }
}

// The older format read through its own library gives the same sheets.
TEST_F(WorkbookTest, AnXlsTwinReadsTheSame) {
  using namespace testing;
  const std::string xls = (dir_ / "twin.XLS").string();
  // 2024-03-01 is day 45352 of the spreadsheet calendar.
  Biff8Writer::Write(xls, {{"b",
                            {{0, 0, 1.0},
                             {0, 1, 3.5},
                             {1, 0, 22.0},
                             {2, 0, std::string("jean dupont")},
                             {2, 1, std::string("3,25")},
                             {3, 0, Biff8Date{45352}},
                             {3, 1, Biff8Bool{true}},
                             {5, 0, std::string("élève")}}},
                           {"a", {{0, 0, -0.5}}}});
  // Not const: one cell is replaced below before the comparison.
  Workbook twin = ReadWorkbook(xls);
  // FreeXL gives a logical cell as the integer it holds: the older format
  // cannot tell TRUE from 1.
  EXPECT_EQ(twin.sheets[0].Value(3, 1).kind, WorkbookValue::Real);
  EXPECT_EQ(twin.sheets[0].Value(3, 1).number, 1);
  // Setting a cell again replaces its value, so the twin now holds what the .xlsx reader gives for
  // a logical cell, and every remaining difference is a real one.
  twin.sheets[0].Set(3, 1, {WorkbookValue::Other, 0, ""});
  ExpectSameSheets(ReadWorkbook(Fixture("twin.xlsx", true)), twin);
}

// Each refusal must carry a French what() and a different English text that names the path.
// ADD_FAILURE does not leave the loop, so one file wrongly read does not hide the others.
TEST_F(WorkbookTest, FilesThatAreNoWorkbookAreRefusedWithADescription) {
  std::string good = Fixture("good.xlsx", false);
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto write = [&](const std::string& name, const std::string& content) {
    // The stream is a temporary, closed at the end of the statement, so the content is on disk
    // before the path is returned.
    std::ofstream((dir_ / name).string(), std::ios::binary) << content;
    return (dir_ / name).string();
  };
  fs::create_directories(dir_ / "dossier.xls");
  // The half file has a valid start but lacks the zip directory, which stands at the end of an
  // archive. The folder bears an .xls name so that it gets as far as the reader for that format.
  std::vector<std::string> bad = {
      (dir_ / "absent.xls").string(),
      write("texte.xls", "objet age\r\n1 2\r\n"),
      write("texte.xlsx", "objet age\r\n1 2\r\n"),
      write("moitie.xlsx", bytes.substr(0, bytes.size() / 2)),
      (dir_ / "dossier.xls").string(),
      write("vide.xls", ""),
  };
  for (const std::string& path : bad) {
    try {
      ReadWorkbook(path);
      ADD_FAILURE() << path << " was read";
    } catch (const WorkbookError& e) {
      EXPECT_STRNE(e.what(), "") << path;
      // Told in English in an English program, with the path.
      const std::string english = e.Text(true);
      EXPECT_NE(english, e.what()) << path;
      EXPECT_NE(english.find(path), std::string::npos) << english;
      // The English text contains the path, so no file name in the list above may contain one of
      // these words.
      for (const char* french : {"Classeur", "fichier", "Fichier", "feuille"})
        EXPECT_EQ(english.find(french), std::string::npos) << english;
    }
  }
  EXPECT_EQ(ReadWorkbook(good).sheets.size(), 2u) << "a refusal leaves nothing behind";
}

// A workbook without a readable sheet is damaged, never read as empty.
TEST_F(WorkbookTest, AWorkbookWithoutSheetIsDamaged) {
  const std::string path = (dir_ / "sans_feuille.xls").string();
  testing::Biff8Writer::Write(path, {});
  try {
    ReadWorkbook(path);
    ADD_FAILURE() << "read as a workbook of no sheet";
  } catch (const WorkbookError& e) {
    EXPECT_EQ(std::string(e.what()), "Classeur endommagé ou illisible : " + path);
    EXPECT_EQ(e.Text(true), "Damaged or unreadable workbook: " + path);
  }
}

// Without the readers' library every workbook is refused in both languages,
// naming the library; once it is found again, the same file reads.
TEST_F(WorkbookTest, WithoutTheReadersLibraryAWorkbookIsRefusedNamingIt) {
  const std::string good = Fixture("t.xlsx", false);
  const std::string library = (dir_ / kWorkbookReadersLibrary).string();
  // Replaces the process-wide library with one looked for in the temporary folder, where none
  // stands. Use only EXPECT and ADD_FAILURE until the folder is reset: an ASSERT would return
  // early and leave later tests without readers.
  SetWorkbookReadersFolder(dir_.string());
  // The second file does not exist, yet the refusal must name the library: it is loaded before the
  // path is looked at.
  for (const std::string& path : {good, (dir_ / "t.xls").string()}) {
    try {
      ReadWorkbook(path);
      ADD_FAILURE() << "read without the library: " << path;
    } catch (const WorkbookError& e) {
      // Searching backwards from position 0 can match only at the start, so this tests a prefix.
      // It stops at the parenthesis because the system's reason follows there.
      EXPECT_EQ(std::string(e.what()).rfind("La bibliothèque de lecture des classeurs ne peut pas être chargée : " +
                                                library + " (",
                                            0),
                0u)
          << e.what();
      EXPECT_EQ(e.Text(true).rfind("The workbook reading library cannot be loaded: " + library + " (", 0), 0u)
          << e.Text(true);
    }
  }
  // An empty folder brings back the default place, and a new Library object is made, so the
  // earlier failure is not kept.
  SetWorkbookReadersFolder({});
  EXPECT_EQ(ReadWorkbook(good).sheets.size(), 2u);
}

// Damaged copies of a workbook: each is read or refused, never a crash or a hang.
TEST_F(WorkbookTest, MutatedWorkbooksAreReadOrRefused) {
  std::string good = Fixture("m.xlsx", true);
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The fixed seed gives the same sequence of damaged files on each run, so a failing round can be
  // reproduced.
  std::mt19937 random(41);
  std::string path = (dir_ / "mutant.xlsx").string();
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::string m = bytes;
    // From 1 to 8 bytes are overwritten. A position may come up twice or receive the value it had,
    // so this is an upper bound on the changes.
    int flips = 1 + int(random() % 8);
    for (int i = 0; i < flips; ++i) m[random() % m.size()] = char(random());
    // Every fifth round, 60 of the 300, also cuts the file to between 0 and size - 1 bytes.
    if (round % 5 == 0) m.resize(random() % m.size());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << m;
    try {
      ReadWorkbook(path);
    } catch (const WorkbookError&) {
      ++refused;
    }
  }
  // Shows that the damage does reach the readers' checks; without it, a reader that accepted
  // everything would pass.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace tarvo::data
