// Reference values: the polynomials fitted to the REG example (4 groups of 8,
// abscissae 1 to 4, means 2.75, 3.5, 6.25, 9) by weighted least squares on
// the means, worked by hand in exact fractions: linear 2.15z, linear +
// quadratic 2.5 - 0.35z + 0.5z^2, proportional 2.15z (64.5 / 30); the parabola
// through (0, 0), (1, 1), (3, 0) is 1.5z - 0.5z^2 with its top 1.125 at 1.5.
// The 32-bit steps and products were rounded with Python's struct ("f").
#include "app/groups/regression_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/platform/runtime/runtime_error.h"
#include "app/texts/interface_words.h"

namespace {

EntreesRegression Groupes(std::vector<double> y, std::vector<double> z, int option) {
  EntreesRegression e;
  e.structure = "g";
  e.n.assign(y.size(), 8);
  e.s.assign(y.size(), 1);
  e.y = std::move(y);
  e.z = std::move(z);
  e.decimales = 2;
  e.option = option;
  return e;
}

AjustementRegression Reg(int option) {
  AjustementRegression r = AjusteRegression(Groupes({2.75, 3.5, 6.25, 9}, {1, 2, 3, 4}, option));
  EXPECT_EQ(r.message, 0);
  return r;
}

std::vector<std::string> Lignes(const std::string& table) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t fin; (fin = table.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(table.substr(debut, fin - debut));
  EXPECT_EQ(debut, table.size()) << "every line ends with CR LF";
  return lignes;
}

TEST(RegressionGraph, SmallGraphRunsOverTheAbscissae) {
  const AjustementRegression r = Reg(1);
  const CourbeRegression c = PetitGrapheRegression(r);
  ASSERT_EQ(c.ordonnees.size(), 101u);
  EXPECT_NEAR(c.ordonnees[0], 2.15, 1e-12);
  EXPECT_NEAR(c.ordonnees[50], 2.15 * 2.5, 1e-12);
  EXPECT_NEAR(c.ordonnees[100], 8.6, 1e-12);
  // The fitted 2.15 lies below every observed mean; 9 stays the top.
  EXPECT_NEAR(c.ordonneeMin, 2.15, 1e-12);
  EXPECT_EQ(c.ordonneeMax, 9);

  // The proportional model: the small graph keeps to the abscissae, the large
  // one starts at 0.
  const AjustementRegression p = Reg(9);
  EXPECT_NEAR(PetitGrapheRegression(p).ordonnees[0], 2.15, 1e-12);
  const CourbeRegression g = GrandGrapheRegression(p, 2.15, 9);
  EXPECT_EQ(g.ordonnees[0], 0);
  EXPECT_EQ(g.ordonneeMin, 0);
  EXPECT_NEAR(g.ordonnees[420], 8.6, 1e-12);
}

TEST(RegressionGraph, QuadraticCurveValues) {
  const AjustementRegression r = Reg(12);
  for (double x : {0.0, 1.0, 2.5, -3.0}) EXPECT_NEAR(ValeurCourbeRegression(r, x), 2.5 - 0.35 * x + 0.5 * x * x, 1e-12);
  const CourbeRegression c = GrandGrapheRegression(r, 2.65, 9.1);
  ASSERT_EQ(c.ordonnees.size(), 421u);
  EXPECT_NEAR(c.ordonnees[210], 4.75, 1e-12);
  // The curve rises over the whole range: the bounds stay.
  EXPECT_EQ(c.ordonneeMin, 2.65);
  EXPECT_EQ(c.ordonneeMax, 9.1);
}

TEST(RegressionGraph, OrdinateBounds) {
  // The first fitted mean, 0.25 + 1.5 x 0.9 = 1.6, lies above every observed mean.
  AjustementRegression r = AjusteRegression(Groupes({1, 1, 1, -2}, {1, 2, 3, 4}, 1));
  CourbeRegression c = PetitGrapheRegression(r);
  EXPECT_NEAR(c.ordonneeMax, 1.6, 1e-12);
  EXPECT_EQ(c.ordonneeMin, -2);

  // Between the points the large graph widens the range, the small one not.
  r = AjusteRegression(Groupes({0, 1, 0}, {0, 1, 3}, 12));
  ASSERT_EQ(r.message, 0);
  c = PetitGrapheRegression(r);
  EXPECT_NEAR(c.ordonnees[50], 1.125, 1e-12);
  EXPECT_NEAR(c.ordonneeMax, 1, 1e-12);
  EXPECT_NEAR(c.ordonneeMin, 0, 1e-12);
  c = GrandGrapheRegression(r, c.ordonneeMin, c.ordonneeMax);
  EXPECT_NEAR(c.ordonneeMax, 1.125, 1e-12);

  // Equal means m: 1.1 m above m / 1.1, 0 and 0 for 0.
  for (double m : {2.0, 0.0}) {
    c = PetitGrapheRegression(AjusteRegression(Groupes({m, m, m, m}, {1, 2, 3, 4}, 1)));
    EXPECT_NEAR(c.ordonneeMin, m / 1.1, 1e-12) << m;
    EXPECT_NEAR(c.ordonneeMax, m * 1.1, 1e-12) << m;
  }
  // A negative m: the fit's bounds -2.2 and -2 / 1.1 are crossed; fitted means
  // of exactly m close them on m, which is parted again, the top below the bottom.
  AjustementRegression negatif;
  negatif.ordonneeMax = -2.2;
  negatif.ordonneeMin = -2 / 1.1;
  negatif.moyenneAjustee = {0, -2, -2, -2};
  c = PetitGrapheRegression(negatif);
  EXPECT_EQ(c.ordonneeMax, -2 * 1.1);
  EXPECT_EQ(c.ordonneeMin, -2 / 1.1);
}

TEST(RegressionGraph, PointUnderThePointer) {
  // Over 0 to 421 with 421 points the scaled position is x + 1.
  const struct {
    double x;
    int d;
  } cas[] = {{-50, 1}, {-0.4, 1}, {0, 1}, {1.5, 2}, {2.5, 4}, {100, 101}, {420.4, 421}, {421, 421}, {5000, 421}};
  for (const auto& t : cas) EXPECT_EQ(PointSousPointeur(t.x, 0, 421, 421), t.d) << t.x;
  EXPECT_THROW(PointSousPointeur(-1e6, 0, 421, 421), vb::RuntimeError);
}

TEST(RegressionGraph, ReadOut) {
  const AjustementRegression r = Reg(12);
  const CourbeRegression c = GrandGrapheRegression(r, 2.65, 9.1);
  EXPECT_EQ(ReleveGrapheRegression(0, 1, 4, c.ordonnees, 2), "1.000->2.650");
  EXPECT_EQ(ReleveGrapheRegression(9, 1, 4, c.ordonnees, 2), "4.000->9.100");
  // The position is scaled by 421: 2.5 falls on 211.5, rounded to point 212,
  // whose 32-bit abscissa is 1 + 211 x 0.0071428571827709675.
  EXPECT_EQ(ReleveGrapheRegression(2.5, 1, 4, c.ordonnees, 8), "2.507143->4.765383");
  EXPECT_EQ(ReleveGrapheRegression(1 + 3.0 * 210 / 421, 1, 4, c.ordonnees, 8), "2.500000->4.750000");

  std::vector<double> moinsUn(421, 3);
  moinsUn[0] = -1;
  CalculImpossible = "calcul impossible";
  EXPECT_EQ(ReleveGrapheRegression(1, 1, 4, moinsUn, 0), "1.000->calcul impossible");
  EXPECT_ANY_THROW(ReleveGrapheRegression(1, 1, 4, {}, 0));

  // A 32-bit step of 999 / 420 and its product by 420 end at 1000.0000610.
  EXPECT_EQ(AbscissePointGraphe(421, 1, 1000, 421), 1 + 999.0000610351562);
  EXPECT_EQ(AbscissePointGraphe(211, 1, 1000, 421), 1 + 499.5000305175781);
  EXPECT_EQ(ReleveGrapheRegression(1000, 1, 1000, moinsUn, 6), "1000.000061->3.000000");
}

TEST(RegressionGraph, TextTable) {
  const AjustementRegression r = Reg(12);
  const CourbeRegression c = GrandGrapheRegression(r, 2.65, 9.1);
  std::vector<std::string> l = Lignes(TableGrapheRegression(1, 4, c.ordonnees, 2));
  ASSERT_EQ(l.size(), 421u);
  EXPECT_EQ(l[0], "1.000 2.650000");
  EXPECT_EQ(l[210], "2.500 4.750000");
  EXPECT_EQ(l[420], "4.000 9.100000");
  l = Lignes(TableGrapheRegression(1, 4, c.ordonnees, 8));
  EXPECT_EQ(l[210], "2.500000 4.75000000");

  // The proportional model's table starts at 0.
  const AjustementRegression p = Reg(9);
  const CourbeRegression g = GrandGrapheRegression(p, 2.15, 9);
  l = Lignes(TableGrapheRegression(p.abscisseTraceMin, p.abscisseTraceMax, g.ordonnees, 2));
  ASSERT_EQ(l.size(), 421u);
  EXPECT_EQ(l[0], "0 0");  // FormateNombre writes 0 alone
  EXPECT_EQ(l[1], "0.010 0.020476");
  EXPECT_EQ(l[420], "4.000 8.600000");
}

}  // namespace
