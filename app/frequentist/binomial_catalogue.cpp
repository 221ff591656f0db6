/*
 * Computes one confidence interval for a binomial proportion, chosen by number, and builds the
 * lists the windows show. The number picks a row of a constant table, and the row's short code
 * picks the branch that fills the limits. IntervalleBinomiale prepares the normal quantile and the
 * proportion, puts them with references to the caller's outputs in a Calcul, runs it and turns a
 * run-time error into -1. Both lists go through that function, so a row with an empty label drops
 * out of the displayed intervals.
 */
#include "app/frequentist/binomial_catalogue.h"

#include <array>
#include <cmath>
#include <exception>
#include <string_view>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/hyperbolic_functions.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/frequentist/casella_bindings.h"
#include "app/frequentist/count_model_tails.h"
#include "app/frequentist/fiducial_binomial_limits.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/quantile_limits.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// A row's position in kMethodes is its public number; code is what Execute compares, so a code
// changed here has to change there too.
struct Methode {
  std::string_view code, english, french;
  bool strictLanguage = false;  // labelled only for Langue 0 and 1 exactly
};

// Counts row 33, whose empty code ends in the last branch of Execute: the call returns 0 with an
// empty label and both flags -1. Numbers above 33 raise an error instead.
constexpr int kNombreMethodes = 33;

// Index 0 unused; 33 holds no method.
constexpr std::array<Methode, kNombreMethodes + 1> kMethodes = {{
    {},
    {"BJ", "Bayes prior Beta(1/2,1/2) [Jeffreys]", "Bayes initiale Bêta(1/2,1/2) [Jeffreys]"},
    {"BJM", "Bayes prior Beta(1/2,1/2) modified [Brown-Cai-Das Gupta]",
     "Bayes initiale Bêta(1/2,1/2) modifié [Brown-Cai-Das Gupta]"},
    {"dCL", "Bayes prior de Cristofaro-Marbet", "Bayes initiale de Cristofaro-Marbet"},
    {"BJB", "Bayes prior  'data dependent'  [Bolboaca]", "Bayes initiale  'dépendant des données'  [Bolboaca]"},
    {"BU", "Bayes prior Beta(1,1) uniform", "Bayes initiale Bêta(1,1) uniforme"},
    {"B01", "Bayes prior Beta(0,1)", "Bayes initiale Bêta(0,1)"},
    {"B10", "Bayes prior Beta(1,0)", "Bayes initiale Bêta(1,0)"},
    {"INC", "Binomial including ('exact') [Clopper-Pearson]", "Binomial incluant ('exact') [Clopper-Pearson]"},
    {"EXC", "Binomial excluding", "Binomial excluant"},
    {"MID", "Binomial 'mid-p'", "Binomial 'mid-p'"},
    {"AS", "Arc sine", "Arc sinus"},
    {"ASC", "Arc sine corrected", "Arc sinus corrigé"},
    {"ASM", "Arc sine modified [Anscombe]", "Arc sinus modifié [Anscombe]"},
    {"ASMC", "Arc sine modified [Anscombe] corrected", "Arc sinus modifié [Anscombe] corrigé"},
    {"BLK", "Blaker (exact)", "Blaker (exact)"},
    {"BSC", "Blyth-Still-Casella ('exact') ", "Blyth-Still-Casella ('exact') "},
    {"Lg", "Logit", "Logit"},
    {"LgM", "Logit modified [Anscombe]", "Logit modifié [Anscombe]"},
    {"Sco", "score [Wilson]", "score [Wilson]"},
    {"ScoM", "score [Wilson] modified [Brown, Cai, DasGupta]", "score [Wilson] modifié [Brown, Cai, DasGupta]"},
    {"ScoC", "score [Wilson] corrected", "score [Wilson] corrigé"},
    {"SOC", "Second order corrected", "Second ordre corrigé"},
    {"W", "Wald", "Wald"},
    {"WC", "Wald corrected", "Wald corrigé"},
    {"WS", "Wald/score interval estimate -> center", "Wald recentré", true},
    {"WSC", "Wald/score interval estimate -> center corrected", "Wald recentré corrigé", true},
    {"WSV", "Wald/score interval estimate -> center + variance", "Wald recentré + variance", true},
    {"W22", "Wald/'Add 2+2' [Agresti-Coull]", "Wald/'Add 2+2' [Agresti-Coull]"},
    {"WB", "Wald/SAIFS [Borkowf]", "Wald/SAIFS [Borkowf]"},
    {"WBt", "Wald/SAIFS 'Student t' [Borkowf]", "Wald/SAIFS 'Student t' [Borkowf]"},
    {"Wt", "Wald/'Student t' [Pan]", "Wald/'Student t' [Pan]"},
    {"WtC", "Wald/'Add 2+2/Student t' [Pan]", "Wald/'Add 2+2/Student t' [Pan]"},
    {"", "", ""},
}};

