#include "app/data/data_format.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/platform/runtime/runtime_error.h"
#include "testing/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

struct Split {
  std::vector<std::string> fields;
  int16_t nombre = -7, erreur = 0;
  AvisDecoupage avis = AvisDecoupage::Aucun;
};

Split Decoupe(std::string line, int16_t debut = 1) {
  Split s;
  Chaine_Objets(line, debut, s.nombre, s.erreur, s.fields, s.avis);
  return s;
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class TempFolder : public ::testing::Test {
 protected:
  TemporaryFolder temporary{"tarvo-format"};
  const fs::path folder = temporary.path();
};


TEST(FieldSplitter, CasesOfTheFormat) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
    int16_t erreur;
    AvisDecoupage avis;
  };
  const Case cases[] = {
      {"1,5", {"1", "5"}, 0, AvisDecoupage::Aucun},
      {"'a b' 3", {"'a b'", "3"}, 0, AvisDecoupage::Aucun},
      {"'l''eau froide' 3 'x y' 'a''b c'", {"'l''eau froide'", "3", "'x y'", "'a''b c'"}, 0, AvisDecoupage::Aucun},
      {"'it''s' 4", {"'it''s'", "4"}, 0, AvisDecoupage::Aucun},
      {"12 'ab'", {"12", "'ab'"}, 0, AvisDecoupage::Aucun},
      {"12 'ab", {"12", "'ab"}, 0, AvisDecoupage::Aucun},
      {"'abc, 12 'ab", {"'abc 12 '", "b"}, 0, AvisDecoupage::Aucun},  // the character after a closing quote is skipped
      {"1\t2 ,\t 3  4\r\n", {"1", "2", "3", "4"}, 0, AvisDecoupage::Aucun},
      {"'ab cd", {}, -1, AvisDecoupage::ApostrophesNonEquilibrees},
      {"1 'abc 2", {"1"}, -1, AvisDecoupage::ApostrophesNonEquilibrees},
      {"x'a b' 7", {"'a b'", "7"}, 0, AvisDecoupage::Aucun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Split s = Decoupe(c.line);
    EXPECT_EQ(s.erreur, c.erreur);
    EXPECT_EQ(s.avis, c.avis);
    if (c.erreur == 0) {
      EXPECT_EQ(s.fields, c.fields);
      EXPECT_EQ(s.nombre, int16_t(c.fields.size()));
    } else {
      EXPECT_EQ(s.nombre, -7);  // Nombre is left as it was
    }
  }
  EXPECT_EQ(Decoupe("'l''eau froide' 3").fields[0].size(), 15u);
}

TEST(FieldSplitter, BlankLinesStartPositionAndNormalisedLine) {
  for (const char* blank : {"", "     "}) {
    Split s;
    s.fields = {"kept"};
    std::string line = blank;
    Chaine_Objets(line, 1, s.nombre, s.erreur, s.fields, s.avis);
    EXPECT_EQ(s.erreur, 1);
    EXPECT_EQ(s.nombre, -7);
    EXPECT_EQ(s.fields, std::vector<std::string>{"kept"});
  }
  Split s;
  s.fields = {"a", "b", "c", "d", "e", "f", "g", "h"};
  std::string line = "  7,   8  ";
  Chaine_Objets(line, 5, s.nombre, s.erreur, s.fields, s.avis);
  EXPECT_EQ(s.nombre, 6);
  EXPECT_EQ(s.fields, (std::vector<std::string>{"a", "b", "c", "d", "7", "8"}));
  EXPECT_EQ(line, "7 8");
  EXPECT_EQ(Decoupe("9", 0).nombre, 1);
}

TEST(FieldSplitter, NoFreeMarkerIsADataError) {
  std::string line = "'a b' ";
  for (int code = 0xC8; code <= 0xFA; ++code) {  // È to ú, codes 200 to 250 of the code page
    line += char(0xC0 | (code >> 6));
    line += char(0x80 | (code & 0x3F));
  }
  Split s = Decoupe(line);
  EXPECT_EQ(s.erreur, -1);
  EXPECT_EQ(s.avis, AvisDecoupage::ErreurDonnees);
  EXPECT_EQ(Decoupe(line.substr(0, line.size() - 2)).erreur, 0);  // ú is free
}

