#include "app/distributions/evaluation/noncentral_chi_square.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/evaluation/chi_square_mixtures.h"
#include "app/distributions/evaluation/distribution_moments.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/evaluation/noncentral_beta.h"
#include "app/distributions/evaluation/noncentral_cascade.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using namespace noncentrees;
using vb::Divide;

double RepartitionKDeux(double x, double n1, double& n2, double& n3, double rho, double& precision, int16_t& err) {
  if (n2 >= 1e10) n2 = 1e10;
  if (n3 >= 1e10) n3 = 1e10;
  BornePrecision(precision);
  if (rho < 0 || n1 <= 0 || n2 <= 0 || n3 <= 0) {
    err = -1;
    return 0;
  }
  if (x < 1e-14) return 0;
  try {
    if (n2 >= 1e10 && n3 >= 1e10) return RepartitionPsiDeux(x, n1, 1e100, rho, precision, err);
    const MomentsLoi k2 = MomentsDe("K2", n1, n2, n3, 0, rho);
    // The cut-offs at 20 and 200 standard deviations need a variance, which
    // the law has for n3 > 4 only: below, the formulas' mean and variance (a
    // mean of -1001 at n1 = n2 = n3 = 1, rho = 1000) put F at 1 everywhere.
    if (auto q = n3 > 4 ? Queues(k2, x, 20, 200, true) : std::nullopt) return *q;
    const double y = vb::Checked(Divide(n1 * x, n1 * x + n3));
    if (std::fabs(y - 1) < 1e-14) return 1;
    if (rho < 1e-14) {
      const double v = RepartitionBeta(y, n1 / 2, n3 / 2, err);
      if (rho != 0) Marque22(err);
      return v;
    }
    const bool limiteF = n2 < 1e10 && MemeAsymetrie(MomentsDe("Fnc", n1, n3, 0, 0, rho), k2, 1e-8);
    if (n2 >= 1e10 || limiteF) {
      const double v = RepartitionFNonCentree(x, n1, n3, rho, precision, err);
      if (limiteF) Marque22(err);
      return v;
    }
    const bool limiteL = n3 < 1e10 && MemeAsymetrie(MomentsDe("L2", n1, n2, 0, 0, rho), k2, 1e-8);
    if (n3 >= 1e10 || limiteL) {
      const double v = RepartitionLambdaDeux(x, n1, n2, rho, precision, err);
      if (limiteL) Marque22(err);
      return v;
    }
    return vb::Checked(Bibliotheque(4, err, x, n1, n2, n3, rho, precision));
  } catch (const std::exception&) {
    return Repli(x, "K2", n1, n2, n3, 0, rho, err);
  }
}

namespace {

// Σ_j w_j·T_j for the negative binomial weights w_j = Γ(h + j)/(Γ(h)·j!)·(1 -
// r)^h·r^j of a Poisson mixture whose mean is gamma distributed, r = m/(n + m)
// (ln(1 - r) from n/(n + m), which keeps its digits at a small r), every term
// from j = 0 on, T_j in [0, 1] monotone in j: the weight beyond j, times T_j
// when the terms fall (1 when they rise), bounds what is left out, so the sum
// stops within 1e-16 of itself, in either tail. NaN when the weights reach
// beyond the series' iteration limit (their mean h·m/n and 40 standard
// deviations), or the sum does not stop.
template <class Terme>
double SommeBinomialeNegative(double h, double n, double m, bool decroissants, Terme&& terme) {
  const double r = m / (n + m), moyenne = h * m / n, ecart = std::sqrt(h * m * (n + m)) / n;
  if (!(moyenne + 40 * ecart + 100 < kLimiteIterations)) return std::nan("");
  double lw = h * std::log(n / (n + m)), S = 0;
  for (int j = 0; j < kLimiteIterations; ++j) {
    const double T = terme(j);
    if (!(T >= 0)) return std::nan("");
    S += std::exp(lw) * T;
    if (r == 0) return S;
    const double q = r * std::max(1.0, (j + h) / (j + 1));
    if (q < 1 && std::exp(lw) * q / (1 - q) * (decroissants ? T : 1) <= 1e-16 * S) return S;
    lw += std::log(r) + std::log((j + h) / (j + 1));
  }
  return std::nan("");
}

// The K-square law's tails from its mixture, the weights of n2/2 and r = ρ/(n2
// + ρ): F = Σ_j w_j·I_u(a + j, b) and 1 - F = Σ_j w_j·I_w(b, a + j), u = n1 x/(n1
// x + n3), a = n1/2, b = n3/2. The upper ratios rise by the decrement of the
// lower ones, so that sum only adds; the lower ratios fall, each its own. NaN
// where a ratio fails.
double QueueDirecteKDeux(double x, double n1, double n2, double n3, double rho, bool superieure) {
  const double u = n1 * x / (n1 * x + n3), w = n3 / (n1 * x + n3);
  const double a = n1 / 2, b = n3 / 2, h = n2 / 2;
  int16_t e = 0;
  if (!superieure)
    return SommeBinomialeNegative(h, n2, rho, true, [&](int j) {
      const double I = RepartitionBeta(u, a + j, b, e);
      return e != 0 ? -1 : I;
    });
  double J = RepartitionBeta(w, b, a, e);
  if (e != 0 || J < 0) return std::nan("");
  double ld = a * std::log(u) + b * std::log(w) + std::lgamma(a + b) - std::lgamma(a + 1) - std::lgamma(b);
  return SommeBinomialeNegative(h, n2, rho, false, [&](int j) {
    if (j > 0) {
      J += std::exp(ld);
      ld += std::log(u) + std::log((a + j - 1 + b) / (a + j));
    }
    return J;
  });
}

}  // namespace

