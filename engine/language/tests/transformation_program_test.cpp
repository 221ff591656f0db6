/*
 * Compiles short programs and runs them to check the instructions they become and the path control
 * takes through assignments, conditions and loops. The compiled program lives in the global
 * trprog, which a new compilation overwrites, while values_ and errors_ stay as they are between
 * programs and runs. Tests therefore set the objects they depend on, or rely on what an earlier
 * run left. Some look into trprog itself; the others judge by final values, the error count, the
 * log and the listing.
 */
#include "engine/language/transformation_program.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/language/tests/transformation_fixture.h"

namespace {

using std::int32_t;
using tarvo::trprog;

class TransformationProgram : public tarvo::testing::TransformationFixture {
 protected:
  void SetUp() override {
    TransformationFixture::SetUp();
    Objects({"A", "B", "X", "Y"});
  }
};

TEST_F(TransformationProgram, InstructionsOfAssignments) {
  std::vector<int32_t> marks(25, 0);
  for (int k = 20; k < 24; ++k) marks[k] = 1;  // the second IF(= is quoted
  // The fixture allocates the program by this count before it compiles, and the compiler rejects a
  // statement once the allocated room is used up.
  EXPECT_EQ(tarvo::GmpTcn("IF(A=1)THENDO_I=1>2;IF(=;", marks), 1 + 2 + 5 + 2);
  ASSERT_EQ(Compile("X=1;"), 0);
  EXPECT_EQ(trprog.count, 1);
  // In an assignment next2 holds the number of the target object, and X is object 3.
  EXPECT_EQ(trprog.next2[1], 3);
  ASSERT_EQ(Compile("&X(3)=7;"), 0);
  EXPECT_EQ(trprog.count, 2);
  // An indexed target takes two instructions: the first, marked -1, computes the index 3, and the
  // second, marked 0, computes the 7 that is stored in object 3.
  EXPECT_EQ(trprog.next2[1], -1);
  EXPECT_EQ(trprog.next2[2], 0);
  Run();
  EXPECT_EQ(values_[3], 7);
  // 2.9999999999999 + 0.000000000001 passes 3 and is cut to 3; without the addition the value
  // would go to object 2.
  ASSERT_EQ(Compile("&X(2.9999999999999)=1;"), 0);  // 1E-12 added before truncation
  Run();
  EXPECT_EQ(values_[3], 1);
}

TEST_F(TransformationProgram, IndexOutOfRangeStopsTheSubject) {
  ASSERT_EQ(Compile("A=5;&X(0)=1;B=6;"), 0);
  Run(7);
  EXPECT_EQ(At("A"), 5);
  // What was stored before the bad index stays, and nothing after it is carried out.
  EXPECT_EQ(At("B"), 0);
  // Four names and three reserved objects make lastrs_ 7, so the index is 8, one past the last
  // object in use. The 1E300 further down does not fit its four-character field and prints as
  // asterisks.
  ASSERT_EQ(Compile("&X(" + std::to_string(lastrs_ + 1) + ")=1;"), 0);
  Run(8);
  ASSERT_EQ(Compile("&X(1E300)=1;"), 0);
  Run(9);
  EXPECT_EQ(errors_, 3);
  const std::string listing = this->listing();
  const std::string log = this->log();
  const std::string first =
      "+++ ERREUR. Sujet no.     7  expression no.   2\r\n     D\xe9passement d'indice d'objet:   0 (\xe0 gauche du signe =).\r\n"
      "==> Transformations interrompues pour ce sujet.\r\n";
  EXPECT_TRUE(Has(log, "{\r\n" + first + "}\r\n")) << log;
  EXPECT_TRUE(Has(listing, first)) << listing;
  EXPECT_TRUE(Has(log, "d'indice d'objet:   8 (")) << log;
  EXPECT_TRUE(Has(log, "d'indice d'objet:**** (")) << log;
}

TEST_F(TransformationProgram, UndefinedConditionStopsTheSubject) {
  // X is 0, so 5/X is undefined and the second condition has no truth value. Neither Y=1 nor Y=3
  // is reached. The message says condition 2 because conditions are numbered on their own; this
  // one is the fourth instruction.
  ASSERT_EQ(Compile("A=1;IF(A>0)THEN;B=2;ENDIF;IF(5/X>1)THEN;Y=1;ENDIF;Y=3;"), 0);
  Run(12);
  EXPECT_EQ(At("A"), 1);
  EXPECT_EQ(At("B"), 2);
  EXPECT_EQ(At("Y"), 0);
  EXPECT_EQ(errors_, 2);  // the division, then the condition
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  Run(13);
  const std::string listing = this->listing();
  EXPECT_TRUE(Has(listing, "+++ ERREUR. Sujet no.    12  condition no.   2\r\n     Le r\xe9sultat de la condition n'est pas d\xe9" "fini.\r\n"
                           "==> Transformations interrompues pour ce sujet.\r\n"))
      << listing;
  EXPECT_TRUE(Has(listing, "+++ ERROR. Subject no.    13  condition no.   2\r\n     Result of condition undefined.\r\n"
                           "==> Transformations were interrupted for this subject.\r\n"))
      << listing;
}

TEST_F(TransformationProgram, TruthOfConditions) {
  ASSERT_EQ(Compile("IF(X)THEN;Y=1;ELSE;Y=2;ENDIF;"), 0);
  struct Case {
    double x, y;
  };
  // A value other than zero is true, however small; -0.0 counts as zero.
  for (const Case c : {Case{0.5, 1}, Case{-0.0, 2}, Case{0, 2}, Case{1e-300, 1}}) {
    At("X") = c.x;
    Run();
    EXPECT_EQ(At("Y"), c.y) << c.x;
  }
}

TEST_F(TransformationProgram, Loops) {
  struct Case {
    const char* program;
    double y, i;
  };
  const Case cases[] = {
      {"DO_I=1>3;Y=Y+I;ENDDO;", 6, 4},
      {"DO_I=3>1;Y=Y+I;ENDDO;", 0, 3},
      {"DO_I=1>10:2;Y=Y+I;ENDDO;", 25, 11},
      {"DO_I=10>1:-1;Y=Y+I;ENDDO;", 55, 0},
      {"DO_I=1>10;Y=Y+I;ENDDO;", 55, 11},
      {"DO_I=1>3;DO_J=1>I;Y=Y+1;ENDDO;ENDDO;", 6, 4},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Compile(c.program), 0) << c.program;
    At("Y") = 0;
    Run();
    EXPECT_EQ(At("Y"), c.y) << c.program;
    EXPECT_EQ(At("I"), c.i) << c.program;
  }
  EXPECT_EQ(errors_, 0);
}

