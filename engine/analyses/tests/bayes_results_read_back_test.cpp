// The Bayes-results file of a run read back as the output window reads it,
// column by column, with no help from the writer: every field must come back
// as the analysis wrote it.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/platform/runtime/number_text.h"
#include "engine/analyses/bayes_results.h"
#include "engine/analyses/tests/analysis_fixture.h"
#include "engine/language/tests/run_fixture.h"

namespace {

// A problem line ('P') or a comparison line ('&'). The defaulted comparison lets the tests match
// whole vectors of records at once.
struct Header {
  char letter = ' ';
  int number = 0;
  std::string title;
  bool operator==(const Header&) const = default;
};
// One "@" record, which covers three lines of the file. The digits are the record number after
// "@", the name keeps its padding to 8 characters, and the five reals are gathered from the second
// and third lines.
struct Distribution {
  std::string code;
  int digits = 0;
  std::vector<int> i;
  std::string name;
  std::vector<double> r;
  int c1 = 0, c2 = 0;
  bool operator==(const Distribution&) const = default;
};
struct Variance {
  std::string kind, label;
  std::vector<double> reals;  // none for "%an": its data line is skipped
  int code = 0;
  bool operator==(const Variance&) const = default;
};
// Readable failures.
std::ostream& operator<<(std::ostream& out, const std::vector<int>& values) {
  for (int value : values) out << value << ' ';
  return out;
}
std::ostream& operator<<(std::ostream& out, const std::vector<double>& values) {
  for (double value : values) out << value << ' ';
  return out;
}
std::ostream& operator<<(std::ostream& out, const Header& h) {
  return out << h.letter << h.number << " [" << h.title << ']';
}
std::ostream& operator<<(std::ostream& out, const Distribution& d) {
  return out << d.code << ' ' << d.digits << " | " << d.i << "[" << d.name << "] " << d.r << "| " << d.c1 << ' '
             << d.c2;
}
std::ostream& operator<<(std::ostream& out, const Variance& v) {
  return out << v.kind << " [" << v.label << "] " << v.reals << "| " << v.code;
}

// The records sorted by kind, each kind in file order. Lines that match no known form go to
// unread, so a test that expects it empty also proves that nothing unexpected was written.
struct File {
  std::vector<Header> headers;
  std::vector<Distribution> distributions;
  std::vector<Variance> variances;
  std::vector<std::string> unread;
};

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // Text with no other character than blanks must return here, since substr would throw on a start
  // of npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads a fixed-width field and requires the whole of it to be one number: a blank field, or one
// that takes in part of its neighbour such as "1 2", fails the test. The value is returned even
// then, so reading goes on.
int Integer(const std::string& line, std::size_t column, std::size_t width) {
  const std::string field = Trimmed(line.substr(column, width));
  char* end = nullptr;
  const long value = std::strtol(field.c_str(), &end, 10);
  EXPECT_TRUE(!field.empty() && *end == '\0') << "\"" << line.substr(column, width) << "\"";
  return static_cast<int>(value);
}

// A D22.14 field: the exponent letter is dropped when the exponent needs
// three digits, so a sign after the mantissa also starts the exponent.
double Real(const std::string& line, std::size_t column) {
  std::string field = Trimmed(line.substr(column, 22));
  std::size_t at = field.find_first_of("DE");
  if (at != std::string::npos) {
    // strtod does not know the Fortran exponent letter D.
    field[at] = 'e';
  } else {
    // The search starts at 1 to pass over the mantissa's own sign. A field such as
    // "0.10000000000000-299" becomes "0.10000000000000e-299", which is 1e-300. Without a letter or
    // such a sign there is no place to insert, so each field must carry an exponent.
    at = field.find_first_of("+-", 1);
    field.insert(at, "e");
  }
  char* end = nullptr;
  const double value = vb::StrtodC(field.c_str(), &end);
  EXPECT_EQ(*end, '\0') << field;
  return value;
}

std::vector<double> Reals(const std::string& line, int count) {
  std::vector<double> reals;
  // The reals follow a 4-character margin, so they start at columns 4, 26, 48 and 70.
  for (int k = 0; k < count; ++k) reals.push_back(Real(line, 4 + 22 * static_cast<std::size_t>(k)));
  return reals;
}

// Splits the text into lines, then lets the first characters of each decide how it is read.
// Records of several lines move the index past their own data, so those lines are not classified
// again.
File ReadBack(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    // A last line without CR LF is kept, and a final CR LF adds no empty line.
    at = end == std::string::npos ? text.size() : end + 2;
  }
  File file;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string kind = line.substr(0, 3);
    if (line[0] == 'P' || line[0] == '&') {
      file.headers.push_back({line[0], Integer(line, 1, 3), Trimmed(line.substr(4))});
    } else if (line[0] == '@' && n + 2 < lines.size()) {
      // Reached only when two more lines follow; a record cut short at the end of the file goes to
      // unread instead.
      Distribution d;
      d.code = line.substr(0, 4);
      d.digits = Integer(line, 1, 3);
      // Five fields of 4 characters, at columns 4, 8, 12, 16 and 20.
      for (std::size_t k = 0; k < 5; ++k) d.i.push_back(Integer(line, 4 + 4 * k, 4));
      d.name = line.substr(27, 8);
      d.r = Reals(lines[n + 1], 3);
      const std::string& third = lines[n + 2];
      for (double value : Reals(third, 2)) d.r.push_back(value);
      // Two reals end at column 4 + 2 * 22 = 48, where the two 6-character integers begin.
      d.c1 = Integer(third, 48, 6);
      d.c2 = Integer(third, 54, 6);
      file.distributions.push_back(d);
      n += 2;
    } else if ((kind == "%an" || kind == "%gg" || kind == "%hf" || kind == "%#s" || kind == "%#g" ||
                kind == "%#h") && n + 1 < lines.size()) {
      // Three characters tell the kinds apart, so "%anova" is read as "%an". The label is taken as
      // the last 8 characters of the line, whatever the length of the keyword before it.
      Variance v{kind, line.substr(line.size() - 8), {}, 0};
      // The data line is consumed for "%an" too, though its values are not read; otherwise it
      // would be reported as unread.
      const std::string& data = lines[++n];
      if (kind != "%an") {
        // The code follows the last real: column 92 after the four of "%#s", column 70 after
        // three.
        const int count = kind == "%#s" ? 4 : 3;
        v.reals = Reals(data, count);
        v.code = Integer(data, 4 + 22 * static_cast<std::size_t>(count), 3);
      }
      file.variances.push_back(v);
    } else {
      file.unread.push_back(line);
    }
  }
  return file;
}

