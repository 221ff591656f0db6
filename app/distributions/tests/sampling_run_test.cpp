#include "app/distributions/draws/sampling_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/special/poiscalc_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/distributions/tests/goodness_of_fit.h"
#include "testing/temporary_folder.h"

namespace {

// One description of a distribution, components from 1.
struct Description {
  std::string code;
  std::string transfo{};
  double r = 1;
  std::vector<double> poids{0, 1};
  std::vector<double> p1{0, 0}, p2{0, 0}, p3{0, 0}, p4{0, 0}, p5{0, 0}, p6{0, 0}, p7{0, 1};
  double c = 0, d = 1;
  int16_t basEnForce = 0, hautEnForce = 0;
  double D = -1e308, E = 1e308;
  double mini = 0, maxi = 1;
};

EchantillonTire Lance(const Description& x, int32_t N, const std::string& name = "", int16_t C = 100) {
  const int16_t CTronc = static_cast<int16_t>(x.basEnForce | x.hautEnForce);
  const LoiDonnee loi{x.code, x.transfo, x.r, CTronc, 0, 1, x.D, x.E,
                      {x.poids, x.p1, x.p2, x.p3, x.p4, x.p5, x.p6, x.p7}, x.c, x.d};
  return TireEchantillon(loi, x.basEnForce, x.hautEnForce, N, C, name, x.mini, x.maxi);
}

// A stand-in for the progress window: records the batches and answers with a
// stop request once a given count is reached.
struct Suivi : SuiviTirage {
  std::vector<int32_t> progressions;
  int32_t seuil = -1;
  int16_t demande = 0;
  int fermetures = 0;
  void Progression(int32_t accepted, int32_t) override {
    progressions.push_back(accepted);
    if (seuil >= 0 && accepted >= seuil) ArretTirage = demande;
  }
  void Ferme() override { ++fermetures; }
};

std::vector<std::string> Lignes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::vector<std::string> lines;
  std::string text = s.str(), line;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

class SamplingRun : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", dossier_.c_str(), 1);
    precedent_ = DefinitSuiviTirage(&suivi);
    SetSfcoreFolder(TARVO_BIN_DIR);
    FixeGraineHorloge(-4321);  // the fit checks must not fail one run in a thousand
  }
  void TearDown() override {
    FixeGraineHorloge(0);
    DefinitSuiviTirage(precedent_);
    unsetenv("TARVO_WORKDIR");
  }
  std::string Fichier(const std::string& name) const { return (dossier_ / ("!Tirage-" + name + ".tmp")).string(); }
  Suivi suivi;

 private:
  TemporaryFolder temporaire_{"tarvo-run"};
  const std::filesystem::path dossier_ = temporaire_.path();
  SuiviTirage* precedent_ = nullptr;
};

TEST_F(SamplingRun, CompletedRunWritesCountValuesAndStatistics) {
  Description uni{"Uni"};
  const EchantillonTire r = Lance(uni, 20000, "u");
  EXPECT_EQ(r.arret, 0);
  EXPECT_EQ(r.statut.statut, 0);
  EXPECT_EQ(r.N, 20000);
  EXPECT_NEAR(r.moyenne, 0.5, 4 * std::sqrt(1.0 / 12 / 20000));
  EXPECT_NEAR(r.ecartType, std::sqrt(1.0 / 12), 0.005);
  const std::vector<std::string> lines = Lignes(Fichier("u"));
  ASSERT_EQ(lines.size(), 20002u);
  EXPECT_EQ(lines[0], "20000");
  EXPECT_EQ(lines[1], std::string(13, ' '));  // the rest of the 20 blanks after "20000" and CR LF
  double total = 0;
  for (double c : r.comptes) total += c;
  EXPECT_EQ(r.comptes.size(), 201u);
  EXPECT_EQ(total, 20000);
  EXPECT_EQ(r.comptes[0], 0);
  EXPECT_EQ(suivi.progressions, std::vector<int32_t>({10000, 20000}));
  EXPECT_EQ(suivi.fermetures, 1);
}

