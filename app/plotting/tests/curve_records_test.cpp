/*
 * Writes curve records to files in a temporary folder and reads them back. EcritFichierCourbes
 * takes over the records of a source file and adds one; ListeCourbes gives each record's caption
 * and position, and LitCourbe uses that position to read one whole record. The tests follow this
 * chain with awkward texts, long, damaged and empty files and a write cut short, and reach the raw
 * bytes through Lit and Ecrit, which bypass the record code. The last test handles captions alone,
 * with no file.
 */
#include "app/plotting/curve_records.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/plotting/tests/file_size_limit.h"

namespace {

std::string Lit(const std::string& path) {
  // Binary mode keeps the CRLF pairs that Lignes counts. A file that cannot be opened gives an
  // empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Ecrit(const std::string& path, const std::string& octets) {
  // The temporary stream closes at the end of the statement, so the file is complete on return;
  // earlier content is replaced.
  std::ofstream(path, std::ios::binary) << octets;
}

EnregistrementCourbe Exemple(const std::string& legende) {
  EnregistrementCourbe e;
  e.Numero = 4;
  e.Legende = legende;
  e.Code = "nor";
  e.De = "-4.00";
  e.A = "4.00";
  e.MaxiOrd = "39.8942";
  e.Hauteur = "4.0";
  e.Largeur = "6.0";
  for (int i = 0; i <= 5; ++i) e.Etiquettes[size_t(i)] = "étiquette " + std::to_string(i);
  e.Zero = 1;
  for (int i = 1; i <= 6; ++i) e.Lignes[size_t(i)] = {int16_t(i % 2), "t" + std::to_string(i), std::to_string(i)};
  for (int i = 1; i <= 16; ++i) {
    e.Valeurs[size_t(i)] = i - 8.5;
    // The round trip is checked with EXPECT_EQ, so the written digits must restore the exact
    // double. 1e-05 and -1.5e20 try very small and very large values; multiples of 0.25 are short
    // decimals.
    e.ValeursAjoutee[size_t(i)] = i == 1 ? 1e-05 : i == 2 ? -1.5e20 : i * 0.25;
  }
  e.MarqueLimites = 1;
  return e;
}

size_t Lignes(const std::string& octets) {
  size_t n = 0;
  for (size_t p = octets.find("\r\n"); p != std::string::npos; p = octets.find("\r\n", p + 2)) ++n;
  return n;
}

class CurveRecords : public ::testing::Test {
 protected:
  std::string Chemin(const std::string& nom) const { return dossier_.filePath(QString::fromStdString(nom)).toStdString(); }
  QTemporaryDir dossier_;
};

TEST_F(CurveRecords, HostileTextsComeBackWholeAndEveryRecordKeepsItsLines) {
  const std::string longue(2000, 'x');
  const std::string legendes[] = {"1 - \"Normale\", a, b", "2 - deux\r\nlignes\rici\nfin", "3 - ¤a}2{i@x{y\\it#n " + longue};
  // A CRLF pair, a lone CR and a lone LF each come back as one space; quotes and commas are
  // unchanged.
  const std::string lues[] = {legendes[0], "2 - deux lignes ici fin", legendes[2]};
  const std::string path = Chemin("courbes.dis");
  EnregistrementCourbe dernier;
  for (const std::string& l : legendes) {
    dernier = Exemple(l);
    dernier.Etiquettes[1] = "\"x\", y\r\nz";
    dernier.Lignes[2].Texte = "a,\"b\"\r\n";
    dernier.CodeAjoutee = "Bêta";
    dernier.Ajoutee = -1;
    // With the same path as target and source, each call adds a record after those already there.
    ASSERT_TRUE(EcritFichierCourbes(path, path, &dernier));
  }
  const std::string octets = Lit(path);
  // Each record takes 52 lines whatever breaks its texts held; a CRLF written as is would raise
  // the count.
  EXPECT_EQ(Lignes(octets), 3u * 52);
  EXPECT_NE(octets.find("\"1 - \"\"Normale\"\", a, b\""), std::string::npos);
  // Windows-1252 on disk: "é" is the byte E9.
  EXPECT_NE(octets.find("\"\xE9tiquette 0\""), std::string::npos);

  const auto liste = ListeCourbes(path, 1000);
  ASSERT_EQ(liste.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(liste[k].Legende, lues[k]) << k;
  EXPECT_EQ(liste[0].Position, 1);

  const EnregistrementCourbe r = LitCourbe(path, liste[2].Position);
  EXPECT_EQ(r.Numero, 4);
  EXPECT_EQ(r.Legende, legendes[2]);
  EXPECT_EQ(r.Code, "nor");
  EXPECT_EQ(r.Code2, "");
  EXPECT_EQ(r.CodeAjoutee, "Bêta");
  EXPECT_EQ(r.De, "-4.00");
  EXPECT_EQ(r.A, "4.00");
  EXPECT_EQ(r.MaxiOrd, "39.8942");
  EXPECT_EQ(r.Hauteur, "4.0");
  EXPECT_EQ(r.Largeur, "6.0");
  EXPECT_EQ(r.Etiquettes[0], "étiquette 0");
  EXPECT_EQ(r.Etiquettes[1], "\"x\", y z");
  EXPECT_EQ(r.Zero, 1);
  EXPECT_EQ(r.Lignes[2].Texte, "a,\"b\" ");
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(r.Lignes[size_t(i)].Coche, i % 2);
    EXPECT_EQ(r.Lignes[size_t(i)].Valeur, std::to_string(i));
  }
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(r.Valeurs[size_t(i)], i - 8.5);
    EXPECT_EQ(r.ValeursAjoutee[size_t(i)], i == 1 ? 1e-05 : i == 2 ? -1.5e20 : i * 0.25);
  }
  EXPECT_EQ(r.MarqueLimites, 1);
  EXPECT_EQ(r.Ajoutee, -1);
}

