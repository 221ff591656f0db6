/*
 * Checks how a coordinates file becomes moments, class arrays and frequencies, and how a parent's
 * typed parameters become location, scale and shape. Tests build the file's text from Entete plus
 * class lines, Fichier writes it to the temporary folder, and the reader gets the path back. The
 * file name is the same each time, so a later write in a test replaces the earlier one and each
 * text must be read before the next is written. Failures are compared by their run-time error
 * number through Erreur.
 */
#include "app/sampling/simulation_reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/platform/runtime/runtime_error.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class SimulationReading : public ::testing::Test {
 protected:
  // A coordinates file as the library writes it: list-directed lines.
  std::string Fichier(const std::string& texte) {
    const std::string chemin = (dossier_ / "!SAMPLR.COO").string();
    // Binary mode keeps the CR LF pairs as given. The unnamed stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
  }
  static std::string Entete(int N) {
    return "  " + std::to_string(N) + "  40\r\n  0.5  0.25\r\n  0.1  3.2\r\n  -1.5  2.5\r\n  0.0  0.1\r\n";
  }
  // Returns 0 when the read succeeds, so a missing error shows up as a mismatch with the expected
  // number.
  int Erreur(const std::string& chemin) {
    try {
      LitCoordonneesSimulation(chemin, false, 1);
    } catch (const vb::RuntimeError& e) {
      return e.number();
    }
    return 0;
  }
  TemporaryFolder temporaire_{"tarvo-coo"};
  const fs::path dossier_ = temporaire_.path();
};

TEST_F(SimulationReading, MomentsClassesAndFrequencies) {
  const std::string chemin = Fichier(Entete(10000) + "  -1.0  2000.\r\n  0.0  5000.\r\n  1.0  3000.\r\n");
  const SimulationLue s = LitCoordonneesSimulation(chemin, false, 1);
  EXPECT_EQ(s.N, 10000);
  EXPECT_EQ(s.Moyenne, 0.5);
  EXPECT_EQ(s.EcartType, 0.25);
  EXPECT_EQ(s.Asymetrie, 0.1);
  EXPECT_EQ(s.Minimum, -1.5);
  EXPECT_EQ(s.Maximum, 2.5);
  EXPECT_EQ(s.Abscisses, (std::vector<double>{-1, 0, 1}));
  EXPECT_EQ(s.Effectifs, (std::vector<double>{2000, 5000, 3000}));
  TableCourbes t;
  // The value returned is the highest frequency: 5000 / 10000 = 0.5.
  EXPECT_EQ(FrequencesSimulees(s, t), 0.5);
  ASSERT_EQ(t.Points(), 3);
  ASSERT_EQ(t.Courbes(), 2);
  EXPECT_DOUBLE_EQ(t(1, 1) + t(2, 1) + t(3, 1), 1);
  EXPECT_EQ(t(1, 1), 0.2);

  // One sample: no frequencies, no mode.
  TableCourbes vide;
  EXPECT_EQ(FrequencesSimulees(LitCoordonneesSimulation(Fichier(Entete(1) + "  0.5  1.\r\n"), false, 1), vide), 0);
  EXPECT_EQ(vide.Points(), 0);
}

TEST_F(SimulationReading, MeanOverSdScalesByTheSquareRootOfS) {
  // One sample size gives 1/25 = 0.04; two add their inverses, 1/5 + 1/10 = 0.3.
  const double S = FacteurMs({25});
  EXPECT_EQ(S, 0.04);
  EXPECT_DOUBLE_EQ(FacteurMs({5, 10}), 0.3);
  // With the flag set, moments, extremes and abscissas are multiplied by sqrt(0.04) = 0.2, so the
  // mean 0.5 becomes 0.1 and the class at 5 moves to 1.
  const SimulationLue s = LitCoordonneesSimulation(Fichier(Entete(100) + "  5.0  100.\r\n"), true, S);
  EXPECT_DOUBLE_EQ(s.Moyenne, 0.1);
  EXPECT_DOUBLE_EQ(s.EcartType, 0.05);
  EXPECT_DOUBLE_EQ(s.Minimum, -0.3);
  EXPECT_DOUBLE_EQ(s.Maximum, 0.5);
  EXPECT_DOUBLE_EQ(s.Abscisses[0], 1);
  // The skewness is passed on as read.
  EXPECT_EQ(s.Asymetrie, 0.1);
}

TEST_F(SimulationReading, FailedReadsRaiseTheirErrors) {
  std::string mille = Entete(1000);
  // A thousand classes still fit; the next one raises the subscript error.
  for (int j = 0; j < 1000; ++j) mille += "  " + std::to_string(j) + "  1.\r\n";
  EXPECT_EQ(LitCoordonneesSimulation(Fichier(mille), false, 1).Abscisses.size(), 1000u);
  EXPECT_EQ(Erreur(Fichier(mille + "  1000  1.\r\n")), vb::err::Subscript);
  EXPECT_EQ(Erreur(Fichier("")), vb::err::InputPastEnd);
  EXPECT_EQ(Erreur((dossier_ / "absent.coo").string()), vb::err::FileNotFound);
}

TEST(ParentValues, LocationScaleAndShapeByFamily) {
  struct Cas {
    const char *code, *p1, *p2;
    double location, scale, shape;
  };
  // The last argument, 7, comes back as the shape unless the family takes its shape from the first
  // parameter, as Gamma (-3 gives 3) and kh2 do. Exp drops its location and the sign of its scale;
  // Uni turns its bounds into a width, -1 - (-3) = 2.
  const Cas cas[] = {
      {"nor", "10", "2", 10, 2, 7},      {"Exp", "0", "2", 0, 2, 7},     {"Exp", "5", "-2", 0, 2, 7},
      {"Gamma", "-3", "0.5", 0, 0.5, 3}, {"kh2", "5", "1", 0, 1, 5},     {"Uni", "-3", "-1", -3, 2, 7},
  };
  for (const Cas& c : cas) {
    const ValeursParente v = ParametresParente(c.code, c.p1, c.p2, 7);
    EXPECT_EQ(v.location, c.location) << c.code;
    EXPECT_EQ(v.scale, c.scale) << c.code;
    EXPECT_EQ(v.shape, c.shape) << c.code;
  }
}

}  // namespace
