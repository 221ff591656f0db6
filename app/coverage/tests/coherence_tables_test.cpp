#include "app/coverage/coherence_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"

namespace {

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  for (size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    l.push_back(texte.substr(debut, fin - debut));
  return l;
}

const std::string kTitre = "Binomial - Clopper ¤ alpha = 0.025 (unilatéral)";

DemandeCoherence Demande(int16_t modele, int16_t methode) {
  DemandeCoherence d;
  d.Modele = modele;
  d.Titre = kTitre;
  d.YFreq = methode;
  d.XAlpha = 0.025;
  d.NN = 50;
  return d;
}

class CoherenceReal : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
  }
};

TEST_F(CoherenceReal, BinomialRanges) {
  DemandeCoherence d = Demande(1, 8);
  d.x1 = 0;
  std::vector<std::string> l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(l.size(), 2u + 1000u);
  EXPECT_EQ(l[0], kTitre + "  (a fixe, n varie)");
  EXPECT_EQ(l[1], "a \\ b");
  EXPECT_EQ(l[2].rfind("0 \\ 1 [0,", 0), 0u) << l[2];
  d.x1 = 1000;
  l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[2].rfind("1000 \\ 0 [", 0), 0u) << l[2];
  d.x1 = 1001;
  EXPECT_EQ(Lignes(TableCoherence(d, CataloguesIntervalles())).size(), 2u);

  // b fixed at 0: n = 0 cannot be computed and is marked as failed.
  d.premiere = false;
  d.x0 = 0;
  l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(l.size(), 2u + 1001u);
  EXPECT_EQ(l[1], "a \\ b");
  EXPECT_EQ(l[0], kTitre + "  (b fixe, n varie)");
  EXPECT_EQ(l[2], "0 \\ 0 /");
  EXPECT_EQ(l[3].rfind("1 \\ 0 [", 0), 0u);
}

TEST_F(CoherenceReal, AllIntervalsAtAFixedSize) {
  // Clopper-Pearson, n = 5: the upper limit of 0 successes is 1 - 0.025^(1/5)
  // = 0.521823750105 (mpmath).
  DemandeCoherence d = Demande(1, 8);
  d.nFixe = true;
  d.n = 5;
  const std::vector<std::string> l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], kTitre + "  (n fixe, a varie)");
  EXPECT_EQ(l[2], "0 \\ 5 [0,0.52182375] ");
  EXPECT_EQ(l[7], "5 \\ 0 [0.47817625,1.00000000] ");
  for (size_t i = 2; i < l.size(); ++i) EXPECT_EQ(l[i].back(), ' ') << l[i];

  // Poisson: s runs from 0 to 1000 whatever n.
  d = Demande(3, 7);
  d.nFixe = true;
  d.n = 3;
  const std::vector<std::string> p = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(p.size(), 2u + 1001u);
  EXPECT_EQ(p[1], "s / n");
  EXPECT_EQ(p[2].rfind("0 / 3 [0,", 0), 0u);
  EXPECT_EQ(p.back().rfind("1000 / 3 [", 0), 0u);
}

TEST_F(CoherenceReal, AlphaTables) {
  DemandeCoherence d = Demande(1, 8);
  d.nFixe = true;
  d.tousIntervalles = false;
  d.n = 10;
  d.x1 = 3;
  std::vector<std::string> l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(l.size(), 2u + 99u);
  EXPECT_EQ(l[0], "Binomial - Clopper  n = 10 a = 3 \\ b = 7  (a et b fixes, alpha varie)");
  EXPECT_EQ(l[1], "alpha unilatéral");
  EXPECT_EQ(l[2].rfind("0.005 [", 0), 0u);
  EXPECT_EQ(l.back().rfind("0.495 [", 0), 0u);
  EXPECT_EQ(d.XAlpha, 0.025);
  d.premiere = false;
  d.x0 = 4;
  l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  EXPECT_EQ(l[0], "Binomial - Clopper  n = 10 a = 6 \\ b = 4  (a et b fixes, alpha varie)");

  d = Demande(3, 7);
  d.Titre = "Poisson - Garwood";  // no "¤": nothing of the caption
  d.nFixe = true;
  d.tousIntervalles = false;
  d.n = 10;
  d.x1 = 3;
  l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(l.size(), 2u + 99u);
  EXPECT_EQ(l[0], " s = 3 / n = 10  (s et n fixes, alpha varie)");
  d = Demande(2, 1);
  d.nFixe = true;
  d.tousIntervalles = false;
  d.n = 2;
  d.x1 = 5;
  l = Lignes(TableCoherence(d, CataloguesIntervalles()));
  ASSERT_EQ(l.size(), 2u + 99u);
  EXPECT_EQ(l[0], "Binomial - Clopper  a = 2 b = 5  (a et b fixes, alpha varie)");
}

