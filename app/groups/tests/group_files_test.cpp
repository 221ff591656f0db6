/*
 * Checks how grouped data travel to and from disk: the quoted .dlm texts, the fixed-column data
 * file with its description, and the built-in examples. The disk tests work in a temporary folder
 * and read results back as raw bytes, so line ends and encoding count. Two of them take away the
 * folder's write rights to see that a failed save leaves the old content, and skip when the user
 * can write there anyway. TARVO_WORKDIR names the work folder and is set before
 * InitialiseTablesFichiers runs.
 */
#include "app/groups/group_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/groups/group_examples.h"
#include "app/support/file_kinds.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs and Windows-1252 bytes as written; a file that cannot be opened
// gives an empty text.
std::string Contenu(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Dossier : ::testing::Test {
  TemporaryFolder temporaire{"tarvo-groups"};
  const fs::path dossier = temporaire.path();
  // Gives back the rights a test took away, so that the folder can go.
  void TearDown() override { fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add); }
};

using GroupFiles = Dossier;

TEST_F(GroupFiles, GroupedDataRoundTrip) {
  const std::vector<std::string> textes = {"1 2 3\r\n4 5 6", "", "7 8 9\r\nà 10"};
  EXPECT_EQ(TexteFichierDLM(3, {"1 2 3\r\n4 5 6", "7 8 9"}), "O 3 \r\n\"1 2 3\r\n4 5 6\"\r\n\"7 8 9\"\r\n");
  const std::string path = (dossier / "g.dlm").string();
  ASSERT_TRUE(EcritFichierDLM(path, 3, textes));
  // Windows-1252 on disk.
  EXPECT_NE(Contenu(path).find("\xE0 10"), std::string::npos);
  const LectureDLM lu = LitFichierDLM(path);
  EXPECT_EQ(lu.status, 0);
  EXPECT_EQ(lu.J, 3);
  // The empty second text comes back as an empty field, so the groups keep their places.
  EXPECT_EQ(lu.textes, textes);
  // A double quote cannot be kept; the values around it read back.
  EXPECT_EQ(LitTexteDLM(TexteFichierDLM(1, {"1\"2"})).textes, (std::vector<std::string>{"1 2"}));
}

TEST_F(GroupFiles, GroupedDataFirstLineAndFields) {
  const struct {
    const char* texte;
    int status, J;
    size_t champs;
  } cas[] = {
      {"O\n\"1 2\"\n", 0, 0, 1},          {"o3\n\"1\"", 0, 3, 1},        {"  O 2x \n\"1\"", 0, 2, 1},
      {"X 3 \r\n\"1\"\r\n", -1, 0, 0},    {"O 3 \r\n", -1, 3, 0},        {"O 9 \r\n\"1\"", -1, 9, 0},
      {"O 1\n1 2, 3\n", 0, 1, 2},         {"", -1, 0, 0},
  };
  // The O may be lower case or follow blanks, and its number may be absent (0) or trailed by other
  // characters (2x reads as 2). With no field, or with 9 as the number, the status is -1, yet J
  // still holds the number read. Outside quotes a comma parts the fields: "1 2, 3" gives two.
  for (const auto& c : cas) {
    const LectureDLM lu = LitTexteDLM(c.texte);
    EXPECT_EQ(lu.status, c.status) << c.texte;
    EXPECT_EQ(lu.J, c.J) << c.texte;
    EXPECT_EQ(lu.textes.size(), c.champs) << c.texte;
  }
  std::string dix = "O 1 \r\n";
  for (int i = 1; i <= 10; ++i) dix += "\"" + std::to_string(i) + "\"\r\n";
  const LectureDLM lu = LitTexteDLM(dix);
  // Of ten fields the first eight are kept.
  ASSERT_EQ(lu.textes.size(), 8u);
  EXPECT_EQ(lu.textes[7], "8");
  EXPECT_EQ(LitTexteDLM("O 1\n1 2, 3\n").textes, (std::vector<std::string>{"1 2", "3"}));
  EXPECT_EQ(LitFichierDLM((dossier / "absent.dlm").string()).status, -1);
}

