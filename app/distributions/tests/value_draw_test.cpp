/*
 * Checks single values drawn by law code. Most tests start two draws from the same seed and
 * compare the results exactly or through a closed formula, which works because both sides consume
 * the same deviates in the same order. Others follow the stream itself, to show how many deviates
 * a refusal has used. The goodness-of-fit test compares samples with the distribution function and
 * quantiles computed by code. The generator's reserve of a normal deviate and ParametreJBeta live
 * outside the seed, so they have to be reset between draws or tests for a result to repeat.
 */
#include "app/distributions/draws/value_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/draws/family_draws.h"
#include "app/distributions/families/jbeta.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/families/random_variates.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/tests/goodness_of_fit.h"

namespace {

// Slot 0 is unused, so that an index is the parameter's number.
struct Params {
  double p[8] = {0, 0, 0, 0, 0, 0, 0, 1};  // P1 to P7 at 1 to 7; location 0, scale 1
};

// Fills P1 upwards and leaves the rest at their defaults: Avec({2, 3}) has P1 = 2, P2 = 3,
// location 0 and scale 1. At most seven values fit, since an eighth would be written past the
// array.
Params Avec(std::initializer_list<double> values) {
  Params q;
  int i = 1;
  for (double v : values) q.p[i++] = v;
  if (values.size() < 7) q.p[7] = 1;
  return q;
}

// Stands in for the data vector in draws that pass none of their own.
const std::vector<double> kAucuneDonnee{0, 0};

// Draws one value and moves seed on. The flag is merged into err and not assigned, so err has to
// be 0 beforehand for a test to read the flag of this draw alone.
double Tire(const std::string& code, const Params& q, int32_t& seed, int16_t& err, const std::string& transfo = "",
            double r = 1, int16_t absolu = 0, const std::vector<double>& param1 = kAucuneDonnee) {
  // The run's flag: a failure kept, else the first positive flag.
  const ResultatLoi v = TireValeurDistribution(code, transfo, r, absolu, q.p[1], q.p[2], q.p[3], q.p[4], q.p[5], q.p[6],
                                               q.p[7], param1, seed);
  err = StatutCommun(err, v.statut);
  return v.valeur;
}

// A fresh stream: the reseed, and no normal deviate kept from before.
int32_t Flux(int32_t start) {
  // The reserve is held by the generator and not by the seed. Restoring the seed alone would let a
  // normal deviate left over from an earlier draw be served first, and the stream would not
  // repeat.
  Generateur().normaleEnReserve = 0;
  return start;
}

// Points both numerical libraries at the build folder and sets up the code table before each test.
class ValueDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    SetElemfnFolder(TARVO_BIN_DIR);
    SetSfcoreFolder(TARVO_BIN_DIR);
    InitialiseCodesDistributions();
  }
  // ParametreJBeta is a global that some tests set to 1; without this reset the value would reach
  // the tests run after them in the same process.
  void TearDown() override { ParametreJBeta = 0; }
  // The same code drawn from the same fresh stream.
  double Premier(const std::string& code, const Params& q, const std::string& transfo = "", double r = 1,
                 int16_t absolu = 0) {
    // The fixed start gives any two calls the same deviates, so a law can be checked against a
    // formula in another law's value.
    int32_t seed = Flux(-77);
    int16_t err = 0;
    const double v = Tire(code, q, seed, err, transfo, r, absolu);
    EXPECT_EQ(err, 0) << code;
    return v;
  }
};

// The shape P5 of "FE" picks the law to draw from. Shape 0 gives the uniform variate, 1 the draw
// of "nor", and 2 that of "La" with the scale doubled from 2 to 4. Shape 3 gives "DGP" with shapes
// 3/2, multiplied by 2^(3/2).
TEST_F(ValueDraw, ExponentialPowerIsMappedByItsShape) {
  const double u = Premier("Uni", Avec({}));
  EXPECT_EQ(Premier("FE", Avec({0, 0, 0, 0, 0, 3, 2})), 3 + 2 * u);
  EXPECT_EQ(Premier("FE", Avec({0, 0, 0, 0, 1, 3, 2})), Premier("nor", Avec({0, 0, 0, 0, 1, 3, 2})));
  EXPECT_EQ(Premier("FE", Avec({0, 0, 0, 0, 2, 3, 2})), Premier("La", Avec({0, 0, 0, 0, 2, 3, 4})));
  EXPECT_DOUBLE_EQ(Premier("FE", Avec({0, 0, 0, 0, 3, 0, 1})),
                   std::pow(2, 1.5) * Premier("DGP", Avec({0, 1.5, 0, 0, 1.5, 0, 1})));
  // A power below 1e-14 draws the uniform variate.
  EXPECT_EQ(Premier("BetP", Avec({2, 3, 0, 0, 1e-15})), u);
  // The limit itself is outside the shortcut, so a power of exactly 1e-14 draws another value.
  EXPECT_NE(Premier("BetP", Avec({2, 3, 0, 0, 1e-14})), u);
}

