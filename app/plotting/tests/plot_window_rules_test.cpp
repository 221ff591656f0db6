#include "app/plotting/plot_window_rules.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

namespace {

std::string Lit(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TextesAbscisses, FirstDecimalsThatReadBack) {
  struct Cas {
    double a, b;
    int16_t dec;
    bool discret;
    const char *ta, *tb;
  };
  const Cas cas[] = {
      {0.125, 1, 2, false, "0.125", "1.000"},            // 0.13 does not read back as 0.125
      {1.0 / 3, 1, 0, false, "0.333333333", "1.000000000"},  // no count up to 9 reproduces 1/3
      {-4, 4, 2, false, "-4.00", "4.00"},
      {0, 10, 2, true, "0", "10"},
  };
  for (const Cas& c : cas) {
    const auto t = TextesAbscisses(c.a, c.b, c.dec, c.discret);
    EXPECT_EQ(t.first, c.ta) << c.a;
    EXPECT_EQ(t.second, c.tb) << c.b;
  }
}

TEST(TextesAbscisses, GivenCurveKeepsTheCentreBetweenTheBounds) {
  // No decimal: the centre 1.5 shows "2", not strictly between "1" and "2".
  auto t = TextesAbscissesVarnoud(1, 2, 1.5, 0, 0);
  EXPECT_EQ(t.first, "1.0");
  EXPECT_EQ(t.second, "2.0");
  // Below 1 the number routine writes 0 decimals in exponent form, which
  // reads back exactly: 0.5 stays between "0" and "1".
  t = TextesAbscissesVarnoud(0, 1, 0.5, 0, 0);
  EXPECT_EQ(t.second, "1");
  // A centre outside the range asks nothing of it.
  t = TextesAbscissesVarnoud(0, 1, 2, 0, 0);
  EXPECT_EQ(t.second, "1");
  // A redraw asks the bounds to read back.
  t = TextesAbscissesVarnoud(0.3, 1.25, 0.5, 1, -1);
  EXPECT_EQ(t.first, "0.30");
  EXPECT_EQ(t.second, "1.25");
}

TEST(LecturePointeur, NearestPointAndItsTexts) {
  const std::vector<double> y{0, 0.1, 0.25, 0.3, 0.25, 0.1};
  struct Cas {
    double X;
    bool varnoud;
    const char* attendu;
  };
  const Cas cas[] = {
      {0.125, true, "n=0  P=0.100"},  // exactly between points 1 and 2: the lower one
      {0.126, true, "n=1  P=0.250"},
      {-3, true, "n=0  P=0.100"},
      {7, true, "n=4  P=0.100"},
      {0.5, false, "x=2  p(x)=0.300"},
  };
  for (const Cas& c : cas) EXPECT_EQ(LecturePointeur(c.X, y, 0, 4, c.varnoud, "p(x)", 2, 0), c.attendu) << c.X;
  // A negative ordinate (no ordinate there) shows the abscissa alone; DecProba above 3 counts.
  EXPECT_EQ(LecturePointeur(0, {0, -1, 2}, -1.5, 1, false, "p(x)", 2, 5), "x=-1.5  ");
  EXPECT_EQ(LecturePointeur(1, {0, -1, 0.5}, -1.5, 1, false, "Pr(X<x)", 2, 5), "x=1  Pr(X<x)=0.50000");
}

TEST(TableTexte, OneLinePerPoint) {
  const std::vector<double> y{0, 0.1, 0.25, 0.3, 0.25, 0.1};
  EXPECT_EQ(TableTexte(0, 4, y, true),
            "0 0.100000\r\n1 0.250000\r\n2 0.300000\r\n3 0.250000\r\n4 0.100000\r\n");
  // 15 decimals within the number routine's 15 significant digits.
  EXPECT_EQ(TableTexte(-4, 4, {0, 0.000133830225765, 1}, false),
            "-4.00000000000000 0.000134\r\n4.00000000000000 1.000000\r\n");
  EXPECT_EQ(TableTexte(-0.5, 0.5, {0, 1, 1}, false),
            "-0.500000000000000 1.000000\r\n0.500000000000000 1.000000\r\n");
}

TEST(EcritFichierEntier, AFailedWriteLeavesTheOldFile) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("table.txt").toStdString();
  ASSERT_TRUE(EcritFichierEntier(path, "ancien\r\n"));
  EXPECT_FALSE(EcritFichierEntier(path, "nouveau contenu\r\n", [](std::ostream& out, const std::string& octets) {
    out.write(octets.data(), 3);  // half written, then the disk fails
    return false;
  }));
  EXPECT_EQ(Lit(path), "ancien\r\n");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path + ".tarvo-new")));
  ASSERT_TRUE(EcritFichierEntier(path, "nouveau\r\n"));
  EXPECT_EQ(Lit(path), "nouveau\r\n");
  // A folder that does not exist: nothing written, failure reported.
  EXPECT_FALSE(EcritFichierEntier(dir.filePath("absent/t.txt").toStdString(), "x"));
}

