/*
 * Reads the commands of a design paragraph through ZepPla and checks the dimensions, names,
 * symbols and messages that result. Objects builds a problem of named objects as it stands at the
 * start of the analysis stage, and Read passes a command string and returns the error code. The
 * design lives in global state that one Read leaves to the next, which the tests with several
 * paragraphs depend on. Fresh clears the listing and builds a new problem where cases must stay
 * independent.
 */
#include "engine/analyses/design_paragraph.h"

#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/language/file_opening.h"
#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using tarvo::dirst;
using tarvo::dsgn;

class Design : public tarvo::testing::ListingFixture {
 protected:
  // Every test starts with a problem of one object. A test that needs more calls Objects again,
  // which replaces it.
  void SetUp() override {
    ListingFixture::SetUp();
    Objects(1);
  }

  // A problem of n objects X1 .. Xn (or the names given), at the start of its analysis stage.
  void Objects(int n, std::vector<std::string> names = {}) {
    // Given names come first and the remaining objects are named by number, so two names and n at
    // 3 add X3.
    for (int i = static_cast<int>(names.size()) + 1; i <= n; ++i) names.push_back("X" + std::to_string(i));
    tarvo::datcnt.nused = n;
    tarvo::unom.assign(static_cast<std::size_t>(n) + 1, tarvo::MakeName(""));
    tarvo::vuse.assign(static_cast<std::size_t>(n) + 1, 0);
    tarvo::lnom.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
      tarvo::unom[static_cast<std::size_t>(i)] = tarvo::MakeName(names[static_cast<std::size_t>(i - 1)]);
      tarvo::vuse[static_cast<std::size_t>(i)] = i;
    }
    tarvo::bref = 0;
    // The defaults must be set before the lines below, since glabin is sized from dsgn.ngrmax and
    // nobjut is then given the real object count.
    tarvo::ZepDef();
    tarvo::usev.clear();
    tarvo::nomv.clear();
    dirst = tarvo::DirectorState{};
    dirst.kdrfil.assign(tarvo::kFileNameLength, ' ');
    dirst.glabin.assign(static_cast<std::size_t>(dsgn.ngrmax) + 1, tarvo::MakeName(""));
    dirst.usv.assign(100 * static_cast<std::size_t>(n) + 1, 0);
    // The object list starts as the plain order 1 to n, with the rest of its 100 entries per
    // object at 0.
    for (int i = 1; i <= n; ++i) dirst.usv[static_cast<std::size_t>(i)] = i;
    dsgn.nobjut = n;
  }

  // The paragraph's commands as the director hands them over: after a terminator.
  std::int32_t Read(const std::string& commands) {
    tarvo::testing::SetParagraph(";" + commands);
    // err starts at -1, so a call that never sets it cannot be mistaken for success.
    std::int32_t last = tarvo::parlen, err = -1;
    tarvo::ZepPla(1, last, err);
    return err;
  }
  // A new listing and log for the next case.
  void Fresh(int objects) {
    TearDown();
    SetUp();
    Objects(objects);
  }
  // Names are compared at their full eight characters, so expected values carry their trailing
  // blanks.
  static std::string Name(const tarvo::ObjectName& name) { return std::string(name.data(), 8); }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(Design, EmptyParagraph) {
  EXPECT_EQ(Read(""), 0);
  EXPECT_EQ(dsgn.ngrmax, 500);
  EXPECT_EQ(dsgn.ndepen, 1);
  EXPECT_EQ(dsgn.ncovar, 0);
  EXPECT_EQ(dsgn.ngfact, 0);
  // ngfact is 0 but ngfac1 is 1, the same floor that keeps arrays sized by factor from being
  // empty.
  EXPECT_EQ(dsgn.ngfac1, 1);
  EXPECT_EQ(dsgn.nofact, 1);
  EXPECT_EQ(dsgn.noccas, 1);
  EXPECT_EQ(dsgn.nobjut, 1);
  EXPECT_EQ(tarvo::usev[1], 1);
  EXPECT_EQ(tarvo::tstr[1], 1);
  EXPECT_EQ(tarvo::at[1], 1.0);
  EXPECT_EQ(Name(tarvo::nomv[1]), "X1      ");
  EXPECT_EQ(dirst.gsymb[1], ' ');
  EXPECT_EQ(dirst.osymb[1], ' ');
  EXPECT_EQ(dirst.kdrunt, 99);
  EXPECT_EQ(log(), "");
}