TEST(SubjectReader, SubjectsOverLinesAndTheirEnds) {
  const std::string two = "1 2 3 4 5 6 7 8 9 10\r\n11 12 13 14 15 16 17 18 19 20\r\n21 22 23 24 25\n";
  SujetsLus n20 = LitSujets(two, 20);
  ASSERT_EQ(n20.sujets.size(), 1u);  // the third line starts a subject it cannot finish
  EXPECT_EQ(n20.sujets[0].back(), "20");
  SujetsLus n15 = LitSujets(two, 15);
  ASSERT_EQ(n15.sujets.size(), 1u);
  EXPECT_EQ(n15.sujets[0].back(), "15");  // 16 to 20 are dropped
  SujetsLus n5 = LitSujets(two, 5);
  ASSERT_EQ(n5.sujets.size(), 3u);
  EXPECT_EQ(n5.sujets[1], (std::vector<std::string>{"11", "12", "13", "14", "15"}));
  EXPECT_EQ(n5.sujets[2][0], "21");

  SujetsLus mixed = LitSujets("1 2 3\r\n\r\n4 5 6\r\n'x 7\r\n8\r\n", 2);
  ASSERT_EQ(mixed.sujets.size(), 2u);
  EXPECT_EQ(mixed.sujets[1], (std::vector<std::string>{"4", "5"}));
  // The refused line adds nothing; the lone 8 is an incomplete last subject.
  EXPECT_EQ(mixed.avis, std::vector<AvisDecoupage>{AvisDecoupage::ApostrophesNonEquilibrees});
  EXPECT_TRUE(LitSujets("1 2", 0).sujets.empty());
}

TEST(SubjectReader, MutatedLinesNeverCrashOrHang) {
  std::mt19937 gen(40);
  const std::string alphabet = "0123456789 ,'\t\r\n;.-+Eé\xC8";
  const std::string seeds[] = {"'l''eau froide' 3 'x y' 'a''b c'", "1 2 3\r\n4 5 6\r\n", "12 'ab", "'a b' 3"};
  for (int round = 0; round < 3000; ++round) {
    std::string line = seeds[round % 4];
    for (int k = 0, edits = 1 + int(gen() % 6); k < edits; ++k) {
      size_t at = line.empty() ? 0 : gen() % line.size();
      switch (gen() % 3) {
        case 0: line.insert(at, 1, alphabet[gen() % alphabet.size()]); break;
        case 1: if (!line.empty()) line.erase(at, 1); break;
        default: if (!line.empty()) line[at] = alphabet[gen() % alphabet.size()];
      }
    }
    Split s = Decoupe(line, int16_t(gen() % 40));
    EXPECT_LE(s.nombre, 40 + int16_t(line.size()));
    SujetsLus lus = LitSujets(line + "\n" + line, 1 + int(gen() % 4));
    for (const auto& sujet : lus.sujets) EXPECT_FALSE(sujet.empty());
  }
}