// Languages other than 0 and 1 get the English text, except for the strict rows, whose label
// becomes empty and which therefore vanish from the list of intervals.
std::string Libelle(const Methode& methode) {
  if (methode.strictLanguage && Langue != 0 && Langue != 1) return "";
  return std::string(Langue == 0 ? methode.french : methode.english);
}

double Sqr(double v) { return vb::Sqr(v); }
double SinusCarre(double angle) { return std::sin(angle) * std::sin(angle); }

// Degrees of freedom of the Student forms for a proportion π and a size N.
double DegresLiberte(double pi, double N) {
  // Twice the squared variance estimate v over omega, never below 1. For pi = 0.5 and N = 10, v =
  // 0.025 and omega = 0.00001125, giving about 111 degrees of freedom.
  const double pi2 = pi * pi, pi3 = pi2 * pi, pi4 = pi3 * pi;
  const double omega = vb::Checked((pi - pi2) / (N * N * N) +
                                   (pi + (6 * N - 7) * pi2 + 4 * (N - 1) * (N - 3) * pi3 -
                                    2 * (N - 1) * (2 * N - 3) * pi4) / std::pow(N, 5) -
                                   2 * (pi + (2 * N - 3) * pi2 - 2 * (N - 1) * pi3) / std::pow(N, 4));
  // At pi = 0 every term of omega is 0 and the quotient below would have a zero divisor, so the
  // smallest value, 1, is returned.
  if (!(omega > 0)) return 1;
  const double v = pi * (1 - pi) / N;
  return PlusGrand(1, vb::Divide(2 * v * v, omega));
}

double QuantileKhiDeuxCatalogue(double p, double df, int16_t& err) {
  return ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = std::string(Codekh2), .P = {.P2 = df}, .E = 1e100}, 0, p, 1e-10), err);
}

// The data and derived values of one call, and the limits it fills.
struct Calcul {
  // alpha is the error of one limit, so z is the quantile at 1 - alpha, and the methods defined by
  // a two-sided level are given 2 * alpha.
  double x, m, n, alpha, z, z2, p, pq;
  int16_t sidedness;
  // References to the caller's variables: a branch that raises an error halfway leaves there what
  // it has already written.
  double& lower;
  double& upper;
  int16_t& errLower;
  int16_t& errUpper;
  std::string label;
  const Avancement& suivi;  // of the Casella library's computation

  // Only some branches ask these two. The closed forms fill both limits whatever the sidedness,
  // and the list masks the one that was not requested.
  bool bas() const { return DemandeInferieure(sidedness); }
  bool haut() const { return DemandeSuperieure(sidedness); }

