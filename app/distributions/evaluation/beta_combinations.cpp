#include "app/distributions/evaluation/beta_combinations.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/special/double_exponential.h"
#include "app/distributions/special/integration_precision.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

struct Echec : std::runtime_error {
  Echec() : std::runtime_error("beta combination") {}
};

int64_t combinaisons = 0;

// The integration points G and the weights W of the second law.
struct GrilleSecondeLoi {
  std::vector<double> G, W;
};

// The law and the bounds a set was computed with, compared bit by bit.
struct CleGrille {
  std::string code;
  std::array<uint64_t, 9> bits{};
  int32_t n = 0;
  CleGrille(const std::string& c, const std::array<double, 9>& v, int32_t m) : code(c), n(m) {
    for (size_t i = 0; i < v.size(); ++i) bits[i] = std::bit_cast<uint64_t>(v[i]);
  }
  bool operator<(const CleGrille& o) const { return std::tie(code, bits, n) < std::tie(o.code, o.bits, o.n); }
};

// Points kept at most (32 MB), some thousand sets of 1601 points: enough for
// the laws of every count of a coverage table up to a few hundred trials; past
// it the sets start again.
constexpr size_t kPointsGardes = 2000000;

// Fills the four segments between the anchors g(0), g(n), g(2n), g(3n), g(4n).
void RemplitSegments(std::vector<double>& g, int32_t n) {
  for (int32_t U = 0; U < 4 * n; U += n) {
    const double pas = (g[U + n] - g[U]) * (1.0 / n);
    for (int32_t j = U + 1; j < U + n; ++j) g[j] = g[j - 1] + pas;
  }
}

// The anchor against the outer points and the inner quantiles q1 < q3.
template <class Mediane>
void PlaceAncre(std::vector<double>& g, int32_t n, double anchor, bool dehors, double q1, double q3, Mediane&& m) {
  if (dehors) g[2 * n] = m();
  else if (anchor < q1) {
    g[n] = anchor;
    g[2 * n] = q1;
  } else if (anchor > q3) {
    g[2 * n] = q3;
    g[3 * n] = anchor;
  }
}

double RepartitionCombinaisonIntegree(double x, const std::string& code, double a1, double b1, double location1,
                                      double scale1, const std::string& code2, double a2, double b2, double location2,
                                      double scale2, double mean2, double spread2, double anchor, double lower,
                                      double upper, int32_t n, double& lowerSum, double& upperSum, int16_t& err);

}  // namespace

int64_t NombreCombinaisonsBetas() { return combinaisons; }

