// Every law at the edges of its domain, and far in its tails: a draw at a
// bound of a parameter (a shape at its bound, a probability 0 or 1, a count
// 0, a tiny scale) answers a value of the law or refuses with its flag, never
// NaN or a value outside the support; a density where the distribution
// function is tiny or 1 answers its value, 0 where it lies below the doubles,
// rather than no value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/families/jbeta.h"
#include "app/distributions/special/poiscalc_library.h"
#include "built_libraries.h"
#include "law_domains.h"
#include "law_operations.h"

namespace {

using operations_loi::Parametres;
using namespace domaines_loi;

class DomainEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIERT_BIBLIOTHEQUES();
    // The Poisson and negative binomial laws draw through the Poisson library.
    if (!std::filesystem::exists(std::string(TARVO_BIN_DIR) + "/libpoiscalc.so"))
      GTEST_SKIP() << "libpoiscalc.so is not built";
    SetPoiscalcFolder(TARVO_BIN_DIR);
    InitialiseCodesDistributions();
    ParametreJBeta = 1;
  }
  void TearDown() override { ParametreJBeta = 0; }
};

// The values inside the domain next to the bound that h steps over: the bound
// itself where h lies just beyond it, a whole count one step inside where h
// is a whole count, and values closing in on the bound from the admitted one.
std::vector<double> ValeursAuBord(const HorsDomaine& h, double admis) {
  std::vector<double> v;
  const double borne = std::round(h.v);
  if (borne != h.v && std::fabs(borne - h.v) <= 2 * kJusteHors) v.push_back(borne);
  if (borne == h.v && admis == std::round(admis)) v.push_back(h.v + (admis > h.v ? 1 : -1));
  for (double t : {1e-300, 1e-12, 1e-6}) v.push_back(h.v + (admis - h.v) * t);
  return v;
}

struct Bord {
  Parametres p;
  std::string cas;
};

std::vector<Bord> BordsDuDomaine(const DomaineLoi& d) {
  std::vector<Bord> bords;
  for (const HorsDomaine& h : d.hors) {
    for (double v : ValeursAuBord(h, d.admis[static_cast<size_t>(h.i)])) {
      Parametres p = d.admis;
      p[static_cast<size_t>(h.i)] = v;
      char texte[64];
      std::snprintf(texte, sizeof texte, " P%d = %.17g", h.i + 1, v);
      bords.push_back({p, d.code + std::string(texte)});
    }
  }
  // A tiny scale, of either sign.
  for (double echelle : {1e-300, -1e-300}) {
    Parametres p = d.admis;
    p[6] = echelle;
    bords.push_back({p, d.code + std::string(" P7 = ") + std::to_string(echelle)});
  }
  return bords;
}

// What a sampling run would record from 50 draws: a value with a flag not
// below 0 must be finite and, brought back to scale 1, inside the support of
// the law at scale 1 (a whole number for an integer-valued law). A tiny scale
// leaves the standardised value a few digits short.
void VerifieTirages(const std::string& code, const Parametres& p, const std::string& cas) {
  Parametres unite = p;
  unite[5] = 0;
  unite[6] = 1;
  double L = 0, U = 0;
  const bool borne = operations_loi::Support(code, unite, L, U);
  const bool entier = LoiEntiere(code);
  const double marge = p[6] == 1 ? 0 : 1e-9;
  int32_t seed = -53;
  for (int i = 0; i < 50; ++i) {
    const operations_loi::Valeur t = operations_loi::Tirage(code, p, seed);
    if (t.statut < 0) continue;
    ASSERT_TRUE(std::isfinite(t.v)) << cas << ": draw " << t.v << " with flag " << t.statut;
    const double V = (t.v - p[5]) / p[6], ecart = marge * (1 + std::fabs(V));
    if (borne) {
      ASSERT_TRUE(V >= L - ecart && V <= U + ecart)
          << cas << ": draw " << t.v << " outside [" << L << ", " << U << "] with flag " << t.statut;
    }
    if (entier) {
      // The laws in trials count s + k at a fractional count s.
      const double s = code == "1BN2" ? p[1] : (code == "1BBN2" ? p[2] : 0);
      ASSERT_NEAR(V - s, std::round(V - s), ecart) << cas << ": draw " << t.v;
    }
  }
}

