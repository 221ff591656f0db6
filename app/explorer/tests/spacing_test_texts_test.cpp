/*
 * Checks the moments of the spacing statistic Hn, the text of its test, and the estimate and
 * interval texts built on the search. Errors travel three ways: an error code, a returned text,
 * and messages sent through a global hook; finished estimates go to a second hook. Both hooks are
 * redirected into the vectors below. ParametreHn is global too and names the parameter to
 * estimate, so it has to be set before a call to EstimeHn.
 */
#include "app/explorer/spacing_test_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/sfcore_library.h"
#include "app/explorer/spacing_statistic.h"
#include "app/support/number_display.h"

namespace {

std::vector<std::string> messages;
std::vector<std::string> resultats;

// Needs no numerical library, so the tests that use it directly run even where libelemfn.so is not
// built.
class TexteEspacement : public ::testing::Test {
 protected:
  void SetUp() override {
    messages.clear();
    resultats.clear();
    MessageRechercheEspacement = [](const std::string& t, const std::string&) { messages.push_back(t); };
    ResultatsEspacement = [](const std::string& t) { resultats.push_back(t); };
    ParametreHn.clear();
  }
  void TearDown() override {
    MessageRechercheEspacement = nullptr;
    ResultatsEspacement = nullptr;
    ParametreHn.clear();
  }
};

// The base SetUp comes last, after the library check. When the check skips the test, the inherited
// TearDown still runs, which does no harm as it just empties the hooks and the parameter.
class EstimationEspacement : public TexteEspacement {
 protected:
  void SetUp() override {
    const std::string bin = TARVO_BIN_DIR;
    if (!std::filesystem::exists(bin + "/libelemfn.so")) GTEST_SKIP() << "libelemfn.so is not built";
    SetElemfnFolder(bin);
    SetSfcoreFolder(bin);
    InitialiseCodesDistributions();
    TexteEspacement::SetUp();
  }
};

// Exact moments from mpmath (30 digits): H1 - ln(n+1), H2 - n/(n+1) π²/6 and
// E[G^j] from the log-gamma form; the shape and scale solve
// 2 (1/E[G])^(1/a) - (1/E[G²])^(1/a) = 1 with findroot.
TEST_F(EstimationEspacement, ExactMomentsAndTheExponentLaw) {
  struct Cas {
    int n;
    double mu, s2, EG, EG2, a, b;
  };
  const Cas cas[] = {
      {1, 0.30685281944, 0.177532966576, 0.785398163397, 0.666666666667, 0.51613698096, 0.596835667173},
      {3, 0.447038972213, 0.127410560975, 0.674969789311, 0.493480220054, 1.54736054498, 0.289219933527},
      {10, 0.53107298117, 0.0543731249409, 0.603163314668, 0.38060331501, 5.16091790523, 0.102919471869},
  };
  for (const Cas& c : cas) {
    double a = 0, b = 0, k = 0, v = 0;
    int16_t err = 0;
    const double EG = MomentsHn(c.n, a, b, k, v, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(EG, c.EG, 6e-11) << c.n;
    EXPECT_NEAR(v, c.s2, 1e-11) << c.n;
    EXPECT_NEAR(k, c.mu * c.mu / c.s2, 1e-9) << c.n;
    EXPECT_NEAR(a, c.a, 1e-8) << c.n;
    EXPECT_NEAR(b, c.b, 1e-8) << c.n;
    // For a gamma law of Hn with shape a and scale b, E[exp(-j Hn)] = (1 + j b)^-a. These two
    // lines verify the solved pair against both moments: for n = 1, 1.596836^-0.516137 = 0.7854.
    EXPECT_NEAR(std::pow(1 + b, -a), c.EG, 1e-10) << c.n;
    EXPECT_NEAR(std::pow(1 + 2 * b, -a), c.EG2, 1e-10) << c.n;
  }
  // No value: a zero mean, the moment law cannot be formed.
  double a = 0, b = 0, k = 0, v = 0;
  int16_t err = 0;
  EXPECT_EQ(MomentsHn(0, a, b, k, v, err), 0);
  EXPECT_EQ(err, -1);
}

TEST_F(TexteEspacement, TestTextAndItsFailures) {
  // Spacings 0.2 0.2 0.1 0.4 0.1 once sorted: Hn = -ln 5 - (1/5) Σ ln D = 0.138629436112,
  // -ln Hn = 1.97595083302 (mpmath).
  std::vector<double> u = {0, 0.4, 0.2, 0.9, 0.5};
  int16_t err = 0;
  EXPECT_EQ(TesteHn(u, -1, err), "Hn  = 0.13862944 -> p= 0\t\r\n-log(Hn) = 1.97595083 -> p= 0");
  EXPECT_EQ(err, 0);
  EXPECT_EQ(u, (std::vector<double>{0, 0.2, 0.4, 0.5, 0.9}));
  EXPECT_TRUE(messages.empty());

  // An error code already set on entry blocks the test, though the same values have just passed.
  // This failure returns an empty text and sends a message, whereas a failed statistic returns the
  // words themselves.
  err = 3;
  EXPECT_EQ(TesteHn(u, 0, err), "");
  EXPECT_EQ(err, -1);
  EXPECT_EQ(messages, std::vector<std::string>{"Test impossible"});

  // A zero spacing: the statistic is 0 and its logarithm fails.
  std::vector<double> egaux = {0, 0.3, 0.3};
  err = 0;
  EXPECT_EQ(TesteHn(egaux, 0, err), "Test impossible");
  EXPECT_EQ(err, -1);
  err = 0;
  EXPECT_EQ(TexteTestHn(0, 4, 0, 0, err), "Test impossible");
  EXPECT_EQ(err, -1);
}

TEST_F(EstimationEspacement, SummaryEstimateAndInterval) {
  LoiEspacement loi;
  loi.code = "nor";
  std::vector<double> u = {0, 0.9, 0.2, 0.5, 0.4};
  DemandeEstimationHn demande{
      .kind = "E", .sortFlag = -1, .scaleValue = 1, .level = 0.025, .pValue = 0.5, .Bas = -5, .Haut = 5, .loi = loi};
  // No parameter chosen: nothing, the values sorted all the same.
  EXPECT_EQ(EstimeHn(demande, u).texte, "");
  EXPECT_EQ(u, (std::vector<double>{0, 0.2, 0.4, 0.5, 0.9}));
  EXPECT_TRUE(resultats.empty());

  // Location of N(d, 1) from the four values: the search's own optimum.
  ParametreHn = "d";
  // The values were sorted in place by the first call, so no sorting is asked for here. The law
  // holds no values of its own; the sample comes in through u.
  demande.sortFlag = 0;
  const EstimationHn e = EstimeHn(demande, u);
  const std::string& texte = e.texte;
  ASSERT_EQ(e.err, 0);
  EXPECT_EQ(e.tolerance, 1e-7);
  EXPECT_EQ(texte.rfind("Données: \r\n  minimum = 0.2     maximum = 0.9\r\n"
                        "  moyenne = 0.5     écart-type-corrigé = 0.29439\r\n  médiane = 0.45\r\n"
                        "Estimation [position]: \r\n  ",
                        0),
            0u)
      << texte;
  EXPECT_NE(texte.find("  (p = 0.5)"), std::string::npos);
  ASSERT_EQ(resultats.size(), 1u);
  EXPECT_EQ(resultats[0], "\r\n" + texte);
  // The estimate minimises Hn: its neighbours do worse.
  auto hn = [&](double d) {
    std::vector<double> F = {0};
    for (std::size_t i = 1; i < u.size(); ++i) F.push_back(0.5 * std::erfc(-(u[i] - d) / std::sqrt(2.0)));
    return StatistiqueHn(F);
  };
  const double est = e.estimate;
  EXPECT_LT(hn(est), hn(est - 0.01));
  EXPECT_LT(hn(est), hn(est + 0.01));
  EXPECT_NE(texte.find("-> Hn =" + FormateNombre(hn(est), -5) + "  (p"), std::string::npos);

  // The silent interval kind, then the covering case with a p-value below the level.
  demande.kind = "IA";
  // The IA request moves ParametreHn on from "d" to "e". The name is therefore set again before
  // the next request, which would otherwise work on the scale.
  ParametreHn = "d";
  const EstimationHn silencieuse = EstimeHn(demande, u);
  EXPECT_EQ(silencieuse.texte, "");
  EXPECT_EQ(ParametreHn, "e");
  EXPECT_EQ(silencieuse.tolerance, 1e-8);
  EXPECT_EQ(resultats.size(), 1u);
  ParametreHn = "d";
  demande.kind = "I";
  // 0.01 lies below the level of 0.025, so no search for the ends is reported. The two limits come
  // back as sentinels with lower above upper, and must not be read as an interval.
  demande.pValue = 0.01;
  const EstimationHn couvrante = EstimeHn(demande, u);
  EXPECT_EQ(couvrante.texte, "Il est vraisemblable que l'intervalle recouvre toutes les valeurs du paramètre");
  EXPECT_EQ(couvrante.lower, 99999999);
  EXPECT_EQ(couvrante.upper, -9999999);
  EXPECT_TRUE(messages.empty());
}

TEST_F(EstimationEspacement, FailedSearch) {
  LoiEspacement loi;
  loi.code = "nor";
  std::vector<double> u = {0, 1, 1, 1};  // tied: no spacing anywhere
  ParametreHn = "d";
  const EstimationHn e =
      EstimeHn({.kind = "E", .scaleValue = 1, .level = 0.025, .pValue = 0.5, .Bas = -5, .Haut = 5, .loi = loi}, u);
  EXPECT_EQ(e.texte, "");
  EXPECT_EQ(e.err, -1);
  // Guards the call to back(), which is undefined on an empty vector. Only the last message is
  // compared, as the search may send its own first.
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Estimation impossible");
  EXPECT_TRUE(resultats.empty());
}

}  // namespace
