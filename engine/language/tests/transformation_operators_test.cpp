/*
 * Checks the operators of transformation formulas: their results, the arguments they refuse, how
 * the undefined value travels through them, and the messages and error count they leave. Value
 * compiles a formula into Y and runs it, so the text passes through the compiler first; Apply
 * hands an operator code and its operands straight to GmpOpr. Both routes add to the fixture's
 * errors_, which the tables set back to zero where they compare it case by case. Constant formulas
 * are also computed during compilation, with a count apart from errors_.
 */
#include "engine/language/transformation_operators.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/language/tests/transformation_fixture.h"

namespace {

using std::int32_t;
using tarvo::kUndefined;

// Comparisons with U use plain equality, which works because the undefined value is an ordinary
// number and not a NaN.
constexpr double U = kUndefined;

class TransformationOperators : public tarvo::testing::TransformationFixture {
 protected:
  void SetUp() override {
    TransformationFixture::SetUp();
    // A, B and X become objects 1 to 3 and the reserved names 4 to 6, so lastob_ is 6 in the
    // direct calls.
    Objects({"A", "B", "X"});
  }
  // One operator on its own, for subject 3 and instruction 2.
  double Apply(int32_t code, double x, double y = 0) {
    // Subject 3 and instruction 2 are the numbers the expected messages show; errors_ is counted
    // up by the call.
    return tarvo::GmpOpr(code, x, y, values_, lastob_, {3, 2, errors_});
  }
};

TEST_F(TransformationOperators, ArithmeticAndItsDomains) {
  struct Case {
    const char* formula;
    double expected;
    int32_t errors;  // domain errors it reports
  };
  // Powers group from the left: 2**3**2 is 8**2 = 64, not 2**9. Logical operators work on degrees
  // of truth: 0.5_AND_0.5 is the product 0.25, and 0.7_OR_0.6 reaches 1, where 0.7+0.6-0.42 would
  // give 0.88. MOD takes the sign of its first argument, NINT rounds halves away from zero, and
  // INT and NINT refuse results outside 32 bits, so 2147483647.6, which rounds to 2147483648, is
  // undefined. EXP(-800) gives 0 and still counts as an error.
  const Case cases[] = {
      {"5/0", U, 1},
      {"5/1E-310", U, 1},  // below the smallest normal
      {"5/(-1E-310)", U, 1},
      {"5/1E-300", 5e300, 0},
      {"(-2)**3", -8, 0},
      {"(-2)**(-2)", 0.25, 0},
      {"4**(-0.5)", 0.5, 0},
      {"(-8)**(1/3)", U, 1},  // a real power of a negative base
      {"0**(-1)", U, 1},
      {"2**3.0000000001", std::pow(2.0, 3.0000000001), 0},
      {"2**3**2", 64, 0},
      {"EXP(-800)", 0, 1},
      {"EXP(800)", U, 1},
      {"EXP(709)", 8.218407461554972e307, 0},  // published value of e^709
      {"MOD(-7,2)", -1, 0},
      {"MOD(7,-2)", 1, 0},
      {"MOD(7,0)", U, 1},
      {"DIM(2,5)", 0, 0},
      {"DIM(5,2)", 3, 0},
      {"SIGN(3,-0.0)", 3, 0},  // -0.0 >= 0
      {"SIGN(3,-1)", -3, 0},
      {"MIN(2,1)", 1, 0},
      {"MAX(2,1)", 2, 0},
      {"0.5_AND_0.5", 0.25, 0},
      {"0.7_OR_0.6", 1, 0},
      {"_NOT_3", 0, 0},
      {"^0.25", 0.75, 0},
      {"0.3_EQV_0.3", 1, 0},
      {"2_EQV_5", 1, 0},  // both truth values are 1
      {"2_NEQV_0", 1, 0},
      {"3>=3", 1, 0},
      {"3^=3", 0, 0},
      {"3_LT_2", 0, 0},
      {"SQRT(-4)", U, 1},
      {"LOG(0)", U, 1},
      {"LOG10(-1)", U, 1},
      {"LOG10(1000)", 3, 0},
      {"SINH(711)", U, 1},
      {"COSH(-711)", U, 1},
      {"ATAN2(1,0)", U, 1},
      {"ATAN2(0,-1)", std::acos(-1.0), 0},
      {"GAMMA(0)", U, 1},
      {"GAMMA(172)", U, 1},
      {"GAMMA(5)", 24, 0},
      {"INT(-2.7)", -2, 0},
      {"NINT(-2.5)", -3, 0},
      {"INT(3E9)", U, 1},
      {"NINT(-3E9)", U, 1},
      {"NINT(2147483647.6)", U, 1},
      {"ASIN(2)", U, 1},
      {"ACOS(-1.5)", U, 1},
      {"LGAMMA(0)", U, 1},
      {"LGAMMA(-3)", U, 1},
      {"COTAN(0)", U, 1},
      {"DEG(RAD(30))", 30, 0},
      {"1E300*1E300", U, 0},  // an overflow is undefined without a message
      {"-(5/0)", U, 1},
  };
  for (const Case& c : cases) {
    // The run adds to errors_, so the count must start from zero for each formula. The errors met
    // while compiling do not show up here: 5/0 is reported in both phases but counts 1.
    errors_ = 0;
    const double value = Value(c.formula);
    // The tolerance is relative, so an expected 0 has to be met exactly.
    if (c.expected == U)
      EXPECT_EQ(value, U) << c.formula;
    else
      EXPECT_NEAR(value, c.expected, std::fabs(c.expected) * 1e-15) << c.formula;
    EXPECT_EQ(errors_, c.errors) << c.formula;
  }
}

// The circular functions of large arguments, where whole turns of 2 pi must
// come off exactly. Values: mpmath at 50 digits, sin, cos, tan and cot of the
// double nearest the argument.
TEST_F(TransformationOperators, CircularFunctionsOfLargeArguments) {
  struct Case {
    const char* formula;
    double expected;
  };
  // With 2 pi rounded to a double, off by about 2.4e-16, the 1.6e19 turns in 1E20 would add up to
  // an error of thousands of radians. The negative arguments check the symmetry as well:
  // COS(-1E22) equals the cosine of 1E22, while TAN changes sign.
  const Case cases[] = {
      {"SIN(1E20)", -0.64525128526578084421},   {"COS(1E20)", 0.7639704044417283004},
      {"TAN(1E20)", -0.84460246301988425418},   {"COTAN(1E20)", -1.1839889697035577581},
      {"SIN(1E16)", 0.77968800660697875024},    {"COS(-1E22)", 0.5232147853951389455},
      {"TAN(-1E22)", 1.6287782256068988785},    {"SIN(1E300)", -0.81788191211590859705},
      {"SIN(100)", -0.50636564110975879366},    {"COS(7)", 0.75390225434330463814},
      {"COTAN(7)", 1.1475154224051356851},
  };
  for (const Case& c : cases) {
    errors_ = 0;
    // 4e-16 is less than two units of double precision (2.2e-16 each), tighter than the tolerance
    // of the other tables.
    EXPECT_NEAR(Value(c.formula), c.expected, std::fabs(c.expected) * 4e-16) << c.formula;
    EXPECT_EQ(errors_, 0) << c.formula;
  }
}

TEST_F(TransformationOperators, PublishedValuesOfTheSpecialFunctions) {
  // Published values: sqrt(pi); 170! = 7.257415615307999E306 (GAMMA(171));
  // ln 9! = ln 362880; erf(1) and erfc(2) from Abramowitz and Stegun's tables
  // to 16 digits.
  struct Case {
    const char* formula;
    double expected;
  };
  // 171 is close to the end of the range: GAMMA(172) would be 171!, about 1.24e309, above the
  // largest double, and the arithmetic table expects it to be undefined.
  const Case cases[] = {
      {"GAMMA(0.5)", 1.7724538509055160273},
      {"GAMMA(171)", 7.257415615307998967e306},
      {"LGAMMA(10)", 12.801827480081469611},
      {"ERF(1)", 0.8427007929497148693},
      {"ERFC(2)", 0.004677734981047265838},
      {"EXP(709)", 8.218407461554972190e307},
  };
  for (const Case& c : cases) EXPECT_NEAR(Value(c.formula), c.expected, std::fabs(c.expected) * 1e-15) << c.formula;
}

TEST_F(TransformationOperators, UndefinedValueIsPassedOn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int32_t code = 1; code <= 56; ++code) {
    // Code 54 carries text constants, whose bytes may look like any number, so it is left out here
    // and checked below.
    if (code == 54) continue;
    EXPECT_EQ(Apply(code, U, 1), U) << code;
    EXPECT_EQ(Apply(code, std::numeric_limits<double>::infinity(), 1), U) << code;
  }
  EXPECT_EQ(Apply(19, 1, U), U);  // 1 + U
  EXPECT_EQ(Apply(34, 1, nan), U);
  EXPECT_EQ(Apply(21, 1, nan), U);
  // An undefined operand is handed on without a new error. That is why -(5/0) counts one error,
  // for the division, and none for the sign.
  EXPECT_EQ(errors_, 0);
  // A text constant's 8 bytes go through as they are, whatever number they read as.
  double text = 0;
  std::memcpy(&text, "\xff\xff\xff\xff\xff\xff\xff\xff", 8);
  double out = Apply(54, text);
  // The bytes are compared because eight FF bytes read as a NaN, which is unequal even to itself.
  EXPECT_EQ(std::memcmp(&out, &text, 8), 0);
  // MIN and MAX hand on either operand; a second operand that reads as NaN is undefined.
  double name = 0;
  std::memcpy(&name, "ABCDEFGH", 8);
  out = Apply(33, name, name);
  EXPECT_EQ(std::memcmp(&out, &name, 8), 0);
  EXPECT_EQ(Apply(33, 1, text), U);
  // Otherwise nothing leaves as NaN.
  EXPECT_EQ(Apply(19, nan, 1), U);
  // A NaN as first operand still reaches operator 7, which answers 1, whereas the undefined value
  // given to the same operator above comes back undefined.
  EXPECT_EQ(Apply(7, nan, 1), 1);
}

