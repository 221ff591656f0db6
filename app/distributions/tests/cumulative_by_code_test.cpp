#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/cumulative_by_code.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/special/library_calls.h"
#include "built_libraries.h"

namespace {

// References are closed forms written here: Φ through std::erfc, the
// exponential and uniform laws, binomial and Poisson sums.
double Phi(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }
double Expo(double x) { return x <= 0 ? 0 : 1 - std::exp(-x); }
double Unif(double x) { return x <= 0 ? 0 : (x >= 1 ? 1 : x); }

struct Appel {
  std::string code = "nor";
  std::string transfo;
  double r = 1;
  int16_t tronc = 0;
  double probaD = 0, probaDE = 1, D = 0, E = 0;
  int16_t mode = 0;
  std::vector<double> poids{0, 1};
  std::vector<double> p1{0, 0}, p2{0, 0}, p3{0, 0}, p4{0, 0}, p5{0, 0}, p6{0, 0}, p7{0, 1};
  double c = 0, d = 1;
  double precision = 1e-10;
  int32_t pas = 0;
  int16_t erreur = 99;

  double operator()(double x) {
    return ValeurEtStatut(
        CalculeRepartition(pas,
                           {code, transfo, r, tronc, probaD, probaDE, D, E, {poids, p1, p2, p3, p4, p5, p6, p7}, c, d},
                           x, mode, precision),
        erreur);
  }
};

Appel Composante(const std::string& code, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0) {
  Appel f;
  f.code = code;
  f.p1[1] = a;
  f.p2[1] = b;
  f.p3[1] = c;
  f.p4[1] = d;
  f.p5[1] = e;
  return f;
}

int64_t AppelsBibliotheques() {
  int64_t n = 0;
  for (int32_t code = 0; code <= 64; ++code)
    n += NombreAppels(BibliothequeNumerique::Elemfn, code) + NombreAppels(BibliothequeNumerique::Sfcore, code);
  return n;
}

class CumulativeByCode : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(CumulativeByCode, ComponentsScalesAndWeights) {
  Appel f;
  EXPECT_DOUBLE_EQ(f(0), 0.5);
  EXPECT_EQ(f.erreur, 0);
  EXPECT_EQ(f.pas, 400);
  f.p7[1] = -1;
  EXPECT_NEAR(f(0), 0.5, 1e-15);
  EXPECT_NEAR(f(1), 1 - Phi(-1), 1e-14);  // 1 - F(z) at z = -1
  // A mixture, each component located and scaled.
  Appel m;
  m.poids = {0, 0.3, 0.7};
  m.p1 = m.p2 = m.p3 = m.p4 = m.p5 = {0, 0, 0};
  m.p6 = {0, 0, 2};
  m.p7 = {0, 1, 0.5};
  for (double x : {-1.0, 1.2, 2.3})
    EXPECT_NEAR(m(x), 0.3 * Phi(x) + 0.7 * Phi((x - 2) / 0.5), 1e-14) << x;
  // A weight of 0 skips a component whose scale 0 would be an error.
  m.poids = {0, 1, 0};
  m.p7 = {0, 1, 0};
  EXPECT_NEAR(m(0.4), Phi(0.4), 1e-14);
  EXPECT_EQ(m.erreur, 0);
  m.poids = {0, 1, 0.5};
  EXPECT_EQ(m(0.4), 0);
  EXPECT_EQ(m.erreur, -1);
  // Fewer parameters than weights: a run-time error.
  m.p7 = {0, 1};
  m(0.4);
  EXPECT_EQ(m.erreur, -1);
}

TEST_F(CumulativeByCode, EdgeRows) {
  struct Cas {
    const char* nom;
    std::function<double(Appel&)> appel;
    double valeur;
    int16_t erreur;
  };
  // F(1), F(5) and F(7) of Bin(10, 0.5): 11, 638 and 968 of 1024.
  const double binom10_1 = 11.0 / 1024, binom10_5 = 638.0 / 1024, binom10_7 = 968.0 / 1024;
  const std::vector<Cas> cas = {
      {"mode -1 at 0", [](Appel& f) { f.mode = -1; return f(0); }, 0, 0},
      {"mode 1 at 1", [](Appel& f) { f.mode = 1; return f(1); }, 0, 0},
      {"mode -1 at 1.96", [](Appel& f) { f.mode = -1; return f(1.96); }, Phi(1.96) - Phi(-1.96), 0},
      {"mode 1 at 2", [](Appel& f) { f.mode = 1; return f(2); }, Phi(2) - Phi(0.5), 0},
      {"S", [](Appel& f) { f.code = "S"; return f(0); }, 0, -1},
      {"F3", [](Appel& f) { f.code = "F3"; return f(0); }, 0, -1},
      {"unknown", [](Appel& f) { f.code = "zzz"; return f(0); }, 0, -1},
      {"unknown integer", [](Appel& f) { f.code = "1zz"; return f(0); }, 0, -1},
      {"scale 0", [](Appel& f) { f.p7[1] = 0; return f(1); }, 0, -1},
      {"scale 0 transformed", [](Appel& f) { f.transfo = "X=V-1"; f.d = 0; return f(1); }, 0, -1},
      {"X=V^2 below 0", [](Appel& f) { f.transfo = "X=V^2"; return f(-1); }, 0, -1},
      {"X=|V|^r below 0", [](Appel& f) { f.transfo = "X=|V|^r"; f.r = 2; return f(-1); }, 0, -1},
      {"X=|V| below 0", [](Appel& f) { f.transfo = "X=|V|"; return f(-1); }, 0, 0},
      {"X=|V| below 0, d < 0", [](Appel& f) { f.transfo = "X=|V|"; f.d = -1; return f(1); }, 1, 0},
      {"1B trunc at 1.5",
       [](Appel& f) { f = Composante("1B", 0.5, 10); f.tronc = 1; f.D = 2; f.E = 8; return f(1.5); }, 0, 0},
      {"1B trunc at 7.5",
       [](Appel& f) { f = Composante("1B", 0.5, 10); f.tronc = 1; f.D = 2; f.E = 8; return f(7.5); }, 1, 0},
      {"1B trunc at 5",
       [=](Appel& f) {
         f = Composante("1B", 0.5, 10);
         f.tronc = 1; f.D = 2; f.E = 8;
         f.probaD = binom10_1;
         f.probaDE = binom10_7 - binom10_1;  // the windows pass F(E - 1) - F(D - 1)
         return f(5);
       },
       (binom10_5 - binom10_1) / (binom10_7 - binom10_1), 0},
      {"Bet trunc below",
       [](Appel& f) { f = Composante("Bet", 2, 3); f.tronc = 1; f.D = 0.2; f.E = 0.8; return f(0.2 - 1e-12); }, 0, 0},
      {"Bet trunc above",
       [](Appel& f) { f = Composante("Bet", 2, 3); f.tronc = 1; f.D = 0.2; f.E = 0.8; return f(0.8 + 1e-12); }, 1, 0},
      // Mended: "X=1/(1+V)" cuts V at its pole -1/r, not at 0.
      {"1/(1+V) at 3", [](Appel& f) { f.transfo = "X=1/(1+V)"; return f(3); }, Phi(-1) + 1 - Phi(-2.0 / 3), 0},
      {"1/(1+V) at -2", [](Appel& f) { f.transfo = "X=1/(1+V)"; return f(-2); }, Phi(-1) - Phi(-1.5), 0},
      {"1/(1-V) at 3",
       [](Appel& f) { f.transfo = "X=1/(1+V)"; f.r = -1; return f(3); }, 1 - Phi(1) + Phi(2.0 / 3), 0},
      {"1/(1-V) at -2", [](Appel& f) { f.transfo = "X=1/(1+V)"; f.r = -1; return f(-2); }, Phi(1.5) - Phi(1), 0},
      // Mended: a family's value far above 1 with a clear flag is a failure.
      {"Bu3 with a negative shape", [](Appel& f) { f = Composante("Bu3", 2, -1); return f(0.5); }, 0, -1},
      {"Zipf below its support", [](Appel& f) { f = Composante("1Zi", 1.5, 50); return f(0); }, 0, 0},
      // Mended: outside [0, 1] the Beta rows give 0 and 1, not the library's refusal.
      {"Bet below its support", [](Appel& f) { f = Composante("Bet", 2, 3); f.p6[1] = 5; f.p7[1] = 2; return f(4); },
       0, 0},
      {"Bet above its support", [](Appel& f) { f = Composante("Bet", 2, 3); f.p6[1] = 5; f.p7[1] = 2; return f(7.5); },
       1, 0},
      {"BMp below its support", [](Appel& f) { f = Composante("BMp", 2, 3); return f(-0.5); }, 0, 0},
      {"BNMp above its support", [](Appel& f) { f = Composante("BNMp", 2, 3); return f(1.5); }, 1, 0},
      // Mended: taking the absolute value turned the failure -1 of "R" into 1.
      {"R with nu1 = 0", [](Appel& f) { f = Composante("R", 0, 0, 10, 0, 0.3); return f(0.2); }, 0, -1},
      // Settled: P(V >= 2) for V ~ Bin(4, 0.3), 1 - 0.7^4 - 4·0.3·0.7^3.
      {"1B d < 0",
       [](Appel& f) { f = Composante("1B", 0.3, 4); f.p7[1] = -1; return f(-2); }, 1 - 0.2401 - 0.4116, 0},
      // Settled: under truncation a two-sided request is (F(x) - F(L))/ProbaDE
      // with both ends in [D, E].
      {"nor trunc two-sided",
       [](Appel& f) {
         f.tronc = 1; f.D = -1; f.E = 2; f.mode = -1;
         f.probaD = Phi(-1);
         f.probaDE = Phi(2) - Phi(-1);
         return f(1.5);
       },
       (Phi(1.5) - Phi(-1)) / (Phi(2) - Phi(-1)), 0},
      {"1P at 2", [](Appel& f) { f = Composante("1P", 3); return f(2); }, 8.5 * std::exp(-3.0), 0},
      {"1P located", [](Appel& f) { f = Composante("1P", 3); f.p6[1] = 10; f.p7[1] = 1; return f(12); },
       8.5 * std::exp(-3.0), 0},
      {"Bu12", [](Appel& f) { f = Composante("Bu12", 2, 3); return f(0.7); }, 1 - std::pow(1 + 0.49, -3.0), 0},
      {"Exp d = 2 c = 1", [](Appel& f) { f = Composante("Exp"); f.transfo = "X=V-1"; f.c = 1; f.d = 2; return f(3); },
       Expo(2), 0},
      {"Gum", [](Appel& f) { f = Composante("Gum"); return f(0.5); }, 1 - std::exp(-std::exp(0.5)), 0},
      {"lg at 0", [](Appel& f) { f = Composante("lg", 0, 2, 0, 0, 1); return f(0); }, 0, 0},
      {"lg at 1", [](Appel& f) { f = Composante("lg", 0, 2, 0, 0, 1); return f(1); }, 1, 0},
      // -ln z ~ Gamma(1): P(Z <= z) = P(-ln Z >= -ln z) = z.
      {"lg shape 1", [](Appel& f) { f = Composante("lg", 0, 1, 0, 0, 1); return f(0.3); }, 0.3, 0},
      {"BetC with a refused shape", [](Appel& f) { f = Composante("BetC", -1, 3); return f(0.3); }, 0, -1},
      {"GN not registered", [](Appel& f) { f = Composante("GN", 3, 5, 10, 10); return f(1); }, 0, -1},
      {"EXACT2 not registered", [](Appel& f) { f = Composante("EXACT2", 3, 5, 10, 10); return f(0); }, 0, -1},
  };
  for (const auto& c : cas) {
    Appel f;
    const double v = c.appel(f);
    EXPECT_NEAR(v, c.valeur, 1e-12) << c.nom;
    EXPECT_EQ(f.erreur, c.erreur) << c.nom;
  }
}

TEST_F(CumulativeByCode, DefaultStepCountsAndNoLibraryCallForFncBelowZero) {
  Appel f = Composante("imp");
  f(0.5);
  EXPECT_EQ(f.pas, 10);
  f = Composante("Fnc", 3, 10, 0, 0, 2);
  f.pas = 25;
  const int64_t avant = AppelsBibliotheques();
  EXPECT_EQ(f(-0.5), 0);
  EXPECT_EQ(f(0), 0);
  EXPECT_EQ(f.erreur, 0);
  EXPECT_EQ(AppelsBibliotheques(), avant);
  EXPECT_EQ(f.pas, 25);
  EXPECT_GT(f(1.5), 0);
  EXPECT_GT(AppelsBibliotheques(), avant);
}

double PValeurEssai(const std::string& code, double z, double P1, double P2, double P3, double P4, int16_t& err) {
  if (code != "ESSAI") err = -1;
  return z < 0 ? -1 : (P1 + P2 + P3 + P4) / 100 + z / 10;
}

TEST_F(CumulativeByCode, RegisteredMethodCodes) {
  EnregistreMethodePValeur("ESSAI", PValeurEssai);
  Appel f = Composante("ESSAI", 1, 2, 3, 4);
  EXPECT_NEAR(f(0.5), 0.15, 1e-15);
  EXPECT_EQ(f.erreur, 0);
  // A failure value of the function is a failure.
  f(-0.5);
  EXPECT_EQ(f.erreur, -1);
  // A positive flag: 1 is a failure, an approximation (22) a usable value
  // that keeps its flag for the caller.
  for (const auto& [drapeau, attendu] : {std::pair<int16_t, int16_t>{1, -1}, {22, 22}}) {
    static int16_t rendu;
    rendu = drapeau;
    EnregistreMethodePValeur("ESSAI3", [](const std::string&, double z, double, double, double, double, int16_t& e) {
      e = rendu;
      return z / 10;
    });
    Appel g = Composante("ESSAI3");
    g(0.5);
    EXPECT_EQ(g.erreur, attendu) << drapeau;
  }
}

// The look-up by code remembers its last answer: a method registered after a
// call under the same code still answers the next call.
TEST_F(CumulativeByCode, MethodRegisteredAfterALookUp) {
  Appel f = Composante("ESSAI2");
  EXPECT_EQ(f(0.5), 0);
  EXPECT_EQ(f.erreur, -1);
  EnregistreMethodePValeur("ESSAI2", [](const std::string&, double z, double, double, double, double, int16_t&) {
    return z / 10;
  });
  EXPECT_NE(TrouveLoi("ESSAI2").methode, nullptr);
  EXPECT_NEAR(f(0.5), 0.05, 1e-15);
  EXPECT_EQ(f.erreur, 0);
}

// F by code of X = g(V) against P(g(V) <= x) written out in the test, at
// points on both sides of the median.
TEST_F(CumulativeByCode, TwentyTransformations) {
  struct Cas {
    const char* transfo;
    const char* loi;
    double r;
    std::vector<double> points;
    std::function<double(double)> F;
  };
  auto absN = [](double t) { return t <= 0 ? 0.0 : Phi(t) - Phi(-t); };
  const std::vector<Cas> cas = {
      {"X=|V|", "nor", 1, {-0.5, 0.3, 0.67, 1.96}, absN},
      {"X=double(V) (V>ZERO)", "Exp", 1, {-2, -0.4, 0, 0.4, 2},
       [](double x) { return x == 0 ? 0.5 : (x < 0 ? 0.5 - Expo(-x) / 2 : 0.5 + Expo(x) / 2); }},
      {"X=sqr(|V|)", "nor", 1, {0.3, 0.8, 1.3}, [=](double x) { return absN(x * x); }},
      {"X=V^2", "nor", 1, {0.1, 0.45, 2, 5}, [=](double x) { return absN(std::sqrt(x)); }},
      {"X=|V|^r", "nor", 2, {0.1, 0.45, 2, 5}, [=](double x) { return absN(std::sqrt(x)); }},
      {"X=|V|^r", "nor", -1, {0.3, 1.5, 4}, [=](double x) { return 1 - absN(1 / x); }},
      {"X=1/V", "nor", 1, {-3, -0.5, 0, 0.5, 3},
       [](double x) { return x == 0 ? 0.5 : (x > 0 ? 0.5 + 1 - Phi(1 / x) : 0.5 - Phi(1 / x)); }},
      {"X=log(|V|)", "nor", 1, {-2, -0.4, 0.3, 1}, [=](double x) { return absN(std::exp(x)); }},
      {"X=exp(V)", "nor", 1, {-1, 0, 0.5, 1, 3}, [](double x) { return x <= 0 ? 0 : Phi(std::log(x)); }},
      {"X=arcsinus(V) [-1<=V<=1]", "Uni", 1, {-0.3, 0.2, 0.7, 1.2, 1.6},
       [](double x) { return x > 1.5707963267949 ? 1 : Unif(std::sin(x)); }},
      {"X=arcsin(sqr(|V|)) [-1<=V<=1]", "Uni", 1, {-0.2, 0.3, 0.8, 1.4},
       [](double x) { return x < 0 ? 0 : Unif(std::sin(x) * std::sin(x)); }},
      {"X=|V|/(1+|V|)", "nor", 1, {-0.2, 0.2, 0.5, 0.8}, [=](double x) { return absN(x / (1 - x)); }},
      {"X=|V|/(1-|V|) [-1<=V<=1]", "Uni", 1, {-1, 0.3, 1, 4}, [](double x) { return x <= 0 ? 0 : x / (1 + x); }},
      {"X=exp(V)/(1+exp(V))", "nor", 1, {-0.1, 0.2, 0.5, 0.9, 1},
       [](double x) { return x <= 0 ? 0 : (x >= 1 ? 1 : Phi(std::log(x / (1 - x)))); }},
      {"X=log(V)/(1-|V|) [-1<=V<=1]", "Uni", 1, {-3, -0.5, 0.5, 2},
       [](double x) { return 1 / (1 + std::exp(-x)); }},
      {"X=1-V", "nor", 1, {-1, 0.5, 1.5, 3}, [](double x) { return Phi(x - 1); }},
      {"X=V-1", "nor", 1, {-2, -1.2, 0.3}, [](double x) { return Phi(x + 1); }},
      {"X=(V-1)/(V+1)", "Exp", 1, {-0.6, 0, 0.5, 0.9}, [](double x) { return Expo((1 + x) / (1 - x)); }},
      {"X=2(V-1)/(V+1)", "Exp", 1, {-1.5, 0, 1, 1.8}, [](double x) { return Expo((x + 2) / (2 - x)); }},
      {"X=1/(1+V)", "Exp", 1, {0.2, 0.5, 0.9}, [](double x) { return std::exp(-(1 - x) / x); }},
      // Mended: X is never above 0, so F is 1 there (the form gave F_V(-1) = 0).
      {"X=log[(1-sqr(1-V))/(1+sqr(1-V))] [-1<=V<=1]", "Uni", 1, {-4, -1.5, -0.3, 0.2},
       [](double x) {
         if (x > 0) return 1.0;
         const double s = (1 - std::exp(x)) / (1 + std::exp(x));
         return 1 - s * s;
       }},
  };
  for (const auto& c : cas) {
    for (double x : c.points) {
      Appel f = Composante(c.loi);
      f.transfo = c.transfo;
      f.r = c.r;
      EXPECT_NEAR(f(x), c.F(x), 1e-13) << c.transfo << " at " << x;
      EXPECT_EQ(f.erreur, 0) << c.transfo << " at " << x;
      // X = 1 + 2·g(V) and X = 1 - 2·g(V).
      f.c = 1;
      f.d = 2;
      EXPECT_NEAR(f(1 + 2 * x), c.F(x), 1e-13) << c.transfo << " scaled at " << x;
      f.d = -2;
      EXPECT_NEAR(f(1 - 2 * x), 1 - c.F(x), 1e-13) << c.transfo << " reflected at " << x;
    }
  }
}

// Every code with a family, at parameters from their families: a probability
// with flag 0 or a usable positive flag, or the flag -1; never NaN; a NaN or
// infinite parameter or point gives a number with its flag.
TEST_F(CumulativeByCode, EveryCodeGivesAProbabilityOrFails) {
  const double mauvais[] = {std::nan(""), INFINITY, -INFINITY, 0, -1, 1e300};
  int valides = 0;
  for (const Famille* d : LoisEnregistrees()) {
    if (!FamilleEvaluee(d)) continue;
    for (int arg = -1; arg <= 7; ++arg) {
      for (double m : mauvais) {
        Appel f = Composante(std::string(d->code), 2, 3, 4, 5, 1);
        if (d->code == Code1EL || d->code == CodeEL) f.p1 = {0, 1, 2, 3};
        double x = 0.5;
        std::vector<double>* p[] = {&f.p1, &f.p2, &f.p3, &f.p4, &f.p5, &f.p6, &f.p7};
        if (arg >= 0 && arg < 7) (*p[arg])[1] = m;
        else if (arg == 7) x = m;
        const double v = f(x);
        // A usable value comes with 0 or the positive flag its family gave.
        if (f.erreur >= 0) {
          EXPECT_TRUE(f.erreur == 0 || f.erreur == statut_loi::HypergeometriqueDegradee ||
                      f.erreur == statut_loi::RapportGammaDegrade || f.erreur == statut_loi::Approche)
              << d->code << " arg " << arg << " " << m << ": " << f.erreur;
          EXPECT_TRUE(std::isfinite(v)) << d->code << " arg " << arg << " " << m;
          if (arg == -1) {
            EXPECT_GE(v, 0) << d->code;
            EXPECT_LE(v, 1 + 1e-12) << d->code;
            ++valides;
          }
        } else {
          EXPECT_EQ(f.erreur, -1) << d->code;
        }
      }
    }
  }
  // Each code once per bad value at the plain parameters: most have a value.
  EXPECT_GT(valides / 6, 90);
}

// One plain component by code is taken apart from the general steps: for
// every law of the registry, at ordinary and hostile values, it answers the
// bits and the flag of the general call, with a second pass for an interval.
TEST_F(CumulativeByCode, OneComponentAnswersAsTheGeneralSteps) {
  struct Cas {
    double a, b, c, d, e, position, echelle;
    int16_t mode;
  };
  const Cas cas[] = {{2, 3, 4, 5, 0.5, 0, 1, 0},   {0.3, 20, 2, 9, 3, 1.5, 2, 0}, {2, 3, 4, 5, 0.5, 0, -2, 0},
                     {-1, -2, 0, 0, -3, 0, 1, 0}, {2, 3, 4, 5, 0.5, 0, 0, 0},    {2, 3, 4, 5, 0.5, 0, 1, -1},
                     {2, 3, 4, 5, 0.5, 0, 1, 1}};
  const double points[] = {-2.5, 0, 0.35, 1, 3, 40, 1e300, std::nan("")};
  auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  for (const Famille* famille : LoisEnregistrees()) {
    const std::string code(famille->code);
    for (const Cas& k : cas) {
      for (double x : points) {
        Appel f = Composante(code, k.a, k.b, k.c, k.d, k.e);
        f.p6[1] = k.position;
        f.p7[1] = k.echelle;
        f.mode = k.mode;
        f.probaDE = 0;
        f.D = 0;
        f.E = 1e100;
        const double general = f(x);
        int16_t erreur = 99;
        const double un = ValeurEtStatut(RepartitionDistribution(code, k.mode, 0, 1e100, x, k.a, k.b, k.c, k.d, k.e,
                                                                 k.position, k.echelle, f.precision),
                                         erreur);
        const std::string cas = code + " at " + std::to_string(x) + ", P1 " + std::to_string(k.a) + ", scale " +
                                std::to_string(k.echelle) + ", mode " + std::to_string(k.mode);
        EXPECT_EQ(erreur, f.erreur) << cas;
        EXPECT_EQ(bits(un), bits(general)) << cas << ": " << un << " against " << general;
      }
    }
  }
}

}  // namespace
