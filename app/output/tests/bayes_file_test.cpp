#include "app/output/bayes_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace {

class BayesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Langue = 0;
  }
  void TearDown() override {
    vb::CloseAll();
    Langue = 0;
  }
  std::string Write(const std::string& bytes) const {
    const std::string path = folder_ + "/r.bay";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The line of the file that starts at a byte position from 1.
  std::string LineAt(const std::string& path, int32_t position) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string all = s.str();
    const size_t start = size_t(position - 1);
    return all.substr(start, all.find("\r\n", start) - start);
  }
  TemporaryFolder temporary_{"tarvo_bay"};
  const std::string folder_ = temporary_.string();
};

// A record in the engine's form: the "@" line with I1 to I5 and T, X1 to X3 on
// the next line, then X4, X5, I6 and I7.
std::string Record(int k, const std::string& values = "1, 1, 1, 0, 1, V1", const std::string& tail = " 0.4 20 1 3") {
  char code[8];
  std::snprintf(code, sizeof code, "@%03d", k);
  return std::string(code) + " " + values + "\r\n 0.5 1.2 0.3\r\n" + tail + "\r\n";
}

TEST_F(BayesFile, ComposeLibelleInBothLanguages) {
  struct Case {
    int16_t langue;
    const char* variables;
    int16_t kind, equality, circularity, degrees;
    const char* expected;
  };
  const Case cases[] = {
      {0, "V", 1, 0, 1, 3, " [V ajustée par les covariables] sans égalité des variances avec circularité"},
      {0, "&d", 0, 1, 0, 1, " [ensemble des variables only] "},
      {0, "&c", 0, 1, 1, 1, " [ensemble des covariables] "},
      {0, "&m", 0, 1, 1, 2, " [ensemble des variables] avec circularité"},
      {0, "V", -1, 1, 0, 2, " [coefficients de régression: V] sans circularité"},
      {0, "V", 0, 2, 2, 0, " [V] "},
      {1, "V", 1, 0, 1, 3, " [V adjusted for covariables] without egality of variances with circularity"},
      {1, "&d", -1, 1, 0, 4, " [coefficients of regression: whole set of variables only] without circularity"},
      {1, "&c", 0, 1, 1, 1, " [whole set of covariables] "},
  };
  for (const Case& c : cases) {
    Langue = c.langue;
    EXPECT_EQ(ComposeLibelle(c.variables, c.kind, c.equality, c.circularity, c.degrees), c.expected) << c.expected;
  }
}

TEST_F(BayesFile, ScanIndexesRecordsWithTheirHeadingsAndDescriptions) {
  const std::string path = Write(
      "skipped line\r\n"
      "P   title\r\n    A1 first comparison\r\n" + Record(2) +
      "%gg\r\n 1 2 0.05 1\r\n%#s\r\n 1 2 3 0.1 1\r\n" +
      "&   B2 second\r\n&   C3 third\r\n" + Record(3, "1, 1, 0, 1, 0, \"&c\"", " 0.4 20 1 1") +
      Record(4, "2, 2, -1, 1, 1, W", " 0.4 20 2 2"));
  const ParcoursBayes scan = ParcourtFichierBayes(path);
  ASSERT_EQ(scan.entrees.size(), 3u);
  EXPECT_EQ(scan.entrees[0], "@002 A1 first comparison [V1 ajustée par les covariables] sans égalité des variances "
                             "avec circularité");
  EXPECT_EQ(scan.entrees[1], "@003 C3 third [ensemble des covariables] ");
  // No header line: the heading of the record before.
  EXPECT_EQ(scan.entrees[2], "@004 C3 third [coefficients de régression: W] avec circularité");
  ASSERT_EQ(scan.positions.size(), 5u);  // the skipped line took record number 1
  EXPECT_EQ(LineAt(path, scan.positions[0]), "skipped line");
  EXPECT_EQ(LineAt(path, scan.positions[1]).substr(0, 4), "@002");
  EXPECT_EQ(LineAt(path, scan.positions[2]).substr(0, 4), "@003");
  EXPECT_EQ(LineAt(path, scan.positions[3]).substr(0, 4), "@004");

  const EnregistrementBayes r = LitEnregistrementBayes(path, scan.positions[3]);
  EXPECT_EQ(r.I1, 2);
  EXPECT_EQ(r.I3, -1);
  EXPECT_EQ(r.T, "W");
  EXPECT_DOUBLE_EQ(r.X1, 0.5);
  EXPECT_DOUBLE_EQ(r.X3, 0.3);
  EXPECT_DOUBLE_EQ(r.X4, 0.4);
  EXPECT_DOUBLE_EQ(r.X5, 20);
  EXPECT_EQ(r.I6, 2);
  EXPECT_EQ(r.I7, 2);
}

