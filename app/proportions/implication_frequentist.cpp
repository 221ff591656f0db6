/*
 * Turns a 2x2 table into the displayed list of Fisher tail probabilities and confidence limits for
 * the implication index. The confidence level is settled first, then CalculeIndicesImplication
 * supplies the index and its standard errors, each gating the block that needs it. Odds-ratio
 * limits come from a log-normal approximation or from FrInverseImpli and pass through
 * ConvertitRapportEnEta. Results wait in Borne values until the lines are written, so a block that
 * is skipped shows as empty limits instead of stopping the list.
 */
#include "app/proportions/implication_frequentist.h"

#include <cmath>
#include <limits>

#include "app/distributions/families/implication_index.h"
#include "app/distributions/families/normal.h"
#include "app/platform/runtime/checked_math.h"
#include "app/proportions/conditional_limits.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// NaN marks a value that was not computed, because 0 is a legitimate limit or index. It must be
// tested with std::isnan, since NaN compares unequal even to itself.
constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

struct Textes {
  const char *titre, *superieur, *inferieur, *exclusif, *inclusif, *niveau, *normal, *logNormal, *condExclusif,
      *condInclusif, *condMid, *approche;
};

const Textes kFrancais = {"Procédures fréquentistes", "Test exact de Fisher supérieur",
                          "Test exact de Fisher inférieur", "   exclusif: ", "   inclusif: ",
                          "Intervalles de confiance ", "  normal: ", "  log normal: ",
                          "  conditionnel exclusif: ", "  conditionnel inclusif: ", "  conditionnel mid: ",
                          "  approx Copas & Loeber: "};
const Textes kAnglais = {"Frequentist procedures", "exact Fisher's test upper", "exact Fisher's test lower",
                         "   exclusive: ", "   inclusive: ", "confidence intervals ", "  normal: ",
                         "  log normal: ", "  conditional exclusive : ", "  conditional inclusive : ",
                         "  conditional mid : ", "  approx Copas & Loeber : "};

// A limit: nothing when not computed, "/" when it could not be found.
struct Borne {
  double valeur = kAbsent;
  bool introuvable = false;
  std::string Texte(int16_t d) const {
    if (introuvable) return "/";
    return std::isnan(valeur) ? std::string() : FormateNombre(valeur, d);
  }
};

std::string Intervalle(const Borne& a, const Borne& b, int16_t d) {
  return "[" + a.Texte(d) + "," + b.Texte(d) + "]";
}

}  // namespace

// Solves the quadratic that gives the joint cell from psi and the two margins, then rescales its
// excess over pa * pc by pa * (1 - pc). With pa = pc = 0.5 and psi = 4, u = 3, the root is sqrt(16
// - 12) = 2 and the result is 0.5 / 1.5 = 1/3. At psi = 1 the formula would be 0/0, hence the
// early return.
double ConvertitRapportEnEta(double psi, double pa, double pc) {
  if (psi == 1) return 0;
  const double u = psi - 1;
  const double racine = vb::Sqr(vb::Checked(std::pow((pc + pa) * u + 1, 2) - 4 * pc * pa * psi * u));
  return vb::Divide((pc + pa - 2 * pa * pc) * u + 1 - racine, 2 * u * pa * (1 - pc));
}