TEST_F(SamplingRun, RefusedStartsFailWithTheirBlankLine) {
  Description uni{"Uni"};
  EchantillonTire r = Lance(uni, 0, "vide");
  EXPECT_EQ(r.statut.statut, -1);
  EXPECT_EQ(Lignes(Fichier("vide")), std::vector<std::string>({std::string(20, ' ')}));
  uni.basEnForce = 1;
  uni.D = 1;  // at the plotting maximum
  r = Lance(uni, 10, "borne");
  EXPECT_EQ(r.statut.statut, kTirageIntervalleVide);
  EXPECT_TRUE(suivi.progressions.empty());
  // A name that would leave the working folder writes nothing; a folder in
  // the file's place cannot be opened.
  r = Lance(Description{"Uni"}, 10, "../dehors");
  EXPECT_EQ(r.statut.statut, kTirageFichierImpossible);
  r = Lance(Description{"Uni"}, 10, "a/b");
  EXPECT_EQ(r.statut.statut, kTirageFichierImpossible);
  std::filesystem::create_directory(Fichier("dossier"));
  r = Lance(Description{"Uni"}, 10, "dossier");
  EXPECT_EQ(r.statut.statut, kTirageFichierImpossible);
  EXPECT_TRUE(suivi.progressions.empty());
}

TEST_F(SamplingRun, NoValueWithinTheBoundsFailsAfterTheFirstBatch) {
  // Untruncated, but the bounds a value must lie in miss the law's support.
  Description uni{"Uni"};
  uni.D = 2;
  uni.E = 3;
  const EchantillonTire r = Lance(uni, 100, "hors");
  EXPECT_EQ(r.statut.statut, kTirageAucuneValeurDansBornes);
  EXPECT_TRUE(suivi.progressions.empty());
  EXPECT_EQ(Lignes(Fichier("hors")), std::vector<std::string>({std::string(20, ' ')}));
}

TEST_F(SamplingRun, StopKeepsTheValuesDrawn) {
  Description uni{"Uni"};
  uni.basEnForce = uni.hautEnForce = 1;
  uni.D = 0;
  uni.E = 0.3;  // about 3000 values a batch of 10000 tries
  suivi.seuil = 0;
  suivi.demande = 1;
  const EchantillonTire r = Lance(uni, 10000, "stop");
  ASSERT_EQ(suivi.progressions.size(), 1u);
  EXPECT_EQ(r.arret, 1);
  EXPECT_EQ(r.statut.statut, 0);
  EXPECT_EQ(r.N, suivi.progressions[0]);
  EXPECT_NEAR(r.N, 3000, 4 * std::sqrt(10000 * 0.3 * 0.7));
  const std::vector<std::string> lines = Lignes(Fichier("stop"));
  EXPECT_EQ(lines[0], std::to_string(r.N));
  EXPECT_EQ(lines.size(), static_cast<size_t>(r.N) + 2);
  EXPECT_NEAR(r.moyenne, 0.15, 0.01);
  EXPECT_EQ(ArretTirage, 1);  // stays until the next run
}

TEST_F(SamplingRun, CancelFailsAndKeepsTheBlankFirstLine) {
  Description uni{"Uni"};
  uni.basEnForce = uni.hautEnForce = 1;
  uni.D = 0;
  uni.E = 0.3;
  suivi.seuil = 0;
  suivi.demande = -1;
  const EchantillonTire r = Lance(uni, 10000, "annule");
  EXPECT_EQ(r.arret, -1);
  EXPECT_EQ(r.statut.statut, -1);
  EXPECT_EQ(r.moyenne, 0);  // a failed run gives no statistics
  EXPECT_EQ(r.ecartType, 0);
  EXPECT_EQ(Lignes(Fichier("annule"))[0], std::string(20, ' '));
  EXPECT_EQ(ArretTirage, 0);
  EXPECT_EQ(suivi.fermetures, 1);
}

