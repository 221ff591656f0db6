// A whole run without the window: the parameter file, the library, the
// coordinates read back and the theoretical column beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/distributions/evaluation/curve_points.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/paths.h"
#include "app/sampling/parameter_file.h"
#include "app/sampling/samplr_library.h"
#include "app/sampling/sampling_theory.h"
#include "app/sampling/simulation_reading.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class SamplrRun : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", dossier_.c_str(), 1);
    InitialiseCodesDistributions();
    SetElemfnFolder(TARVO_BIN_DIR);
    SetSfcoreFolder(TARVO_BIN_DIR);
    SetSamplrFolder(TARVO_BIN_DIR);
  }
  void TearDown() override { unsetenv("TARVO_WORKDIR"); }
  TemporaryFolder temporaire_{"tarvo-run"};
  const fs::path dossier_ = temporaire_.path();
};

TEST_F(SamplrRun, MeansOfFiveStandardNormalsAgainstTheirNormalLaw) {
  DescriptionTirage d;
  d.graine = -12345;
  d.parents[0] = ParentTirage{"nor", 0, 1, "5"};
  d.option = 1;
  d.tirages = "10000";
  const std::string parametres = vb::WorkingFile("!SAMPLR.TMP");
  ASSERT_TRUE(EcritParametresTirage(parametres, TexteParametresTirage(d)));
  const std::string coordonnees = LanceSamplr(parametres);
  const SimulationLue s = LitCoordonneesSimulation(coordonnees, false, 0.2);
  EXPECT_EQ(s.N, 10000);
  // Five standard errors: 1/sqrt(5)/sqrt(10000) for the mean, about sd/sqrt(2N) for the sd.
  EXPECT_NEAR(s.Moyenne, 0, 0.03);
  EXPECT_NEAR(s.EcartType, 0.447214, 0.02);

  TableCourbes table;
  EXPECT_GT(FrequencesSimulees(s, table), 0);
  const int K = table.Points();
  ASSERT_GE(K, 10);
  double somme = 0;
  for (int j = 1; j <= K; ++j) somme += table(j, 1);
  EXPECT_NEAR(somme, 1, 1e-12);

  DemandeTheorie t;
  t.statistique = 1;
  t.parents[0] = DescripteurParente("nor", 0, 1);
  t.S = 0.2;
  t.degres = 4;
  t.N = s.N;
  t.X = s.Abscisses;
  const Theorie theorie = TheorieEchantillonnage(t, table);
  ASSERT_FALSE(theorie.CPasTheo);
  ASSERT_EQ(table.Courbes(), 2);

  // Pearson's chi-square of the counts against N times the class probabilities,
  // classes pooled until each expects at least 5.
  double khi2 = 0, observe = 0, attendu = 0;
  int classes = 0;
  for (int j = 1; j <= K; ++j) {
    observe += s.Effectifs[static_cast<size_t>(j - 1)];
    attendu += s.N * table(j, 2);
    if (attendu >= 5 || j == K) {
      khi2 += (observe - attendu) * (observe - attendu) / attendu;
      ++classes;
      observe = attendu = 0;
    }
  }
  // The 0.9999 quantile by Wilson and Hilferty, z(0.9999) = 3.719016 (published normal tables).
  const double nu = classes - 1, a = 2 / (9 * nu);
  const double q = nu * std::pow(1 - a + 3.719016 * std::sqrt(a), 3);
  EXPECT_LT(khi2, q) << classes << " classes";
}

TEST_F(SamplrRun, AMissingLibraryIsAnError) {
  SetSamplrFolder(dossier_.string());
  EXPECT_THROW(LanceSamplr(vb::WorkingFile("!SAMPLR.TMP")), tarvo::LibraryError);
}

}  // namespace