TEST_F(CurveRecords, AtMostTheMaximumIsListed) {
  std::string octets;
  for (int k = 1; k <= 1001; ++k) octets += vb::ToWindows1252(TexteEnregistrement(Exemple(std::to_string(k) + " - N")));
  const std::string path = Chemin("grand.dis");
  Ecrit(path, octets);
  const auto liste = ListeCourbes(path, 1000);
  ASSERT_EQ(liste.size(), 1000u);
  EXPECT_EQ(liste.back().Legende, "1000 - N");
  // Index 999 is the 1000th record, the last one listed; its position must still lead to the right
  // place.
  EXPECT_EQ(LitCourbe(path, liste[999].Position).Legende, "1000 - N");
}

TEST_F(CurveRecords, UnreadableFilesRaiseAnError) {
  const std::string un = vb::ToWindows1252(TexteEnregistrement(Exemple("1 - N")));
  // A whole record followed by half of one: the good first record must not hide the cut second.
  std::string coupe = un + un.substr(0, un.size() / 2);
  // The fixed seed gives the same bytes on each run.
  std::mt19937 g(29);
  std::string hasard(1 << 16, '\0');
  for (char& c : hasard) c = static_cast<char>(g());
  const std::pair<const char*, std::string> cas[] = {
      {"vide", ""}, {"coupe", coupe}, {"hasard", hasard}, {"ligne", std::string(1 << 20, '7')},
      {"texte", std::string(1 << 20, 'a')}, {"guillemet", "\"" + std::string(1 << 20, 'a')}};
  for (const auto& [nom, octets] : cas) {
    const std::string path = Chemin(nom);
    Ecrit(path, octets);
    bool leve = false;
    try {
      // An empty file gives an empty list, which the dialog refuses.
      leve = ListeCourbes(path, 1000).empty();
    } catch (const vb::RuntimeError&) {
      leve = true;
    }
    EXPECT_TRUE(leve) << nom;
  }
  EXPECT_THROW(ListeCourbes(Chemin("absent.dis"), 1000), vb::RuntimeError);
}

TEST_F(CurveRecords, AFailedWriteLeavesTheFileAsItWas) {
  const std::string path = Chemin("courbes.dis");
  for (const char* l : {"1 - a", "2 - b"}) {
    const EnregistrementCourbe e = Exemple(l);
    ASSERT_TRUE(EcritFichierCourbes(path, path, &e));
  }
  const std::string avant = Lit(path);
  const EnregistrementCourbe e = Exemple("3 - c");
  {
    // Room for the old records and part of the new one.
    LimiteTailleFichiers limite(avant.size() + 300);
    EXPECT_FALSE(EcritFichierCourbes(path, path, &e));
  }
  EXPECT_EQ(Lit(path), avant);
  // One entry, the file itself: the failed write leaves no partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_.path().toStdString()), {}), 1);
  // The limit went out of scope with the block above, so the same record can now be written.
  ASSERT_TRUE(EcritFichierCourbes(path, path, &e));
  EXPECT_EQ(ListeCourbes(path, 1000).size(), 3u);
}

TEST_F(CurveRecords, ASaveTakesTheSourceRecordsThenTheShownCurve) {
  const std::string memoire = Chemin("ZEPTEMPO.dis"), cible = Chemin("cible.dis");
  const EnregistrementCourbe a = Exemple("1 - a"), b = Exemple("2 - b");
  ASSERT_TRUE(EcritFichierCourbes(memoire, memoire, &a));
  // The target's old content is not a record and must be replaced, neither kept nor parsed.
  Ecrit(cible, "ancien");
  ASSERT_TRUE(EcritFichierCourbes(cible, memoire, &b));
  const auto liste = ListeCourbes(cible, 1000);
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0].Legende, "1 - a");
  EXPECT_EQ(liste[1].Legende, "2 - b");
  EXPECT_EQ(ListeCourbes(memoire, 1000).size(), 1u);
}

TEST(CurveCaptions, NumberedAndWithoutTheAddedCurve) {
  // The new number replaces what stands before " - "; a caption without that separator just gets
  // the number in front.
  EXPECT_EQ(LegendeNumerotee(3, "2 - Normale"), "3 - Normale");
  EXPECT_EQ(LegendeNumerotee(3, "Normale"), "3Normale");
  EXPECT_EQ(LegendeNumerotee(1, "7 - Normale"), "1 - Normale");
  const std::pair<std::string, std::string> sans[] = {
      {"1 - Bêta \u2013 2 distributions", "1 - Bêta"},
      {"1 - Bêta", "1 - Bêta"},
      {"é\u2013 2 distributions", "é\u2013 2 distributions"},
      {"1 - Bêta\u2013 2 distributions", "1 - Bêt"},
  };
  // The caption is cut at the dash together with the one character before it, space or not, so
  // "Bêta" directly followed by the dash ends as "Bêt". With the dash as second character the
  // caption stays whole.
  for (const auto& [avec, attendu] : sans) EXPECT_EQ(LegendeSansAjout(avec), attendu) << avec;
}

}  // namespace