TEST_F(SamplingRun, NarrowTruncationFailsByTheTryLimit) {
  Description nor{"nor"};
  nor.basEnForce = 1;
  nor.D = 3.719016;  // P(Z > 3.719016) = 1e-4
  nor.mini = -4;
  nor.maxi = 4;
  const EchantillonTire r = Lance(nor, 100);
  EXPECT_EQ(r.statut.statut, kTirageTropEssais);
  EXPECT_LE(suivi.progressions.size(), 10u);  // 100000 tries at most
}

TEST_F(SamplingRun, MixtureWeightsChooseTheComponents) {
  Description melange{"Uni"};
  melange.poids = {0, 0.3, 0.7};
  for (auto* p : {&melange.p1, &melange.p2, &melange.p3, &melange.p4, &melange.p5}) *p = {0, 0, 0};
  melange.p6 = {0, 0, 10};
  melange.p7 = {0, 1, 1};
  melange.mini = 0;
  melange.maxi = 11;
  const EchantillonTire r = Lance(melange, 100000, "", 11);
  double premier = 0;
  for (size_t k = 1; k <= 2; ++k) premier += r.comptes[k];  // the classes of [0, 1]
  EXPECT_NEAR(premier / 100000, 0.3, 4 * std::sqrt(0.3 * 0.7 / 100000));
}

// Bounds in force where the inverse of the transformation has no value (the
// log of 0, the root of -1) truncate on the scale of X as any others. The
// truncated means and deviations are closed forms, evaluated with mpmath:
// exp(1/2)·Φ(ln 5 − 1)/Φ(ln 5) and e²·Φ(ln 5 − 2)/Φ(ln 5) − m² for the
// lognormal below 5; 1 − 4φ(2)/(2Φ(2) − 1) and the fourth moment
// (3P − 28φ(2))/P, P = 2Φ(2) − 1, for the chi-square of 1 df below 4.
TEST_F(SamplingRun, BoundsWithoutAnInverseTruncateOnTheScaleOfX) {
  struct Cas {
    const char* transfo;
    double D, E, moyenne, ecart;
  };
  const Cas cas[] = {
      {"X=exp(V)", 0, 5, 1.27000034160503858, 1.05121630104567799},
      {"X=V^2", -1, 4, 0.773741303549923247, 0.904164542564199573},
  };
  for (const Cas& c : cas) {
    Description loi{"nor", c.transfo};
    loi.basEnForce = loi.hautEnForce = 1;
    loi.D = c.D;
    loi.E = c.E;
    loi.maxi = c.E;
    const int32_t N = 20000;
    const EchantillonTire r = Lance(loi, N);
    EXPECT_EQ(r.statut.statut, statut_loi::Succes) << c.transfo;
    EXPECT_EQ(r.N, N) << c.transfo;
    EXPECT_NEAR(r.moyenne, c.moyenne, 4 * c.ecart / std::sqrt(N)) << c.transfo;
    EXPECT_NEAR(r.ecartType, c.ecart, 0.05 * c.ecart) << c.transfo;
  }
}

TEST_F(SamplingRun, ListingOfSmallSamples) {
  EchantillonTire r = Lance(Description{"Uni"}, 1000);
  size_t lignes = 0;
  for (size_t i = r.liste.find("\r\n"); i != std::string::npos; i = r.liste.find("\r\n", i + 2)) ++lignes;
  EXPECT_EQ(lignes, 1000u);
  r = Lance(Description{"Uni"}, 1001);
  EXPECT_TRUE(r.liste.empty());
}