// Either tail below kQueueRelative is summed directly, where the series'
// absolute accuracy leaves it too few digits. Beyond 1e6 degrees of freedom
// the law is its Lambda-square limit, and the series serves.
double QueueKDeux(double x, double n1, double n2, double n3, double rho, double precision, bool superieure,
                  int16_t& err) {
  const double F = RepartitionKDeux(x, n1, n2, n3, rho, precision, err);
  if (err == -1 || F < 0 || F > 1 || n3 > 1e6 || !(x > 0)) return superieure && F >= 0 && F <= 1 ? 1 - F : F;
  if (F < kQueueRelative) {
    const double q = QueueDirecteKDeux(x, n1, n2, n3, rho, false);
    if (std::isfinite(q)) {
      err = 0;  // the law's own mixture, whatever limit the series took
      return superieure ? 1 - q : q;
    }
  } else if (F > 1 - kQueueRelative) {
    const double q = QueueDirecteKDeux(x, n1, n2, n3, rho, true);
    if (std::isfinite(q)) return superieure ? q : 1 - q;
  }
  return superieure ? 1 - F : F;
}

double RepartitionPsiDeux(double x, double df1, double df2, double delta, double precision, int16_t& err) {
  err = 0;
  if (x <= 0) return 0;
  // Next to 0, where x·df1 underflows or 1/x overflows (x among the
  // subnormals), the central law is the first term of the beta ratio's
  // series, u^a/(a·B(a, b)) with u = x·df1/df2, a = df1/2, b = df2/2: a df1
  // of 0.01 keeps 0.02 there, no 0.
  if (delta < 1e-14 && delta >= 0 && x < 1e-300 && df1 > 0 && df1 <= 1e6 && df2 > 0) {
    const double a = df1 / 2, b = std::min(df2, 1e10) / 2;
    const double e = a * (std::log(x) + std::log(2 * a) - std::log(2 * b)) + MoinsLnBeta(a, b) - std::log(a);
    return e < kBorneExpInf ? 0.0 : std::exp(e);
  }
  bool echange = false;
  if (delta < 1e-14 && df1 > df2) {
    std::swap(df1, df2);
    x = 1 / x;
    echange = true;
  }
  if (df2 >= 1e10) df2 = 1e10;
  BornePrecision(precision);
  if (delta < 0 || df1 <= 0 || (df1 > 1e6 && delta > 0) || df2 <= 0) {
    err = -1;
    return -1;
  }
  try {
    // The central law is the incomplete beta ratio, exact in both tails: the
    // moments' exits would make a lower tail of 1e-12 after the exchange a 0.
    if (delta >= 1e-14) {
      if (auto q = Queues(MomentsDe("ps2", df1, df2, 0, 0, delta), x, 20, 200, true)) return Complement(*q, echange);
    } else if (std::isinf(x * df1)) {
      return Complement(1, echange);  // u is 1 where x df1 overflows
    }
    // The central law's own lower tail, with its parameters as given: after the
    // exchange, 1 minus the exchanged ratio near 1 lost its digits.
    const auto directe = [&] {
      return echange ? RepartitionBeta(vb::Checked(Divide(df2, x * df1 + df2)), df2 / 2, df1 / 2, err)
                     : RepartitionBeta(vb::Checked(Divide(x * df1, x * df1 + df2)), df1 / 2, df2 / 2, err);
    };
    const double u = vb::Checked(Divide(x * df1, x * df1 + df2 + delta));
    if (u <= 1e-16 || !(u + 1e-16 > u)) {
      // The central ratio holds its digits at any u: below 1e-16 the value is
      // of the order of u^(df1/2), no 0.
      if (delta < 1e-14) {
        // The ratio at its own small end is exact; at the other, u or 1 - u
        // has rounded to 1, and a small shape there (df2 = 0.02 at x = 1e20)
        // keeps most of the law: 1 minus the small end's ratio, unless that
        // leaves fewer than 10 digits.
        if ((u <= 1e-16) == echange) {
          const double h = u <= 1e-16 ? RepartitionBeta(u, df1 / 2, df2 / 2, err)
                                      : RepartitionBeta(vb::Checked(Divide(df2, x * df1 + df2)), df2 / 2, df1 / 2, err);
          if (err != 0) return -1;
          if (h <= 1 - 1e-6) return 1 - h;
        }
        const double v = directe();
        return err != 0 ? -1 : v;
      }
      return Complement(u <= 1e-16 ? 0 : 1, echange);
    }
    if (df2 > 1e9) {
      const double v = RepartitionKhiDeuxNonCentree(x, df1, delta, precision, err);
      err = 22;
      return v;
    }
    if (delta < 1e-14) {
      const double v = RepartitionBeta(vb::Checked(Divide(x * df1, x * df1 + df2)), df1 / 2, df2 / 2, err);
      if (err != 0) return -1;
      if (echange && v > 0.5) {
        const double w = directe();
        return err != 0 ? -1 : w;
      }
      return Complement(v, echange);
    }
    return vb::Checked(Bibliotheque(12, err, x, df1, df2, delta, precision));
  } catch (const std::exception&) {
    return Repli(x, "ps2", df1, df2, 0, 0, delta, err);
  }
}

