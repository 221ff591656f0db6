// NaN, +infinity and 0 in every argument of the family and density routines
// give a failure or an out-of-support value; negative values (-infinity among
// them) too are never turned into NaN, infinity, a crash or a hang (the laws do
// not refuse negative shapes, and their formulas then give what they give).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "app/distributions/evaluation/empirical_distribution.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/beta_transform_distributions.h"
#include "app/distributions/families/birnbaum_saunders.h"
#include "app/distributions/families/burr.h"
#include "app/distributions/families/continuous_logarithmic.h"
#include "app/distributions/families/error_law.h"
#include "app/distributions/families/extreme_value.h"
#include "app/distributions/families/gamma.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/generalized_lambda.h"
#include "app/distributions/families/gompertz.h"
#include "app/distributions/families/inverse_gaussian.h"
#include "app/distributions/families/kappa.h"
#include "app/distributions/families/laplace.h"
#include "app/distributions/families/logistic.h"
#include "app/distributions/families/logit_normal.h"
#include "app/distributions/families/lognormal.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/families/pareto.h"
#include "app/distributions/families/power_function.h"
#include "app/distributions/families/student.h"
#include "app/distributions/families/triangular.h"
#include "app/distributions/families/uniform.h"
#include "app/distributions/families/wilks_u.h"
#include "built_libraries.h"