TEST_F(BayesFile, PositionsCountBytesOfAWindows1252File) {
  const std::string path = Write("&   A1 \xe9l\xe9ments\r\n" + Record(1));
  const ParcoursBayes scan = ParcourtFichierBayes(path);
  ASSERT_EQ(scan.entrees.size(), 1u);
  EXPECT_EQ(scan.entrees[0].substr(0, 18), "@001 A1 éléments");
  EXPECT_EQ(LineAt(path, scan.positions[0]).substr(0, 4), "@001");
}

TEST_F(BayesFile, AtMost999RecordsAndAtLeastOnePosition) {
  std::string many = "&   A1 x\r\n";
  for (int k = 1; k <= 1001; ++k) many += Record(k % 1000);
  ParcoursBayes scan = ParcourtFichierBayes(Write(many));
  EXPECT_EQ(scan.entrees.size(), 999u);
  EXPECT_EQ(scan.positions.size(), 1000u);

  scan = ParcourtFichierBayes(Write(""));
  EXPECT_TRUE(scan.entrees.empty());
  EXPECT_EQ(scan.positions.size(), 1u);
  // A missing file reads as an empty one.
  scan = ParcourtFichierBayes(folder_ + "/none.bay");
  EXPECT_EQ(scan.positions.size(), 1u);
}

TEST_F(BayesFile, FreeFormatNumbers) {
  const std::string path = Write(Record(1, "1.5, 2.5, -0.5, 0, abc, V"));
  vb::Open(path, vb::OpenMode::Input, 3);
  vb::Seek(3, 5);
  EXPECT_EQ(LitEntierLibre(3), 2);
  EXPECT_EQ(LitEntierLibre(3), 2);
  EXPECT_EQ(LitEntierLibre(3), 0);
  EXPECT_EQ(LitEntierLibre(3), 0);
  EXPECT_THROW(LitEntierLibre(3), vb::RuntimeError);
  vb::Close(3);
  // A failed read leaves the file closed: it can be written at once.
  EXPECT_THROW(LitEnregistrementBayes(path, 1), vb::RuntimeError);
  EXPECT_NO_THROW(vb::Open(path, vb::OpenMode::Output, 1));
}

TEST_F(BayesFile, DamagedFilesKeepWhatWasRead) {
  // Cut inside a record: the record still counts, described from what was read.
  std::string text = "&   A1 x\r\n" + Record(1) + "@002 1, 1, 1";
  ParcoursBayes scan = ParcourtFichierBayes(Write(text));
  ASSERT_EQ(scan.entrees.size(), 2u);
  EXPECT_EQ(scan.entrees[1], "@002 A1 x [ ajustée par les covariables] sans égalité des variances ");
  // Letters where integers stand: the description takes what came before.
  scan = ParcourtFichierBayes(Write("&   A1 x\r\n" + Record(1, "1, z, 1, 0, 1, V") + Record(2)));
  ASSERT_EQ(scan.entrees.size(), 2u);
  EXPECT_EQ(scan.entrees[0], "@001 A1 x [] sans égalité des variances ");
  // Thousands of header lines, and a header line that ends the file.
  std::string headers;
  for (int k = 0; k < 5000; ++k) headers += "&   H" + std::to_string(k) + "\r\n";
  scan = ParcourtFichierBayes(Write(headers + Record(1) + "P   title"));
  ASSERT_EQ(scan.entrees.size(), 1u);
  EXPECT_EQ(scan.entrees[0].substr(0, 11), "@001 H4999 ");
  EXPECT_EQ(scan.positions.size(), 2u);
  // A data line that looks like a header line is read once, not forever.
  scan = ParcourtFichierBayes(Write(" &x\r\n" + Record(1)));
  EXPECT_EQ(scan.entrees.size(), 1u);
}

TEST_F(BayesFile, MutatedFilesNeitherCrashNorHang) {
  const std::string base = "P   t\r\n    A1 first\r\n" + Record(1) + "%gg\r\n 1 2 0.05 1\r\n&   B2 second\r\n" +
                           Record(2, "1, 1, 0, 1, 0, \"&d\"") + Record(3);
  const std::string alphabet = "@&P%\r\n ,\"0123456789.-eEax";
  std::mt19937 random(42);
  for (int run = 0; run < 300; ++run) {
    std::string text = base;
    const int edits = 1 + int(random() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + random() % 6); break;
        default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
      }
    }
    const std::string path = Write(text);
    const ParcoursBayes scan = ParcourtFichierBayes(path);
    EXPECT_GE(scan.positions.size(), 1u);
    EXPECT_LE(scan.entrees.size(), scan.positions.size());
    for (int32_t p : scan.positions) {
      if (p <= 0) continue;
      try {
        LitEnregistrementBayes(path, p);
      } catch (const vb::RuntimeError&) {
      }
    }
    EXPECT_EQ(vb::FreeFile(), 1) << "a file left open";
  }
}

}  // namespace