TEST_F(Design, ObjectCountsAndCovariatesOnce) {
  // One factor and two dependent variables at three occasions use 7 objects. A covariate measured
  // once makes 8, one at each occasion makes 10, and 9 fits neither reading.
  const struct {
    int objects;
    std::int32_t err, covuni;
  } cases[] = {{8, 0, 1}, {10, 0, 0}, {9, 1, 0}};
  for (const auto& c : cases) {
    Fresh(c.objects);
    EXPECT_EQ(Read("GFAC=1;DEP=2;OCCA=3;COV=1;"), c.err) << c.objects;
    EXPECT_EQ(dirst.covuni, c.covuni) << c.objects;
  }
  // The covariate of the 8-object list is its last object, measured once.
  Fresh(8);
  ASSERT_EQ(Read("GFAC=1;DEP=2;OCCA=3;COV=1;"), 0);
  // A variable takes the name of its first object: the factor is X1, the dependent variables start
  // at X2 and X5, and the covariate is X8.
  EXPECT_EQ(Name(tarvo::nomv[1]), "X2      ");
  EXPECT_EQ(Name(tarvo::nomv[2]), "X5      ");
  EXPECT_EQ(Name(tarvo::nomv[3]), "X8      ");
  Fresh(9);
  Read("GFAC=1;DEP=2;OCCA=3;COV=1;");
  EXPECT_TRUE(Has(log(), "{\r\n \r\n*** ERREUR. \r\n"
                   "les valeurs de GFACteurs, OCCAsions, DEPendantes, COVariables:\r\n"
                   "                   1          3         2            1\r\n"
                   "ne correspondent pas au nombre d'objets utilis\xe9s:   9\r\n}\r\n"));
}

TEST_F(Design, CountsMismatchInEnglish) {
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  Objects(9);
  EXPECT_EQ(Read("GFAC=1;DEP=2;OCCA=3;COV=1;"), 1);
  EXPECT_EQ(log(), "{\r\n \r\n*** ERROR. \r\n"
                   "The numbers of GFACtors, OCCAsions, DEPendent, COVariables:\r\n"
                   "                   1         3         2          1\r\n"
                   "do not correspond to the number of objects used:   9\r\n}\r\n");
}

TEST_F(Design, FactorLimit) {
  const std::string tooMany = "*** ERREUR. Il y a plus de 26 facteurs de type G et/ou O.";
  Objects(21);
  EXPECT_EQ(Read("GFAC=20;OFAC=7;"), 1);
  EXPECT_TRUE(Has(log(), tooMany));
  Fresh(1);
  // 26 O factors are refused even with no G factor, while 25 are accepted below, so the limit acts
  // as though one G factor were always there.
  EXPECT_EQ(Read("GFAC=0;OFAC=26;"), 1);
  EXPECT_TRUE(Has(log(), tooMany));
  Fresh(1);
  EXPECT_EQ(Read("OFAC=25;ONOMS=A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y;OSTR=25*1;"), 0);
  EXPECT_EQ(log(), "");
  // letfac maps a symbol to its factor, with O factors stored as negative numbers and G factors as
  // positive ones.
  EXPECT_EQ(tarvo::letfac['Y'], -25);
}

// Counts at the 32-bit limit: their sums and products were formed in 32 bits
// before the checks and wrapped. A count the checks cannot hold is rejected
// like any count that does not match the object list.
TEST_F(Design, CountsAtTheThirtyTwoBitLimit) {
  const std::string tooMany = "*** ERREUR. Il y a plus de 26 facteurs de type G et/ou O.";
  const std::string mismatch = "ne correspondent pas au nombre d'objets utilis\xe9s:";
  // 1073741824 times 2 is 2147483648, one more than a signed 32-bit integer holds. Each case has
  // to end in an ordinary error message and not in a count that happens to fit.
  const struct {
    std::string commands, message;
  } cases[] = {
      {"GFAC=2147483647;", tooMany},
      {"COV=2147483647;", mismatch},
      {"DEP=2147483647;COV=2147483647;", mismatch},
      {"DEP=2147483647;OCCA=2;", mismatch},
      {"DEP=1073741824;OCCA=2;COV=0;", mismatch},
  };
  for (const auto& c : cases) {
    Fresh(3);
    EXPECT_EQ(Read(c.commands), 1) << c.commands;
    EXPECT_TRUE(Has(log(), c.message)) << c.commands << "\n" << log();
  }
}

