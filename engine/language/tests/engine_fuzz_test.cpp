// Mutated command programs through the engine's entry, built with the
// address and undefined-behaviour sanitizers. Each input is saved before it
// runs, so a crash or a hang (the test's timeout) leaves it behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/language/data_stage_director.h"
#include "engine/language/data_stage_run.h"
#include "engine/language/engine_run.h"
#include "engine/language/own_data_file.h"
#include "engine/language/save_paragraph.h"
#include "engine/language/tests/own_data_file_fixture.h"
#include "engine/language/tests/transformation_fixture.h"
#include "engine/runtime/units.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Whole programs that the first test mutates in turn. Some are wrong from the start, with an
// unknown paragraph $XYZ or an absent data file, so that error paths are reached even by small
// edits. The language alternates with the loop index, and as there are thirteen seeds, an odd
// number, each seed runs in both languages; with an even number each would meet only one.
const char* const kSeeds[] = {
    "$COMM COLONNES=256; PCOLONNES=132;$/\r\n$PROBLEME OBJETS=2; FICHIER=data.don; TITRE='Essai  n''1';$/\r\n"
    "$PROB UNITE=11; FICHIER=data.don; FORMAT=SBIN; REMBOBINE; NOBREF;$/\r\n$STOP$/\r\n",
    "$COMM FICHIER=second.zep; UNITE=12; REMBOBINE;$/\r\n",
    "$PROB OBJETS=1; ADD=2; SUJETS=10; FICHIER=data.don; FORMAT='(F4.0)'; CONTENU=DONNEES; DONNEES;\r\n"
    "$XYZ A=1; $OBJETS NOMS=A,B; $TRAN A:=:'x';$/\r\n$STOP$/\r\n",
    "$COMM PLIGNES=12; COFICHIER=x; INTER;$/\r\n$PROB OBJETS=1; FICHIER=absent.don;$/\r\n",
    "# comment\r\n$prob objets=1; fichier=data.don; format=pgm;$ /\r\n$STOP $/\r\n",
    "$COMM COLONNES=20;$/\r\n$PROB OBJETS=3;\r\n FICHIER=data.don;$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=5; FICHIER=data.don; $OBJETS NOMS=AGE,SEXE,(X1>X3); LABEL=AGE; UTILES=2*(X1>X2),SEXE,1>5:2;\r\n"
    " MANQUANT(SEXE)=9; MINIMUM=5*0; MAXIMUM(AGE,X3)=1>2:0.25; NOCOMPLETS; ALPHA='A,B',X3; FREQUENCE=5;$/\r\n$STOP$/\r\n",
    "$COMM COLONNES=256;$/\r\n$PROB OBJETS=4; FICHIER=data.don;\r\n$OBJETS NOMS=AGE,SEXE,REP,X1;\r\n"
    "$CATEG CODES(SEXE,AGE)=1>3; TEXTES(REP)=OUI,NON,'A,B',R1>R3; BORNES(AGE)=20,40,60; NOMS(AGE)=A,B,C,D;\r\n"
    " NOMS(SEXE)=H,F,X; NO&PRECEDENT; CODES(X1)=2*(1>2:0.5);$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=2; FICHIER=data.don;\r\n$CATEG CODES(1)=1,2; CODES(2)=1,2; NOMS(2)=X,Y,Z;$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=3; FICHIER=data.don; $SAUV UNITE=20; FICHIER=s.pgm; ENTETE='Essai'; FORMAT=PGM;\r\n"
    " CONTENU=DERIV; OBJETS=3,1; NOREMBOBINE;$/\r\n$PROB FICHIER=s.pgm; FORMAT=PGM;$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=2; FICHIER=data.don; $SAUV FICHIER=data.don; FORMAT=XYZ;$/\r\n"
    "$PROB $SAUV UNITE=9; FORMAT='(2F4.0)'; OBJETS=0;$/\r\n$PROB $SAVE FICHIER=s.don;$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=3; FICHIER=data.don; $OBJETS NOMS=A,B,'EXPO';\r\n$TRAN IF(A>0)THEN Y=SQRT(A)+MAX(B,2)**2;\r\n"
    " ELSE &X(B+1)=:=:(Texte); ENDIF DO_I=1>3:0.5; Z=Z+I*'EXPO'; ENDDO;$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=2; FICHIER=data.don; $TRAN DO_I=10>1:-1; DO_J=1>I; S=S+MOD(I,J)/(J-1); ENDDO; ENDDO;\r\n"
    " IF(S_GT_1_AND_^(S=2))THEN T=-S; ENDIF; U=EXP(X001)*1.5E3-2D-1; $TRAN V=1;$/\r\n$STOP$/\r\n",
};

