#include "app/distributions/evaluation/pvalue_distributions.h"

#include <cmath>
#include <exception>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/evaluation/fixed_code_quantiles.h"
#include "app/distributions/evaluation/noncentral_beta.h"
#include "app/distributions/evaluation/noncentral_chi_square.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/evaluation/noncentral_student.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/student.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// statistique(e) gives the scaled statistic, loi(s, e) a tail of its law,
// whose complement is the answer, or, when direct, the answer itself (the
// statistic's upper tail gives a small p-value's F, its lower tail the
// p-value's upper tail); both share a flag of their own. superieure asks
// P(P > p), 1 at p = 0. An inner failure is reported as such: the complement
// of its -1 would read as a probability.
template <class Statistique, class Loi>
double PValeur(double p, int16_t& err, Statistique&& statistique, Loi&& loi, bool direct = false,
               bool superieure = false) {
  if (p <= 0) return superieure ? 1 : 0;
  if (p >= 1) return superieure ? 0 : 1;
  try {
    int16_t e = 0;
    const double s = statistique(e);
    if (e == -1) throw std::exception();
    const double F = loi(s, e);
    if (e == -1 || F < 0) throw std::exception();
    return direct ? F : vb::Checked(1 - F);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

// q, the null density d at q and g(q/s) under the trap of the p-value
// densities.
template <class Quantile, class Nulle, class Loi>
double DensitePValeur(double p, double s, int16_t& err, Quantile&& quantile, Nulle&& nulle, Loi&& loi) {
  if (!(p > 0 && p < 1)) return -1;
  try {
    const double q = quantile();
    if (err == -1) return -1;
    const double d = nulle(q);
    if (d < 0) return -1;
    const double g = loi(vb::Divide(q, s));
    if (g < 0) return -1;
    return vb::Checked(vb::Divide(g, d * s));
  } catch (const std::exception&) {
    err = 0;
    return -1;
  }
}

}  // namespace

double DensitePValeurTEchantillonnage(double p, double delta, double nu, double s, double loc, double scale,
                                      double dfa, double var, int16_t& err) {
  return DensitePValeur(
      p, s, err, [&] { return QuantileStudent(1 - p, nu, err); }, [&](double q) { return DensiteStudent(q, nu, err); },
      [&](double t) { return DensiteStudentNonCentree(t, delta, nu, loc, scale, dfa, var, err); });
}

double DensitePValeurTPredictive(double p, double delta, double nu1, double nu2, double s, double loc, double scale,
                                 double dfa, double var, int16_t& err) {
  return DensitePValeur(
      p, s, err, [&] { return QuantileStudent(1 - p, nu2, err); }, [&](double q) { return DensiteStudent(q, nu2, err); },
      [&](double t) { return DensiteKPrime(t, delta, nu1, nu2, loc, scale, dfa, var, err); });
}

double DensitePValeurFEchantillonnage(double p, double lambda, double nu1, double nu2, double s, double loc,
                                      double scale, double dfa, int16_t& err) {
  return DensitePValeur(
      p, s, err, [&] { return ValeurEtStatut(QuantilePsiDeux(1 - p, nu1, nu2, 1e-8), err); },
      [&](double q) { return DensitePsiDeux(q, nu1, nu2, 0, 1e-9, err); },
      [&](double t) {
        double n2 = nu2;
        return DensiteFNonCentree(t, nu1, n2, lambda, loc, scale, dfa, err);
      });
}

double DensitePValeurFPredictive(double p, double theta, double nu1, double nu2, double nu3, double s, double loc,
                                 double scale, double dfa, int16_t& err) {
  return DensitePValeur(
      p, s, err, [&] { return ValeurEtStatut(QuantilePsiDeux(1 - p, nu1, nu3, 1e-9), err); },
      [&](double q) { return DensitePsiDeux(q, nu1, nu3, 0, 1e-9, err); },
      [&](double t) {
        double n2 = nu2, n3 = nu3;
        return DensiteKDeux(t, nu1, n2, n3, theta, loc, scale, dfa, err);
      });
}

namespace {

// Below it, 1 - p and 1 - F keep too few of the digits of a small p-value.
constexpr double kPetitP = 1e-3;

// The p-value laws' F, or their upper tail when superieure: the statistic at
// the quantile of 1 - p (exact where 1 - p is the small tail) and the lower
// tail of its law there; a small p takes the statistic from the lower
// quantile and the upper tail of its law, which is then F itself.
double QueuePValeurTConditionnelle(double p, double nu, double c, double delta, double accuracy, bool superieure,
                                   int16_t& err) {
  // The statistic from the lower quantile, by symmetry, and the upper tail of
  // the noncentral t directly (the central law's at δ = 0).
  if (p < kPetitP)
    return PValeur(
        p, err, [&](int16_t& e) { return vb::Divide(-QuantileStudent(p, nu, e), c); },
        [&](double s, int16_t& e) {
          if (delta == 0) return RepartitionStudent(-s, nu, accuracy, e);
          double precision = accuracy;
          return ComplementStudentNonCentree(s, nu, delta, precision, e);
        },
        !superieure, superieure);
  return PValeur(
      p, err, [&](int16_t& e) { return vb::Divide(QuantileStudent(1 - p, nu, e), c); },
      [&](double s, int16_t& e) {
        double precision = accuracy;
        return RepartitionStudentNonCentree(s, nu, delta, precision, e);
      },
      superieure, superieure);
}

double QueuePValeurTPredictive(double p, double nu1, double nu2, double c, double delta, double accuracy,
                               bool superieure, int16_t& err) {
  // As for the sampling law; the K-prime's upper tail is its lower one at -s,
  // -δ.
  if (p < kPetitP)
    return PValeur(
        p, err, [&](int16_t& e) { return vb::Divide(-QuantileStudent(p, nu2, e), c); },
        [&](double s, int16_t& e) { return QueueKPrime(-s, nu1, nu2, -delta, accuracy, e); }, !superieure,
        superieure);
  // P(P > p) is the K-prime's lower tail, relative to itself.
  return PValeur(
      p, err, [&](int16_t& e) { return vb::Divide(QuantileStudent(1 - p, nu2, e), c); },
      [&](double s, int16_t& e) {
        return superieure ? QueueKPrime(s, nu1, nu2, delta, accuracy, e)
                          : RepartitionKPrime(s, nu1, nu2, delta, accuracy, e);
      },
      superieure, superieure);
}

double QueuePValeurFConditionnelle(double p, double nu1, double nu2, double c, double lambda, double accuracy,
                                   bool superieure, int16_t& err) {
  // The statistic follows the noncentral F, as in the p-value density: the
  // Psi-square law agrees with it only at lambda = 0. A small p-value: the
  // statistic from the lower quantile of the F law with its degrees of
  // freedom exchanged, and the noncentral F's upper tail directly.
  if (p < kPetitP)
    return PValeur(
        p, err, [&](int16_t& e) { return vb::Divide(1.0, ValeurEtStatut(QuantilePsiDeux(p, nu2, nu1, 1e-11), e) * c); },
        [&](double s, int16_t& e) { return QueueFNonCentree(s, nu1, nu2, lambda, accuracy, true, e); },
        !superieure, superieure);
  // P(P > p) is the noncentral F's lower tail, relative to itself.
  return PValeur(
      p, err,
      [&](int16_t& e) { return vb::Divide(ValeurEtStatut(QuantilePsiDeux(1 - p, nu1, nu2, 1e-10), e), c); },
      [&](double s, int16_t& e) {
        if (superieure) return QueueFNonCentree(s, nu1, nu2, lambda, accuracy, false, e);
        double precision = accuracy;
        return RepartitionFNonCentree(s, nu1, nu2, lambda, precision, e);
      },
      superieure, superieure);
}

double QueuePValeurFPredictive(double p, double n1, double n2, double n3, double c, double rho, double accuracy,
                               bool superieure, int16_t& err) {
  // A small p-value: the statistic from the lower quantile of the F law with
  // its degrees of freedom exchanged (1 - p would keep too few of p's digits),
  // at an accuracy that holds 1e-9 of p, and the K-square's upper tail directly.
  const bool petit = p < kPetitP && n1 < 1e10;
  return PValeur(
      p, err,
      [&](int16_t& e) {
        if (petit) return vb::Divide(1.0, ValeurEtStatut(QuantilePsiDeux(p, n3, n1, 1e-11), e) * c);
        return vb::Divide(ValeurEtStatut(QuantilePsiDeux(1 - p, n1, n3, 1e-9), e), c);
      },
      [&](double s, int16_t& e) { return QueueKDeux(s, n1, n2, n3, rho, accuracy, petit, e); }, petit != superieure,
      superieure);
}

}  // namespace

double RepartitionPValeurTConditionnelle(double p, double nu, double c, double delta, double accuracy, int16_t& err) {
  return QueuePValeurTConditionnelle(p, nu, c, delta, accuracy, false, err);
}

double RepartitionPValeurTPredictive(double p, double nu1, double nu2, double c, double delta, double accuracy,
                                     int16_t& err) {
  return QueuePValeurTPredictive(p, nu1, nu2, c, delta, accuracy, false, err);
}

double RepartitionPValeurFConditionnelle(double p, double nu1, double nu2, double c, double lambda, double accuracy,
                                         int16_t& err) {
  return QueuePValeurFConditionnelle(p, nu1, nu2, c, lambda, accuracy, false, err);
}

double RepartitionPValeurFPredictive(double p, double n1, double n2, double n3, double c, double rho,
                                     double accuracy, int16_t& err) {
  return QueuePValeurFPredictive(p, n1, n2, n3, c, rho, accuracy, false, err);
}

namespace {

// The methods on a difference of two proportions: [-1, 1].
void BorneInfFixeeMoinsUn(const ComposanteBorne& r) { r.fixe(-1); }

void MomentsptK(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  L.moyenne = 0.5;
  L.variance = 0.25;
  L.gardeValeurs = true;
}

double Tiragept(TirageFamille& t) {
  const double s = t.RacineKhiReduit(t.P[3]);
  const double z = t.Z();
  const double x = vb::Divide((z + t.P[5]) * t.P[4], s);
  return 1 - RepartitionStudent(x, t.P[3], 1e-10, t.err);
}

double TirageptK(TirageFamille& t) {
  const double c = t.RacineKhiReduit(t.P[3]);
  const double s = t.RacineKhiReduit(t.P[2]);
  const double z = t.Z();
  const double x = vb::Divide((t.P[5] * s + z) * t.P[4], c);
  return 1 - RepartitionStudent(x, t.P[3], 1e-10, t.err);
}

double TiragepF(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double d = t.KhiDeuxReduit(t.P[3]);
  const double n = vb::Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
  const double f = vb::Divide(t.P[4] * n, d);
  return 1 - RepartitionPsiDeux(f, t.P[1], t.P[3], 0, 1e-10, t.err);
}

double TiragepFK(TirageFamille& t) {
  const double c = t.KhiDeuxReduit(t.P[2]);
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double d = t.KhiDeuxReduit(t.P[3]);
  const double n = vb::Divide(t.NC(t.P[1], c * t.P[5]), t.P[1]);
  const double f = vb::Divide(t.P[4] * n, d);
  return 1 - RepartitionPsiDeux(f, t.P[1], t.P[3], 0, 1e-10, t.err);
}

// The explorer's boxes: the variable is p, and the fourth value, read from
// its own box, is taken positive, 0 being read as 1.
int LecturePValeurStudent(BoitesLoi& b) {
  b.nomVariable = "p";
  b.v[4] = LitNombre(b.Param[7]);
  if (b.v[4] < 0) {
    b.v[4] = std::fabs(b.v[4]);
    b.Param[7] = b.Param[7].substr(1);
  }
  if (b.v[4] == 0) {
    b.v[4] = 1;
    b.Param[7] = "1";
  }
  return 0;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesPValeurs() {
  static const Famille kFamilles[] = {
      {.code = Codept,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPValeurTConditionnelle(c.z, c.P3, c.P4, NonCentralite(c), c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueuePValeurTConditionnelle(c.z, c.P3, c.P4, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePValeurTEchantillonnage(v, NonCentralite(c), c.P3, c.P4, c.A1, c.A2, c.A3, c.var, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double, double, double P3, double, double) { return P3 > 0; },
       .notation = [](ValeursNotation& v) { return "p-t[" + v.s[4] + "t#@'{" + v.s[3] + "#(" + v.f[5] + ")]"; },
       .variableP = true,
       .noms = {"p unilatéral - échantillonnage test t", "one-tailed p-value - sampling t test"},
       .parametres = kNomsDegresExcentriciteEchelle,
       .tirage = Tiragept,
       .lecture = LecturePValeurStudent},
      {.code = CodeptK,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPValeurTPredictive(c.z, c.P2, c.P3, c.P4, NonCentralite(c), c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueuePValeurTPredictive(c.z, c.P2, c.P3, c.P4, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePValeurTPredictive(v, NonCentralite(c), c.P2, c.P3, c.P4, c.A1, c.A2, c.A3, c.var, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double, double P2, double P3, double, double) { return P2 > 0 && P3 > 0; },
       .notation =
           [](ValeursNotation& v) {
             return "p-t[" + v.s[4] + "K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")]";
           },
       .variableP = true,
       .noms = {"p unilatéral - prédictive test t", "one-tailed p-value - predictive t test"},
       .parametres = kNomsDegresExcentriciteEchelle,
       .moments = MomentsptK,
       .tirage = TirageptK,
       .lecture = LecturePValeurStudent},
      {.code = CodepF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The first degrees of freedom in P1, as the density, the draw and the
             // notation take them (P2 is not shown for this law).
             return RepartitionPValeurFConditionnelle(c.z, c.P1, c.P3, c.P4, NonCentralite(c), c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueuePValeurFConditionnelle(c.z, c.P1, c.P3, c.P4, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePValeurFEchantillonnage(v, NonCentralite(c), c.P1, c.P3, c.P4, c.A1, c.A2, c.A3, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double P1, double, double P3, double, double) { return P1 > 0 && P3 > 0; },
       .notation =
           [](ValeursNotation& v) {
             return "p-F[" + v.s[4] + "F#@'{" + v.s[1] + "," + v.s[3] + "#(" + v.f[5] + ")]";
           },
       .variableP = true,
       .noms = {"p - échantillonnage test F", "p-value - sampling F test"},
       .parametres = kNomsDegresExcentriciteEchelle,
       .tirage = TiragepF},
      {.code = CodepFK,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPValeurFPredictive(c.z, c.P1, c.P2, c.P3, c.P4, NonCentralite(c), c.acc, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueuePValeurFPredictive(c.z, c.P1, c.P2, c.P3, c.P4, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePValeurFPredictive(v, NonCentralite(c), c.P1, c.P2, c.P3, c.P4, c.A1, c.A2, c.A3, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double P1, double P2, double P3, double, double) { return P1 > 0 && P2 > 0 && P3 > 0; },
       .notation =
           [](ValeursNotation& v) {
             return "p-F[" + v.s[4] + "K@2{" + v.s[1] + ";" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")]";
           },
       .variableP = true,
       .noms = {"p - prédictive test F", "p-value - predictive F test"},
       .parametres = kNomsDegresExcentriciteEchelle,
       .tirage = TiragepFK},
      // Successes x1, x2 of sizes n1, n2: a table with a negative or an
      // impossible cell has no p-value.
      {.code = CodeGN,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupDemiDroite,
       .arguments = [](double x1, double x2, double n1, double n2,
                       double) { return x1 >= 0 && x2 >= 0 && n1 >= x1 && n2 >= x2 && n1 > 0 && n2 > 0; }},
  };
  return kFamilles;
}

// The p-value methods of the frequentist procedures, registered by their own
// library: only their support is known here.
std::span<const Famille> MethodesPValeurs() {
  static const Famille kMethodes[] = {
      {.code = "KOOP", .borneInf = BorneInfFixeeZero, .borneSup = BorneSupInfinie, .sansEvaluation = true},
      {.code = "ODDSCORE", .borneInf = BorneInfFixeeZero, .borneSup = BorneSupInfinie, .sansEvaluation = true},
      {.code = "ORE", .borneInf = BorneInfFixeeZero, .borneSup = BorneSupInfinie, .sansEvaluation = true},
      {.code = "ORI", .borneInf = BorneInfFixeeZero, .borneSup = BorneSupInfinie, .sansEvaluation = true},
      {.code = "ORM", .borneInf = BorneInfFixeeZero, .borneSup = BorneSupInfinie, .sansEvaluation = true},
      {.code = "ORB", .borneInf = BorneInfFixeeZero, .borneSup = BorneSupInfinie, .sansEvaluation = true},
      {.code = "BInd", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "SCO1", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "SCO1C", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "SCO2", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "TPF", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "EXACT1", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "EXACT2", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "MID", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
      {.code = "HM", .borneInf = BorneInfFixeeMoinsUn, .borneSup = BorneSupFixeeUn, .sansEvaluation = true},
  };
  return kMethodes;
}
