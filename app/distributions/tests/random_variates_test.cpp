#include "app/distributions/families/random_variates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/beta_moment_fit.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/draws/family_draws.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/library_calls.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/tests/goodness_of_fit.h"

namespace {

bool Built(const char* name) { return std::filesystem::exists(std::string(TARVO_BIN_DIR) + "/" + name); }

// The values below come from a throwaway C program that runs the recurrence in
// plain 64-bit arithmetic (16807 s mod 2^31 - 1), fills the 32-slot table after
// 8 discarded steps and shuffles with the divisor 67108865.
TEST(TireUniforme, FirstDrawsAgainstTheRecurrence) {
  Generateur() = EtatGenerateur{};  // the record as the program starts, whatever ran before
  int32_t seed = 5;  // first draw of the program: the empty table restarts from 1
  EXPECT_DOUBLE_EQ(TireUniforme(seed), 0.41599935685098144);
  for (int32_t start : {-1, 0}) {
    seed = start;
    EXPECT_DOUBLE_EQ(TireUniforme(seed), 0.41599935685098144);
    EXPECT_DOUBLE_EQ(TireUniforme(seed), 0.091964890757559287);
    EXPECT_DOUBLE_EQ(TireUniforme(seed), 0.75641048595142113);
    EXPECT_EQ(seed, 1551901393);
  }
  int32_t other = 77;  // a second stream in between does not matter after a reseed
  TireUniforme(other);
  seed = -12345;
  EXPECT_DOUBLE_EQ(TireUniforme(seed), 0.92312057173024886);
  EXPECT_DOUBLE_EQ(TireUniforme(seed), 0.33314661231504128);
  EXPECT_EQ(seed, 1252591377);
  EXPECT_EQ(Generateur().uniforme.last(), 715426902);
}

TEST(TireUniforme, ParkMillerCheckValue) {
  int32_t s = 1;
  for (int i = 0; i < 10000; ++i) s = tarvo::MinimalStandardStep(s);
  EXPECT_EQ(s, 1043618065);
}

TEST(TireUniforme, StaysInsideTheOpenInterval) {
  int32_t seed = -3;
  for (int i = 0; i < 200000; ++i) {
    const double u = TireUniforme(seed);
    ASSERT_GT(u, 0.0);
    ASSERT_LT(u, 0.99999999999999);
    ASSERT_GE(seed, 1);
    ASSERT_LE(seed, 2147483646);
  }
}

TEST(TireNormale, BoxMullerPairAndSpareAcrossReseed) {
  Generateur().normaleEnReserve = 0;
  int32_t seed = -42;
  const double u1 = TireUniforme(seed), u2 = TireUniforme(seed);
  seed = -42;
  const double z1 = TireNormale(seed), z2 = TireNormale(seed);
  const double r = std::sqrt(-2 * std::log(u1)), theta = u2 * 6.28318530717958;
  EXPECT_DOUBLE_EQ(z1, (theta > 3.14159265358979 ? 1 : -1) * r * std::sqrt(1 - std::cos(theta) * std::cos(theta)));
  EXPECT_DOUBLE_EQ(z2, r * std::cos(theta));
  // The spare outlives a reseed: it is the first deviate of the next stream.
  TireNormale(seed);
  const double spare = Generateur().normaleReserve;
  seed = -42;
  EXPECT_DOUBLE_EQ(TireNormale(seed), spare);
}

// Uniforms of a reseeded stream, for the identities below.
std::vector<double> Uniformes(int32_t start, int n) {
  std::vector<double> u;
  for (int i = 0; i < n; ++i) u.push_back(TireUniforme(start));
  return u;
}

TEST(TireGamma, ShortCutsAndTheIntegerOrder) {
  int32_t seed = -9;
  int16_t err = 5;
  TireUniforme(seed);
  const int32_t before = seed;
  const ResultatLoi grand = TireGamma(2e9, seed);
  EXPECT_EQ(grand.valeur, 2e9);
  EXPECT_EQ(seed, before);  // no uniform consumed
  EXPECT_EQ(grand.statut, 0);
  const std::vector<double> u = Uniformes(-9, 3);
  const double expected = -std::log(u[0] * u[1] * u[2]);
  seed = -9;
  EXPECT_DOUBLE_EQ(TireGamma(3, seed).valeur, expected);
  seed = -9;
  EXPECT_DOUBLE_EQ(TireGammaEntier(3, seed, err), expected);
  const ResultatLoi petit = TireGamma(1e-17, seed);
  EXPECT_EQ(petit.valeur, -1);
  EXPECT_EQ(petit.statut, -1);
  EXPECT_EQ(TireGammaEntier(0, seed, err), -1);
  EXPECT_EQ(err, -1);
}

TEST(TireBeta, RefusedShapes) {
  int32_t seed = -1;
  int16_t err = 0;
  EXPECT_EQ(TireBeta(0, 1, seed, err), -1);
  EXPECT_EQ(err, -1);
}

TEST(TireBinomiale, MethodsAndFailures) {
  int32_t seed = -11;
  int16_t err = 7;
  // (0.7, 10) draws with p' = 0.3 and returns 10 minus the inversion value.
  const std::vector<double> u = Uniformes(-11, 1);
  double f = std::pow(0.7, 10), v = u[0];
  int ix = 0;
  while (v >= f) {
    v -= f;
    ++ix;
    f *= (0.3 / 0.7) * (11.0 / ix) - 0.3 / 0.7;
  }
  seed = -11;
  EXPECT_EQ(TireBinomiale(0.7, 10, seed, err), 10 - ix);
  EXPECT_EQ(err, 0);
  // The ends of the law are its single values; outside it the flag is 1.
  struct Bout {
    double p;
    int32_t n, valeur;
    int16_t flag;
  };
  for (const Bout b : {Bout{1, 10, 10, 0}, Bout{0, 10, 0, 0}, Bout{0.3, 0, 0, 0}, Bout{1.5, 10, -1, 1},
                       Bout{-0.1, 10, -1, 1}, Bout{0.3, -1, -1, 1}, Bout{std::nan(""), 10, -1, 1}}) {
    SCOPED_TRACE(b.p);
    err = 7;
    EXPECT_EQ(TireBinomiale(b.p, b.n, seed, err), b.valeur);
    EXPECT_EQ(err, b.flag);
  }
}

TEST(Variates, BinomialGoodnessOfFit) {
  if (!Built("libelemfn.so")) GTEST_SKIP() << "libelemfn.so is not built";
  SetElemfnFolder(TARVO_BIN_DIR);
  int32_t seed = -101;
  int16_t err = 0;
  struct Cas {
    double p;
    int32_t n;
    int lo, hi;
  };
  for (const Cas c : {Cas{0.3, 50, 8, 22}, Cas{0.5, 200, 82, 118}, Cas{0.7, 10, 4, 9}}) {
    SCOPED_TRACE(c.n);
    VerifieAjustement([&] { return TireBinomiale(c.p, c.n, seed, err); },
                      [&](double x) { int16_t e = 0; return RepartitionBinomiale(x, c.p, c.n, e); },
                      Entiers(c.lo, c.hi));
  }
}

// Integer classes of width w from lo, closed on the right.
std::vector<double> Classes(double lo, double w, int n) {
  std::vector<double> b;
  for (int i = 0; i <= n; ++i) b.push_back(std::floor(lo + w * i));
  return b;
}

// Counts far beyond 16 bits: the BTPE and the inversion at n up to 2e9.
TEST(Variates, BinomialAtLargeCounts) {
  if (!Built("libelemfn.so")) GTEST_SKIP() << "libelemfn.so is not built";
  SetElemfnFolder(TARVO_BIN_DIR);
  int32_t seed = -107;
  struct Cas {
    double p;
    int32_t n;
  };
  for (const Cas c : {Cas{0.3, 1000000}, Cas{0.9, 40000}, Cas{1e-8, 2000000000}, Cas{0.5, 2000000000}}) {
    SCOPED_TRACE(c.n);
    const double m = c.p * c.n, s = std::sqrt(m * (1 - c.p));
    int16_t err = 0;
    VerifieAjustement([&] { return TireBinomiale(c.p, c.n, seed, err); },
                      [&](double x) { int16_t e = 0; return RepartitionBinomiale(x, c.p, c.n, e); },
                      s > 5 ? Classes(m - 3 * s, s / 4, 24) : Entiers(10, 32), 50000);
    EXPECT_EQ(err, 0);
  }
}

TEST(Variates, BetaAndGammaGoodnessOfFit) {
  if (!Built("libelemfn.so")) GTEST_SKIP() << "libelemfn.so is not built";
  SetElemfnFolder(TARVO_BIN_DIR);
  int32_t seed = -202;
  int16_t err = 0;
  for (auto [a, b] : {std::pair{2.0, 2.0}, std::pair{0.5, 3.0}}) {
    SCOPED_TRACE(a);
    VerifieAjustement([&] { return TireBeta(a, b, seed, err); },
                      [&](double x) { int16_t e = 0; return RepartitionBeta(x, a, b, e); }, Grille(0.02, 0.9, 22));
  }
  for (auto [a, lo] : {std::pair{0.5, 0.01}, std::pair{3.0, 0.6}, std::pair{4.5, 1.3}}) {
    SCOPED_TRACE(a);
    VerifieAjustement([&] { return TireGamma(a, seed).valeur; },
                      [&](double x) { int16_t e = 0; return RepartitionGammaPuissance(x, a, 1, e); },
                      Grille(lo, 3 * a + 2, 25));
  }
}

TEST(Variates, PoissonAndNegativeBinomialThroughTheLibrary) {
  if (!Built("libpoiscalc.so")) GTEST_SKIP() << "libpoiscalc.so is not built";
  SetPoiscalcFolder(TARVO_BIN_DIR);
  SetElemfnFolder(TARVO_BIN_DIR);  // the expected counts come from the distribution functions
  SetSfcoreFolder(TARVO_BIN_DIR);
  int32_t seed = -303;
  int16_t err = 0;
  const int64_t avant = NombreAppels(BibliothequeNumerique::Poiscalc, 0);
  VerifieAjustement([&] { return TirePoisson(3.5, seed, err); },
                    [](double x) { int16_t e = 0; return RepartitionPoisson(x, 3.5, e); }, Entiers(0, 9));
  EXPECT_EQ(NombreAppels(BibliothequeNumerique::Poiscalc, 0) - avant, 100000);
  VerifieAjustement([&] { return TirePoisson(40, seed, err); },
                    [](double x) { int16_t e = 0; return RepartitionPoisson(x, 40, e); }, Entiers(28, 53));
  VerifieAjustement([&] { return TireBinomialeNegative(0.4, 3, seed, err); },
                    [](double x) { int16_t e = 0; return RepartitionBinomialeNegative(x, 0.4, 3, e); },
                    Entiers(0, 12));
  EXPECT_EQ(TirePoisson(-1, seed, err), -1);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(TirePoisson(3e9, seed, err), -1);
  EXPECT_EQ(err, -1);
  err = 7;
  EXPECT_EQ(TirePoisson(0, seed, err), 0);
  EXPECT_EQ(err, 0);
}

// Means whose counts pass 16 bits, in one library call (1e5) and as sums of
// parts (3e6 and 5e7, where the single-precision library alone cannot place
// a count), against the law's own distribution function.
TEST(Variates, PoissonAtLargeMeans) {
  if (!Built("libpoiscalc.so")) GTEST_SKIP() << "libpoiscalc.so is not built";
  SetPoiscalcFolder(TARVO_BIN_DIR);
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  int32_t seed = -717;
  for (double mu : {1e5, 3e6, 5e7}) {
    SCOPED_TRACE(mu);
    const double s = std::sqrt(mu);
    int16_t err = 0;
    VerifieAjustement([&] { return TirePoisson(mu, seed, err); },
                      [&](double x) { int16_t e = 0; return RepartitionPoisson(x, mu, e); },
                      Classes(mu - 3 * s, s / 4, 24), 50000);
    EXPECT_EQ(err, 0);
    // Counts fall on every integer: a single-precision sample near 5e7 only
    // on multiples of 4, which the wide classes above cannot see.
    const int n = 20000;
    double restes[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) restes[TirePoisson(mu, seed, err) % 4] += 1;
    for (double r : restes) EXPECT_NEAR(r, n / 4.0, 4 * std::sqrt(n * 3.0 / 16));
  }
}

// The beta negative binomial (0.7, 1.3, 2.5) has 0.2 % of its counts above
// 32767: every draw answers, and the classes out to a million follow F.
TEST(Variates, BetaNegativeBinomialHeavyTail) {
  if (!Built("libpoiscalc.so")) GTEST_SKIP() << "libpoiscalc.so is not built";
  SetPoiscalcFolder(TARVO_BIN_DIR);
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  int32_t seed = -909;
  int refus = 0;
  VerifieAjustement(
      [&] {
        const ResultatLoi k = TireBetaBinomialeParCode("1BBN1", 0.7, 1.3, 2.5, 0, 0, 0, 1, seed);
        if (k.statut != 0) ++refus;
        return k.valeur;
      },
      [](double x) { int16_t e = 0; return RepartitionBetaBinomialeNegative(x, 0.7, 1.3, 2.5, e); },
      {0, 1, 2, 3, 5, 8, 13, 21, 40, 100, 300, 1000, 3000, 10000, 32767, 100000, 1000000});
  EXPECT_EQ(refus, 0);
}

struct CodeCase {
  const char* code;
  double par1, par2, par3, par4;
  int16_t flag;  // after the call, from 0
};

TEST(TireDiscretParCode, RefusedCodesGiveNoValue) {
  const CodeCase cases[] = {
      {"1Pt", 1, 1, 1, 1, -22},
      {"1EL", 1, 1, 1, 1, -2},
      {"1PTWC", 2, 10, 1, 1, -2},  // a ratio other than 1 has no draw
      {"XYZ", 1, 1, 1, 1, -2},
      {"1G", 1, 0, 0, 0, -1},  // ln(1 - 1)
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    int32_t seed = -5;
    const ResultatLoi r = TireDiscretParCode(c.code, c.par1, c.par2, c.par3, c.par4, 0, 0, 1, seed);
    EXPECT_EQ(r.valeur, 0);
    EXPECT_EQ(r.statut, c.flag);
  }
  for (const char* code : {"1BB1", "1BB2", "1BB3", "1B"}) {
    SCOPED_TRACE(code);
    int32_t seed = -5;
    const ResultatLoi k = TireBetaBinomialeParCode(code, 2, 3, 10, 1, 0.1, 0, 1, seed);
    EXPECT_EQ(k.valeur, 0);
    EXPECT_EQ(k.statut, -2);
  }
  // A law drawn there refuses parameters it does not have (a draw of -1 with
  // the flag 0 passed for one).
  const CodeCase hors[] = {{"1BB", -1, 3, 10, 0, -1}, {"1BB", 2, 3, 10.5, 0, -1}, {"1BBN1", 2, 3, 0, 0, -1}};
  for (const CodeCase& c : hors) {
    SCOPED_TRACE(c.code);
    int32_t seed = -5;
    const ResultatLoi k = TireBetaBinomialeParCode(c.code, c.par1, c.par2, c.par3, c.par4, 0, 0, 1, seed);
    EXPECT_EQ(k.valeur, -1);
    EXPECT_EQ(k.statut, c.flag);
  }
}

TEST(TireDiscretParCode, EdgeValuesAndReproducibility) {
  if (!Built("libsfcore.so")) GTEST_SKIP() << "libsfcore.so is not built";
  SetSfcoreFolder(TARVO_BIN_DIR);
  int32_t seed = -8;
  int16_t err = 0;
  for (int i = 0; i < 200; ++i) {
    const ResultatLoi aucun = TireDiscretParCode("1HG", 20, 5, 0, 0, 0, 0, 1, seed);
    ASSERT_EQ(aucun.valeur, 0);
    const ResultatLoi tous = TireDiscretParCode("1HG", 20, 5, 20, 0, 0, 0, 1, seed);
    ASSERT_EQ(tous.valeur, 5);
    const ResultatLoi essais = TireDiscretParCode("1PTWC", 1, 10, 0, 0, 0, 0, 1, seed);
    ASSERT_TRUE(essais.valeur == 0 || essais.valeur == 10);
    err = StatutCommun(err, StatutCommun(aucun.statut, StatutCommun(tous.statut, essais.statut)));
  }
  EXPECT_EQ(err, 0);
  const CodeCase drawable[] = {
      {"1Ber", 0.3, 0, 0, 0, 0},  {"1B", 0.3, 20, 0, 0, 0},   {"1G", 0.2, 0, 0, 0, 0},
      {"1HG", 30, 8, 12, 0, 0},   {"1HGNa", 30, 3, 4, 0, 0},  {"1HGN1", 30, 3, 8, 0, 0},
      {"1HGN2", 30, 3, 8, 0, 0},  {"1PTWC", 1, 20, 3, 5, 0},  {"1Zi", 1.5, 30, 0, 0, 0},
  };
  for (const CodeCase& c : drawable) {
    SCOPED_TRACE(c.code);
    seed = -31;
    const ResultatLoi a = TireDiscretParCode(c.code, c.par1, c.par2, c.par3, c.par4, 0, 0, 1, seed);
    seed = -31;
    const ResultatLoi b = TireDiscretParCode(c.code, c.par1, c.par2, c.par3, c.par4, 0, 0, 1, seed);
    EXPECT_EQ(a.valeur, b.valeur);
    EXPECT_GE(a.valeur, 0);
    EXPECT_EQ(a.statut, 0);
    EXPECT_EQ(b.statut, 0);
  }
  // Zipf takes its exponent first and its number of terms second.
  seed = -31;
  for (int i = 0; i < 200; ++i) {
    const ResultatLoi z = TireDiscretParCode("1Zi", 1.5, 30, 0, 0, 0, 0, 1, seed);
    ASSERT_EQ(z.statut, 0);
    ASSERT_TRUE(z.valeur >= 1 && z.valeur <= 30);
  }
}

// The negative binomial draws at a whole count, pinned from seed -31: the
// draws at a fractional count leave them as they were.
TEST(TireDiscretParCode, WholeCountsOfTheNegativeBinomialDrawAsBefore) {
  if (!Built("libpoiscalc.so")) GTEST_SKIP() << "libpoiscalc.so is not built";
  // The Poisson library keeps its own generator for the whole run: these
  // values are a run's first draws, which CTest gives each test.
  if (NombreAppels(BibliothequeNumerique::Poiscalc, 0) > 0)
    GTEST_SKIP() << "the Poisson library drew earlier in this process";
  SetPoiscalcFolder(TARVO_BIN_DIR);
  struct Suite {
    const char* code;
    double par1, par2, par3;
    double valeurs[6];
  };
  const Suite suites[] = {
      {"1BN1", 0.3, 4, 0, {2, 3, 9, 6, 13, 10}},
      {"1BN2", 0.3, 4, 0, {4, 12, 13, 9, 20, 8}},
      {"1BN2", 0.6, 1, 0, {3, 1, 1, 2, 2, 1}},
      {"1BBN1", 2, 3, 4, {2, 25, 1, 3, 12, 1}},
      {"1BBN2", 2, 3, 4, {5, 33, 5, 7, 14, 6}},
      {"1BBN2", 5, 2, 1, {2, 2, 1, 1, 3, 1}},
  };
  for (const Suite& s : suites) {
    SCOPED_TRACE(s.code);
    Generateur() = EtatGenerateur{};
    int32_t seed = -31;
    for (double attendu : s.valeurs) {
      const ResultatLoi x = std::string(s.code).rfind("1BB", 0) == 0
                                ? TireBetaBinomialeParCode(s.code, s.par1, s.par2, s.par3, 0, 0, 0, 1, seed)
                                : TireDiscretParCode(s.code, s.par1, s.par2, s.par3, 0, 0, 0, 1, seed);
      EXPECT_EQ(x.valeur, attendu);
      EXPECT_EQ(x.statut, 0);
    }
  }
}

TEST(Variates, ZipfAndGeometricGoodnessOfFit) {
  int32_t seed = -404;
  int16_t err = 0;
  VerifieAjustement([&] { return TireDiscretParCode("1G", 0.2, 0, 0, 0, 0, 0, 1, seed).valeur; },
                    [](double x) { return 1 - std::pow(0.8, x + 1); }, Entiers(0, 19));
  // Zipf with s = 0 over 3 terms is uniform on 1, 2, 3.
  if (Built("libsfcore.so")) {
    SetSfcoreFolder(TARVO_BIN_DIR);
    VerifieAjustement([&] { return TireZipf(3, 0, seed, err); }, [](double x) { return x / 3; }, {1, 2});
  }
}

TEST(AjusteBetaMoments, Cases) {
  double a = 0, b = 0;
  EXPECT_TRUE(AjusteBetaMoments(0.5, 0.3, a, b));
  EXPECT_DOUBLE_EQ(a, 2);
  EXPECT_DOUBLE_EQ(b, 2);
  EXPECT_TRUE(AjusteBetaMoments(0.5, 1.0 / 3, a, b));
  EXPECT_NEAR(a, 1, 1e-12);
  EXPECT_NEAR(b, 1, 1e-12);
  EXPECT_FALSE(AjusteBetaMoments(0, 0.2, a, b));
}

TEST(ResoutExposant, RootStartAndNoSignChange) {
  // s = 1/2, t = 1/3: 2·2^u - 3^u - 1 = 0 has the root u = 1, so a = 1 from x0 = 1
  // without stepping and b = 2 - 1.
  double x0 = 1, unused = 0, a = 0, b = 0, s = 0.5, t = 1.0 / 3;
  EXPECT_TRUE(ResoutExposant(x0, unused, a, b, s, t));
  EXPECT_DOUBLE_EQ(a, 1);
  EXPECT_DOUBLE_EQ(b, 1);
  // From x0 = 2 (u = 1/2, F > 0) the search steps down and bisects to u = 1.
  x0 = 2;
  EXPECT_TRUE(ResoutExposant(x0, unused, a, b, s, t));
  EXPECT_NEAR(a, 1, 1e-9);
  // s = t = 1/2: F(u) = 2^u - 1 > 0 for every u > 0, never a sign change.
  x0 = 1;
  s = t = 0.5;
  EXPECT_FALSE(ResoutExposant(x0, unused, a, b, s, t));
}

}  // namespace

