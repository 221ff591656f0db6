#include "app/distributions/evaluation/implication_distribution.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/special/distribution_hooks.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/special/integration_precision.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

struct Echec : std::runtime_error {
  Echec() : std::runtime_error("implication grid") {}
};

double Quantile(double p, double alpha, double beta, double accuracy, int16_t& e) {
  e = 0;
  return QuantileDistribution(0, std::string(CodeBet), 0, 0, 1, p, alpha, beta, 0, 0, 0, 0, 1, accuracy, e);
}

double QuantileSur(double p, double alpha, double beta, double accuracy) {
  int16_t e = 0;
  const double q = Quantile(p, alpha, beta, accuracy, e);
  if (e != 0) throw Echec();
  return q;
}

// The quantile grid g(0 .. 4n) of Beta(alpha, beta) and its cell masses
// m(1 .. 4n); the mass below g(0) goes to the first cell, the mass above
// g(4n) is left out.
void ConstruitGrille(double alpha, double beta, int32_t n, double a, std::vector<double>& g, std::vector<double>& m) {
  const int32_t N = 4 * n;
  g.assign(N + 1, 0.0);
  m.assign(N + 1, 0.0);
  const double somme = alpha + beta - 2;
  const double mode = somme == 0 ? vb::Divide(alpha, alpha + beta) : vb::Divide(alpha - 1, somme);
  int16_t e = 0;
  g[0] = Quantile(a / 100, alpha, beta, a / 100, e);
  if (e != 0 || g[0] == 0) g[0] = 1e-50;
  const double q1 = QuantileSur(0.1, alpha, beta, 0.001);
  const double q9 = QuantileSur(0.9, alpha, beta, 0.001);
  g[n] = q1;
  g[2 * n] = mode;
  g[3 * n] = q9;
  g[N] = Quantile(1 - a / 100, alpha, std::min(beta, 10000.0), a / 100, e);
  if (e != 0) g[N] = 1;
  if (g[0] < mode && mode < g[N]) {
    if (mode < q1) {
      g[n] = mode;
      g[2 * n] = q1;
    } else if (mode > q9) {
      g[2 * n] = q9;
      g[3 * n] = mode;
    }
  } else {
    g[2 * n] = QuantileSur(0.5, alpha, beta, 0.001);
  }
  for (int k = 0; k < 4; ++k) {
    const double pas = (g[(k + 1) * n] - g[k * n]) / n;
    for (int32_t i = 1; i < n; ++i) g[k * n + i] = g[k * n + i - 1] + pas;
  }
  double precedent = 0;
  for (int32_t j = 1; j <= N; ++j) {
    int16_t f = 0;
    const double F = RepartitionDistribution(std::string(CodeBet), 0, 0, 1, g[j], alpha, beta, 0, 0, 0, 0, 1, 1e-10, f);
    if (f != 0) throw Echec();
    m[j] = F - precedent;
    precedent = F;
  }
}

}  // namespace

double RepartitionImplication(double x, double P1, double P2, double P3, double P4, int32_t& n, double a,
                              double& lower, double& upper, int16_t& err) {
  if (x >= 1) return 1;
  if (n < 10) n = 10;
  GroupeImplication& c = CacheRepartition.implication;
  try {
    if (!(c.valide && c.P1 == P1 && c.P2 == P2 && c.P3 == P3 && c.P4 == P4 && c.n == n && c.a == a)) {
      c.valide = false;
      ++c.constructions;
      ConstruitGrille(P3, P2 + P4, n, a, c.u, c.mu);
      ConstruitGrille(P1, P2 + P3 + P4, n, a, c.v, c.mv);
      c.P1 = P1; c.P2 = P2; c.P3 = P3; c.P4 = P4; c.n = n; c.a = a;
      c.valide = true;
    }
    const int32_t N = 4 * n;
    std::vector<double> G(static_cast<size_t>(N + 1) * (N + 1));
    auto at = [&](int32_t i, int32_t j) -> double& { return G[static_cast<size_t>(i) * (N + 1) + j]; };
    for (int32_t i = 0; i <= N; ++i) {
      const double u = c.u[i];
      for (int32_t j = 0; j <= N; ++j) {
        const double v = c.v[j];
        double y = vb::Checked((vb::Divide(1.0, vb::Checked(((1 - v) * u + v) * (1 - x))) - 1) *
                               vb::Divide(v, vb::Checked((1 - v) * (1 - u))));
        y = std::clamp(y, 0.0, 1.0);
        at(i, j) = RepartitionBeta(y, P2, P4, err);
        if (err != 0) throw Echec();
      }
    }
    lower = upper = 0;
    double S = 0;
    for (int32_t i = 1; i <= N; ++i) {
      for (int32_t j = 1; j <= N; ++j) {
        const double g00 = at(i - 1, j - 1), g01 = at(i - 1, j), g10 = at(i, j - 1), g11 = at(i, j);
        const double w = c.mu[i] * c.mv[j];
        S += w * (g00 + g01 + g10 + g11) / 4;
        lower += w * std::min({g00, g01, g10, g11});
        upper += w * std::max({g00, g01, g10, g11});
      }
    }
    if (upper >= lower) return vb::Checked(S);
    AfficheMessageNumeroDistributions(11, 22, "", "");
  } catch (const std::exception&) {
  }
  err = -1;
  return -1;
}

namespace {

void Momentsimp(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  const double S = p1 + p2 + p3 + p4;
  const double f1 = vb::Divide(p1, S), f2 = vb::Divide(p2, S), f3 = vb::Divide(p3, S), f4 = vb::Divide(p4, S);
  const double mo = 1 - vb::Divide(f2, (f2 + f1) * (f2 + f4));
  const double v =
      vb::Divide(vb::Divide(f2 * (f2 * (f2 * f3 - f1 * f4) + f1 * f4), std::pow((f1 + f2) * (f2 + f4), 3)), S);
  L.Central(mo, v != 0 ? std::min(v, (1 - mo) * (1 - mo)) : 0.01, 0, 0, 2);
}

double Tirageimp(TirageFamille& t) {
  const double b1 = t.B(t.P[2], t.P[4]);
  const double b2 = t.B(t.P[3], t.P[2] + t.P[4]);
  const double b3 = t.B(t.P[1], t.P[2] + t.P[3] + t.P[4]);
  return 1 - vb::Divide(b3, (b3 + (1 - b2) * b1 * (1 - b3)) * (b3 + b2 * (1 - b3)));
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesImplication() {
  static const Famille kFamilles[] = {
      {.code = Codeimp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionImplication(c.z, c.P1, c.P2, c.P3, c.P4, *c.nombrePas, c.acc, PrecisionInfRepartition,
                                           PrecisionSupRepartition, e);
           },
       .absence = AbsenceDensite::Silencieuse,
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupFixeeUn,
       .notation =
           [](ValeursNotation& v) {
             return "Dirichlet(" + v.s[1] + "," + v.s[2] + "," + v.s[3] + "," + v.s[4] + ")";
           },
       .moments = Momentsimp,
       .tirage = Tirageimp},
  };
  return kFamilles;
}
