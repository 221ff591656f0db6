/*
 * Expresses the gamma family through the gamma power functions: the exponential law is shape 1,
 * Erlang a gamma of whole shape, the power law G^P5, the double law G^P5 with a random sign, and
 * the log-gamma law exp(-P5·G). Upper tails have their own functions, so small ones are not lost
 * by subtracting from 1. Each record binds a law's functions to the common slots, and several
 * records share rows. P2 is the shape of G throughout these laws, except in the two-shape mean,
 * where it multiplies the argument.
 */
#include "app/distributions/families/gamma.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/gamma_powers.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/normal.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Log;

double DensiteExponentielle(double x, int16_t& err) { return DensiteGammaPuissance(x, 1.0, 1.0, err); }

double DensiteLogGamma(double x, double a, double b, int16_t& err) {
  // Outside [0, 1] the result is -1 and err is left as the caller set it.
  if (x < 0.0 || x > 1.0) return -1.0;
  const bool uniforme = a == 1.0 && b == 1.0;
  // The ends themselves: inside, however near them, the density has its value
  // (it was 0 within 1e-13 of either end, 5.6e6 at 1 - 1e-14 for a = 1/2).
  if (x == 0.0) return uniforme ? 1.0 : (b >= 1.0 ? -1.0 : 0.0);
  if (x == 1.0) return uniforme ? 1.0 : 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    const double lx = Log(x);
    // Logarithm of x^(1/b - 1)·(-ln x)^(a - 1)/(b^a·Γ(a)), the density of exp(-b·G). For a = 2, b
    // = 1, x = 0.5 it is ln(0.693), so the density is 0.693.
    const double e = -a * Log(b) - LnGamma(a) + (a - 1.0) * Log(-lx) + (1.0 / b - 1.0) * lx;
    const double f = ExpSousBorne(e, 0.0);
    return std::isfinite(f) ? f : -1.0;
  });
}

