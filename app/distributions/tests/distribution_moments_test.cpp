#include "app/distributions/evaluation/distribution_moments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "built_libraries.h"
#include "testing/temporary_folder.h"

namespace {

struct Melange {
  std::vector<double> poids{0}, p1{0}, p2{0}, p3{0}, p4{0}, p5{0}, p6{0}, p7{0};
  void Ajoute(double w, double a1, double a2, double a5, double loc, double echelle) {
    poids.push_back(w), p1.push_back(a1), p2.push_back(a2), p3.push_back(0), p4.push_back(0), p5.push_back(a5);
    p6.push_back(loc), p7.push_back(echelle);
  }
  int16_t Calcule(const std::string& code, SortiesMoments& s, double c = 0, double d = 1,
                  const std::string& transformation = "") const {
    return MomentsMelange(code, transformation, 0, {poids, p1, p2, p3, p4, p5, p6, p7}, c, d, 4, s);
  }
};

TEST(MomentsMelange, TwoNormalsAndUnscaledWeights) {
  REQUIERT_BIBLIOTHEQUES();
  Melange m;
  m.Ajoute(0.5, 0, 0, 0, 0, 1);
  m.Ajoute(0.5, 0, 0, 0, 2, 1);
  SortiesMoments s;
  EXPECT_EQ(m.Calcule("nor", s), 0);
  EXPECT_DOUBLE_EQ(s.moyenne.valeur, 1);
  EXPECT_DOUBLE_EQ(s.variance.valeur, 2);
  EXPECT_DOUBLE_EQ(s.mu3.valeur, 0);
  EXPECT_EQ(s.textes[29], "3.0000");
  // Two components of positive weight: the last one's median and mode are not the mixture's.
  EXPECT_EQ(s.textes[46], "");
  EXPECT_EQ(s.textes[47], "");
  EXPECT_EQ(s.mediane, 0);

  Melange demi;
  demi.Ajoute(0.5, 0, 0, 0, 3, 1);
  demi.Ajoute(0, 0, 0, 0, 10, 1);
  EXPECT_EQ(demi.Calcule("nor", s), 0);
  EXPECT_DOUBLE_EQ(s.moyenne.valeur, 1.5);  // weights are used as given
  EXPECT_EQ(s.textes[46], "3");      // one component counts: its median stays
}

TEST(MomentsMelange, AnOrderMissingInOneComponentIsMissing) {
  REQUIERT_BIBLIOTHEQUES();
  Melange m;
  m.Ajoute(0.5, 0, 1.5, 0, 0, 1);  // Student with 1.5 degrees of freedom: a mean, no variance
  m.Ajoute(0.5, 0, 30, 0, 0, 1);
  SortiesMoments s;
  m.Calcule("tg", s);
  EXPECT_EQ(s.moyenne.statut, 0);
  EXPECT_EQ(s.variance.statut, -1);
  EXPECT_EQ(s.textes[25], "");
  EXPECT_EQ(s.textes[43], "");
}

// A mixture's order is not available when a component's raw moment or the
// weighted sum leaves the doubles: an equal mixture of N(1e200, 1) and
// N(3e200, 1) has mean 2e200 and variance 1 + 1e400 (its variance was the
// last component's 1, flag 0); weights 1 and 1 of N(0, 1e154²) sum E[X²] to
// 2e308 (the failed sum left the last component's 1e308 with flag 0).
TEST(MomentsMelange, AnOrderBeyondTheDoublesIsMissing) {
  REQUIERT_BIBLIOTHEQUES();
  Melange loin;
  loin.Ajoute(0.5, 0, 0, 0, 1e200, 1);
  loin.Ajoute(0.5, 0, 0, 0, 3e200, 1);
  SortiesMoments s;
  EXPECT_EQ(loin.Calcule("nor", s), 0);
  EXPECT_EQ(s.moyenne.statut, 0);
  EXPECT_DOUBLE_EQ(s.moyenne.valeur, 2e200);
  EXPECT_EQ(s.variance.statut, -1);
  EXPECT_EQ(s.textes[25], "");
  EXPECT_EQ(s.asymetrie.statut, -1);

  Melange large;
  large.Ajoute(1, 0, 0, 0, 0, 1e154);
  large.Ajoute(1, 0, 0, 0, 0, 1e154);
  SortiesMoments t;
  EXPECT_EQ(large.Calcule("nor", t), 0);
  EXPECT_EQ(t.moyenne.statut, 0);
  EXPECT_EQ(t.moyenne.valeur, 0);
  EXPECT_EQ(t.variance.statut, -1);
  EXPECT_EQ(t.bruts[2].statut, -1);
}

TEST(MomentsMelange, OneComponentTakesItsOwnLocationAndScale) {
  REQUIERT_BIBLIOTHEQUES();
  Melange m;
  m.Ajoute(1, 0, 0, 0, 5, 2);
  SortiesMoments s;
  m.Calcule("nor", s);
  EXPECT_DOUBLE_EQ(s.moyenne.valeur, 5);
  EXPECT_DOUBLE_EQ(s.variance.valeur, 4);
  m.Calcule("nor", s, 1, 3);  // d ≠ 1: parameters 6 and 7 are ignored
  EXPECT_DOUBLE_EQ(s.moyenne.valeur, 1);
  EXPECT_DOUBLE_EQ(s.variance.valeur, 9);
  EXPECT_EQ(m.Calcule("nor", s, 0, 1, "X=1/V"), -1);
  EXPECT_EQ(s.moyenne.statut, -2);
  EXPECT_EQ(s.variance.valeur, 1);
}

// Closed forms: gamma of shape a and scale b, mean a·b and variance a·b²;
// Student with n degrees, 0 and n/(n - 2); beta(a, b), a/(a + b) and
// ab/((a + b)²(a + b + 1)); an equal mixture of N(0, 1) and N(2, 1), 1 and 2.
TEST(MomentsMelangeValeurs, TheNumbersWithoutAnyText) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    const char* code;
    Melange m;
    double moyenne, variance;
    int16_t drapeauVariance, retour;
  };
  auto un = [](double a1, double a2, double loc, double echelle) {
    Melange m;
    m.Ajoute(1, a1, a2, 0, loc, echelle);
    return m;
  };
  Melange deux;
  deux.Ajoute(0.5, 0, 0, 0, 0, 1);
  deux.Ajoute(0.5, 0, 0, 0, 2, 1);
  const Cas cas[] = {
      {"Gamma", un(0, 3, 1, 2), 7, 12, 0, 0},
      {"tg", un(0, 5, 0, 1), 0, 5.0 / 3, 0, 0},
      {"tg", un(0, 1.5, 0, 1), 0, 0, -1, -1},  // a mean, no variance
      {"Bet", un(2, 3, 0, 1), 0.4, 0.04, 0, 0},
      {"nor", deux, 1, 2, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    SortiesMoments s;
    const Melange& m = c.m;
    EXPECT_EQ(MomentsMelangeValeurs(c.code, "", 0, {m.poids, m.p1, m.p2, m.p3, m.p4, m.p5, m.p6, m.p7}, 0, 1, s),
              c.retour);
    EXPECT_EQ(s.moyenne.statut, 0);
    EXPECT_NEAR(s.moyenne.valeur, c.moyenne, 1e-14);
    EXPECT_EQ(s.variance.statut, c.drapeauVariance);
    if (c.drapeauVariance == 0) {
      EXPECT_NEAR(s.variance.valeur, c.variance, 1e-14);
    }
    for (const std::string& t : s.textes) EXPECT_EQ(t, "");
  }
}

