/*
 * Checks the writing and reading of files made of key and value pairs. The writer collects pairs
 * and touches the disk only when it is closed under a path; the reader gives the pairs back in
 * file order, with a result that tells a missing file from an unusable one. Further tests cover
 * values interpreted from the text, the path of the command file, and randomly damaged input. The
 * fixture gives each test its own temporary folder.
 */
#include "app/express/express_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdlib.h>

#include "testing/temporary_folder.h"

namespace {

std::string Octets(const std::string& path) {
  // Binary mode keeps CR LF and the single-byte letters as they are on disk, so the tests can
  // compare exact bytes.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Ecrit(const std::string& path, const std::string& octets) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // next call reads it.
  std::ofstream(path, std::ios::binary) << octets;
}

class FichierExpressTest : public ::testing::Test {
 protected:
  std::string Chemin(const std::string& nom) { return dossier_ + "/" + nom; }
  // Must stay declared before dossier_, which is initialised from it; members are built in
  // declaration order.
  TemporaryFolder temporaire_{"xpw"};
  const std::string dossier_ = temporaire_.string();
};

TEST_F(FichierExpressTest, PairsAreQuotedWithoutTheirQuotesAndEndWithCrLf) {
  EXPECT_EQ(TextePaireExpress("TIT", "Essai"), "\"TIT\",\"Essai\"\r\n");
  // Double quotes inside a value are removed, not doubled, so a value holding them does not come
  // back as it was given.
  EXPECT_EQ(TextePaireExpress("TIT", "l'\"effet\""), "\"TIT\",\"l'effet\"\r\n");
  EXPECT_EQ(TextePaireExpress("TTR", ""), "\"TTR\",\"\"\r\n");
}

TEST_F(FichierExpressTest, ThePairsWrittenAreReadBack) {
  SortieExpress sortie;
  sortie.EcritCleExpress("TIT", "été, \"cru\"");
  sortie.EcritCleExpress("TTR", "A = 1;\r\nB = 2;\r\nC = A, B;");
  sortie.EcritCleExpress("DI1", "X1|X2||");
  sortie.EcritCleExpress("MAN", "");
  const std::string path = Chemin("essai.xpw");
  ASSERT_TRUE(sortie.Ferme(path));
  const std::string octets = Octets(path);
  // 18 bytes cover the first pair only if each accented letter takes one byte: 16 for the quoted
  // fields and the comma, 2 for CR LF.
  EXPECT_EQ(octets.substr(0, 18), "\"TIT\",\"\xE9t\xE9, cru\"\r\n") << "Windows-1252, one byte a letter";
  EXPECT_EQ(octets.substr(octets.size() - 10), "\"MAN\",\"\"\r\n");
  EXPECT_NE(octets.find("\"A = 1;\r\nB = 2;\r\nC = A, B;\""), std::string::npos) << "one pair over three lines";
  std::vector<PaireExpress> paires;
  ASSERT_EQ(LitFichierExpress(path, paires), LectureExpress::Lue);
  ASSERT_EQ(paires.size(), 4u);
  EXPECT_EQ(paires[0].cle, "TIT");
  EXPECT_EQ(paires[0].valeur, "été, cru");
  EXPECT_EQ(paires[1].valeur, "A = 1;\r\nB = 2;\r\nC = A, B;");
  EXPECT_EQ(paires[2].valeur, "X1|X2||");
  EXPECT_EQ(paires[3].cle, "MAN");
  EXPECT_EQ(paires[3].valeur, "");
}

TEST_F(FichierExpressTest, FieldsWithoutQuotesRunToTheCommaOrLineEnd) {
  std::vector<PaireExpress> paires;
  // Unquoted fields are trimmed, a lone LF ends a line as CR LF does, empty lines are skipped, and
  // blanks after a closing quote are ignored.
  ASSERT_TRUE(LitPairesExpress("  OBJ , 12 \n\"DON\",-1\r\n\r\n\"RGO\",\"3>8\"  \r\n", paires));
  ASSERT_EQ(paires.size(), 3u);
  EXPECT_EQ(paires[0].cle, "OBJ");
  EXPECT_EQ(paires[0].valeur, "12");
  EXPECT_EQ(paires[1].valeur, "-1");
  EXPECT_EQ(paires[2].valeur, "3>8");
  paires.clear();
  EXPECT_TRUE(LitPairesExpress("", paires));
  EXPECT_TRUE(paires.empty());
}

TEST_F(FichierExpressTest, AMissingValueAtTheEndFailsAfterThePairsBefore) {
  std::vector<PaireExpress> paires;
  // The key FIC has no value before the text ends. The reader reports failure but leaves the
  // complete pair before it in the list, so callers cannot take a false result to mean an empty
  // list.
  EXPECT_FALSE(LitPairesExpress("\"TIT\",\"a\"\r\n\"FIC\"\r\n", paires));
  ASSERT_EQ(paires.size(), 1u);
  EXPECT_EQ(paires[0].valeur, "a");
}

TEST_F(FichierExpressTest, AFileIsReadWholeWhateverItsLength) {
  SortieExpress sortie;
  const std::string long_(12000, 'x');
  sortie.EcritCleExpress("TTR", long_);
  sortie.EcritCleExpress("CCP0", "Vrai");
  ASSERT_TRUE(sortie.Ferme(Chemin("long.xpw")));
  std::vector<PaireExpress> paires;
  ASSERT_EQ(LitFichierExpress(Chemin("long.xpw"), paires), LectureExpress::Lue);
  ASSERT_EQ(paires.size(), 2u);
  EXPECT_EQ(paires[0].valeur, long_);
  EXPECT_EQ(paires[1].cle, "CCP0");
}

TEST_F(FichierExpressTest, MissingHugeAndUtf8Files) {
  std::vector<PaireExpress> paires;
  EXPECT_EQ(LitFichierExpress(Chemin("absent.xpw"), paires), LectureExpress::Introuvable);
  const std::string enorme = Chemin("enorme.xpw");
  Ecrit(enorme, "");
  // Sets the size without writing any content; one byte over the limit is enough for the file to
  // be refused.
  std::filesystem::resize_file(enorme, TailleMaximaleExpress + 1);
  EXPECT_EQ(LitFichierExpress(enorme, paires), LectureExpress::Inutilisable);
  // A folder exists, so it is reported as unusable and not as missing.
  EXPECT_EQ(LitFichierExpress(dossier_, paires), LectureExpress::Inutilisable);
  // The accented letters take two bytes here, although the writer uses one: the reader accepts
  // both encodings.
  Ecrit(Chemin("utf8.xpw"), "\"TIT\",\"\xC3\xA9t\xC3\xA9\"\r\n");
  ASSERT_EQ(LitFichierExpress(Chemin("utf8.xpw"), paires), LectureExpress::Lue);
  ASSERT_EQ(paires.size(), 1u);
  EXPECT_EQ(paires[0].valeur, "été");
}

TEST_F(FichierExpressTest, ACharacterWithoutWindows1252ByteIsNotSaved) {
  const std::string path = Chemin("polonais.xpw");
  Ecrit(path, "ancien");
  SortieExpress sortie;
  sortie.EcritCleExpress("TIT", "\u0142\u00F3d\u017A");
  EXPECT_FALSE(sortie.Ferme(path));
  // The old content must survive, so a text that cannot be converted has to be detected before the
  // existing file is overwritten.
  EXPECT_EQ(Octets(path), "ancien");
  Ecrit(Chemin("fichier"), "x");
  EXPECT_FALSE(sortie.Ferme(Chemin("fichier") + "/dessous.xpw"));
}

TEST_F(FichierExpressTest, CheckStatesFromValues) {
  struct Cas {
    const char* valeur;
    std::optional<int> etat;
  };
  // Only 0, 1, 2 and the words for false give a state, whatever the case of the letters and the
  // blanks around a digit. The words for true give none, and neither does -1.
  const Cas cas[] = {{"0", 0},         {"1", 1},          {"2", 2},          {" 1 ", 1},
                     {"Faux", 0},      {"FALSE", 0},      {"vrai", {}},      {"True", {}},
                     {"-1", {}},       {"9", {}},         {"", {}},          {"oui", {}},
                     {"1.5", {}}};
  for (const Cas& c : cas) EXPECT_EQ(EtatCaseExpress(c.valeur), c.etat) << c.valeur;
}

TEST_F(FichierExpressTest, KeyIndexIsTheLastDigit) {
  // Only the final character counts: "LGN12" gives 2, not 12, and a key without a digit at its end
  // gives 0.
  EXPECT_EQ(IndexCleExpress("LGN12"), 2);
  EXPECT_EQ(IndexCleExpress("OLB0"), 0);
  EXPECT_EQ(IndexCleExpress("CST2"), 2);
  EXPECT_EQ(IndexCleExpress("LGNx"), 0);
}

TEST_F(FichierExpressTest, TheCommandFileTakesTheStem) {
  EXPECT_EQ(CheminCommandesExpress("/d/essai.xpw", ".xpw", ".zep"), "/d/essai-XPW.ZEP");
  // The extension is matched with its case, so ".XPW" remains in the stem. Repeated ".xpw" endings
  // are all removed, and the new ending is written in capitals.
  EXPECT_EQ(CheminCommandesExpress("/d/essai.XPW", ".xpw", ".zep"), "/d/essai.XPW-XPW.ZEP");
  EXPECT_EQ(CheminCommandesExpress("/d/essai.xpw.xpw", ".xpw", ".zep"), "/d/essai-XPW.ZEP");
  EXPECT_EQ(SoucheExpress("/d/essai.xpw.xpw", ".xpw"), "/d/essai");
}

// Mutated files: the reader ends on every one of them.
TEST_F(FichierExpressTest, MutatedTextsNeverHangTheReader) {
  std::string base;
  for (const char* cle : {"TIT", "FIC", "OBJ", "TTR", "DI1", "CST1", "FRE"})
    base += TextePaireExpress(cle, std::string("v,\r\n|") + cle);
  // The fixed seed gives the same 2000 texts on every run, so a failure can be repeated.
  std::mt19937 alea(47);
  // An array of single characters, not a string: sizeof counts its eight elements, and the zero
  // character is one that can be inserted.
  const char jeu[] = {'"', ',', '\r', '\n', ' ', 'A', '|', '\0'};
  for (int essai = 0; essai < 2000; ++essai) {
    std::string t = base;
    const int n = 1 + int(alea() % 6);
    for (int k = 0; k < n; ++k) {
      const size_t pos = alea() % t.size();
      switch (alea() % 3) {
        case 0: t[pos] = jeu[alea() % sizeof jeu]; break;
        case 1: t.erase(pos, 1 + alea() % 4); break;
        default: t.insert(pos, 1, jeu[alea() % sizeof jeu]); break;
      }
      // The next round takes a remainder by the size, so the text must not become empty.
      if (t.empty()) t = "\"";
    }
    std::vector<PaireExpress> paires;
    // The result is not checked, because damaged texts may be read or refused. What matters is
    // that the call returns and that it does not produce more pairs than there are characters.
    LitPairesExpress(t, paires);
    EXPECT_LE(paires.size(), t.size());
  }
}

}  // namespace