  // Limits are the alpha and 1 - alpha quantiles of Beta(a, b), each with its own flag; a side not
  // asked for keeps its default of 0 or 1.
  void Beta(double a, double b) {
    if (bas()) lower = EnNombre(LimiteBeta(a, b, alpha, errLower));
    if (haut()) upper = EnNombre(LimiteBeta(a, b, 1 - alpha, errUpper));
  }
  // Nothing is cut to 0 .. 1. Wald's method with x = 1, n = 10 and alpha = 0.025 has h = 0.186 and
  // gives -0.086 and 0.286.
  void Centre(double c, double h) {
    lower = c - h;
    upper = c + h;
  }
  // Works on the log-odds: lambda is the centre and s its standard error, and e / (1 + e) brings
  // both ends back between 0 and 1.
  void Logit(double lambda, double s) {
    const double eL = vb::Exp(lambda - z * s), eU = vb::Exp(lambda + z * s);
    lower = vb::Checked(eL / (1 + eL));
    upper = vb::Checked(eU / (1 + eU));
  }
  void Fiduciaire(double wL, double wU) {
    LimitesFiduciairesBinomiale(sidedness, alpha, vb::CLng(x), vb::CLng(n), wL, wU, lower, upper, errLower,
                                errUpper);
  }
  // Arc-sine limits from the angles of each limit; the ends fixed at 0 and n.
  void ArcSinus(double thetaL, double thetaU, double h) {
    lower = SinusCarre(thetaL - h);
    upper = SinusCarre(thetaU + h);
    if (x == 0) lower = 0;
    if (m == 0) upper = 1;
  }

  void Execute(std::string_view code);
};

