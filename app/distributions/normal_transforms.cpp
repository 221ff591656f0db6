/*
 * Reduces the distribution functions of several continuous laws to the normal or chi-square
 * distribution function at a transformed point, and publishes these laws as rows of a static
 * table. The gamma and chi-square relatives share one path: x is mapped in logarithms to a
 * chi-square value y, and the result is complemented when the power is negative. Each evaluating
 * lambda adapts a component's z, P1, P2 and P5, or a probability p, to such a function, a density
 * routine or a closed-form quantile. Failures travel as the value -1 together with err set to -1.
 */
#include "app/distributions/normal_transforms.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/continuous_densities.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/notation_values.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// The chi-square value, complemented for a negative power. A failed chi-square
// stays the failure -1 (its complement 2 would read as a value).
double Complete(double chi, double power, int16_t err) {
  if (err == -1) return -1.0;
  // With a negative power X falls as the chi-square value grows, so P(X <= x) is an upper tail.
  // For X = 1/Y, x = 0.25 means Y >= 4, and a chi of 0.6 becomes 0.4.
  return power > 0.0 ? chi : 1.0 - chi;
}

}  // namespace

// ln(X) / sigma is standard normal, so the answer is the normal distribution function at ln(x) /
// sigma. At x = 1 the argument is 0 and the result is one half.
double RepartitionLognormale(double x, double sigma, int16_t& err) {
  // The body runs inside SousPiege, which receives err, the code -1 and the value -1.0. This is
  // the same pair that the explicit failures further down write by hand, so callers can test
  // either one.
  return SousPiege(err, -1, -1.0, [&] {
    // Zero and negative x lie below the support and are answered before the logarithm, which has
    // no value there.
    if (x <= 0.0) return 0.0;
    return RepartitionNormale(vb::Divide(vb::Log(x), sigma), err);
  });
}

// The logit ln(x / (1 - x)) is normal with mean mu and standard deviation sigma. With mu = 0 and
// sigma = 1, x = 0.8 gives ln 4, about 1.386, as the normal argument.
double RepartitionLogitNormale(double x, double mu, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    // The upper end has to be caught as well, because 1 - x would be 0 or negative and could not
    // go through the logarithm.
    if (x >= 1.0) return 1.0;
    return RepartitionNormale(vb::Divide(vb::Log(x) - vb::Log(1.0 - x) - mu, sigma), err);
  });
}

// (sqrt(X) - 1/sqrt(X)) / a is standard normal. For x = 4 and a = 1 the root is 2 and the normal
// argument is 2 - 0.5 = 1.5.
double RepartitionBirnbaumSaunders(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double r = vb::Sqr(x);
    return RepartitionNormale(vb::Divide(r - 1.0 / r, a), err);
  });
}

// Inverts RepartitionBirnbaumSaunders by solving r - 1/r = w for r = sqrt(x), a quadratic whose
// positive root is s / 2. With a = 1 and a normal quantile of 1.5, s = 1.5 + sqrt(6.25) = 4 and x
// = 16 / 4 = 4, which is the example above run backwards.
double QuantileBirnbaumSaunders(double p, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double w = a * QuantileNormale(p, err);
    // The square root exceeds |w| mathematically, so s is the positive root whatever the sign of
    // w. Checked guards the square before 4 is added.
    const double s = w + vb::Sqr(vb::Checked(w * w) + 4.0);
    return s * s / 4.0;
  });
}

// The closed form has two normal terms, A + exp(2/mu) * B, with the law's second parameter fixed
// at 1. B is a lower tail far to the left, which shrinks while its exponential factor grows.
double RepartitionInverseGaussienne(double x, double mu, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double s = vb::Sqr(1.0 / x);
    const double ratio = vb::Divide(x, mu);
    // Two separate flags keep one normal call from overwriting the outcome of the other. Any
    // non-zero flag, not just -1, makes the whole result a failure.
    int16_t errA = 0, errB = 0;
    const double A = RepartitionNormale((ratio - 1.0) * s, errA);
    const double B = RepartitionNormale(-(ratio + 1.0) * s, errB);
    if (errA != 0 || errB != 0) {
      err = -1;
      return -1.0;
    }
    // A small mu makes this exponent large: mu = 0.002 gives b = 1000, and e^1000 does not fit in
    // a double although its product with B can be an ordinary number.
    const double b = 2.0 / mu;
    if (b < kBorneExpSup) return A + vb::Exp(b) * B;
    // e^b overflows: the product is formed in logarithms.
    if (B == 0.0) return A;
    // B is non-zero here, so its logarithm exists. With ln B = -1005 and b = 1000 the term is
    // e^-5, about 0.0067, and neither huge nor tiny factors are formed on the way.
    return A + vb::Exp(std::log(B) + b);
  });
}