TEST_F(TransformationOperators, ObjectByNumber) {
  values_[3] = 30;
  // 2.99999999995 + 0.0000000001 is just above 3 and is cut to object 3; without the addition it
  // would be cut to 2.
  EXPECT_EQ(Apply(53, 2.99999999995), 30);  // 1E-10 is added first
  EXPECT_EQ(Apply(53, 0), U);
  EXPECT_EQ(Apply(53, lastob_ + 1.0), U);
  EXPECT_EQ(Apply(53, std::numeric_limits<double>::quiet_NaN()), U);
  // The numbers 0, 7 (one past lastob_) and NaN count one error each.
  EXPECT_EQ(errors_, 3);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "+++ Indice d'objet argument hors limites:  0.000000    \r\n")) << log;
}

TEST_F(TransformationOperators, DomainMessagesInBothBuilds) {
  EXPECT_EQ(Apply(24, -4), U);
  EXPECT_EQ(Apply(21, 5, 0), U);
  EXPECT_EQ(Apply(29, 3e9), U);
  EXPECT_EQ(Apply(99, 1), U);
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  EXPECT_EQ(Apply(24, -4), U);
  EXPECT_EQ(Apply(42, 2), U);
  const std::string log = this->log();
  // Numbers fill 13 characters: -4 is written with decimals and four trailing blanks, 3E9 with an
  // exponent. The literals are split after \xe9 where an e follows, since a hexadecimal escape
  // takes in each hexadecimal digit after it.
  EXPECT_EQ(log,
            "{\r\n+++ ERREUR  Sujet no.     3  Expression no.   2\r\n"
            "+++ Racine carr\xe9" "e argument hors limites: -4.000000    \r\n}\r\n"
            "{\r\n+++ ERREUR  Sujet no.     3  Expression no.   2\r\n+++ Division par z\xe9ro\r\n}\r\n"
            "{\r\n+++ ERREUR  Sujet no.     3  Expression no.   2\r\n"
            "+++ int argument hors limites: 0.3000000E+10\r\n}\r\n"
            "{\r\n+++ ERREUR  Sujet no.     3  Expression no.   2\r\n+++ Code op\xe9rateur NON DEFINI:    99\r\n}\r\n"
            "{\r\n+++ ERROR  Subject no.     3  Expression no.   2\r\n"
            "+++ Square root argument is out of range: -4.000000    \r\n}\r\n"
            "{\r\n+++ ERROR  Subject no.     3  Expression no.   2\r\n"
            "+++ asin argument is out of range:  2.000000    \r\n}\r\n");
}