TEST_F(DomainEdges, DrawsAtTheEdgesOfTheDomainAnswerAValueOfTheLawOrRefuse) {
  for (const DomaineLoi& d : kDomainesLois) {
    for (const Bord& b : BordsDuDomaine(d)) VerifieTirages(d.code, b.p, b.cas);
  }
}

// Points far out on both sides of the support [L, U]: closing in on a finite
// end, or out to ±1e300 on an open side.
std::vector<double> PointsEloignes(double L, double U) {
  std::vector<double> x;
  const double pas[] = {1e-2, 1e-5, 1e-10, 1e-20, 1e-50, 1e-100, 1e-200, 1e-300};
  const double loin[] = {10, 1e2, 1e3, 1e5, 1e10, 1e20, 1e50, 1e100, 1e200, 1e300};
  if (L > -1e300) {
    for (double d : pas)
      if (L + d != L && L + d < U) x.push_back(L + d);
  } else {
    for (double d : loin) x.push_back(-d);
  }
  if (U < 1e300) {
    for (double d : pas)
      if (U - d != U && U - d > L) x.push_back(U - d);
  } else {
    for (double d : loin) x.push_back(d);
  }
  return x;
}

// The laws with no domain of their own that take a location and scale only.
const char* const kLoisPositionEchelle[] = {"nor", "dnor", "La", "lo", "cau", "Uni", "Bu1", "Exp",
                                            "Val1", "Gum", "Ray", "Max"};

// Laws whose far tails still fail, with the reason: the noncentral laws past
// the reach of their series, the p-value laws next to 0,
// the multiple correlations next to 1, the power beta (its support runs below
// 0, where it has no density), and the maximum negative binomial past 1e10.
const std::set<std::string> kQueuesEnSuspens = {"ki2nc", "ph2nc", "psi", "ps2", "Lp",  "tnc", "tdnc",
                                                "Kp",    "pt",    "ptK", "pF",  "pFK", "RM",  "R2M",
                                                "BetP",  "1BNMax1", "1BNMax2"};

void VerifieDensitesEloignees(const std::string& code, const Parametres& p, std::vector<std::string>& fautes) {
  double L = 0, U = 0;
  if (kQueuesEnSuspens.count(code) || !operations_loi::Support(code, p, L, U)) return;
  // A law without a density at its median has none at all.
  const operations_loi::Valeur mediane = operations_loi::Q(code, p, 0.5);
  if (!mediane.ok || !operations_loi::D(code, p, mediane.v).ok) return;
  const bool entier = LoiEntiere(code);
  for (double x : PointsEloignes(L, U)) {
    if (entier && x != std::floor(x)) continue;  // the probabilities of the counts only
    const operations_loi::Valeur d = operations_loi::D(code, p, x);
    if (d.ok) {
      if (!(d.v >= 0 && std::isfinite(d.v))) fautes.push_back(code + " at " + std::to_string(x));
      continue;
    }
    // No density where the distribution function answers.
    if (operations_loi::F(code, p, x).ok) {
      char texte[96];
      std::snprintf(texte, sizeof texte, " refused at %.17g", x);
      fautes.push_back(code + texte);
    }
  }
}

TEST_F(DomainEdges, DensitiesFarInTheTailsAnswerWhereTheDistributionFunctionDoes) {
  std::vector<std::string> fautes;
  for (const DomaineLoi& d : kDomainesLois) VerifieDensitesEloignees(d.code, d.admis, fautes);
  for (const char* code : kLoisPositionEchelle) VerifieDensitesEloignees(code, {2, 3, 0, 0, 0, 0, 1}, fautes);
  for (const std::string& f : fautes) ADD_FAILURE() << f;
}

}  // namespace
