// The program's conversions between numbers and text under the locales of
// French and German desktops, set in the process as a host may leave it:
// number display and reading, the runtime's own forms, data files, the data
// conversion, a workbook's import and the Bayes file give what they give
// under "C".
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/data/data_conversion.h"
#include "app/data/data_format.h"
#include "app/data/workbook/table_conversion.h"
#include "app/output/bayes_file.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "testing/process_locale.h"
#include "testing/temporary_folder.h"

namespace {

const double kValues[] = {0.0,     0.5,       -0.5,      1.0 / 3.0, -2.0 / 3.0, 1.25,     123.456,
                          1E-05,   1.5E+20,   -2.5E+300, 6.02E+23,  1E-120,     99999.95, 0.000123,
                          1234567, 1E+15,     -7.125,    0.1 + 0.2, 2.0 / 7.0,  1.7976931348623157E+308};
const char* const kTexts[] = {"1.5", " -2.75 ", "1,5", "3/4", "2*1.5", "1.5E+3", "2.5D-2", ".5", "12abc", "1.2.3",
                              "1e400", "-0,125", "7 / 2", "4*0"};

// Every conversion's results, in order, as text.
std::vector<std::string> Conversions(const std::string& folder) {
  std::vector<std::string> out;
  for (double x : kValues) {
    for (int16_t decimals : {int16_t(-30), int16_t(-4), int16_t(0), int16_t(2), int16_t(6), int16_t(14)}) {
      out.push_back(FormateNombre(x, decimals));
      out.push_back(FormateNombreSigne(x, decimals));
    }
    out.push_back(FormateSansExposant(x, 3));
    out.push_back(vb::CStr(x));
    out.push_back(vb::Str(x));
    out.push_back(vb::FixedDigits(x, 3));
    out.push_back(vb::ScientificDigits(x, 16));
  }
  for (const char* t : kTexts) {
    out.push_back(vb::CStr(LitNombre(t)));
    out.push_back(vb::CStr(ValeurTexte(t)));
    out.push_back(EstNumerique(t) ? "numeric" : "not numeric");
    try {
      out.push_back(vb::CStr(vb::Val(t)));
    } catch (const vb::RuntimeError& e) {
      out.push_back("error " + std::to_string(e.number()));
    }
    out.push_back(vb::CStr(vb::StrtodC(t)));
  }

  // A data file written and read back, its subjects split.
  const std::string data = folder + "/d.don";
  EcritTexteDonnees(data, "1 4.5 -0.25\r\n2 1E-05 .75\r\n");
  const std::string text = LitTexteDonnees(data);
  out.push_back(text);
  for (const auto& subject : LitSujets(text, 3).sujets)
    for (const std::string& field : subject) out.push_back(vb::CStr(LitNombre(field)));
  // The conversion panel: decimal commas into points.
  out.push_back(ConvertitTexte("1;2,5;3,75\r\nx 4,5 kg\r\n", 1, 2, false, 0));

  // A sheet imported: numbers written in the data format.
  tarvo::data::WorkbookSheet sheet;
  const double cells[] = {1.5, -0.25, 1E-05, 1234.5678, 2.0 / 3.0, 1E+300};
  for (int i = 0; i < 6; ++i) sheet.SetNumber(i / 2, i % 2, cells[i]);
  tarvo::data::OptionsConversion options;
  out.push_back(tarvo::data::ConvertitTable(sheet, options).value_or("nothing"));

  // A Bayes file of the engine's form, its record read in free format.
  const std::string bayes = folder + "/r.bay";
  std::ofstream(bayes, std::ios::binary)
      << "P   t\r\n    A1 first\r\n@001 2, 1, 1, 0, 1, V1\r\n 0.82276008433723D+01 0.71082893707120D+01 "
         "-.25E-02\r\n 0.4 20.5 1 3\r\n";
  const ParcoursBayes parcours = ParcourtFichierBayes(bayes);
  out.insert(out.end(), parcours.entrees.begin(), parcours.entrees.end());
  if (!parcours.positions.empty()) {
    const EnregistrementBayes r = LitEnregistrementBayes(bayes, parcours.positions[0]);
    for (double x : {r.X1, r.X2, r.X3, r.X4, r.X5}) out.push_back(vb::CStr(x));
    out.push_back(std::to_string(r.I1) + " " + std::to_string(r.I6) + " " + std::to_string(r.I7) + " " + r.T);
  }
  vb::CloseAll();
  return out;
}

TEST(DecimalCommaLocales, EveryConversionGivesWhatItGivesUnderC) {
  TemporaryFolder temporary("tarvo_locale");
  const std::vector<std::string> expected = [&] {
    ProcessLocale c("C");
    return Conversions(temporary.string());
  }();
  // The values under "C", as the forms of the runtime give them.
  EXPECT_EQ(FormateNombre(1.25, 2), "1.25");
  EXPECT_EQ(vb::CStr(-2.0 / 3.0), "-.666666666666667");
  for (const char* name : ProcessLocale::kDecimalComma) {
    ProcessLocale locale(name);
    ASSERT_TRUE(locale.Taken()) << name << " is not compiled under " << TARVO_LOCALE_DIR;
    const std::vector<std::string> found = Conversions(temporary.string());
    ASSERT_EQ(found.size(), expected.size()) << name;
    for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], expected[i]) << name << " conversion " << i;
  }
}

}  // namespace
