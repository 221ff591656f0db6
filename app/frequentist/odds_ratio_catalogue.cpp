/*
 * Computes limits of the odds ratio ad/(bc) by quantiles, normal approximations on the log scale,
 * inversion of a p-value or the conditional search. IntervalleOddsRatio checks the table, prepares
 * z and h and fills a Calcul, whose references let Execute write straight into the caller's limits
 * and flags. The conditional methods get their lower limit as the reciprocal of an upper limit
 * with the groups exchanged. Zero cells are settled in the branches, since the methods treat them
 * differently.
 */
#include "app/frequentist/odds_ratio_catalogue.h"

#include <array>
#include <exception>
#include <string_view>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/normal.h"
#include "app/frequentist/hypergeometric_limits.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/two_sample_pvalues.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/texts/interface_words.h"

namespace {

struct Methode {
  std::string_view code, english, french;
};

// Unlisted slots have an empty code, which matches no branch of Execute: the call returns 0 with
// an empty label and the limits untouched.
constexpr std::array<Methode, 31> kMethodes = [] {
  std::array<Methode, 31> t{};
  t[1] = {"BJ", "Bayes prior Beta(1/2,1/2) - Beta(1/2,1/2) [Jeffreys]",
          "Bayes initiale Beta(1/2,1/2) - Beta(1/2,1/2) [Jeffreys]"};
  t[5] = {"INC", "conditional including 'exact' [Cornfield]", "conditionnel incluant 'exact' [Cornfield]"};
  t[6] = {"EXC", "conditional excluding", "conditionnel excluant"};
  t[7] = {"MID", "conditional  'mid-p'", "conditionnel  'mid-p'"};
  t[8] = {"WOOLF", "Woolf", "Woolf"};
  t[9] = {"GART", "Gart", "Gart"};
  t[10] = {"GART2", "Gart2", "Gart2"};
  t[11] = {"Sco", "'score-test'", "'test du score'"};
  t[12] = {"Killer", "Killer", "Killer"};
  return t;
}();

constexpr double kPrecision = 1e-8;

struct Calcul {
  double alpha, a, b, c, d, n1, n2, z, h;
  int16_t flag;
  double value;
  bool bas, haut;
  double& lower;
  double& upper;
  int16_t& errLower;
  int16_t& errUpper;

  // The interval covers all values of the odds ratio. The flags stay as they are, because this is
  // an answer and not a failure.
  void NonBorne() {
    lower = 0;
    upper = kLimiteInfinie;
  }
  bool Degenere() const { return (a == 0 && c == 0) || (b == 0 && d == 0); }
  // The conditional limits: the upper from the fiducial noncentral
  // hypergeometric quantile of the table, the lower from that of the table
  // with the groups exchanged.
  void Superieure(double w) {
    // w sets how much of the observed table is left out of the tail: Execute passes 0 for the
    // including, 0.5 for the mid-p and 1 for the excluding interval.
    upper = ValeurEtStatut(QuantileHypergeometriqueNonCentreeFiduciaire(1 - alpha, vb::CLng(a), vb::CLng(c),
                                                                        vb::CLng(n1), vb::CLng(n2), w, kPrecision),
                           errUpper);
  }
  void Inferieure(double w) {
    const double S = ValeurEtStatut(QuantileHypergeometriqueNonCentreeFiduciaire(
                                        1 - alpha, vb::CLng(c), vb::CLng(a), vb::CLng(n2), vb::CLng(n1), w, kPrecision),
                                    errLower);
    // Exchanging the groups inverts the odds ratio, so an upper limit S = 4 there is a lower limit
    // of 0.25 here. S = 0 has no reciprocal and leaves lower unchanged.
    if (S != 0) lower = vb::Divide(1, S);
    if (lower < 1e-6 && errLower == 0) lower = 0;
  }
  void Logit(double centre, double se) {
    if (bas) lower = vb::Exp(centre - z * se);
    if (haut) upper = vb::Exp(centre + z * se);
  }
  double ErreurGart() const { return vb::Sqr(1 / (a + 0.5) + 1 / (b + 0.5) + 1 / (c + 0.5) + 1 / (d + 0.5)); }