TEST_F(TransformationProgram, LoopsThatCannotEndAreStopped) {
  // With step 0 the variable stands still. At 1E20 neighbouring doubles are 16384 apart, so adding
  // 1 changes nothing either. Both loops are reported as an undefined condition before their first
  // pass, which leaves Y at 0.
  for (const char* program : {"DO_I=1>5:0;Y=Y+1;ENDDO;", "DO_I=1E20>2E20;Y=Y+1;ENDDO;"}) {
    ASSERT_EQ(Compile(program), 0) << program;
    errors_ = 0;
    At("Y") = 0;
    Run();
    EXPECT_EQ(errors_, 1) << program;
    EXPECT_EQ(At("Y"), 0) << program;
  }
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "condition no.   1\r\n     Le r\xe9sultat de la condition n'est pas d\xe9" "fini.\r\n")) << log;
}

TEST_F(TransformationProgram, BlocksEndingInNestedBlocks) {
  // The THEN part ends with an IF block without ELSE: its false branch
  // leaves the outer block, not into the ELSE part.
  ASSERT_EQ(Compile("IF(A>0)THEN;IF(B>0)THEN;Y=1;ENDIF;ELSE;Y=2;ENDIF;X=X+1;"), 0);
  At("A") = 1;
  At("B") = 0;
  Run();
  EXPECT_EQ(At("Y"), 0);
  EXPECT_EQ(At("X"), 1);
  At("A") = 0;
  Run();
  EXPECT_EQ(At("Y"), 2);
  // The THEN part ends with a loop.
  ASSERT_EQ(Compile("IF(A>0)THEN;DO_I=1>3;Y=Y+I;ENDDO;ELSE;Y=-1;ENDIF;X=7;"), 0);
  At("A") = 1;
  At("Y") = 0;
  Run();
  EXPECT_EQ(At("Y"), 6);
  EXPECT_EQ(At("X"), 7);
  // An empty THEN part.
  ASSERT_EQ(Compile("IF(A>0)THEN;ELSE;Y=5;ENDIF;"), 0);
  // A is still 1 from the program before, so the empty THEN part is chosen and Y=5 must be passed
  // over.
  At("Y") = 0;
  Run();
  EXPECT_EQ(At("Y"), 0);
}

TEST_F(TransformationProgram, EleventhErrorHasNoDetailLines) {
  ASSERT_EQ(Compile("IF(X/0>1)THEN;Y=1;ENDIF;"), 0);
  // Each run counts two errors, the division and then the condition. Subject 5 brings the ninth
  // and tenth, subject 6 the eleventh and twelfth, so its number no longer appears in the log.
  for (int subject = 1; subject <= 6; ++subject) Run(subject);
  EXPECT_EQ(errors_, 12);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "Sujet no.     5  condition no.   1\r\n")) << log;
  EXPECT_FALSE(Has(log, "Sujet no.     6")) << log;
  EXPECT_TRUE(Has(log, "}\r\n{\r\n==> Transformations interrompues pour ce sujet.\r\n}\r\n")) << log;
}

}  // namespace
