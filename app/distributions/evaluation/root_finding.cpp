/*
 * Solves for an unknown argument in two ways: Brent's method on a function the caller supplies,
 * and a walk in unit steps followed by secant steps for two Student-type limits. Both limit
 * searches define a probability P of the unknown, start from a point derived from d, and step
 * until P crosses the target. They then hand the two points around the crossing to Secante.
 * Arithmetic errors inside P end a limit search with 0.
 */
#include "app/distributions/evaluation/root_finding.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/evaluation/noncentral_student.h"
#include "app/distributions/families/student.h"
#include "app/platform/runtime/checked_math.h"

namespace {

constexpr double kEpsBrent = 3e-8;
constexpr int kIterationsBrent = 100;
constexpr int kPasUnitaires = 200;  // the 200th step ends the search
constexpr int kPasSecante = 500;

// A zero has no sign here, so an end of the interval that is already a root passes the opening
// test of RacineBrent and is returned by its first iteration.
bool MemeSigne(double u, double v) { return (u > 0.0 && v > 0.0) || (u < 0.0 && v < 0.0); }

// Secant steps on a bracket found by unit steps. The end replaced is the one
// the search has always replaced: with P below the target, the point whose P
// was above it.
template <class Probabilite>
double Secante(Probabilite&& P, double target, double tol, double xa, double pb, double xb, double pa) {
  double x = xa;
  for (int j = 0; j <= kPasSecante; ++j) {
    x = xa + vb::Divide((target - pb) * (xb - xa), pa - pb);
    const double p = P(x);
    if (std::fabs(p - target) < tol) return x;
    if (p < target) {
      xb = x;
      pa = p;
    } else {
      xa = x;
      pb = p;
    }
  }
  return x;
}

}  // namespace

double RacineBrent(const std::function<double(double)>& f, double x1, double x2, double tol, bool& epuise) {
  double a = x1, b = x2, c = x2, d = 0.0, e = 0.0;
  double fa = f(a), fb = f(b);
  if (MemeSigne(fa, fb)) return -1.0;
  double fc = fb;
  for (int iter = 1; iter <= kIterationsBrent; ++iter) {
    // The root must lie between b and c. When both have the same sign, the previous point a takes
    // the place of c, and the step history restarts from the new width.
    if (MemeSigne(fb, fc)) {
      c = a;
      fc = fa;
      e = d = b - a;
    }
    // Keeps b as the point with the smaller residual, since b is what is returned and refined.
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 2.0 * kEpsBrent * std::fabs(b) + 0.5 * tol;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || fb == 0.0) return b;
    // Interpolation is tried only if the step before last was not tiny and the last one reduced
    // the residual. With two distinct points it is a secant step, with three an inverse quadratic
    // one.
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2.0 * xm * s;
        q = 1.0 - s;
      } else {
        q = fa / fc;
        const double r = fb / fc;
        p = s * (2.0 * xm * q * (q - r) - (b - a) * (r - 1.0));
        q = (q - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      const double min1 = 3.0 * xm * q - std::fabs(tol1 * q);
      const double min2 = std::fabs(e * q);
      // The step is kept if it goes less than about three quarters of the way from b to c and is
      // under half the step before last. Otherwise the interval is halved, which guarantees
      // progress.
      if (2.0 * p < std::min(min1, min2)) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    if (std::fabs(d) > tol1) {
      b += d;
    } else {
      // Moves by at least the tolerance towards c, so that an almost zero step cannot stall the
      // search.
      b += xm >= 0.0 ? tol1 : -tol1;
    }
    fb = f(b);
  }
  epuise = true;
  return 0.0;
}

double LimiteValeurAbsolueStudentNonCentree(double d, double s, double nu, double target, double tol) {
  try {
    const double t0 = vb::Divide(d, s);
    const auto P = [&](double delta) {
      double precision = 1e-7;
      int16_t err = 0;
      return vb::Checked(1.0 - RepartitionStudentNonCentree(t0, nu, delta, precision, err) +
                         RepartitionStudentNonCentree(-t0, nu, delta, precision, err));
    };
    const double p0 = P(t0);
    if (std::fabs(p0 - target) < tol) return t0 * s;
    const bool down = p0 > target;
    double delta = t0, p = p0;
    // At most 199 unit steps are evaluated, and the direction is fixed by the side of the target
    // on which P(t0) lies.
    for (int k = 1;; ++k) {
      if (k == kPasUnitaires) return 0.0;
      delta = down ? t0 - k : t0 + k;
      p = P(delta);
      if (down ? p <= target : p >= target) break;
    }
    const double lo = down ? delta : t0, plo = down ? p : p0;
    const double hi = down ? t0 : delta, phi = down ? p0 : p;
    return s * Secante(P, target, tol, lo, plo, hi, phi);
  } catch (const std::exception&) {
    return 0.0;
  }
}

double LimiteValeurAbsolueStudent(double d, double s, double nu, double& target, double tol) {
  target = 1.0 - target;
  const double t = target;
  try {
    const auto P = [&](double L) {
      int16_t err = 0;
      return vb::Checked(RepartitionStudent(vb::Divide(d - L, s), nu, 1e-7, err) -
                         RepartitionStudent(vb::Divide(-d - L, s), nu, 1e-7, err));
    };
    const double L0 = d + 1.0;
    const double p0 = P(L0);
    if (std::fabs(p0 - t) < tol) return L0;
    // P is largest at L = 0 and falls as |L| grows: above the target at L0
    // the limit lies further out, below it between 0 and L0.
    const bool up = p0 > t;
    double L = L0, p = p0;
    for (int k = 1;; ++k) {
      if (k == kPasUnitaires) return 0.0;
      // Going inwards stops at 0, where P is largest: if the target is still not reached there, no
      // limit exists.
      L = up ? L0 + k : std::max(L0 - k, 0.0);
      p = P(L);
      if (up ? p <= t : p >= t) break;
      if (!up && L == 0.0) return 0.0;
    }
    // The two calls differ only in order, so that the point whose P is at or below the target
    // comes first, as in the noncentral search.
    if (up) return Secante(P, t, tol, L, p, L0, p0);
    return Secante(P, t, tol, L0, p0, L, p);
  } catch (const std::exception&) {
    return 0.0;
  }
}
