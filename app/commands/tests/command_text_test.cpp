/*
 * Checks how text and data files are read for the commands: stripping blanks and comments, taking
 * a command's value from its paragraph, finding the data file's name, resolving it to a path and
 * reading its lines. The keyword tests run once for each language. The file tests work in a
 * temporary folder, to which SetUp points TARVO_WORKDIR and DossierGenre[3], because both are
 * shared by the whole process.
 */
#include "app/commands/command_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/support/remembered_files.h"
#include "app/texts/interface_words.h"
#include "testing/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes of "\r\n" as given. The stream is a temporary, so the file is
// closed, and complete, when the statement ends.
void Ecrit(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

class Keywords : public ::testing::TestWithParam<int16_t> {
 protected:
  void SetUp() override {
    LangueMotsCles = GetParam();
    InitialiseMotsCles();
  }
};

TEST(CommandText, BlanksAndComments) {
  EXPECT_EQ(EnleveBlancs(" A,\tB\r\n C "), "A,BC");
  EXPECT_EQ(EnleveCommentaires("###"), "");
  EXPECT_EQ(EnleveCommentaires("A=1; # one\r\nB=2;\r\n#last"), "A=1; B=2;\r\n");
  // Apostrophes do not protect a "#": the cut runs from it through its line break, so "TITRE='a"
  // is joined to "X;".
  EXPECT_EQ(EnleveCommentaires("TITRE='a#b';\r\nX;"), "TITRE='aX;");
}

TEST(CommandText, ValueOfCommandInItsParagraph) {
  const std::string text = "$PROBLEME\r\nTITRE = \t 'x';\r\n$/\r\n$PLAN\r\nUTILES = A B;\r\n$/";
  // TITRE starts at offset 11, so 12 is just after its first letter; inDesign is placed the same
  // way in UTILES.
  const int32_t inProblem = 12, inDesign = static_cast<int32_t>(text.find("UTILES")) + 1;
  EXPECT_EQ(ValeurCommande("TITRE", "$PROBLEME", inProblem, text), "'x'");
  EXPECT_EQ(ValeurCommande("UTILES", "$PLAN", inDesign, text), "A B");
  // Only in a later paragraph: nothing.
  EXPECT_EQ(ValeurCommande("UTILES", "$PROBLEME", inProblem, text), "");
  // Offset 3 is inside "$PROBLEME", so asking for "$PLAN" finds nothing although TITRE is in the
  // text.
  EXPECT_EQ(ValeurCommande("TITRE", "$PLAN", 3, text), "");
  // A value without its closing ";" is not returned.
  EXPECT_EQ(ValeurCommande("TITRE", "$PROBLEME", inProblem, "$PROBLEME TITRE = x"), "");
}

TEST_P(Keywords, DataFileOfTheProblemParagraph) {
  const std::string p = MotsCles[motcle::kProbleme], f = MotsCles[motcle::kFichier];
  EXPECT_EQ(FichierDonneesTexte(p + "\r\n" + f + " = 'a b.dat' ;\r\n$/"), "a b.dat");
  // The first file keyword belongs to a header paragraph before the problem one.
  EXPECT_EQ(FichierDonneesTexte("$COMM " + f + "=c.dat;$/\r\n" + p + " " + f + "=d.dat;$/"), "c.dat");
  // Without "$/" the paragraph is not closed, and its file name is not taken.
  EXPECT_EQ(FichierDonneesTexte(p + " " + f + "='e.dat';"), "");
  EXPECT_EQ(FichierDonneesTexte(p + " TITRE='x';$/"), "");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Keywords, ::testing::Values(0, 1));

class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", (data_ / "work").c_str(), 1);
    DossierGenre[3] = data_.string() + "/";
  }
  void TearDown() override { unsetenv("TARVO_WORKDIR"); }
  // Members are initialised in the order of their declaration, so the folder must come before
  // data_, and data_ before guide_.
  TemporaryFolder temporary_{"tarvo_d43_data"};
  const fs::path data_ = temporary_.path();
  // The examples' folder of the working folder.
  const fs::path guide_ = data_ / "work" / "GUIDE";
};

TEST_F(DataFiles, SearchOrder) {
  Ecrit(guide_ / "d43only.txt", "1 2\r\n");
  EXPECT_EQ(CheminFichierDonnees("d43only.txt"), (guide_ / "d43only.txt").string());
  // Finding the file in the examples' folder also makes that folder the current one for this kind,
  // which is why the next step sets it back.
  EXPECT_EQ(DossierGenre[3], guide_.string() + "/");

  DossierGenre[3] = data_.string() + "/";
  Ecrit(data_ / "essai.dat", "x");
  EXPECT_EQ(CheminFichierDonnees("essai"), (data_ / "essai.dat").string());
  Ecrit(data_ / "essai.DAT", "x");
  // With both spellings present, ".DAT" is preferred to ".dat".
  EXPECT_EQ(CheminFichierDonnees("essai"), (data_ / "essai.DAT").string());
  // A bare name is never taken from the current folder.
  EXPECT_EQ(CheminFichierDonnees("absent.dat"), "");
  EXPECT_EQ(CheminFichierDonnees((data_ / "essai.dat").string()), (data_ / "essai.dat").string());
}

TEST_F(DataFiles, ReadingLines) {
  // Blank lines are dropped at the start and in the middle, a lone "\n" ends a line as "\r\n"
  // does, and the lines are joined by "\r\n" with none after the last. The \x01 and the tab are
  // kept but reported by their flags.
  Ecrit(data_ / "a.dat", "\r\n\r\n1\x01 2\r\n\r\n3\t4\n5\r\n");
  const LectureDonnees r = LitLignesDonnees((data_ / "a.dat").string());
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(r.premiereLigne, "1\x01 2");
  EXPECT_EQ(r.texte, "1\x01 2\r\n3\t4\r\n5");
  EXPECT_TRUE(r.controle);
  EXPECT_TRUE(r.tabulations);
  EXPECT_FALSE(LitLignesDonnees((data_ / "none.dat").string()).lu);
  // A device, or a link to one, is refused with its error instead of read for ever.
  std::filesystem::create_symlink("/dev/zero", data_ / "zero.dat");
  for (const std::string& path : {std::string("/dev/zero"), (data_ / "zero.dat").string()}) {
    const LectureDonnees device = LitLignesDonnees(path);
    EXPECT_FALSE(device.lu) << path;
    EXPECT_EQ(device.erreur, 75) << path;
  }
}

}  // namespace
