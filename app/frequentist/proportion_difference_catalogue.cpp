/*
 * Computes confidence limits for the difference of two binomial proportions by a choice of
 * numbered methods. A table maps each number to a code and two labels; the entry function derives
 * sizes, proportions and the normal quantile from the four counts, then hands them to a work
 * object that picks the formula by code. That object holds references to the caller's limits and
 * flags, so results land there directly, even when a later step throws. The text list runs the
 * same entry function for every number and turns each labelled result into a line.
 */
#include "app/frequentist/proportion_difference_catalogue.h"

#include <array>
#include <cmath>
#include <exception>
#include <string_view>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/normal.h"
#include "app/frequentist/difference_limits.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// The code selects the branch in Execute. An entry with no code is a free slot: it gets no label,
// and the text list passes over it.
struct Methode {
  std::string_view code, english, french;  // an empty French label: the English one
};

// Highest method number. The table has one more entry so that a method number is its own index;
// slots 0, 6, 7 and 27 stay empty.
constexpr int kNombreNumeros = 31;

constexpr std::array<Methode, kNombreNumeros + 1> kMethodes = [] {
  std::array<Methode, kNombreNumeros + 1> t{};
  t[1] = {"BJ", "Bayes prior Beta(1/2,1/2) - Beta(1/2,1/2) [Jeffreys]",
          "Bayes initiale Beta(1/2,1/2) - Beta(1/2,1/2) [Jeffreys]"};
  t[2] = {"B1111", "Bayes prior Beta(1,1) - Beta(1,1)", "Bayes initiale Beta(1,1) - Beta(1,1)"};
  t[3] = {"B1001", "Bayes prior Beta(1,0) - Beta(0,1)", "Bayes initiale Beta(1,0) - Beta(0,1)"};
  t[4] = {"B0110", "Bayes prior Beta(0,1) - Beta(1,0)", "Bayes initiale Beta(0,1) - Beta(1,0)"};
  t[5] = {"PsJ", "pseudo Jeffreys (Brown, Li)", ""};
  t[8] = {"Wald", "simple asymptotic (Wald)", "asymptotique simple (Wald)"};
  t[9] = {"WaldC", "simple asymptotic with continuity correction",
          "asymptotique simple avec correction pour continuité"};
  t[10] = {"WaldR", "simple asymptotic recentered (Brown, Li)", "asymptotique simple recentré (Brown, Li)"};
  t[11] = {"BH", "Beal: Haldane", ""};
  t[12] = {"BJP", "Beal: Jeffreys-Perks", ""};
  t[13] = {"BRTL", "Beal revisited [Roths and Tebbs]: 'Maximum likelihood'", ""};
  t[14] = {"BRTM", "Beal revisited [Roths and Tebbs]: 'Method of moments'", ""};
  t[15] = {"SCO1", "'score-test' - Mee", "'test du score' - Mee"};
  t[16] = {"SCO1C", "'score-test' - Mee with continuity correction",
           "'test du score' - Mee avec correction pour continuité"};
  t[17] = {"SCO2", "'score-test' - Miettinen-Nurminen", "'test du score' - Miettinen-Nurminen"};
  t[18] = {"TPF", "'true profile likelihood' - Miettinen-Nurminen", ""};
  t[19] = {"EXACT", "'exact'", ""};
  t[20] = {"MID", "'mid-p'", ""};
  t[21] = {"New", "'score' (Newcombe)", ""};
  t[22] = {"NewC", "'score' with continuity correction (Fleiss)", "'score' avec correction pour continuité (Fleiss)"};
  t[23] = {"Yu", "Yule", ""};
  t[24] = {"YuM", "modified Yule", "Yule modifié"};
  t[25] = {"AC", "Agresti-Caffo (Wald '+2')", ""};
  t[26] = {"ACZ", "Agresti-Caffo (Wald '+z^2_alpha/2')", ""};
  t[28] = {"ZQD", "Zhou-Qin - 'direct Edgeworth expansion'", ""};
  t[29] = {"ZQT", "Zhou-Qin - 'transformation'", ""};
  t[30] = {"HM", "Herranz-Martin", ""};
  t[31] = {"HM1", "Herranz-Martin with continuity correction", "Herranz-Martin avec correction pour continuité"};
  return t;
}();