TEST_F(SamplingRun, IntegerCodes) {
  Description bin{"1B"};
  bin.p1 = {0, 0.3};
  bin.p2 = {0, 10};
  bin.mini = 2;
  bin.maxi = 8;
  const EchantillonTire r = Lance(bin, 20000, "b");
  EXPECT_EQ(r.statut.statut, 0);
  ASSERT_EQ(r.comptes.size(), 8u);  // class 0 below 2, then one class per value 2 to 8
  EXPECT_GT(r.comptes[0], 0);       // the values 0 and 1
  EXPECT_NEAR(r.moyenne, 3, 0.05);
  EXPECT_EQ(suivi.progressions, std::vector<int32_t>({5000, 10000, 15000, 20000}));
}

// The values of a sample file, after its count and its blank line.
std::vector<double> Valeurs(const std::vector<std::string>& lines) {
  std::vector<double> v;
  for (size_t i = 2; i < lines.size(); ++i) v.push_back(std::stod(lines[i]));
  return v;
}

// An integer-valued law moved by c and scaled by d takes the values c + d·k
// of its draws k, as its distribution function does; its classes count k over
// the range mapped back, in the order of the values. At c = 0, d = 1 the run
// is the one it always was: the counts and the mean below are those of the
// run before the location and the scale were applied (same seed).
TEST_F(SamplingRun, MovedAndScaledIntegerLawsTakeTheirValues) {
  Description bin{"1B"};
  bin.p1 = {0, 0.3};
  bin.p2 = {0, 20};
  bin.mini = 2;
  bin.maxi = 12;
  const EchantillonTire r0 = Lance(bin, 20000, "b0");
  ASSERT_EQ(r0.statut.statut, 0);
  EXPECT_EQ(r0.comptes, std::vector<double>({134, 575, 1395, 2682, 3463, 3897, 3318, 2266, 1301, 625, 242, 80}));
  EXPECT_EQ(r0.moyenne, 6.00535);
  EXPECT_EQ(r0.ecartType, 2.0456102701883379);
  Description deplace = bin;
  deplace.p6 = {0, 1.5};
  deplace.p7 = {0, 2};
  deplace.mini = 1.5 + 2 * 2;
  deplace.maxi = 1.5 + 2 * 12;
  const EchantillonTire r1 = Lance(deplace, 20000, "b1");
  ASSERT_EQ(r1.statut.statut, 0);
  const std::vector<double> v0 = Valeurs(Lignes(Fichier("b0"))), v1 = Valeurs(Lignes(Fichier("b1")));
  ASSERT_EQ(v0.size(), 20000u);
  ASSERT_EQ(v1.size(), 20000u);
  for (size_t i = 0; i < v0.size(); ++i) ASSERT_EQ(v1[i], 1.5 + 2 * v0[i]) << i;
  EXPECT_EQ(r1.comptes, r0.comptes);
  EXPECT_NEAR(r1.moyenne, 1.5 + 2 * r0.moyenne, 1e-12);
  EXPECT_NEAR(r1.ecartType, 2 * r0.ecartType, 1e-12);
}