// The exact limits of M never rise as the sample grows around a fixed count
// a (P(X >= a) grows and P(X <= a) falls with n at every M): their blocks are
// empty, every call giving its limits. Blaker's limits do rise: at N = 301 and
// a = 0, from n = 16 to 17 and from 56 to 57 (a brute force over M with
// scipy's hypergeom, Blaker's acceptability summed over the opposite tail,
// finds these two rises and no other for a = 0).
TEST_F(CoherenceReal, HypergeometricRowsWhereALimitRises) {
  const CataloguesCoherence& c = CataloguesIntervalles();
  for (double a : {0.0, 100.0, 150.0}) {
    EXPECT_EQ(RangsHypergeometriques(c, 1, a, 301, 0.025), "") << a;
    for (double n = a == 0 ? 1 : a; n <= 300; n += 7) {
      const LimitesCoherence l = c.hypergeometrique(1, a, 301, n, 0.025);
      EXPECT_TRUE(l.ok) << a << " " << n;
      EXPECT_LE(l.inf, l.sup) << a << " " << n;
    }
  }
  EXPECT_EQ(RangsHypergeometriques(c, 2, 0, 301, 0.025), "0 \\ 17 [55,57]+++++\r\n0 \\ 57 [15,17]+++++\r\n");
}

TEST_F(CoherenceReal, CombinationsWithoutATable) {
  for (int16_t m : {2, 3}) {
    DemandeCoherence d = Demande(m, 1);
    d.premiere = false;
    EXPECT_EQ(TableCoherence(d, CataloguesIntervalles()), "\r\n");
  }
  EXPECT_EQ(TableCoherence(Demande(0, 1), CataloguesIntervalles()), "\r\n");
  EXPECT_EQ(TableCoherence(Demande(5, 1), CataloguesIntervalles()), "\r\n");
}

// A catalogue that returns chosen limits row after row.
struct Choisies {
  std::vector<LimitesCoherence> limites;
  size_t suivante = 0;
  LimitesCoherence Suivante() { return suivante < limites.size() ? limites[suivante++] : LimitesCoherence{false}; }
};

CataloguesCoherence Catalogue(Choisies& c) {
  CataloguesCoherence k;
  k.binomiale = [&c](int16_t, double, double, double) { return c.Suivante(); };
  k.binomialeNegative = k.binomiale;
  k.poisson = k.binomiale;
  k.hypergeometrique = [&c](int16_t, double, double, double, double) { return c.Suivante(); };
  return k;
}

// The marks of the first rows of a table.
std::vector<std::string> Marques(const DemandeCoherence& d, const std::vector<LimitesCoherence>& limites) {
  Choisies c{limites};
  const std::vector<std::string> l = Lignes(TableCoherence(d, Catalogue(c)));
  std::vector<std::string> m;
  for (size_t i = 2; i < 2 + limites.size() && i < l.size(); ++i) {
    const size_t crochet = l[i].rfind("] ");
    m.push_back(crochet == std::string::npos ? l[i].substr(l[i].size() - 2) : l[i].substr(crochet + 2));
  }
  return m;
}

TEST(CoherenceMarks, AFixedMarksARiseBeyondTheTolerance) {
  DemandeCoherence d = Demande(1, 1);
  d.x1 = 5;
  EXPECT_EQ(Marques(d, {{true, 0.3, 0.6}, {true, 0.3 + 2e-7, 0.6}, {true, 0.3 + 2e-7 + 1e-8, 0.6}}),
            (std::vector<std::string>{"", "-----", ""}));
  EXPECT_EQ(Marques(d, {{true, 0.3, 0.6}, {true, 0.3, 0.7}, {true, 0.3, 0.7 + 1e-8}}),
            (std::vector<std::string>{"", "+++++", ""}));
  // Limits of 0 take no part below, of 1 none above.
  EXPECT_EQ(Marques(d, {{true, 0, 0.6}, {true, 0.5, 0.6}, {true, 0, 1}, {true, 0.7, 1}, {true, 0.8, 0.9}}),
            (std::vector<std::string>{"", "", "", "", "-----"}));
  EXPECT_EQ(Marques(d, {{true, 0.3, 1}, {true, 0.3, 0.6}, {true, 0.9, 0.99}}),
            (std::vector<std::string>{"", "", "-----+++++"}));
}

