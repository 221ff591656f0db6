// The sections of the analyses of one block: headings, the ANOVA title and
// table, the rescaling of the effects, and the multivariate calls' veto.
#include "engine/analyses/per_comparison_analysis.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/analyses/analysis_stage.h"
#include "engine/analyses/analysis_state.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/numlib/probability/statement_callbacks.h"
#include "engine/runtime/units.h"

namespace {

using tarvo::popts;

// One block of analyses is run on inputs set by hand, with the multivariate routine replaced by a
// stub that records its calls and returns a chosen code. The fixture fills the global options,
// counts and input pointers, a test changes the few that matter to it, and ZepAov then writes to
// the listing and returns a veto. Checks are made on the listing, the recorded calls, the veto and
// the effects, which are rescaled in place. The recorder and its code are shared by the tests, so
// SetUp resets both.
std::vector<tarvo::MultivariateCall> calls;
std::int32_t code = 0;
std::int32_t Multivariate(const tarvo::MultivariateCall& call) {
  calls.push_back(call);
  return code;
}

class BlockAnalysis : public tarvo::testing::ListingFixture {
 protected:
  void SetUp() override {
    ListingFixture::SetUp();
    tarvo::lstunt = tarvo::unit_numbers::kListing;
    tarvo::lstctl.pageLength = 500;
    tarvo::zeptol = 1e-10;
    tarvo::zepitm = 4000;
    tarvo::interm = 0;
    tarvo::fio::units().openScratch(4, tarvo::fio::Form::Unformatted);
    popts.bayfl = 0;
    popts.prodfl = 1;
    popts.limfl = 0;
    popts.freqfl = 0;
    popts.anovfl = 1;
    popts.univfl = 1;
    popts.multfl = 1;
    popts.cmptit = "A1,A2";
    // The title is held as a field of 72 characters filled with blanks.
    popts.cmptit.resize(72, ' ');
    tarvo::ngroup = 3;
    tarvo::cmpst = tarvo::ComparisonCounts{1, 3, 1, 1, 1, 1, 0, 0, 1};
    // Names count from 1, so names[0] stays empty. They are eight characters padded with blanks,
    // copied without a terminating null.
    std::memcpy(names[1].data(), "Y       ", 8);
    std::memcpy(names[2].data(), "Z       ", 8);
    tarvo::analysisSeams.ZepMvt = &Multivariate;
    calls.clear();
    code = 0;
    in.effect.names = names;
    in.effect.hyp0 = zeros;
    in.effect.xlim = zeros;
    in.effect.ys2 = ys2.data();
    in.effect.nv = 1;
    in.effect.r = 12;
    in.effect.G = 0;
    in.effect.k2 = 0.45;
    // The inputs hold bare pointers into the fixture's vectors. A test that gives a vector new
    // contents must keep its buffer or set the pointer again.
    in.eff = eff.data();
    in.calibrated = calibrated.data();
    in.gg = gg;
    in.S = S.data();
  }
  void TearDown() override {
    tarvo::analysisSeams = tarvo::AnalysisSeams{};
    tarvo::fio::units().close(4);
    ListingFixture::TearDown();
  }
  tarvo::ObjectName names[3]{};
  double zeros[3]{0, 0, 0}, gg[2]{1, 1};
  // ys2 and S are packed triangles of order 2, so the diagonal sits at positions 0 and 2 and the
  // cross term at 1.
  std::vector<double> eff{-1.63, 2, 3, 4, 5, 6, 7, 8}, calibrated = std::vector<double>(8), ys2{0.4426111, 0, 1},
                      S{2, 0, 6};
  tarvo::AovInputs in;
};

TEST_F(BlockAnalysis, OneContrastOneVariable) {
  const std::int32_t veto = tarvo::ZepAov(in);
  EXPECT_EQ(veto, 0);
  EXPECT_TRUE(calls.empty());  // one variable, no discriminant analysis
  const std::string text = listing();
  const std::string stars = std::string(14, ' ') + std::string(39, '*') + "\r\n";
  EXPECT_NE(text.find("\r\n" + stars + std::string(14, ' ') + "***  ANALYSES POUR CHAQUE VARIABLE  ***\r\n" + stars),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n \r\n----------------  TABLEAU ANOVA (\xe9galit\xe9 des variances)  ---------------\r\n \r\n"
                      "Variable   Source"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" Y        Comparaison:"), std::string::npos);
  // With a single occasion contrast the analyses are not split into versions with and without
  // circularity.
  EXPECT_EQ(text.find("SANS CIRCULARITE"), std::string::npos);
}