TEST_F(ValueDraw, LocationScaleAbsoluteValueAndTransformations) {
  // The power multiplies V: 1/(1 + r·V), at V = 1 + u.
  const double u = Premier("Uni", Avec({}));
  EXPECT_DOUBLE_EQ(Premier("Uni", Avec({0, 0, 0, 0, 0, 1, 1}), "X=1/(1+V)", 2), 1 / (1 + 2 * (1 + u)));
  const double z = Premier("nor", Avec({}));
  // The absolute value is taken after location and scale, so it is |-5 + 2z| and not -5 + 2|z|.
  EXPECT_DOUBLE_EQ(Premier("nor", Avec({0, 0, 0, 0, 0, -5, 2}), "", 1, 1), std::abs(-5 + 2 * z));
  EXPECT_DOUBLE_EQ(Premier("nor", Avec({}), "X=exp(V)"), std::exp(z));
  EXPECT_DOUBLE_EQ(Premier("nor", Avec({}), "X=V-1"), z - 1);
  // The code reads like a quotient of a logarithm, but the value is ln(V / (1 - |V|)): at V = 0.5
  // it is 0.
  EXPECT_DOUBLE_EQ(Premier("Uni", Avec({}), "X=log(V)/(1-|V|) [-1<=V<=1]"),
                   std::log(Premier("Uni", Avec({}))) - std::log(1 - Premier("Uni", Avec({}))));
  // The random sign takes one more uniform deviate after the variate.
  int32_t seed = Flux(-77);
  // The seed returned by this draw is the one the sign's deviate continues from, so the two calls
  // must stay in this order.
  int16_t err = 0;
  const double e = Tire("Exp", Avec({}), seed, err);
  const bool negatif = TireUniforme(seed) < 0.5;
  EXPECT_EQ(Premier("Exp", Avec({}), "X=double(V) (V>ZERO)"), negatif ? -e : e);
}

TEST_F(ValueDraw, RowsThatShareDeviates) {
  const double u = Premier("Uni", Avec({}));
  // One degree of freedom is Cauchy's law, drawn by inverting a single uniform deviate. The
  // equality holds at 1 exactly, and 1.0000001 already takes another path.
  EXPECT_DOUBLE_EQ(Premier("tg", Avec({0, 1})), std::tan((u - 0.5) * 3.14159265358979));
  EXPECT_DOUBLE_EQ(Premier("tg", Avec({0, 1})), Premier("cau", Avec({})));
  EXPECT_NE(Premier("tg", Avec({0, 1.0000001})), Premier("cau", Avec({})));
  EXPECT_DOUBLE_EQ(Premier("DGP", Avec({0, 2, 0, 0, 0})), 2 * u - 1);
  EXPECT_DOUBLE_EQ(Premier("Bess1", Avec({0, 6, 0, 0, 1})), Premier("kh2", Avec({0, 6})));
  EXPECT_DOUBLE_EQ(Premier("Bess1", Avec({0, 6, 0, 0, 0})), Premier("kh2", Avec({0, 6})));
  // With P5 = 0 the draw is that of "kh2" with 0.5 degrees of freedom. The same P1 with P5 = 1 is
  // refused in the test of refusals below.
  EXPECT_DOUBLE_EQ(Premier("ki2nc", Avec({0.5, 0, 0, 0, 0})), Premier("kh2", Avec({0, 0.5})));
  int32_t seed = Flux(-77);
  int16_t err = 0;
  TireGamma(1, seed);  // drawn and not used
  const double g = TireGamma(1.5, seed).valeur;
  // With P1 = 3 the gamma deviate has shape 3/2, and 2g/3 is a chi-square of 3 degrees of freedom
  // divided by 3. The gamma of shape 1 above still has to be consumed, or g would come from the
  // wrong place in the stream.
  EXPECT_DOUBLE_EQ(Premier("L", Avec({3, 2, 0, 0, 0})), std::sqrt(2 * g / 3));
  seed = Flux(-77);
  EXPECT_DOUBLE_EQ(Premier("Gom", Avec({800})), TireGamma(1, seed).valeur / 800);
  seed = Flux(-77);
  // For 0 of 7 the value is the midpoint between 0 and a Beta(1, 7) deviate; for 7 of 7, below, it
  // is the midpoint between a Beta(7, 1) deviate and 1.
  EXPECT_DOUBLE_EQ(Premier("F1", Avec({0, 7})), TireBetaIntervalle(0, 1, 1, 7, seed, err) / 2);
  seed = Flux(-77);
  EXPECT_DOUBLE_EQ(Premier("F1", Avec({7, 7})), (1 + TireBetaIntervalle(0, 1, 7, 1, seed, err)) / 2);
}