double RepartitionLambdaDeux(double x, double P1, double P2, double P5, double precision, int16_t& err) {
  if (P2 >= 1e10) P2 = 1e10;
  BornePrecision(precision);
  if (P5 < 0 || P1 <= 0 || P1 > 1e6 || P2 <= 0) {
    err = -1;
    return 0;
  }
  if (x < 1e-14) return 0;
  try {
    const MomentsLoi l2 = MomentsDe("L2", P1, P2, 0, 0, P5);
    if (auto q = Queues(l2, x, 20, 200, true)) return *q;
    if (P5 < 1e-14) {
      const double v = RepartitionKhiDeux(x * P1, P1, err);
      if (P5 != 0) Marque22(err);
      return v;
    }
    if (P2 >= 1e10) return RepartitionPsiDeux(x, P1, 1e100, P5, precision, err);
    if (MemeAsymetrie(l2, MomentsDe("ps2", P1, 1e100, 0, 0, P5), 1e-10)) {
      const double v = RepartitionPsiDeux(x, P1, 1e100, P5, precision, err);
      Marque22(err);
      return v;
    }
    return vb::Checked(Bibliotheque(7, err, x, P1, P2, P5, precision));
  } catch (const std::exception&) {
    return Repli(x, "L2", P1, P2, 0, 0, P5, err);
  }
}