// Characters the command language gives a meaning to; braces are left out
// because the log echoes command lines as they stand.
const std::string kAlphabet = "$/;='#()>:,+-.*E0123456789 \r\n\tAZaz\xe9\x80\xff\"PROBCMFIHUNTLSG";

// Applies one to six random edits to its own copy of the text. The generator is passed by
// reference, so each call goes on from where the last one stopped.
std::string Mutate(std::string text, std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 5);
  const int edits = 1 + static_cast<int>(random() % 6);
  for (int e = 0; e < edits; ++e) {
    const std::size_t n = text.size();
    // The position may equal the length, which lets insertions add to the end; the cases that
    // overwrite or erase test for it. An empty text gives position 0 and can grow again through
    // the insertions.
    const std::size_t at = n ? random() % (n + 1) : 0;
    const char c = kAlphabet[random() % kAlphabet.size()];
    switch (kind(random)) {
      case 0: if (at < n) text[at] = c; break;
      case 1: text.insert(at, 1, c); break;
      case 2: if (at < n) text.erase(at, 1 + random() % 8); break;
      // Copies up to 39 characters from elsewhere in the text, which repeats keywords and whole
      // clauses. A start at the very end gives an empty piece, and the edit changes nothing.
      case 3: text.insert(at, text.substr(random() % (n + 1), random() % 40)); break;
      // A run of up to 300 equal characters makes lines and names far longer than those of the
      // seeds.
      case 4: text.insert(at, std::string(1 + random() % 300, c)); break;
      case 5: text.resize(at); break;
    }
  }
  return text;
}

// Every error and warning of the log is closed, and none overlaps another.
bool BracesBalance(const std::string& log) {
  // Holds one entry at most, since an opening line inside an open message is refused at once.
  std::vector<std::string> open;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    // The log's lines may end in CR LF and getline takes off only the LF, so the CR has to go
    // before the comparisons. A brace counts only when it stands alone on its line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "{" || line == "{{") {
      if (!open.empty()) return false;
      open.push_back(line);
    } else if (line == "}" || line == "}}") {
      // Comparing lengths pairs "}" with "{" and "}}" with "{{", so a message closed by the other
      // kind fails.
      if (open.empty() || open.back().size() != line.size()) return false;
      open.pop_back();
    }
  }
  return open.empty();
}