// Each branch writes lower and upper directly or through a helper, and reports a failure in the
// flags or by raising an error. The prepared defaults are 0 and 1, so a branch has to write only
// what it computes.
void Calcul::Execute(std::string_view code) {
  if (code == "BJ") {
    Beta(x + 0.5, m + 0.5);
  } else if (code == "BJM") {
    Beta(x + 0.5, m + 0.5);
    // At the two ends the exact one-sided limits replace the Beta ones: for x = 0, n = 10 and
    // alpha = 0.025 the root is 0.692 and the upper limit 0.308.
    const double root = vb::Power(alpha, vb::Divide(1, n));
    if (x == 0) {
      if (bas()) lower = 0;
      if (haut()) upper = 1 - root;
    }
    if (x == n) {
      if (bas()) lower = root;
      if (haut()) upper = 1;
    }
    // These two come after the end cases on purpose: with n = 1 they overwrite the root just
    // stored, and the interval becomes 0 .. 1.
    if (x == 1 && bas()) lower = 0;
    if (m == 1 && haut()) upper = 1;
  } else if (code == "dCL") {
    // Above n = 1000 the limits of BJ are used instead, and the label says so.
    if (n <= 1000) {
      const std::string law(CodeBetMB);
      if (bas())
        lower = ValeurEtStatut(
            QuantileDistribution(0, {.Tdis = law, .P = {.P1 = x, .P2 = m, .P3 = n}, .E = 1}, 0, alpha, 1e-10),
            errLower);
      if (haut())
        upper = ValeurEtStatut(
            QuantileDistribution(0, {.Tdis = law, .P = {.P1 = x, .P2 = m, .P3 = n}, .E = 1}, 0, 1 - alpha, 1e-10),
            errUpper);
    } else {
      label += " (approximation)";
      Beta(x + 0.5, m + 0.5);
    }
  } else if (code == "BJB") {
    // The weight added to both counts runs from 0.5 at x = m to 1 at either end: x = 1 and m = 9
    // give 1 - 3 / 10 = 0.7, hence Beta(1.7, 9.7).
    const double w = 1 - vb::Divide(Sqr(x * m), n);
    Beta(x + w, m + w);
  } else if (code == "BU") {
    Beta(x + 1, m + 1);
  } else if (code == "B01") {
    // The posterior would be Beta(0, m + 1) at x = 0, which is no distribution, so the first
    // parameter is raised to 1. B10 does the same for m = 0.
    Beta(PlusGrand(x, 1), m + 1);
  } else if (code == "B10") {
    Beta(x + 1, PlusGrand(m, 1));
  } else if (code == "INC") {
    Fiduciaire(1, 0);
  } else if (code == "EXC") {
    Fiduciaire(0, 1);
  } else if (code == "MID") {
    Fiduciaire(0.5, 0.5);
  } else if (code == "AS") {
    // The half width on the angle scale depends on n alone, not on p. The leading :: is needed
    // because the member ArcSinus hides the function.
    const double theta = ::ArcSinus(Sqr(p)), h = vb::Divide(z, 2 * Sqr(n));
    ArcSinus(theta, theta, h);
  } else if (code == "ASC") {
    // Both corrected angles are formed only for x > 0; at x = 0 they stay 0.
    double thetaL = 0, thetaU = 0;
    // With x = 0 the shifted count x - 0.5 would put a negative number under the root.
    if (x > 0) {
      thetaL = ::ArcSinus(Sqr(vb::Divide(x - 0.5, n)));
      thetaU = ::ArcSinus(Sqr(vb::Divide(x + 0.5, n)));
    }
    ArcSinus(thetaL, thetaU, vb::Divide(z, 2 * Sqr(n)));
  } else if (code == "ASM") {
    const double theta = ::ArcSinus(Sqr(vb::Divide(x + 0.375, n + 0.75)));
    ArcSinus(theta, theta, vb::Divide(z, 2 * Sqr(n + 0.5)));
  } else if (code == "ASMC") {
    double thetaL = 0, thetaU = 0;
    if (x > 0) {
      thetaL = ::ArcSinus(Sqr(vb::Divide(x - 0.125, n + 0.75)));
      thetaU = ::ArcSinus(Sqr(vb::Divide(x + 0.875, n + 0.75)));
    }
    ArcSinus(thetaL, thetaU, vb::Divide(z, 2 * Sqr(n + 0.5)));
  } else if (code == "BLK") {
    // The lower limit for x successes is 1 minus the upper limit for m failures, so one search
    // routine serves both ends. It takes the two-sided level, 0.05 for alpha = 0.025.
    if (bas()) lower = 1 - LimiteSuperieureBlakerBinomiale(1e-10, 2 * alpha, vb::CLng(m), vb::CLng(n), errLower);
    if (haut()) upper = LimiteSuperieureBlakerBinomiale(1e-10, 2 * alpha, vb::CLng(x), vb::CLng(n), errUpper);
  } else if (code == "BSC") {
    int32_t status = 0;
    LimitesBlythStillCasella(vb::CLng(n), vb::CLng(x), 1 - 2 * alpha, lower, upper, status, suivi);
    // The library gives both limits in one computation, so a bad status fails both.
    if (status != 0) errLower = errUpper = -1;
  } else if (code == "Lg") {
    // The log-odds are infinite at x = 0 and m = 0, where the interval shrinks to the single point
    // 0 or 1.
    if (x != 0 && m != 0) {
      Logit(vb::Log(x / m), Sqr(n / (x * m)));
    } else if (x == 0) {
      lower = upper = 0;
    } else {
      lower = upper = 1;
    }
  } else if (code == "LgM") {
    // The added halves keep the logarithm finite at both ends, so no end case is needed here.
    Logit(vb::Log((x + 0.5) / (m + 0.5)), Sqr(vb::Divide((n + 1) * (n + 2), n * (x + 1) * (m + 1))));
  } else if (code == "Sco" || code == "ScoM") {
    // At x = 0 the half width equals the centre, both being z2 / 2 over n + z2, so the lower limit
    // comes out at 0.
    Centre((z2 / 2 + x) / (n + z2), z * Sqr(z2 / 4 + n * pq) / (n + z2));
    if (code == "ScoM") {
      // Near the ends the score limits give way to the Poisson ones.
      const bool petit = n < 50;
      // The replaced counts are 1 and 2, and also 3 from n = 50 on. For x = 1, n = 10 and alpha =
      // 0.025 the quantile with 2 degrees of freedom is 0.1026, and the limit 0.1026 / 20 =
      // 0.0051. The upper limit mirrors this with m.
      if ((x == 1 || x == 2) || (!petit && x == 3))
        lower = QuantileKhiDeuxCatalogue(2 * alpha, 2 * x, errLower) / (2 * n);
      if ((x == n - 1 || x == n - 2) || (!petit && x == n - 3))
        upper = 1 - QuantileKhiDeuxCatalogue(2 * alpha, 2 * m, errUpper) / (2 * n);
    }
  } else if (code == "ScoC") {
    const double d = n + z2;
    // The correction moves the count half a unit outwards for each limit and the two half widths
    // differ, so Centre cannot serve.
    const double cL = (z2 / 2 + x - 0.5) / d, cU = (z2 / 2 + x + 0.5) / d;
    const double hL = z * Sqr((1 / n + 1 - x / n) * x + (z2 - 2 - 1 / n) / 4) / d;
    const double hU = z * Sqr((1 - x / n - 1 / n) * x + (z2 + 2 - 1 / n) / 4) / d;
    lower = cL - hL;
    upper = cU + hU;
  } else if (code == "SOC") {
    const double kappa = (2 * z2 + 1) / 6;
    const double c = (kappa + x) / (2 * kappa + n);
    const double a = -(13 * z2 + 17) / 18, b = (2 * z2 + 7) / 36;
    const double V = pq / n + (pq * a + b) / (n * n);
    // V can be negative for tiny samples: x = m = 1 with alpha = 0.025 gives about -0.0055. Both
    // limits are then flagged instead of taking the root.
    if (V >= 0) Centre(c, z * Sqr(V));
    else errLower = errUpper = -1;
  } else if (code == "W") {
    Centre(p, z * Sqr(pq / n));
  } else if (code == "WC") {
    Centre(p, z * Sqr(pq / n) + 1 / (2 * n));
  } else if (code == "WS" || code == "WSC" || code == "WSV") {
    // The three forms share the score centre. WS has no width at x = 0 or x = n, where pq is 0;
    // WSV takes its variance at c and keeps one.
    const double c = (z2 / 2 + x) / (n + z2);
    if (code == "WS") Centre(c, z * Sqr(pq / n));
    else if (code == "WSC") Centre(c, z * Sqr(pq / n) + 1 / (2 * n));
    else Centre(c, z * Sqr(c * (1 - c) / (n + z2)));
  } else if (code == "W22") {
    const double c = (x + 2) / (n + 4);
    Centre(c, z * Sqr(c * (1 - c) / (n + 4)));
  } else if (code == "WB" || code == "WBt") {
    const double t = code == "WB" ? z : QuantileStudent(1 - alpha, n - 1, errLower);
    // One extra observation counts as a failure for the lower limit and as a success for the
    // upper. For x = 0, n = 10 and z = 1.96, pU = 1 / 11 and the upper limit is 0.269.
    const double pL = x / (n + 1), pU = (x + 1) / (n + 1);
    lower = pL - t * Sqr(pL * (1 - pL) / n);
    upper = pU + t * Sqr(pU * (1 - pU) / n);
  } else if (code == "Wt") {
    const double t = QuantileStudent(1 - alpha, DegresLiberte(p, n), errLower);
    Centre(p, t * Sqr(pq / n));
  } else if (code == "WtC") {
    // c stays strictly between 0 and 1 even at the end counts, so the degrees of freedom and the
    // width never degenerate there as they do in Wt.
    const double c = (x + 2) / (n + 4);
    const double t = QuantileStudent(1 - alpha, DegresLiberte(c, n + 4), errLower);
    Centre(c, t * Sqr(c * (1 - c) / (n + 4)));
  } else {
    errLower = errUpper = -1;
  }
  vb::Checked(lower);
  vb::Checked(upper);
}

}  // namespace

