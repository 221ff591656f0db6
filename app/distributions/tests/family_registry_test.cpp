// The registry holds one record for every code that the evaluations serve.
#include "app/distributions/evaluation/family_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/moment_rows.h"

namespace {

// Each law's record is listed once under its code and found by it; the
// headings of the Distributions menu have no values, and the integer-valued
// laws are the codes starting with "1".
TEST(FamilyRegistry, EveryLawOnce) {
  InitialiseCodesDistributions();
  std::set<std::string_view> vus;
  for (const Famille* f : LoisEnregistrees()) {
    EXPECT_TRUE(vus.insert(f->code).second) << f->code;
    EXPECT_EQ(TrouveEnregistrement(f->code), f) << f->code;
    EXPECT_EQ(f->typeBurr, 0) << f->code;
    // The codes of the integer-valued laws, and theirs alone, start with "1".
    EXPECT_EQ(f->entiere, f->code.front() == '1') << f->code;
  }
  EXPECT_FALSE(LoiEntiere("1XYZ"));
  for (std::string_view code : {CodeWei, CodeGamma, Codekh2, Codenor, Codetg, CodeLno, Code1B, CodeF, CodeSpe})
    EXPECT_TRUE(vus.contains(code)) << code;
  EXPECT_EQ(GenreLoi(*TrouveEnregistrement(Codek2k)), DistributionKind::None);
  EXPECT_EQ(GenreLoi(*TrouveEnregistrement(CodePh2P)), DistributionKind::None);
  EXPECT_EQ(GenreLoi(*TrouveEnregistrement(Code1B)), DistributionKind::IntegerValued);
  EXPECT_EQ(GenreLoi(*TrouveEnregistrement(CodeBinC)), DistributionKind::Continuous);
  // The p-value methods have a record for their support, and are no law.
  ASSERT_NE(TrouveEnregistrement("EXACT2"), nullptr);
  EXPECT_FALSE(vus.contains("EXACT2"));
  for (int i = 1; i <= 12; ++i) {
    const Famille* f = TrouveFamille(CodesBurr[i]);
    ASSERT_NE(f, nullptr) << CodesBurr[i];
    EXPECT_EQ(f->typeBurr, i);
    EXPECT_TRUE(f->repartition && f->densite && f->quantile) << CodesBurr[i];
  }
}

TEST(FamilyRegistry, UnknownCodesHaveNoRecord) {
  InitialiseCodesDistributions();
  for (std::string code : {"", "zzz", "1zz", "Bu0", "Bu13", "nor ", "EXACT2"})
    EXPECT_EQ(TrouveFamille(code), nullptr) << code;
}

// "imp" has no density and fails without a message; the other codes without
// a density row leave the message to the curve.
TEST(FamilyRegistry, AbsentDensities) {
  const Famille* imp = TrouveFamille(Codeimp);
  ASSERT_NE(imp, nullptr);
  EXPECT_EQ(imp->densite, nullptr);
  EXPECT_EQ(imp->absence, AbsenceDensite::Silencieuse);
  const Famille* betc = TrouveFamille(CodeBetC);
  ASSERT_NE(betc, nullptr);
  EXPECT_NE(betc->densite, nullptr);
}

// A law whose moments another law's row serves must reach a record with a
// row, whichever branch of its rewriting the parameters take (the Gompertz,
// kappa and doubly noncentral Student laws branch on them).
TEST(FamilyRegistry, MomentRewritingsReachARow) {
  InitialiseCodesDistributions();
  const ParametresMoments jeux[] = {
      {2, 3, 4, 5, 0.5, 0, 1},   {0, 0, 1, 1, 0, 0, 1},  {1, 0, 1, 1, 0, 0, 1},  {-1, 0, 1, 1, 0, 0, 1},
      {1e-15, 2, 3, 1, 1, 0, 1}, {3, 40, 2e7, 2, 1, 0, 1}, {3, 2e7, 40, 2, 1, 0, 1},
  };
  for (const Famille* enregistrement : LoisEnregistrees()) {
    const Famille* f = FamilleEvaluee(enregistrement);
    if (!f || !f->versMoments) continue;
    for (const ParametresMoments& jeu : jeux) {
      ParametresMoments p = jeu;
      EtatMoments L;
      const std::string_view servi = f->versMoments(p, 4, L);
      const Famille* cible = TrouveFamille(servi);
      ASSERT_NE(cible, nullptr) << f->code << " -> " << servi;
      EXPECT_NE(cible->moments, nullptr) << f->code << " -> " << servi;
    }
  }
  // The loop above saw the rewritings: Weibull's moments are a gamma power's.
  ParametresMoments p{0, 0, 0, 0, 2, 0, 3};
  EtatMoments L;
  EXPECT_EQ(TrouveFamille(CodeWei)->versMoments(p, 4, L), CodeGamma);
  EXPECT_EQ(p.p5, 0.5);
  EXPECT_EQ(p.p7, 3);
}

}  // namespace