TEST(EngineFuzz, MutatedProgramsEndWithAStatusAndClosedMessages) {
  const TemporaryFolder folder{"tarvo-fuzz"};
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  // The two files that seeds name: data.don for most of the problems, second.zep for the seed that
  // sends the engine to another command file.
  std::ofstream("data.don", std::ios::binary) << "1 2\r\n3 4\r\n";
  std::ofstream("second.zep", std::ios::binary) << "$STOP$/\r\n";
  // The saved input lies outside the temporary folder, so it is still there when that folder is
  // gone.
  const fs::path kept = fs::path(TARVO_BIN_DIR).parent_path() / "tests" / "engine_fuzz_input.zep";

  // A fixed start value makes one build repeat the same inputs. Another standard library may give
  // others, because the algorithm of uniform_int_distribution is left to it.
  std::mt19937 random(20261215);
  for (int i = 0; i < 4000; ++i) {
    const std::string program = Mutate(kSeeds[i % std::size(kSeeds)], random);
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the engine starts.
    std::ofstream(kept, std::ios::binary) << program;
    std::ofstream("prog.zep", std::ios::binary) << program;
    // Neither of the accepted values, so a run that returns without setting a status fails the
    // check below.
    std::int32_t status = -1;
    tarvo::RunEngine(i % 2 ? tarvo::EngineLanguage::English : tarvo::EngineLanguage::French, "prog.zep",
                     "prog.lst", "prog.log", status, nullptr);
    // Both 0 and 1 pass, as a mutated program may run or be refused. What is tested is that the
    // engine comes back with one of them and leaves its messages closed.
    ASSERT_TRUE(status == 0 || status == 1) << "input kept in " << kept;
    std::ifstream in("prog.log", std::ios::binary);
    std::ostringstream log;
    log << in.rdbuf();
    ASSERT_TRUE(BracesBalance(log.str())) << "input kept in " << kept << "\n" << log.str();
  }
  // Reached only when every input has passed; a failed ASSERT returns earlier and leaves the input
  // in place.
  fs::remove(kept);
  fs::current_path(previous);
}

// An own data file of 3 objects: codes for the first, bounds for the third.
std::string OwnDataFile() {
  using tarvo::testing::Fields;
  // Used for values that are missing and for open limits, and as the last of the bounds 10, 20, 30
  // to close the range. Ten category values go with ten names, and nine thresholds make three
  // groups of three objects, so these lists have to change together.
  const double miss = 1e306;
  return Fields().t("Essai", 72).record() + Fields().t("PGMF2.0", 8).d({miss}).i({1, 2, 8, 11, 3}).record() +
         Fields().i({3, 3, 20, 3, 1, 0}).record() + Fields().i({3, 3, 3, 10, 3, 3, 3, 3, 3}).record() +
         Fields().i({26, 3, 10}).record() + Fields().t("A", 8).t("B", 8).t("C", 8).record() +
         Fields().d({9, miss, miss, 0, -miss, -miss, 99, miss, miss}).record() +
         Fields().i({3, 0, 7, 9, 0, 3, 0, 0, 0}).record() +
         Fields().d({1, -2, 1, 2, 3, 4, 10, 20, 30, miss}).record() +
         Fields().t("   3", 8).t("   4", 8).t("P", 8).t("M", 8).t("G", 8).t("T", 8).t("   1", 8).t("   2", 8)
             .t("H", 8).t("F", 8).record() +
         Fields().i({1}).record();
}

// Applies one to three edits, fewer if the bytes run out: a cut can leave nothing, and the
// remainder by a size of zero would then be undefined.
std::string MutateFile(std::string bytes, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 3);
  for (int e = 0; e < edits && !bytes.empty(); ++e) {
    const std::size_t at = random() % bytes.size();
    switch (random() % 4) {
      case 0: bytes.resize(at); break;
      // Flips a single bit and leaves the length as it was.
      case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
      case 2: {  // a length or a count set to a value of its own
        const int32_t values[] = {-1, 0, 1, 2, 3, 7, 100, 65536, INT32_MAX, static_cast<int32_t>(random())};
        const int32_t v = values[random() % std::size(values)];
        // Rounds down to a multiple of four, so that one aligned word is replaced and not parts of
        // two: position 13 gives bytes 12 to 15. The value goes in low byte first, 100 as 64 00 00
        // 00 in hexadecimal, and is cut short at the end of the data.
        const std::size_t word = at & ~std::size_t{3};
        for (int b = 0; b < 4 && word + b < bytes.size(); ++b)
          bytes[word + b] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * b));
        break;
      }
      // Taking out up to 16 bytes moves all that follows, so later lengths and counts are read
      // from shifted places.
      case 3: bytes.erase(at, 1 + random() % 16); break;
    }
  }
  return bytes;
}