namespace {

// The distribution function of an integer code with one component, by code.
double FParCode(const std::string& code, const double (&p)[5], double x) {
  int32_t pas = 0;
  int16_t e = 0;
  const std::vector<double> un{0, 1}, zero{0, 0};
  auto col = [](double v) { return std::vector<double>{0, v}; };
  const double F = ValeurEtStatut(
      CalculeRepartition(
          pas,
          {code, "", 1, 0, 0, 0, 0, 0, {un, col(p[0]), col(p[1]), col(p[2]), col(p[3]), col(p[4]), zero, un}, 0, 1}, x,
          0, 1e-10),
      e);
  EXPECT_EQ(e, 0) << code << " at " << x;
  return F;
}

TEST(Variates, IntegerCodesGoodnessOfFit) {
  if (!Built("libelemfn.so") || !Built("libsfcore.so")) GTEST_SKIP() << "libraries not built";
  SetElemfnFolder(TARVO_BIN_DIR);
  SetSfcoreFolder(TARVO_BIN_DIR);
  SetPoiscalcFolder(TARVO_BIN_DIR);
  struct Cas {
    const char* code;
    double p[5];
  };
  const Cas cas[] = {
      {"1HG", {30, 8, 12}},    {"1HGNa", {30, 3, 4}},  {"1HGN1", {30, 3, 8}}, {"1HGN2", {30, 3, 8}},
      {"1BN2", {0.4, 3}},      {"1BNMin", {0.4, 3}},   {"1BNMax1", {0.4, 3}}, {"1BNMax2", {0.4, 3}},
      {"1BB", {2, 3, 10}},     {"1BBN1", {3, 2, 4}},   {"1BBN2", {3, 2, 4}},
      // Trials at a fractional count s take the values s + k; failures the whole k.
      {"1BN2", {0.4, 2.5}},    {"1BN2", {0.7, 0.6}},   {"1BBN2", {3, 2, 2.5}}, {"1BBN2", {6, 2, 0.4}},
      {"1BN1", {0.4, 2.5}},    {"1BBN1", {3, 2, 0.4}},
      // Successes more likely than failures, a long riff-shuffle, fractional shapes and count.
      {"1BNMax1", {0.85, 6}},  {"1BNMax2", {0.85, 6}}, {"1BNMin", {0.6, 40}}, {"1BBN1", {4.5, 1.5, 2.5}},
      {"1BBN2", {4.5, 1.5, 2.5}},
  };
  int32_t seed = -515;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    // Cuts at the law's values (whole, or s + k) with at least 1 % in each class.
    const double origine = OrigineValeurs(*TrouveFamille(c.code), c.p[0], c.p[1], c.p[2], c.p[3], c.p[4]);
    const double decalage = origine - std::floor(origine);
    std::vector<double> bornes;
    double precedent = 0;
    for (int k = 0; k < 200; ++k) {
      const double F = FParCode(c.code, c.p, decalage + k);
      if (F - precedent >= 0.01 && 1 - F >= 0.01) {
        bornes.push_back(decalage + k);
        precedent = F;
      }
    }
    ASSERT_GE(bornes.size(), 2u);
    const bool melange = std::string(c.code).rfind("1BB", 0) == 0;
    int16_t err = 0;
    VerifieAjustement(
        [&] {
          const ResultatLoi x =
              melange ? TireBetaBinomialeParCode(c.code, c.p[0], c.p[1], c.p[2], 0, 0, 0, 1, seed)
                      : TireDiscretParCode(c.code, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], 0, 1, seed);
          err = StatutCommun(err, x.statut);
          return x.valeur;
        },
        [&](double v) { return FParCode(c.code, c.p, v); }, bornes);
    EXPECT_GE(err, 0);
  }
}

}  // namespace