namespace {

// P(Λ² > x) = Σ_j W_j·Q(a/2 + j, a·x/2), the negative binomial weights W_j of
// the law's mixture and the upper chi-square ratios Q, which grow with j.
// Nothing when the sum does not settle.
std::optional<double> SommeQueueLambdaDeux(double x, double a, double b, double lambda) {
  const PoidsMelange w = PoidsMelange::BinomialeNegative(b / 2, std::log(lambda / (b + lambda)),
                                                         -std::log1p(lambda / b));
  return SommeMelange(w, FormeTermes::Croissants, 1000000, QueuesGammaCroissantes(a / 2, a / 2 * x));
}

// ln P(χ² <= 2w) at 2s degrees of freedom, by the series P(s, w) =
// T·Σ_k w^k/((s + 1)…(s + k)), T = w^s e^(-w)/Γ(s + 1), every term positive.
std::optional<double> LogInferieureKhiDeux(double s, double w, double lnw) {
  double terme = 1, somme = 1;
  for (int k = 1; k < 100000; ++k) {
    terme *= w / (s + k);
    somme += terme;
    if (!std::isfinite(somme)) return std::nullopt;
    if (terme < 1e-17 * somme) return s * lnw - w - std::lgamma(s + 1) + std::log(somme);
  }
  return std::nullopt;
}

// F = Σ_j W_j·P(a/2 + j, a·x/2), the lower chi-square ratios P falling with j:
// all that follows term j is at most P_j times the weight beyond, so the sum
// stops in relative terms whatever the size of F. lnx is ln x, which may hold
// an x below the doubles. While a·x/2 is above the shape by more than 1, P is
// above ½ and 1 minus the rising upper ratio: the series' terms would grow
// there like e^(a·x/2), beyond the doubles for a large x.
std::optional<double> SommeInferieureLambdaDeux(double lnx, double a, double b, double lambda) {
  const double alpha = a / 2, beta = b / 2, lnw = std::log(alpha) + lnx, w = std::exp(lnw);
  const double lnW0 = -beta * std::log1p(lambda / b), q = lambda / (b + lambda), lnq = std::log(q);
  const auto queues = QueuesGammaCroissantes(alpha, w);
  double M = -HUGE_VAL, S = 0, lnW = lnW0;
  for (double j = 0; j < 1e5; ++j) {
    const auto lnP = w > alpha + j + 1 ? std::optional(std::log1p(-std::exp(queues(j))))
                                       : LogInferieureKhiDeux(alpha + j, w, lnw);
    if (!lnP || std::isnan(*lnP)) return std::nullopt;
    const double r = q * std::max(1.0, (j + beta) / (j + 1));
    const double lnMasse = r < 1 ? std::min(0.0, lnW - std::log1p(-r)) : 0.0;
    if (S > 0 && *lnP + lnMasse < M + std::log(S) + std::log(1e-17)) return std::exp(M + std::log(S));
    const double terme = lnW + *lnP;
    if (terme > M) {
      S = S * std::exp(M - terme) + 1;
      M = terme;
    } else {
      S += std::exp(terme - M);
    }
    if (lambda == 0) return std::exp(M + std::log(S));
    lnW += lnq + std::log((j + beta) / (j + 1));
  }
  return std::nullopt;
}

}  // namespace

double QueueLambdaDeux(double x, double lnx, double P1, double P2, double P5, double precision, bool superieure,
                       int16_t& err) {
  const int16_t entree = err;
  const double F = RepartitionLambdaDeux(x, P1, P2, P5, precision, err);
  const bool echec = err == -1 || F < 0;
  if (echec && (P5 < 0 || P1 <= 0 || P1 > 1e6 || P2 <= 0)) return F;
  if (!(lnx > -HUGE_VAL)) return superieure ? 1 - F : F;
  // The tail asked, summed directly where it is small; where the series fails
  // at a fine accuracy (its rounding measure outgrows the accuracy asked), the
  // direct sums, exact everywhere, still answer.
  // F's 0 at a point above 0 is the cut below 1e-14, where a small first
  // degree of freedom leaves the lower tail large: the upper one is its
  // complement. So for F's 1 far out in the upper tail.
  const bool coupure = !echec && (superieure ? F == 0 : F == 1);
  // Beyond 1e5 second degrees of freedom the series takes the noncentral
  // chi-square limit for the law, 9e-7 off at 1e6 (300 and a noncentrality of
  // 30, at its 0.3 quantile): the sums serve in the middle as well.
  const bool limite = !echec && err == 0 && P2 > 1e5 && P2 < 1e10 && P5 >= 1e-14 && F > 0 && F < 1;
  const bool petite = limite || (superieure ? F >= 1 - kQueueRelative || coupure : F < kQueueRelative || coupure);
  if (!echec && !petite) return superieure ? 1 - F : F;
  try {
    const double b = std::min(P2, 1e10);
    if (coupure) {
      if (const auto G = superieure ? SommeInferieureLambdaDeux(lnx, P1, b, P5) : SommeQueueLambdaDeux(x, P1, b, P5)) {
        err = entree;
        return 1 - *G;
      }
    }
    if (const auto G = superieure ? SommeQueueLambdaDeux(x, P1, b, P5) : SommeInferieureLambdaDeux(lnx, P1, b, P5)) {
      err = entree;
      return *G;
    }
  } catch (const std::exception&) {
    // A sum that overflows leaves the series' own answer below.
  }
  if (echec) return F < 0 ? F : -1.0;
  return superieure ? 1 - F : F;
}

