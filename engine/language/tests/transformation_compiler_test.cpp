/*
 * Checks the compiler for transformation formulas at three levels. The first tests compile short
 * programs through a fixture, then run them on object values or compare the instruction tables and
 * the messages in the log. Others send whole command programs through the engine, where the
 * paragraph is first put in upper case and a compile error ends the run. The last test calls the
 * paragraph's own entry and checks the object table and the count of listing lines.
 */
#include "engine/language/transformation_compiler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/language/paragraph_text.h"
#include "engine/language/problem_paragraph.h"
#include "engine/language/settings.h"
#include "engine/language/start_values.h"
#include "engine/language/tests/paragraph_fixture.h"
#include "engine/language/tests/run_fixture.h"
#include "engine/language/tests/transformation_fixture.h"

namespace {

using std::int32_t;
using tarvo::trprog;

// The object names are chosen to collide with operator names: EXPO begins with the operator EXP,
// and what then remains is the object O.
class TransformationCompiler : public tarvo::testing::TransformationFixture {
 protected:
  void SetUp() override {
    TransformationFixture::SetUp();
    Objects({"A", "B", "C", "O", "EXPO", "X001", "Y"});
  }
  // The instructions as numbers, for comparing two compilations.
  static std::vector<int32_t> Tables() {
    // Copies just the rows in use, as given by nope and nvaf, so that what an earlier program left
    // in the other rows cannot make two equal compilations differ. Instructions and rows count
    // from 1.
    std::vector<int32_t> t{trprog.count};
    for (int32_t i = 1; i <= trprog.count; ++i) {
      t.insert(t.end(), {trprog.next1[i], trprog.next2[i], trprog.lcond[i], trprog.nato[i], trprog.nope[i], trprog.nvaf[i]});
      for (int32_t r = 1; r <= trprog.nope[i]; ++r) t.insert(t.end(), trprog.adr[i][r].begin(), trprog.adr[i][r].end());
      for (int32_t r = 1; r <= trprog.nvaf[i]; ++r) t.insert(t.end(), trprog.adrv[i][r].begin(), trprog.adrv[i][r].end());
    }
    return t;
  }
};

TEST_F(TransformationCompiler, EndSignsAfterBlockWordsAreOptional) {
  ASSERT_EQ(Compile("IF(X001>0)THEN;Y=1;ELSE;Y=2;ENDIF;"), 0);
  const auto with = Tables();
  // Without end signs the compiler has to split THENY=1 and ELSEY=2 after the block word by
  // itself. Equal tables prove more than equal results would, since the jumps are compared too.
  ASSERT_EQ(Compile("IF(X001>0)THENY=1;ELSEY=2;ENDIF"), 0);
  EXPECT_EQ(Tables(), with);
  EXPECT_EQ(trprog.count, 3);
  At("X001") = 1;
  Run();
  EXPECT_EQ(At("Y"), 1);
  // The same compiled program runs again with another value; nothing is compiled in between.
  At("X001") = 0;
  Run();
  EXPECT_EQ(At("Y"), 2);
}

TEST_F(TransformationCompiler, PrioritiesAndOperatorNames) {
  At("A") = 10;
  At("B") = 3;
  At("C") = 2;
  // From left to right 10-3-2 is 5; from the right it would be 9.
  EXPECT_EQ(Value("A-B-C"), 5);
  EXPECT_EQ(Value("2**3**2"), 64);  // equal priorities from left to right
  // The power binds before the sign: -(10**2) is -100, not (-10)**2, which is 100.
  EXPECT_EQ(Value("-A**2"), -100);
  EXPECT_EQ(Value("A-B*C+1"), 5);
  EXPECT_EQ(Value("(-A)*B"), -30);
  // The arguments are whole formulas: the larger of 10-3=7 and 2*4=8.
  EXPECT_EQ(Value("MAX(A-B,C*4)"), 8);
  // MIN(-10,3) is -10, and 2*2 is added to it, giving -6.
  EXPECT_EQ(Value("MIN(-A,B)+SQRT(4)*ABS(-C)"), -6);
  // The size comes from the first argument and the sign from the second.
  EXPECT_EQ(Value("SIGN(A,-B)"), -10);
  EXPECT_EQ(Value("A>B_AND_C>=2"), 1);
  EXPECT_EQ(Value("^A>B"), 0);
  // Numbers may carry an E or a D exponent and may begin with the point.
  EXPECT_EQ(Value("LOG10(1000)+1.5E3+2D-1+.5"), 3 + 1500 + 0.2 + 0.5);
  // In quotes, EXPO is the object, whose value here is 0, and not the operator EXP before O.
  // FormulaMessages shows that the bare name is refused.
  EXPECT_EQ(Value("'EXPO'+1"), 1);
  ASSERT_EQ(Compile("Y=A^=B;"), 0);
  EXPECT_EQ(trprog.adr[1][1][0], 7);
  EXPECT_EQ(Value("A^=B"), 1);
}

// A text constant puts its characters straight into the eight bytes of the object's value. Longer
// text is cut after eight characters, shorter text is filled with blanks, and letters keep their
// case. The bytes are compared with memcmp because they are no meaningful number.
TEST_F(TransformationCompiler, TextConstant) {
  ASSERT_EQ(Compile("Y=:=:(ABCDEFGHIJ);"), 0);
  Run();
  EXPECT_EQ(std::memcmp(&At("Y"), "ABCDEFGH", 8), 0);
  ASSERT_EQ(Compile("Y=:=:(ab);"), 0);
  Run();
  EXPECT_EQ(std::memcmp(&At("Y"), "ab      ", 8), 0);
  // In quotes the end sign belongs to the text and does not end the statement.
  ASSERT_EQ(Compile("Y=:=:('a;b');"), 0);
  Run();
  EXPECT_EQ(std::memcmp(&At("Y"), "a;b     ", 8), 0);
  EXPECT_EQ(Compile("Y=:=:();"), 1);
  EXPECT_EQ(Compile("Y=:=:(AB;"), 1);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "{\r\n*** ERREUR dans la formule \r\n :=:();\r\n     $\r\n"
                       "*** Les parenth\xe8ses OUVRANTES et FERMANTES \r\n*** ne sont pas \xe9quilibr\xe9" "es\r\n"
                       "*** ou sont cons\xe9" "cutives.\r\n}\r\n"))
      << log;
}

