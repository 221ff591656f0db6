/*
 * Replaces a law by a scaled F law: two moments B and V are built from the degrees of freedom,
 * then solved for Dl and k. A failed calculation is caught and reported as −1.
 */
#include "app/means/moment_approximation.h"

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

double ApproximeParMoments(const double& f, const double& a, const double& b, const double& r, const double& s,
                           double& Dl, double& k) {
  // The logarithms below need c − 3 to be positive.
  const double c = a - b;
  if (c <= 3) {
    k = -1;
    return -1;
  }
  try {
    using vb::Checked;
    using vb::Divide;
    using vb::Log;
    const double C = Checked(f * b);
    // Through logarithms, so that large degrees of freedom do not overflow the products.
    const double B = vb::Exp(Log(C) + Log(a) - Log(c - 1));
    const double V = vb::Exp(Log(C) + Log(2.0) + 2 * Log(a) + Log(c + f - 1) + Log(a + 1) - 2 * Log(c - 1) -
                             Log(c - 3) - Log(c));
    Dl = Divide(Checked(2 * ((C - 2) * B * B + 2 * C * V)), Checked(C * V - 2 * B * B));
    // An F law has mean Dl/(Dl − 2), so this factor brings its mean to B.
    const double facteur = Divide(Checked(B * (Dl - 2)), Dl);
    const double rapport = Divide(r, s);
    const double resultat = Divide(Checked(C * rapport * rapport), facteur);
    // k is written after the last step that can throw.
    k = facteur;
    return resultat;
  } catch (const vb::RuntimeError&) {
    k = -1;
    return -1;
  }
}