ResultatsImplication ResultatsFrequentistesImplication(double P1, double P2, double P3, double P4,
                                                       const std::string& Probabilite, bool superieur,
                                                       bool limiteDonnee, int16_t DecimalesLimite,
                                                       int16_t DecimalesProba) {
  ResultatsImplication r;
  try {
    double p = 0.95;
    if (!limiteDonnee) {
      p = LitNombre(Probabilite);
      // Written as a negation so that a NaN also falls back to 0.95. This case leaves
      // r.Probabilite empty, whereas the two clamped cases send their replacement text back to the
      // box.
      if (!(p > 0 && p < 1)) {
        p = 0.95;
      } else if (p < 0.001) {
        p = 0.001;
        r.Probabilite = "0.001";
      } else if (p > 0.999) {
        p = 0.999;
        r.Probabilite = "0.999";
      }
    }
    if (superieur) p = 1 - p;
    // Folds the level to the upper half: 0.05 and 0.95 both give gamma = 0.95. The intervals are
    // therefore two-sided at gamma whichever way the statement points.
    const double gamma = p >= 0.5 ? p : 1 - p;
    int16_t errZ = 0;
    // For gamma = 0.95 the quantile is taken at 0.975, about 1.96, and demiAlpha is 0.025 in each
    // tail.
    const double z = QuantileNormale((gamma + 1) / 2, errZ);
    const double demiAlpha = (1 - gamma) / 2;

    // Quantities that the index routine does not reach stay absent.
    double SE = kAbsent, Hc = kAbsent, SElog = kAbsent, SEratio = kAbsent;
    int16_t errSE = 0, errLog = 0, errRatio = 0, err = 0;
    // The counts go in exchanged within each pair, P2 before the counterexample P1 and P4 before
    // P3. Keep this order in step with pa and pc below, which are the margins sharing cell P2.
    const double H = CalculeIndicesImplication(P2, P1, P4, P3, SE, errSE, Hc, SElog, errLog, SEratio, errRatio, err);
    // Leaves lignes empty, but a clamped probability text already stored in r is still returned.
    if (err) return r;
    const double n = P1 + P2 + P3 + P4, pa = (P2 + P1) / n, pc = (P2 + P4) / n;

    Borne normal[2], logNormal[2], exclusif[2], inclusif[2], mid[2], approche[2];
    double fisher[4] = {kAbsent, kAbsent, kAbsent, kAbsent};
    if (!errLog && !std::isnan(SElog)) {
      // The interval is symmetric for log(1 - eta). Adding SElog * z enlarges 1 - eta and so
      // lowers eta, which is why the plus sign belongs to the lower limit.
      const double L = vb::Log(1 - Hc);
      logNormal[0].valeur = 1 - vb::Exp(L + SElog * z);
      logNormal[1].valeur = 1 - vb::Exp(L - SElog * z);
    }
    if (!errSE && !std::isnan(SE)) {
      // A zero standard error would give an interval of no width, so both limits show "/" instead.
      if (SE != 0) {
        normal[0].valeur = H - z * SE;
        normal[1].valeur = H + z * SE;
      } else {
        normal[0].introuvable = normal[1].introuvable = true;
      }
    }
    // Everything based on the odds ratio depends on SEratio: without it the Fisher probabilities
    // stay blank along with the approximate and conditional intervals.
    if (!errRatio && !std::isnan(SEratio)) {
      const double E = P2 + P4, F = P2 + P1;
      // Pairs of InfSup and ExclInclMid in the order of the printed lines: upper exclusive, upper
      // inclusive, lower exclusive, lower inclusive. The ratio 1 passed to HCL is the hypothesis
      // of no association.
      const int16_t tails[4][2] = {{2, 0}, {2, 1}, {1, 0}, {1, 1}};
      for (int i = 0; i < 4; ++i) {
        int16_t e = 0;
        fisher[i] = HCL(tails[i][0], tails[i][1], 1, P2, E, F, n, e);
      }
      // Adding 0.5 to the four counts keeps the logarithm finite when a cell is empty. Counts P1 =
      // 0, P2 = 10, P3 = 10, P4 = 5 give 110.25 / 2.75, about 40.1.
      const double lnPsi = vb::Log((P2 + 0.5) * (P3 + 0.5) / ((P1 + 0.5) * (P4 + 0.5)));
      const double psiL = vb::Exp(lnPsi - SEratio * z), psiU = vb::Exp(lnPsi + SEratio * z);
      approche[0].valeur = ConvertitRapportEnEta(psiL, pa, pc);
      approche[1].valeur = ConvertitRapportEnEta(psiU, pa, pc);
      struct Appel {
        const char* code;
        double f, ex, delta0;
        Borne* borne;
      };
      // FrDirecteImpli does not decrease in psi, so the target demiAlpha yields the lower limit
      // and 1 - demiAlpha the upper one, whichever tail is named. The last two rows must stay the
      // mid-p pair, because the code below picks them by index.
      const Appel appels[] = {{"supexc", demiAlpha, psiU, 1e-8, &exclusif[0]},
                              {"infexc", 1 - demiAlpha, psiL, 1e-5, &exclusif[1]},
                              {"supinc", demiAlpha, psiU, 1e-8, &inclusif[0]},
                              {"infinc", 1 - demiAlpha, psiL, 1e-8, &inclusif[1]},
                              {"infmid", demiAlpha, psiL, 1e-8, &mid[0]},
                              {"supmid", 1 - demiAlpha, psiU, 1e-8, &mid[1]}};
      double psi[6];
      int16_t echec[6] = {};
      for (int i = 0; i < 6; ++i) {
        const Appel& a = appels[i];
        // ErreurEx = 1 starts the search at Ex itself, which is why the approximate limits are
        // computed beforehand. The odds ratio cannot be negative, hence XInf = 0, and NoXSup
        // leaves the other end open.
        const ResultatLoi r = FrInverseImpli({.Tdis = a.code,
                                              .F = a.f,
                                              .XInf = 0,
                                              .NoXSup = -1,
                                              .XSup = 1e100,
                                              .Ex = a.ex,
                                              .ErreurEx = 1,
                                              .Sx = SEratio,
                                              .ErreurSx = 0,
                                              .P = P2,
                                              .Q = P2 + P4,
                                              .R = P2 + P1,
                                              .S = n,
                                              .Delta0 = a.delta0});
        psi[i] = r.valeur;
        echec[i] = r.statut;
      }
      // The exclusive and inclusive limits fail one by one, so an interval may show one number and
      // one "/". The mid-p interval is given whole or not at all.
      for (int i = 0; i < 4; ++i) {
        if (echec[i]) appels[i].borne->introuvable = true;
        else appels[i].borne->valeur = ConvertitRapportEnEta(psi[i], pa, pc);
      }
      if (echec[4] || echec[5]) {
        mid[0].introuvable = mid[1].introuvable = true;
      } else {
        mid[0].valeur = ConvertitRapportEnEta(psi[4], pa, pc);
        mid[1].valeur = ConvertitRapportEnEta(psi[5], pa, pc);
      }
    }

    const Textes& t = Langue == 1 ? kAnglais : kFrancais;
    // Probabilities get at least 3 decimals; the level line further down settles for at least 2.
    const int16_t dp = int16_t(std::max<int>(DecimalesProba, 3)), dl = DecimalesLimite;
    auto proba = [dp](double x) { return std::isnan(x) ? std::string() : FormateNombre(x, dp); };
    r.lignes = {t.titre,
                t.superieur,
                t.exclusif + proba(fisher[0]),
                t.inclusif + proba(fisher[1]),
                t.inferieur,
                t.exclusif + proba(fisher[2]),
                t.inclusif + proba(fisher[3]),
                t.niveau + FormateNombre(gamma, int16_t(std::max<int>(DecimalesProba, 2))),
                t.normal + Intervalle(normal[0], normal[1], dl) + "  ",
                t.logNormal + Intervalle(logNormal[0], logNormal[1], dl) + "  ",
                t.condExclusif + Intervalle(exclusif[0], exclusif[1], dl),
                t.condInclusif + Intervalle(inclusif[0], inclusif[1], dl),
                t.condMid + Intervalle(mid[0], mid[1], dl),
                t.approche + Intervalle(approche[0], approche[1], dl)};
  } catch (const std::exception&) {
    // A failed checked operation or other standard exception drops the whole list, so no partly
    // filled one is returned.
    r.lignes.clear();
  }
  return r;
}