// The analysis of the comparison writes what the later analyses will.
void WriteRecords(std::int32_t, std::int32_t, const tarvo::FormulaWork&, const double*, const double*, std::int32_t&,
                  std::int32_t&, std::int32_t& err) {
  tarvo::DistributionRecord first;
  // The values press on the field limits: 999 here and -999 in the second record, which fills its
  // 4 columns, exponents of three digits in 1e-300 and 1e300, a name of 8 letters, and 123456
  // across 6 columns.
  first.i = {1, 2, -1, 999, 0};
  first.name = "SCORE";
  first.r = {12.5, -0.0025, 0.0, -1.0, 1e-300};
  first.c1 = 6;
  first.c2 = -3;
  tarvo::WriteDistributionRecord(first);
  tarvo::DistributionRecord second;
  second.i = {-999, 0, 7, 1, 1};
  second.name = "LONGNAME";
  second.r = {1e300, -123456.789, 0.1, 3.0e-5, -2.0e10};
  second.c1 = 123456;
  second.c2 = 0;
  tarvo::WriteDistributionRecord(second);
  // Eight values are written, but the reader skips this data line, so the test checks its presence
  // and not its figures.
  const double anova[] = {1, 2, 3, 4, 5, 6, 7, 0.5};
  const double three[] = {1.5, -2.5, 0.25};
  const double four[] = {0.75, 1e-12, -8.0, 99.0};
  tarvo::WriteVarianceRecord("%anova ", "SCORE", anova, 0);
  tarvo::WriteVarianceRecord("%gg ", "SCORE", three, 2);
  tarvo::WriteVarianceRecord("%hf ", "Y1", three, 12);
  tarvo::WriteVarianceRecord("%#s ", "SCORE", four, -1);
  tarvo::WriteVarianceRecord("%#g ", "Y1", three, 0);
  tarvo::WriteVarianceRecord("%#h ", "Y2", three, 999);
  err = 0;
}