// X is G^power with G a gamma variable of the given shape, and 2G is chi-square with 2 * shape
// degrees of freedom. For power = 2 and x = 9, G is 3 and the chi-square value y is 6.
double RepartitionGammaPuissance(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    // The exponent is capped so that std::exp below stays finite. Working in logarithms also
    // covers negative powers without a separate formula, since the division just changes the sign
    // of ln x.
    const double t = std::min(std::log(2.0) + vb::Divide(vb::Log(x), power), kBorneExpSup);
    const double y = std::exp(t);
    const double chi = RepartitionKhiDeux(y, 2.0 * shape, err);
    return Complete(chi, power, err);
  });
}

// Symmetric version on the whole line: |X| follows RepartitionGammaPuissance and both signs are
// equally likely. If that function gives 0.8 at |x|, the result is 0.9 for positive x and 0.1 for
// negative x.
double RepartitionGammaPuissanceDouble(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x == 0.0) return 0.5;
    // The general path divides by the power, so power 0 needs its own branch. |X| is then uniform
    // on (0, 1) and X uniform on (-1, 1): x = 0.5 gives 0.75.
    if (power != 0.0) {
      const double sign = x > 0.0 ? 1.0 : -1.0;
      const double f = RepartitionGammaPuissance(std::fabs(x), shape, power, err);
      // The failure value is tested before use, otherwise -1 would be folded into 0.5 + sign * f /
      // 2 and come out as a plausible probability such as 0 or 1.
      return f == -1.0 ? -1.0 : 0.5 + sign * f / 2.0;
    }
    if (x <= -1.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return (x + 1.0) / 2.0;
  });
}

// X is scale * Y^power with Y chi-square on df degrees of freedom, so y = (x / scale)^(1 / power).
// With scale 1 and power 0.5, x = 2 gives y = 4. The chi, phi, Rayleigh and Maxwell rows and their
// squares and inverses are choices of df, power and scale.
double RepartitionPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double t = std::min(vb::Divide(vb::Log(x) - vb::Log(scale), power), kBorneExpSup);
    const double y = std::exp(t);
    const double chi = RepartitionKhiDeux(y, df, err);
    return Complete(chi, power, err);
  });
}

// q selects the shape of a symmetric error law. Several values of q have a direct routine, and the
// rest go through the double gamma-power law with h = q / 2 as both shape and power.
double RepartitionErreur(double x, double q, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (q < 0.0) {
      err = -1;
      return -1.0;
    }
    // A q this close to 0 would make h, and so the power used as a divisor in the general path,
    // practically zero.
    if (q <= 1e-14) return RepartitionUniforme(x, err);
    if (q == 1.0) return RepartitionNormale(x, err);
    if (q == 2.0) return RepartitionLaplace(x / 2.0, err);
    // The argument is divided by 2^h to bring the law to unit scale. For q = 1 this would give x /
    // sqrt(2) with shape and power 0.5, which is the standard normal that the shortcut above
    // returns directly.
    const double h = q / 2.0;
    return RepartitionGammaPuissanceDouble(vb::Divide(x, vb::Power(2.0, h)), h, h, err);
  });
}

