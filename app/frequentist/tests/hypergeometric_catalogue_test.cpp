/*
 * Checks confidence limits for the number of marked items K in a population of N, given x marked
 * among n drawn. A small wrapper runs the catalogue routine at 0.025 per side and gathers its
 * code, label, limits and error codes in one result. The tests hold these against brute-force
 * tables, then look at an unknown method number, one-sided calls and labels. The routine also
 * writes the global ParametreU and follows Langue, so the order of assignments and calls matters.
 */
#include "app/frequentist/hypergeometric_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/tests/built_libraries.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/tests/catalogue_fixture.h"
#include "app/texts/interface_words.h"

namespace {

using Resultat = ResultatIntervalle<int32_t>;

Resultat Intervalle(int16_t method, double x, double N, double n, int16_t side = 2) {
  Resultat r;
  r.code = IntervalleHypergeometrique(0, method, x, N, n, 0.025, side, r.label, r.lower, r.upper, r.errLower,
                                      r.errUpper);
  return r;
}

class HypergeometricCatalogue : public CatalogueTest {};

TEST_F(HypergeometricCatalogue, ExactAndBlakerLimits) {
  // A brute force over K with R 4.2's phyper.
  struct Cas {
    double x, N, n;
    int32_t exactLower, exactUpper, blakerLower, blakerUpper;
  };
  // The row with x = 0 mirrors the one with all drawn marked: P(X = 0) is 8008/184756 = 0.043 at K
  // = 4 but 3003/184756 = 0.016 at K = 5, so 4 is the last K above 0.025.
  for (const Cas& c : std::vector<Cas>{{3, 20, 10, 3, 11, 3, 11},
                                       {5, 30, 12, 6, 19, 7, 19},
                                       {12, 100, 30, 26, 56, 27, 55},
                                       {0, 20, 10, 0, 4, 0, 4},
                                       // All drawn marked: P(X = 10) = C(K, 10)/C(20, 10) reaches
                                       // 0.025 at K = 16 (8008/184756); Blaker's from 20 - 4.
                                       {10, 20, 10, 16, 20, 16, 20},
                                       // Large populations: the same brute
                                       // force with scipy's hypergeom, Blaker's acceptability summed
                                       // over the opposite tail.
                                       {333, 1001, 371, 871, 921, 871, 921},
                                       {500, 3001, 1000, 1424, 1577, 1424, 1577},
                                       {999, 3001, 1000, 2987, 3000, 2988, 3000},
                                       {3, 3001, 1000, 3, 23, 4, 22}}) {
    Resultat r = Intervalle(1, c.x, c.N, c.n);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.lower, c.exactLower) << c.x << " " << c.N;
    EXPECT_EQ(r.upper, c.exactUpper) << c.x << " " << c.N;
    r = Intervalle(2, c.x, c.N, c.n);
    EXPECT_EQ(r.lower, c.blakerLower) << c.x << " " << c.N;
    EXPECT_EQ(r.upper, c.blakerUpper) << c.x << " " << c.N;
    EXPECT_EQ(r.errLower + r.errUpper, 0);
  }
}

TEST_F(HypergeometricCatalogue, NumbersSidesAndLabels) {
  // Zeroed first, so the 0.5 found afterwards must come from the call, even with a method number
  // that has no label.
  ParametreU = 0;
  Resultat r = Intervalle(3, 3, 20, 10);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.label, "");
  EXPECT_EQ(r.lower, 0);
  EXPECT_EQ(r.upper, 1);
  EXPECT_EQ(r.errLower + r.errUpper, 0);
  EXPECT_EQ(ParametreU, 0.5);
  ParametreU = 0;
  for (int16_t method : {1, 2}) {
    // The asked side keeps its two-sided limit (3 or 11), as 0.025 applies per side. The other
    // side holds a plain 0 or 1, not a count.
    r = Intervalle(method, 3, 20, 10, 1);
    EXPECT_EQ(r.upper, 1);
    EXPECT_EQ(r.lower, 3);
    r = Intervalle(method, 3, 20, 10, 0);
    EXPECT_EQ(r.lower, 0);
    EXPECT_EQ(r.upper, 11);
    EXPECT_EQ(ParametreU, 0.5);
  }
  EXPECT_EQ(Intervalle(1, 3, 20, 10).label, "Hypergeometric including ('exact')");
  EXPECT_EQ(Intervalle(2, 3, 20, 10).label, "Blaker (exact)");
  // From here the labels come in French; the two calls above expect English.
  Langue = 0;
  EXPECT_EQ(Intervalle(1, 3, 20, 10).label, "Hypergeométrique incluant ('exact')");
}

}  // namespace