// Formulas the scanner refuses, with the lines of their message.
TEST_F(TransformationCompiler, FormulaMessages) {
  struct Case {
    const char* program;
    const char* log;
  };
  // The formula is printed from behind the = and after one blank, and the $ below it marks the
  // element at fault. For A*-B it stands under the minus, for MAX(A,B,C) under the second comma,
  // where a third argument would begin. Several rows give just a part of the message.
  const Case cases[] = {
      {"Y=A*-B;",
       "{\r\n*** ERREUR dans la formule \r\n A*-B;\r\n   $\r\n"
       "*** L'\xe9l\xe9ment (OPERATEUR BINAIRE) commen\xe7" "ant en colonne marqu\xe9" "e $\r\n"
       "*** ne peut suivre l'\xe9l\xe9ment pr\xe9" "c\xe9" "dent (OPERATEUR BINAIRE).\r\n"
       "*** Erreur probable de SYNTAXE (manque d'op\xe9rande,\r\n"
       "*** d'op\xe9rateur, de parenth\xe8se, de s\xe9parateur, etc.).\r\n}\r\n"},
      {"Y=A^B;", "*** L'\xe9l\xe9ment (OPERATEUR NEGATION) commen\xe7" "ant en colonne marqu\xe9" "e $\r\n"
                 "*** ne peut suivre l'\xe9l\xe9ment pr\xe9" "c\xe9" "dent (CONSTANTE/VARIABLE).\r\n"},
      {"Y=MAX(A,B,C);",
       "{\r\n*** ERREUR dans la formule \r\n MAX(A,B,C);\r\n        $\r\n"
       "*** ERREUR d\xe9tect\xe9" "e au point marqu\xe9 $.\r\n*** Nombre d'arguments incorrect pour un OPERATEUR\r\n"
       "*** ou SEPARATEUR mal plac\xe9.\r\n}\r\n"},
      {"Y=MAX(A);", "{\r\n*** Probable: nombre d'arguments incorrect\r\n*** pour un OPERATEUR, ou SEPARATEUR mal plac\xe9.\r\n}\r\n"},
      {"Y=SQRTA;", " SQRTA;\r\n     $\r\n*** L'\xe9l\xe9ment (CONSTANTE/VARIABLE) commen\xe7" "ant en colonne marqu\xe9" "e $\r\n"
                   "*** ne peut suivre l'\xe9l\xe9ment pr\xe9" "c\xe9" "dent (OPERATEUR POSTFIXE).\r\n"},
      {"Y=EXPO;", " EXPO;\r\n    $\r\n*** L'\xe9l\xe9ment (CONSTANTE/VARIABLE)"},  // EXP, then the name O
      {"Y=(A+B;", "{\r\n*** Les parenth\xe8ses OUVRANTES et FERMANTES \r\n*** ne sont pas \xe9quilibr\xe9" "es\r\n}\r\n"},
      {"Y=A+;", " A+;\r\n   $\r\n*** L'\xe9l\xe9ment (SEPARATEUR)"},
      {"Y=A+.;", "{\r\n**** ERREUR de lecture de nombre double pr\xe9" "cision:\r\n"
                  "                                                                     .;\r\n"
                  " Pas de nombre APRES:\r\n +\r\n}\r\n"},
      {"Y=1E+;", "{\r\n**** ERREUR de lecture de nombre double pr\xe9" "cision:\r\n"
                 "                                                                   1E+;\r\n}\r\n"},
  };
  for (const Case& c : cases) {
    // Starts the listing part again for each row, so that a message from the row before cannot
    // satisfy the check. The qualified names bypass the overrides of the derived fixtures.
    ListingFixture::TearDown();
    ListingFixture::SetUp();
    EXPECT_EQ(Compile(c.program), 1) << c.program;
    const std::string log = this->log();
    EXPECT_TRUE(Has(log, c.log)) << c.program << "\n" << log;
  }
}

