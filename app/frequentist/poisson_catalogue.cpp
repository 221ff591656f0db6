/*
 * Computes confidence limits for a Poisson rate by a method picked by number, and prints the whole
 * catalogue as a table. A method number selects a row holding a short code and two labels; the
 * code then drives one chain of branches in Calcul::Execute. Calcul is bound by reference to the
 * caller's limits and flags, so a branch writes its results straight into them, and a failure part
 * way leaves whatever was already written. IntervallePoisson therefore sets placeholders and the
 * label before computing. The list function calls it for every slot and drops the slots without a
 * label.
 */
#include "app/frequentist/poisson_catalogue.h"

#include <array>
#include <exception>
#include <string_view>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/normal.h"
#include "app/frequentist/count_model_tails.h"
#include "app/frequentist/interval_lists.h"
#include "app/frequentist/quantile_limits.h"
#include "app/platform/runtime/checked_math.h"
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

// Slots not assigned here keep an empty code and empty labels. Their number is still accepted: no
// branch of Execute matches, the limits stay at their placeholders, and the list skips the row
// because its label is empty.
constexpr std::array<Methode, kNombreNumeros + 1> kMethodes = [] {
  std::array<Methode, kNombreNumeros + 1> t{};
  t[1] = {"BJ", "Bayes prior Gamma s=0 n=1/2 [Jeffreys]", "Bayes initiale Gamma s=0 n=1/2 [Jeffreys]"};
  t[4] = {"B10", "Bayes prior Gamma s=1 n=0", "Bayes initiale Gamma s=1 n=0"};
  t[5] = {"B00", "Bayes prior Gamma s=0 n=0 uniform", "Bayes initiale Gamma s=0 n=0 uniforme", true};
  t[7] = {"INC", "Poisson including ('exact') [Garwood]", "Poisson incluant ('exact') [Garwood]"};
  t[8] = {"BLK", "Blaker (exact)", "Blaker (exact)"};
  t[9] = {"EXC", "Poisson excluding", "Poisson excluant", true};
  t[10] = {"MID", "Poisson 'mid-p'", "Poisson 'mid-p'", true};
  t[11] = {"WALD", "Wald", "Wald"};
  t[12] = {"WALDm", "Wald modified (for S=0)", "Wald modifié (pour S=0)"};
  t[13] = {"WALDc", "Wald with continuity correction", "Wald avec correction pour continuité"};
  t[16] = {"SCO", "score [Wilson]", "score [Wilson]"};
  t[17] = {"SCO2", "score [Barker]", "score [Barker]"};
  t[18] = {"VS", " variance stabilizing", " variance stabilisée"};
  t[19] = {"MVS", " modified variance stabilizing (for S=0)", " variance stabilisée modifié (pour S=0)"};
  t[20] = {"RVS", " recentered variance stabilizing", " variance stabilisée recentré"};
  t[21] = {"FT", "Freeman-Tukey", "Freeman-Tukey"};
  t[22] = {"SOC", "Second order with continuity correction", "Second ordre avec correction pour continuité"};
  return t;
}();

double Sqr(double v) { return vb::Sqr(v); }

// alpha is the error of one tail, so the two-sided level is 1 - 2·alpha and z is the normal
// quantile at 1 - alpha. The closed-form branches set both limits whatever bas and haut say.
struct Calcul {
  double x, t, alpha, z, z2;
  bool bas, haut;
  double& lower;
  double& upper;
  int16_t& errLower;
  int16_t& errUpper;

  // Without an exposure the rate cannot be formed: the normal-theory methods fail.
  double r() const { return vb::Divide(x, t); }
  double G(double a, double p, int16_t& err) const { return EnNombre(LimiteGamma(a, t, p, err)); }
  // The lower limit is the alpha quantile and the upper the 1 - alpha quantile, each with its own
  // shape, because the exact methods use different shapes on the two sides.
  void Gamma(double aLower, double aUpper) {
    if (bas) lower = G(aLower, alpha, errLower);
    if (haut) upper = G(aUpper, 1 - alpha, errUpper);
  }
  void Centre(double c, double h) {
    lower = c - h;
    upper = c + h;
  }
  // At x = 0: lower 0 and the upper limit of the Gamma(1) posterior.
  void ZeroCompte() {
    lower = 0;
    if (haut) upper = G(x + 1, 1 - alpha, errUpper);
  }
  void Execute(std::string_view code);
};

