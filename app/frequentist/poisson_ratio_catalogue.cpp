/*
 * Computes confidence limits for the ratio of two Poisson rates, and for the share π of the first
 * count in the expected total. Given the total n = x1 + x2, the first count is binomial with odds
 * π/(1-π) = ratio/ρ, where ρ = t2/t1, so a limit on one scale converts to the other. Calcule holds
 * the formulas and tells which scale its result is on; LimiteRapportPoisson and LimitePartPoisson
 * convert it and turn failures into a flag. The Blaker and Blyth-Still-Casella limits bypass
 * Calcule and are converted from π directly. The list functions run the methods in number order
 * and format one row for each.
 */
#include "app/frequentist/poisson_ratio_catalogue.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/frequentist/casella_bindings.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/secant_limit.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

double Sqr(double v) { return vb::Sqr(v); }
double SinusCarre(double angle) { return std::sin(angle) * std::sin(angle); }

// What a code computes before the caller puts it on its own scale: a limit
// of π, or a limit of the ratio (ρ already in it).
struct Brute {
  double value;
  bool ratio;
};

// The rules that differ between the two callers.
struct Regles {
  bool corrections;  // the ratio's zero-count corrections
  bool share;        // the share's own failures
};

// Not derived from std::exception, so a handler for that type does not catch it: whoever calls
// Calcule needs a separate catch for Echec.
struct Echec {};  // a failure of the method, not a run-time error