double RepartitionCombinaisonBetas(int32_t n, const std::string& mode, const std::string& code, const std::string&,
                                   double x, double P1, double P2, double P3, double P4, double, double scale,
                                   double, int16_t& err) {
  err = 0;
  try {
    if (mode.empty()) {
      if (code != CodeBet) throw Echec();
      return RepartitionBeta(vb::Divide(x, scale), P1, P2, err);
    }
    ++combinaisons;
    const double mean2 = vb::Divide(P3, P3 + P4);
    const double anchor = P3 + P4 - 2 == 0 ? mean2 : vb::Divide(P3 - 1, P3 + P4 - 2);
    const double spread2 = vb::Sqr(vb::Divide(P3 * P4, vb::Checked((P3 + P4) * (P3 + P4) * (P3 + P4 + 1))));
    auto integrale = [&] {
      return RepartitionCombinaisonIntegree(x, code, P1, P2, 0, 1, std::string(CodeBet), P3, P4, 0, 1, mean2,
                                            spread2, anchor, 0, 1, n, PrecisionInfRepartition,
                                            PrecisionSupRepartition, err);
    };
    if (code != Codebbd) return integrale();
    if (P1 == 0) {
      if (P3 == 0) return x > 0 ? 1.0 : 0.0;
      if (P4 == 0) return 1.0;
      return Complement(RepartitionBeta(-x, P3, P4, err));
    }
    if (P2 == 0) {
      if (P3 == 0) return 0.0;
      return Complement(RepartitionBeta(1 - x, P3, P4, err));
    }
    if (P3 == 0) return RepartitionBeta(x, P1, P2, err);
    // X2 is the point 1: X1 - 1 <= x.
    if (P4 == 0) return RepartitionBeta(1 + x, P1, P2, err);
    return integrale();
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}

namespace {

// F(x) = E[F1(h(x, X2))] for X1 = Beta(a1, b1) and X2 = code2 (a2, b2): the mean
// of the lower and upper sums, which go to lowerSum and upperSum.
double RepartitionCombinaisonIntegree(double x, const std::string& code, double a1, double b1, double location1,
                                      double scale1, const std::string& code2, double a2, double b2,
                                      double location2, double scale2, double mean2, double spread2, double anchor,
                                      double lower, double upper, int32_t n, double& lowerSum, double& upperSum,
                                      int16_t& err) {
  try {
    if (n < 1 || n > 1000000) throw Echec();
    const std::string vide;
    auto Q2 = [&](double p, double loc, double sc) {
      const ResultatLoi q = QuantileParRecherche({.n = n,
                                                  .code = code2,
                                                  .lower = lower,
                                                  .upper = upper,
                                                  .mean = mean2,
                                                  .spread = spread2,
                                                  .P1 = a2,
                                                  .P2 = b2,
                                                  .location = loc,
                                                  .scale = sc,
                                                  .accuracy = 0.001},
                                                 p);
      if (q.statut != 0) throw Echec();
      return q.valeur;
    };
    auto F = [&](const std::string& c, double t, double a, double b, double loc, double sc) {
      int16_t e = 0;
      const double v = RepartitionCombinaisonBetas(0, vide, c, vide, t, a, b, 0, 0, loc, sc, 1e-10, e);
      if (e != 0) throw Echec();
      return v;
    };
    const int32_t N = 4 * n;
    // The points and weights of X2 do not depend on x: a quantile search asks
    // for F at a score of x with the same law, a coverage table for the same
    // second law at every count of the first group, and each set costs some
    // thousands of beta functions. They are kept per thread.
    thread_local std::map<CleGrille, GrilleSecondeLoi> grilles;
    thread_local size_t points = 0;
    const CleGrille cle(code2, {a2, b2, location2, scale2, mean2, spread2, anchor, lower, upper}, n);
    auto trouvee = grilles.find(cle);
    if (trouvee == grilles.end()) {
      GrilleSecondeLoi nouvelle;
      std::vector<double>& G = nouvelle.G;
      std::vector<double>& W = nouvelle.W;
      G.assign(size_t(N) + 1, 0);
      W.assign(size_t(N) + 1, 0);
      G[0] = Q2(1e-8, location2, scale2);
      G[n] = Q2(0.1, location2, scale2);
      G[2 * n] = anchor;
      G[3 * n] = Q2(0.9, location2, scale2);
      G[N] = Q2(0.99999999, location2, scale2);
      PlaceAncre(G, n, anchor, anchor <= G[0] || anchor >= G[N], G[n], G[3 * n], [&] { return Q2(0.5, 0, 1); });
      RemplitSegments(G, n);
      double precedent = 0;
      for (int32_t j = 1; j <= N; ++j) {
        const double Fj = F(code2, G[j], a2, b2, location2, scale2);
        W[j] = Fj - precedent;
        precedent = Fj;
      }
      if (points + size_t(N) + 1 > kPointsGardes) grilles.clear(), points = 0;
      points += size_t(N) + 1;
      trouvee = grilles.emplace(cle, std::move(nouvelle)).first;
    }
    const GrilleSecondeLoi& grille = trouvee->second;
    const std::vector<double>& G = grille.G;
    const std::vector<double>& W = grille.W;
    std::vector<double> V(size_t(N) + 1);
    for (int32_t j = 0; j <= N; ++j) {
      const double m = G[j];
      double t;
      if (code == Codebbd) t = m + x;
      else if (code == Codebbr) t = m * x;
      else if (code == Codebbo) t = m < 1 ? vb::Divide(m * x, m * x + 1 - m) : 1.0;
      else throw Echec();
      V[j] = F(std::string(CodeBet), std::min(std::max(vb::Checked(t), 0.0), 1.0), a1, b1, location1, scale1);
    }
    double bas = 0, haut = 0;
    for (int32_t i = 1; i <= N; ++i) {
      haut += V[i] * W[i];
      bas += V[i - 1] * W[i];
    }
    lowerSum = bas;
    upperSum = haut;
    return vb::Checked((bas + haut) * 0.5);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

}  // namespace

namespace {

double Recherche(const DemandeQuantileCombinaison& demande, double p, int16_t& err) {
  const auto& [n, mode, code, lower, upper, mean, spread, P1, P2, P3, P4, location, scale, accuracy] = demande;
  int16_t lowerOpen = 0, upperOpen = 0;
  try {
    double tol = std::min(accuracy / 10, 1e-5);
    if (!(p >= 0 && p <= 1) || !(tol < 1)) throw Echec();
    if (!(p > tol && (p < 1 - tol || tol <= 1e-13))) tol = 1e-13;
    if (lower <= -1e100) lowerOpen = -1;
    if (upper >= 1e100) upperOpen = -1;
    if (p <= tol) {
      if (lowerOpen == -1) throw Echec();
      return lower;
    }
    if (p >= 1 - tol) {
      if (upperOpen == -1) throw Echec();
      return upper;
    }
    const std::string vide;
    bool echoue = false;
    auto F = [&](double x) {
      int16_t e = 0;
      const double v = RepartitionCombinaisonBetas(n, mode, code, vide, x, P1, P2, P3, P4, location, scale, accuracy, e);
      echoue = e < 0;
      return v;
    };
    auto Fsur = [&](double x) {
      const double v = F(x);
      if (echoue) throw Echec();
      return v;
    };
    const double s = vb::Sqr(spread);
    const double q = p > 0.5 ? 1 - p : p;
    const double t = std::sqrt(std::log(1 / (q * q)));
    double z = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) / (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
    if (p <= 0.5) z = -z;
    const double start = std::clamp(vb::Checked(mean + z * s), lower, std::max(lower, upper));
    const double F0 = Fsur(start);
    if (std::fabs(p - F0) <= tol) return start;
    // Stage e steps by the larger of (10·s)^e and s·10^e: (10·s)^e alone
    // shrinks when s < 0.1 and could never bracket.
    auto pas = [s](int e) { return e == 0 ? s : std::max(std::pow(10 * s, e), s * std::pow(10.0, e)); };
    double lo, Flo, hi, Fhi;
    if (p < F0) {
      hi = start;
      Fhi = F0;
      const double Fl = F(lower);
      if (!echoue && std::fabs(p - Fl) <= tol) return lower;
      if (!echoue && Fl != 0 && lowerOpen != -1) {
        lo = lower;
        Flo = Fl;
      } else {
        double x = mean;
        bool trouve = false;
        for (int e = 0; e <= 11 && !trouve; ++e) {
          for (int i = 0; i < 201 && !trouve; ++i) {
            x = vb::Checked(x - pas(e));
            const double Fx = F(x);
            if (echoue) {
              if (lowerOpen == -1) throw Echec();
              lo = lower;
              Flo = 0;
              trouve = true;
            } else if (std::fabs(p - Fx) <= tol) {
              return x;
            } else if (Fx <= p) {
              lo = x;
              Flo = Fx;
              trouve = true;
            }
          }
        }
        if (!trouve) throw Echec();
      }
    } else {
      lo = start;
      Flo = F0;
      if (upperOpen != -1) {
        hi = upper;
        Fhi = 1;
      } else {
        double x = mean;
        bool trouve = false;
        for (int e = 0; e <= 11 && !trouve; ++e) {
          for (int i = 0; i < 201 && !trouve; ++i) {
            x = vb::Checked(x + pas(e));
            const double Fx = Fsur(x);
            if (std::fabs(p - Fx) <= tol) return x;
            if (Fx > p) {
              hi = x;
              Fhi = Fx;
              trouve = true;
            }
          }
        }
        if (!trouve) throw Echec();
      }
    }
    auto essai = [&](double x) {
      const double Fx = Fsur(x);
      if (std::fabs(p - Fx) <= tol) return true;
      if (Fx <= p) {
        lo = x;
        Flo = Fx;
      } else {
        hi = x;
        Fhi = Fx;
      }
      return false;
    };
    for (int round = 0; round < 100; ++round) {
      const double xf = vb::Checked(lo + (p - Flo) * vb::Divide(hi - lo, Fhi - Flo));
      if (essai(xf)) return xf;
      const double xb = (lo + hi) / 2;
      if (essai(xb)) return xb;
    }
  } catch (const std::exception&) {
  }
  err = -1;
  return 1e300;
}

}  // namespace

ResultatLoi QuantileParRecherche(const DemandeQuantileCombinaison& demande, double p) {
  ResultatLoi r;
  r.valeur = Recherche(demande, p, r.statut);
  return r;
}

namespace {

// ln of the Beta(a, b) density at the point u with 1 - u = v, both given.
double LnDensiteBeta(double u, double v, double a, double b, double lnB) {
  return (a - 1) * std::log(u) + (b - 1) * std::log(v) - lnB;
}

// The modes, where the factors of an integrand peak: the ends of the pieces
// the rule integrates, so that a sharp peak falls on the crowded ends.
void Coupe(std::vector<double>& bornes, double y) {
  if (std::isfinite(y) && bornes.front() < y && y < bornes.back()) bornes.push_back(y);
}

double ModeBeta(double a, double b) { return a > 1 && b > 1 ? (a - 1) / (a + b - 2) : NAN; }

}  // namespace

// The density at x of X1 - X2, X1 / X2 or the odds ratio of X1 to X2, X1 ~
// Beta(P1, P2) and X2 ~ Beta(P3, P4) independent: E[k(x, X2)], the kernel k
// of each code against the density of X2, integrated over the support of the
// kernel. Each factor is taken from the distances to the ends of the range,
// without the cancellation of 1 - y.
double DensiteCombinaisonBetas(const std::string& code, double x, double P1, double P2, double P3, double P4,
                               int16_t& err) {
  try {
    if (!(P1 > 0 && P2 > 0 && P3 > 0 && P4 > 0) || std::isnan(x)) throw Echec();
    const double lnB1 = -MoinsLnBeta(P1, P2), lnB2 = -MoinsLnBeta(P3, P4);
    std::vector<double> bornes;
    std::function<double(double, double, double)> k;  // at y, y - lower, upper - y
    double lower, upper;
    if (code == Codebbd) {
      if (!(x > -1 && x < 1)) return 0;
      lower = std::max(0.0, -x);
      upper = std::min(1.0, 1 - x);
      // X1 = x + y and X2 = y, each with its complement, from the distances.
      k = [&](double y, double dA, double dB) {
        const double u1 = x >= 0 ? x + dA : dA, v1 = x >= 0 ? dB : dB - x;
        const double u2 = x >= 0 ? dA : y, v2 = x >= 0 ? x + dB : dB;
        return std::exp(LnDensiteBeta(u1, v1, P1, P2, lnB1) + LnDensiteBeta(u2, v2, P3, P4, lnB2));
      };
      bornes = {lower, upper};
      Coupe(bornes, ModeBeta(P3, P4));
      Coupe(bornes, ModeBeta(P1, P2) - x);
    } else if (code == Codebbr) {
      if (!(x > 0) || std::isinf(x)) return 0;
      lower = 0;
      upper = std::min(1.0, 1 / x);
      // X1 = x y, with the Jacobian y.
      k = [&](double, double dA, double dB) {
        const double v1 = x <= 1 ? (1 - x) + x * dB : x * dB, v2 = x <= 1 ? dB : (1 - 1 / x) + dB;
        return dA * std::exp(LnDensiteBeta(x * dA, v1, P1, P2, lnB1) + LnDensiteBeta(dA, v2, P3, P4, lnB2));
      };
      bornes = {lower, upper};
      Coupe(bornes, ModeBeta(P3, P4));
      Coupe(bornes, ModeBeta(P1, P2) / x);
    } else if (code == Codebbo) {
      if (!(x > 0) || std::isinf(x)) return 0;
      lower = 0;
      upper = 1;
      // The odds o2 = y/(1 - y) of X2 and o1 = x o2 of X1, whose beta-prime
      // density o1^(P1 - 1) (1 + o1)^(-P1 - P2)/B carries the Jacobian o2.
      k = [&](double, double dA, double dB) {
        const double o2 = dA / dB, o1 = x * o2;
        const double ln1 = (P1 - 1) * std::log(o1) - (P1 + P2) * std::log1p(o1) - lnB1;
        return o2 * std::exp(ln1 + LnDensiteBeta(dA, dB, P3, P4, lnB2));
      };
      bornes = {lower, upper};
      Coupe(bornes, ModeBeta(P3, P4));
      if (P1 > 1) {
        const double o2 = (P1 - 1) / (P2 + 1) / x;
        Coupe(bornes, o2 / (1 + o2));
      }
    } else {
      throw Echec();
    }
    std::sort(bornes.begin(), bornes.end());
    double S = 0;
    for (size_t i = 0; i + 1 < bornes.size(); ++i) {
      const double a = bornes[i], b = bornes[i + 1], depuisBas = a - lower, versHaut = upper - b;
      S += IntegreDoubleExponentielle(
          a, b, [&](double y, double dA, double dB) { return k(y, depuisBas + dA, versHaut + dB); });
    }
    return vb::Checked(S);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

namespace {

// P(X <= x), or P(X > x) when superieure, for X = h(X1, X2) of the code, h
// increasing in X2 = y: X1's tail at t = h(x, y) against the density of X2 by
// the double-exponential rule over the range (lo, hi) where 0 < t < 1, plus
// X2's mass beyond it (t >= 1 above hi, t <= 0 below lo). t, 1 - t, y and 1 -
// y come from the distances to the ends of the range, so that neither tail is
// a difference of values near 1. A failed beta ratio is a run-time error.
double QueueDirecteCombinaison(std::string_view code, double x, double a1, double b1, double a2, double b2,
                               bool superieure) {
  const double lnB2 = -MoinsLnBeta(a2, b2);
  auto beta = [](double t, double a, double b) {
    int16_t e = 0;
    // x·(1/x) and its like may round just past 1.
    const double v = RepartitionBeta(std::clamp(t, 0.0, 1.0), a, b, e);
    if (e != 0 || !(v >= 0)) throw Echec();
    return v;
  };
  // t and 1 - t, y and 1 - y at the distances dA = y - lo and dB = hi - y.
  std::function<void(double, double, double&, double&, double&, double&)> point;
  double lo = 0, hi = 1, bas = 0, haut = 0, yMoyen = NAN;
  const double m1 = a1 / (a1 + b1);
  if (code == Codebbd) {
    if (!(x > -1)) return superieure ? 1 : 0;
    if (!(x < 1)) return superieure ? 0 : 1;
    if (x >= 0) {
      hi = 1 - x;
      haut = beta(x, b2, a2);
      point = [x](double dA, double dB, double& t, double& ct, double& y, double& cy) {
        t = x + dA, ct = dB, y = dA, cy = x + dB;
      };
    } else {
      lo = -x;
      bas = beta(-x, a2, b2);
      point = [x](double dA, double dB, double& t, double& ct, double& y, double& cy) {
        t = dA, ct = dB - x, y = -x + dA, cy = dB;
      };
    }
    yMoyen = m1 - x;
  } else if (code == Codebbr) {
    if (!(x > 0)) return superieure ? 1 : 0;
    if (std::isinf(x)) return superieure ? 0 : 1;
    if (x <= 1) {
      point = [x](double dA, double dB, double& t, double& ct, double& y, double& cy) {
        t = x * dA, ct = (1 - x) + x * dB, y = dA, cy = dB;
      };
    } else {
      hi = 1 / x;
      haut = beta((x - 1) / x, b2, a2);
      point = [x](double dA, double dB, double& t, double& ct, double& y, double& cy) {
        t = x * dA, ct = x * dB, y = dA, cy = (x - 1) / x + dB;
      };
    }
    yMoyen = m1 / x;
  } else if (code == Codebbo) {
    if (!(x > 0)) return superieure ? 1 : 0;
    if (std::isinf(x)) return superieure ? 0 : 1;
    point = [x](double dA, double dB, double& t, double& ct, double& y, double& cy) {
      t = x * dA / (x * dA + dB), ct = dB / (x * dA + dB), y = dA, cy = dB;
    };
    yMoyen = m1 / (m1 + x * (1 - m1));
  } else {
    throw Echec();
  }
  std::vector<double> bornes = {lo, hi};
  Coupe(bornes, ModeBeta(a2, b2));
  Coupe(bornes, yMoyen);
  // Where the odds of X2 times x equal 1 - y: X1's tail turns there when x is far out.
  if (code == Codebbo) Coupe(bornes, 1 / (1 + x));
  std::sort(bornes.begin(), bornes.end());
  double S = 0;
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    const double a = bornes[i], b = bornes[i + 1], depuisBas = a - lo, versHaut = hi - b;
    S += IntegreDoubleExponentielle(
        a, b,
        [&](double, double dA, double dB) {
          double t, ct, y, cy;
          point(depuisBas + dA, versHaut + dB, t, ct, y, cy);
          const double queue = superieure ? beta(ct, b1, a1) : beta(t, a1, b1);
          return queue == 0 ? 0.0 : queue * std::exp(LnDensiteBeta(y, cy, a2, b2, lnB2));
        },
        1e-12);
  }
  return vb::Checked(S + (superieure ? bas : haut));
}

}  // namespace

int16_t RacinesTrinomeTolerance(double a, double b, double c, double& r1, double& r2) {
  double d = b * b - 4 * a * c;
  if (std::fabs(d) <= 1e-14) d = 0;
  else if (d < -1e-14) return -1;
  r1 = vb::Divide(-b - std::sqrt(d), 2 * a);
  r2 = vb::Divide(-b + std::sqrt(d), 2 * a);
  return 0;
}

namespace {

// Two Beta variables combined: up to five tries, the accuracy ten times larger
// at each, until one succeeds or the accuracy reaches 1e-4.
double CombinaisonBetas(std::string_view code, ComposanteRepartition& c, int16_t& e) {
  double F = 0;
  for (int k = 0; k < 5; ++k) {
    const double a = std::pow(10.0, k) * c.acc;
    e = 0;
    F = RepartitionCombinaisonBetas(*c.nombrePas, "i", std::string(code), "", c.z, c.P1, c.P2, c.P3, c.P4, 0, 1, a, e);
    if (e == 0 || a >= 0.0001) break;
  }
  return F;
}

// The grid's sums keep an absolute accuracy (some 1e-7, whatever the
// accuracy asked) and miss the mass of X2 beyond its quantiles 1e-8 and 1 -
// 1e-8: the smaller tail is computed directly and the other taken as its
// complement, also where the grid fails (shapes below 1 make its quantiles
// fail). The grid still runs, with its tries, for the bounds of its sums that
// it leaves in the two precision terms for the caller.
double QueueCombinaison(std::string_view code, ComposanteRepartition& c, bool superieure, int16_t& e) {
  int16_t eGrille = 0;
  CombinaisonBetas(code, c, eGrille);
  auto directe = [&](bool haut, int16_t& ed) {
    return SousPiege(ed, -1, -1.0, [&] { return QueueDirecteCombinaison(code, c.z, c.P1, c.P2, c.P3, c.P4, haut); });
  };
  int16_t eQ = 0, eR = 0;
  const double Q = directe(superieure, eQ);
  if (eQ == 0 && Q <= 0.5) return Q;
  const double R = eQ == 0 ? directe(!superieure, eR) : -1.0;
  if (eQ != 0 || eR != 0) {
    e = -1;
    return -1.0;
  }
  return 1 - R;
}

void Momentsbbd(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  MomentsBeta(p1, p2, 1, E, fE);
  MomentsBeta(p3, p4, 1, F, fF);
  const double e[5] = {1, E[1], E[2], E[3], E[4]}, g[5] = {1, F[1], F[2], F[3], F[4]};
  for (int i = 1; i <= 4; ++i) {
    if (fE[i] != statut_loi::Succes || fF[i] != statut_loi::Succes) break;
    double s = 0, binom = 1;
    for (int j = 0; j <= i; ++j) {
      s += binom * e[i - j] * g[j] * (j % 2 ? -1 : 1);
      binom = binom * (i - j) / (j + 1);
    }
    L.Brut(i, s);
  }
}

void Momentsbbo(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  std::array<double, 5> E{}, F{};
  std::array<int16_t, 5> fE{}, fF{};
  MomentsF(2 * p1, 2 * p2, vb::Divide(p1, p2), E, fE);
  MomentsF(2 * p4, 2 * p3, vb::Divide(p4, p3), F, fF);
  ProduitsMoments(L, E, fE, F, fF, 3);
}

void Momentsbbr(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4;
  const double S1 = p1 + p2, S2 = p3 + p4;
  // E[B^-k] of the denominator's Beta(p3, p4) needs p3 > k.
  const int n = OrdresExistants(p3, 1, 3);
  if (n == 0) return;
  const double mo = vb::Divide(p1, S1) * vb::Divide(S2 - 1, p3 - 1);
  const double E2 = n < 2 ? 0 : vb::Divide(p1 + 1, S1 + 1) * vb::Divide(S2 - 2, p3 - 2) * mo;
  const double E3 = n < 3 ? 0 : vb::Divide(p1 + 2, S1 + 2) * vb::Divide(S2 - 3, p3 - 3) * E2;
  L.Central(mo, E2 - mo * mo, E3 - 3 * mo * E2 + 2 * mo * mo * mo, 0, n);
}

double Tiragebbd(TirageFamille& t) {
  return DeuxBetas(t, [](double b1, double b2) { return b1 - b2; });
}

double Tiragebbr(TirageFamille& t) {
  return DeuxBetas(t, [](double b1, double b2) { return vb::Divide(b1, b2); });
}

double Tiragebbo(TirageFamille& t) {
  return DeuxBetas(t, [](double b1, double b2) { return vb::Divide(vb::Divide(b1, 1 - b1), vb::Divide(b2, 1 - b2)); });
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesCombinaisonsBetas() {
  static const Famille kFamilles[] = {
      {.code = Codebbd,
       .courbe = {.diviseurDensite = 2, .diviseurRepartition = 2},
       .etendue = {.quantileIntegre = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueCombinaison(Codebbd, c, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueCombinaison(Codebbd, c, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteCombinaisonBetas(std::string(Codebbd), v, c.P1, c.P2, c.P3, c.P4, e);
           },
       .borneInf = BorneMoinsUnUn,
       .borneSup = BorneMoinsUnUn,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 > 0 && P2 > 0 && P3 > 0 && P4 > 0; },
       .notation = [](ValeursNotation& v) { return NotationDeuxBetas(v, " - "); },
       .noms = {"Bêta-Bêta: différence", "Beta-Beta: difference"},
       .moments = Momentsbbd,
       .tirage = Tiragebbd},
      {.code = Codebbr,
       .courbe = {.diviseurDensite = 2, .diviseurRepartition = 2},
       .etendue = {.quantileIntegre = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueCombinaison(Codebbr, c, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueCombinaison(Codebbr, c, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteCombinaisonBetas(std::string(Codebbr), v, c.P1, c.P2, c.P3, c.P4, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 > 0 && P2 > 0 && P3 > 0 && P4 > 0; },
       .notation = [](ValeursNotation& v) { return NotationDeuxBetas(v, " / "); },
       .noms = {"Bêta/Bêta: rapport", "Beta/Beta: ratio"},
       .moments = Momentsbbr,
       .tirage = Tiragebbr},
      {.code = Codebbo,
       .courbe = {.diviseurDensite = 2, .diviseurRepartition = 2},
       .etendue = {.quantileIntegre = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueCombinaison(Codebbo, c, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueCombinaison(Codebbo, c, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteCombinaisonBetas(std::string(Codebbo), v, c.P1, c.P2, c.P3, c.P4, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments =
           [](double P1, double P2, double P3, double P4, double) { return P1 > 0 && P2 > 0 && P3 > 0 && P4 > 0; },
       .notation =
           [](ValeursNotation& v) {
             return v.fixe(vb::Divide(v.a[1], v.a[2])) + "F{" + v.court(2 * v.a[1]) + "," + v.court(2 * v.a[2]) +
                    "# / " + v.fixe(vb::Divide(v.a[3], v.a[4])) + "F{" + v.court(2 * v.a[3]) + "," +
                    v.court(2 * v.a[4]);
           },
       .noms = {"Bêta/Bêta: odds-ratios", "Beta/Beta: odds-ratios"},
       .moments = Momentsbbo,
       .tirage = Tiragebbo},
  };
  return kFamilles;
}