std::string Libelle(const Methode& m) {
  return std::string(Langue == 0 && !m.french.empty() ? m.french : m.english);
}

double Sqr(double v) { return vb::Sqr(v); }

// Working data of one interval. It is filled by position, so the order of the fields must match
// the initialiser in IntervalleDifferenceBinomiales. Z is the square of z, and alpha applies to
// each limit, not to the pair.
struct Calcul {
  double alpha, a, b, c, d, n1, n2, N, z, Z, p1, p2;
  // Status of the normal quantile z; only the Zhou-Qin branch takes it into account.
  int16_t zErr;
  // Which sides were asked for. Closed formulas that go through Centre ignore them and write both
  // limits.
  bool bas, haut;
  double& lower;
  double& upper;
  int16_t& errLower;
  int16_t& errUpper;
  // Asked during the searches of the posterior quantiles and the inverted tests.
  const Avancement& avancement;

  double dh() const { return p1 - p2; }
  void Centre(double centre, double h) {
    lower = centre - h;
    upper = centre + h;
  }
  // Takes the limits as quantiles of the difference of two independent Beta variables, searched
  // between -1 and 1. With alpha = 0.025 these are the quantiles 0.025 and 0.975, and each search
  // reports to its own flag.
  void Bayes(double A1, double B1, double A2, double B2) {
    auto Q = [&](double p, int16_t& err) {
      return ValeurEtStatut(
          QuantileDistribution(
              400, {.Tdis = std::string(Codebbd), .P = {.P1 = A1, .P2 = B1, .P3 = A2, .P4 = B2}, .D = -1, .E = 1}, 0, p,
              1e-8, avancement),
          err);
    };
    if (bas) lower = Q(alpha, errLower);
    if (haut) upper = Q(1 - alpha, errUpper);
  }
  // An inverted test on the counts (x1, x2) of the sizes (m1, m2).
  void Test(const char* codeLower, const char* codeUpper, double x1, double x2, double m1, double m2, bool both) {
    // Each limit is the difference at which the p-value function reaches alpha or 1 - alpha.
    // Setting both overrides the asked sides.
    if (both || bas) lower = QuantileFonctionPValeur(codeLower, x1, x2, m1, m2, alpha, errLower, avancement);
    if (both || haut) upper = QuantileFonctionPValeur(codeUpper, x1, x2, m1, m2, 1 - alpha, errUpper, avancement);
  }
  // The limits of a routine with one flag: only the asked sides are copied.
  void Copie(double l, double h, int16_t err) {
    // The routine's single status goes to each copied side; a side not asked for keeps its value
    // and flag.
    if (bas) lower = l, errLower = err;
    if (haut) upper = h, errUpper = err;
  }
  // Yule's interval with the pooled proportion r.
  void Yule(double r) { Centre(dh(), z * Sqr((1 / n1 + 1 / n2) * r * (1 - r))); }

  void Execute(std::string_view code);
};