TEST_F(ValueDraw, FiducialBinomialTypes) {
  // Type 5 takes the upper order statistic below the lower one, the lower above the upper.
  for (int32_t start = -1; start > -60; --start) {
    int32_t seed = start;
    int16_t err = 0;
    // The 4th smallest of 9 uniform deviates follows Beta(4, 6). Given it, the 3rd is that value
    // times a Beta(3, 1) deviate, so bas never exceeds haut. The three draws are replayed in the
    // order that TireFidBin takes them, and changing it would break the comparison.
    const double haut = TireBetaIntervalle(0, 1, 4, 6, seed, err);
    const double bas = haut * TireBetaIntervalle(0, 1, 3, 1, seed, err);
    const double u = TireUniforme(seed);
    seed = start;
    const double v = TireFidBin(5, 3, 9, seed).valeur;
    if (u < bas) { EXPECT_EQ(v, haut); }
    if (u > haut) { EXPECT_EQ(v, bas); }
    // Between the two statistics only the range is checked, not which value the type returns.
    if (u >= bas && u <= haut) { EXPECT_TRUE(v >= bas && v <= haut); }
  }
}

TEST_F(ValueDraw, OrderStatisticOfS) {
  int16_t err = 0;
  int32_t seed = Flux(-5);
  // P1 is the rank in a sample of P2 deviates, and rank 0 is refused with the value 0.
  EXPECT_EQ(Tire("S", Avec({0, 5}), seed, err), 0);
  EXPECT_EQ(err, -1);
  for (int32_t start = -1; start > -40; --start) {
    seed = start;
    std::vector<double> u(6);
    for (int i = 1; i <= 5; ++i) u[static_cast<size_t>(i)] = TireUniforme(seed);
    // The sort leaves slot 0 out, so u[k] is the k-th smallest of the five.
    std::sort(u.begin() + 1, u.end());
    seed = start;
    err = 0;
    const double v = Tire("S", Avec({2, 5}), seed, err);
    EXPECT_EQ(err, 0);
    // With P1 = 2 the value is the 2nd or the 3rd smallest deviate. Either is accepted, as the
    // test does not replay the choice between them.
    EXPECT_TRUE(v == u[2] || v == u[3]);
  }
}

TEST_F(ValueDraw, RefusalsLeaveZeroAndNoLocation) {
  struct Refus {
    const char* code;
    Params q;
  };
  const Refus refus[] = {
      {"BetMB", Avec({2, 3, 4})}, {"BinC", Avec({0.3, 10})},        {"1B", Avec({0.3, 10})},
      {"U", Avec({1, 2, 3})},     {"ki2nc", Avec({0.5, 0, 0, 0, 1})}, {"K2", Avec({0.5, 3, 4, 0, 1})},
      {"Gams", Avec({1, 2})},     {"1EL", Avec({1})},
  };
  for (const Refus& r : refus) {
    Params q = r.q;
    // A location of 5 makes the check tell: a refusal that still applied it would return 5 and not
    // 0.
    q.p[6] = 5;
    int32_t seed = Flux(-3);
    int16_t err = 0;
    EXPECT_EQ(Tire(r.code, q, seed, err), 0) << r.code;
    EXPECT_EQ(err, -2) << r.code;
  }
  // "K2" refuses after its first gamma deviate.
  int32_t seed = Flux(-3);
  int16_t err = 0;
  TireGamma(1.5, seed);
  // The deviate that follows one gamma of shape 3/2, with P2 = 3. Finding it again after the
  // refused draw shows that the refusal consumed that gamma and nothing more.
  const double suivant = TireUniforme(seed);
  seed = Flux(-3);
  Tire("K2", Avec({0.5, 3, 4, 0, 1}), seed, err);
  EXPECT_EQ(TireUniforme(seed), suivant);
}

