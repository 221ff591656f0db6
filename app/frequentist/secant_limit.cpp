/*
 * Turns the search for an upper limit into two bracketed root searches. LimiteSuperieureModele
 * clears err, lets Secante run on the caller's arguments and turns an exception into -1. Limite
 * picks the opposite boundary k from fiducial start values, balances the two tails, and moves on
 * to their sum at k + 1 if the balance point is not the limit.
 */
#include "app/frequentist/secant_limit.h"

#include <cmath>
#include <exception>

#include "app/frequentist/count_model_tails.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

constexpr int kPasMaximum = 1000;

// Holds code and err by reference, so it must not outlive the call that supplies them.
class Secante {
 public:
  Secante(const std::string& code, int32_t x, int32_t n, int16_t& err) : code_(code), x_(x), n_(n), err_(err) {}

  double F(double y, double theta) { return RepartitionModele(code_, vb::CLng(y), theta, n_, 0, err_); }
  // P(X >= k) is taken as 1 - P(X <= k - 1), hence the shift by one.
  double AuMoins(int32_t k, double theta) { return 1 - F(k - 1.0, theta); }
  double Ecart(int32_t k, double theta) { return F(x_, theta) - AuMoins(k, theta); }
  double Somme(int32_t k, double theta) { return F(x_, theta) + AuMoins(k, theta); }

  double Limite(double alpha, double tolerance, double U) {
    if (x_ == 0 && U == 1) return 0;
    if (code_ == "BIN" && x_ == n_) return 1;
    // Start value failures gather in e and raise, while the tail evaluations report into the
    // caller's err.
    int16_t e = 0;
    const double theta0 = QuantileFiduciaireModele(code_, 1 - alpha / 2, x_, n_, U, 1e-10, e);
    const double theta1 = QuantileFiduciaireModele(code_, 1 - alpha, x_, n_, U, 1e-10, e);
    const double q = QuantileContinuModele(code_, 1 - alpha / 2, theta0, n_, 0, tolerance, e);
    if (e != 0) vb::Raise(vb::err::InvalidArgument, "start value");
    // The first whole count strictly above q: 7.3 and 7 both give k = 8.
    int32_t k = vb::CLng(vb::Int(q)) + 1;
    const double P1 = AuMoins(k, theta1);
    if (code_ == "BIN" && k == n_ && alpha - P1 <= 0) return theta1;
    const double thetaM = ParametreMinimumQueues(code_, x_, k, n_, theta0);

    if (alpha - P1 > 0) {
      // α and α/2 stand for F(x) at the fiducial quantiles, which they equal for U = 0.
      double lo, Dlo, hi, Dhi;
      const double Dm = Ecart(k, thetaM);
      if (Dm > 0) {
        lo = thetaM, Dlo = Dm, hi = theta0, Dhi = Ecart(k, theta0);
      } else {
        lo = theta1, Dlo = alpha - P1;
        if (thetaM < theta0) hi = thetaM, Dhi = Dm;
        else hi = theta0, Dhi = alpha / 2 - AuMoins(k, theta0);
      }
      double theta, D;
      // Capped: without it a tolerance out of reach would hang the program.
      int steps = 0;
      do {
        if (++steps > kPasMaximum) vb::Raise(vb::err::Overflow, "secant steps");
        // Zero of the chord through both ends: lo = 0.6 with 0.01 and hi = 0.7 with -0.03 give 0.7
        // - 0.1 · 0.75 = 0.625.
        theta = vb::Checked(hi - (hi - lo) * vb::Divide(Dhi, Dhi - Dlo));
        D = Ecart(k, theta);
        if (D > 0) lo = theta, Dlo = D;
        else hi = theta, Dhi = D;
      } while (!(std::fabs(D) <= tolerance));
      // The sum falls below α where the opposite boundary moves from k to k + 1.
      if (Somme(k + 1, theta) < alpha) return theta;
    }

    // Reached when the opposite tail at theta1 is already α or more, or when the balance point
    // fails the test above. thetaM still belongs to the former k.
    ++k;
    double lo = theta1, Glo = alpha + AuMoins(k, theta1), hi = thetaM, Ghi = Somme(k, thetaM);
    for (int steps = 1;; ++steps) {
      // The chord is now cut at α: for α = 0.05, sums 0.07 at 0.6 and 0.03 at 0.7 give 0.65.
      const double theta = vb::Checked(hi - (alpha - Ghi) * vb::Divide(hi - lo, Glo - Ghi));
      const double G = Somme(k, theta);
      if (G > alpha) lo = theta, Glo = G;
      else hi = theta, Ghi = G;
      if (steps > kPasMaximum) vb::Raise(vb::err::Overflow, "secant steps");
      if (std::fabs(G - alpha) < tolerance) return theta;
    }
  }

 private:
  const std::string& code_;
  const int32_t x_, n_;
  int16_t& err_;
};

}  // namespace

double LimiteSuperieureModele(const std::string& code, int16_t /*coherence*/, double alpha, double tolerance,
                              int32_t x, int32_t n, double U, int16_t& err) {
  err = 0;
  try {
    Secante search(code, x, n, err);
    return vb::Checked(search.Limite(alpha, tolerance, U));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}
