// The groups a comparison uses, its residual degrees of freedom, its norms and
// the weighting of its derived protocol, on three groups of sizes 4, 5, 6 and
// two occasions.
#include "engine/analyses/derivation_weights.h"

#include <span>
#include <string>
#include <vector>

#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::popts;
using Vec = std::vector<double>;
using Index = std::vector<std::int32_t>;

// ZepDrv takes its design and options from global state, so SetUp gives each test the same start:
// three groups, two occasions, the product form, only the groups used, and scratch unit 3 for the
// previous comparison.
class DerivationWeights : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::ngroup = 3;
    tarvo::dsgn.noccas = 2;
    // The whole structure is replaced, so that counts such as ncgrp, ncocc or ngused changed by
    // one test do not reach the next.
    tarvo::cmpst = tarvo::ComparisonCounts{1, 0, 1, 1, 1, 1, 0, 0, 1};
    popts.prodfl = 1;
    popts.specfl = 1;
    tarvo::fio::units().openScratch(3, tarvo::fio::Form::Unformatted);
  }
  void TearDown() override {
    tarvo::fio::units().close(3);
    ListingFixture::TearDown();
  }
  struct Result {
    tarvo::DerivationWeights out;
    Index gsup;
    Vec v, udpw;
    std::int32_t same = 0;
  };
  // v and w by columns, from their first element.
  static Result Run(Vec v, Vec w, Vec ag = {4, 5, 6}, Vec at = {1, 1}, std::int32_t checkAll = 0,
                    std::int32_t same = 0) {
    // The -1 in gsup would show a group that was left unwritten, since 0 already means a group not
    // used.
    Result r;
    r.gsup.assign(4, -1);
    r.udpw.assign(4, 0.0);
    // The routine counts from 1, so every array gets an unused element in front.
    v.insert(v.begin(), 0.0);
    w.insert(w.begin(), 0.0);
    ag.insert(ag.begin(), 0.0);
    at.insert(at.begin(), 0.0);
    // Goes in as the question whether to compare with the previous comparison and comes back as
    // the answer.
    r.same = same;
    tarvo::ZepDrv(r.gsup.data(), ag.data(), at.data(), v.data(), w.data(), r.udpw.data(), checkAll, r.same, 3, r.out);
    // v is read back because the routine changes it in place. It loses its unused element, as gsup
    // does, but udpw does not and is indexed from 1 by the tests.
    r.v.assign(v.begin() + 1, v.end());
    r.gsup.erase(r.gsup.begin());
    return r;
  }
};

TEST_F(DerivationWeights, ProductComparisons) {
  struct Case {
    const char* what;
    Vec v, w, ag, at;
    std::int32_t specific, checkAll;
    Index gsup;
    double q, gn, pw, gs, os;
  };
  // In the first case q is 4 + 5 - 2 = 7, gn is 1/4 + 1/5 = 0.45 and pw is 1 / (0.25 + 0.25) = 2.
  // A flag gs or os of 1 means that the coefficients do not sum to 0. With specfl at 0 all groups
  // count: 15 - 3 = 12. An occasion of weight 0 or a group of size 0 is left out of its norm,
  // though the empty group is still numbered: 9 - 3 = 6.
  const Case cases[] = {
      {"groups 1 and 2", {1, -1, 0}, {0.5, 0.5}, {4, 5, 6}, {1, 1}, 1, 0, {1, 2, 0}, 7, 0.45, 2, 0, 1},
      {"1E-17 is zero", {1, -1, 1e-17}, {0.5, 0.5}, {4, 5, 6}, {1, 1}, 1, 0, {1, 2, 0}, 7, 0.45, 2, 0, 1},
      {"every group", {1, -1, 0}, {0.5, 0.5}, {4, 5, 6}, {1, 1}, 0, 0, {1, 2, 3}, 12, 0.45, 2, 0, 1},
      {"weight 0", {1, 0, 1}, {1, 1}, {4, 5, 6}, {1, 0}, 1, 0, {1, 0, 2}, 8, 0.25 + 1.0 / 6, 1, 1, 1},
      {"size 0", {1, -1, 1}, {1, -1}, {4, 5, 0}, {1, 1}, 1, 0, {1, 2, 3}, 6, 0.45, 0.5, 1, 0},
  };
  for (const Case& c : cases) {
    popts.specfl = c.specific;
    const Result r = Run(c.v, c.w, c.ag, c.at, c.checkAll);
    EXPECT_EQ(r.out.err, 0) << c.what;
    EXPECT_EQ(r.gsup, c.gsup) << c.what;
    EXPECT_DOUBLE_EQ(r.out.q, c.q) << c.what;
    EXPECT_DOUBLE_EQ(r.out.gn, c.gn) << c.what;
    EXPECT_DOUBLE_EQ(r.out.pw, c.pw) << c.what;
    EXPECT_EQ(r.out.gs, c.gs) << c.what;
    EXPECT_EQ(r.out.os, c.os) << c.what;
  }
  // The tiny coefficient is set to exactly 0 in the caller's array, not just ignored.
  EXPECT_EQ(Run({1, -1, 1e-17}, {0.5, 0.5}).v[2], 0.0);
}