TEST_F(TransformationCompiler, MessagesInTheEnglishBuild) {
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(Compile("Y=A*-B;"), 1);
  EXPECT_EQ(Compile("Y=(A;"), 1);
  // Both programs write to the same log, so one reading holds both messages.
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "{\r\n*** ERROR in formula \r\n A*-B;\r\n   $\r\n"
                       "*** Element (BINARY OPERATOR) beginning at location marked $\r\n"
                       "*** cannot follow the preceding element (BINARY OPERATOR).\r\n"
                       "*** Probable SYNTAX error (missing operand,\r\n*** operator, parenthesis, separator, etc.).\r\n}\r\n"))
      << log;
  EXPECT_TRUE(Has(log, "{\r\n*** LEFT and RIGHT parentheses do not match\r\n}\r\n")) << log;
}

// In the order of the message numbers, which start at 1: message n is at index n - 1.
// StatementMessages refers to them by number. Number 1 needs tables that are too small, so
// TooManyInstructions covers it.
constexpr const char* kMessages[14] = {
    "D\xe9passement du nombre maximum d'instructions.", "Absence de = dans une formule de transformation.",
    "Signe de FIN DE PHRASE non trouv\xe9.", "Instruction impossible: TROP COURTE.",
    "Absence de )THEN \xe0 la fin d'une condition.", "Un ELSE a d\xe9j\xe0 \xe9t\xe9 donn\xe9 pour cette condition.",
    "Aucun IF()THEN ne correspond \xe0 ce ELSE.", "Aucun IF()THEN ne correspond \xe0 ce ENDIF.",
    "Trop d'embo\xeetements de IF()THEN ou de DO_.", "Entrelacement de blocs IF()THEN et DO_.",
    "S\xe9parateur incorrect entre les arguments du DO_.", "La variable du DO_ doit \xeatre un objet TEMPORAIRE.",
    "Aucun DO_ ne correspond \xe0 ce ENDDO.", "Absence de ENDIF ou ENDDO pour IF()THEN ou DO_."};

