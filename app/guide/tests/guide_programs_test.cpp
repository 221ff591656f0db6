// The command programs of the GUIDE folders run through both engine builds,
// loaded as the program loads them, on the example data beside them; one key
// figure of each listing is checked against a value worked out here from the
// data file by the textbook formula (sums of squares of the group and
// occasion effects, a difference of means, the canonical correlation of two
// groups from Hotelling's statistic).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "testing/process_locale.h"
#include "testing/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

using Entry = int (*)(const char*, const char*, const char*, std::int32_t*, std::int32_t, std::int32_t,
                      std::int32_t);

Entry Load(const char* library, const char* routine) {
  void* handle = dlopen((std::string(TARVO_BIN_DIR) + "/" + library).c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle ? reinterpret_cast<Entry>(dlsym(handle, routine)) : nullptr;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The data file's rows of numbers.
std::vector<std::vector<double>> Rows(const fs::path& file) {
  std::vector<std::vector<double>> rows;
  std::istringstream in(Read(file));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<double> row;
    for (double v; fields >> v;) row.push_back(v);
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

// The number that the pattern's first group captures in the listing, or NaN.
double Captured(const std::string& listing, const std::string& pattern) {
  std::smatch m;
  if (!std::regex_search(listing, m, std::regex(pattern)) || m.size() < 2) return std::nan("");
  const std::string text = m[1].str();
  double v = std::nan("");
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// F of the group effect: between and within sums of squares of values by group.
double OneWayF(const std::vector<std::pair<int, double>>& values) {
  std::map<int, std::vector<double>> groups;
  double total = 0;
  for (const auto& [g, v] : values) {
    groups[g].push_back(v);
    total += v;
  }
  const double n = double(values.size()), grand = total / n;
  double between = 0, within = 0;
  for (const auto& [g, vs] : groups) {
    double s = 0;
    for (double v : vs) s += v;
    const double m = s / double(vs.size());
    between += double(vs.size()) * (m - grand) * (m - grand);
    for (double v : vs) within += (v - m) * (v - m);
  }
  const double k = double(groups.size());
  return (between / (k - 1)) / (within / (n - k));
}

class GuidePrograms : public ::testing::Test {
 protected:
  struct Run {
    std::int32_t status = -1;
    std::string listing, log;
  };

  // The GUIDE folder of the build copied aside, the program run in it as the
  // command window runs it: the Bayes paragraph put before the comparisons.
  Run Execute(bool english, const std::string& program) {
    const fs::path guide = fs::path(TARVO_BIN_DIR) / (english ? "GUIDE English" : "GUIDE");
    folder_ = work_ / (english ? "en" : "fr");
    fs::remove_all(folder_);
    fs::copy(guide, folder_);
    std::string text = Read(folder_ / program);
    EXPECT_FALSE(text.empty()) << program;
    const size_t comp = text.find("$COMP");
    if (comp != std::string::npos)
      text.insert(comp, std::string(english ? "$BAYES FILE=" : "$BAYES FICHIER=") + "r.bay;\r\n");
    std::ofstream(folder_ / "prog.zep", std::ios::binary) << text;

    Entry entry = english ? Load("libZEPEN.so", "ZEPus") : Load("libZEPFR.so", "ZEPfr");
    EXPECT_NE(entry, nullptr);
    Run run;
    if (!entry) return run;
    const fs::path previous = fs::current_path();
    fs::current_path(folder_);
    const std::string commands = "prog.zep", listing = "prog.lst", log = "prog.log";
    entry(commands.data(), listing.data(), log.data(), &run.status, std::int32_t(commands.size()),
          std::int32_t(listing.size()), std::int32_t(log.size()));
    fs::current_path(previous);
    run.listing = Read(folder_ / listing);
    run.log = Read(folder_ / log);
    return run;
  }
  // Runs to a normal end with no error in its log.
  void ExpectNormalEnd(const Run& run, bool english, const std::string& program) {
    EXPECT_EQ(run.status, 0) << program << run.log;
    EXPECT_EQ(run.log.find(english ? "ERROR" : "ERREUR"), std::string::npos) << program << run.log;
    EXPECT_NE(run.listing.find(english ? "End of problem." : "Fin du probl\xe8me."), std::string::npos)
        << program << run.listing;
  }

  // Every file of the run's folder after it, the listing's date and the
  // clock's seconds blanked.
  std::map<std::string, std::string> Outputs() const {
    static const std::regex clock(R"(\d\d/\d\d/\d\d|\d+\.\d{3} sec\.)");
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.is_regular_file())
        files[entry.path().filename().string()] = std::regex_replace(Read(entry.path()), clock, "");
    return files;
  }

  TemporaryFolder temporary_{"tarvo-guide"};
  const fs::path work_ = temporary_.path();
  fs::path folder_;
};

TEST_F(GuidePrograms, OneWayAnalysisOfVariance) {
  // Doses: the group code and the first value of each subject.
  std::vector<std::pair<int, double>> values;
  for (const auto& row : Rows(fs::path(TARVO_BIN_DIR) / "GUIDE/doses.don")) values.push_back({int(row[0]), row[1]});
  const double f = OneWayF(values);
  for (bool english : {false, true}) {
    const std::string program = english ? "one-way-anova.zep" : "anova-un-facteur.zep";
    const Run run = Execute(english, program);
    ExpectNormalEnd(run, english, program);
    // Effect, calibrated effect, scale, then F and its degrees of freedom.
    EXPECT_NEAR(Captured(run.listing, R"((\d+\.\d{4})\s+3\.00\s+32\.00\s)"), f, 5e-5) << program << run.listing;
  }
}

TEST_F(GuidePrograms, TwoOccasionFactors) {
  // The block effect of the eight occasions (four and four) over four equal
  // groups: the subject's difference of block sums against its pooled
  // within-group variance, F = N dbar^2 / s^2 on 1 and 32 degrees of freedom.
  std::map<int, std::vector<double>> groups;
  std::vector<double> all;
  for (const auto& row : Rows(fs::path(TARVO_BIN_DIR) / "GUIDE/doses.don")) {
    const double d = row[1] + row[2] + row[3] + row[4] - row[5] - row[6] - row[7] - row[8];
    groups[int(row[0])].push_back(d);
    all.push_back(d);
  }
  double mean = 0, within = 0;
  for (double d : all) mean += d;
  mean /= double(all.size());
  for (const auto& [g, ds] : groups) {
    double m = 0;
    for (double d : ds) m += d;
    m /= double(ds.size());
    for (double d : ds) within += (d - m) * (d - m);
  }
  const double f = double(all.size()) * mean * mean / (within / double(all.size() - groups.size()));
  for (bool english : {false, true}) {
    const std::string program = english ? "occasions-two-factors.zep" : "occasions-deux-facteurs.zep";
    const Run run = Execute(english, program);
    ExpectNormalEnd(run, english, program);
    // The first line of the analysis of variance table: the block effect on 1 degree of freedom.
    EXPECT_NEAR(Captured(run.listing, R"((?:Comparaison|Comparison)\s*:\s+\S+\s+1\s+\S+\s+(\d+\.\d{2})\s)"), f, 5e-3)
        << program << run.listing;
  }
}

TEST_F(GuidePrograms, TwoGroupsWithTheirBayesResults) {
  // Student: the difference of the group means of the first value.
  double sum[3] = {0, 0, 0}, count[3] = {0, 0, 0};
  for (const auto& row : Rows(fs::path(TARVO_BIN_DIR) / "GUIDE/student.don")) {
    sum[int(row[1])] += row[2];
    count[int(row[1])] += 1;
  }
  const double effect = sum[1] / count[1] - sum[2] / count[2];
  for (bool english : {false, true}) {
    const std::string program = english ? "bayes-two-groups.zep" : "bayes-deux-groupes.zep";
    const Run run = Execute(english, program);
    ExpectNormalEnd(run, english, program);
    // The first column of the effect's line, on 8 degrees of freedom.
    EXPECT_NEAR(Captured(run.listing, R"(\n\s+(-?\d+\.\d{4})\s+-?\d+\.\d+\s+\d+\.\d+\s+-?\d+\.\d+\s+8\.00\s)"),
                effect, 5e-5)
        << program << run.listing;
    // The statement of a notable effect: its limit lies on the effect's side,
    // -1, and Pr(true effect < -1) = T8((-1 - effect) / scale) with the pooled
    // scale (scipy.stats.t.cdf: 0.570968...).
    const std::string notable = R"(Pr\( (?:true effect|effet vrai)  < (-?\d+\.\d+)\) = (\d\.\d{4}))";
    EXPECT_EQ(Captured(run.listing, notable), -1.0) << program << run.listing;
    std::smatch statement;
    ASSERT_TRUE(std::regex_search(run.listing, statement, std::regex(notable))) << program;
    EXPECT_EQ(statement[2].str(), "0.5710") << program;
    // The Bayes results of the comparison, its observed effect first.
    const std::string bayes = Read(folder_ / "r.bay");
    const size_t record = bayes.find("&001EN:G1,G2");
    ASSERT_NE(record, std::string::npos) << program << bayes;
    EXPECT_NEAR(Captured(bayes.substr(record), R"(\n@001[^\n]*\n\s+(-?0\.\d+)D\+01)") * 10, effect, 1e-12) << bayes;
  }
}

TEST_F(GuidePrograms, ATransformationAndASave) {
  std::vector<std::pair<double, double>> expected;  // group, second value minus first
  for (const auto& row : Rows(fs::path(TARVO_BIN_DIR) / "GUIDE/student.don"))
    expected.push_back({row[1], row[3] - row[2]});
  for (bool english : {false, true}) {
    const std::string program = english ? "transformation-save.zep" : "transformation-sauvegarde.zep";
    const Run run = Execute(english, program);
    ExpectNormalEnd(run, english, program);
    // The saved file: the group and the created difference of each subject.
    const auto saved = Rows(folder_ / (english ? "student-diff.don" : "student-ecart.don"));
    ASSERT_EQ(saved.size(), expected.size()) << program;
    for (size_t i = 0; i < saved.size(); ++i) {
      ASSERT_EQ(saved[i].size(), 2u) << program << i;
      EXPECT_EQ(saved[i][0], expected[i].first) << program << i;
      EXPECT_NEAR(saved[i][1], expected[i].second, 1e-12) << program << i;
    }
  }
}

TEST_F(GuidePrograms, ReadingOptionsTransformationsAndAFormattedSave) {
  // The save: the group, the first two values ten times larger (the loop),
  // their difference before it and its sign (the conditions), in F3.0,4F8.2.
  std::vector<std::vector<double>> expected;
  for (const auto& row : Rows(fs::path(TARVO_BIN_DIR) / "GUIDE/student.don")) {
    const double d = row[3] - row[2];
    expected.push_back({row[1], row[2] * 10, row[3] * 10, d, d > 0 ? 1.0 : d == 0 ? 0.0 : -1.0});
  }
  for (bool english : {false, true}) {
    const std::string program = english ? "data-options.zep" : "options-donnees.zep";
    const Run run = Execute(english, program);
    ExpectNormalEnd(run, english, program);
    const std::string text = Read(folder_ / "student-options.don");
    const auto saved = Rows(folder_ / "student-options.don");
    ASSERT_EQ(saved.size(), expected.size()) << program << text;
    for (size_t i = 0; i < saved.size(); ++i) {
      ASSERT_EQ(saved[i].size(), 5u) << program << text;
      for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(saved[i][k], expected[i][k], 5e-3) << program << i << " " << k;
    }
    // Each line in its format: 3 + 4 * 8 characters.
    EXPECT_EQ(text.find_first_of("\r\n"), 35u) << program << text;
  }
}

TEST_F(GuidePrograms, ComparisonOptionsAndTheirFiles) {
  for (bool english : {false, true}) {
    const std::string program = english ? "comparison-options.zep" : "options-comparaisons.zep";
    const Run run = Execute(english, program);
    ExpectNormalEnd(run, english, program);
    // The derived protocol of the 40 subjects and the KalDER file, beside the program.
    EXPECT_FALSE(Read(folder_ / (english ? "doses-derived.don" : "doses-derive.don")).empty()) << program;
    EXPECT_FALSE(Read(folder_ / "doses.kal").empty()) << program;
  }
}

TEST_F(GuidePrograms, DiscriminantAnalysisOfTwoGroups) {
  // Two groups, two variables: lambda = n1 n2 / N d' W^-1 d with W the within
  // sums of squares and products, and the canonical correlation sqrt(lambda / (1 + lambda)).
  double n[3] = {0, 0, 0}, s[3][2] = {{0, 0}, {0, 0}, {0, 0}};
  const auto rows = Rows(fs::path(TARVO_BIN_DIR) / "GUIDE/student.don");
  for (const auto& row : rows) {
    const int g = int(row[1]);
    n[g] += 1;
    s[g][0] += row[2];
    s[g][1] += row[3];
  }
  double w[2][2] = {{0, 0}, {0, 0}};
  for (const auto& row : rows) {
    const int g = int(row[1]);
    const double a = row[2] - s[g][0] / n[g], b = row[3] - s[g][1] / n[g];
    w[0][0] += a * a;
    w[0][1] += a * b;
    w[1][1] += b * b;
  }
  const double d0 = s[1][0] / n[1] - s[2][0] / n[2], d1 = s[1][1] / n[1] - s[2][1] / n[2];
  const double det = w[0][0] * w[1][1] - w[0][1] * w[0][1];
  const double q = (w[1][1] * d0 * d0 - 2 * w[0][1] * d0 * d1 + w[0][0] * d1 * d1) / det;
  const double lambda = n[1] * n[2] / (n[1] + n[2]) * q;
  const double correlation = std::sqrt(lambda / (1 + lambda));
  for (bool english : {false, true}) {
    const std::string program = english ? "discriminant-analysis.zep" : "analyse-discriminante.zep";
    const Run run = Execute(english, program);
    ExpectNormalEnd(run, english, program);
    EXPECT_NEAR(Captured(run.listing, R"(\| 100\.00\| 100\.00\| (\d\.\d{5})\|)"), correlation, 5e-6)
        << program << run.listing;
  }
}

// Under the locales of French and German desktops, set in the engine's host
// process, every GUIDE program writes the same listing, log, Bayes file and
// saved data files as under "C": the engine's editing and reading take "."
// whatever the host's locale.
TEST_F(GuidePrograms, EveryProgramWritesTheSameFilesUnderADecimalCommaLocale) {
  for (bool english : {false, true}) {
    const fs::path guide = fs::path(TARVO_BIN_DIR) / (english ? "GUIDE English" : "GUIDE");
    for (const auto& entry : fs::directory_iterator(guide)) {
      if (entry.path().extension() != ".zep") continue;
      const std::string program = entry.path().filename().string();
      ExpectNormalEnd(Execute(english, program), english, program);
      const auto expected = Outputs();
      for (const char* name : ProcessLocale::kDecimalComma) {
        ProcessLocale locale(name);
        ASSERT_TRUE(locale.Taken()) << name << " is not compiled under " << TARVO_LOCALE_DIR;
        Execute(english, program);
        const auto files = Outputs();
        ASSERT_EQ(files.size(), expected.size()) << program << " " << name;
        for (const auto& [file, text] : expected) {
          const auto found = files.find(file);
          ASSERT_NE(found, files.end()) << program << " " << name << " " << file;
          EXPECT_EQ(found->second, text) << program << " " << name << " " << file;
        }
      }
    }
  }
}

}  // namespace