  void Execute(std::string_view code);
};

void Calcul::Execute(std::string_view code) {
  if (code == "BJ") {
    const std::string law(Codebbo);
    if (flag != 0) {
      // What this probability was to serve for is not known: it is dropped.
      errLower =
          RepartitionDistribution(law, 0, 0, 1e100, value, a + 0.5, b + 0.5, c + 0.5, d + 0.5, 0, 0, 1, kPrecision)
              .statut;
      return;
    }
    auto Q = [&](double p, int16_t& err) {
      return ValeurEtStatut(
          QuantileDistribution(
              400, {.Tdis = law, .P = {.P1 = a + 0.5, .P2 = b + 0.5, .P3 = c + 0.5, .P4 = d + 0.5}, .E = 1e100}, 0, p,
              kPrecision),
          err);
    };
    if (bas) lower = Q(alpha, errLower);
    if (haut) upper = Q(1 - alpha, errUpper);
  } else if (code == "INC") {
    // Degenere is asked only for a lower limit. With the upper limit alone, both kinds of
    // degenerate table have b = 0 or c = 0 and reach 1e300 below.
    if (bas) {
      if (Degenere()) return NonBorne();
      if (a == 0) lower = 0;
      else Inferieure(0);
    }
    if (haut) {
      if (b == 0 || c == 0) upper = kLimiteInfinie;
      else Superieure(0);
    }
  } else if (code == "EXC") {
    if (Degenere()) return NonBorne();
    // With a = 0 the excluding interval shrinks to the point 0, whichever side was asked for.
    if (a == 0) {
      lower = upper = 0;
      return;
    }
    if (bas) Inferieure(1);
    if (haut) Superieure(1);
  } else if (code == "MID") {
    if (Degenere()) return NonBorne();
    if (bas) {
      if (a == 0) lower = 0;
      else Inferieure(0.5);
    }
    if (haut) {
      if (b == 0) upper = kLimiteInfinie;
      else Superieure(0.5);
    }
  } else if (code == "WOOLF" || code == "GART") {
    // A zero cell must leave before Logit, because h is then only a filler of 0. That holds for
    // Gart too, although its standard error alone would stay finite.
    if (a * b * c * d == 0) return NonBorne();
    Logit(h, code == "WOOLF" ? vb::Sqr(1 / a + 1 / b + 1 / c + 1 / d) : ErreurGart());
  } else if (code == "GART2") {
    // The centre also uses cells raised by a half, so zero cells need no exit: the cells 0, 3, 1,
    // 2 give log(0.5 * 2.5 / (3.5 * 1.5)).
    Logit(vb::Log((a + 0.5) * (d + 0.5) / ((b + 0.5) * (c + 0.5))), ErreurGart());
  } else if (code == "Sco") {
    // Where a zero cell makes the estimated odds ratio 0 or infinite, the limit on that side is
    // set directly instead of inverting the p-value.
    if (bas) lower = a != 0 && d != 0 ? QuantileFonctionPValeur("ODDSCORE", a, c, n1, n2, alpha, errLower) : 0;
    if (haut) {
      upper = c != 0 && b != 0 ? QuantileFonctionPValeur("ODDSCORE", a, c, n1, n2, 1 - alpha, errUpper)
                               : kLimiteInfinie;
    }
  } else if (code == "Killer") {
    if (bas) {
      // The upper limit of the odds ratio of group 2 against group 1.
      const double S = LimiteOddsRatioConditionnelle(0, alpha, kPrecision, vb::CLng(c), vb::CLng(n2), vb::CLng(a),
                                                     vb::CLng(n1), 0, 0, errLower);
      if (errLower == 0) {
        if (S == 0) {
          errLower = -1;
        } else {
          lower = vb::Divide(1, S);
          // An unbounded S of 1e300 has the reciprocal 1e-300, which becomes a lower limit of
          // exactly 0 here.
          if (lower < 1e-100) lower = 0;
        }
      }
    }
    if (haut) {
      upper = LimiteOddsRatioConditionnelle(0, alpha, kPrecision, vb::CLng(a), vb::CLng(n1), vb::CLng(c),
                                            vb::CLng(n2), 0, 0, errUpper);
    }
  }
}

}  // namespace

int16_t IntervalleOddsRatio(int16_t method, double alpha, int16_t side, double a, double b, double c, double d,
                            int16_t flag, double value, std::string& label, double& lower, double& upper,
                            int16_t& errLower, int16_t& errUpper) {
  errLower = errUpper = 0;
  FixeMotInfini();
  try {
    const double n1 = a + b, n2 = c + d;
    // The quotients are dropped. The divisions stand here to fail for an empty group, which ends
    // the call with -1 before a label or limit is written.
    vb::Divide(a, n1);
    vb::Divide(c, n2);
    int16_t ignored = 0;
    const double z = QuantileNormale(1 - alpha, ignored);
    // The log odds ratio, or 0 where a zero cell would ask for the logarithm of 0. The cells 2, 1,
    // 2, 2 give log 2.
    const double h = a * b * c * d != 0 ? vb::Log(a) - vb::Log(b) - vb::Log(c) + vb::Log(d) : 0;
    label.clear();
    if (method < 1 || method > 30) vb::Raise(vb::err::Subscript);
    const Methode& methode = kMethodes[method];
    label = Langue == 0 ? methode.french : methode.english;
    Calcul calcul{alpha, a, b, c, d, n1, n2, z, h, flag, value, DemandeInferieure(side), DemandeSuperieure(side),
                  lower, upper, errLower, errUpper};
    calcul.Execute(methode.code);
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

void ListeMethodesOddsRatio(std::vector<std::string>& labels) {
  ListeMethodesDeuxProportions(IntervalleOddsRatio, labels);
}

std::string ListeIntervallesOddsRatio(double a, double b, double c, double d, double alpha, int16_t side,
                                      int16_t decimals, const Avancement& avancement) {
  return ListeIntervallesDeuxProportions(IntervalleOddsRatio, a, b, c, d, alpha, side, decimals, avancement);
}