namespace {

// Shared density for the gamma, Erlang and power-gamma rows, with P2 as the shape. toujoursUn
// ignores P5 altogether; without it a P5 of 0 is read as power 1, while 0.5 stays 0.5.
double GammaPuissance(ComposanteDensite& c, double v, int16_t& e, bool toujoursUn) {
  // The copy, not the caller's NonCentre array, takes the shape 1.
  const double puissance = toujoursUn || c.P5 == 0 ? 1 : c.P5;
  return DensiteGammaPuissance(v, c.P2, puissance, e);
}

// Used by both the Gamma and the Erlang row. The power is fixed at 1 and P5 is not read.
const LigneRepartition kRepartitionGamma = [](ComposanteRepartition& c, int16_t& e) {
  return RepartitionGammaPuissance(c.z, c.P2, 1, e);
};

const LigneDensite kDensiteErl = [](ComposanteDensite& c, double v, int16_t& e) {
  return GammaPuissance(c, v, e, false);
};

// X = sqrt(P2 / Y) with Y chi-square on P2 degrees of freedom, written as scale sqrt(P2) and power
// -0.5. For P2 = 4 and x = 1, y is 4 and the result is P(Y >= 4).
const LigneRepartition kRepartitionphinv = [](ComposanteRepartition& c, int16_t& e) {
  return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, vb::Sqr(c.P2), e);
};

