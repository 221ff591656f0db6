// Hostile workbooks, generated here and small on disk: each is read or
// refused past its budget with a message that says which, in bounded time
// and memory, and a sparse sheet converts without a grid of empty cells.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>

#include "app/data/workbook/table_conversion.h"
#include "app/data/workbook/tests/hostile_zip.h"
#include "app/data/workbook/workbook.h"
#include "testing/temporary_folder.h"

namespace tarvo::data {
namespace {

namespace fs = std::filesystem;
using testing::HostileZip;
using testing::ZipPart;

class WorkbookBudgetTest : public ::testing::Test {
 protected:
  // A package of the given sheets (name, relationship) and parts.
  std::string Package(const std::string& name, const std::string& sheets, std::vector<ZipPart> parts) {
    parts.push_back({"xl/workbook.xml", "<workbook><sheets>" + sheets + "</sheets></workbook>"});
    parts.push_back({"xl/_rels/workbook.xml.rels",
                     "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                     "</Relationships>"});
    const std::string path = (dir_ / name).string();
    HostileZip::Write(path, parts);
    return path;
  }
  static ZipPart Sheet(std::string unit, uint64_t repeats, int64_t claimed = -1) {
    return {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>", std::move(unit), "</sheetData></worksheet>",
            repeats, claimed};
  }
  static constexpr const char* kOneSheet = "<sheet name=\"s\" r:id=\"rId1\"/>";

  // The message of the refusal; "" when the file was read.
  static std::string Refusal(const std::string& path, const WorkbookBudget& budget = {}) {
    try {
      ReadWorkbook(path, {}, budget);
    } catch (const WorkbookError& e) {
      return e.what();
    }
    return "";
  }

  TemporaryFolder temporary_{"tarvo_budget"};
  const fs::path dir_ = temporary_.path();
};

TEST_F(WorkbookBudgetTest, HostileWorkbooksAreRefusedWithTheBudgetTheyPass) {
  const std::string lastCell = (dir_ / "xfd.xlsx").string();
  {
    lxw_workbook* wb = workbook_new(lastCell.c_str());
    worksheet_write_number(workbook_add_worksheet(wb, "s"), 1048575, 16383, 7, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
  }
  std::string twenty;
  for (int k = 0; k < 20; ++k) twenty += "<c><v>1</v></c>";
  std::string sheets;
  for (int k = 0; k < 20000; ++k) sheets += "<sheet name=\"s" + std::to_string(k) + "\" r:id=\"rId1\"/>";
  const struct {
    std::string path, message;
  } cases[] = {
      {lastCell, "la feuille s s'étend sur 1048576 lignes et 16384 colonnes"},
      {Package("cells.xlsx", kOneSheet, {Sheet("<row>" + twenty + "</row>", 1'000'000)}), "plus de 8000000 cellules"},
      // 30 million copies of one cell behind a header that claims a smaller part.
      {Package("repeat.xlsx", kOneSheet, {Sheet("<c r=\"A1\"><v>1</v></c>", 30'000'000, 1000)}),
       "plus de 8000000 cellules"},
      {Package("blanks.xlsx", kOneSheet, {Sheet(" ", 1 << 30)}),
       "la partie xl/worksheets/sheet1.xml dépasse 512 Mo"},
      {Package("liar.xlsx", kOneSheet, {Sheet(" ", 1 << 30, 1000)}),
       "la partie xl/worksheets/sheet1.xml dépasse 512 Mo"},
      {Package("sheets.xlsx", sheets, {Sheet("<row><c><v>1</v></c></row>", 1)}), "plus de 1024 feuilles"},
  };
  for (const auto& c : cases) {
    EXPECT_LT(fs::file_size(c.path), 8u << 20) << c.path;
    const std::string refusal = Refusal(c.path);
    EXPECT_NE(refusal.find("Classeur refusé : " + c.message), std::string::npos) << c.path << ": " << refusal;
    EXPECT_NE(refusal.find(c.path), std::string::npos) << refusal;
  }
}

TEST_F(WorkbookBudgetTest, EveryBudgetHasItsRefusal) {
  std::string sheets;
  for (int k = 0; k < 20; ++k) sheets += "<sheet name=\"s" + std::to_string(k) + "\" r:id=\"rId1\"/>";
  const std::string manySheets = Package("many.xlsx", sheets, {Sheet("<row><c><v>12345</v></c></row>", 4000)});
  const std::string strings =
      Package("strings.xlsx", kOneSheet,
              {Sheet("<row><c t=\"s\"><v>0</v></c></row>", 3000),
               {"xl/sharedStrings.xml", "<sst><si><t>" + std::string(1000, 'x') + "</t></si></sst>"}});
  WorkbookBudget total;
  total.totalBytes = 1 << 20;
  WorkbookBudget text;
  text.textBytes = 1 << 20;
  WorkbookBudget range;
  range.range = 2999;
  const struct {
    std::string path;
    WorkbookBudget budget;
    std::string message;
  } cases[] = {
      {manySheets, total, "plus de 1 Mo à décompresser"},
      {manySheets, {}, ""},
      {strings, text, "plus de 1 Mo de textes dans les cellules"},
      {strings, range, "la feuille s s'étend sur 3000 lignes et 1 colonnes (plus de 2999 cases)"},
      {strings, {}, ""},
  };
  for (const auto& c : cases) {
    const std::string refusal = Refusal(c.path, c.budget);
    if (c.message.empty()) EXPECT_EQ(refusal, "") << c.path;
    else EXPECT_NE(refusal.find(c.message), std::string::npos) << c.path << ": " << refusal;
  }
}

TEST_F(WorkbookBudgetTest, AReadingStoppedByItsProgressIsCancelled) {
  const std::string path = Package("long.xlsx", kOneSheet, {Sheet("<row><c><v>1</v></c></row>", 200'000)});
  double last = -1;
  int calls = 0;
  EXPECT_THROW(ReadWorkbook(path,
                            [&](double share) {
                              EXPECT_GE(share, last);
                              EXPECT_LE(share, 1.0);
                              last = share;
                              return ++calls < 5;
                            }),
               WorkbookCancelled);
  EXPECT_EQ(calls, 5);
  calls = 0;
  EXPECT_EQ(ReadWorkbook(path, [&](double) { return ++calls > 0; }).sheets[0].RecordCount(), 200000);
  EXPECT_GT(calls, 1);
}

// A table of 100,000 records of 50 fields reads and converts within the budgets.
TEST_F(WorkbookBudgetTest, ALargeRealTableImports) {
  std::string fifty;
  for (int k = 0; k < 50; ++k) fifty += "<c><v>2.5</v></c>";
  const Workbook book = ReadWorkbook(Package("large.xlsx", kOneSheet, {Sheet("<row>" + fifty + "</row>", 100'000)}));
  ASSERT_EQ(book.sheets.size(), 1u);
  EXPECT_EQ(book.sheets[0].RecordCount(), 100000);
  EXPECT_EQ(book.sheets[0].FieldCount(), 50);
  OptionsConversion options;
  const std::optional<std::string> text = ConvertitTable(book.sheets[0], options);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), 100000u * (50 * 4 + 2));
  EXPECT_EQ(text->substr(0, 8), "2.5 2.5 ");
}

// One value at the last cell of a sheet: the record is one line of missing
// values and the value; nothing is made for the empty cells.
TEST_F(WorkbookBudgetTest, ASparseSheetConvertsByItsCells) {
  WorkbookSheet sheet;
  sheet.Set(1048575, 16383, {WorkbookValue::Real, 7, ""});
  sheet.Set(3, 2, {WorkbookValue::Text, 0, "."});
  OptionsConversion options;
  const std::optional<std::string> text = ConvertitTable(sheet, options);
  ASSERT_TRUE(text);
  std::string line;
  for (int k = 0; k < 16383; ++k) line += "1E306 ";
  EXPECT_EQ(*text, line + "    7 \r\n");

  OptionsConversion small;
  small.texteMaximal = 50000;
  try {
    ConvertitTable(sheet, small);
    ADD_FAILURE() << "converted past its budget";
  } catch (const WorkbookError& e) {
    EXPECT_NE(std::string(e.what()).find("Conversion refusée : le texte converti dépasserait"), std::string::npos);
  }
  int calls = 0;
  EXPECT_THROW(ConvertitTable(sheet, options, [&](double) { return ++calls < 1; }), WorkbookCancelled);
}

}  // namespace
}  // namespace tarvo::data