// The flag a row's deviates leave comes with the value: a gamma deviate of
// shape 1e-5 is U^100000 (Best's rejection below shape 1), which underflows to
// 0 for any U below 0.9929, with the flag 2; the location still applies.
TEST_F(ValueDraw, TheDrawsFlagComesWithItsValue) {
  int32_t seed = Flux(-3);
  const ResultatLoi v = TireValeurDistribution("Gamma", "", 1, 0, 0, 1e-5, 0, 0, 0, 4, 1, kAucuneDonnee, seed);
  EXPECT_EQ(v.statut, 2);
  EXPECT_EQ(v.valeur, 4);
  // A second draw on the same seed reports success, so the flag 2 belongs to the first draw and
  // does not linger.
  const ResultatLoi n = TireValeurDistribution("nor", "", 1, 0, 0, 0, 0, 0, 0, 0, 1, kAucuneDonnee, seed);
  EXPECT_EQ(n.statut, statut_loi::Succes);
}

TEST_F(ValueDraw, SameSeedSameValueForEveryDrawableCode) {
  // Slot 0 is filler and the five values follow. Every row passes the vector, whether or not its
  // law uses data.
  const std::vector<double> donnees{0, 1, 2, 4, 7, 11};
  struct Cas {
    const char* code;
    Params q;
  };
  // Each row gives its law parameters that it accepts, since the loop requires the flag 0. A new
  // drawable code needs a row here with parameters inside its domain.
  const Cas cas[] = {
      {"Uni", Avec({})},  {"Bu2", Avec({0, 2})},  {"Bu3", Avec({2, 3})},  {"Bu4", Avec({2, 3})},
      {"Bu5", Avec({2, 3})}, {"Bu6", Avec({2, 3})}, {"Bu7", Avec({0, 2})}, {"Bu8", Avec({0, 2})},
      {"Bu9", Avec({2, 3})}, {"Bu10", Avec({0, 2})}, {"Bu11", Avec({0, 2})}, {"Bu12", Avec({2, 3})},
      {"Exp", Avec({})},  {"FP", Avec({0, 0, 0, 0, 2})}, {"La", Avec({})}, {"lo", Avec({})},
      {"lo1", Avec({0, 2})}, {"lo2", Avec({2})}, {"par1", Avec({2})}, {"par2", Avec({2})},
      {"tri", Avec({0, 0, 0, 0, 0.3})}, {"Val1", Avec({})}, {"Val2", Avec({0, 2})}, {"Val3", Avec({0, 2})},
      {"Gum", Avec({})}, {"cau", Avec({})}, {"Gom", Avec({1, 2})}, {"kap", Avec({0.2, 0.3})},
      {"LG", Avec({0.2, 0.3})}, {"LQ", Avec({0.2, 0.9})}, {"BetC", Avec({2, 3})}, {"Gamma", Avec({0, 2.5})},
      {"Erl", Avec({0, 3})}, {"Pg", Avec({0, 2, 0, 0, 2})}, {"lg", Avec({0, 2, 0, 0, 1})},
      {"Wei", Avec({0, 0, 0, 0, 2})}, {"DGP", Avec({0, 2, 0, 0, 1.5})}, {"khi", Avec({0, 3})},
      {"Ray", Avec({})}, {"Max", Avec({})}, {"khinv", Avec({0, 3})}, {"kh2", Avec({0, 3})},
      {"kh2Inv", Avec({0, 3})}, {"phi", Avec({0, 3})}, {"phinv", Avec({0, 3})}, {"Ph2", Avec({0, 3})},
      {"ph2Inv", Avec({0, 3})}, {"F", Avec({3, 5})}, {"BetII", Avec({2, 3})}, {"tg", Avec({0, 5})},
      {"tnc", Avec({0, 5, 0, 0, 1})}, {"Kp", Avec({0, 5, 6, 0, 1})}, {"Lp", Avec({0, 5, 0, 0, 1})},
      {"Bess1", Avec({0, 4, 0, 0, 0.3})}, {"Bess2", Avec({0, 4, 0, 0, 0.3})}, {"IG", Avec({0, 0, 0, 0, 2})},
      {"nor", Avec({})}, {"dnor", Avec({})}, {"Lno", Avec({0, 0, 0, 0, 0.5})}, {"Lgt", Avec({0.5, 1})},
      {"LnoM", Avec({0, 5, 0, 0, 1})}, {"BS", Avec({0, 0, 0, 0, 0.5})}, {"norR", Avec({1, 2, 3, 1, 0.3})},
      {"norRdll", Avec({1, 2, 3, 1, 0})}, {"ki2nc", Avec({3, 0, 0, 0, 2})}, {"ph2nc", Avec({3, 0, 0, 0, 2})},
      {"Fnc", Avec({3, 5, 0, 0, 2})}, {"Fdnc", Avec({3, 5, 0, 1, 2})}, {"tdnc", Avec({0, 5, 0, 1, 1})},
      {"Bnc", Avec({2, 3, 0, 0, 1})}, {"Bdnc", Avec({2, 3, 0, 1, 1})}, {"K2", Avec({3, 4, 5, 0, 1})},
      {"L2", Avec({3, 4, 0, 0, 1})}, {"L", Avec({3, 4, 0, 0, 1})}, {"ps2", Avec({3, 4, 0, 0, 1})},
      {"psi", Avec({3, 4, 0, 0, 1})}, {"Bet", Avec({2, 3})}, {"BetInv", Avec({2, 3})},
      {"BetP", Avec({2, 3, 0, 0, 2})}, {"BetJ", Avec({2, 3, 10, 5, 3})}, {"lo3", Avec({2})},
      {"lo4", Avec({2, 3})}, {"bbd", Avec({2, 3, 4, 5})}, {"bbr", Avec({2, 3, 4, 5})},
      {"bbo", Avec({2, 3, 4, 5})}, {"bbp", Avec({2, 3, 4, 5})}, {"imp", Avec({2, 3, 4, 5})},
      {"BetS2$", Avec({})}, {"Dr", Avec({2, 3, 4})}, {"DrS", Avec({2, 3, 4})}, {"Dp", Avec({2, 3, 4})},
      {"Ddr1", Avec({2, 3, 4})}, {"Ddr2", Avec({2, 3, 4})}, {"Ddr12", Avec({2, 3, 4})},
      {"Dd", Avec({2, 3, 4})}, {"bdpd", Avec({2, 3, 4, 1})}, {"brpd", Avec({2, 3, 4})},
      {"bopd", Avec({2, 3, 4, 5})}, {"R", Avec({0, 10, 12, 0, 0.4})}, {"RM", Avec({3, 20, 0, 0, 0.4})},
      {"R2M", Avec({3, 20, 0, 0, 0.4})}, {"pt", Avec({0, 0, 10, 1, 1})}, {"ptK", Avec({0, 5, 10, 1, 1})},
      {"pF", Avec({2, 0, 10, 1, 1})}, {"pFK", Avec({2, 5, 10, 1, 1})}, {"F1", Avec({3, 9})},
      {"F2", Avec({3, 9})}, {"F3", Avec({3, 9})}, {"F4", Avec({3, 9})}, {"F5", Avec({3, 9})},
      {"S", Avec({2, 5})}, {"Spe", Avec({10, 3})},
  };
  ParametreJBeta = 1;
  for (const Cas& c : cas) {
    int32_t seed = Flux(-61);
    int16_t err = 0;
    const double a = Tire(c.code, c.q, seed, err, "", 1, 0, donnees);
    EXPECT_EQ(err, 0) << c.code;
    // Needed as much as the seed: a law that takes an odd number of normal deviates may leave one
    // in reserve, which would change the second draw.
    seed = Flux(-61);
    EXPECT_EQ(Tire(c.code, c.q, seed, err, "", 1, 0, donnees), a) << c.code;
  }
  // "EL" inverts the quantile by code at a fresh uniform deviate.
  int32_t seed = Flux(-61);
  int16_t err = 0;
  const double a = Tire("EL", Avec({}), seed, err, "", 1, 0, donnees);
  seed = Flux(-61);
  EXPECT_EQ(Tire("EL", Avec({}), seed, err, "", 1, 0, donnees), a);
}

