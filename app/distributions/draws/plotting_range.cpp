#include "app/distributions/draws/plotting_range.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/distributions/evaluation/cumulative_by_code.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/distributions/evaluation/quantile_by_code.h"
#include "app/distributions/draws/sample_readers.h"
#include "app/distributions/draws/sampling_run.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"

namespace {

struct EchecEtendue {};

// The wide integer laws: lower and upper searched on mean ± k sd.
void EtendueEntiere(const LoiEtendue& loi, double O, double P, double mean, double sd, double precision, double& lower,
                    double& upper) {
  const LoiParCode resolue = TrouveLoi(loi.code);
  // A failed F has no value to step on, at either end: the search fails.
  auto F = [&](double x) {
    int32_t pas = 0;
    const ResultatLoi f = CalculeRepartition(resolue, pas, loi.Loi(false), x, 0, precision);
    if (f.Echoue()) throw EchecEtendue{};
    return f.valeur;
  };
  // The ends stay on the law's values: whole, or O + k where the lowest value
  // O is fractional (the trials of a negative binomial at a fractional count).
  const double decalage = std::isfinite(O) ? O - std::floor(O) : 0;
  auto ValeurEnDessous = [decalage](double y) { return decalage + vb::Int(y - decalage); };
  float k = 3.5F;  // single precision, as its steps of 0.1 accumulate
  double Fl = 0;
  do {
    lower = std::max(O, ValeurEnDessous(mean - k * sd));
    Fl = F(lower + 1);
    if (Fl >= 0.1) {
      lower = O;
      break;
    }
    k += 0.1F;
  } while (lower != O && Fl > 0.001);

  int32_t j = 0;
  double Fu = 0;
  bool descente = false;
  double cible = 0.999;
  do {
    upper = std::min(P, ValeurEnDessous(mean + k * sd));
    Fu = F(upper + 1);
    cible = upper - lower > 2000 ? 0.995 : 0.999;
    ++j;
    if (Fu > 0.99995) {
      descente = true;
      break;
    }
    k += 0.1F;
  } while (upper != P && Fu < cible && j <= 20000);
  // Past the top: step down while F stays above 0.99995, and stop at the first
  // end below it, kept when F reaches the target, else the end one step above.
  // Going on with F taken as 0 would run to the last of the 20001 steps.
  if (descente) {
    double audessus = upper;
    while (upper > lower && j <= 20000) {
      k -= 0.1F;
      upper = std::min(P, ValeurEnDessous(mean + k * sd));
      Fu = F(upper + 1);
      ++j;
      if (Fu <= 0.99995) {
        cible = upper - lower > 2000 ? 0.995 : 0.999;
        if (Fu < cible) upper = audessus;
        break;
      }
      audessus = upper;
    }
  }
  if (lower <= O) lower = O;
  if (upper >= P) upper = P;
  if (upper == lower) upper = lower + 2;
}

// The share of the law between lower and upper, or NaN when F fails there.
double MasseEntre(const LoiEtendue& loi, int32_t pas, double lower, double upper, double precision) {
  const LoiParCode resolue = TrouveLoi(loi.code);
  double F[2] = {0, 0};
  const double x[2] = {lower, upper};
  for (int i = 0; i < 2; ++i) {
    int32_t n = pas;
    const ResultatLoi r = CalculeRepartition(resolue, n, loi.Loi(), x[i], 0, precision);
    if (r.Echoue()) return std::nan("");
    F[i] = r.valeur;
  }
  return F[1] - F[0];
}

}  // namespace