double RepartitionKhiDeuxNonCentree(double x, double nu, double lambda, double& precision, int16_t& err) {
  BornePrecision(precision);
  if (lambda < 0 || nu <= 0) {
    err = -1;
    return 0;
  }
  // Below one degree of freedom the law near 0 grows like x^(nu/2), and the
  // library keeps the relative digits of both tails far beyond ten standard
  // deviations: neither a cut near 0 nor the moment tails would hold them.
  if (x <= 0) return 0;
  if (x == HUGE_VAL) return 1;
  // Among the subnormals the library gives 0: the mixture's first term,
  // e^(-λ/2)·(νx/2)^(ν/2)/Γ(ν/2 + 1), leaves out terms of the order of x.
  if (x < std::numeric_limits<double>::min() && lambda >= 1e-14) {
    err = 0;
    return std::exp(-lambda / 2 + nu / 2 * (std::log(nu / 2) + std::log(x)) - std::lgamma(nu / 2 + 1));
  }
  try {
    if (lambda < 1e-14) {
      const double v = RepartitionKhiDeux(nu * x, nu, err);
      if (lambda != 0) Marque22(err);
      return v;
    }
    return vb::Checked(Bibliotheque(10, err, x, nu, lambda, precision, 0));
  } catch (const std::exception&) {
    return Repli(nu * x, "ki2nc", nu, 1, 0, 0, lambda, err);
  }
}

double ComplementKhiDeuxNonCentree(double v, double nu, double lambda, double precision, int16_t& err) {
  const int16_t entree = err;
  const double F = RepartitionKhiDeuxNonCentree(vb::Divide(v, nu), nu, lambda, precision, err);
  if (lambda < 0 || nu <= 0 || v != v) return F;
  if (!(v > 0)) return 1;
  if (v == HUGE_VAL) return 0;
  return QueueDirecte(F, true, entree, err, [&] { return SommeQueueKhiDeuxNonCentree(v, nu, lambda); });
}

namespace {

// ln I_y(p, q) far below its mean p/(p + q), where the ratio is tiny: the
// leading term y^p (1 - y)^q/(p·B(p, q)) times Σ_k (p + q)_k/(p + 1)_k·y^k,
// whose terms fall from the first on there. NaN when the series does not
// settle.
double LogBetaSousDoubles(double y, double p, double q) {
  double terme = 1, somme = 1;
  for (int k = 0; k < 100000; ++k) {
    terme *= y * (p + q + k) / (p + 1 + k);
    somme += terme;
    if (terme < 1e-17 * somme)
      return p * std::log(y) + q * std::log1p(-y) - std::log(p) + MoinsLnBeta(p, q) + std::log(somme);
  }
  return std::nan("");
}

// The Psi-square law's F at an x below the doubles, from ln x: the mixture's
// first weight (ν2/(ν2 + λ))^(ν2/2) times the leading term of its first ratio,
// y^a/(a·B(a, b)), y = ν1·x/(ν2 + λ); what it leaves out is of the order of y.
double PsiDeuxSousDoubles(double lnx, double df1, double df2, double delta) {
  const double a = df1 / 2, n2 = std::min(df2, 1e10), b = n2 / 2;
  const double lny = std::log(df1) + lnx - std::log(n2 + delta);
  return std::exp(-b * std::log1p(delta / n2) + a * lny - std::log(a) + MoinsLnBeta(a, b));
}

}  // namespace