TEST_F(TransformationCompiler, StatementMessages) {
  struct Case {
    const char* program;
    int32_t message;
    const char* where;
  };
  // Five open blocks are allowed and the sixth is refused. The string is a named variable because
  // the table keeps the pointer from c_str(), which has to stay valid through the loop.
  const std::string sixIfs = "IF(A>0)THEN IF(A>0)THEN IF(A>0)THEN IF(A>0)THEN IF(A>0)THEN IF(A>0)THEN";
  // Each kind of block word has its own count, so the second ELSE is else no. 2. Instructions are
  // counted by statement, an empty one included: in Y=1;;XYZW the fault is in no. 3. The text left
  // at the end shows which check answers: X=1 with its three characters is too short (4), XYZW
  // lacks its = (2), and XY=12 lacks its end sign (3).
  const Case cases[] = {
      {"DO_I=1>:2;ENDDO;", 11, "do_ no.   1"},
      {"DO_I=1>10:;ENDDO;", 11, "do_ no.   1"},
      {"DO_I=1;ENDDO;", 11, "do_ no.   1"},
      {"DO_I=1>;ENDDO;", 11, "do_ no.   1"},
      {"IF()THEN;Y=1;ENDIF;", 5, "if()then no.   1"},
      {"DO_A=1>2;ENDDO;", 12, "do_ no.   1"},
      {sixIfs.c_str(), 9, "if()then no.   6"},
      {"IF(A>0)THEN;DO_I=1>2;ENDIF;", 10, "endif no.   1"},
      {"IF(A>0)THEN;DO_I=1>2;ELSE;", 10, "else no.   1"},
      {"DO_I=1>2;IF(A>0)THEN;ENDDO;", 10, "enddo no.   1"},
      {"ELSE;", 7, "else no.   1"},
      {"IF(A>0)THEN;ELSE;ELSE;ENDIF;", 6, "else no.   2"},
      {"Y=1;ENDIF;", 8, "endif no.   1"},
      {"ENDDO;", 13, "enddo no.   1"},
      {"Y=1;X=1", 4, "instruction no.   2"},
      {"Y=1;XY=12", 3, "instruction no.   2"},
      {"Y=1;;XYZW", 2, "instruction no.   3"},
      {"DO_I=1>2", 3, "do_ no.   1"},
      {"IF(A>0)THEN;Y=1;", 14, "instruction no.   3"},
  };
  for (const Case& c : cases) {
    ListingFixture::TearDown();
    ListingFixture::SetUp();
    EXPECT_EQ(Compile(c.program), 1) << c.program;
    const std::string log = this->log();
    EXPECT_TRUE(Has(log, std::string("*** ERREUR dans le paragraphe TRANSFORMATIONS,\r\nd\xe9tect\xe9" "e sur ") + c.where + "\r\n"))
        << c.program << "\n" << log;
    EXPECT_TRUE(Has(log, std::string(kMessages[c.message - 1]))) << c.program << "\n" << log;
  }
}