// The one-component distribution function by code, and equiprobable cuts from
// its quantiles.
struct LoiParCode {
  std::string code;
  Params q;
  std::vector<double> donnees = kAucuneDonnee;
  std::vector<double> un{0, 1};
  // The parameter Pi as the vector of a single component, which is read at index 1.
  std::vector<double> col(int i) const { return {0, q.p[i]}; }
  // The distribution function at x, with a weight of 1 and no transformation. A failure is
  // reported here with the code and the point, so that callers receive a plain number.
  double F(double x) const {
    int32_t pas = 0;
    int16_t e = 0;
    // "EL" is defined by its data, which take the place of P1.
    const std::vector<double> p1 = code == "EL" ? donnees : col(1);
    const double v = ValeurEtStatut(
        CalculeRepartition(pas,
                           {code, "", 1, 0, 0, 0, 0, 0, {un, p1, col(2), col(3), col(4), col(5), col(6), col(7)}, 0, 1},
                           x, 0, 1e-10),
        e);
    EXPECT_EQ(e, 0) << code << " at " << x;
    return v;
  }
  // The quantiles at k/classes for k from 1 to classes - 1, which cut the line into classes of
  // equal probability. With 20 classes there are 19 cuts, at 0.05 to 0.95.
  std::vector<double> Coupures(int classes) const {
    std::vector<double> b;
    const std::vector<double> p1 = code == "EL" ? donnees : col(1);
    for (int k = 1; k < classes; ++k) {
      int32_t pas = 0;
      int16_t e = 0;
      b.push_back(ValeurEtStatut(
          CalculeQuantile(pas,
                          {code, "", 1, 0, 0, 0, 0, 0, {un, p1, col(2), col(3), col(4), col(5), col(6), col(7)}, 0, 1},
                          0, static_cast<double>(k) / classes, 1e-10),
          e));
      EXPECT_EQ(e, 0) << code << " quantile " << k;
    }
    return b;
  }
};