// Runs the formula of one code. An empty code matches no branch and leaves the limits as they
// were.
void Calcul::Execute(std::string_view code) {
  if (code == "BJ") {
    // Posterior parameters are prior plus counts: a = 2, b = 1, c = 2, d = 2 give Beta(2.5, 1.5)
    // and Beta(2.5, 2.5).
    Bayes(a + 0.5, b + 0.5, c + 0.5, d + 0.5);
  } else if (code == "B1111") {
    Bayes(a + 1, b + 1, c + 1, d + 1);
  } else if (code == "B1001") {
    Bayes(a + 1, b, c, d + 1);
  } else if (code == "B0110") {
    Bayes(a, b + 1, c + 1, d);
  } else if (code == "PsJ") {
    // The half counts keep the width above zero at extreme data: 0 successes out of 10 give t1 =
    // 0.5 / 11, about 0.045. The variance still divides by the real sizes.
    const double t1 = (a + 0.5) / (n1 + 1), t2 = (c + 0.5) / (n2 + 1);
    Centre(t1 - t2, z * Sqr(t1 * (1 - t1) / n1 + t2 * (1 - t2) / n2));
  } else if (code == "Wald" || code == "WaldC") {
    // When both proportions are 0 or 1, s is 0 and the plain interval shrinks to a point. The
    // correction widens each side by a fixed amount, 0.1 for two groups of 10.
    const double s = Sqr(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2);
    Centre(dh(), code == "Wald" ? z * s : (1 / n1 + 1 / n2) / 2 + z * s);
  } else if (code == "WaldR") {
    // Each proportion is weighted by the size of the other group, then held between m and 1 - m.
    // With n1 = 10, n2 = 30, p1 = 1 and p2 = 0.1, the mean is 0.775 and m is 0.675, so w becomes
    // 0.325.
    const double moyenne = (n2 * p1 + n1 * p2) / N, m = n2 * dh() / N;
    const double w = moyenne < m ? m : (1 - m < moyenne ? 1 - m : moyenne);
    // k exceeds 1 for any nonzero z, so dividing by it pulls the centre towards 0, less so as N
    // grows.
    const double k = Z / N + 1;
    const double V = (1 / n1 + 1 / n2) * k * w * (1 - w) - dh() * dh() / N;
    Centre(dh() / k, z * Sqr(V) / k);
  } else if (code == "BH" || code == "BJP" || code == "BRTL" || code == "BRTM") {
    LimitesBeal(std::string(code), z, a, n1, c, n2, lower, upper, errLower, errUpper);
  } else if (code == "SCO1" || code == "SCO1C" || code == "SCO2" || code == "TPF") {
    const std::string test(code);
    // Half a success and half a failure are added to each group, hence sizes one larger. Both
    // limits are searched whatever side was asked for.
    Test(test.c_str(), test.c_str(), a + 0.5, c + 0.5, n1 + 1, n2 + 1, true);
  } else if (code == "HM") {
    Test("HM", "HM", a + 0.5, c + 0.5, n1 + 1, n2 + 1, false);
  } else if (code == "HM1") {
    // Same test as HM, but with a whole success and a whole failure added to each group.
    Test("HM", "HM", a + 1, c + 1, n1 + 2, n2 + 2, false);
  } else if (code == "EXACT") {
    // The two tails use different p-value functions here, on the unmodified counts.
    Test("EXACT2", "EXACT1", a, c, n1, n2, false);
  } else if (code == "MID") {
    Test("MID", "MID", a, c, n1, n2, false);
  } else if (code == "New" || code == "NewC" || code == "AC" || code == "ACZ") {
    // Local results let Copie leave the side not asked for untouched. For ACZ the first argument
    // is half of z squared, about 1.92 at z = 1.96, against the fixed 2 of AC.
    double l = 0, h = 0;
    int16_t err = 0;
    if (code == "New") LimitesScoreNewcombe(z, a, b, c, d, l, h, err);
    else if (code == "NewC") LimitesScoreNewcombeCorrigees(z, a, b, c, d, l, h, err);
    else LimitesAgrestiCaffo(code == "AC" ? 2 : Z / 2, z, a, b, c, d, l, h, err);
    Copie(l, h, err);
  } else if (code == "ZQD" || code == "ZQT") {
    // A failed normal quantile marks these limits as failed too.
    double lD = 0, hD = 0, lT = 0, hT = 0;
    int16_t err = zErr;
    LimitesZhouQin(z, a, b, c, d, lD, hD, lT, hT, err);
    if (code == "ZQD") Copie(lD, hD, err);
    else Copie(lT, hT, err);
  } else if (code == "Yu") {
    // The pooled proportion of successes: with the failures of group 1 written
    // in its place the width would not depend on the data.
    Yule((a + c) / N);
  } else if (code == "YuM") {
    // This weighted proportion can pass 1, which would make r(1 - r) negative: n1 = 30, n2 = 10, a
    // = 30, c = 0 give 2.25. The pooled proportion, here 0.75, then takes its place.
    const double r = ((n1 / n2) * a + (n2 / n1) * c) / N;
    Yule(r > 1 ? (a + c) / N : r);
  }
  // Both limits are read here, even one the branch did not set, so callers must initialise them.
  vb::Checked(lower);
  vb::Checked(upper);
}

}  // namespace