TEST_F(TransformationCompiler, TooManyInstructions) {
  // Tables smaller than the paragraph asks for.
  const auto compileInto = [&](int32_t capacity, std::string_view program) {
    // The call gets ten less than the capacity wanted, so 2 is passed as -8. With capacity 2, two
    // assignments fit and the third is refused.
    EXPECT_TRUE(tarvo::AllocateTransformationProgram(capacity - 10));
    const std::vector<int32_t> marks(program.size(), 0);
    // The last object goes back to lastrs_ for each program, so temporary objects of an earlier
    // one do not count.
    int32_t err = 0, lastob = lastrs_;
    tarvo::GmpTrf(program, marks, ';', ">", ":", names_, lastrs_, ntot_, lastob, err);
    return err;
  };
  EXPECT_EQ(compileInto(2, "A=1;B=2;C=3;"), 1);
  // A DO_ and its ENDDO just fit in five places, as the last call shows. One assignment more is
  // too much: placed before the loop it makes the DO_ fail, placed inside it the ENDDO.
  EXPECT_EQ(compileInto(5, "A=1;DO_I=1>2;ENDDO;"), 1);
  EXPECT_EQ(compileInto(5, "DO_I=1>2;A=1;ENDDO;"), 1);
  EXPECT_EQ(compileInto(5, "DO_I=1>2;ENDDO;"), 0);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "sur instruction no.   3\r\nD\xe9passement du nombre maximum d'instructions.")) << log;
  EXPECT_TRUE(Has(log, "sur do_ no.   1\r\nD\xe9passement")) << log;
  EXPECT_TRUE(Has(log, "sur enddo no.   1\r\nD\xe9passement")) << log;
}

TEST_F(TransformationCompiler, WholeStatementBlockInBothBuilds) {
  // Appears solely in the failure output; the string compiled is text, which has no blanks.
  const std::string program = "IF(A>0)THEN IF(A>0)THEN IF(A>0)THEN IF(A>0)THEN IF(A>0)THEN IF(B>0)THEN Y=1;";
  const std::string zone = "IF(B>0)THENY=1;";
  std::string text = "IF(A>0)THENIF(A>0)THENIF(A>0)THENIF(A>0)THENIF(A>0)THEN" + zone;
  EXPECT_EQ(Compile(text), 1);
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(Compile(text), 1);
  const std::string log = this->log();
  // The zone begins at the statement at fault and is set to the right of a 70-character line: 55
  // blanks before these 15 characters.
  const std::string padded = std::string(70 - zone.size(), ' ') + zone;
  // The whole log is compared, so neither build may write anything more. The message text is
  // filled with blanks to 50 places.
  EXPECT_EQ(log,
            "{\r\n*** ERREUR dans le paragraphe TRANSFORMATIONS,\r\nd\xe9tect\xe9" "e sur if()then no.   6\r\n"
            "Trop d'embo\xeetements de IF()THEN ou de DO_.        \r\n"
            "Zone o\xf9 l'erreur a \xe9t\xe9 detect\xe9" "e:\r\n" + padded + "\r\n}\r\n"
            "{\r\n*** ERROR in TRANSFORMATIONS paragraph\r\nconcerning if()then no.   6\r\n"
            "Too many nested IF()THEN blocks or DO_ blocks.    \r\n"
            "Zone where error was detected:\r\n" + padded + "\r\n}\r\n")
      << program;
}

}  // namespace