// Draws of a Poisson law moved and scaled up, of a binomial law scaled by a
// negative d and of the trials of a negative binomial at a fractional count s
// (values s + k) follow the law's distribution function by code at that
// location and scale (chi-square at 0.1 % over the law's values); the classes
// of the mirrored law count its values from the bottom of the range up.
TEST_F(SamplingRun, MovedIntegerDrawsFollowTheLawsDistributionFunction) {
  REQUIERT_BIBLIOTHEQUES();
  SetPoiscalcFolder(TARVO_BIN_DIR);
  InitialiseCodesDistributions();
  struct Cas {
    const char* code;
    double P1, P2, c, d;
    int kMax;  // the classes: one per value c + d·(o + k) up to k = kMax, the rest together
    double o = 0;  // the law's first value
  };
  for (const Cas& t : {Cas{"1P", 4, 0, -2, 3, 10}, Cas{"1B", 0.3, 20, 1.5, -2, 12},
                       Cas{"1BN2", 0.4, 2.5, 1.5, 2, 12, 2.5}, Cas{"1BN2", 0.7, 0.75, 0, -1, 6, 0.75}}) {
    Description x{t.code};
    x.p1 = {0, t.P1};
    x.p2 = {0, t.P2};
    x.p6 = {0, t.c};
    x.p7 = {0, t.d};
    const double n = t.code == std::string("1B") ? 20 : 30;
    x.mini = std::min(t.c + t.d * t.o, t.c + t.d * (t.o + n));
    x.maxi = std::max(t.c + t.d * t.o, t.c + t.d * (t.o + n));
    const EchantillonTire r = Lance(x, 100000, "m");
    ASSERT_EQ(r.statut.statut, 0) << t.code;
    const std::vector<double> v = Valeurs(Lignes(Fichier("m")));
    ASSERT_EQ(v.size(), 100000u);
    // The class above the last bound holds the values past it: k >= kMax
    // upwards, k = 0 for the mirrored law.
    std::vector<double> bornes;
    for (int k = t.d > 0 ? 0 : 1; k <= (t.d > 0 ? t.kMax - 1 : t.kMax); ++k) bornes.push_back(t.c + t.d * (t.o + k));
    std::sort(bornes.begin(), bornes.end());
    size_t i = 0;
    VerifieAjustement([&] { return v[i++]; },
                      [&](double b) {
                        int16_t e = 0;
                        const double F = ValeurEtStatut(
                            RepartitionDistribution(t.code, 0, 0, 0, b, t.P1, t.P2, 0, 0, 0, t.c, t.d, 1e-12), e);
                        EXPECT_EQ(e, 0);
                        return F;
                      },
                      bornes, 100000);
    // Class j holds the value mini + (j - 1)|d|.
    std::vector<double> attendus(r.comptes.size(), 0.0);
    for (double y : v) {
      const double j = (y - x.mini) / std::fabs(t.d) + 1;
      if (j >= 1 && j < double(attendus.size())) attendus[size_t(j)] += 1;
    }
    EXPECT_EQ(r.comptes, attendus) << t.code;
  }
}

TEST_F(SamplingRun, FailedDrawsWriteTheCountOfValuesWritten) {
  // Zipf over 20000 terms with s = 1 fails whenever the draw needs more than 10000.
  Description zipf{"1Zi"};
  zipf.p1 = {0, 1};
  zipf.p2 = {0, 20000};
  zipf.mini = 1;
  zipf.maxi = 20000;
  const EchantillonTire r = Lance(zipf, 100000, "zipf");
  EXPECT_EQ(r.statut.statut, -1);
  const std::vector<std::string> lines = Lignes(Fichier("zipf"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::to_string(lines.size() - 2));
  EXPECT_LT(lines.size() - 2, 100000u);
}

TEST_F(SamplingRun, TransformedTruncatedMixtureFitsItsLaw) {
  Description x{"nor", "X=exp(V)"};
  x.poids = {0, 0.4, 0.6};
  for (auto* p : {&x.p1, &x.p2, &x.p3, &x.p4, &x.p5}) *p = {0, 0, 0};
  x.p6 = {0, 0, 1};
  x.p7 = {0, 1, 0.5};
  x.basEnForce = x.hautEnForce = 1;
  x.D = 0.5;
  x.E = 3;
  x.mini = 0.5;
  x.maxi = 3;
  const EchantillonTire r = Lance(x, 100000, "melange");
  ASSERT_EQ(r.statut.statut, 0);
  const std::vector<std::string> lines = Lignes(Fichier("melange"));
  ASSERT_EQ(lines.size(), 100002u);
  size_t i = 2;
  // The mixture of log-normals written in closed form, truncated to [0.5, 3].
  auto G = [](double v) {
    auto Phi = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
    return 0.4 * Phi(std::log(v)) + 0.6 * Phi((std::log(v) - 1) / 0.5);
  };
  VerifieAjustement([&] { return std::stod(lines[i++]); },
                    [&](double v) { return (G(v) - G(0.5)) / (G(3) - G(0.5)); }, Grille(0.6, 2.9, 23));
}

}  // namespace