// Degrees of freedom, power and scale must match kRepartitionphinv, or density and distribution
// function would describe different laws. The same holds for the pairs in the table below.
const LigneDensite kDensitephinv = [](ComposanteDensite& c, double v, int16_t& e) {
  return DensitePuissanceKhiDeux(v, c.P2, -0.5, vb::Sqr(c.P2), e);
};

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesNormalesTransformees() {
  // Built once, on the first call, and kept for the life of the program, so the returned span
  // stays valid. Designated initializers must follow the declaration order of Famille, and a field
  // left out keeps its default. A quantile lambda returns true when it has written q and false
  // when its closed form does not serve; its a, b and c correspond to P1, P2 and P5.
  static const Famille kFamilles[] = {
      {.code = CodeGams,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The result averages two gamma distribution functions at z * P2 whose shapes differ
             // by 1. With P1 = 3, P2 = 2 and z = 1.5, both are taken at y = 3, with shapes 4 and
             // 3.
             const double y = vb::Checked(c.z * c.P2);
             const double a = RepartitionGammaPuissance(y, c.P1 + 1, 1, e);
             // Leaves with the failure value before it can be averaged with a valid second term.
             if (e == -1) return a;
             // The floor of 0.25 keeps the second shape positive: P1 = 0 averages the shapes 1 and
             // 0.25.
             return Moyenne(a, RepartitionGammaPuissance(y, std::max(c.P1, 0.25), 1, e), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite},
      {.code = CodeBS,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBirnbaumSaunders(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBirnbaumSaunders(v, c.P5, e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t& Erreur) {
             q = QuantileBirnbaumSaunders(p, c, Erreur);
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "BS(" + v.f[5] + ")"; },
       .noms = {"Birnbaum-Saunders", "Birnbaum-Saunders"}},
      {.code = CodeDGP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissanceDouble(c.z, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissanceDouble(v, c.P2, c.P5, e);
           },
       .borneInf = BorneInfSelonNonCentre,
       .borneSup = BorneSupSelonNonCentre,
       .notation = [](const ValeursNotation& v) { return "Double-Gamma#}" + v.s[5] + "#(" + v.s[2] + ")"; },
       .noms = {"Gamma-puissance  - Double", "Power-Gamma - Double"}},
      {.code = CodeExp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Shape 1 and power 1 give a chi-square on 2 degrees of freedom at 2z, that is 1 -
             // exp(-z).
             return RepartitionGammaPuissance(c.z, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteExponentielle(v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             // Inverse of 1 - exp(-q): p = 0.5 gives about 0.693.
             q = -vb::Log(1 - p);
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "Expon#(" + v.f[1] + ")"; },
       .noms = {"Exponentielle", "Exponential"}},
      {.code = CodeFE,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionErreur(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteErreur(v, c.P5, e);
           },
       .borneInf = BorneInfSelonNonCentre,
       .borneSup = BorneSupSelonNonCentre,
       .notation =
           [](const ValeursNotation& v) { return std::string(MotsDeNotation().fErreur) + "#(" + v.f[5] + ")"; },
       .noms = {"Erreur", "Error"}},
      {.code = CodeGamma,
       .repartition = kRepartitionGamma,
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             // Passing true ignores P5, in line with kRepartitionGamma, which fixes the power at
             // 1.
             return GammaPuissance(c, v, e, true);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "Gamma#(" + v.f[2] + ")"; },
       .noms = {.commun = "Gamma"}},
      {.code = CodeErl,
       .repartition = kRepartitionGamma,
       .densite = kDensiteErl,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "Erlang#(" + v.s[2] + ")"; },
       .noms = {"Gamma - Erlang", "Gamma - Erlang"}},
      {.code = CodePg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissance(c.z, c.P2, c.P5, e);
           },
       .densite = kDensiteErl,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "#Gamma#}" + v.s[5] + "#(" + v.f[2] + ")"; },
       .noms = {"Gamma - Puissance", "Gamma - Power"}},
      {.code = Codelg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // X lives between 0 and 1, and both ends are settled here because the plain std::log
             // below needs a strictly positive z.
             if (c.z <= 0) return 0.0;
             if (c.z >= 1) return 1.0;
             // X = exp(-P5 * G), so X <= z means G >= -ln(z) / P5, hence the complement. With P2 =
             // 1 and P5 = 1 the law is uniform: z = 0.25 gives G >= 1.386, whose probability is
             // 0.25.
             return Complement(RepartitionGammaPuissance(vb::Divide(-std::log(c.z), c.P5), c.P2, 1, e));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogGamma(v, c.P2, c.P5, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](const ValeursNotation& v) { return "Log-Gamma#(" + v.s[2] + "," + v.f[5] + ")"; },
       .noms = {"Log-Gamma - Standard", "LogGamma - Standard"}},
      {.code = CodeIG,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionInverseGaussienne(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteInverseGaussienne(v, c.P5, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "InvGauss#(" + v.f[5] + ")"; },
       .noms = {"Inverse Gaussienne", "InverseGaussian"}},
      {.code = Codekhi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // A power of 0.5 makes X the square root of a chi-square variable, so z = 2 is looked
             // up at y = 4.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤c#{" + v.s[2]; },
       .noms = {"Khi - Standard", "Chi - Standard"}},
      {.code = CodeRay,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, 2, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 2, 0.5, 1, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             // With 2 degrees of freedom the distribution function is 1 - exp(-q^2 / 2), which
             // inverts directly: p = 0.5 gives sqrt(1.386), about 1.177.
             q = vb::Sqr(-2 * vb::Log(1 - p));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation&) { return std::string("Rayleigh (¤c#{2#)"); },
       .noms = {"Khi - Rayleigh", "Chi - Rayleigh"}},
      {.code = CodeMax,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, 3, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 3, 0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation&) { return std::string("Maxwell (¤c#{3#)"); },
       .noms = {"Khi - Maxwell", "Chi - Maxwell"}},
      {.code = Codekhinv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The reciprocal of a chi variable: z = 0.5 corresponds to y = 4, and the negative
             // power makes Complete return the upper tail.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤c#@-1{" + v.s[2]; },
       .noms = {"Khi - Inverse", "Chi - Inverse"}},
      {.code = Codekh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Power 1 and scale 1 leave y equal to z, so this is the plain chi-square law carried
             // by the shared routine.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤c#@2{" + v.s[2]; },
       .noms = {"Khi-deux - Standard", "Chi-square - Standard"}},
      {.code = Codekh2Inv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -1, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤c#@-2{" + v.s[2]; },
       .noms = {"Khi-deux - Inverse", "Chi-square - Inverse"}},
      {.code = CodeLgt,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLogitNormale(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogitNormale(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double a, double b, double, double& q, int16_t& Erreur) {
             // The normal quantile is scaled by b, shifted by a and passed through the inverse
             // logit e / (e + 1). For a = 0 and p = 0.5, e is 1 and q is 0.5.
             const double e = vb::Exp(vb::Checked(QuantileNormale(p, Erreur) * b + a));
             q = e / (e + 1);
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](const ValeursNotation&) { return std::string("Logit#"); },
       .noms = {"Logit-normale - Standard", "Logit normal - Standard"}},
      {.code = CodeLno,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionLognormale(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLognormale(v, c.P5, e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t& Erreur) {
             q = vb::Exp(vb::Checked(QuantileNormale(p, Erreur) * c));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "LogN#(" + v.f[5] + ")"; },
       .noms = {"Lognormale - Standard", "Lognormal - Standard"}},
      {.code = Codednor,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The absolute value of a standard normal variable is a chi variable with 1 degree of
             // freedom.
             return RepartitionPuissanceKhiDeux(c.z, 1, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 1, 0.5, 1, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t& Erreur) {
             // The negated test also turns away a NaN, for which p < 1 is false. At p = 1 the
             // half-normal quantile is infinite, so q is left unwritten.
             if (!(p < 1)) return false;
             // P(|Z| <= q) = p is the same as P(Z <= q) = (1 + p) / 2. For p = 0.95 the normal
             // quantile is taken at 0.975, about 1.96.
             q = QuantileNormale((1 + p) / 2, Erreur);
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation&) { return std::string(MotsDeNotation().demiNormale); },
       .noms = {"Demi-normale - Standard", "Normal - Half"}},
      {.code = Codephi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // X = sqrt(Y / P2), so the scale is 1 / sqrt(P2). With P2 = 4 and z = 1, dividing by
             // the scale 0.5 and squaring gives y = 4.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤j#{" + v.s[2]; },
       .noms = {"Phi - Standard", "Phi - Standard"}},
      {.code = Codephinv,
       .repartition = kRepartitionphinv,
       .densite = kDensitephinv,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤j#@-1{" + v.s[2]; },
       .noms = {"Phi - Inverse", "Phi - Inverse"}},
      {.code = CodePh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // X = Y / P2, a chi-square divided by its degrees of freedom: P2 = 4 and z = 1.5 give
             // y = 6.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤j#@2{" + v.s[2]; },
       .noms = {"Phi-deux - Standard", "Phi-square - Standard"}},
      {.code = Codeph2Inv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // X = P2 / Y, so P2 = 4 and z = 2 give y = 2 and the answer is P(Y >= 2).
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -1, c.P2, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "¤j#@-2{" + v.s[2]; },
       .noms = {"Phi-deux - Inverse", "Phi-square - Inverse"}},
      {.code = CodeVal2,
       .repartition = kRepartitionphinv,
       .densite = kDensitephinv,
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             q = vb::Power(-vb::Log(p), vb::Divide(-1.0, b));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupInfinie,
       .notation =
           [](const ValeursNotation& v) {
             return std::string(MotsDeNotation().valeurExtreme) + "{II #(" + v.s[2] + ")";
           },
       .noms = {"Valeur extrême - Type II (phi-inverse)", "Extreme value - Type II (phi-inverse)"}},
      {.code = CodeWei,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // X^P5 is exponential, which makes X a gamma-power variable with shape 1 and power 1
             // / P5. For P5 = 2 and z = 3 the gamma value is 9.
             return RepartitionGammaPuissance(c.z, 1, vb::Divide(1, c.P5), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissance(v, 1, vb::Divide(1, c.P5), e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t&) {
             if (!(c > 0)) return false;
             // Inverse of 1 - exp(-q^c). With c = 2 and p = 0.5, q is the square root of 0.693,
             // about 0.833; the test above excludes a c that is zero, negative or NaN.
             q = vb::Power(-vb::Log(1 - p), vb::Divide(1.0, c));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](const ValeursNotation& v) { return "Weibull#(" + v.f[5] + ")"; },
       .noms = {.commun = "Weibull"}},
      {.code = CodeLnoM,
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](const ValeursNotation& v) { return "LogN-Moy#(" + v.f[5] + ")"; },
       .noms = {"Lognormale Moyenne - Standard", "Lognormal Mean - Standard"}},
      {.code = CodeWBi,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .noms = {.commun = "Weibull - Bi"}},
      // The headings of the Distributions menu that group the chi-square and
      // chi laws, and the Phi-square and Phi laws.
      {.code = Codek2k, .noms = {"Khi-deux/Khi", "Chi-square/Chi"}, .sansEvaluation = true},
      {.code = CodePh2P, .noms = {"Phi-deux/Phi", "Phi-square/Phi"}, .sansEvaluation = true},
  };
  return kFamilles;
}