// Computes one limit, whose side follows from p: below 0.5 it is the lower one, otherwise the
// upper. x1 and x2 are copies, so the zero-count corrections never reach the caller. The closed
// forms leave err alone, so it has to be 0 on entry.
std::optional<Brute> Calcule(std::string_view code, double t1, double x1, double t2, double x2, double p, const Regles& regles,
              int16_t& err) {
  const double rho = vb::Divide(t2, t1);
  const bool lower = p < 0.5;
  const double sign = lower ? -1 : 1;
  int16_t ignored = 0;
  // Taking the quantile from the upper half keeps z from being negative, and sign alone carries
  // the direction: p = 0.05 and p = 0.95 both give z = 1.645, with signs -1 and +1.
  const double z = QuantileNormale(lower ? 1 - p : p, ignored), z2 = z * z;
  double n = x1 + x2;
  const double a1 = x1 + 0.5, a2 = x2 + 0.5;
  const bool corrige = regles.corrections;
  // The law receives ρ as a parameter, so its quantile is already a limit of the ratio and must
  // not go through VersRapport.
  auto Q = [&](std::string_view law, double a, double b) {
    return ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = std::string(law), .P = {.P1 = a, .P2 = b, .P7 = rho}, .D = -1e100, .E = 1e100},
                             0, p, 1e-11),
        err);
  };
  auto Extremite = [&](double x) { return x == 0 || x == n; };

  if (code == "B") return Brute{Q(CodeBetII, x1, x2), true};
  // The extra count goes to x2 for the lower limit and to x1 for the upper, which pushes both
  // outwards. CPE below swaps the two choices and so pulls them inwards.
  if (code == "CP") return Brute{lower ? Q(CodeBetII, x1, x2 + 1) : Q(CodeBetII, x1 + 1, x2), true};
  if (code == "CPE") return Brute{lower ? Q(CodeBetII, x1 + 1, x2) : Q(CodeBetII, x1, x2 + 1), true};
  if (code == "CPM") return Brute{Q(CodeBetIIs, x1, corrige ? PlusGrand(x2, 0.5) : x2), true};
  if (code == "W") {
    // n has to be raised first because the cap on x1 uses it. The cap matters when x2 = 0: with x1
    // = n = 5 and z = 2 the upper limit is 1.8/1.8 = 1, which has no finite ratio. x1 becomes 4.75
    // instead.
    if (corrige) n = PlusGrand(n, 0.25), x1 = PlusPetit(x1, n - 0.25);
    const double ph = vb::Divide(x1, n);
    const double V = (ph * (1 - ph) + z2 / (4 * n)) / n;
    return Brute{(ph + z2 / (2 * n) + sign * z * Sqr(V)) / (1 + z2 / n), false};
  }
  if (code == "AC") {
    // Two is added to each count, so c stays strictly inside 0 and 1: counts 3 and 5 give 5/12.
    const double c = (x1 + 2) / (n + 4);
    return Brute{c + sign * z * Sqr(c * (1 - c) / (n + 4)), false};
  }
  if (code == "SK") {
    // q is a root of (√a1 - q√a2)² = (z²/4)(1 + q²), an equation in the square root of the ratio
    // before ρ is applied, hence the square in the result. a1 + a2 = n + 1 gives the term under
    // the second root, which requires n + 1 ≥ z²/4.
    const double q = vb::Divide(Sqr(a1 * a2) + sign * (z / 2) * Sqr(n + 1 - z2 / 4), a2 - z2 / 4);
    return Brute{rho * q * q, true};
  }
  // The halves in a1 and a2 keep the logarithm and both reciprocals finite when a count is 0.
  if (code == "LL") return Brute{rho * (a1 / a2) * vb::Exp(sign * z * Sqr(1 / a1 + 1 / a2)), true};
  if (code == "AS") {
    if (corrige) n = PlusGrand(n, 0.25), x1 = PlusPetit(x1, n - 0.25);
    const double ph = vb::Divide(x1, n);
    // This is the arc sine of √ph written as an arc tangent: ph = 0.25 gives π/6, whose squared
    // sine is 0.25 again. At ph = 1 the divisor is 0, which the cap on x1 above prevents.
    const double theta = std::atan(vb::Divide(Sqr(ph), Sqr(1 - ph)));
    return Brute{SinusCarre(theta + sign * z / (2 * Sqr(n))), false};
  }
  if (code == "ASC") {
    // x1 needs no cap here, as the fraction below cannot reach 0 or 1: x1 = 0 with n = 5 gives
    // 3/46. The floor on n keeps the half-width finite.
    if (corrige) n = PlusGrand(n, 0.25);
    const double theta = ArcSinus(Sqr(vb::Divide(8 * x1 + 3, 8 * n + 6)));
    return Brute{SinusCarre(theta + sign * z / (2 * Sqr(n))), false};
  }
  if (code == "LO") {
    if (corrige) {
      // The floor is 0.5 so that an empty table becomes 0.25 against 0.25, a logit of 0. Otherwise
      // an extreme x1 moves a quarter count inwards, because both x1 and n - x1 appear as
      // divisors.
      n = PlusGrand(n, 0.5);
      if (x1 == 0) x1 = 0.25;
      else if (x1 == n) x1 = n - 0.25;
    } else if (Extremite(x1)) {
      throw Echec{};
    }
    const double L = vb::Log(vb::Divide(x1, n - x1)), V = vb::Divide(n, x1 * (n - x1));
    return Brute{rho * vb::Exp(L + sign * z * Sqr(V)), true};
  }
  if (code == "LOC") {
    // The added halves would give a finite logit at the extremes too, but the share treats them as
    // a failure; the ratio goes on and computes them.
    if (regles.share && Extremite(x1)) throw Echec{};
    if (corrige) n = PlusGrand(n, 0.25);
    const double L = vb::Log((x1 + 0.5) / (n - x1 + 0.5));
    const double V = vb::Divide((n + 1) * (n + 2), n * (x1 + 1) * (n - x1 + 1));
    return Brute{rho * vb::Exp(L + sign * z * Sqr(V)), true};
  }
  if (code == "SO") {
    if (corrige) n = PlusGrand(n, 0.25);
    const double ph = vb::Divide(x1, n), q = ph * (1 - ph), c = (2 * z2 + 1) / 6;
    const double m = (c + x1) / (2 * c + n);
    const double V = (q * (-(13 * z2 + 17) / 18) + (2 * z2 + 7) / 36) / (n * n) + q / n;
    // V can be negative for small totals: counts 1 and 1 with z = 2 give about -0.0104. With
    // corrections on, h then stays 0 and both limits fall on m; without them the method fails.
    double h = 0;
    if (V >= 0) h = z * Sqr(V);
    else if (!corrige) throw Echec{};
    return Brute{m + sign * h, false};
  }
  if (code == "AN") {
    // Each count is raised separately, since both enter through a logarithm and a reciprocal. n is
    // not used by this method.
    if (corrige) x1 = PlusGrand(x1, 0.25), x2 = PlusGrand(x2, 0.25);
    const double D = vb::Log(x1) - vb::Log(t1) - vb::Log(x2) + vb::Log(t2);
    return Brute{vb::Exp(D + sign * z * Sqr(1 / x1 + 1 / x2)), true};
  }
  // An unknown code is not an error here: both callers turn it into a limit of 0 and leave err as
  // it was.
  return std::nullopt;
}