double QueuePsiDeux(double x, double df1, double df2, double delta, double precision, bool superieure,
                    int16_t& err) {
  const int16_t entree = err;
  const double F = RepartitionPsiDeux(x, df1, df2, delta, precision, err);
  if (x != x) return superieure && F >= 0 ? 1 - F : F;
  if (!(x > 0)) return superieure ? 1 : 0;
  if (delta < 0 || df1 <= 0 || (df1 > 1e6 && delta > 0) || df2 <= 0) return F;
  if (df1 * x == HUGE_VAL) return superieure ? 0 : 1;
  const auto somme = [&](bool haute) -> std::optional<double> {
    // Where F takes the noncentral chi-square for its limit, so does its
    // upper tail; its lower one is the library's, relative already.
    if (df2 > 1e9) {
      if (!haute) return std::nullopt;
      return SommeQueueKhiDeuxNonCentree(df1 * x, df1, delta);
    }
    // Given the count j of the mixture, ν1Ψ²/(ν1Ψ² + ν2 + λ) is a beta (a +
    // j, b + j) variable: F = Σ_j W_j·I_y(a + j, b + j) and 1 - F = Σ_j
    // W_j·I_yc(b + j, a + j). Below 1/2 at the point, the ratios' steps
    // change sign once, from rising to falling.
    const double s = df1 * x + df2 + delta, y = df1 * x / s, yc = (df2 + delta) / s, a = df1 / 2, b = df2 / 2;
    const double point = haute ? yc : y, p = haute ? b : a, q = haute ? a : b;
    const PoidsMelange w = PoidsMelange::BinomialeNegative(b, std::log(delta / (delta + df2)),
                                                           -std::log1p(delta / df2));
    return SommeMelange(w, point < 0.5 ? FormeTermes::EnCloche : FormeTermes::Bornes, kLimiteIterations,
                        [&](double j) {
                          int16_t e = 0;
                          const double I = RepartitionBeta(point, p + j, q + j, e);
                          if (e != 0 || !(I >= 0)) return std::nan("");
                          // A large first shape takes the first ratios to where the
                          // ratio keeps few digits (2e-4 off at 1e-305) or none,
                          // while the later ones, rising, still count.
                          if (I < 1e-250 && point < (p + j) / (p + q + 2 * j))
                            return LogBetaSousDoubles(point, p + j, q + j);
                          return std::log(I);
                        });
  };
  // F's 0 at a point above 0 is the cut near 0, where a small first degree of
  // freedom leaves the lower tail large: the upper one is its complement. So
  // for F's 1 far out in the upper tail, which a small second degree of
  // freedom leaves heavy.
  if (err != -1 && (superieure ? F == 0 : F == 1)) {
    if (const auto G = somme(!superieure)) {
      err = entree;
      return 1 - *G;
    }
  }
  return QueueDirecte(F, superieure, entree, err, [&] { return somme(superieure); });
}

namespace {

// The Psi-square series to 1e-11, where the density rows' 1e-5 left it 1e-5
// off in the body; where the rounding of its terms forbids that accuracy (a
// long sum at a large noncentrality) the series would give way to the
// moment-matched approximation, and the rows' accuracy serves instead.
constexpr double kPrecisionSerreePsiDeux = 1e-11;

double DensitePsiDeuxSerree(double x, double nu1, double nu2, double theta, int16_t& err) {
  int16_t propre = 0;
  const double v = DensitePsiDeux(x, nu1, nu2, theta, kPrecisionSerreePsiDeux, propre);
  // A 22, a failure or no value (the approximation's -1 below its shift): the rows' accuracy.
  if (propre == 0 && v >= 0) return v;
  return DensitePsiDeux(x, nu1, nu2, theta, kPrecisionDensite, err);
}

std::string_view VersMomentsph2nc(ParametresMoments& p, int16_t, EtatMoments&) {
  p.p7 = p.p7 / p.p1;
  return Codeki2nc;
}

std::string_view VersMomentsF(ParametresMoments& p, int16_t, EtatMoments&) {
  p.p5 = 0;
  return Codeps2;
}

void MomentsK2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p5 = parametres.p5;
  const double T = p3 - 2, A = T + p2, B = T + p1, d = p5;
  // The denominator's chi-square with p3 degrees of freedom: order k needs p3 > 2k.
  const int n = OrdresExistants(p3, 2, 3);
  if (n == 0) return;
  const double mo = vb::Divide((p1 + d) * p3, p1 * T);
  const double va =
      n < 2 ? 0
            : vb::Divide(p3 * 2 * p3, p1 * p1 * T * T * (T - 2)) * (vb::Divide(d * d * A, p2) + 2 * d * B + B * p1);
  const double m3 = n < 3 ? 0
                          : vb::Divide(8 * p3 * p3 * p3, p1 * p1 * p1 * T * T * T * (T - 2) * (T - 4)) *
                                (vb::Divide(d * d * d * A * (A + p2), p2 * p2) +
                                 vb::Divide(3 * d * d * (A + p2) * B, p2) + 3 * d * B * (B + p1) + B * p1 * (B + p1));
  L.Central(mo, va, m3, 0, n);
}

void Momentski2nc(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p5 = parametres.p5;
  L.Central(p1 + p5, 2 * (p1 + 2 * p5), 8 * (p1 + 3 * p5), 0, 3);
}

void MomentsL2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p5 = parametres.p5;
  const double A = vb::Divide(p5, p1), B = vb::Divide(p5, p2), C = 2 * A + 1;
  L.Central(A + 1, (A * B + C) * 2 / p1, vb::Divide(8, p1 * p1) * (A + A * B * B + 3 * A * B + C), 0, 3);
}

