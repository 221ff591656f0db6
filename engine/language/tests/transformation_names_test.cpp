/*
 * Checks how names in transformation programs are resolved: the longest matching object name wins,
 * a quoted run is one name, and an unknown target becomes a temporary object. Most tests call the
 * fixture's Compile, which starts again from lastrs_ as the last object in use, and then look at
 * lastob_, at the values after Run or at the log. Sorting and the lookup of references are also
 * called directly. The log gathers the messages of several compilations within one test, so French
 * and English texts can be looked for together after the language is switched.
 */
#include "engine/language/transformation_names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/language/tests/transformation_fixture.h"

namespace {

using std::int32_t;

class TransformationNames : public tarvo::testing::TransformationFixture {};

TEST(InsertionSort, LongestFirstEqualLengthsKeepTheirOrder) {
  // The numbers tell equal keys apart: the two keys 3 carry 2 and 4 and must come out in that
  // order, which a sort that swaps equal keys would not keep.
  std::vector<int32_t> keys{1, 3, 2, 3, 1, 2}, numbers{1, 2, 3, 4, 5, 6};
  tarvo::ISRTDN(keys, numbers);
  EXPECT_EQ(keys, (std::vector<int32_t>{3, 3, 2, 2, 1, 1}));
  EXPECT_EQ(numbers, (std::vector<int32_t>{2, 4, 3, 6, 1, 5}));
}

TEST_F(TransformationNames, LongestPrefixAndQuotedNames) {
  Objects({"X1", "X12", "A", "AB"});
  At("X1") = 10;
  At("X12") = 100;
  At("AB") = 7;
  EXPECT_EQ(Value("X12+1"), 101);
  EXPECT_EQ(Value("X1+2"), 12);
  EXPECT_EQ(Value("x12"), 100);    // letters without regard to case
  EXPECT_EQ(Value("'x12'"), 100);
  EXPECT_EQ(Value("'X1'"), 10);
  EXPECT_EQ(Value("AB*2"), 14);
  // The fixture drops the apostrophes, so the compiler gets Y=X12; with just X1 marked as quoted.
  // The marks alone keep this from being read as the object X12, which also exists.
  EXPECT_EQ(Compile("Y='X1'2;"), 1);  // a number right after a variable
  EXPECT_EQ(Compile("Y=ABC*2;"), 1);  // AB, then the name C right after it
  // The $ stands in column 4 under a line that begins with a blank, so it points at the third
  // character of the formula: the 2 of X12 and the C of ABC, where an operator was due.
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "{\r\n*** ERREUR dans la formule \r\n X12;\r\n   $\r\n*** L'\xe9l\xe9ment (CONSTANTE/VARIABLE)"))
      << log;
  EXPECT_TRUE(Has(log, "{\r\n*** ERREUR dans la formule \r\n ABC*2;\r\n   $\r\n")) << log;
}

TEST_F(TransformationNames, UnknownNamesInBothBuilds) {
  Objects({"A"});
  EXPECT_EQ(Compile("Y='BB';"), 1);
  EXPECT_EQ(Compile("Y=A+QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ;"), 1);
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(Compile("Y=Z;"), 1);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "*** ERREUR. Le nom: BB\r\n")) << log;
  // At most 30 characters from the position.
  EXPECT_TRUE(Has(log, "*** ERREUR. Le nom: " + std::string(30, 'Q') + "\r\n")) << log;
  EXPECT_TRUE(Has(log, "{\r\n*** ERROR. The name: Z\r\n is an unknown object name.\r\n}\r\n")) << log;
}

TEST_F(TransformationNames, TargetsFoundOrCreated) {
  Objects({"A"});
  ASSERT_EQ(Compile("NEW=1;NEW=NEW+1;"), 0);
  // One new name takes one slot after the reserved ones. The second statement finds NEW again, and
  // so does the lower-case new further down, so lastob_ stays at lastrs_ + 1.
  EXPECT_EQ(lastob_, lastrs_ + 1);
  Run();
  EXPECT_EQ(At("NEW"), 2);
  ASSERT_EQ(Compile("NEW=1;NEW=NEW+1;new=0;"), 0);
  EXPECT_EQ(lastob_, lastrs_ + 1);
  Run();
  EXPECT_EQ(At("NEW"), 0);
  // A name beyond 8 characters is known by its first 8.
  ASSERT_EQ(Compile("ABCDEFGHIJ=1;ABCDEFGHXY=ABCDEFGH+1;"), 0);
  EXPECT_EQ(lastob_, lastrs_ + 1);
  Run();
  // Both long targets shorten to ABCDEFGH, so the second statement adds 1 to what the first one
  // stored: 1 + 1 = 2.
  EXPECT_EQ(At("ABCDEFGH"), 2);
  // Reserved objects are ordinary targets.
  ASSERT_EQ(Compile("&ETAT=5;"), 0);
  Run();
  // With one named object the reserved names fill slots 2 to 4, and &ETAT is the first of them.
  // Nothing temporary is created, hence lastob_ equal to lastrs_ below.
  EXPECT_EQ(values_[2], 5);
  EXPECT_EQ(lastob_, lastrs_);
}