TEST(CoherenceMarks, BFixedMarksAnyDecrease) {
  DemandeCoherence d = Demande(1, 1);
  d.premiere = false;
  EXPECT_EQ(Marques(d, {{true, 0.3, 0.6}, {true, 0.3 - 1e-12, 0.6}, {true, 0.3, 0.6 - 1e-12}}),
            (std::vector<std::string>{"", "-----", "+++++"}));
}

TEST(CoherenceMarks, AFailedRowIsSkipped) {
  DemandeCoherence d = Demande(1, 1);
  d.x1 = 5;
  Choisies c{{{true, 0.3, 0.6}, {false, 0.9, 0.9}, {true, 0.3 + 1e-6, 0.6}}};
  const std::vector<std::string> l = Lignes(TableCoherence(d, Catalogue(c)));
  EXPECT_EQ(l[2], "5 \\ 0 [0.300000,0.600000] ");
  EXPECT_EQ(l[3], "5 \\ 1 /");
  EXPECT_EQ(l[4], "5 \\ 2 [0.300001,0.600000] -----");
}

TEST(CoherenceMarks, OtherTablesDirections) {
  // Negative binomial, b fixed: both limits marked when they fall.
  DemandeCoherence n = Demande(2, 1);
  EXPECT_EQ(Marques(n, {{true, 0.3, 0.6}, {true, 0.2, 0.5}, {true, 0.2, 0.5}}),
            (std::vector<std::string>{"", "-----+++++", ""}));
  // Poisson, s fixed: both limits marked when they rise; the first row never.
  DemandeCoherence p = Demande(3, 1);
  EXPECT_EQ(Marques(p, {{true, 0.3, 0.6}, {true, 0.4, 0.7}}), (std::vector<std::string>{"", "-----+++++"}));
  // Alpha tables: the lower limit falling, the upper rising.
  DemandeCoherence a = Demande(3, 1);
  a.nFixe = true;
  a.tousIntervalles = false;
  EXPECT_EQ(Marques(a, {{true, 0.3, 0.6}, {true, 0.2, 0.7}, {true, 0.3, 0.6}}),
            (std::vector<std::string>{"", "-----+++++", ""}));
  // The all-intervals tables carry no marks.
  DemandeCoherence t = Demande(1, 1);
  t.nFixe = true;
  t.n = 2;
  EXPECT_EQ(Marques(t, {{true, 0.3, 0.6}, {true, 0.1, 0.7}}), (std::vector<std::string>{"", ""}));
}

TEST(CoherenceMarks, HypergeometricRowsOnlyWhereALimitRose) {
  DemandeCoherence d = Demande(4, 1);
  d.NN = 5;
  // a = 0: n = 1 .. 4; a = 1: n = 1 .. 4; then a = 2 .. 1000 with n from a to 4.
  std::vector<LimitesCoherence> l{{true, 0, 1}, {true, 0, 2}, {true, 0, 1}, {true, 0, 1},
                                  {true, 1, 5}, {true, 2, 4}, {true, 1, 3}, {true, 1, 5}};
  Choisies c{l};
  c.limites.resize(200, {true, 0, 5});
  std::vector<std::string> montres;
  const std::string texte = TableCoherence(d, Catalogue(c), [&](const std::string& t) {
    montres.push_back(t);
    return montres.size() < 3;
  });
  ASSERT_EQ(montres.size(), 3u);
  EXPECT_EQ(texte, montres.back());
  const std::vector<std::string> r = Lignes(texte);
  ASSERT_GE(r.size(), 6u);
  EXPECT_EQ(r[0], kTitre + "  (a fixe, n varie)");
  EXPECT_EQ(r[1], "a \\ b");
  EXPECT_EQ(r[2], "");
  EXPECT_EQ(r[3], "0 \\ 2 [1,2]+++++");
  EXPECT_EQ(r[4], "");
  EXPECT_EQ(r[5], "1 \\ 1 [1,2]-----");
  EXPECT_EQ(r[6], "");  // a = 2: nothing rose
  EXPECT_EQ(Lignes(montres[0]).size(), 4u);
}

}  // namespace