void Momentsps2(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p5 = parametres.p5;
  const double A = vb::Divide(p5, p1), T = p2 - 2, Q = vb::Divide(p2, T);
  L.forme = FormeMoments::Centree;
  std::array<int16_t, 5> ex{};
  ExistenceMoments(p2, 2, 4, 6, 8, ex[1], ex[2], ex[3], ex[4]);
  if (ex[1] != 0) return;
  L.moyenne = vb::Checked(A + Q);
  L.f[1] = statut_loi::Succes;
  if (ex[2] != 0) return;
  const double o = vb::Divide((T + p1) * Q * Q, T - 2);
  L.variance = vb::Checked((2 * A * Q + o) * 2 / p1);
  L.f[2] = statut_loi::Succes;
  if (ex[3] != 0) return;
  L.mu3 = vb::Checked(vb::Divide(8, p1 * p1) * (vb::Divide((2 * p1 + T) * o * Q, p2 - 6) + 3 * A * o));
  L.f[3] = statut_loi::Succes;
}

double TirageF(TirageFamille& t) {
  const double d = t.KhiDeuxReduit(t.P[2]);
  const double n = t.KhiDeuxReduit(t.P[1]);
  return vb::Divide(n, d);
}

double Tirageki2nc(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  return t.NC(t.P[1], t.P[5]);
}

double Tirageph2nc(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  return vb::Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
}

double TirageK2(TirageFamille& t) {
  const double c = t.KhiDeuxReduit(t.P[2]);
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);  // after the first deviate
  const double d = t.KhiDeuxReduit(t.P[3]);
  const double n = vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
  return vb::Divide(n, d);
}

double TirageL2(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  return vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
}

double TirageL(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  return vb::Sqr(vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]));
}

double Tirageps2(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
  return vb::Divide(n, c);
}

