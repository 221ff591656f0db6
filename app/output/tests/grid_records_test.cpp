/*
 * Follows a results file from its bytes to the grids: the fixture writes the text in the engine's
 * layout, the reader turns it into records, and the builders turn those into rows. The tests cover
 * the fields and corrections of intact records, a field that is no number, and randomly damaged
 * files. Others check the titles made from headings, the limit on rows and the last colouring
 * pass. Reading goes through numbered files that the whole process shares, so they are closed
 * after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/output/result_grids.h"
#include "app/output/tests/grid_fixture.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/runtime_error.h"
#include "testing/temporary_folder.h"

using namespace grille_test;

namespace {

// Gives each test its own folder with a single file in it.
class GridRecords : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so no numbered file is still open when the temporary
  // folder goes.
  void TearDown() override { vb::CloseAll(); }
  // Every call overwrites the same file. The stream is a temporary that ends with its statement,
  // so the bytes are flushed before the path is returned; binary mode keeps the "\r\n" pairs as
  // they are.
  std::string Write(const std::string& bytes) const {
    const std::string path = folder_ + "/r.bay";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Must stay declared before folder_, which is initialised from it.
  TemporaryFolder temporary_{"tarvo_grid"};
  const std::string folder_ = temporary_.string();
};

TEST_F(GridRecords, RecordsInTheEnginesLayout) {
  Valeurs a;
  a.qG = 2;
  a.qO = 3;
  a.C = 1;
  a.nu = 12.5;
  Valeurs b;
  b.E = 0;
  b.V = "&d";
  b.d = -0.25;
  // The stray first line has to be skipped. The second heading has a correction but no "@" record,
  // and the third has a record without corrections.
  const std::string file = "a stray line\r\n" + Probleme(1, "T1 title") + Comparaison(1, "A1 first:part") +
                           Record(1, a) + Correction("%anova ", {1, 2, 3, 4, 5, 6, 7, 0.5}) +
                           Correction("%gg ", {1.5, 2.5, 0.25}, 2) + Correction("%hf ", {1.75, 2.75, -1}, 2) +
                           Correction("%#s ", {2, 30, 4.5, 0.01}) + Record(2, b) + Comparaison(2, "B2 second") +
                           Correction("%gg ", {1, 2, 0.5}) + Comparaison(3, "C3 third") + Record(3, Valeurs{});
  const auto records = LitEnregistrementsGrille(Write(file));
  // Two "@" records under the first heading, the second heading alone, and the record under the
  // third.
  ASSERT_EQ(records.size(), 4u);

  const EnregistrementGrille& r = records[0];
  EXPECT_TRUE(r.apresProbleme);
  EXPECT_EQ(r.entete, "&001A1 first:part");
  ASSERT_TRUE(r.avecNombres);
  EXPECT_EQ(r.R, 1);
  EXPECT_EQ(r.C, 1);
  EXPECT_EQ(r.V, "SCORE");
  EXPECT_DOUBLE_EQ(r.nu, 12.5);
  // q is qG · qO = 2 · 3 = 6, and nuPrime is nu · qO = 12.5 · 3 = 37.5.
  EXPECT_EQ(r.q(), 6);
  EXPECT_DOUBLE_EQ(r.nuPrime(), 37.5);
  ASSERT_TRUE(r.gg && r.hf && r.scheffe);
  EXPECT_DOUBLE_EQ(r.gg->dl2, 2.5);
  // A negative p is handed on as read, not turned into a missing correction.
  EXPECT_DOUBLE_EQ(r.hf->p, -1);
  EXPECT_DOUBLE_EQ(r.scheffe->F, 4.5);
  EXPECT_FALSE(r.scheffeGg);

  // No header lines: the heading before; corrections are each record's own.
  EXPECT_EQ(records[1].entete, "&001A1 first:part");
  EXPECT_FALSE(records[1].apresProbleme);
  EXPECT_EQ(records[1].V, "&d");
  EXPECT_DOUBLE_EQ(records[1].d, -0.25);
  EXPECT_FALSE(records[1].gg);
  EXPECT_FALSE(records[1].scheffe);

  // A heading followed by corrections has no numbers; its corrections are read.
  EXPECT_EQ(records[2].entete, "&002B2 second");
  EXPECT_FALSE(records[2].avecNombres);
  ASSERT_TRUE(records[2].gg);
  EXPECT_DOUBLE_EQ(records[2].gg->p, 0.5);
  EXPECT_EQ(records[3].entete, "&003C3 third");
  EXPECT_EQ(records[3].R, 3);
}

TEST_F(GridRecords, AValueThatIsNoNumberEndsTheReading) {
  std::string record = Record(1, Valeurs{});
  // The first match is the field of d = 2. It gives way to a word padded with blanks, so the line
  // still has its layout and only the conversion can fail.
  record.replace(record.find("0.20000000000000D+01"), 20, "deux                ");
  const std::string path = Write(Comparaison(1, "A1 x") + record);
  try {
    LitEnregistrementsGrille(path);
    FAIL() << "no error";
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.number(), vb::err::TypeMismatch);
  }
  // Closed on the way out: the file opens again.
  EXPECT_THROW(LitEnregistrementsGrille(Write(Comparaison(1, "A1 x"))), vb::RuntimeError);
}

// Damaged files: every build ends, with its rows or with a run-time error.
TEST_F(GridRecords, DamagedFilesEndEveryBuild) {
  Valeurs occasions;
  occasions.qO = 3;
  occasions.C = 1;
  const std::string file = Probleme(1, "T1 title") + Comparaison(1, "A1 first") + Record(1, Valeurs{}) +
                           Record(2, occasions) + Correction("%gg ", {1.5, 2.5, 0.25}, 2) +
                           Correction("%#s ", {2, 30, 4.5, 0.01}) + Comparaison(2, "B2 second") +
                           Correction("%hf ", {1, 2, 0.5});
  // Characters that mark records, separate fields or form numbers, so that the damage hits the
  // structure. The array has no terminating zero, hence sizeof is the number of choices.
  const char pieces[] = {'@', '&', 'P', '%', '\r', '\n', ',', ' ', 'D', '-', '9', '.', 'x', '"'};
  // The fixed seed gives the same damaged files on every run.
  std::mt19937 random(48);
  ContexteGrille ctx;
  ctx.TestSignification = [](double, double, double, double, double, int16_t) { return 0.5; };
  for (int run = 0; run < 300; ++run) {
    std::string damaged = file;
    for (int k = 0; k < 3; ++k) {
      // Three erasures take at most 60 characters from a much longer text, so the modulus is never
      // zero. An erasure that reaches past the end is cut there by std::string.
      const size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0: damaged[at] = pieces[random() % sizeof pieces]; break;
        case 1: damaged.erase(at, 1 + random() % 20); break;
        default: damaged.insert(at, 1, pieces[random() % sizeof pieces]);
      }
    }
    // Only the run-time error is accepted; an exception of another type leaves the block and fails
    // the test.
    try {
      const auto records = LitEnregistrementsGrille(Write(damaged));
      ConstruitGrilleResume(records, ctx, OptionsResume{});
      ConstruitGrilleAnova(records, ctx, OptionsAnova{});
      ConstruitGrilleBayes(records, ctx, OptionsBayes{});
    } catch (const vb::RuntimeError&) {
    }
  }
}

// The code between the number and the first blank moves into brackets at the end. With true as
// second argument, ":" becomes "]" and "&" becomes "¤". A heading without a blank after its code
// is an error, while an empty title is not.
TEST(GridTitles, TitleTextOfAHeading) {
  EXPECT_EQ(TitreGroupe("&001A1 first:part", false), "first:part [A1]");
  EXPECT_EQ(TitreGroupe("&001A1 first:part&a", true), "first] part¤a [A1]");
  EXPECT_EQ(TitreGroupe("&001A1 ", true), " [A1]");
  EXPECT_THROW(TitreGroupe("&001A1", true), vb::RuntimeError);
  EXPECT_EQ(PremiereMajuscule("écart-type"), "Écart-type");
}

TEST(GridModel, RowsBeyondTheLimitAndTheFinalColouring) {
  GrilleResultats grid;
  // A new grid already holds row 0, so the loop brings it to kLignesGrilleMax + 1 rows. The
  // refused row must leave that count unchanged.
  for (int i = 0; i < kLignesGrilleMax; ++i) grid.Ajoute({"a", "b", "c"}, 1);
  EXPECT_THROW(grid.Ajoute({"a"}), vb::RuntimeError);
  EXPECT_EQ(grid.Lignes(), kLignesGrilleMax + 1);
  // A build that needs one row more ends with the error.
  EnregistrementGrille r;
  r.entete = "&001A1 first";
  r.avecNombres = true;
  r.variables1 = 1;
  r.qG = r.qO = 1;
  r.e = 1;
  OptionsBayes effets;
  // With the effect alone, each of these records makes exactly one row, so the number of records
  // sets the number of rows.
  effets.effetCalibre = effets.seuil = effets.intervalle = effets.notable = effets.negligeable = false;
  ContexteGrille ctx;
  EXPECT_EQ(ConstruitGrilleBayes(std::vector<EnregistrementGrille>(kLignesGrilleMax, r), ctx, effets).Lignes(),
            kLignesGrilleMax + 1);
  EXPECT_THROW(ConstruitGrilleBayes(std::vector<EnregistrementGrille>(kLignesGrilleMax + 1, r), ctx, effets),
               vb::RuntimeError);

  GrilleResultats g;
  g.Ajoute({"x", "y", "blue"});
  g.Colore(1, 0, 9, kBleuGrille);
  g.Ajoute({"x", "y", "text"});
  g.Ajoute({"x", "y", ""});
  g.Ajoute({"x", "y", "pale"});
  g.Colore(4, 2, 2, kBleuPaleGrille);
  // Only a cell of column 2 that has text and no background yet turns cyan; coloured cells keep
  // their colour and empty ones stay at 0.
  g.ColorationFinale();
  EXPECT_EQ(g.Cellule(1, 2).fond, kBleuGrille);
  EXPECT_EQ(g.Cellule(2, 2).fond, kCyanGrille);
  EXPECT_EQ(g.Cellule(3, 2).fond, 0);
  EXPECT_EQ(g.Cellule(4, 2).fond, kBleuPaleGrille);
}

}  // namespace