// A π-limit on the ratio scale; π = 1 exactly divides by zero.
double VersRapport(double rho, double pi) { return vb::Checked(rho * vb::Divide(pi, 1 - pi)); }

struct Methode {
  std::string_view code, english, french;
};

constexpr int kNombreNumeros = 30;

// Unassigned slots have an empty code, which IntervalleRapportPoisson reports by setting both
// flags to -1, and an empty label, which keeps them out of the list.
constexpr std::array<Methode, kNombreNumeros + 1> kMethodesRapport = [] {
  std::array<Methode, kNombreNumeros + 1> t{};
  t[1] = {"BJ", "Bayes prior gamma s1=s2=1/2 n1=n2=0 [Jeffreys]", "Bayes initiale gamma s1=s2=1/2 n1=n2=0 [Jeffreys]"};
  t[2] = {"B0000", "Bayes prior gamma s1=s2=0 n1=n2=0 uniform", "Bayes initiale gamma s1=s2=0 n1=n2=0 uniforme"};
  t[3] = {"B1000", "Bayes prior gamma s1=1 s2=0 n1=n2=0", "Bayes initiale gamma s1=1 s2=0 n1=n2=0"};
  t[4] = {"B0100", "Bayes prior gamma s1=0 s2=1 n1=n2=0", "Bayes initiale gamma s1=0 s2=1 n1=n2=0"};
  t[5] = {"INC", "conditional including 'exact' [Clopper-Pearson]", "conditionnel incluant 'exact' [Clopper-Pearson]"};
  t[6] = {"EXC", "conditional excluding", "conditionnel excluant"};
  t[7] = {"MID", "conditional 'mid-p'", "conditionnel 'mid-p'"};
  t[8] = {"Sco", "score [Wilson]", "score [Wilson]"};
  t[9] = {"LL", "log-linear", "log-linéaire"};
  t[10] = {"AC", "Wald/Add 2+2 [Agresti-Coull]", "Wald/Add 2+2 [Agresti-Coull]"};
  t[11] = {"SK", "Sahai-Khurshid", "Sahai-Khurshid"};
  t[12] = {"AS", "Arc sine", "Arc sinus"};
  t[13] = {"Lg", "Logit", "Logit"};
  t[14] = {"LgC", "Logit corrected [Anscombe]", "Logit corrigé [Anscombe]"};
  t[15] = {"SOC", "Second order corrected", "Second ordre corrigé"};
  t[16] = {"AN", "Normal approximation", "Approximation normale"};
  t[17] = {"BLK", "Blaker", "Blaker"};
  t[18] = {"BSC", "Blyth-Still-Casella", "Blyth-Still-Casella"};
  return t;
}();

// The code of LimiteRapportPoisson and the shape offsets of each (s) method.
struct Appel {
  std::string_view code;
  double dx1, dx2;
};

