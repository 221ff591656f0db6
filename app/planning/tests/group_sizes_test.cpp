/*
 * Checks the table ranges, the mending of typed sizes, the pointer readout and the search for the
 * least size. The search runs on a simple linear probability that records the sizes it is asked
 * for, so the tests can check the order of the probes as well as the answer.
 */
#include "app/planning/group_sizes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PlageTable, PointsOfARangeOfGroupSizes) {
  struct Case {
    int32_t n, N;
    int32_t premier, dernier, pas, points, avantDernier;
    bool echange;
  };
  // The rows cover equal ends, exchanged ends, a last step cut short at N (1004 to 1002), and a
  // width of 499, the widest that keeps a step of 1.
  const Case cases[] = {
      {10, 10, 10, 11, 1, 2, 10, false},     {50, 10, 10, 50, 1, 41, 49, true},
      {2, 1002, 2, 1002, 3, 335, 1001, false}, {2, 501, 2, 501, 1, 500, 500, false},
      {1, 20, 1, 20, 1, 20, 19, false},      {10, 1010, 10, 1010, 3, 335, 1009, false},
  };
  for (const Case& c : cases) {
    const PlageEffectifs p = PlageTable(c.n, c.N);
    EXPECT_EQ(p.premier, c.premier) << c.n << ".." << c.N;
    EXPECT_EQ(p.dernier, c.dernier) << c.n << ".." << c.N;
    EXPECT_EQ(p.pas, c.pas) << c.n << ".." << c.N;
    EXPECT_EQ(p.points, c.points) << c.n << ".." << c.N;
    EXPECT_EQ(p.echange, c.echange);
    EXPECT_EQ(EffectifPoint(p, p.points), c.dernier);
    EXPECT_EQ(EffectifPoint(p, p.points - 1), c.avantDernier);
  }
  EXPECT_EQ(EffectifPoint(PlageTable(10, 1010), 2), 13);
}

TEST(EffectifLu, SizesBelowTheLeastOneAreMended) {
  bool corrige = false;
  EXPECT_EQ(EffectifLu(0, false, corrige), 2);
  EXPECT_TRUE(corrige);
  EXPECT_EQ(EffectifLu(1, false, corrige), 2);
  EXPECT_EQ(EffectifLu(1, true, corrige), 1);
  EXPECT_EQ(EffectifLu(0, true, corrige), 1);
  EXPECT_EQ(EffectifLu(-12.5, false, corrige), 12);  // absolute value, half to even
  // The flag was still true from the call before, so this also shows that each call resets it.
  EXPECT_FALSE(corrige);
}

TEST(PointLu, ReadoutOfFivePoints) {
  // With five points a fraction f falls at 1 + 4f: 0.62 gives 3.48 and reads 3, 0.63 gives 3.52
  // and reads 4. Fractions outside 0 to 1 read the end points.
  const std::pair<double, int> cases[] = {{0, 1}, {0.5, 3}, {0.62, 3}, {0.63, 4}, {1, 5}, {1.3, 5}, {-0.2, 1},
                                          {0.125, 1}};  // e = 1.5 goes down
  for (auto [f, j] : cases) EXPECT_EQ(PointLu(f, 5), j) << f;
}

// A stand-in P(n) = n/10000 that records the probes.
struct Sondes {
  std::vector<int> essais;
  // The size at which the probe fails; 0 matches no probe, since the search starts at 2.
  int echecEn = 0;
  ProbabiliteEffectif f() {
    return [this](double n, double& L, int16_t& s, int16_t& e) {
      essais.push_back(int(n));
      // The limit is the size itself, so a result's limite tells which probe it was taken from.
      L = n;
      if (int(n) == echecEn) {
        e = -1;
        return -1.0;
      }
      s = e = 0;
      return n / 10000;
    };
  }
};

TEST(RechercheEffectif, FixedSizesThenHalvingsWithMidpointsHalfToEven) {
  Sondes a;
  ResultatRecherche r = RechercheEffectif(0.5, a.f());
  EXPECT_EQ((std::vector<int>(a.essais.begin(), a.essais.begin() + 4)), (std::vector<int>{2, 256, 10000, 5128}));
  EXPECT_EQ(r.issue, ResultatRecherche::Trouve);
  EXPECT_EQ(r.n, 5000);  // on target
  Sondes b;
  r = RechercheEffectif(0.01, b.f());
  // P(256) = 0.0256 exceeds 0.01, so 10000 is not probed; the midpoint of 2 and 129 is 65.5, which
  // rounds to 66.
  EXPECT_EQ((std::vector<int>(b.essais.begin(), b.essais.begin() + 4)), (std::vector<int>{2, 256, 129, 66}));
  Sondes c;
  r = RechercheEffectif(-0.01905, c.f());  // by its absolute value
  // P(129) = 0.0129 is too small, and the midpoint of 129 and 256, 192.5, rounds down to the even
  // 192.
  EXPECT_EQ((std::vector<int>(c.essais.begin(), c.essais.begin() + 4)), (std::vector<int>{2, 256, 129, 192}));
  EXPECT_EQ(r.n, 191);
  EXPECT_EQ(r.limite, 191);  // the answer's own limit, not the last probe's
  // The longest search takes 17 probes: three fixed sizes, then 14 halvings of the width 9744.
  EXPECT_LE(c.essais.size(), 17u);
}

TEST(RechercheEffectif, EndsAndFailures) {
  Sondes a;
  ResultatRecherche r = RechercheEffectif(0, a.f());
  EXPECT_EQ(r.n, 2);
  EXPECT_EQ(r.limite, 2);
  // P(2) already reaches a target of 0, so one probe is enough.
  EXPECT_EQ(a.essais.size(), 1u);
  EXPECT_EQ(RechercheEffectif(1.5, a.f()).issue, ResultatRecherche::AuDela);
  Sondes b;
  // The upper end never moves from 256, so the answer comes from the second probe's stored result.
  r = RechercheEffectif(0.02555, b.f());  // P(255) < Pt < P(256)
  EXPECT_EQ(r.n, 256);
  EXPECT_EQ(r.limite, 256);
  // A failure at any fixed size or at the first midpoint must end the search as Echec.
  for (int echec : {2, 256, 10000, 5128}) {
    Sondes c;
    c.echecEn = echec;
    EXPECT_EQ(RechercheEffectif(0.5, c.f()).issue, ResultatRecherche::Echec) << echec;
  }
}

}  // namespace
