/*
 * Computes, for a fixed value L of a comparison parameter, the first proportion from the second
 * along a whole curve, or either proportion from the other. Difference, ratio, odds ratio and
 * Yule's Q have direct formulas; the two correlations go through a quadratic in RacineCorrelation.
 * Throughout, -1 means that no point exists, which works because a proportion is not negative.
 * Exceptions from the checked arithmetic are turned into that same -1.
 */
#include "app/proportions/limit_curves.h"

#include <exception>

#include "app/distributions/evaluation/beta_combinations.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

namespace {

// The correlation's root for the abscissa y' (its sign already taken into y'),
// or -1; strict: the curve's rule y' >= r1, else the solver's, which also
// accepts r1 <= 1e-14.
double RacineCorrelation(int16_t type, double L, double yp, double w1, double w2, bool strict) {
  // Squaring the correlation equation loses the sign of L, so callers mirror the proportions first
  // and the test on r1 rejects the wrong branch. For type 4 with L = 0.5 and y' = 0.5, the roots
  // are about 0.053 and 0.947, and the second is the one with x above y'.
  const double s = L * L;
  double a, b, c;
  if (type == 4) {
    a = s + 1;
    b = 2 * (s * yp - yp - s);
    c = (s + 1) * yp * yp - 2 * s * yp;
  } else {
    const double P = w1 * w2, W = w1 + w2;
    a = w1 * w1 * s + P;
    b = 2 * s * P * yp - 2 * P * yp - s * w1 * W;
    c = s * w2 * yp * (w2 * yp - W) + P * yp * yp;
  }
  double r1 = 0, r2 = 0;
  if (RacinesTrinomeTolerance(a, b, c, r1, r2) != 0) return -1;
  if (yp < r1 && (strict || r1 > 1e-14)) return -1;
  return PlusGrand(yp, r2);
}

double DansCarre(double x) { return x < 0 || x > 1 ? -1 : x; }

}  // namespace

std::pair<double, double> BornesLimiteParametre(int16_t type) {
  switch (type) {
    case 2:
    case 3: return {0, 10000000000.0};
    case 5: return {-1000000000.0, 10000000000.0};
    // At L = 1 the type 6 curve would degenerate to 2y / 2y = 1, so the bounds stop just short of
    // ±1.
    case 6: return {-0.999999999, 0.999999999};
    default: return {-1, 1};
  }
}

std::vector<double> CalculeCourbeLimite(int16_t type, double L, int32_t n, double w1, double w2) {
  // n must be at least 1, since the abscissa is i / n; the extra slot is the unused element 0.
  std::vector<double> p(size_t(n) + 2, 0.0);
  for (int32_t i = 0; i <= n; ++i) {
    const double y = double(i) / n;
    double v = -1;
    try {
      switch (type) {
        case 1: v = y + L; break;
        case 2: v = L * y; break;
        case 3: v = vb::Divide(L * y, L * y + 1 - y); break;
        case 6: {
          // Equivalent to an odds ratio of (1 + L) / (1 - L). L = 0.5 means 3, and at y = 0.5 both
          // this case and case 3 give 0.75.
          const double d = 2 * L * y + 1 - L;
          v = d == 0 ? -1 : (1 + L) * y / d;
          break;
        }
        default: {
          const double yp = L >= 0 ? y : 1 - y;
          const double x = RacineCorrelation(type, L, yp, w1, w2, true);
          v = x == -1 ? -1 : (L < 0 ? 1 - x : x);
        }
      }
    } catch (const std::exception&) {
      // A failure costs this one abscissa; the rest of the curve is still computed.
      v = -1;
    }
    p[size_t(i) + 1] = DansCarre(v);
  }
  return p;
}

double ResoutPhi(int16_t type, int16_t indexConnu, double v, double L, double w1, double w2) {
  const bool phi2Connu = indexConnu == 2;
  try {
    switch (type) {
      case 1: return DansCarre(phi2Connu ? v + L : v - L);
      case 2: return DansCarre(phi2Connu ? L * v : vb::Divide(v, L));
      case 3: return DansCarre(phi2Connu ? vb::Divide(L * v, 1 - v + L * v) : vb::Divide(v, v + L * (1 - v)));
      case 6:
        return DansCarre(phi2Connu ? vb::Divide((L + 1) * v, 2 * L * v + 1 - L)
                                   : vb::Divide(v * (1 - L), L + 1 - 2 * L * v));
      case 5:
        // φ2 from φ1: the groups exchanged, which swaps the weights and the sign.
        if (!phi2Connu) return ResoutPhi(5, 2, v, -L, w2, w1);
        [[fallthrough]];
      default: {
        // Mirrors the problem when the known proportion is the larger of the pair, because the
        // root routine looks for a value above y'. With φ1 known and L >= 0, it solves for 1 - φ2
        // from 1 - φ1, and the return below undoes the mirror.
        const double yp = phi2Connu == (L >= 0) ? v : 1 - v;
        const double x = RacineCorrelation(type, L, yp, w1, w2, false);
        if (x == -1) return -1;
        return DansCarre(phi2Connu == (L < 0) ? 1 - x : x);
      }
    }
  } catch (const std::exception&) {
    return -1;
  }
}

int16_t CouleurSuivante(int16_t index, bool effacement) {
  if (effacement) return 15;
  const int16_t c = int16_t(index + 1);
  // Colour 10 is followed by 12, and 14 wraps round to 1.
  if (c == 11) return 12;
  if (c >= 15) return 1;
  return c;
}