class BayesResultsReadBack : public tarvo::testing::AnalysisRun {};

TEST_F(BayesResultsReadBack, EveryFieldOfARun) {
  // Set after SetUp and undone by the fixture's TearDown, which resets all the seams.
  tarvo::analysisSeams.ZepY = WriteRecords;
  // The data pass is replaced by the fixture's single subject, so the figures in the file come
  // from WriteRecords alone; the titles come from the commands.
  const Run run = Analyse(
      "$PROB OBJETS=3; FICHIER=data.don; TITRE='Essai de relecture';$/\r\n$PLAN GFAC=1; DEP=1; OCCA=2;$/\r\n"
      "$BAYES FICHIER=r.bay;$/\r\n"
      "$COMP TITRE=Premier; PRODUIT; NOCONTRASTES=1; OCOEF=1,-1; BAYES;$/\r\n$STOP$/\r\n");
  ASSERT_EQ(run.status, 0) << run.log;
  const File file = ReadBack(Read("r.bay"));
  // Checked before the records, so a line of unknown form is reported as such and not just as a
  // missing record.
  EXPECT_EQ(file.unread, std::vector<std::string>{});
  EXPECT_EQ(file.headers, (std::vector<Header>{{'P', 1, "Essai de relecture"}, {'&', 1, "Premier"}}));
  // WriteRecords sets no record number: 001 and 002 are given by the writer. "SCORE" comes back
  // padded to 8 characters.
  EXPECT_EQ(file.distributions,
            (std::vector<Distribution>{
                {"@001", 1, {1, 2, -1, 999, 0}, "SCORE   ", {12.5, -0.0025, 0.0, -1.0, 1e-300}, 6, -3},
                {"@002", 2, {-999, 0, 7, 1, 1}, "LONGNAME", {1e300, -123456.789, 0.1, 3.0e-5, -2.0e10}, 123456, 0}}));
  EXPECT_EQ(file.variances, (std::vector<Variance>{{"%an", "SCORE   ", {}, 0},
                                                   {"%gg", "SCORE   ", {1.5, -2.5, 0.25}, 2},
                                                   {"%hf", "Y1      ", {1.5, -2.5, 0.25}, 12},
                                                   {"%#s", "SCORE   ", {0.75, 1e-12, -8.0, 99.0}, -1},
                                                   {"%#g", "Y1      ", {1.5, -2.5, 0.25}, 0},
                                                   {"%#h", "Y2      ", {1.5, -2.5, 0.25}, 999}}));
}

// Two problems analysed for real: the listing's values come back from the
// file, the record numbers go on from one problem to the next and the
// comparison numbers start again.
class AnalysedRunReadBack : public tarvo::testing::RunFixture {};