TEST_F(Design, StructureAndSymbolErrors) {
  // The first case gives no ONOMS, so both factors fall back on the symbol O and clash. The third
  // fills only factor A, so B is reported with 0 of its 4 values.
  const struct {
    std::string commands, message;
  } cases[] = {
      {"OFAC=2;OCCA=4;OSTR=1,1,2,2,1,2,1,2;",
       "{\r\n \r\n*** ERREUR. Un m\xeame symbole (O) est utilis\xe9 pour plusieurs facteurs.\r\n}\r\n"},
      {"OFAC=2;OCCA=4;ONOMS=A,B;",
       "{\r\n \r\n*** ERREUR. La structure des Occasions (OSTR) n'est pas fournie.\r\n}\r\n"},
      {"OFAC=2;OCCA=4;ONOMS=A,B;OSTR(A)=1,1,2,2;",
       "{\r\n \r\n*** ERREUR. La structure des Occasions (OSTR) est incompl\xe8te.\r\n"
       "Le nombre de valeurs entr\xe9" "es pour le Ofacteur B        :   0\r\n"
       "est inf\xe9rieur au nombre d'Occasions:   4\r\n}\r\n"}};
  for (const auto& c : cases) {
    Fresh(4);
    EXPECT_EQ(Read(c.commands), 1) << c.commands;
    // The whole log is compared, which also shows that reading stops after the first error
    // message.
    EXPECT_EQ(log(), c.message) << c.commands;
  }
}

TEST_F(Design, ASecondParagraphStartsFromTheFirst) {
  Objects(4);
  ASSERT_EQ(Read("OFAC=2;OCCA=4;ONOMS=A,B;OSTR(A)=1,1,2,2;OSTR(B)=1,2,1,2;OLAB=T1,T2,T3,T4;GLAB=G1;"), 0);
  EXPECT_EQ(dirst.olabok, 1);
  EXPECT_EQ(dirst.glabok, 1);
  // Giving only weights keeps the structure, names and labels of the first paragraph.
  ASSERT_EQ(Read("OPOI=1,2,3,4;"), 0);
  EXPECT_EQ(tarvo::at[4], 4.0);
  // The structure is stored factor by factor with four occasions each, so entry 6 is factor B at
  // occasion 2.
  EXPECT_EQ(tarvo::tstr[6], 2);
  EXPECT_EQ(Name(tarvo::labt[3]), "T3      ");
  EXPECT_EQ(Name(tarvo::nomt[2]), "B       ");
  EXPECT_EQ(dirst.olabok, 1);
  EXPECT_EQ(dirst.glabok, 1);
  // Stating OCCA again drops both kinds of labels even though the number is unchanged, but the
  // weights remain.
  ASSERT_EQ(Read("OCCA=4;"), 0);
  EXPECT_EQ(dirst.olabok, 0);
  EXPECT_EQ(dirst.glabok, 0);
  EXPECT_EQ(tarvo::at[4], 4.0);
}

TEST_F(Design, SymbolsKalderStatisticsAndLeftOvers) {
  Objects(2, {"age", "Y"});
  // An unknown command is only a warning, so the paragraph is still accepted with error code 0.
  ASSERT_EQ(Read("GFAC=1;KALDER=  Sub/Mon.kdr;NOSTAT;ZORGLUB=1;"), 0);
  // Without GSYM the symbol is the first letter of the factor's name in upper case, so age gives
  // A.
  EXPECT_EQ(dirst.gsymb[1], 'A');
  EXPECT_EQ(tarvo::letfac['A'], 1);
  // Leading blanks of the file name are dropped and its letter case is kept. The name is then
  // padded to its fixed length.
  EXPECT_EQ(dirst.kdrfil.substr(0, 12), "Sub/Mon.kdr ");
  EXPECT_EQ(dirst.kdrfil.size(), tarvo::kFileNameLength);
  EXPECT_EQ(tarvo::popts.prstat, 0);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "{{\r\n \r\n*** ATTENTION. Ces commandes ne sont pas reconnues:\r\nZORGLUB=1;\r\n}}\r\n")) << log;
  EXPECT_TRUE(Has(log, "{{\r\n \r\n* * * ATTENTION.\r\n"
                       "Aucune liste codes/bornes/textes n'a \xe9t\xe9 sp\xe9" "cifi\xe9" "e pour le G-facteur age     \r\n"
                       "dans le paragraphe CATEGORIES.\r\n"))
      << log;
}

TEST_F(Design, LaterParagraphKalderAndLowerCaseSymbols) {
  Objects(2);
  ASSERT_EQ(Read("GFAC=1;KAL=a.kdr;"), 0);
  ASSERT_EQ(Read("GSYM=g;"), 0);
  // The Kalder file holds for one paragraph only: the second one does not name it, and the field
  // is blank again.
  EXPECT_EQ(dirst.kdrfil, std::string(tarvo::kFileNameLength, ' '));
  EXPECT_EQ(dirst.gsymb[1], 'G');
  EXPECT_EQ(tarvo::letfac['G'], 1);
  // The first paragraph had taken X from the name X1. Once G replaces it, the old letter must no
  // longer lead to a factor.
  EXPECT_EQ(tarvo::letfac['X'], 0);
}

}  // namespace