TEST_F(ValueDraw, GoodnessOfFitAgainstTheDistributionFunctions) {
  ParametreJBeta = 1;
  const LoiParCode lois[] = {
      {"Bu12", Avec({2, 3})},
      {"Wei", Avec({0, 0, 0, 0, 1.7})},
      {"tnc", Avec({0, 6, 0, 0, 1.5})},
      {"Fnc", Avec({3, 8, 0, 0, 2})},
      {"R", Avec({0, 10, 12, 0, 0.4})},
      {"BetJ", Avec({2, 3, 10, 5, 3})},
      {"lo4", Avec({2, 3})},
      {"EL", Avec({}), {0, 0, 1, 3, 3.5, 6}},
  };
  // One stream runs through all the laws, so adding, removing or moving a row changes the samples
  // of the laws after it.
  int32_t seed = Flux(-2024);
  for (const LoiParCode& loi : lois) {
    // Adds the code to the messages of checks that fail inside VerifieAjustement.
    SCOPED_TRACE(loi.code);
    int16_t err = 0;
    VerifieAjustement([&] { return Tire(loi.code, loi.q, seed, err, "", 1, 0, loi.donnees); },
                      [&](double x) { return loi.F(x); }, loi.Coupures(20));
    // Every draw of the sample is merged into err, so this one check covers them all.
    EXPECT_EQ(err, 0);
  }
}

}  // namespace

namespace {

TEST_F(ValueDraw, JBetaOutsideItsDomainIsRefusedBeforeAnyTrial) {
  // m = -1, where the J-Beta density is -1 at every point, is refused before
  // the rejection loop draws anything, as by the law's distribution function
  // (the loop once ran its million tries there).
  ParametreJBeta = 1;
  int32_t seed = Flux(-9);
  int16_t err = 0;
  EXPECT_EQ(Tire("BetJ", Avec({2, 3, -1, 0.5, 1}), seed, err), 0);
  EXPECT_EQ(err, -1);
  int32_t neuf = Flux(-9);
  // Had the refusal drawn anything, seed would have moved on and its next deviate would differ
  // from the first one of a fresh stream.
  EXPECT_EQ(TireUniforme(seed), TireUniforme(neuf));
}

}  // namespace