TEST_F(AnalysedRunReadBack, TheListingsValuesComeBack) {
  std::string data;
  // Groups of 4, 5 and 6 subjects, 15 in all. The residual degrees of freedom expected below
  // follow from these sizes: 15 - 3 = 12 for the three groups and 4 + 5 - 2 = 7 for the first two.
  const char* groups[] = {"4.1 5.3 6.0 4.8", "6.2 7.1 5.9 6.8 7.4", "5.0 4.2 4.9 5.5 3.8 4.6"};
  for (int g = 0; g < 3; ++g) {
    const std::string values = groups[g];
    for (std::size_t at = 0; at < values.size();) {
      // The last value has no blank after it, so the end of the string closes it. Each value
      // becomes a line such as "1 4.1", the group number first.
      const std::size_t end = std::min(values.find(' ', at), values.size());
      data += std::to_string(g + 1) + " " + values.substr(at, end - at) + "\r\n";
      at = end + 1;
    }
  }
  Put("data.don", data);
  const std::string problem = "$PROB OBJETS=2; FICHIER=data.don;\r\n$OBJETS NOMS=GRP,Y;$/\r\n$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n";
  // The first problem asks for two formulas and the second repeats only A1,A2, so its figures must
  // equal those of the second record.
  const Run run = RunProgram(problem + "$BAYES FICHIER=r.bay;\r\n$COMP ANOVA; FORMULES = A ? A1,A2;$/\r\n" + problem +
                                 "$BAYES FICHIER=r.bay;\r\n$COMP FORMULES = A1,A2;$/\r\n$STOP$/\r\n",
                             tarvo::EngineLanguage::French, &tarvo::ZepStage());
  ASSERT_EQ(run.status, 0) << run.log;
  const File file = ReadBack(Read("r.bay"));
  EXPECT_EQ(file.unread, std::vector<std::string>{});
  // No TITRE is given: the problem titles are blank and the comparison titles are built from the
  // formulas.
  EXPECT_EQ(file.headers, (std::vector<Header>{{'P', 1, ""}, {'&', 1, "EN:A"}, {'&', 2, "EN:A1,A2"}, {'P', 2, ""},
                                               {'&', 1, "EN:A1,A2"}}));
  // Stops here if a record is missing, because the loops below index three of them.
  ASSERT_EQ(file.distributions.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(file.distributions[k].digits, static_cast<int>(k + 1));
  // The listing prints effect, scale, F or t and p of each.
  struct Printed {
    double effect, calibrated, scale, df;
  };
  // The effect of A1,A2 can be checked by hand: the group means are 20.2 / 4 = 5.05 and 33.4 / 5 =
  // 6.68, a difference of -1.63.
  const Printed printed[] = {{1.5521, 2.3330, 0.42360, 12.00}, {-1.6300, -2.3124, 0.47285, 7.00}, {-1.6300, -2.3124, 0.47285, 7.00}};
  for (std::size_t k = 0; k < 3; ++k) {
    const Distribution& d = file.distributions[k];
    // The tolerances are half a unit of the last printed digit: 5e-5 for four decimals, 5e-6 for
    // the scale's five.
    EXPECT_NEAR(d.r[0], printed[k].effect, 5e-5) << d;
    // The listing shows the test statistic and not the second real, so it is recovered by
    // division: F for the first record, t for the others.
    EXPECT_NEAR(d.r[0] / d.r[1], printed[k].calibrated, 5e-5) << d;
    EXPECT_NEAR(d.r[2], printed[k].scale, 5e-6) << d;
    EXPECT_EQ(d.r[4], printed[k].df) << d;
    EXPECT_EQ(d.name, "Y       ");
  }
  EXPECT_EQ(file.distributions[0].c1, 2);  // two degrees of freedom of A
  // A comparison of two groups has a single degree of freedom.
  EXPECT_EQ(file.distributions[1].c1, 1);
  // One "%an" record per formula, also in the second problem, whose $COMP has no ANOVA command.
  EXPECT_EQ(file.variances, (std::vector<Variance>{{"%an", "Y       ", {}, 0}, {"%an", "Y       ", {}, 0},
                                                   {"%an", "Y       ", {}, 0}}));
}

}  // namespace