TEST_F(BlockAnalysis, CovariateCoefficientsAreRescaledByTheirWeighting) {
  // kind -1, two group-side columns, S with diagonal 2 and 6: f = 0.25.
  popts.univfl = 0;
  tarvo::cmpst.ncgrp = 2;
  in.effect.ncgrp = 2;
  in.effect.nv = 2;
  in.effect.kind = -1;
  in.effect.G = 0.9;
  in.headingFlag = 1;
  in.heading = "Coefficients";
  // The effects are overwritten through in.eff, so the comparison needs a copy taken beforehand.
  const std::vector<double> before = eff;
  tarvo::ZepAov(in);
  // Effects are scaled by the square root of f, here 0.5, so -1.63 becomes -0.815. Two variables
  // by two columns make four effects; the fifth lies outside the block and must not change.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(eff[i], before[i] / 2);
  EXPECT_EQ(eff[4], before[4]);
  ASSERT_EQ(calls.size(), 1u);
  // k2 is a squared scale and takes f itself: 0.45 x 0.25 = 0.1125. The G of 0.9 given above
  // reaches the call as 0.
  EXPECT_DOUBLE_EQ(calls[0].g, 0.45 / 4);
  EXPECT_EQ(calls[0].G, 0.0);
  EXPECT_EQ(calls[0].level, 2);
  EXPECT_EQ(calls[0].tag, "&multiv.");
  EXPECT_EQ(calls[0].blocks, 2);
  const std::string text = listing();
  EXPECT_NE(text.find("***  ANALYSES SUR L'ENSEMBLE DES VARIABLES  ***\r\n" + std::string(14, ' ') + std::string(47, '*') +
                      "\r\n \r\nCoefficients\r\n \r\n"),
            std::string::npos)
      << text;
  // A weighting without diagonal leaves the effects and k2 as they are.
  calls.clear();
  // Opening with Replace empties the listing, so the second run does not add to the first.
  tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace, tarvo::fio::Carriage::Fortran);
  S = {0, 1, 0};
  in.S = S.data();
  // The size is unchanged, so the values go back into the buffer that in.eff already points to.
  eff = before;
  tarvo::ZepAov(in);
  EXPECT_EQ(eff, before);
  EXPECT_DOUBLE_EQ(calls.at(0).g, 0.45);
}

TEST_F(BlockAnalysis, DiscriminantOnlyRunsSilentlyAndItsCodeVetoes) {
  popts.univfl = 0;
  popts.multfl = 0;
  tarvo::cmpst.discon = 1;
  code = 2;
  // The stub's code 2 comes back as a veto of 1. The call is made although both the univariate and
  // multivariate sections are off, because discon asks for it.
  EXPECT_EQ(tarvo::ZepAov(in), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].level, 1);
  EXPECT_EQ(calls[0].printCoefficients, 0);
  // anovfl is still 1 from SetUp, yet nothing is printed once the univariate section is off.
  EXPECT_EQ(listing(), "");
}

TEST_F(BlockAnalysis, OccasionContrastsWithTooSmallAResidual) {
  // Two occasion contrasts, one residual degree of freedom: no test without circularity, and the veto.
  tarvo::cmpst.ncocc = 2;
  in.effect.r = 1;
  in.effect.oneDf = 0;
  in.effect.q = 2;
  ys2 = {1, 0, 1};
  in.effect.ys2 = ys2.data();
  popts.anovfl = 0;
  EXPECT_EQ(tarvo::ZepAov(in), 1);
  // The stub was not called, so this veto comes from the small residual and not from a returned
  // code.
  EXPECT_TRUE(calls.empty());
  const std::string text = listing();
  EXPECT_NE(text.find("***  ANALYSES POUR CHAQUE VARIABLE AVEC CIRCULARITE  ***"), std::string::npos) << text;
  EXPECT_NE(text.find("***  ANALYSES POUR CHAQUE VARIABLE SANS CIRCULARITE  ***\r\n" + std::string(14, ' ') +
                      std::string(56, '*') + "\r\n \r\n              Effectif insuffisant. Pas de test.\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("TABLEAU ANOVA"), std::string::npos);
  // Enough residual: one call per variable over its contrasts.
  tarvo::fio::units().open(96, folder_ / "listing.out", tarvo::fio::OpenStatus::Replace, tarvo::fio::Carriage::Fortran);
  // Only the residual changes: with 5 degrees of freedom for two contrasts the test can be made,
  // and the veto goes away.
  in.effect.r = 5;
  EXPECT_EQ(tarvo::ZepAov(in), 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].blocks, 2);
  EXPECT_EQ(calls[0].tag, "Y       ");
  const std::string second = listing();
  EXPECT_NE(second.find("(pas de solution sans \xe9galit\xe9 des variances-covariances intra-groupes)"), std::string::npos)
      << second;
  // The underline covers the full eight-character name field, blanks included.
  EXPECT_NE(second.find("\r\n \r\nY       \r\n========\r\n"), std::string::npos) << second;
}

}  // namespace