TEST(EngineFuzz, MutatedOwnDataFilesAreReadOrRefused) {
  const TemporaryFolder folder{"tarvo-fuzz-pgm"};
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  const fs::path kept = fs::path(TARVO_BIN_DIR).parent_path() / "tests" / "engine_fuzz_input.pgm";
    // The first program saves the objects out of order and one of them twice. The second adds
    // objects, saves, and then reads its own output in a second problem, so a damaged file that
    // was accepted also has to survive being written and read again.
    const char* const programs[] = {
      "$PROB FICHIER=in.pgm; FORMAT=PGM;\r\n$SAUV FICHIER=out.pgm; FORMAT=PGM; OBJETS=3,1,3;$/\r\n$STOP$/\r\n",
      "$PROB FICHIER=in.pgm; FORMAT=PGM; ADD=2; $OBJETS UTILES=1,2; ALPHA=2;\r\n"
      "$SAUV FICHIER=out.pgm; FORMAT=PGM;$/\r\n$PROB FICHIER=out.pgm; FORMAT=PGM; ADD=-1;$/\r\n$STOP$/\r\n",
  };
  const std::string original = OwnDataFile();
  std::mt19937 random(20261216);
  for (int i = 0; i < 2000; ++i) {
    // Each round starts from the intact file, so damage does not pile up from one round to the
    // next.
    const std::string bytes = MutateFile(original, random);
    std::ofstream(kept, std::ios::binary) << bytes;
    std::ofstream("in.pgm", std::ios::binary) << bytes;
    std::ofstream("prog.zep", std::ios::binary) << programs[i % 2];
    std::int32_t status = -1;
    // The language follows i % 3 and the program i % 2, so both programs are run in both
    // languages.
    tarvo::RunEngine(i % 3 ? tarvo::EngineLanguage::French : tarvo::EngineLanguage::English, "prog.zep", "prog.lst",
                     "prog.log", status, nullptr);
    ASSERT_TRUE(status == 0 || status == 1) << "input kept in " << kept;
    std::ifstream in("prog.log", std::ios::binary);
    std::ostringstream log;
    log << in.rdbuf();
    ASSERT_TRUE(BracesBalance(log.str())) << "input kept in " << kept << "\n" << log.str();
  }
  fs::remove(kept);
  fs::current_path(previous);
}

}  // namespace

