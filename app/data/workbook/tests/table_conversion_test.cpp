#include <gtest/gtest.h>

#include "app/data/workbook/table_conversion.h"

namespace tarvo::data {
namespace {

WorkbookValue N(double x) { return {WorkbookValue::Real, x, ""}; }
WorkbookValue T(const char* s) { return {WorkbookValue::Text, 0, s}; }
const WorkbookValue E{};

WorkbookSheet Table(const std::vector<std::vector<WorkbookValue>>& rows) {
  WorkbookSheet s;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) s.Set(int32_t(r), int32_t(c), rows[r][c]);
  return s;
}

std::optional<std::string> Convert(const WorkbookSheet& t, OptionsConversion o = {}) {
  return ConvertitTable(t, o);
}

TEST(TableConversion, MissingCellsCountForTheWidthsAndAnAllMissingRecordIsLeftOut) {
  // The third record (empty, empty) gives no line, yet its "1E306" widens both objects; a
  // sheet's empty rows at the bottom are no records, so a fourth one holds it in the table.
  EXPECT_EQ(Convert(Table({{N(1), N(3.5)}, {N(22), E}, {E, E}, {N(5), N(6)}})),
            "    1   3.5 \r\n   22 1E306 \r\n    5     6 \r\n");
}

TEST(TableConversion, CellTexts) {
  struct Case {
    WorkbookValue v;
    const char* line;
  } cases[] = {
      {T("3,25"), "3.25 \r\n"},
      {T(" 2,5"), " 2.5 \r\n"},
      {N(0.5), ".5 \r\n"},
      {N(-3), "-3 \r\n"},
      {N(1e20), "1E+20 \r\n"},
      {{WorkbookValue::Other, 0, ""}, " \r\n"},
  };
  for (const Case& k : cases) EXPECT_EQ(Convert(Table({{k.v}}), {false, 0, false, {}, false}), k.line);
  // "." is missing: alone on its record, the record goes.
  EXPECT_EQ(Convert(Table({{T("."), N(1)}, {T("."), E}})), "1E306     1 \r\n");
}

TEST(TableConversion, ColumnsOfWordsAreLeftOutOrWrittenQuoted) {
  WorkbookSheet t = Table({{T("jean dupont"), N(1)}, {T("l'eau"), N(2)}, {T("x/y,z"), N(3)}});
  EXPECT_EQ(Convert(t), "1 \r\n2 \r\n3 \r\n");
  OptionsConversion keep;
  keep.supprimeNonNumeriques = false;
  EXPECT_EQ(Convert(t, keep), "'jean dupont' 1 \r\n     'l''eau' 2 \r\n      'x/y,z' 3 \r\n");
}

TEST(TableConversion, LeadingRecords) {
  WorkbookSheet two = Table({{N(1)}, {N(2)}});
  OptionsConversion o;
  o.supprimeLignes = true;
  o.nombreLignes = 2;
  EXPECT_EQ(ConvertitTable(two, o), std::nullopt);
  o.nombreLignes = 1;
  EXPECT_EQ(ConvertitTable(two, o), "2 \r\n");
  // A skipped row of names leaves every numeric column in; its texts still count for the widths.
  WorkbookSheet named = Table({{T("age"), T("poids")}, {N(25), N(70.5)}, {N(31), N(80)}});
  EXPECT_EQ(ConvertitTable(named, o), " 25  70.5 \r\n 31    80 \r\n");
  // The last skipped index n - 1 rounds halves to even: 1.5 skips one record, 2.5 all three.
  o.nombreLignes = 1.5;
  EXPECT_EQ(ConvertitTable(named, o), " 25  70.5 \r\n 31    80 \r\n");
  o.nombreLignes = 2.5;
  EXPECT_EQ(ConvertitTable(named, o), std::nullopt);
}

TEST(TableConversion, AFirstRowOfNamesIsNoRecord) {
  // Without leading records: a first row of words alone is the names row; one with a number is a record.
  WorkbookSheet named = Table({{T("GROUPE"), T("DUREE")}, {N(1), N(12.5)}, {N(2), N(9)}});
  EXPECT_EQ(Convert(named), "     1  12.5 \r\n     2     9 \r\n");
  EXPECT_EQ(Convert(Table({{T("sexe"), N(3)}, {T("m"), N(4)}})), "3 \r\n4 \r\n");
  EXPECT_EQ(Convert(Table({{T("GROUPE"), E}, {N(1), N(2)}})), "     1     2 \r\n") << "an empty cell beside the names";
  // Names alone: no line at all.
  EXPECT_EQ(Convert(Table({{T("GROUPE"), T("DUREE")}})), "");
}

TEST(TableConversion, ChosenObjects) {
  WorkbookSheet t = Table({{N(1), N(2), N(3)}});
  OptionsConversion none;
  none.choixObjets = true;
  EXPECT_EQ(ConvertitTable(t, none), "1 2 3 \r\n");
  EXPECT_EQ(none.objetsCoches, (std::vector<bool>{true, true, true}));
  OptionsConversion some;
  some.choixObjets = true;
  some.objetsCoches = {true, false, true};
  EXPECT_EQ(ConvertitTable(t, some), "1 3 \r\n");
  some.supprimeNonNumeriques = false;
  EXPECT_EQ(ConvertitTable(t, some), "1  3 \r\n") << "an unticked object left in stands empty";
}

}  // namespace
}  // namespace tarvo::data