// The label is cleared first and set only after Execute returns, so every trapped error leaves it
// empty. ParametreU is shared state: each call sets it to 0.5 and does not put the former value
// back.
int16_t IntervalleBinomiale(int16_t flag, int16_t method, double x, double m, double alpha, int16_t sidedness,
                            std::string& label, double& lower, double& upper, int16_t& errLower, int16_t& errUpper,
                            const Avancement& avancement) {
  label.clear();
  ParametreU = 0.5;
  try {
    const double n = x + m;
    int16_t ignored = 0;
    const double z = QuantileNormale(1 - alpha, ignored);
    const double p = vb::Divide(x, n);
    Calcul calcul{x, m, n, alpha, z, z * z, p, p * (1 - p), sidedness, lower, upper, errLower, errUpper, {}, avancement};
    // These resets reach calcul through its references. An error raised above, as for n = 0,
    // leaves the limits and flags as the caller passed them.
    errLower = errUpper = 0;
    lower = 0;
    upper = 1;
    if (method < 1 || method > kNombreMethodes) vb::Raise(vb::err::Subscript);
    const Methode& methode = kMethodes[method];
    calcul.label = Libelle(methode);
    // These are row positions in kMethodes (B01, B10 and MID) and must follow if a row moves.
    if (method == 6 || method == 7 || method == 10) {
      if (x == 0 || flag != 0) calcul.label += Langue == 0 ? " (corrigé pour 0)" : " (corrected for 0)";
    }
    calcul.Execute(methode.code);
    label = calcul.label;
    if (errLower == -1) lower = -1;
    return 0;
  } catch (const std::exception&) {
    // Limits and flags may be partly filled here, so a caller has to test the return value before
    // reading them.
    return -1;
  }
}