int16_t IntervalleDifferenceBinomiales(int16_t method, double alpha, int16_t side, double a, double b, double c,
                                       double d, std::string& label, double& lower, double& upper, int16_t& errLower,
                                       int16_t& errUpper, const Avancement& avancement) {
  errLower = errUpper = 0;
  FixeMotInfini();
  try {
    const double n1 = a + b, n2 = c + d;
    int16_t zErr = 0;
    const double z = QuantileNormale(1 - alpha, zErr);
    // An empty group fails here, before the label is cleared, so the label keeps its earlier text.
    const double p1 = vb::Divide(a, n1), p2 = vb::Divide(c, n2);
    label.clear();
    // Guards the table index; the handler below turns the failure into -1.
    if (method < 1 || method > kNombreNumeros) vb::Raise(vb::err::Subscript);
    const Methode& methode = kMethodes[method];
    // Set before the computation, so a method that fails still has its name in the list.
    if (!methode.code.empty()) label = Libelle(methode);
    Calcul calcul{alpha, a, b, c, d, n1, n2, n1 + n2, z, z * z, p1, p2, zErr, DemandeInferieure(side),
                  DemandeSuperieure(side), lower, upper, errLower, errUpper, avancement};
    calcul.Execute(methode.code);
    // A single failed limit gives way to the end of the range.
    if ((errLower & errUpper) == 0) {
      // Flags -1 and 0 combine to 0 and the failed side is replaced; -1 and -1 combine to -1 and
      // both failures stand. A side not asked for has flag 0, so a failed one-sided limit is
      // replaced too.
      if (errLower != 0) errLower = 0, lower = -1;
      if (errUpper != 0) errUpper = 0, upper = 1;
    }
    return 0;
  } catch (const std::exception&) {
    errLower = errUpper = -1;
    return -1;
  }
}

// Obtains the labels by running each method on small data with no empty group and dropping the
// limits. Index 0 stays empty.
void ListeMethodesDifferenceBinomiales(std::vector<std::string>& labels) {
  labels.assign(31, "");
  for (int16_t k = 1; k <= 30; ++k) {
    double lower = 0, upper = 0;
    int16_t errLower, errUpper;
    IntervalleDifferenceBinomiales(k, 0.05, 1, 2, 1, 2, 2, labels[k], lower, upper, errLower, errUpper);
  }
}

std::string ListeIntervallesDifferenceBinomiales(double a, double b, double c, double d, double alpha, int16_t side,
                                                 double /*unused*/, int16_t decimals, const Avancement& avancement) {
  std::string result;
  try {
    for (int16_t k = 1; k <= kNombreNumeros; ++k) {
      const double part = double(k - 1) / double(kNombreNumeros);
      // A stop discards the lines already built instead of returning a partial list.
      if (!Poursuivre(avancement, part)) return "";
      // The searches report the share of the method they serve.
      const Avancement suiviMethode = [&avancement, part](double) { return Poursuivre(avancement, part); };
      std::string label;
      double lower = 0, upper = 0;
      int16_t errLower = 0, errUpper = 0;
      const int16_t r = IntervalleDifferenceBinomiales(k, alpha, side, a, b, c, d, label, lower, upper, errLower,
                                                       errUpper, suiviMethode);
      // Passes over free slots. With an empty group the label is never set, so no method gives a
      // line.
      if (label.empty()) continue;
      // A side not asked for is shown as the end of the range, -1 or 1. An upper limit within
      // 1e-14 of 1 is also written as a bare 1, without decimals.
      const std::string bas = DemandeInferieure(side) ? FormateNombre(lower, decimals) : "-1";
      const std::string haut =
          !DemandeSuperieure(side) || std::fabs(upper - 1) <= 1e-14 ? "1" : FormateNombre(upper, decimals);
      result += LigneIntervalle(r != 0 || errLower != 0 || errUpper != 0, bas, haut, label);
    }
    // A search stopped in the last method failed its limit: no list either.
    if (!Poursuivre(avancement, 1)) return "";
  } catch (const std::exception&) {
    return "";
  }
  return result;
}