TEST_F(TransformationNames, SummaryOfTemporaryObjectsInTheLog) {
  Objects({"A"});
  ASSERT_EQ(Compile("T1=1;T2=2;DO_I=1>2;T3=I;ENDDO;T4=0;"), 0) << this->log();
  EXPECT_EQ(lastob_, lastrs_ + 7);
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  ASSERT_EQ(Compile("T1=1;"), 0);
  const std::string log = this->log();
  EXPECT_EQ(log,
            " \r\n--- Transformations:\r\n   7 objet(s) temporaire(s) a(ont) \xe9t\xe9 utilis\xe9(s):\r\n"
            " T1       T2       I        &&&&do01 &&&&do02\r\n T3       T4      \r\n"
            " \r\n--- Transformations:\r\n   1 temporary object(s) was(were) used:\r\n T1      \r\n")
      << log;
}

TEST_F(TransformationNames, TwentyFirstTemporaryObject) {
  Objects({"A"});
  std::string program;
  for (int k = 1; k <= 20; ++k) program += "T" + std::to_string(k) + "=1;";
  ASSERT_EQ(Compile(program), 0);
  // The fixture sets ntot_ to lastrs_ + 20, so T1 to T20 take the last free slot and OVER finds
  // none.
  EXPECT_EQ(Compile(program + "OVER=1;"), 1);
  // The hidden loop objects count: 18 names and a loop need 21.
  std::string loop;
  for (int k = 1; k <= 18; ++k) loop += "T" + std::to_string(k) + "=1;";
  EXPECT_EQ(Compile(loop + "DO_I=1>2;ENDDO;"), 1);
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(Compile(program + "OVER=1;"), 1);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "{\r\n \r\n*** ERREUR. On ne peut utiliser plus de  20 objets temporaires.\r\n"
                       " OVER ne peut donc pas \xeatre cr\xe9\xe9.\r\n}\r\n"))
      << log;
  EXPECT_TRUE(Has(log, " &&&&do02 ne peut donc pas")) << log;
  EXPECT_TRUE(Has(log, "{\r\n \r\n*** ERROR. Maximum number of temporary objects is  20.\r\n"
                       " Therefore OVER cannot be created.\r\n}\r\n"))
      << log;
}

TEST_F(TransformationNames, LimitsOfReferencesAndElements) {
  Objects({"A"});
  // A formula's 26th reference is always past its 50th element, so the
  // reference limit shows in the lookups themselves.
  tarvo::CompilerNames names = tarvo::StartNames(names_, lastrs_, ntot_, lastob_);
  const auto order = tarvo::NamesByLength(names);
  tarvo::FormulaReferences refs;
  // Repeated references to one object are counted separately: 25 lookups of A fill 25 entries of
  // refs, and the next lookup gives 0 instead of object 1.
  for (int k = 1; k <= 25; ++k) ASSERT_EQ(tarvo::NAMPRE(names, order, "A;", refs), 1);
  EXPECT_EQ(refs.count, 25);
  EXPECT_EQ(refs.slot[25], 25);
  EXPECT_EQ(tarvo::NAMPRE(names, order, "A;", refs), 0);
  // 51 elements: the 51st a reference, or a constant; 26 operators.
  std::string elements = "1";
  for (int k = 0; k < 24; ++k) elements += "+1";  // 49 elements
  EXPECT_EQ(Compile("Y=" + elements + ";"), 0);
  // Operators count as elements too. After the 49 above, the + is the 50th and A the 51st.
  EXPECT_EQ(Compile("Y=" + elements + "+A;"), 1);
  EXPECT_EQ(Compile("Y=" + elements + "+2;"), 1);
  EXPECT_EQ(Compile("Y=" + [] {
    std::string signs;
    for (int k = 0; k < 26; ++k) signs += "-(";
    return signs + "A" + std::string(26, ')');
  }() + ";"), 1);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "{\r\n*** ERREUR dans une formule: nombre limite d\xe9pass\xe9 pour\r\n les VARIABLES\r\n}\r\n")) << log;
  EXPECT_TRUE(Has(log, "{\r\n*** ERREUR dans une formule: nombre limite d\xe9pass\xe9 pour\r\n les ATOMES\r\n}\r\n")) << log;
  EXPECT_TRUE(Has(log, "{\r\n*** ERREUR dans la formule \r\nTrop d'\xe9l\xe9ments\r\n}\r\n")) << log;
  EXPECT_TRUE(Has(log, "{\r\n*** ERREUR dans la formule \r\nTrop d'op\xe9rateurs\r\n}\r\n")) << log;
}

}  // namespace