namespace {

// Formulas of the language's tokens, compiled and, when they compile,
// evaluated on vectors that hold the awkward values.
// The number after a count line's dots (I10).
long CountAfter(const std::string& listing, const std::string& line, std::size_t from) {
  // Searches forward from the given place and gives -1 when the label is not found. No real count
  // is negative, so the sum check in the test can tell a lost line from a count of zero.
  const std::size_t at = listing.find(line, from);
  if (at == std::string::npos) return -1;
  // The ten columns hold a right-aligned number; stol skips the blanks before it and throws if no
  // number follows.
  return std::stol(listing.substr(at + line.size(), 10));
}

TEST(EngineFuzz, MutatedDataFilesOfEveryModeAreReadAndCounted) {
  const TemporaryFolder folder{"tarvo-fuzz-data"};
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  const fs::path kept = fs::path(TARVO_BIN_DIR).parent_path() / "tests" / "engine_fuzz_input.don";
  using tarvo::testing::Fields;
  struct Mode {
    const char* program;
    std::string data;
  };
  // Ends inside the $SAUV paragraph on purpose: the format text is added straight after it and so
  // applies to the saved file, not to the data that is read.
  const std::string table = "$OBJETS NOMS=S,A,T; ALPHA=T; MINIMUM(A)=0; MANQUANT(A)=-1; NOCOMPLETS;\r\n"
                            "$CATEG CODES(S)=1,2;\r\n$SAUV FICHIER=out.sav;";
  // Each mode pairs a format with data for the objects S, A and T. The free-format lines already
  // hold empty fields, a repeat count, a slash and a doubled quote, so mutations start close to
  // the special cases.
  const Mode modes[] = {
      {"FORMAT=LIBRE;", "1 20 'ab c'\r\n2 ,, x\r\n3*1\r\n2 5 /\r\n1 -1 'q''r'\r\n"},
      {"FORMAT='(F2.0,F4.1,A3)';", " 1 2.5abc\r\n 2  10xyz\r\n 3 1.0 no\r\n"},
      {"FORMAT=BIN;", Fields().d({1, 2, 3}).record() + Fields().d({2, -1, 0}).record() + Fields().d({1, 7, 8}).record()},
      {"FORMAT=SBIN;", Fields().f({1, 2, 3}).record() + Fields().f({2, -1, 0}).record()},
  };
  std::mt19937 random(20261215);
  // The labels include their dots up to the first column of the number, where CountAfter begins to
  // read. They are French, so this test runs the engine in French only.
  const std::string read = "NOMBRE DE SUJETS LUS ............................";
  const std::string eliminated = "ELIMINES .......................";
  const std::string keptLine = "GARDES .........................";
  for (int i = 0; i < 1200; ++i) {
    const Mode& mode = modes[i % std::size(modes)];
    const std::string bytes = MutateFile(mode.data, random);
    std::ofstream(kept, std::ios::binary) << bytes;
    std::ofstream("data.don", std::ios::binary) << bytes;
    // The mode follows i % 4 and this choice i % 8, so each mode is run with and without
    // FORMAT=PGM for the saved file, 150 times each way.
    const std::string format = i % 8 < 4 ? "" : " FORMAT=PGM;";
    // The second problem reads back what the first one saved, with the same format as the data
    // when no other was asked for, and otherwise as PGM.
    std::ofstream("prog.zep", std::ios::binary)
        << "$PROB OBJETS=3; FICHIER=data.don; BREF; DONNEES; " << mode.program << "\r\n" << table << format
        << "$/\r\n$PROB OBJETS=3; FICHIER=out.sav; " << (format.empty() ? mode.program : "FORMAT=PGM;") << "$/\r\n$STOP$/\r\n";
    std::int32_t status = -1;
    tarvo::RunEngine(tarvo::EngineLanguage::French, "prog.zep", "prog.lst", "prog.log", status, nullptr);
    ASSERT_TRUE(status == 0 || status == 1) << "input kept in " << kept;
    std::ifstream in("prog.lst", std::ios::binary);
    std::ostringstream listing;
    listing << in.rdbuf();
    const std::string text = listing.str();
    // In every count block read = eliminated + kept.
    for (std::size_t at = text.find(read); at != std::string::npos; at = text.find(read, at + 1)) {
      // All three searches start at the same block, so each finds the first label after it. With 5
      // read, 1 eliminated and 4 kept the check holds. A listing without any count block passes,
      // since the data may have been refused.
      const long r = CountAfter(text, read, at), e = CountAfter(text, eliminated, at), k = CountAfter(text, keptLine, at);
      ASSERT_EQ(r, e + k) << "input kept in " << kept << "\n" << text;
    }
  }
  fs::remove(kept);
  fs::current_path(previous);
}

class FormulaFuzz : public tarvo::testing::TransformationFixture {};

// Several operands sit at the edge of a number type: EXP(710) is beyond a double, 2147483648 is
// one more than a 32-bit signed integer holds, and 1E-310 is below the smallest normal double.
const char* const kOperands[] = {"A", "B", "C", "X", "0", "1", "2", "2.5", ".5", "1E306", "1E-310", "171",
                                 "710", "2147483648", "'A'", ":=:(ab)", "&X(2)", "&X(A)"};
const char* const kInfix[] = {"+", "-", "*", "/", "**", ">", ">=", "<", "=", "^=", "_AND_", "_OR_", "_EQV_", "_LE_"};
const char* const kOneArgument[] = {"SQRT", "LOG", "LOG10", "EXP", "ABS", "INT", "NINT", "SIN", "SINH", "COSH", "TAN",
                                    "COTAN", "ASIN", "ACOS", "GAMMA", "LGAMMA", "ERF", "ERFC", "DEG", "&X"};
const char* const kTwoArguments[] = {"SIGN", "MOD", "MIN", "MAX", "ATAN2", "DIM"};
// Pieces that are incomplete or out of place, put into a finished formula to reach the compiler's
// error paths.
const char* const kStray[] = {"(", ")", ",", "-", "^", "'", ".", "1E+", ";", ":=:(", "SQRT"};

// The list's length is deduced from its type, so entries can be added without changing a count.
template <std::size_t N>
std::string Pick(const char* const (&list)[N], std::mt19937& random) { return list[random() % N]; }

// A formula that mostly reads, now and then with a stray token in it.
std::string Formula(std::mt19937& random, int depth = 0) {
  // Below depth 3 only operands are drawn, which ends the recursion. A formula of nothing but
  // two-sided operators has at most 2 * 2 * 2 * 2 = 16 operands.
  const int kind = depth > 3 ? 0 : static_cast<int>(random() % 6);
  std::string f;
  switch (kind) {
    case 0: f = Pick(kOperands, random); break;
    // No brackets are added, so precedence is left to the compiler under test. C++ does not fix
    // the order in which the two sides are built, so the same start value can give other formulas
    // with another compiler.
    case 1: f = Formula(random, depth + 1) + Pick(kInfix, random) + Formula(random, depth + 1); break;
    case 2: f = Pick(kOneArgument, random) + "(" + Formula(random, depth + 1) + ")"; break;
    case 3: f = Pick(kTwoArguments, random) + "(" + Formula(random, depth + 1) + "," + Formula(random, depth + 1) + ")"; break;
    case 4: f = (random() % 2 ? "-" : "^") + std::string("(") + Formula(random, depth + 1) + ")"; break;
    case 5: f = "(" + Formula(random, depth + 1) + ")"; break;
  }
  // Done at the outermost level only, so a formula gets one stray token at most, and about four in
  // five get none.
  if (depth == 0 && random() % 5 == 0) f.insert(random() % (f.size() + 1), Pick(kStray, random));
  return f;
}

TEST_F(FormulaFuzz, EveryResultIsANumberTheUndefinedValueOrAnOperand) {
  Objects({"A", "B", "C", "X"});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN, both zeros, the undefined value and numbers near the limits of a double, mixed with a few
  // plain ones.
  const double awkward[] = {nan, 0.0, -0.0, 1e306, tarvo::kUndefined, 1e-310, 1e308, -1e308, 1, -2, 3.5, 170, 710,
                            2147483648.0, -7};
  std::mt19937 random(32);
  int compiled = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string formula = Formula(random);
    const char* templates[] = {"Y=#;", "IF(#)THEN Y=#; ELSE Y=1; ENDIF", "&X(#)=#;", "DO_I=1>3; Y=Y+#; ENDDO;"};
    std::string program = templates[random() % std::size(templates)];
    // Each # is replaced by the same formula, so the IF form has it as condition and as value. The
    // search starts again from the beginning, which ends only because no token list contains a #.
    for (std::size_t at = program.find('#'); at != std::string::npos; at = program.find('#'))
      program.replace(at, 1, formula);
    // A formula that is refused is no failure here; the count at the end makes sure enough were
    // accepted.
    if (Compile(program) != 0) continue;
    ++compiled;
    for (int v = 0; v < 4; ++v) {
      std::vector<double> start;
      // Values are numbered from 1, so index 0 is left alone. The copy in start is taken before
      // Run changes them.
      for (std::size_t k = 1; k < values_.size(); ++k) start.push_back(values_[k] = awkward[random() % std::size(awkward)]);
      Run(i);
      for (std::size_t k = 1; k < values_.size(); ++k) {
        const double y = values_[k];
        bool passed = std::isfinite(y) || y == tarvo::kUndefined;
        // Compares the bytes because NaN is not equal to itself. A NaN that was an operand may be
        // left or copied to another object, while an infinity made by the formula fails.
        for (const double s : start) passed |= std::memcmp(&s, &y, sizeof y) == 0;
        ASSERT_TRUE(passed) << program << " object " << k << " = " << y;
      }
    }
  }
  // More than half of the 20000 programs have to compile, or the checks above would pass on too
  // few of them to mean much.
  EXPECT_GT(compiled, 10000);
}

}  // namespace