TEST(MomentsDistribution, DoublesWithoutTexts) {
  REQUIERT_BIBLIOTHEQUES();
  const MomentsLoi r = MomentsDistribution("ki2nc", "", 0, 4, 1, 0, 0, 3, 0, 1);
  EXPECT_EQ(r.statut, statut_loi::Succes);
  EXPECT_DOUBLE_EQ(r.moyenne.valeur, 7);
  EXPECT_DOUBLE_EQ(r.variance.valeur, 20);
  EXPECT_DOUBLE_EQ(r.mu3.valeur, 104);
  EXPECT_NEAR(r.asymetrie.valeur, 104 / std::pow(20.0, 1.5), 1e-15);
  for (const ResultatLoi& x : {r.moyenne, r.variance, r.mu3, r.asymetrie}) EXPECT_EQ(x.statut, statut_loi::Succes);
}

// Mean and variance against values computed apart with mpmath at 40 digits:
// the error law's shape is P5 (variance 2^q Gamma(3q/2)/Gamma(q/2), checked by
// quadrature of exp(-|x|^(2/q)/2)); the squared multiple correlation's P5 is
// the population's squared correlation (the negative binomial mixture of beta
// laws, summed, agrees with the Olkin-Pratt series to 40 digits).
TEST(MomentsDistribution, ErrorLawAndSquaredMultipleCorrelation) {
  REQUIERT_BIBLIOTHEQUES();
  struct Cas {
    const char* code;
    double p1, p2, p5, moyenne, variance;
  } const kCas[] = {
      {"FE", 0, 0, 1.5, 0, 2.61512405013275412238},
      {"FE", 0, 0, 0.6, 0, 0.541434355656553160805},
      {"FE", 0, 0, 3, 0, 105},
      {"R2M", 3, 20, 0.4, 0.441128664353127511470, 0.0265954135119642085148},
  };
  for (const Cas& c : kCas) {
    const MomentsLoi r = MomentsDistribution(c.code, "", 0, c.p1, c.p2, 0, 0, c.p5, 0, 1);
    EXPECT_EQ(r.statut, statut_loi::Succes) << c.code;
    EXPECT_EQ(r.moyenne.statut, statut_loi::Succes) << c.code;
    EXPECT_EQ(r.variance.statut, statut_loi::Succes) << c.code;
    EXPECT_NEAR(r.moyenne.valeur, c.moyenne, 1e-12) << c.code << " " << c.p5;
    EXPECT_NEAR(r.variance.valeur / c.variance, 1, 1e-10) << c.code << " " << c.p5;
  }
}

class MomentsTirageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TARVO_WORKDIR", dossier_.c_str(), 1);
  }
  void Ecrit(const std::string& nom, const std::string& contenu) {
    std::ofstream(dossier_ / ("!Tirage-" + nom + ".tmp"), std::ios::binary) << contenu;
  }
  TemporaryFolder temporaire_{"tarvo-tirage"};
  const std::filesystem::path dossier_ = temporaire_.path();
};

TEST_F(MomentsTirageTest, MeanAndStandardDeviationOfTheFile) {
  Ecrit("a", "3\r\n\r\n1\r\n2\r\n3\r\n");
  Ecrit("b", "3\n\n1\n2\n3\n");
  for (const char* nom : {"a", "b"}) {
    double m = 0, e = 0;
    EXPECT_EQ(MomentsTirage(nom, m, e), 0);
    EXPECT_DOUBLE_EQ(m, 2);
    EXPECT_NEAR(e, std::sqrt(2.0 / 3), 1e-15);
  }
}

TEST_F(MomentsTirageTest, BadFilesGiveMinusOne) {
  Ecrit("plus", "3\r\n\r\n1\r\n2\r\n3\r\n4\r\n");
  Ecrit("texte", "3\r\n\r\n1\r\nabc\r\n3\r\n");
  Ecrit("vide", "0\r\n\r\n");
  for (const char* nom : {"plus", "texte", "vide", "absent"}) {
    double m = -7, e = -7;
    EXPECT_EQ(MomentsTirage(nom, m, e), -1) << nom;
    EXPECT_EQ(m, -7);
  }
}

TEST(ExistenceMoments, ShapeNotAboveAThresholdHasNoMoment) {
  int16_t f1, f2, f3, f4;
  ExistenceMoments(4, 2, 4, 6, 8, f1, f2, f3, f4);
  EXPECT_EQ(f1, 0);
  EXPECT_EQ(f2, -1);
  EXPECT_EQ(f3, -1);
  EXPECT_EQ(f4, -1);
}

}  // namespace
