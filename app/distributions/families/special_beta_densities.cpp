#include "app/distributions/families/special_beta_densities.h"

#include <array>
#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/beta_binomial.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/special/simpson_rule.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

struct Groupe {
  int16_t n, k;
};
constexpr std::array<Groupe, 5> kGroupes = {{{80, 3}, {84, 6}, {40, 2}, {181, 20}, {17, 0}}};

// T(j, m) = ln P(BetaBin(k_j, n_j - k_j + 1; n_j) = m), which depends on the data
// alone: built at the first call that succeeds, then kept.
const std::array<std::vector<double>, 5>& TableSpeciale(int16_t& err) {
  static std::array<std::vector<double>, 5> table;
  static bool built = false;
  if (!built) {
    std::array<std::vector<double>, 5> t;
    for (size_t j = 0; j < kGroupes.size(); ++j) {
      const Groupe g = kGroupes[j];
      for (int m = 0; m <= g.n; ++m) t[j].push_back(LogDensiteBetaBinomiale(m, g.k, g.n - g.k + 1.0, g.n, err));
    }
    table = std::move(t);
    built = true;
  }
  return table;
}

}  // namespace

double DensiteBetaSpeciale(double x, int16_t& err) {
  if (x == 0.0 || x == 1.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const auto& T = TableSpeciale(err);
    double product = 1.0;
    for (size_t j = 0; j < kGroupes.size(); ++j) {
      double sum = 0.0;
      for (int m = 0; m <= kGroupes[j].n; ++m) sum += vb::Exp(LogDensiteBinomiale(m, x, kGroupes[j].n, err) + T[j][m]);
      product *= sum;
    }
    return product;
  });
}

double DensiteBetaSpeciale1(double x, double /*a*/, double /*b*/, int16_t& err) {
  if (x == 0.0 || x == 1.0) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    std::vector<double> y(1001);  // y(1 .. 1000)
    const double psi = Digamma(x);
    for (int i = 1; i <= 1000; ++i) {
      const double w = i * 0.2 / 1000.0;
      double P = 1.0;
      for (const Groupe g : kGroupes) P *= vb::Exp(LogDensiteBetaBinomiale(g.k, w * x, (1.0 - w) * x, g.n, err));
      const double J = vb::Sqr(std::fabs((Digamma(w * x) - psi) * (Digamma((1.0 - w) * x) - psi) - psi * psi));
      y[static_cast<size_t>(i)] = P * J;
    }
    return IntegreSimpsonTableau(1.0, 1000.0, 999, y, err);
  });
}

namespace {

// The support of the special beta laws is given with their first component.
void BorneInfBetaSpeciale(const ComposanteBorne& r) { r.fixe(r.param1->at(1)); }
void BorneSupBetaSpeciale(const ComposanteBorne& r) { r.fixe(r.param2->at(1)); }

// The fixed groups of "BetS2$": successes and failures of five studies each.
double MoyenneBetas(TirageFamille& t, const double (&succes)[5], const double (&echecs)[5]) {
  double somme = 0;
  for (int i = 0; i < 5; ++i) somme += t.B(succes[i] + 0.5, echecs[i] + 0.5);
  return somme / 5;
}

double TirageBetS2Dollar(TirageFamille& t) {
  const double m1 = MoyenneBetas(t, {3, 5, 4, 7, 0}, {77, 87, 38, 178, 16});
  const double m2 = MoyenneBetas(t, {3, 6, 2, 20, 0}, {77, 78, 38, 161, 17});
  return vb::Divide(vb::Divide(m2, 1 - m2), vb::Divide(m1, 1 - m1));
}

}  // namespace

// The records of the laws of this file. None has a distribution function: the
// first two are known through their densities alone (they have no draw
// either), the third through its draws alone; F, its curves and the quantile
// by code fail for all three.
std::span<const Famille> FamillesBetaSpeciales() {
  static const Famille kFamilles[] = {
      {.code = CodeBetSDollar,
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteBetaSpeciale(v, e);
           },
       .borneInf = BorneInfBetaSpeciale,
       .borneSup = BorneSupBetaSpeciale,
       .notation = [](ValeursNotation&) { return std::string("S-¤b (V&K)"); },
       .noms = {"Bêta - Spéciale (V&K)", "Special - Beta (V&K)"}},
      {.code = CodeBetS1Dollar,
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaSpeciale1(v, c.P1, c.P2, e);
           },
       .borneInf = BorneInfBetaSpeciale,
       .borneSup = BorneSupBetaSpeciale,
       .notation = [](ValeursNotation&) { return std::string("S-¤b1 (| ¤n)"); },
       .noms = {"Bêta - Spéciale 1 (| nu)", "Special - Beta 1 ( | nu)"},
       .parametres = {.cinquieme = Partout("nu")}},
      {.code = CodeBetS2Dollar,
       .densite = DensiteEchec,
       .borneInf = BorneInfBetaSpeciale,
       .borneSup = BorneSupBetaSpeciale,
       .notation = [](ValeursNotation&) { return std::string("S-¤b2 (simulation)"); },
       .noms = {"Bêta - Spéciale 2 (simulation)", "Special - Beta 2 (simulation)"},
       .tirage = TirageBetS2Dollar,
       .parTirages = true},
  };
  return kFamilles;
}