TEST_F(DerivationWeights, LaterColumnsAndContrastChecks) {
  // Group 3 used through its third column, its 1E-17 of the second cleared; the
  // first occasion column sums to 0, the second not.
  tarvo::cmpst.ncgrp = 3;
  tarvo::cmpst.ncocc = 2;
  const Vec v{1, -1, 0, 2, -2, 1e-17, 0, 0, 3}, w{1, -1, 1, 1};
  // With checkAll at 0 only the first columns are checked, and both sum to 0. With 1 the later
  // ones count too: the third group column sums to 3 and the second occasion column to 2.
  for (std::int32_t checkAll : {0, 1}) {
    const Result r = Run(v, w, {4, 5, 6}, {1, 1}, checkAll);
    EXPECT_EQ(r.gsup, (Index{1, 2, 3}));
    EXPECT_DOUBLE_EQ(r.out.gn, 0.45);
    EXPECT_EQ(r.v[5], 0.0);
    EXPECT_EQ(r.out.os, checkAll);
    EXPECT_EQ(r.out.gs, checkAll);
  }
}

TEST_F(DerivationWeights, GroupSpecificOccasionCoefficients) {
  popts.prodfl = 0;
  // Without the product form w holds one pair of occasions for each group: (1, -1), (0, 0) and (2,
  // 0). Group 2 is all zeros and so unused, and the sevens in v are replaced by 1 or 0 for used or
  // not.
  const Result r = Run({7, 7, 7}, {1, -1, 0, 0, 2, 0});
  EXPECT_EQ(r.gsup, (Index{1, 0, 2}));
  EXPECT_EQ(r.v, (Vec{1, 0, 1}));
  EXPECT_DOUBLE_EQ(r.out.pw, 1 / (2.0 / 4 + 4.0 / 6));
  EXPECT_DOUBLE_EQ(r.out.q, 4 + 6 - 2);
  EXPECT_DOUBLE_EQ(r.udpw[1], 0.5);
  // Indexed by used group, so 2 stands for group 3: 1 / (2 x 2) = 0.25.
  EXPECT_DOUBLE_EQ(r.udpw[2], 0.25);
  EXPECT_EQ(r.out.gn, 0.0);
}

TEST_F(DerivationWeights, NothingToWeightByIsNotTreated) {
  // First occasion column zero; no group used without PRODUIT.
  const Result a = Run({1, -1, 0}, {0, 0});
  // Switched only after the first run, which needs the product form.
  popts.prodfl = 0;
  const Result b = Run({1, 1, 1}, {0, 0, 0, 0, 0, 0});
  for (const Result* r : {&a, &b}) {
    EXPECT_EQ(r->out.err, 1);
    EXPECT_EQ(r->out.pw, 0.0);
  }
  const std::string text = log();
  EXPECT_NE(text.find("\r\n==> Cette comparaison n'est pas trait\xe9" "e."), std::string::npos) << text;
}

TEST_F(DerivationWeights, SameAsThePreviousComparison) {
  struct Case {
    Vec v, w;
    std::int32_t same;
  };
  const Case cases[] = {
      {{1, -1, 0}, {0.5, 0.5}, 1},
      {{1, -1, 0}, {0.5, 0.5 + 1e-10}, 0},
      {{1, 0, -1}, {0.5, 0.5}, 0},
  };
  for (const Case& c : cases) {
    auto& store = tarvo::fio::units()[3];
    // The store must hold the group numbers first and the coefficients second, from its beginning,
    // so each case rewinds and writes both again.
    store.rewind();
    const std::vector<int> used{1, 2, 0};
    const Vec w{0.5, 0.5};
    store.writeUnformatted({std::span<const int>(used)});
    store.writeUnformatted({std::span<const double>(w)});
    // On entry this is the number of groups of the previous comparison; two matches groups 1 and
    // 2. A difference of 1E-10 in one coefficient is already enough for another comparison.
    tarvo::cmpst.ngused = 2;
    EXPECT_EQ(Run(c.v, c.w, {4, 5, 6}, {1, 1}, 0, 1).same, c.same);
  }
  // Another number of groups: not the same, the store is not read.
  tarvo::cmpst.ngused = 3;
  EXPECT_EQ(Run({1, -1, 0}, {0.5, 0.5}, {4, 5, 6}, {1, 1}, 0, 1).same, 0);
}

}  // namespace