EtendueLoi CalculeBornesEtQuartiles(const LoiEtendue& donnee, ResultatLoi moyenne, ResultatLoi variance,
                                    double Precision) {
  const auto& [Poids, Param1, Param2, Param3, Param4, NonCentre, Position, Echelle] = donnee.composantes;
  const std::string& Transfo = donnee.transfo;
  const double O = donnee.O, P = donnee.P, mean = moyenne.valeur, var = variance.valeur;
  const int16_t varianceFlag = variance.statut;
  // The median that the draws give writes its flag over the mean's.
  int16_t meanFlag = moyenne.statut;
  EtendueLoi e;
  double& lower = e.lower;
  double& upper = e.upper;
  const Famille* enregistrement = TrouveEnregistrement(donnee.code);
  if (enregistrement && enregistrement->etendue.valeursDonnees) {
    lower = O;
    upper = P;
    e.statut = statut_loi::Succes;
    return e;
  }
  try {
    LoiEtendue loi = donnee;
    if (enregistrement && !enregistrement->etendue.code.empty()) loi.code = enregistrement->etendue.code;
    const std::string& Tdis = loi.code;
    const Famille* famille = Tdis == donnee.code ? enregistrement : TrouveEnregistrement(Tdis);
    const ReglesEtendue regles = famille ? famille->etendue : ReglesEtendue{};
    const double sd = var > 0 ? std::sqrt(var) : 0;
    const bool entier = famille && famille->entiere;
    bool basDeplace = false, hautDeplace = false, tirageUtilisable = false, casBeta = false;
    bool repliBas = false, repliHaut = false;
    double q01 = 0, q99 = 0;
    int16_t e2b = 0, e1b = 0;

    if (entier) {
      e.marked = e.median.valeur = mean;
      if (loi.CTronc != 0) e.marked = 1e300;
      const bool large = P - O > 50 && (!regles.largeSelonP2 || Param2.at(1) > 30);
      if (regles.autourDuPoint) {
        lower = O - 1;
        upper = P + 1;
      } else if (!large) {
        lower = O;
        upper = P;
      } else {
        EtendueEntiere(loi, O, P, mean, sd, Precision, lower, upper);
      }
    } else {
      int32_t pas = regles.quantileIntegre ? 400 : 0;
      auto Q = [&](double p, double precision) {
        return CalculeQuantile(pas,
                               {Tdis, Transfo, loi.paramTransfo, loi.CTronc, loi.ProbaD, loi.ProbaDE, loi.D, loi.E,
                                loi.composantes, loi.transPosition, loi.transEchelle},
                               0, p, precision);
      };
      auto Qf = [&](double p, double precision, int16_t& err) { return ValeurEtStatut(Q(p, precision), err); };
      const bool fini = std::abs(P - O) < 1e100;
      const double delta = std::abs(P - O) / 10000;
      if (regles.formeNulle && (Param1.at(1) == 0 || Param2.at(1) == 0)) {
        casBeta = true;
        lower = Position.at(1);
        upper = Position.at(1) + Echelle.at(1);
        e.marked = Position.at(1) - 1;
      } else {
        int16_t e1 = 0, e2 = 0;
        if (regles.zeroSansNonCentre && NonCentre.at(1) == 0 && Transfo.empty()) {
          lower = 0;
        } else {
          lower = Qf(0.005, 1e-5, e1);
          q01 = Qf(0.01, 1e-5, e1b);
          if (e1 < 0 && e1b == 0) lower = q01;
          if (fini && std::abs(lower - O) < delta) {
            lower = q01;
            basDeplace = true;
          }
        }
        upper = Qf(0.995, 1e-5, e2);
        q99 = Qf(0.99, 1e-5, e2b);
        if (e2 < 0 && e2b == 0) upper = q99;
        if (fini && std::abs(upper - P) < delta) {
          upper = q99;
          hautDeplace = true;
        }
        if (e1b != 0 || e2b != 0) {
          repliBas = e1b != 0;
          repliHaut = e2b != 0;
          // Not truncated, whatever CTronc says.
          const EchantillonTire tirage = TireEchantillon(loi.Loi(), 0, 0, 5000, 200, kNomTirageEtendue, O, P);
          tirageUtilisable = tirage.arret == 0 && tirage.statut.statut == statut_loi::Succes;
          const double pq = regles.queueTirage;
          const bool moments = meanFlag == 0 && varianceFlag == 0;
          const bool ecart = meanFlag >= 0 && varianceFlag >= 0 && var > 0;
          if (repliBas) {
            if (tirageUtilisable) {
              e1b = 0;
              lower = QuantileTirages(pq, kNomTirageEtendue, e1b);
            } else if (moments) {
              q01 = std::max(O, mean - 3 * sd);
              e1b = 0;
            } else if (ecart) {
              lower = std::max(O, mean - 4 * sd);
            }
          }
          if (repliHaut) {
            if (tirageUtilisable) {
              e2b = 0;
              upper = QuantileTirages(1 - pq, kNomTirageEtendue, e2b);
            } else if (moments) {
              q99 = std::min(P, mean + 3 * sd);
              e2b = 0;
            } else if (ecart) {
              upper = std::min(P, mean + 4 * sd);
            }
          }
        }
      }
      e.median = Q(0.5, 1e-8);
      if (e.median.statut < 0 && e1b >= 0 && e2b >= 0) e.median = Q(0.5, 1e-5);
      if (e.median.statut != 0 && tirageUtilisable) {
        meanFlag = 0;
        e.median.valeur = QuantileTirages(0.5, kNomTirageEtendue, meanFlag);
        e.median.statut = meanFlag;
      }
      if (e.median.statut == 0) e.marked = e.median.valeur;
      e.q1 = Q(0.25, 1e-8);
      e.q3 = Q(0.75, 1e-8);
      if ((Transfo == "X=log(|V|)" || Transfo == "X=1/V") && lower == 0) lower = loi.transEchelle / 100;
      if (!hautDeplace && e2b < 0) {
        if (meanFlag >= 0 && varianceFlag >= 0 && var > 0) upper = std::min(P, mean + 4 * sd);
        else upper = P > 1e100 ? loi.transEchelle * 100 : P;
      }
    }

    if (lower > upper) std::swap(lower, upper);
    const double R = upper - lower;
    if (!entier && !casBeta && !tirageUtilisable) {
      if (R / 4 < upper - q99 && !hautDeplace && !repliBas && e2b == 0) upper = q99;
      if (R / 4 < q01 - lower && !basDeplace && !repliHaut && e1b == 0) lower = q01;
      if (lower - O < R / 4 && !basDeplace) lower = O;
      if (P - upper < R / 4 && !hautDeplace) upper = P;
      if (std::abs(lower) < 1e-300) lower = 0;
      if (std::abs(upper) < 1e-300) upper = 0;
    }
    if (R > 0) {
      if ((P - upper) / R < 0.1) upper = P;
      if ((lower - O) / R < 0.1) lower = O;
    }
    // Quantiles and draws failed: an end stands on a failed quantile or on
    // the last resort of 100 scales, which may hold none of the law (a law
    // beyond the doubles drew a flat line there, reported as its curve).
    if (!entier && !casBeta && !tirageUtilisable && (repliBas || repliHaut)) {
      const double masse = MasseEntre(loi, regles.quantileIntegre ? 400 : 0, lower, upper, Precision);
      if (masse < 0.5) return e;
    }
    e.statut = statut_loi::Succes;
    return e;
  } catch (const EchecEtendue&) {
    // A failed distribution function in the integer search: the fallback below.
  } catch (const std::exception&) {
    // Any run-time error of the search takes the same fallback.
  }
  if (O > 1e-10 && P < 1e10) {
    lower = O;
    upper = P;
    e.statut = statut_loi::Succes;
  }
  return e;
}