void Calcul::Execute(std::string_view code) {
  if (code == "BJ") {
    Gamma(x + 0.5, x + 0.5);
  } else if (code == "B10") {
    Gamma(x + 1, x + 1);
  } else if (code == "B00") {
    // A gamma shape of 0 has no distribution, so x = 0 borrows shape 1 and the next line sets the
    // lower limit to 0. With t = 1 and alpha = 0.05 the upper limit is then -ln(0.05), about 3.00.
    Gamma(PlusGrand(x, 1), PlusGrand(x, 1));
    if (bas && x == 0) lower = 0;
  } else if (code == "INC") {
    if (bas) lower = x == 0 ? 0 : G(x, alpha, errLower);
    if (haut) upper = G(x + 1, 1 - alpha, errUpper);
  } else if (code == "BLK") {
    const int16_t xr = vb::CInt(x), tr = vb::CInt(t);
    lower = LimiteInferieureBlakerPoisson(1e-10, 2 * alpha, xr, tr);
    upper = LimiteSuperieureBlakerPoisson(1e-10, 2 * alpha, xr, tr);
  } else if (code == "EXC") {
    // The shapes of INC exchanged between the sides, which gives a narrower interval. The upper
    // shape is kept at 1 or more for x = 0.
    Gamma(x + 1, PlusGrand(x, 1));
  } else if (code == "MID") {
    const std::string law(CodeGams);
    lower = ValeurEtStatut(QuantileDistribution(0, {.Tdis = law, .P = {.P1 = x, .P2 = t}, .E = 1e100}, 0, alpha, 1e-10),
                           errLower);
    upper = ValeurEtStatut(
        QuantileDistribution(0, {.Tdis = law, .P = {.P1 = x, .P2 = t}, .E = 1e100}, 0, 1 - alpha, 1e-10), errUpper);
  } else if (code == "WALD" || (code == "WALDm" && x > 0)) {
    // The order of the tests matters: WALDm arrives at the next branch only when x is not
    // positive, and MVS gets past that branch to the VS formula only when x > 0.
    Centre(r(), z * Sqr(r() / t));
  } else if (code == "WALDm" || (code == "MVS" && x <= 0)) {
    ZeroCompte();
  } else if (code == "WALDc") {
    Centre(r(), z * Sqr((r() + 0.5) / t));
  } else if (code == "SCO" || code == "SCO2") {
    // Both take z²/t under the root: with z²/t² the Wilson interval of the
    // expected count would change with t at a fixed count.
    Centre(r() + z2 / (2 * t), z * Sqr((4 * r() + z2 / t) / (4 * t)));
  } else if (code == "VS" || code == "MVS") {
    // This is the expanded square (√r ± z/(2√t))². With x = 4, t = 1 and z = 2 it gives 5 ± 4,
    // that is 1 and 9, or (2 ± 1)².
    Centre(r() + z2 / (4 * t), z * Sqr(r() / t));
  } else if (code == "RVS") {
    Centre(r() + z2 / (4 * t), z * Sqr((r() + 0.375) / t));
  } else if (code == "FT") {
    const double centre = Sqr(r()) + Sqr(r() + 1), h = vb::Divide(z, Sqr(t));
    // Inverts y = √λ + √(λ+1). For y = 3 it gives (8/6)², about 1.78, and 1.333 + 1.667 is indeed
    // 3.
    auto limite = [](double y) {
      const double v = vb::Divide(y * y - 1, 2 * y);
      return v * v;
    };
    const double yL = centre - h, yU = centre + h;
    // y is 1 at λ = 0, so nothing below 1 corresponds to a rate. Without the cut the square would
    // turn y = 0.5 into a spurious positive limit of 0.5625.
    lower = yL <= 1 ? 0 : limite(yL);
    upper = limite(yU);
  } else if (code == "SOC") {
    const double c = (x + (2 * z2 + 1) / 6) / t;
    const double V = r() + (2 * z2 + 7) / (36 * t * t);
    // Both sides are flagged together, since one root serves both; the limits then keep their
    // placeholders.
    if (V < 0) errLower = errUpper = -1;
    else Centre(c, z * Sqr(V) / Sqr(t));
  }
  vb::Checked(lower);
  vb::Checked(upper);
}

}  // namespace

int16_t IntervallePoisson(int16_t countFlag, int16_t zeroLabelFlag, int16_t method, double x, double t,
                          double alpha, int16_t side, std::string& label, double& lower, double& upper,
                          int16_t& errLower, int16_t& errUpper) {
  label.clear();
  errLower = errUpper = 0;
  lower = upper = -2;
  try {
    if (method < 1 || method > kNombreNumeros) vb::Raise(vb::err::Subscript);
    int16_t ignored = 0;
    const double z = QuantileNormale(1 - alpha, ignored);
    const Methode& methode = kMethodes[method];
    label = Langue == 0 ? methode.french : methode.english;
    if (methode.suffix && (x == 0 || zeroLabelFlag != 0)) {
      label += Langue == 0 ? " (avec correction pour continuité pour 0)" : " (with continuity correction for 0)";
    }
    // Positional initialisation: the order must follow the members of Calcul, where neighbouring
    // fields of the same type would swap silently.
    Calcul calcul{x, t, alpha, z, z * z, DemandeInferieure(side), DemandeSuperieure(side),
                  lower, upper, errLower, errUpper};
    calcul.Execute(methode.code);
    if (countFlag != 0) {
      lower = vb::Checked(lower * t);
      upper = vb::Checked(upper * t);
    }
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

std::string ListeIntervallesPoisson(int16_t countFlag, double x, double t, double alpha, int16_t side, int16_t decimals,
                                    const Avancement& avancement) {
  std::string result;
  try {
    for (int16_t k = 1; k <= kNombreNumeros; ++k) {
      if (!Poursuivre(avancement, double(k - 1) / double(kNombreNumeros))) return "";
      std::string label;
      // No initial values are needed, as IntervallePoisson sets all four before its first step
      // that can throw.
      double lower, upper;
      int16_t errLower, errUpper;
      const int16_t r = IntervallePoisson(countFlag, 0, k, x, t, alpha, side, label, lower, upper, errLower,
                                          errUpper);
      const std::string bas = DemandeInferieure(side) ? FormateNombre(lower, decimals) : "0";
      // A side that was not asked for prints as the end of the parameter's range, so the
      // placeholder never shows.
      const std::string haut = !DemandeSuperieure(side) ? "inf" : upper == 1 ? "1" : FormateNombre(upper, decimals);
      // A failed method keeps its row, marked by the first argument; only unlabelled slots
      // disappear.
      if (!label.empty()) result += LigneIntervalle(r != 0 || errLower != 0 || errUpper != 0, bas, haut, label);
    }
  } catch (const std::exception&) {
    return "";
  }
  return result;
}