namespace {

// A first guess at the quantile of the shape a for the search. Above a = 1
// the cube of Wilson and Hilferty's normal approximation, or in the lower
// tail, where that cube fails, the first term of the series P(a, x) =
// x^a/Γ(a + 1)(1 + …); at or below 1 the power law of that term below p = t
// and the exponential tail above it (t = 1 - a(0.253 + 0.12a), as Numerical
// Recipes starts its inverse).
bool DepartGamma(double p, double pc, double a, double& x) {
  // Both tails must be positive because their logarithms are taken below. A false return means
  // that no usable start was found, and x is then not to be relied on.
  if (!(a > 0 && p > 0 && pc > 0)) return false;
  if (a <= 1) {
    const double t = 1 - a * (0.253 + 0.12 * a);
    // The two pieces meet at p = t, where both give 1. For a = 1, t = 0.627, and p = 0.9 gives 1 -
    // ln(0.1/0.373) = 2.32, close to the exact 2.30.
    x = p < t ? std::pow(p / t, 1 / a) : 1 - std::log(pc / (1 - t));
  } else {
    int16_t err = 0;
    const double z = QuantileNormale(p, pc, err);
    if (err != 0) return false;
    const double s = 1 / (9 * a), w = 1 - s + z * std::sqrt(s);
    // A cube of w <= 0 would give no positive start, so x is set to 0; below the median the series
    // then replaces it, and otherwise the last test refuses it.
    x = w > 0 ? a * w * w * w : 0;
    if (p < 0.5) {
      // Solves p = x^a/Γ(a + 1) for x. With a = 4 and p = 0.001 this is 0.024^(1/4) = 0.39, under
      // 0.15·4 = 0.6, so it replaces the cube.
      const double serie = std::exp((std::log(p) + LnGamma(a + 1)) / a);
      if (w <= 0 || serie < 0.15 * a) x = serie;
    }
  }
  // The test also refuses a NaN, which fails both comparisons.
  return x > 0 && x < 1e300;
}

// Density shared by the gamma, Erlang and power records. The flag makes the gamma law ignore P5;
// for the other two, a P5 of 0 counts as the power 1.
double GammaPuissance(ComposanteDensite& c, double v, int16_t& e, bool toujoursUn) {
  // The copy, not the caller's NonCentre array, takes the shape 1.
  const double puissance = toujoursUn || c.P5 == 0 ? 1 : c.P5;
  return DensiteGammaPuissance(v, c.P2, puissance, e);
}

// The power is fixed at 1, so whatever P5 holds has no effect on the gamma and Erlang laws that
// share this row.
const LigneRepartition kRepartitionGamma = [](ComposanteRepartition& c, int16_t& e) {
  return RepartitionGammaPuissance(c.z, c.P2, 1, e);
};
const LigneRepartition kComplementGamma = [](ComposanteRepartition& c, int16_t& e) {
  return ComplementGammaPuissance(c.z, c.P2, 1, e);
};

const LigneDensite kDensiteErl = [](ComposanteDensite& c, double v, int16_t& e) {
  return GammaPuissance(c, v, e, false);
};

std::string_view VersMomentsGamma(ParametresMoments& p, int16_t, EtatMoments&) {
  // A power of 0 stands for the plain gamma law here. Setting it to 1 sends MomentsGamma to its
  // cumulant branch; left at 0, each raw moment would be that of the constant 1.
  if (p.p5 == 0) p.p5 = 1;
  return CodeGamma;
}

std::string_view VersMomentsExp(ParametresMoments& p, int16_t, EtatMoments&) {
  p.p1 = 1;
  return VersGamma(p, p.p7, 1, 1);
}

void MomentsDGP(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6;
  // The law is symmetric, so the position is the median and the mean and third central moment are
  // 0. At p5 = 0 the variance 1/3 is that of the uniform law on [-1, 1], which TirageDGP draws.
  L.Mediane(p6);
  if (p5 != 0) L.Central(0, vb::Divide(GammaParLn(3 * p5), GammaParLn(p5)), 0, 0, 3);
  else L.Central(0, 1.0 / 3, 0, 0, 2);
}

void MomentsGamma(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  // The cumulants of G itself are exact multiples of the shape. Other powers use E[G^(i·p5)] =
  // Γ(p2 + i·p5)/Γ(p2): for p2 = 2.5, p5 = -1 the mean is 1/1.5 = 0.667, and the loop stops after
  // order 2 because 2.5 - 3 < 0.
  if (p5 == 1) L.Cumulants(p2, p2, 2 * p2, 6 * p2);
  else
    // A negative power (the inverse laws) leaves E[G^(i·p5)] finite only while p2 + i·p5 > 0.
    for (int i = 1; i <= 4 && p2 + i * p5 > 0; ++i) L.Brut(i, vb::Exp(LogRapportGammaStrict(p2, i * p5)));
}

void Momentslg(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  // E[exp(-i·p5·G)] = (1 + i·p5)^-p2, finite at each order for p5 > 0. For p2 = 2, p5 = 1 the mean
  // is 1/4.
  for (int i = 1; i <= 4; ++i) L.Brut(i, vb::Exp(-p2 * vb::Log(1 + i * p5)));
}

double Signe(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Inverts the upper tail e^-x = U; U = 0.5 gives 0.693.
double TirageExp(TirageFamille& t) { return vb::Log(vb::Divide(1, t.U())); }

double TirageGamma(TirageFamille& t) { return t.G(t.P[2]); }

double TiragePg(TirageFamille& t) { return vb::Power(t.G(t.P[2]), t.P[5]); }

// Must stay the same map as in the distribution function, which recovers G as -ln(x)/P5.
double Tiragelg(TirageFamille& t) { return vb::Exp(-t.P[5] * t.G(t.P[2])); }

double TirageDGP(TirageFamille& t) {
  if (t.P[5] == 0) return 2 * t.U() - 1;
  // The size is drawn before the sign, from separate draws, so the two are independent. Swapping
  // them would change the values that a given random sequence produces.
  const double s = vb::Power(t.G(t.P[2]), t.P[5]);
  return Signe(t.U() - 0.5) * s;
}

// The standard gamma law of shape a, as the mean of two laws takes it.
double GammaForme(double x, double a, double, int16_t& e) { return RepartitionGammaPuissance(x, a, 1, e); }
double ComplementGammaForme(double x, double a, double, int16_t& e) { return ComplementGammaPuissance(x, a, 1, e); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesGamma() {
  static const Famille kFamilles[] = {
      {.code = CodeGams,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Averages the gamma laws of shapes P1 + 1 and P1, both taken at z·P2. P1 may be 0,
             // which is no gamma shape, so the second is held at 0.25 or more. For P1 = 2, P2 = 3,
             // z = 1.5 the shapes are 3 and 2 and the argument is 4.5.
             return MoyenneDeuxFormes(GammaForme, vb::Checked(c.z * c.P2), c.P1 + 1, 0, std::max(c.P1, 0.25), 0, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // Takes the same shapes and argument as the distribution function; the two must
             // change together to add up to 1.
             return MoyenneDeuxFormes(ComplementGammaForme, vb::Checked(c.z * c.P2), c.P1 + 1, 0,
                                      std::max(c.P1, 0.25), 0, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments = [](double P1, double P2, double, double, double) { return P1 >= 0 && P2 > 0; }},
      {.code = CodeDGP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissanceDouble(c.z, c.P2, c.P5, e);
           },
       // The law is symmetric about 0.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissanceDouble(-c.z, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissanceDouble(v, c.P2, c.P5, e);
           },
       .borneInf = BorneInfSelonNonCentre,
       .borneSup = BorneSupSelonNonCentre,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "Double-Gamma#}" + v.s[5] + "#(" + v.s[2] + ")"; },
       .noms = {"Gamma-puissance  - Double", "Power-Gamma - Double"},
       .parametres = {.cinquieme = kMotPuissance, .position = kMotCentre},
       .moments = MomentsDGP,
       .tirage = TirageDGP},
      {.code = CodeExp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissance(c.z, 1, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementGammaPuissance(c.z, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteExponentielle(v, e);
           },
       .quantile =
           [](double p, double pc, double, double, double, double& q, int16_t&) {
             // Solves e^-q = 1 - p, so p = 0.95 gives q = 2.996. Both tails are passed on, so pc
             // need not be rebuilt from p.
             q = -LnComplement(p, pc);
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "Expon#(" + v.f[1] + ")"; },
       .noms = {"Exponentielle", "Exponential"},
       .versMoments = VersMomentsExp,
       .tirage = TirageExp},
      {.code = CodeGamma,
       .repartition = kRepartitionGamma,
       .complement = kComplementGamma,
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return GammaPuissance(c, v, e, true);
           },
       .departQuantile =
           [](double p, double pc, double, double b, double, double, double, double& q) {
             // Only a starting point: this record has no closed quantile, and b is the shape P2.
             return DepartGamma(p, pc, b, q);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation =
           [](ValeursNotation& v) {
             if (v.variable != "¤l") return "Gamma#(" + v.f[2] + ")";
             // A precision is written Gamma(a)/a, its scale carrying the factor a.
             v.D = v.d == 1.0 || v.d == 0.0 ? std::string() : v.fixe(v.d * v.a[2]);
             // Here v.d has already been multiplied by the shape for display: v.d = 2 with shape 3
             // shows the factor 6 in front of Gamma(3)/3. The brackets are added whenever v.d is
             // not 1.
             const std::string n = "Gamma#(" + v.s[2] + ")/" + v.s[2];
             return v.d != 1.0 ? "[" + n + "]" : n;
           },
       .noms = {.commun = "Gamma"},
       .parametres = {.premiers = kMotFormePositive},
       .versMoments = VersMomentsGamma,
       .moments = MomentsGamma,
       .tirage = TirageGamma},
      {.code = CodeErl,
       .repartition = kRepartitionGamma,
       .complement = kComplementGamma,
       .densite = kDensiteErl,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0 && NombreEntier(P2); },
       .notation = [](ValeursNotation& v) { return "Erlang#(" + v.s[2] + ")"; },
       .noms = {"Gamma - Erlang", "Gamma - Erlang"},
       .moments = MomentsGamma,
       .tirage = TirageGamma},
      {.code = CodePg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissance(c.z, c.P2, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementGammaPuissance(c.z, c.P2, c.P5, e);
           },
       .densite = kDensiteErl,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double) { return P2 > 0; },
       .notation = [](ValeursNotation& v) { return "#Gamma#}" + v.s[5] + "#(" + v.f[2] + ")"; },
       .noms = {"Gamma - Puissance", "Gamma - Power"},
       .parametres = {.cinquieme = kMotPuissance},
       .moments = MomentsGamma,
       .tirage = TiragePg},
      {.code = Codelg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Values outside (0, 1) are settled first, so the logarithm below gets a positive
             // argument and yields a positive gamma value.
             if (c.z <= 0) return 0.0;
             if (c.z >= 1) return 1.0;
             // exp(-P5·G) <= z means G >= -ln(z)/P5, so the distribution function is the upper
             // tail of G and the complement its lower tail. With P2 = P5 = 1 and z = 0.5, the tail
             // beyond 0.693 is 0.5, as for the uniform law.
             return ComplementGammaPuissance(vb::Divide(-std::log(c.z), c.P5), c.P2, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 1.0;
             if (c.z >= 1) return 0.0;
             return RepartitionGammaPuissance(vb::Divide(-std::log(c.z), c.P5), c.P2, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogGamma(v, c.P2, c.P5, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double, double P2, double, double, double P5) { return P2 > 0 && P5 > 0; },
       .notation = [](ValeursNotation& v) { return "Log-Gamma#(" + v.s[2] + "," + v.f[5] + ")"; },
       .noms = {"Log-Gamma - Standard", "LogGamma - Standard"},
       .parametres = {.boites = {{2, "a", true}}, .cinquieme = kMotForme},
       .moments = Momentslg,
       .tirage = Tiragelg},
  };
  // The array is static, so the returned span still refers to live records after the call.
  return kFamilles;
}
