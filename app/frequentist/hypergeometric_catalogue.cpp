/*
 * Computes limits for the number of marked items in a population of N from x found in a sample of
 * n, by the method picked from a table. The return value is -1 only when an exception ends the
 * call; a limit that fails by itself is told by its own flag. A side not asked for keeps its
 * starting value, 0 or 1.
 */
#include "app/frequentist/hypergeometric_catalogue.h"

#include <array>
#include <exception>
#include <string_view>

#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/frequentist/hypergeometric_limits.h"
#include "app/frequentist/interval_lists.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/texts/interface_words.h"

namespace {

struct Methode {
  std::string_view code, english, french;
};

constexpr std::array<Methode, 2> kMethodes = {{
    {"Exact", "Hypergeometric including ('exact')", "Hypergeométrique incluant ('exact')"},
    {"BLK", "Blaker (exact)", "Blaker (exact)"},
}};

}  // namespace

int16_t IntervalleHypergeometrique(int16_t /*indicator*/, int16_t method, double x, double N, double n,
                                   double alpha, int16_t sidedness, std::string& label, int32_t& lower,
                                   int32_t& upper, int16_t& errLower, int16_t& errUpper) {
  ParametreU = 0.5;
  label.clear();
  try {
    errLower = errUpper = 0;
    lower = 0;
    upper = 1;
    const int32_t cx = vb::CLng(x), cN = vb::CLng(N), cn = vb::CLng(n);
    const bool bas = DemandeInferieure(sidedness), haut = DemandeSuperieure(sidedness);
    double spare = 1e-10;
    // method counts from 1; a number outside the table ends in the catch with an empty label.
    if (method < 1 || method > static_cast<int16_t>(kMethodes.size())) vb::Raise(vb::err::Subscript);
    const Methode& methode = kMethodes[method - 1];
    label = Langue == 0 ? methode.french : methode.english;
    if (methode.code == "Exact") {
      // The fiducial law of M given c marked items found: P_M(X > c).
      auto Q = [&](double u, int32_t c, int16_t& err) {
        return ValeurEtStatut(QuantileHypergeometriqueFiduciaire(u, cN, cn, c, 0, 1e-10), err);
      };
      // The quantile is continuous while the limit is a whole number: 12.4 gives 13 as a lower
      // limit and 12 as an upper one. The lower limit uses x - 1 because P(X > x - 1) includes the
      // observed count.
      if (bas) lower = x == 0 ? 0 : vb::CLng(vb::Int(Q(alpha, cx - 1, errLower))) + 1;
      if (haut) upper = x == n ? cN : vb::CLng(vb::Int(Q(1 - alpha, cx, errUpper)));
    } else {
      // The lower limit from the unmarked items' upper limit.
      if (bas) lower = cN - LimiteBlakerHypergeometrique(0, 2 * alpha, cn - cx, cN, cn, spare, errLower);
      if (haut) upper = LimiteBlakerHypergeometrique(0, 2 * alpha, cx, cN, cn, spare, errUpper);
    }
    // The steps + 1 and cN - above would otherwise alter the value of a failed search.
    if (errLower == -1) lower = -1;
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}
