/*
 * Solves G(x) = P for a falling distribution function by bracketing the root and narrowing the
 * bracket. Each round takes one false-position point and one midpoint, and both replace an end of
 * the bracket. The search stops on closeness in probability, not in x, and faults inside it leave
 * through one handler as erreur -1.
 */
#include "app/planning/special_inverse.h"

#include <cmath>
#include <stdexcept>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

struct Echec : std::runtime_error {
  Echec() : std::runtime_error("inverse") {}
};

}  // namespace

double frInverseSpeciale(const std::string&, const std::string& code, double P, double p1, double p2, double p3,
                         double p4, double p5, double p7, double precision, int16_t& erreur,
                         const QuestionIterations& continuer) {
  // A precision of 1e-8 gives a tolerance of 1e-10 on the probability; it is never looser than
  // 1e-5.
  const double tol = std::min(precision / 100, 0.00001);
  try {
    if (P < 0 || P > 1) throw Echec();
    if (p5 == 0) return 0;
    double L = 0, U = 0, x0 = 0;
    if (code == CodeAL) {
      p5 = std::fabs(p5);
      U = vb::Checked(p5 * p7);
      x0 = U / 2;
    }
    // As G falls, a P near 0 belongs to the upper end and a P near 1 to the lower; neither case
    // evaluates G, and erreur keeps the caller's value.
    if (P <= tol) return U;
    if (P >= 1 - tol) return L;
    const LoiParCode loi = TrouveLoi(code);  // once for the whole search
    auto G = [&](double x) {
      const ResultatLoi g = RepartitionDistribution(loi, code, 0, L, U, x, p1, p2, p3, p4, p5, 0, p7, tol);
      erreur = g.statut;
      if (g.Echoue()) throw Echec();
      return g.valeur;
    };
    const double G0 = G(x0);
    if (std::fabs(P - G0) <= tol) return x0;
    double a, b, Ga, Gb;
    // G falls, so a P below G(x0) puts the root between x0 and U, and a larger P puts it between L
    // and x0. Hence a is the upper end and b the lower.
    if (P < G0) {
      b = x0;
      Gb = G0;
      a = U;
      Ga = G(U);
      if (std::fabs(P - Ga) <= tol) return U;
    } else {
      a = x0;
      Ga = G0;
      b = L;
      Gb = G(L);
      if (std::fabs(P - Gb) <= tol) return L;
      if (Gb < P) {
        erreur = 99;
        return 0;
      }
    }
    // Points whose probability lies above P go to b, the others to a.
    auto range = [&](double x, double Gx) {
      if (P < Gx) {
        b = x;
        Gb = Gx;
      } else {
        a = x;
        Ga = Gx;
      }
    };
    int limite = 100;
    for (int k = 1;; ++k) {
      double x = vb::Checked(a + vb::Divide((P - Ga) * (b - a), Gb - Ga));
      double Gx = G(x);
      if (std::fabs(P - Gx) <= tol) return x;
      range(x, Gx);
      x = (a + b) / 2;
      Gx = G(x);
      if (std::fabs(P - Gx) <= tol) return x;
      // From the fourth round on, a midpoint where G is exactly 0 or 1 ends the search as a
      // failure.
      if (k >= 4 && (Gx == 0 || Gx == 1)) throw Echec();
      range(x, Gx);
      // The question must come before the limit test, which would otherwise stop round 100
      // unasked. An empty function counts as a refusal.
      if (k == 100) {
        if (!continuer || !continuer()) throw Echec();
        limite = 200;
      }
      if (k >= limite) throw Echec();
    }
  } catch (const std::exception&) {
    erreur = -1;
    return 1e300;
  }
}