// Each label comes from a full computation at x = m = 1, of which the limits are thrown away.
// Entry 0 stays empty too.
void ListeMethodesBinomiale(std::vector<std::string>& labels) {
  labels.assign(61, "");
  for (int16_t k = 1; k <= 60; ++k) {
    double lower, upper;
    int16_t errLower, errUpper;
    IntervalleBinomiale(0, k, 1, 1, 0.05, 2, labels[k], lower, upper, errLower, errUpper);
  }
}

std::string ListeIntervallesBinomiale(double x, double m, double alpha, int16_t sidedness, int16_t decimals,
                                      const Avancement& avancement) {
  std::string result;
  try {
    bool arrete = false;
    for (int16_t k = 1; k <= kNombreMethodes; ++k) {
      // A stop gives an empty text, not the lines built so far.
      if (!Poursuivre(avancement, double(k - 1) / double(kNombreMethodes))) return "";
      // The Casella library's own shares, within the method's.
      const Avancement etape = [&](double share) {
        // Half of method 16 reports (15 + 0.5) / 33 = 0.47. The stop is remembered, so the user is
        // not asked again and the loop can tell a stop from a failed library call.
        if (!arrete) arrete = !Poursuivre(avancement, (k - 1 + share) / double(kNombreMethodes));
        return !arrete;
      };
      std::string label;
      double lower = 0, upper = 0;
      int16_t errLower = 0, errUpper = 0;
      const int16_t s =
          IntervalleBinomiale(0, k, x, m, alpha, sidedness, label, lower, upper, errLower, errUpper, etape);
      if (arrete) return "";
      if (s != 0) continue;
      // A side not asked for is shown as 0 or 1 whatever the method stored.
      const std::string bas = !DemandeInferieure(sidedness) ? "0" : lower == 1 ? "1" : FormateNombre(lower, decimals);
      const std::string haut =
          !DemandeSuperieure(sidedness) || upper == 1 ? "1" : FormateNombre(upper, decimals);
      // A method with a failed limit keeps its line, and the first argument marks it.
      if (!label.empty()) result += LigneIntervalle(errLower != 0 || errUpper != 0, bas, haut, label);
    }
  } catch (const std::exception&) {
    return "";
  }
  return result;
}