namespace {

class TransformationsParagraph : public tarvo::testing::RunFixture {
 protected:
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST(TransformationsText, UpperCasedButForTextConstants) {
  // The second string marks characters of the first by position. The marked ) inside d)e does not
  // close the constant, which runs on to the unmarked one. The marked q lies outside a constant
  // and is put in upper case like the rest.
  tarvo::testing::SetParagraph(";y=:=:(aBc);x=q+:=:(d)e)+b;", "..............^.....^^^");
  tarvo::trflag = 0;
  tarvo::PrepareTransformations(1, tarvo::parlen);
  EXPECT_EQ(tarvo::testing::Paragraph(), ";Y=:=:(aBc);X=Q+:=:(d)e)+B;");
  EXPECT_EQ(tarvo::trflag, 1);
}

TEST_F(TransformationsParagraph, CompiledByTheDirector) {
  Put("data.don", "1 2\r\n");
  // The names are typed in small letters, yet y and z are reported as Y and Z. They are not among
  // the two objects declared, so they become temporary ones, while a and b are found.
  const Run run = RunProgram(
      "$PROB OBJETS=2; FICHIER=data.don;\r\n$OBJETS NOMS=a,b;\r\n$TRAN y=a+b; if(y>0)then z=:=:(Text); endif;\r\n$/\r\n"
      "$STOP$/\r\n");
  EXPECT_TRUE(Has(run.log, " \r\n--- Analyse du paragraphe TRAN\r\n")) << run.log;
  EXPECT_TRUE(Has(run.log, " \r\n--- Transformations:\r\n   2 objet(s) temporaire(s) a(ont) \xe9t\xe9 utilis\xe9(s):\r\n"
                           " Y        Z       \r\n"))
      << run.log;
  EXPECT_TRUE(Has(run.listing, "FIN DES DEMANDES. ARRET NORMAL.")) << run.listing;
}

TEST_F(TransformationsParagraph, CompileErrorEndsTheRun) {
  Put("data.don", "1\r\n");
  for (auto language : {tarvo::EngineLanguage::French, tarvo::EngineLanguage::English}) {
    const bool fr = language == tarvo::EngineLanguage::French;
    const Run run = RunProgram(fr ? "$PROB OBJETS=1; FICHIER=data.don; $TRAN Y=X001*-1;$/\r\n$STOP$/\r\n"
                                  : "$PROB OBJECTS=1; FILE=data.don; $TRAN Y=X001*-1;$/\r\n$STOP$/\r\n",
                               language);
    // As with a refused save paragraph, the status stays 0 although the run stops.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.log, fr ? "{\r\n*** ERREUR dans la formule \r\n X001*-1;\r\n      $\r\n"
                                : "{\r\n*** ERROR in formula \r\n X001*-1;\r\n      $\r\n"))
        << run.log;
    EXPECT_TRUE(Has(run.log, fr ? "}\r\n{\r\n \r\n*** ARRET suite aux erreurs ***\r\n}\r\n"
                                : "}\r\n{\r\n \r\n*** STOPPED due to errors ***\r\n}\r\n"))
        << run.log;
    EXPECT_FALSE(Has(run.listing, fr ? "FIN DES DEMANDES" : "END OF REQUESTS")) << run.listing;
  }
}

}  // namespace

namespace {

class TransformationsRow : public tarvo::testing::ListingFixture {};

TEST_F(TransformationsRow, LastObjectAndLinesUsed) {
  int32_t err = 0, result = 0;
  tarvo::GmpIni(nullptr, 256, err);
  // One object is read and none added. The table must be set up before the compilation, which
  // places new names after lastrs.
  tarvo::datcnt.nobjin = 1;
  tarvo::datcnt.nobjad = 0;
  tarvo::pgmfil = 0;
  tarvo::SetUpObjectTable(nullptr, result);
  ASSERT_EQ(result, 0);
  tarvo::testing::SetParagraph(";A=1;B=2;C=3;D=4;E=5;F=6;");
  // Read before the compilation, as the check below is on the lines added.
  const int32_t lines = tarvo::lstctl.linesUsed;
  tarvo::CompileTransformations(1, tarvo::parlen, err, result);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(result, 0);
  // Each of the six assignments names a new object, so the last one, F, lies six places after the
  // reserved names.
  EXPECT_EQ(tarvo::lastob, tarvo::datcnt.lastrs + 6);
  EXPECT_EQ(tarvo::NameText(tarvo::vnom[static_cast<std::size_t>(tarvo::lastob)]), "F       ");
  // Names are listed five to a row, so the integer division counts the rows after the first: (6 -
  // 1) / 5 is 1 here and would be 0 for five names.
  EXPECT_EQ(tarvo::lstctl.linesUsed, lines + (6 - 1) / 5 + 4);
  EXPECT_EQ(tarvo::trprog.count, 6);
}

}  // namespace