// Lines no data file should hold: positions past the 16-bit count are a data
// error with the fields before them kept, never a wrapped count; each line is
// read in one sweep (200,000 fields, 100,000 doubled apostrophes).
TEST(FieldSplitter, HostileLines) {
  const auto fields = [](int n, const std::string& field) {
    std::string line;
    line.reserve(size_t(n) * (field.size() + 1));
    for (int k = 0; k < n; ++k) line += field + ' ';
    return line;
  };
  const struct {
    std::string line;
    int16_t debut, erreur, nombre;
    AvisDecoupage avis;
    size_t kept;
  } cases[] = {
      {fields(32767, "7"), 1, 0, 32767, AvisDecoupage::Aucun, 32767},
      {fields(32768, "7"), 1, -1, -7, AvisDecoupage::ErreurDonnees, 32767},
      {fields(65537, "7"), 1, -1, -7, AvisDecoupage::ErreurDonnees, 32767},
      {fields(200000, "12.5"), 1, -1, -7, AvisDecoupage::ErreurDonnees, 32767},
      {fields(800, "'a b'"), 32000, -1, -7, AvisDecoupage::ErreurDonnees, 32767},
      {fields(767, "'a b'"), 32001, 0, 32767, AvisDecoupage::Aucun, 32767},
      {"'a" + std::string(200000, '\'') + " x'", 1, 0, 1, AvisDecoupage::Aucun, 1},
      {std::string(1 << 20, '9'), 1, 0, 1, AvisDecoupage::Aucun, 1},
      {std::string(1 << 20, ','), 1, 0, 0, AvisDecoupage::Aucun, 0},
  };
  for (const auto& c : cases) {
    const Split s = Decoupe(c.line, c.debut);
    EXPECT_EQ(s.erreur, c.erreur) << c.line.substr(0, 20);
    EXPECT_EQ(s.nombre, c.nombre) << c.line.substr(0, 20);
    EXPECT_EQ(s.avis, c.avis) << c.line.substr(0, 20);
    EXPECT_EQ(s.fields.size(), c.kept) << c.line.substr(0, 20);
  }
  EXPECT_EQ(Decoupe("'a" + std::string(200000, '\'') + " x'").fields[0].size(), 200000u + 5);

  // A refused line gives no subject and its message; a subject never gets
  // past what the count holds.
  SujetsLus wide = LitSujets(fields(65537, "1") + "\r\n1 2 3\r\n", 3);
  ASSERT_EQ(wide.sujets.size(), 1u);
  EXPECT_EQ(wide.sujets[0], (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(wide.avis, std::vector<AvisDecoupage>{AvisDecoupage::ErreurDonnees});
  SujetsLus over = LitSujets(fields(30000, "1") + "\r\n" + fields(30000, "2") + "\r\n", 40000);
  EXPECT_TRUE(over.sujets.empty());
  EXPECT_EQ(over.avis, std::vector<AvisDecoupage>{AvisDecoupage::ErreurDonnees});
}

TEST_F(TempFolder, WindowsAndUtf8TextsReadAlikeAndAreWrittenAsWindows1252) {
  const std::string cp1252 = "'caf\xE9' 1\r\n2 3\r\n";
  Put(folder / "a.don", cp1252);
  Put(folder / "b.don", "'café' 1\n2 3\n");
  EXPECT_EQ(LitTexteDonnees((folder / "a.don").string()), "'café' 1\r\n2 3\r\n");
  EXPECT_EQ(LitTexteDonnees((folder / "b.don").string()), "'café' 1\r\n2 3\r\n");
  ASSERT_TRUE(EcritTexteDonnees((folder / "c.don").string(), "'café' 1\n2 3\r\n"));
  EXPECT_EQ(Bytes(folder / "c.don"), cp1252);
  ASSERT_TRUE(EcritTexteDonnees((folder / "d.don").string(), "€"));
  EXPECT_EQ(Bytes(folder / "d.don"), "\x80");
  // A character the code page lacks: refused, and the file there is kept.
  EXPECT_FALSE(EcritTexteDonnees((folder / "c.don").string(), "中 1"));
  EXPECT_EQ(Bytes(folder / "c.don"), cp1252);
  EXPECT_FALSE(EncodableWindows1252("a\xFF"));
  try {
    LitTexteDonnees((folder / "none.don").string());
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), vb::err::FileNotFound);
  }
}

TEST_F(TempFolder, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  Put(folder / "plain", "x");
  try {
    EcritTexteDonnees((folder / "plain" / "below.don").string(), "1");
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), vb::err::PathNotFound);
  }
  fs::create_directory(folder / "target.don");  // a folder where the file should go
  EXPECT_THROW(EcritTexteDonnees((folder / "target.don").string(), "1"), vb::RuntimeError);
  EXPECT_TRUE(fs::is_directory(folder / "target.don"));
  Put(folder / "kept.don", "old");
  chmod((folder / "kept.don").c_str(), 0640);
  ASSERT_TRUE(EcritTexteDonnees((folder / "kept.don").string(), "new"));
  EXPECT_EQ(Bytes(folder / "kept.don"), "new");
  EXPECT_EQ(fs::status(folder / "kept.don").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  int files = 0;
  for (auto& entry : fs::directory_iterator(folder)) files += entry.path().filename().string()[0] == '.';
  EXPECT_EQ(files, 0);
}

}  // namespace
