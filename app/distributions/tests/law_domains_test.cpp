// Every law refuses the parameters it does not have, in its distribution
// function, its density, its quantile and its draw alike: each parameter just
// outside the law's domain, and a scale of 0, for every law of the registry.
// The domains are the laws' own (shapes and degrees of freedom above 0,
// probabilities in [0, 1], whole counts, a mode inside its range, a sample
// within its population).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/jbeta.h"
#include "built_libraries.h"
#include "law_domains.h"
#include "law_operations.h"

namespace {

using operations_loi::Parametres;
using namespace domaines_loi;

class LawDomains : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    InitialiseCodesDistributions();
    ParametreJBeta = 1;
  }
  void TearDown() override { ParametreJBeta = 0; }
};

// What the four operations answer at one set of parameters.
struct ReponsesHors {
  bool F, D, Q, tirage;
};

ReponsesHors EssaieHors(const std::string& code, const Parametres& p) {
  namespace op = operations_loi;
  int32_t seed = -31;
  return {op::F(code, p, 0.5).ok, op::D(code, p, 0.5).ok || op::D(code, p, 1).ok || op::D(code, p, 2).ok,
          op::Q(code, p, 0.5).ok, op::Tirage(code, p, seed).ok};
}

TEST_F(LawDomains, EveryParameterJustOutsideItsDomainIsRefusedByEveryOperation) {
  for (const DomaineLoi& d : kDomainesLois) {
    // Inside the domain the law answers (its distribution function, or its
    // draw where the code has none); the slow searches and integrations are
    // left to the tests of each law.
    int32_t seed = -31;
    EXPECT_TRUE(operations_loi::F(d.code, d.admis, 0.5).ok || operations_loi::Tirage(d.code, d.admis, seed).ok)
        << d.code << " answers nothing inside its domain";
    std::vector<HorsDomaine> hors = d.hors;
    hors.push_back(kEchelleNulle);
    for (const HorsDomaine& h : hors) {
      Parametres p = d.admis;
      p[static_cast<size_t>(h.i)] = h.v;
      const ReponsesHors r = EssaieHors(d.code, p);
      const std::string cas = std::string(d.code) + " P" + std::to_string(h.i + 1) + " = " + std::to_string(h.v);
      EXPECT_FALSE(r.F) << cas;
      EXPECT_FALSE(r.D) << cas;
      EXPECT_FALSE(r.Q) << cas;
      EXPECT_FALSE(r.tirage) << cas;
    }
  }
}

// The laws without a domain of their own refuse a scale of 0 too, in every
// operation: the quantile fails with the distribution function, closed form
// or not, and so do the density and the draw.
TEST_F(LawDomains, ScaleZeroIsRefusedByEveryOperationOfTheLawsWithoutADomain) {
  for (const char* code : {"nor", "Exp", "Uni", "Gum", "La", "lo", "cau", "Bu1", "Val1", "Ray", "Max", "1Pt"}) {
    const ReponsesHors r = EssaieHors(code, {2, 3, 0, 0, 0, 0, 0});
    EXPECT_FALSE(r.F) << code;
    EXPECT_FALSE(r.Q) << code;
    EXPECT_FALSE(r.D) << code;
    EXPECT_FALSE(r.tirage) << code;
  }
}

// Every law of the registry is either checked above or named as taking every
// value of its parameters.
TEST_F(LawDomains, EveryLawOfTheRegistryIsWalked) {
  std::set<std::string> vus;
  for (const DomaineLoi& d : kDomainesLois) vus.insert(d.code);
  for (const Famille* f : LoisEnregistrees()) {
    const std::string code(f->code);
    if (!f->repartition && !f->densite && !f->tirage && !f->tirageEntier) continue;
    EXPECT_TRUE(vus.count(code) || kLoisSansDomaine.count(code)) << code << " is walked by no domain test";
    EXPECT_FALSE(vus.count(code) && kLoisSansDomaine.count(code)) << code;
  }
}

}  // namespace
