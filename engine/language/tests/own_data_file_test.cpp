/*
 * Checks the program's own table file from both sides: the exact bytes that GmpEcr writes, and the
 * object table that a run holds after reading such a file. The writing tests fill the shared tarvo
 * tables by hand, write on unit 9 and compare the bytes with records built by Fields. The reading
 * tests run whole command texts, with DataStage hooked in ahead of GmpRun to copy the table into
 * the global list tables. Both that list and categoriesAdded outlive a run, so a test clears them
 * between runs when it must look at the later run alone. Damaged files are made by cutting or
 * altering a good one.
 */
#include "engine/language/own_data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/language/data_stage_director.h"
#include "engine/language/data_stage_run.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/settings.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/own_data_file_fixture.h"
#include "engine/language/tests/run_fixture.h"
#include "engine/runtime/units.h"

namespace {

using std::int32_t;
using tarvo::EngineLanguage;
using tarvo::testing::Fields;
using tarvo::testing::TableSeen;

// Serves as the missing code and, with either sign, as the limit of an object that has none: the
// default minimum is -kMiss and the default maximum is kMiss. It also closes the list of class
// bounds in ThreeObjects.
constexpr double kMiss = 1e306;

// Builds the first two records of a file. Each record takes 8 bytes beyond its contents, so the
// header fills 72 + 8 = 80 bytes and the version record 8 + 8 + 5 * 4 + 8 = 44; the cuts in
// VersionsAndDamagedFiles count on these lengths. Changing version or realBytes gives a file that
// the program must refuse.
std::string Head(const std::string& header, std::string_view version = "PGMF2.0", int32_t realBytes = 8) {
  return Fields().t(header, 72).record() + Fields().t(version, 8).d({kMiss}).i({1, 2, realBytes, 11, 3}).record();
}

// A table of n objects as the director builds it, with default entries.
void FreshTable(int32_t n) {
  // Set before GmpDef, which is not passed the missing code, although the defaults expected after
  // it contain this value.
  tarvo::runValues.missingCode = kMiss;
  tarvo::datcnt.nobjin = tarvo::datcnt.nobsum = tarvo::datcnt.nobj = n;
  tarvo::datcnt.nresv = 3;
  tarvo::datcnt.ntemp = 20;
  tarvo::datcnt.lastrs = n + 3;
  tarvo::datcnt.ntot = n + 23;
  tarvo::datcnt.labobj = tarvo::datcnt.frqobj = 0;
  const auto size = static_cast<std::size_t>(n) + 1;
  // The tables count from 1 and leave slot 0 unused. Names need n objects + 3 + 20 further entries
  // + slot 0 = n + 24 places, while the tables held per object need n + 1.
  tarvo::vnom.assign(static_cast<std::size_t>(n) + 24, tarvo::MakeName(""));
  for (auto* a : {&tarvo::xmis, &tarvo::xmin, &tarvo::xmax}) a->assign(size, 0.0);
  for (auto* a : {&tarvo::vuse, &tarvo::vsav, &tarvo::valpha, &tarvo::lval, &tarvo::lnom}) a->assign(size, 0);
  tarvo::unom.assign(size, tarvo::MakeName(""));
  tarvo::GmpDef(tarvo::vnom, tarvo::xmis, tarvo::xmin, tarvo::xmax, tarvo::vuse, tarvo::lval, tarvo::lnom, tarvo::vsav,
                tarvo::valpha, n, n + 23, 8);
  tarvo::tabsiz = tarvo::TableSizes{n, n, n, 0, n, n, n, n, n, n, n, n + 23, n, 0};
  tarvo::ncat = 0;
  tarvo::vals.assign(2, 0.0);
  tarvo::noms.assign(2, tarvo::MakeName(""));
  tarvo::savall = 1;
  tarvo::pbrec.nobsav = n;
}

// Replaces the whole category table. The count comes from values alone and is also taken as the
// size of noms, so both lists must have the same length. Slot 0 is filled first so that the first
// value lands at position 1, where lval and lnom count from.
void Categories(const std::vector<double>& values, const std::vector<std::string>& names) {
  tarvo::ncat = static_cast<int32_t>(values.size());
  tarvo::tabsiz.vals = tarvo::tabsiz.noms = tarvo::ncat;
  tarvo::vals.assign(1, 0.0);
  tarvo::vals.insert(tarvo::vals.end(), values.begin(), values.end());
  tarvo::noms.assign(1, tarvo::MakeName(""));
  for (const std::string& n : names) tarvo::noms.push_back(tarvo::MakeName(n));
}

// Switches from saving all objects to saving the listed ones, in the listed order. The entries go
// into vsav from slot 1 without growing it, so vsav must already have more slots than the list has
// entries.
void SaveList(std::initializer_list<int32_t> objects) {
  tarvo::savall = 0;
  tarvo::pbrec.nobsav = static_cast<int32_t>(objects.size());
  int32_t i = 1;
  for (int32_t o : objects) tarvo::vsav[static_cast<std::size_t>(i++)] = o;
}

// Works on GmpEcr alone, without a command text: a test sets the tables, then calls Written for
// the bytes.
class OwnDataFileWriting : public tarvo::testing::ListingFixture {
 protected:
  // GmpEcr on the save unit; the bytes of the file.
  std::string Written() {
    const auto file = folder_ / "save.pgm";
    tarvo::svdunt = 9;
    // The 9 characters of the title and 63 blanks make the 72 of the header record, which Head
    // pads in the same way.
    tarvo::svdhdr = "Essai PGM" + std::string(63, ' ');
    tarvo::fio::units().open(9, file, tarvo::fio::OpenStatus::Replace, tarvo::fio::Carriage::None, false,
                             tarvo::fio::Form::Unformatted);
    tarvo::GmpEcr();
    // Closed before reading, so that the whole file is on disk when Read opens it by name.
    tarvo::fio::units().close(9);
    return Read(file);
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
};

// With no save list and no categories the file holds eight records, and the one for category
// values and the one for names are absent. Object 2 keeps its defaults, so its slots show kMiss,
// -kMiss and kMiss next to the 9, 0 and 99 of object 1.
TEST_F(OwnDataFileWriting, AllObjectsWithoutCategories) {
  FreshTable(2);
  tarvo::vnom[1] = tarvo::MakeName("A");
  tarvo::vnom[2] = tarvo::MakeName("B");
  tarvo::xmis[1] = 9;
  tarvo::xmin[1] = 0;
  tarvo::xmax[1] = 99;
  tarvo::datcnt.frqobj = 2;
  tarvo::valpha[1] = 2;
  // The third record ends with the label object, here 0, and the frequency object, here 2. The 25
  // further on is 2 objects + 23 other names. The last record gives lval, lnom and valpha in turn,
  // two entries each.
  const std::string expected = Head("Essai PGM") + Fields().i({2, 3, 20, 2, 0, 2}).record() +
                               Fields().i({2, 2, 2, 0, 2, 2, 2, 2, 2}).record() + Fields().i({25, 2, 0}).record() +
                               Fields().t("A", 8).t("B", 8).record() +
                               Fields().d({9, kMiss, 0, -kMiss, 99, kMiss}).record() +
                               Fields().i({0, 0, 0, 0, 2, 0}).record();
  EXPECT_EQ(Written(), expected);
}

// Object 1 has 2 codes at 1..4, object 3 has 3 bounds (4 classes) at 5..10;
// the CATEGORIES paragraph built the name block of object 3 first.
void ThreeObjects() {
  FreshTable(3);
  tarvo::vnom[1] = tarvo::MakeName("SEXE");
  tarvo::vnom[2] = tarvo::MakeName("NOM");
  tarvo::vnom[3] = tarvo::MakeName("TAILLE");
  tarvo::xmis[1] = 9;
  tarvo::xmin[3] = 100;
  tarvo::valpha[2] = 2;
  // A block starts with the object's number and its count, negative for codes and positive for
  // classes. Object 1 has 1, -2 and then the codes 1 and 2; object 3 has 3, 4 and then its bounds.
  // lval and lnom point past these two entries, so object 1 has lval 3 in a block that starts at
  // 1, and lnom 9 in a name block that starts at 7.
  Categories({1, -2, 1, 2, 3, 4, 150, 170, 190, kMiss},
             {"   3", "   4", "PETIT", "MOYEN", "GRAND", "TRESGRAN", "   1", "   2", "HOMME", "FEMME"});
  tarvo::lval[1] = 3;
  tarvo::lval[3] = 7;
  tarvo::lnom[3] = 3;
  tarvo::lnom[1] = 9;
  tarvo::datcnt.labobj = 2;
  tarvo::datcnt.frqobj = 3;
}

// Saving 3 and then 1 makes object 3 the first and object 1 the second. The category blocks follow
// that order: the six entries of old object 3 come first with their leading number changed from 3
// to 1, then the four of old object 1, now numbered 2. The new positions are therefore 3 and 6 + 3
// = 9, for values and names alike, though the name blocks lay in another order than the value
// blocks.
TEST_F(OwnDataFileWriting, ASubsetRenumbersObjectsAndCategories) {
  ThreeObjects();
  SaveList({3, 1});
  // The label object is not saved: no label; the frequency object is now 1.
  const std::string expected =
      Head("Essai PGM") + Fields().i({2, 3, 20, 2, 0, 1}).record() +
      Fields().i({2, 2, 2, 10, 2, 2, 2, 2, 2}).record() + Fields().i({25, 2, 10}).record() +
      Fields().t("TAILLE", 8).t("SEXE", 8).record() +
      Fields().d({kMiss, 9, 100, -kMiss, kMiss, kMiss}).record() + Fields().i({3, 9, 3, 9, 0, 0}).record() +
      Fields().d({1, 4, 150, 170, 190, kMiss, 2, -2, 1, 2}).record() +
      Fields()
          .t("   1", 8).t("   4", 8).t("PETIT", 8).t("MOYEN", 8).t("GRAND", 8).t("TRESGRAN", 8)
          .t("   2", 8).t("   2", 8).t("HOMME", 8).t("FEMME", 8)
          .record();
  EXPECT_EQ(Written(), expected);

  // An object saved three times has three blocks, more than the table holds.
  FreshTable(2);
  Categories({1, -2, 1, 2}, {"   1", "   2", "HOMME", "FEMME"});
  tarvo::lval[1] = tarvo::lnom[1] = 3;
  // FreshTable(2) leaves vsav with slots 0 to 2, and the list below fills slot 3.
  tarvo::vsav.resize(4);
  SaveList({1, 1, 1});
  const std::string three = Written();
  // Each copy of the block takes 4 entries, so the positions are 3, 7 and 11, and the leading
  // number counts 1, 2, 3. That makes 12 values from a table of 4. Only the end of the file is
  // compared, since the earlier records are covered above.
  const std::string tail = Fields().i({3, 7, 11, 3, 7, 11, 0, 0, 0}).record() +
                           Fields().d({1, -2, 1, 2, 2, -2, 1, 2, 3, -2, 1, 2}).record() +
                           Fields()
                               .t("   1", 8).t("   2", 8).t("HOMME", 8).t("FEMME", 8)
                               .t("   2", 8).t("   2", 8).t("HOMME", 8).t("FEMME", 8)
                               .t("   3", 8).t("   2", 8).t("HOMME", 8).t("FEMME", 8)
                               .record();
  ASSERT_GE(three.size(), tail.size());
  EXPECT_EQ(three.substr(three.size() - tail.size()), tail);

  // The save list names no object at all.
  SaveList({});
  const std::string none = Written();
  // With nothing to save the records are still written, three of them empty, and 23 is left as the
  // count of names: 0 objects + 23. The category records stay away, although the table in memory
  // still has four entries.
  EXPECT_EQ(none, Head("Essai PGM") + Fields().i({0, 3, 20, 0, 0, 0}).record() +
                      Fields().i({0, 0, 0, 0, 0, 0, 0, 0, 0}).record() + Fields().i({23, 0, 0}).record() +
                      Fields().record() + Fields().record() + Fields().record());
}

// The data stage of a problem as the tests see it: the table is looked at
// before the data-stage run.
std::vector<TableSeen> tables;
// When not empty, DataStage puts these values into the table of each problem, as the categories of
// object 1. They must fit the four names given there, so the tests use 1, -2, 1, 2.
std::vector<double> categoriesAdded;

// Runs in the place of GmpRun and calls it at the end, so a problem goes on as usual. Categories
// are added first, so that they appear in the copy and are in the table before the run that
// follows. A problem that fails before its data stage leaves no entry in tables, which is how the
// tests tell that a file was refused.
void DataStage(int32_t& status) {
  status = 0;
  if (!categoriesAdded.empty()) {
    Categories(categoriesAdded, {"   1", "   2", "HOMME", "FEMME"});
    tarvo::lval[1] = tarvo::lnom[1] = 3;
  }
  tables.push_back(tarvo::testing::SeeTable());
  tarvo::GmpRun(status);
}

class OwnDataFile : public tarvo::testing::RunFixture {
 protected:
  // The lists are global and may still hold what the test before left in them, so they are emptied
  // before the hook is set.
  void SetUp() override {
    RunFixture::SetUp();
    Put("data.don", "1 2 3 4\r\n");
    tables.clear();
    categoriesAdded.clear();
    tarvo::dataStageSeams.runDataStage = DataStage;
  }
  // The hook is a global of the program; left in place, it would go on collecting tables in tests
  // of other fixtures.
  void TearDown() override {
    tarvo::dataStageSeams.runDataStage = tarvo::GmpRun;
    RunFixture::TearDown();
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Ends without "$/", so a test can add its $SAUV paragraph to the same group. The label is object
// 3 and the frequency is object 4; only AGE has a missing code and limits of its own.
const std::string kTable =
    "$PROB OBJETS=4; FICHIER=data.don;\r\n"
    "$OBJETS NOMS=SEXE,AGE,NOM,POIDS; MANQUANT(AGE)=0; MINIMUM(AGE)=18;\r\n"
    " MAXIMUM(AGE)=99; LABEL=NOM; FREQUENCE=POIDS; ALPHA=NOM;\r\n";

// Compares the table as it was saved with the table as it was read, first inside one run and then
// in new runs, where nothing can be left over from the problem that wrote the file.
TEST_F(OwnDataFile, ReadBackInTheNextProblemAndInASecondCall) {
  categoriesAdded = {1, -2, 1, 2};
  Run run = RunProgram(kTable + "$SAUV FICHIER=t.pgm; FORMAT=PGM; ENTETE='Table des essais';$/\r\n"
                                "$PROB FICHIER=t.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  ASSERT_EQ(tables.size(), 2u);
  const TableSeen saved = tables[0];
  // Copies rather than references: tables is cleared further down, while read is still compared
  // with later runs.
  const TableSeen read = tables[1];
  EXPECT_EQ(read.nobj, 4);
  EXPECT_EQ(read.nobjin, 4);
  EXPECT_EQ(read.vnom, saved.vnom);
  EXPECT_EQ(read.vnom[3], "NOM     ");
  EXPECT_EQ(read.vnom[5], "&ETAT   ");
  EXPECT_EQ(read.xmis, saved.xmis);
  EXPECT_EQ(read.xmin, (std::vector<double>{-kMiss, 18, -kMiss, -kMiss}));
  EXPECT_EQ(read.xmax, saved.xmax);
  EXPECT_EQ(read.ncat, 4);
  EXPECT_EQ(read.vals, saved.vals);
  EXPECT_EQ(read.noms, saved.noms);
  EXPECT_EQ(read.lval, saved.lval);
  EXPECT_EQ(read.lnom, saved.lnom);
  EXPECT_EQ(read.labobj, 3);
  EXPECT_EQ(read.frqobj, 4);
  EXPECT_EQ(saved.nused, 2);  // OBJETS took the label and the frequency out of the used list
  // The file carries no list of used objects, so after reading all four are in use, including the
  // label and the frequency that the saving problem had left out.
  EXPECT_EQ(read.vuse, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(read.vsav, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(read.nused, 4);
  // The 16 characters of ENTETE are padded with 56 blanks to the 72 of the header record.
  EXPECT_EQ(tarvo::pgmhdr, "Table des essais" + std::string(56, ' '));

  // Another call reads the same table; the count of objects given as 0
  // is taken from the file.
  tables.clear();
  categoriesAdded.clear();
  run = RunProgram("$PROB OBJETS=0; FICHIER=t.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].vnom, read.vnom);
  EXPECT_EQ(tables[0].vals, read.vals);
  EXPECT_EQ(tables[0].noms, read.noms);
  EXPECT_EQ(tables[0].xmin, read.xmin);
  EXPECT_EQ(tables[0].labobj, 3);

  // English: the reserved names of the build follow the file's objects.
  tables.clear();
  run = RunProgram("$PROB FILE=t.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n", EngineLanguage::English);
  EXPECT_FALSE(Has(run.log, "ERROR")) << run.log;
  ASSERT_EQ(tables.size(), 1u);
  // The file was written by a French run and yet the name is English, because the file stores the
  // names of its objects only. With 4 objects the first reserved name stands at position 5.
  EXPECT_EQ(tables[0].vnom[5], "&STATUS ");
  EXPECT_EQ(tables[0].vnom[1], "SEXE    ");
  EXPECT_TRUE(NothingOpen());
}

// Two of four objects are saved, then ADD=2 brings the count back to 4. The table must be extended
// with default entries behind the two that come from the file.
TEST_F(OwnDataFile, ASavedSubsetReadForMoreObjects) {
  categoriesAdded = {1, -2, 1, 2};
  Run run = RunProgram(kTable + "$SAUV FICHIER=t2.pgm; FORMAT=PGM; OBJETS=SEXE,AGE;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  tables.clear();
  categoriesAdded.clear();
  run = RunProgram("$PROB FICHIER=t2.pgm; FORMAT=PGM; ADD=2;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  ASSERT_EQ(tables.size(), 1u);
  const TableSeen& t = tables[0];
  EXPECT_EQ(t.nobj, 4);
  EXPECT_EQ(t.nobjin, 2);
  // vnom is copied with its unused slot 0, while the other lists start at object 1. The added
  // objects are named after their positions, X003 and X004, and the reserved names move behind
  // them to 5, 6 and 7.
  EXPECT_EQ(std::vector<std::string>(t.vnom.begin(), t.vnom.begin() + 9),
            (std::vector<std::string>{"        ", "SEXE    ", "AGE     ", "X003    ", "X004    ", "&ETAT   ",
                                      "&RANG   ", "&MANQ   ", "        "}));
  EXPECT_EQ(t.xmis, (std::vector<double>{kMiss, 0, kMiss, kMiss}));
  EXPECT_EQ(t.xmin, (std::vector<double>{-kMiss, 18, -kMiss, -kMiss}));
  EXPECT_EQ(t.lval, (std::vector<int32_t>{3, 0, 0, 0}));
  EXPECT_EQ(t.vals, (std::vector<double>{1, -2, 1, 2}));
  EXPECT_EQ(t.vuse, (std::vector<int32_t>{1, 2, 3, 4}));
  // Neither the label nor the frequency object was saved.
  EXPECT_EQ(t.labobj, 0);
  EXPECT_EQ(t.frqobj, 0);
}

// Three problems in one run use the same file; the later two give no FORMAT and must still find
// the table of the first.
TEST_F(OwnDataFile, AFileKeptConnectedKeepsItsTable) {
  categoriesAdded = {1, -2, 1, 2};
  RunProgram(kTable + "$SAUV FICHIER=t.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
  // Without REMBOBINE the file stays where the first problem left it and its
  // table is not read again; with it the head is read again from the start.
  tables.clear();
  // Emptied so that DataStage adds nothing: the categories compared below can then come only from
  // the file.
  categoriesAdded.clear();
  const Run run = RunProgram("$PROB FICHIER=t.pgm; FORMAT=PGM;$/\r\n$PROB FICHIER=t.pgm; NOREMBOBINE;$/\r\n"
                             "$PROB FICHIER=t.pgm; REMBOBINE;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[1].vnom, tables[0].vnom);
  EXPECT_EQ(tables[1].vals, tables[0].vals);
  EXPECT_EQ(tables[2].vnom, tables[0].vnom);
  EXPECT_EQ(tables[2].labobj, 3);
}

// One file to refuse: what names the case when a check fails, bytes is the whole file, and message
// must stand in the log directly before kStopped.
struct BadFile {
  const char* what;
  std::string bytes;
  std::string message;  // the French log's block
};

const std::string kUnusable = "Le fichier ne peut pas \xeatre utilis\xe9 par cette version du programme.\r\n}\r\n";
const std::string kStopped = "{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n";

// Joins the records of a file with two objects, of which the caller supplies the head (records 1
// and 2) and the sizes (record 4). Everything else is correct, so a refusal must come from the
// part that the caller changed.
std::string TwoObjects(const std::string& head, const std::string& sizes) {
  return head + Fields().i({2, 3, 20, 2, 0, 0}).record() + sizes + Fields().i({25, 2, 0}).record() +
         Fields().t("A", 8).t("B", 8).record() + Fields().d({kMiss, kMiss, -kMiss, -kMiss, kMiss, kMiss}).record() +
         Fields().i({0, 0, 0, 0, 0, 0}).record();
}

// Takes one good file and spoils it in one place at a time. The message must name the right kind
// of fault, and the run must stop before the data stage. The same file is then read in full, to
// show that the other records were not the cause.
TEST_F(OwnDataFile, VersionsAndDamagedFiles) {
  const std::string sizes = Fields().i({2, 2, 2, 0, 2, 2, 2, 2, 2}).record();
  const std::string good = TwoObjects(Head("Vieux fichier"), sizes);
  // Quotes the title of the file, so it fits only the cases whose first record can be read; the
  // empty file has a blank line in its place.
  const std::string damaged = "{\r\n \r\n*** ERREUR sur le fichier PGM\r\nVieux fichier\r\n"
                              "Le fichier est incomplet ou endommag\xe9.\r\n" + kUnusable;
  // The cuts follow from the record lengths. Taking 40 bytes off the end removes the last record,
  // 6 * 4 + 8 = 32, and 8 bytes of record 7. The three records before the sizes fill 80 + 44 + 32
  // = 156 bytes, so 10 more end inside record 4. The record put in after byte 80 has 4 bytes of
  // contents where 36 are due.
  const BadFile cases[] = {
      {"another version", TwoObjects(Head("Vieux fichier", "PGMF9.9"), sizes),
       "{\r\n \r\n*** ERREUR de Version pour le fichier PGM\r\nVersion attendue: PGMF2.0\r\n"
       "Version trouv\xe9" "e : PGMF9.9\r\n" + kUnusable},
      {"reals of 4 bytes", TwoObjects(Head("Vieux fichier", "PGMF2.0", 4), sizes),
       "{\r\n \r\n*** ERREUR sur le fichier PGM\r\nVieux fichier\r\nLes longueurs de mots ne sont pas compatibles\r\n"
       "avec cette version du programme.\r\n" + kUnusable},
      {"cut in record 7", good.substr(0, good.size() - 40), damaged},
      {"cut in record 4", good.substr(0, 72 + 8 + 36 + 8 + 24 + 8 + 10), damaged},
      {"sizes below the count", TwoObjects(Head("Vieux fichier"), Fields().i({2, 1, 2, 0, 2, 2, 2, 2, 2}).record()), damaged},
      {"negative sizes", TwoObjects(Head("Vieux fichier"), Fields().i({2, 2, 2, -4, 2, 2, 2, 2, 2}).record()), damaged},
      {"a record longer than its length says", good.substr(0, 80) + Fields().i({9}).record() + good.substr(80), damaged},
      {"only the header", Fields().t("Vieux fichier", 72).record(), damaged},
      {"empty", "", "{\r\n \r\n*** ERREUR sur le fichier PGM\r\n\r\nLe fichier est incomplet ou endommag\xe9.\r\n" + kUnusable},
  };
  for (const BadFile& c : cases) {
    Put("bad.pgm", c.bytes);
    tables.clear();
    const Run run = RunProgram("$PROB FICHIER=bad.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
    // A refused file does not show in the status, which stays 0; the log and the absent closing
    // line of the listing tell the failure.
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_TRUE(Has(run.log, c.message + kStopped)) << c.what << "\n" << run.log;
    EXPECT_FALSE(Has(run.listing, "FIN DES DEMANDES")) << c.what;
    EXPECT_TRUE(tables.empty()) << c.what;
  }
  // The file is good once its damage is gone.
  Put("bad.pgm", good + Fields().i({1}).record());
  const Run run = RunProgram("$PROB FICHIER=bad.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].vnom[2], "B       ");

  Put("bad.pgm", TwoObjects(Head("Vieux fichier", "PGMF9.9"), sizes));
  const Run en = RunProgram("$PROB FILE=bad.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n", EngineLanguage::English);
  EXPECT_TRUE(Has(en.log, "{\r\n \r\n*** ERROR. Incorrect version for PGM file.\r\nVersion expected: PGMF2.0\r\n"
                          "Version found   : PGMF9.9\r\nFile cannot be used by this version of program.\r\n}\r\n"
                          "{\r\n \r\n*** STOPPED due to errors ***\r\n}\r\n"))
      << en.log;
  Put("bad.pgm", TwoObjects(Head("Vieux fichier", "PGMF2.0", 4), sizes));
  const Run words = RunProgram("$PROB FILE=bad.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n", EngineLanguage::English);
  EXPECT_TRUE(Has(words.log, "{\r\n \r\n*** ERROR in PGM file\r\nVieux fichier\r\nWord lengths are not compatible\r\n"
                             "with current version of program.\r\nFile cannot be used by this version of program.\r\n}\r\n"))
      << words.log;
  // One byte less is enough: all the values are there, but the last record is not closed.
  Put("bad.pgm", good.substr(0, good.size() - 1));
  const Run cut = RunProgram("$PROB FILE=bad.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n", EngineLanguage::English);
  EXPECT_TRUE(Has(cut.log, "{\r\n \r\n*** ERROR in PGM file\r\nVieux fichier\r\nFile is incomplete or damaged.\r\n"
                           "File cannot be used by this version of program.\r\n}\r\n"))
      << cut.log;
  EXPECT_TRUE(NothingOpen());
}

// Version PGMF1.0 is accepted and has two records more before the names. The sizes of 7 in record
// 4 are there to be noticed if the wrong record were used.
TEST_F(OwnDataFile, OlderLayoutTakesItsSizesFromItsFifthRecord) {
  // Records 4 and 6 are skipped; record 5 gives the sizes (the eighth is not used).
  const std::string older = Head("Ancien", "PGMF1.0") + Fields().i({2, 3, 20, 2, 1, 0}).record() +
                            Fields().i({7, 7, 7, 7, 7, 7, 7, 7, 7}).record() +
                            Fields().i({5, 5, 5, 4, 4, 4, 4, 1, 0}).record() + Fields().i({0, 0, 0, 0}).record() +
                            Fields().i({25, 2, 0}).record() + Fields().t("A", 8).t("B", 8).record() +
                            Fields().d({1, 2, 3, 4, 5, 6}).record() + Fields().i({0, 0, 0, 0, 0, 0}).record();
  Put("old.pgm", older + Fields().i({1}).record());
  const Run run = RunProgram("$PROB FICHIER=old.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n");
  EXPECT_FALSE(Has(run.log, "ERREUR")) << run.log;
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].vnom[1], "A       ");
  // The reals 1 to 6 are stored as two missing codes, two minima and two maxima, so the maxima are
  // 5 and 6.
  EXPECT_EQ(tables[0].xmax, (std::vector<double>{5, 6}));
  EXPECT_EQ(tables[0].labobj, 1);
  // The sizes may exceed the count: 5 and 4 are accepted for two objects, where a size of 1 is
  // refused as damage in the test above.
  EXPECT_EQ(tarvo::tabsiz.xmis, 5);
  EXPECT_EQ(tarvo::tabsiz.vuse, 4);
  EXPECT_EQ(tarvo::tabsiz.valpha, 5);
  EXPECT_EQ(tarvo::pgmhdr.substr(0, 7), "Ancien ");
}

}  // namespace
