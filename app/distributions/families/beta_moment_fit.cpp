/*
 * Two closed-form or iterative solvers for beta shapes, independent of each other. The first
 * inverts the mean and second moment directly; the second brackets a sign change of
 * EquationExposant, then bisects it. Results go out through the reference arguments, and callers
 * must test the returned bool before using them.
 */
#include "app/distributions/families/beta_moment_fit.h"

#include <cmath>
#include <exception>

#include "app/platform/runtime/checked_math.h"

bool AjusteBetaMoments(double m1, double m2, double& a, double& b) {
  try {
    // For m1 = 0.5 and m2 = 0.3, a = 0.2 / (0.6 - 0.5) = 2, then b = 2 / 0.5 - 2 = 2.
    a = vb::Divide(m1 - m2, vb::Divide(m2, m1) - m1);
    b = vb::Checked(vb::Divide(a, m1) - a);
    // The moments of the result, evaluated only for their faults.
    const double moyenne = vb::Divide(a, a + b);
    vb::Checked(vb::Divide((a + 1) * moyenne, a + b + 1));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {

double EquationExposant(double u, double s, double t) {
  return vb::Checked(2 * vb::Power(vb::Divide(1, s), u) - vb::Power(vb::Divide(1, t), u) - 1);
}

}  // namespace

bool ResoutExposant(double& x0, double& /*unused*/, double& a, double& b, double& s, double& t) {
  try {
    double u0 = vb::Divide(1, x0);
    double f0 = EquationExposant(u0, s, t);
    double racine = u0;
    if (std::fabs(f0) >= 1e-17) {
      const bool positif = f0 > 0;
      double um = 0;
      bool trouve = false;
      // Scans x in steps of 0.01, at most 9.99 from x0: downwards when f0 is positive, upwards
      // otherwise.
      for (int m = 1; m <= 999 && !trouve; ++m) {
        um = vb::Divide(1, positif ? x0 - m / 100.0 : x0 + m / 100.0);
        const double fm = EquationExposant(um, s, t);
        trouve = positif ? fm < 0 : fm >= 0;
      }
      if (!trouve) return false;
      double hautPositif = positif ? u0 : um, basNonPositif = positif ? um : u0;
      bool resolu = false;
      for (int i = 0; i < 100000; ++i) {
        // Halves in u, not x. The ends are named by the sign of f, so hautPositif may be the
        // smaller number.
        const double mid = (hautPositif + basNonPositif) / 2;
        const double fmid = EquationExposant(mid, s, t);
        if (std::fabs(fmid) < 1e-17) {
          racine = mid;
          resolu = true;
          break;
        }
        (fmid > 0 ? hautPositif : basNonPositif) = mid;
      }
      if (!resolu) return false;
    }
    a = vb::Divide(1, racine);
    b = vb::Checked(vb::Power(vb::Divide(1, s), racine) - 1);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