double Tiragepsi(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double c = t.KhiDeuxReduit(t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
  return vb::Sqr(vb::Divide(n, c));
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesKhiDeuxNonCentrees() {
  static const Famille kFamilles[] = {
      {.code = CodeF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPsiDeux(c.z, c.P1, c.P2, 0, c.acc, e);
           },
       // P(F > x) = P(1/F < 1/x), the exchanged law's lower tail.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 1.0;
             return RepartitionPsiDeux(1 / c.z, c.P2, c.P1, 0, c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePsiDeux(v, c.P1, c.P2, 0, kPrecisionDensite, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return "F#{" + v.s[1] + "," + v.s[2]; },
       .noms = {.commun = "F"},
       .parametres = kNomsDegres,
       .versMoments = VersMomentsF,
       .tirage = TirageF},
      {.code = CodeK2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return RepartitionApprochee(c.z, "K2", c.P1, c.P2, c.P3, 0, NonCentralite(c), 0.001, e);
             return QueueKDeux(c.z, c.P1, c.P2, c.P3, NonCentralite(c), c.acc, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return Complement(RepartitionApprochee(c.z, "K2", c.P1, c.P2, c.P3, 0, NonCentralite(c), 0.001, e));
             return QueueKDeux(c.z, c.P1, c.P2, c.P3, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             double nu2 = c.P2, nu3 = c.P3;
             return DensiteKDeux(v, c.P1, nu2, nu3, NonCentralite(c), c.A1, c.A2, c.A3, e);
           },
       .approximation = ApproximationDensite<CodeK2, 0.01>,
       .formeApproximation = {.secondDegre = 3},
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments =
           [](double P1, double P2, double P3, double, double P5) { return P1 > 0 && P2 > 0 && P3 > 0 && P5 >= 0; },
       .notation =
           [](ValeursNotation& v) {
             return "K#@2{" + v.s[1] + "," + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")";
           },
       .noms = {"K-deux", "K-square"},
       .parametres = kNomsDegresExcentricite,
       .moments = MomentsK2,
       .tirage = TirageK2},
      {.code = Codeki2nc,
       .etendue = {.zeroSansNonCentre = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             double precision = c.acc;
             return RepartitionKhiDeuxNonCentree(vb::Divide(c.z, c.P1), c.P1, NonCentralite(c), precision, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementKhiDeuxNonCentree(c.z, c.P1, NonCentralite(c), c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return Facteur(
                 DensitePsiDeux(vb::Divide(v, c.P1), c.P1, kInfiniDegres, NonCentralite(c), kPrecisionDensite, e),
                 vb::Divide(1, c.P1));
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double, double, double, double P5) { return P1 > 0 && P5 >= 0; },
       .notation = [](ValeursNotation& v) { return "¤c#@2{" + v.s[1] + "#(" + v.f[5] + ")"; },
       .noms = {"Khi-deux - Non-centrée", "Chi-square - Noncentral"},
       .parametres = kNomsDegresExcentricite,
       .moments = Momentski2nc,
       .tirage = Tirageki2nc},
      // The Lambda-square law at z², on the half-line: a negative z is below it.
      {.code = CodeL,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 0.0;
             return QueueLambdaDeux(vb::Checked(c.z * c.z), 2 * std::log(c.z), c.P1, c.P2, c.P5, c.acc, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 1.0;
             return QueueLambdaDeux(vb::Checked(c.z * c.z), 2 * std::log(c.z), c.P1, c.P2, c.P5, c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             if (v < 0) return -1.0;
             double nu2 = c.P2;
             return Facteur(DensiteLambdaDeux(vb::Checked(v * v), c.P1, nu2, c.P5, c.A1, c.A2, c.A3, e), 2 * v);
           },
       .approximation = ApproximationDensite<CodeL2, 0.01>,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 0 && P2 > 0 && P5 >= 0; },
       .tirage = TirageL},
      {.code = CodeL2,
       .etendue = {.zeroSansNonCentre = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return RepartitionApprochee(c.z, "L2", c.P1, c.P2, 0, 0, NonCentralite(c), 0.001, e);
             return QueueLambdaDeux(c.z, std::log(c.z), c.P1, c.P2, NonCentralite(c), c.acc, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return Complement(RepartitionApprochee(c.z, "L2", c.P1, c.P2, 0, 0, NonCentralite(c), 0.001, e));
             return QueueLambdaDeux(c.z, std::log(c.z), c.P1, c.P2, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             double nu2 = c.P2;
             return DensiteLambdaDeux(v, c.P1, nu2, NonCentralite(c), c.A1, c.A2, c.A3, e);
           },
       .approximation = ApproximationDensite<CodeL2, 0.01>,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 0 && P2 > 0 && P5 >= 0; },
       .notation = [](ValeursNotation& v) { return "¤L#@2{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"Lambda-deux", "Lambda-square"},
       .parametres = kNomsDegresExcentricite,
       .moments = MomentsL2,
       .tirage = TirageL2},
      {.code = Codeph2nc,
       .etendue = {.zeroSansNonCentre = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             double precision = c.acc;
             return RepartitionKhiDeuxNonCentree(c.z, c.P1, NonCentralite(c), precision, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementKhiDeuxNonCentree(vb::Checked(c.z * c.P1), c.P1, NonCentralite(c), c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePsiDeux(v, c.P1, kInfiniDegres, NonCentralite(c), kPrecisionDensite, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double, double, double, double P5) { return P1 > 0 && P5 >= 0; },
       .notation = [](ValeursNotation& v) { return "¤j#@2{" + v.s[1] + "#(" + v.f[5] + ")"; },
       .noms = {"Phi-deux - Non-centrée", "Phi-square - Non-central"},
       .parametres = kNomsDegresExcentricite,
       .versMoments = VersMomentsph2nc,
       .tirage = Tirageph2nc},
      // The Psi-square law at z², on the half-line as the Lambda-square one.
      {.code = Codepsi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 0.0;
             // z² below the normal doubles: the law's value there, from ln z.
             if (c.z < 1e-154 && c.P1 > 0 && c.P2 > 0 && c.P5 >= 0 && (c.P1 <= 1e6 || c.P5 == 0))
               return PsiDeuxSousDoubles(2 * std::log(c.z), c.P1, c.P2, c.P5);
             return QueuePsiDeux(vb::Checked(c.z * c.z), c.P1, c.P2, c.P5, c.acc, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 1.0;
             return QueuePsiDeux(vb::Checked(c.z * c.z), c.P1, c.P2, c.P5, c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             if (v < 0) return -1.0;
             return Facteur(DensitePsiDeuxSerree(vb::Checked(v * v), c.P1, c.P2, c.P5, e), 2 * v);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 0 && P2 > 0 && P5 >= 0; },
       .tirage = Tiragepsi},
      {.code = Codeps2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueuePsiDeux(c.z, c.P1, c.P2, NonCentralite(c), c.acc, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueuePsiDeux(c.z, c.P1, c.P2, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePsiDeuxSerree(v, c.P1, c.P2, NonCentralite(c), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 0 && P2 > 0 && P5 >= 0; },
       .notation = [](ValeursNotation& v) { return "¤Y#@2{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"Psi-deux", "Psi-square"},
       .parametres = kNomsDegresExcentricite,
       .moments = Momentsps2,
       .tirage = Tirageps2},
  };
  return kFamilles;
}