TEST_F(TransformationOperators, OnlyTheFirstTenErrorsAreDetailed) {
  for (int k = 0; k < 11; ++k) EXPECT_EQ(Apply(21, 1, 0), U);
  EXPECT_EQ(errors_, 11);
  const std::string log = this->log();
  // A detailed error opens its own block in the log, so counting the opening braces counts the
  // detailed errors. The eleventh is still counted in errors_.
  std::size_t braces = 0;
  for (std::size_t at = log.find("{\r\n"); at != std::string::npos; at = log.find("{\r\n", at + 1)) ++braces;
  EXPECT_EQ(braces, 10u);
}

TEST_F(TransformationOperators, ConstantFormulasReportAtCompileTime) {
  // Subject 0, expression 0, a count of their own; the value is computed again per subject.
  ASSERT_EQ(Compile("Y=SQRT(-1);Z=SQRT(-2);"), 0);
  EXPECT_EQ(errors_, 0);
  Run(4);
  EXPECT_EQ(errors_, 2);
  EXPECT_EQ(At("Y"), U);
  const std::string log = this->log();
  EXPECT_TRUE(Has(log, "{\r\n+++ ERREUR  Sujet no.     0  Expression no.   0\r\n+++ Racine carr\xe9" "e argument hors limites: -1.000000    \r\n}\r\n"))
      << log;
  // Z is the target of the second instruction, hence expression 2, and the subject is the 4 given
  // to Run.
  EXPECT_TRUE(Has(log, "{\r\n+++ ERREUR  Sujet no.     4  Expression no.   2\r\n+++ Racine carr\xe9" "e argument hors limites: -2.000000    \r\n}\r\n"))
      << log;
}

}  // namespace