namespace {

// Selects the check a result has to pass: -1 or 0 to 1 for a probability, -1 or not negative for a
// density, and merely finite for a quantile, where a negative number can be a real answer.
enum class Kind { Probability, Density, Quantile };

// One row of the table below. The routines take different numbers of arguments, so call hides each
// behind a vector, and the loops can replace any position without knowing the signature.
struct Routine {
  const char* name;
  Kind kind;
  // Its length sets how many positions are tried, and it must cover each index that call reads.
  std::vector<double> args;  // valid values: x first, then the parameters
  std::function<double(const std::vector<double>&, int16_t&)> call;
};

// Each macro spreads the first elements of the vector over the arguments of f and adds the error
// flag. The digit must fit the row: R3 on a row of two values would read past the end of the
// vector. f may also be a lambda, which is then called on the spot; commas inside its parentheses
// do not split the macro argument, but one in a capture list would.
#define R1(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], e); }
#define R2(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], e); }
#define R3(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], v[2], e); }
#define R4(f) [](const std::vector<double>& v, int16_t& e) { return f(v[0], v[1], v[2], v[3], e); }

// Each call has one replaced argument among valid ones, so a bad result points to that argument.
// RepartitionKappa, with three arguments and five bad values, is called 15 times. The result need
// not be a failure: 0 as the third argument of RepartitionStudent just repeats the valid row.
TEST(BadArguments, NeverANumberThatIsNotOne) {
  REQUIERT_BIBLIOTHEQUES();
  const Kind P = Kind::Probability, D = Kind::Density, Q = Kind::Quantile;
  // x is chosen to suit each law, such as 1.5 for RepartitionParetoTypeI and -0.5 for
  // RepartitionValeurExtremeTypeIII; the quantile rows start with a probability, 0.3. A new
  // routine needs only a row here with its kind, its valid values and the macro of the right size.
  const Routine routines[] = {
      {"RepartitionNormale", P, {0.5}, R1(RepartitionNormale)},
      {"RepartitionStudent", P, {0.5, 3, 0}, R3(RepartitionStudent)},
      {"RepartitionKhiDeux", P, {0.5, 3}, R2(RepartitionKhiDeux)},
      {"QuantileNormale", Q, {0.3}, R1(QuantileNormale)},
      {"RepartitionLognormale", P, {0.5, 1.2}, R2(RepartitionLognormale)},
      {"RepartitionLogitNormale", P, {0.5, 0.2, 1.2}, R3(RepartitionLogitNormale)},
      {"RepartitionBirnbaumSaunders", P, {0.5, 1.2}, R2(RepartitionBirnbaumSaunders)},
      {"QuantileBirnbaumSaunders", Q, {0.3, 1.2}, R2(QuantileBirnbaumSaunders)},
      {"RepartitionInverseGaussienne", P, {0.5, 1.2}, R2(RepartitionInverseGaussienne)},
      {"RepartitionGammaPuissance", P, {0.5, 1.2, 0.7}, R3(RepartitionGammaPuissance)},
      {"RepartitionGammaPuissanceDouble", P, {0.5, 1.2, 0.7}, R3(RepartitionGammaPuissanceDouble)},
      {"RepartitionPuissanceKhiDeux", P, {0.5, 3, 0.5, 1.5}, R4(RepartitionPuissanceKhiDeux)},
      {"RepartitionErreur", P, {0.5, 1.2}, R2(RepartitionErreur)},
      {"RepartitionGompertz", P, {0.5, 1.2}, R2(RepartitionGompertz)},
      {"RepartitionLogarithmiqueContinue", P, {0.5, 0.2, 0.9}, R3(RepartitionLogarithmiqueContinue)},
      {"RepartitionUWilks", P, {0.5, 2, 3, 10}, R4([](double x, double p, double q, double n, int16_t& e) {
         // The argument 0 before the flag is fixed here, outside the row, so it is not replaced by
         // the bad values.
         return RepartitionUWilks(x, p, q, n, 0, e);
       })},
      {"RepartitionTriangulaire", P, {0.5, 0.3}, R2(RepartitionTriangulaire)},
      {"RepartitionUniforme", P, {0.5}, R1(RepartitionUniforme)},
      {"RepartitionParetoTypeI", P, {1.5, 1.2}, R2(RepartitionParetoTypeI)},
      {"RepartitionParetoTypeII", P, {0.5, 1.2}, R2(RepartitionParetoTypeII)},
      {"RepartitionLaplace", P, {0.5}, R1(RepartitionLaplace)},
      {"RepartitionFonctionPuissance", P, {0.5, 1.2}, R2(RepartitionFonctionPuissance)},
      {"RepartitionValeurExtremeTypeI", P, {0.5}, R1(RepartitionValeurExtremeTypeI)},
      {"RepartitionValeurExtremeTypeIII", P, {-0.5, 1.2}, R2(RepartitionValeurExtremeTypeIII)},
      {"RepartitionLambdaGeneralisee", P, {0.5, 0.2, 0.3}, R3(RepartitionLambdaGeneralisee)},
      {"QuantileLambdaGeneralisee", Q, {0.3, 0.2, 0.3}, R3(QuantileLambdaGeneralisee)},
      {"RepartitionBurrTypeII", P, {0.5, 1.2}, R2(RepartitionBurrTypeII)},
      {"RepartitionBurrTypeIII", P, {0.5, 1.5, 1.2}, R3(RepartitionBurrTypeIII)},
      {"RepartitionBurrTypeIV", P, {0.5, 1.5, 1.2}, R3(RepartitionBurrTypeIV)},
      {"RepartitionBurrTypeV", P, {0.5, 1.5, 1.2}, R3(RepartitionBurrTypeV)},
      {"RepartitionBurrTypeVI", P, {0.5, 1.5, 1.2}, R3(RepartitionBurrTypeVI)},
      {"RepartitionBurrTypeVII", P, {0.5, 1.2}, R2(RepartitionBurrTypeVII)},
      {"RepartitionBurrTypeVIII", P, {0.5, 1.2}, R2(RepartitionBurrTypeVIII)},
      {"RepartitionBurrTypeIX", P, {0.5, 1.5, 1.2}, R3(RepartitionBurrTypeIX)},
      {"RepartitionBurrTypeX", P, {0.5, 1.2}, R2(RepartitionBurrTypeX)},
      {"RepartitionBurrTypeXI", P, {0.5, 1.2}, R2(RepartitionBurrTypeXI)},
      {"RepartitionBurrTypeXII", P, {0.5, 1.5, 1.2}, R3(RepartitionBurrTypeXII)},
      {"RepartitionKappa", P, {0.5, 0.3, 0.2}, R3(RepartitionKappa)},
      {"QuantileKappa", Q, {0.3, 0.3, 0.2}, R3(QuantileKappa)},
      {"QuantileBurrTypeXI", Q, {0.3, 1.2, 1e-9}, R3([](double p, double r, double t, int16_t& e) {
         // The 1e-9 in the row is an argument like the others and receives the bad values too.
         return QuantileBurrTypeXI(p, r, t, e);
       })},
      {"QuantileLogarithmiqueContinue", Q, {0.3, 0.2, 0.9, 1e-9},
       R4([](double p, double a, double b, double t, int16_t& e) { return QuantileLogarithmiqueContinue(p, a, b, t, e); })},
      {"DensiteNormale", D, {0.5}, R1(DensiteNormale)},
      {"DensiteLognormale", D, {0.5, 1.2}, R2(DensiteLognormale)},
      {"DensiteLogitNormale", D, {0.5, 0.2, 1.2}, R3(DensiteLogitNormale)},
      {"DensiteBirnbaumSaunders", D, {0.5, 1.2}, R2(DensiteBirnbaumSaunders)},
      {"DensiteInverseGaussienne", D, {0.5, 1.2}, R2(DensiteInverseGaussienne)},
      {"DensiteStudent", D, {0.5, 3}, R2(DensiteStudent)},
      {"DensiteGammaPuissance", D, {0.5, 1.2, 0.7}, R3(DensiteGammaPuissance)},
      {"DensiteExponentielle", D, {0.5}, R1(DensiteExponentielle)},
      {"DensitePuissanceKhiDeux", D, {0.5, 3, 0.5, 1.5}, R4(DensitePuissanceKhiDeux)},
      {"DensiteKhiDeuxEchelle", D, {0.5, 3, 1.5}, R3(DensiteKhiDeuxEchelle)},
      {"DensiteKhiDeuxReduite", D, {0.5, 3}, R2(DensiteKhiDeuxReduite)},
      {"DensiteGammaPuissanceDouble", D, {0.5, 1.2, 0.7}, R3(DensiteGammaPuissanceDouble)},
      {"DensiteErreur", D, {0.5, 1.2}, R2(DensiteErreur)},
      {"DensiteLaplace", D, {0.5}, R1(DensiteLaplace)},
      {"DensiteLogGamma", D, {0.5, 1.2, 0.7}, R3(DensiteLogGamma)},
      {"DensiteGompertz", D, {0.5, 1.2, 0.7}, R3(DensiteGompertz)},
      {"DensiteValeurExtremeTypeI", D, {0.5}, R1(DensiteValeurExtremeTypeI)},
      {"DensiteLogistique", D, {0.5, 1.2, 0.7}, R3(DensiteLogistique)},
      {"DensiteLambdaGeneralisee", D, {0.5, 0.2, 0.3}, R3(DensiteLambdaGeneralisee)},
      {"DensiteBeta", D, {0.5, 1.2, 0.7}, R3(DensiteBeta)},
      {"DensiteBetaTypeII", D, {0.5, 1.2, 0.7}, R3(DensiteBetaTypeII)},
      {"DensiteBetaInverse", D, {1.5, 1.2, 0.7}, R3(DensiteBetaInverse)},
      {"DensiteBetaPuissance", D, {0.5, 1.2, 0.7, 0.5}, R4(DensiteBetaPuissance)},
      {"DensiteFonctionPuissance", D, {0.5, 1.2}, R2(DensiteFonctionPuissance)},
      {"DensiteUniforme", D, {0.5}, [](const std::vector<double>& v, int16_t&) { return DensiteUniforme(v[0]); }},
      {"DensiteTriangulaire", D, {0.5, 0.3}, R2(DensiteTriangulaire)},
      {"DensiteLogarithmiqueContinue", D, {0.5, 0.2, 0.9}, R3(DensiteLogarithmiqueContinue)},
      {"DensiteParetoTypeI", D, {1.5, 1.2}, R2(DensiteParetoTypeI)},
      {"DensiteParetoTypeII", D, {0.5, 1.2}, R2(DensiteParetoTypeII)},
      {"DensiteEmpiriqueLissee", D, {1.5, 1, 2, 4}, [](const std::vector<double>& v, int16_t& e) {
         // The leading 0 fills element 0 of the vector and stays fixed. Replacing one of the three
         // values after x can also break their rising order: 0 in the last place gives 1, 2, 0.
         return DensiteEmpiriqueLissee(v[0], {0, v[1], v[2], v[3]}, e);
       }},
      {"DensiteBurrTypeII", D, {0.5, 1.2}, R2(DensiteBurrTypeII)},
      {"DensiteBurrTypeIII", D, {0.5, 1.5, 1.2}, R3(DensiteBurrTypeIII)},
      {"DensiteBurrTypeIV", D, {0.5, 1.5, 1.2}, R3(DensiteBurrTypeIV)},
      {"DensiteBurrTypeV", D, {0.5, 1.5, 1.2}, R3(DensiteBurrTypeV)},
      {"DensiteBurrTypeVI", D, {0.5, 1.5, 1.2}, R3(DensiteBurrTypeVI)},
      {"DensiteBurrTypeVII", D, {0.5, 1.2}, R2(DensiteBurrTypeVII)},
      {"DensiteBurrTypeVIII", D, {0.5, 1.2}, R2(DensiteBurrTypeVIII)},
      {"DensiteBurrTypeIX", D, {0.5, 1.5, 1.2}, R3(DensiteBurrTypeIX)},
      {"DensiteBurrTypeX", D, {0.5, 1.2}, R2(DensiteBurrTypeX)},
      {"DensiteBurrTypeXI", D, {0.5, 1.2}, R2(DensiteBurrTypeXI)},
      {"DensiteBurrTypeXII", D, {0.5, 1.5, 1.2}, R3(DensiteBurrTypeXII)},
      {"DensiteKappa", D, {0.5, 0.3, 0.2}, R3(DensiteKappa)},
  };
  const double inf = std::numeric_limits<double>::infinity();
  // NaN makes every ordered comparison false, so it slips through a test such as x <= 0, and
  // +infinity passes a test for a positive number. 0 probes divisions and logarithms, and -1
  // stands for ordinary negative values.
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 0.0, -1.0};
  for (const Routine& r : routines) {
    for (size_t position = 0; position < r.args.size(); ++position) {
      for (double value : bad) {
        // A fresh copy for each call, so that the value put in before does not stay and only one
        // argument is bad at a time.
        std::vector<double> args = r.args;
        args[position] = value;
        // Cleared each time, because a routine may write the flag only on a fault, as SousPiege
        // does. A value left from the call before would satisfy the last check below without
        // cause.
        int16_t err = 0;
        // A crash or a hang has no check of its own: it would show as a run that stops or never
        // gets past this call.
        const double v = r.call(args, err);
        // The order of the tests matters. Finiteness comes first and holds for all inputs; only
        // then are negative inputs excused from the range of their kind. So a probability of 1.2
        // passes for the input -1 but fails for 0, and NaN fails for both. As an input NaN is not
        // below 0, so it gets the strict check.
        const bool sound = !std::isfinite(v)                ? false
                           : value < 0.0                       ? true
                           : r.kind == Kind::Probability      ? v == -1.0 || (v >= 0.0 && v <= 1.0)
                           : r.kind == Kind::Density          ? v == -1.0 || v >= 0.0
                                                              : true;
        // EXPECT lets the loops go on, so one run lists all the failing cases. Positions count
        // from 0, which is x or, for a quantile, the probability.
        EXPECT_TRUE(sound) << r.name << " argument " << position << " = " << value << " gives " << v;
        // A true probability cannot be -1, so this value has to be a failure and the flag must say
        // so. This holds for negative inputs as well, which the check above lets through. For a
        // quantile, -1 may be a valid result, so nothing can be concluded from it.
        if (r.kind == Kind::Probability && v == -1.0) {
          // Compared with 0 and not with one set code, since the value of the flag may depend on
          // the routine: SousPiege takes it as a parameter.
          EXPECT_NE(err, 0) << r.name << " argument " << position << " = " << value;
        }
      }
    }
  }
}

}  // namespace