// The four Bayes methods share code B and differ only in what is added to the counts: B1000 with
// x1 = 3 and x2 = 5 asks for B at 4 and 5. A code without its own line is passed on unchanged, so
// it must be one Calcule knows.
Appel AppelRapport(std::string_view method) {
  if (method == "BJ") return {"B", 0.5, 0.5};
  if (method == "B0000") return {"B", 0, 0};
  if (method == "B1000") return {"B", 1, 0};
  if (method == "B0100") return {"B", 0, 1};
  if (method == "INC") return {"CP", 0, 0};
  if (method == "EXC") return {"CPE", 0, 0};
  if (method == "MID") return {"CPM", 0, 0};
  if (method == "Sco") return {"W", 0, 0};
  if (method == "Lg") return {"LO", 0, 0};
  if (method == "LgC") return {"LOC", 0, 0};
  if (method == "SOC") return {"SO", 0, 0};
  return {method, 0, 0};  // "LL", "AC", "SK", "AS", "AN"
}

}  // namespace

// Exceptions raised inside the try do not leave this function: they become err = -1 with a limit
// of 0. The argument order is exposure before count, the reverse of IntervalleRapportPoisson.
double LimiteRapportPoisson(int16_t& indicator, double& /*referenceRatio*/, const std::string& code, int16_t zeroFlag,
                            double t1, double x1, double t2, double x2, double p, int16_t& err,
                            const Avancement& avancement) {
  indicator = 0;
  try {
    if (code == "BSC") {
      const double rho = vb::Divide(t2, t1);
      double pL = 0, pU = 0;
      int32_t status = 0;
      // Both tails lead to the same two-sided level: p = 0.05 and p = 0.95 both give 0.90. The
      // pair of limits is computed together and p then selects one of them.
      const double level = 1 - 2 * PlusPetit(p, 1 - p);
      LimitesBlythStillCasellaCorrigees(vb::CInt(x1 + x2), vb::CInt(x1), level, pL, pU, status, avancement);
      err = static_cast<int16_t>(status);
      return VersRapport(rho, p < 0.5 ? pL : pU);
    }
    const std::optional<Brute> b = Calcule(code, t1, x1, t2, x2, p, {zeroFlag != 0, false}, err);
    if (!b) return 0;
    return b->ratio ? vb::Checked(b->value) : VersRapport(vb::Divide(t2, t1), b->value);
  } catch (const Echec&) {
    err = -1;
    return 0;
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}

// lower and upper are not reset here, so a side that is not asked for keeps the caller's value. A
// failure inside LimiteRapportPoisson shows only in errLower or errUpper while the return value
// stays 0; -1 is returned when an exception arrives here.
int16_t IntervalleRapportPoisson(int16_t& indicator, double& referenceRatio, int16_t method, double x1, double t1,
                                 double x2, double t2, double alpha, int16_t side, std::string& label,
                                 double& lower, double& upper, int16_t& errLower, int16_t& errUpper) {
  label.clear();
  errLower = errUpper = 0;
  FixeMotInfini();
  try {
    if (method < 1 || method > kNombreNumeros) vb::Raise(vb::err::Subscript);
    const Methode& methode = kMethodesRapport[method];
    label = Langue == 0 ? methode.french : methode.english;
    const bool bas = DemandeInferieure(side), haut = DemandeSuperieure(side);
    const std::string_view code = methode.code;
    if (code.empty()) {
      errLower = errUpper = -1;
    } else if (code == "BLK") {
      const double rho = vb::Divide(t2, t1);
      const int32_t nr = vb::CInt(x1 + x2), xr = vb::CInt(x1);
      // The lower limit comes from the upper one by exchanging the counts: for 3 and 5 it is 1
      // minus the upper limit for 5 out of 8.
      if (bas) lower = VersRapport(rho, 1 - LimiteSuperieureModele("BIN", 0, 2 * alpha, 1e-10, nr - xr, nr, 0, errLower));
      if (haut) upper = VersRapport(rho, LimiteSuperieureModele("BIN", 0, 2 * alpha, 1e-10, xr, nr, 0, errUpper));
    } else if (code == "BSC") {
      const double rho = vb::Divide(t2, t1);
      double pL = 0, pU = 0;
      int32_t status = 0;
      LimitesBlythStillCasellaCorrigees(vb::CInt(x1 + x2), vb::CInt(x1), 1 - 2 * alpha, pL, pU, status);
      lower = VersRapport(rho, pL);
      upper = VersRapport(rho, pU);
      errLower = errUpper = static_cast<int16_t>(status);
    } else {
      const Appel appel = AppelRapport(code);
      const std::string c(appel.code);
      const double a = x1 + appel.dx1, b = x2 + appel.dx2;
      // The zero flag is 0, so no correction is applied and a method such as Lg reports a failure
      // when a count is 0.
      if (bas) lower = LimiteRapportPoisson(indicator, referenceRatio, c, 0, t1, a, t2, b, alpha, errLower);
      if (haut) upper = LimiteRapportPoisson(indicator, referenceRatio, c, 0, t1, a, t2, b, 1 - alpha, errUpper);
    }
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

// Labels come from running every method on dummy data and ignoring the limits. This works even for
// a method that fails, because the label is assigned before the computation. Entry 0 stays empty
// so that the index equals the method number.
void ListeMethodesRapportPoisson(std::vector<std::string>& labels) {
  labels.assign(kNombreNumeros + 1, "");
  for (int16_t k = 1; k <= kNombreNumeros; ++k) {
    int16_t indicator = -1, errLower, errUpper;
    double reference = 0, lower = 0, upper = 0;
    IntervalleRapportPoisson(indicator, reference, k, 1, 2, 1, 2, 0.05, 2, labels[k], lower, upper, errLower,
                             errUpper);
  }
}

std::string ListeIntervallesRapportPoisson(double x1, double t1, double x2, double t2, double alpha, int16_t side,
                                           int16_t decimals, const Avancement& avancement) {
  std::string result;
  try {
    for (int16_t k = 1; k <= kNombreNumeros; ++k) {
      if (!Poursuivre(avancement, double(k - 1) / double(kNombreNumeros))) return "";
      int16_t indicator = 0, errLower = 0, errUpper = 0;
      // Reset for each method, because IntervalleRapportPoisson may leave the limits untouched;
      // otherwise a failed row would repeat the previous one's numbers.
      double reference = 0, lower = 0, upper = 0;
      std::string label;
      const int16_t r = IntervalleRapportPoisson(indicator, reference, k, x1, t1, x2, t2, alpha, side, label, lower,
                                                 upper, errLower, errUpper);
      const std::string bas = DemandeInferieure(side) ? FormateNombre(lower, decimals) : "0";
      const std::string haut =
          !DemandeSuperieure(side) || upper >= 1e50 ? "inf" : FormateNombre(upper, decimals);
      if (!label.empty()) result += LigneIntervalle(r != 0 || errLower != 0 || errUpper != 0, bas, haut, label);
    }
  } catch (const std::exception&) {
    return "";
  }
  return result;
}

double LimitePartPoisson(const std::string& code, double t1, double x1, double t2, double x2, double p,
                         int16_t& err) {
  try {
    const std::optional<Brute> b = Calcule(code, t1, x1, t2, x2, p, {false, true}, err);
    if (!b) return 0;
    if (!b->ratio) return vb::Checked(b->value);
    // Inverts VersRapport: with ρ = 0.5 a ratio of 1.5 gives 1.5/2 = 0.75, and 0.5·0.75/0.25 leads
    // back to 1.5.
    return vb::Checked(vb::Divide(b->value, vb::Divide(t2, t1) + b->value));
  } catch (const Echec&) {
    err = -1;
    return 0;
  } catch (const std::exception&) {
    err = -1;
    return 0;
  }
}

namespace {

struct MethodePart {
  std::string_view english, french;
};

// Entry j - 1 labels method j. The order must match both the offsets of methods 1 to 4 and the
// codes of methods 7 to 17, as nothing but position links them.
constexpr std::array<MethodePart, 17> kMethodesPart = {{
    {"Bayes prior gamma(1/2,0) - gamma(1/2,0) [Jeffreys]", "Bayes initiale gamma(1/2,0) - gamma(1/2,0) [Jeffreys]"},
    {"Bayes prior gamma(0,0) - gamma(0,0)", "Bayes initiale gamma(0,0) - gamma(0,0)"},
    {"Bayes prior gamma(1,0) - gamma(0,0)", "Bayes initiale gamma(1,0) - gamma(0,0)"},
    {"Bayes prior gamma(0,0) - gamma(1,0)", "Bayes initiale gamma(0,0) - gamma(1,0)"},
    {"'exact including'", "'exact incluant'"},
    {"'exact excluding'", "'exact excluant'"},
    {"'exact mid-p'", "'exact mid-p'"},
    {"Wilson score", "Wilson score"},
    {"Agresti-Coul", "Agresti-Coul"},
    {"Sahai-Khurshid", "Sahai-Khurshid"},
    {"log-linear : Wald", "log-linéaire : Wald"},
    {"Arc sine", "Arc sinus"},
    {"Arc sine corrected (Anscombe)", "Arc sinus corrigé (Anscombe)"},
    {"Logit", "Logit"},
    {"Logit corrected (Anscombe)", "Logit corrigé (Anscombe)"},
    {"Second order corrected", "Second ordre corrigé"},
    {"Normal approximation", "Approximation normale"},
}};

// The codes of methods 7 to 17.
constexpr std::array<std::string_view, 11> kCodesPart = {"CPM", "W",  "AC", "SK", "LL", "AS",
                                                         "ASC", "LO", "LOC", "SO", "AN"};

}  // namespace

std::string ListeIntervallesPartPoisson(double x1, double t1, double x2, double t2, double alpha, int16_t side,
                                        int16_t decimals) {
  FixeMotInfini();
  try {
    // Zero-filled, so a Bayes side that is not computed keeps a clear flag, also when methods 5
    // and 6 copy it. Entry 0 is unused.
    std::array<double, 18> lower{}, upper{};
    std::array<int16_t, 18> errLower{}, errUpper{};
    const bool bas = DemandeInferieure(side), haut = DemandeSuperieure(side);
    // Methods 1 to 4: the Bayes limits, which only the asked sides compute.
    const double offsets[5][2] = {{}, {0.5, 0.5}, {0, 0}, {1, 0}, {0, 1}};
    for (int j = 1; j <= 4; ++j) {
      const double a = x1 + offsets[j][0], b = x2 + offsets[j][1];
      if (bas) lower[j] = LimitePartPoisson("B", t1, a, t2, b, alpha, errLower[j]);
      if (haut) upper[j] = LimitePartPoisson("B", t1, a, t2, b, 1 - alpha, errUpper[j]);
    }
    // The exact limits are Bayes limits under the priors of methods 3 and 4.
    lower[5] = lower[4], errLower[5] = errLower[4], upper[5] = upper[3], errUpper[5] = errUpper[3];
    // The excluding limits take the opposite pairing: the lower one has the extra count on x1, the
    // upper one on x2.
    lower[6] = lower[3], errLower[6] = errLower[3], upper[6] = upper[4], errUpper[6] = errUpper[4];
    for (int j = 7; j <= 17; ++j) {
      const std::string code(kCodesPart[j - 7]);
      lower[j] = LimitePartPoisson(code, t1, x1, t2, x2, alpha, errLower[j]);
      upper[j] = LimitePartPoisson(code, t1, x1, t2, x2, 1 - alpha, errUpper[j]);
    }
    std::string result;
    for (int j = 1; j <= 17; ++j) {
      const MethodePart& methode = kMethodesPart[j - 1];
      const std::string b = bas ? FormateNombre(lower[j], decimals) : "0";
      const std::string h = haut ? FormateNombre(upper[j], decimals) : MotInfini;
      // Methods 7 to 17 compute both sides regardless of the request, so a failure on a side
      // printed as 0 or infinity still marks their row.
      const bool failed = errLower[j] != 0 || errUpper[j] != 0;
      result += "  " + LigneIntervalle(failed, b, h, std::string(Langue == 0 ? methode.french : methode.english));
    }
    return result;
  } catch (const std::exception&) {
    return "";
  }
}