TEST_F(GroupFiles, FailedWriteKeepsThePreviousFile) {
  const std::string path = (dossier / "g.dlm").string();
  ASSERT_TRUE(EcritFichierDLM(path, 1, {"1"}));
  // Without write rights on the folder, entries can be neither created nor replaced in it, though
  // g.dlm itself may still be writable. The failure expected below therefore needs a save that
  // goes through a new entry; overwriting in place could succeed and lose the first text.
  fs::permissions(dossier, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  if (::access(dossier.c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights over read-only folders";
  EXPECT_FALSE(EcritFichierDLM(path, 2, {"2"}));
  EXPECT_EQ(Contenu(path), "O 1 \r\n\"1\"\r\n");
}

TEST_F(GroupFiles, DataFileAndItsDescription) {
  Langue = 0;
  InitialiseMotsDefaut();
  ::setenv("TARVO_WORKDIR", dossier.c_str(), 1);
  InitialiseTablesFichiers();
  const fs::path don = dossier / "essai.don", xpw = dossier / "essai.xpw";
  ASSERT_TRUE(EcritDonneesGroupes(don.string(), {" 1 2 3 ", "4 5"}, 2, "5 mars 2025 - 14:07"));
  EXPECT_EQ(Contenu(don), "   1 1                     1                   2\r\n   1 2                     4                   5\r\n");
  const std::string x = Contenu(xpw);
  EXPECT_EQ(std::count(x.begin(), x.end(), '\n'), 86);
  EXPECT_EQ(x.rfind("\"TIT\",\"S<G2>xO2 - Quilvar5 mars 2025 - 14:07\"\r\n\"FIC\",\"" + don.string() + "\"\r\n", 0), 0u);
  // Saving again backs both files up first.
  ASSERT_TRUE(EcritDonneesGroupes(don.string(), {"7"}, 1, ""));
  EXPECT_EQ(Contenu(dossier / "SECOURS.don").substr(0, 6), "   1 1");
  EXPECT_EQ(Contenu(dossier / "SECOURS.xpw"), x);
  EXPECT_EQ(Contenu(don), "   1 1                     7\r\n");

  EXPECT_EQ(FichierTemporaireGroupes(3), (dossier / "!TEMPO3.DLM").string());
  ASSERT_TRUE(EcritFichierAppIncid());
  EXPECT_EQ(Contenu(dossier / "!AppIncid.don"), TexteAppIncid());

  // A data file that cannot be made leaves no Zadovud file.
  fs::create_directory(dossier / "bloc.don");
  EXPECT_FALSE(EcritDonneesGroupes((dossier / "bloc.don").string(), {"1"}, 1, ""));
  EXPECT_FALSE(fs::exists(dossier / "bloc.xpw"));

  // Removed first, so that finding a description after the failed save would mean it was newly
  // written.
  fs::remove(xpw);
  fs::permissions(dossier, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const bool rootAccess = ::access(dossier.c_str(), W_OK) == 0;
  // The result is kept until TARVO_WORKDIR is unset: GTEST_SKIP returns at once and would leave
  // the variable set for later tests.
  const bool ecrit = EcritDonneesGroupes(don.string(), {"8"}, 1, "");
  ::unsetenv("TARVO_WORKDIR");
  if (rootAccess) GTEST_SKIP() << "running with rights over read-only folders";
  EXPECT_FALSE(ecrit);
  EXPECT_EQ(Contenu(don), "   1 1                     7\r\n");
  EXPECT_FALSE(fs::exists(xpw));
}

// A line holds the subject on 4 columns, a blank, the group, two blanks, then the values
// right-aligned on 20 columns each. Subjects take J values at a time, so "1 2 3" with J = 2 gives
// one line and drops the 3. Fractions and decimal commas are converted: 1/4 to 0.25, 2,5 to 2.5.
TEST(GroupDataFile, SubjectLines) {
  EXPECT_EQ(LignesDonneesGroupe("1 2 3", 1, 2), "   1 1                     1                   2\r\n");
  EXPECT_EQ(LignesDonneesGroupe("4 5", 2, 2), "   1 2                     4                   5\r\n");
  EXPECT_EQ(LignesDonneesGroupe("44 48", 1, 2), "   1 1  " + std::string(18, ' ') + "44" + std::string(18, ' ') + "48\r\n");
  EXPECT_EQ(LignesDonneesGroupe("1/4 2,5", 3, 1),
            "   1 3  " + std::string(16, ' ') + "0.25\r\n" + "   2 3  " + std::string(17, ' ') + "2.5\r\n");
  EXPECT_EQ(LignesDonneesGroupe("", 1, 1), "");
  // A value too long for its field is written whole after one blank.
  const std::string valeur = FormateNombreLibre(-1.23456789012345E-300);
  // Guards the case itself: a text under 20 characters would simply be padded, and the check below
  // would not reach the overflow.
  ASSERT_GE(valeur.size(), 20u);
  EXPECT_EQ(LignesDonneesGroupe("-1.23456789012345E-300", 1, 1), "   1 1   " + valeur + "\r\n");
  std::string beaucoup;
  for (int i = 0; i < 10000; ++i) beaucoup += "1 ";
  const std::string lignes = LignesDonneesGroupe(beaucoup, 1, 1);
  EXPECT_NE(lignes.find("\n9999 1  "), std::string::npos);
  // Subject 10000 no longer fits 4 columns; it is written after one blank, which shifts its line
  // to the right.
  EXPECT_NE(lignes.find("\n 10000 1  "), std::string::npos);
}

TEST(GroupDataFile, ExpressDescription) {
  SortieExpress s;
  EcritDataExpress(s, 3, 6, "/d/essai.don", "5 mars 2025 - 14:07");
  std::vector<PaireExpress> paires;
  ASSERT_TRUE(LitPairesExpress(s.Texte(), paires));
  ASSERT_EQ(paires.size(), 86u);
  auto valeur = [&](const char* cle) {
    for (const auto& p : paires)
      if (p.cle == cle) return p.valeur;
    // A distinct text for an unknown key, so that a lost key cannot pass for an empty value.
    return std::string("(absent)");
  };
  EXPECT_EQ(paires[0].cle, "TIT");
  EXPECT_EQ(paires[0].valeur, "S<G3>xO6 - Quilvar5 mars 2025 - 14:07");
  EXPECT_EQ(valeur("FIC"), "/d/essai.don");
  EXPECT_EQ(valeur("OBJ"), " 8");
  EXPECT_EQ(valeur("COD1"), "1>3");
  EXPECT_EQ(valeur("RGO"), "3>8");
  EXPECT_EQ(valeur("OST1"), "1>6");
  EXPECT_EQ(valeur("OCC"), "6");
  EXPECT_EQ(valeur("FOR"), "G? O? G.O");
  // Positions are checked besides values, because a lookup by key would not notice pairs written
  // in another order.
  EXPECT_EQ(paires[38].cle, "LAB8");
  EXPECT_EQ(paires[39].cle, "GMA");
  EXPECT_EQ(paires[55].cle, "OST8");
  EXPECT_EQ(paires[56].cle, "RGO");
  EXPECT_EQ(paires[85].cle, "CCP0");
  EXPECT_EQ(paires[85].valeur, "-1");
}

TEST(GroupExamples, Tables) {
  auto e = ExempleGroupes("G2O6");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->structure, "o");
  EXPECT_EQ(e->occasions, 6);
  ASSERT_EQ(e->textes.size(), 2u);
  EXPECT_EQ(e->textes[0].substr(0, 24), "44  48  37  29  22  24\r\n");
  e = ExempleGroupes("REG");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->structure, "g");
  EXPECT_EQ(e->occasions, 1);
  EXPECT_EQ(e->textes.size(), 4u);
  EXPECT_EQ(e->textes[3], "7 8 9 8 10 10 9 11");
  e = ExempleGroupes("T2P3");
  ASSERT_TRUE(e);
  EXPECT_EQ(std::count(e->textes[1].begin(), e->textes[1].end(), '\n'), 26);
  EXPECT_EQ(ExempleGroupes("BIOEQUIV")->textes[1].substr(0, 34), "5.00327493968996 4.81299703319041\r");
  EXPECT_EQ(ExempleGroupes("INFSPE")->textes.size(), 3u);
  // APPINCID is not among the examples, its text coming from TexteAppIncid, and keys are
  // case-sensitive: G2O6 is found, g2o6 is not.
  EXPECT_FALSE(ExempleGroupes("APPINCID"));
  EXPECT_FALSE(ExempleGroupes("g2o6"));

  const std::string a = TexteAppIncid();
  EXPECT_EQ(a.rfind("01 85 45 42 46 27 31 65 47 42 32 32 25\r\n", 0), 0u);
  EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 20);
  EXPECT_EQ(std::count(a.begin(), a.end(), '\r'), 20);
  EXPECT_NE(a.find("\r\n20 98 65 40 32 32 30 137 125 75 58 70 46\r\n"), std::string::npos);
}

}  // namespace