TEST(Tailles, BoxesBarsAndMaxima) {
  EXPECT_EQ(TailleQuittee("1.5", 20), "2.0");
  EXPECT_EQ(TailleQuittee("25", 12.5), "12.5");
  EXPECT_EQ(TailleQuittee("4.46", 20), "4.5");
  EXPECT_EQ(TailleQuittee("abc", 20), "2.0");
  EXPECT_EQ(ValeurAscenseur("4.5", true), -45);
  EXPECT_EQ(ValeurAscenseur("0.25", false), 2);  // 2.5 rounds to even
  EXPECT_EQ(ValeurAscenseur("0.35", false), 4);
  EXPECT_EQ(TailleMemoriseeBornee("15", 12), "12");
  EXPECT_EQ(TailleMemoriseeBornee("10.5", 12), "10.5");
  EXPECT_EQ(TailleMemoriseeBornee("", 12), "");
  EXPECT_EQ(HauteurMaximale(16.9, 0.6), 12);   // 16.9 - 1.8 - 2.5 = 12.6
  EXPECT_EQ(LargeurMaximale(13.5, false), 12);
  EXPECT_EQ(LargeurMaximale(13.5, true), 9);
  EXPECT_EQ(BorneEntiereDensite("2.7"), "2");
  EXPECT_EQ(BorneEntiereDensite("9.2"), "9");
  EXPECT_EQ(BorneEntiereDensite("-0.5"), "-1");
}

TEST(PlaceDepot, HeldWithinThePlot) {
  // Plot 6000 wide, label 1000 wide, tool bar 360 high, mode label at 7000.
  struct Cas {
    double X, Y, left, top;
  };
  const Cas cas[] = {
      {100, 2000, 0, 1900},      // left stops at 0
      {5800, 2000, 5000, 1900},  // not beyond the plot's width less the label's
      {3000, 100, 2900, 396},    // not above 1.1 × the tool bar's height
      {3000, 9000, 2900, 7060},  // not below 60 under the mode label's top
  };
  for (const Cas& c : cas) {
    const auto p = PlaceDepot(c.X, c.Y, 100, 100, 6000, 1000, 360, 7000);
    EXPECT_DOUBLE_EQ(p.first, c.left) << c.X;
    EXPECT_DOUBLE_EQ(p.second, c.top) << c.Y;
  }
  EXPECT_DOUBLE_EQ(HautParking(2400, 700, 4, 250), 2400 + 700 + 750);
  EXPECT_DOUBLE_EQ(HautEditeur(1000, 7500, 3000), 1400);  // upper half: under the label
  EXPECT_DOUBLE_EQ(HautEditeur(5000, 7500, 3000), 1900);  // lower half: over it
  EXPECT_DOUBLE_EQ(HautEditeur(3000, 7500, 6000), 1450);  // kept 50 above the window's bottom
  EXPECT_DOUBLE_EQ(HautEditeur(4000, 7500, 5000), 50);
}

}  // namespace
