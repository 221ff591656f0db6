/*
 * Computes confidence limits for a success probability from s successes and a failures, using Beta
 * quantiles for six of the eight methods. The method number selects an entry of kMethodes, whose
 * code chooses the branch and whose text becomes the label. The list function passes one label
 * string to successive calls and prints a line where it comes back filled, so the catalogue has to
 * clear it before looking up the number.
 */
#include "app/frequentist/negative_binomial_catalogue.h"

#include <array>
#include <exception>
#include <string_view>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/frequentist/count_model_tails.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/quantile_limits.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

struct Methode {
  std::string_view code, english, french;
  bool suffix = false;  // takes the zero-count suffix
};

constexpr int kNombreNumeros = 30;

// Index 0 unused; the numbers not listed hold no method.
constexpr std::array<Methode, kNombreNumeros + 1> kMethodes = [] {
  std::array<Methode, kNombreNumeros + 1> t{};
  t[1] = {"BJ", "Bayes prior Beta(0,1/2) [Jeffreys]", "Bayes initiale Bêta(0,1/2) [Jeffreys]"};
  t[4] = {"BU", "Bayes prior Beta(1,1) uniform", "Bayes initiale Bêta(1,1) uniforme"};
  t[5] = {"B01", "Bayes prior Beta(0,1)", "Bayes initiale Bêta(0,1)"};
  t[6] = {"B00", "Bayes prior Beta(0,0)", "Bayes initiale Bêta(0,0)", true};
  t[7] = {"INC", "Negative Binomial including ('exact')", "Binomiale Négative incluant ('exact')", true};
  t[8] = {"BLK", "Blaker (exact)", "Blaker (exact)"};
  t[9] = {"EXC", "Negative Binomial excluding", "Binomiale Négative excluant", true};
  t[10] = {"MID", "Negative Binomial 'mid-p'", "Binomiale Négative 'mid-p'", true};
  return t;
}();

constexpr double kTolerance = 1e-10;

}  // namespace

int16_t IntervalleBinomialeNegative(int16_t flag, int16_t method, double s, double a, double alpha,
                                    int16_t sidedness, std::string& label, double& lower, double& upper,
                                    int16_t& errLower, int16_t& errUpper) {
  try {
    if (s == 0) return -1;
    // The list hands over the same string again and again: without this, number 2, which holds no
    // method, would repeat the label of number 1.
    label.clear();
    errLower = errUpper = 0;
    lower = upper = -2;
    if (method < 1 || method > kNombreNumeros) vb::Raise(vb::err::Subscript);
    const Methode& methode = kMethodes[method];
    if (methode.code.empty()) {
      // An empty slot is not a run-time failure: the flags report the missing limits, while the
      // return value stays 0 and the label empty.
      errLower = errUpper = -1;
      return 0;
    }
    label = Langue == 0 ? methode.french : methode.english;
    if (methode.suffix && (a == 0 || flag != 0)) label += Langue == 0 ? " (corrigé pour 0)" : " (corrected for 0)";

    const bool bas = DemandeInferieure(sidedness), haut = DemandeSuperieure(sidedness);
    auto B = [&](double p, double q, double u, int16_t& err) { return EnNombre(LimiteBeta(p, q, u, err)); };
    const std::string_view code = methode.code;
    if (code == "BJ" || code == "BU" || code == "B01") {
      // The prior's parameters are added to s and a. For s = 5 and a = 3, BJ reads Beta(5, 3.5),
      // B01 Beta(5, 4) and BU Beta(6, 4). alpha is the error of one limit, so 0.025 makes a 95%
      // interval.
      const double p = code == "BU" ? s + 1 : s;
      const double q = code == "BJ" ? a + 0.5 : a + 1;
      if (bas) lower = B(p, q, alpha, errLower);
      if (haut) upper = B(p, q, 1 - alpha, errUpper);
    } else if (code == "B00" || code == "INC") {
      // Beta(s, a) for the prior Beta(0, 0), made proper at a = 0 for the lower limit.
      if (code == "B00" || bas) lower = B(s, code == "B00" ? PlusGrand(a, 1) : a + 1, alpha, errLower);
      if (haut) upper = a != 0 ? B(s, a, 1 - alpha, errUpper) : 1;
    } else if (code == "EXC") {
      // The two laws change places compared with INC, which narrows the interval. At a = 0 the
      // lower limit uses Beta(s, 1), because Beta(s, 0) is not a proper law.
      lower = B(s, PlusGrand(a, 1), alpha, errLower);
      if (haut) upper = B(s, a + 1, 1 - alpha, errUpper);
    } else if (code == "BLK") {
      // These routines receive the doubled one-sided level and whole counts, and both limits are
      // computed whatever the side.
      lower = LimiteInferieureBlakerBinomialeNegative(kTolerance, 2 * alpha, vb::CLng(a), vb::CLng(s));
      upper = LimiteSuperieureBlakerBinomialeNegative(kTolerance, 2 * alpha, vb::CLng(a), vb::CLng(s));
    } else if (code == "MID") {
      const std::string law(CodeBNMp);
      lower = ValeurEtStatut(
          QuantileDistribution(0, {.Tdis = law, .P = {.P1 = s, .P2 = a}, .E = 1e100}, 0, alpha, kTolerance), errLower);
      upper = ValeurEtStatut(
          QuantileDistribution(0, {.Tdis = law, .P = {.P1 = s, .P2 = a}, .E = 1e100}, 0, 1 - alpha, kTolerance),
          errUpper);
    }
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

std::string ListeIntervallesBinomialeNegative(double s, double a, double alpha, int16_t sidedness, int16_t decimals,
                                              const Avancement& avancement) {
  std::string result, label;
  try {
    // Numbers 31 to 40 lie outside the table: the call returns -1 with an empty label, and they
    // add no line.
    for (int16_t k = 1; k <= 40; ++k) {
      if (!Poursuivre(avancement, double(k - 1) / 40.0)) return "";
      double lower = 0, upper = 0;
      int16_t errLower = 0, errUpper = 0;
      const int16_t r = IntervalleBinomialeNegative(0, k, s, a, alpha, sidedness, label, lower, upper, errLower,
                                                    errUpper);
      const std::string bas = DemandeInferieure(sidedness) ? FormateNombre(lower, decimals) : "0";
      const std::string haut = !DemandeSuperieure(sidedness) || upper == 1 ? "1" : FormateNombre(upper, decimals);
      if (!label.empty()) result += LigneIntervalle(errLower != 0 || errUpper != 0 || r != 0, bas, haut, label);
    }
  } catch (const std::exception&) {
    return "";
  }
  return result;
}
