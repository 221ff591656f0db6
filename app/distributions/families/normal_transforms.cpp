/*
 * Computes distribution functions, moments and random draws for laws obtained by transforming a
 * normal or a gamma variable, and gathers them with their densities and notations in one table of
 * records. Most distribution functions undo the transform and end in RepartitionNormale or,
 * through QueueKhiDeux, in a chi-square tail. A failure travels as the value -1 together with the
 * flag -1, so a caller must test for it before doing arithmetic on a result. For the moments, a
 * VersMoments function rewrites the parameters as scale, shape and power and names the law whose
 * moments apply; the draws apply the forward transform.
 */
#include "app/distributions/families/normal_transforms.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/distributions/families/closed_form_distributions.h"
#include "app/distributions/families/continuous_densities.h"
#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/families/library_distributions.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"

namespace {

// P(χ²_df <= y) for a positive power, else P(χ²_df > y), each tail from the
// library directly, so that a small value keeps its digits. A failed
// chi-square stays the failure -1.
double QueueKhiDeux(double y, double df, double power, int16_t& err) {
  // A negative power makes x a decreasing function of y, so P(X <= x) becomes the upper chi-square
  // tail. Taking 1 minus the lower tail instead would lose a small result.
  const double chi = power > 0.0 ? RepartitionKhiDeux(y, df, err) : RepartitionKhiDeuxComplement(y, df, err);
  return err == -1 ? -1.0 : chi;
}

}  // namespace

// The law of e^(sigma Z): the logarithm brings x back to the normal scale. With sigma = 0.5 and x
// = e, the result is Φ(2). Values at or below 0 are answered before the logarithm, which has no
// value there.
double RepartitionLognormale(double x, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    return RepartitionNormale(vb::Divide(vb::Log(x), sigma), err);
  });
}

double RepartitionLogitNormale(double x, double mu, double sigma, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    // The logit ln(x / (1 - x)) is normal with mean mu and deviation sigma. Both ends were
    // answered above because one of the two logarithms is infinite there. For mu = 0, x = 0.5
    // gives Φ(0) = 0.5.
    return RepartitionNormale(vb::Divide(vb::Log(x) - vb::Log(1.0 - x) - mu, sigma), err);
  });
}

double RepartitionBirnbaumSaunders(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double r = vb::Sqr(x);
    // With r = √x, the quantity (r - 1/r) / a is standard normal and increases with x. At x = 1 it
    // is 0, so the median is 1 whatever a is.
    return RepartitionNormale(vb::Divide(r - 1.0 / r, a), err);
  });
}

// Inverts RepartitionBirnbaumSaunders: r - 1/r = w has the positive root r = (w + √(w² + 4)) / 2,
// and x = r². For w = 1.5, s = 1.5 + 2.5 = 4 and x = 4; going back, 2 - 1/2 = 1.5.
double QuantileBirnbaumSaunders(double p, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double w = a * QuantileNormale(p, err);
    const double s = w + vb::Sqr(vb::Checked(w * w) + 4.0);
    return s * s / 4.0;
  });
}

// Inverse Gaussian law with mean mu and second parameter 1, as the sum A + e^(2/mu) B of two
// normal tails.
double RepartitionInverseGaussienne(double x, double mu, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double s = vb::Sqr(1.0 / x);
    const double ratio = vb::Divide(x, mu);
    // Two separate flags, because a successful call clears the flag it is given: with a shared
    // one, the second call would erase a failure of the first.
    int16_t errA = 0, errB = 0;
    const double A = RepartitionNormale((ratio - 1.0) * s, errA);
    const double B = RepartitionNormale(-(ratio + 1.0) * s, errB);
    if (errA != 0 || errB != 0) {
      err = -1;
      return -1.0;
    }
    const double b = 2.0 / mu;
    // For a small mu the factor is huge and B tiny, though their product is moderate. At mu =
    // 0.001, b is 2000 and e^2000 exceeds the range of a double.
    if (b < kBorneExpSup) return A + vb::Exp(b) * B;
    // e^b overflows: the product is formed in logarithms.
    if (B == 0.0) return A;
    // B is not 0 here, so its logarithm is finite, and the large b is offset by ln B before the
    // exponential is taken.
    return A + vb::Exp(std::log(B) + b);
  });
}

// Law of G^power, where G is gamma with the given shape. Since 2G is chi-square with 2 * shape
// degrees of freedom, the argument becomes y = 2 x^(1/power). For power = 2 and x = 9, y = 6,
// which is the event G <= 3.
double RepartitionGammaPuissance(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    // 2x exactly at the power 1: through its logarithm it took an error of
    // |ln x| roundings, which a huge shape turns into 1e-8 of the value.
    double y = 2.0 * x;
    // The logarithmic form also serves at the power 1 when 2x has overflowed to infinity.
    if (power != 1.0 || !std::isfinite(y)) {
      // The cap on the exponent keeps y finite for an extreme x or a power close to 0.
      y = std::exp(std::min(std::log(2.0) + vb::Divide(vb::Log(x), power), kBorneExpSup));
    }
    return QueueKhiDeux(y, 2.0 * shape, power, err);
  });
}

// Symmetric law whose absolute value follows RepartitionGammaPuissance. Half the mass lies on each
// side of 0, so the result is 0.5 plus or minus half the probability that the absolute value stays
// below |x|.
double RepartitionGammaPuissanceDouble(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x == 0.0) return 0.5;
    // The power 0 turns the magnitude into the constant 1 and would divide by 0 in the general
    // formula. The law used for it is the uniform one on [-1, 1], handled at the end.
    if (power != 0.0) {
      const double sign = x > 0.0 ? 1.0 : -1.0;
      const double f = RepartitionGammaPuissance(std::fabs(x), shape, power, err);
      // The failure value must be caught before the halving: for a positive x, -1 would turn into
      // 0.5 - 0.5 = 0, which looks like a valid probability.
      return f == -1.0 ? -1.0 : 0.5 + sign * f / 2.0;
    }
    if (x <= -1.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return (x + 1.0) / 2.0;
  });
}

// Law of scale * Y^power with Y chi-square, so the argument is brought back by y = (x /
// scale)^(1/power). For scale = 1 and power = 0.5, x = 3 gives y = 9. The chi, phi, Rayleigh,
// Maxwell and half-normal records differ only in the df, power and scale they pass.
double RepartitionPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    // The ratio itself at the powers 1 and -1 (see RepartitionGammaPuissance).
    double y = power == 1.0 ? x / scale : (power == -1.0 ? scale / x : 0.0);
    // For a power other than 1 and -1, the 0.0 chosen above fails this test on purpose and leads
    // to the logarithms. A ratio that underflowed to 0 or overflowed takes the same way.
    if (!(y > 0.0 && std::isfinite(y))) {
      y = std::exp(std::min(vb::Divide(vb::Log(x) - vb::Log(scale), power), kBorneExpSup));
    }
    return QueueKhiDeux(y, df, power, err);
  });
}

// Error law with a density proportional to exp(-|x|^(2/q) / 2). The parameter q moves it from the
// uniform law at 0 through the normal law at 1 to a Laplace law at 2, and beyond.
double RepartitionErreur(double x, double q, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (q < 0.0) {
      err = -1;
      return -1.0;
    }
    // Near 0 the shape q / 2 vanishes and 2/q grows without bound, so the limiting uniform law is
    // used. The next two tests are exact special cases, which avoid the general chi-square route.
    if (q <= 1e-14) return RepartitionUniforme(x, err);
    if (q == 1.0) return RepartitionNormale(x, err);
    if (q == 2.0) return RepartitionLaplace(x / 2.0, err);
    const double h = q / 2.0;
    // |x|^(2/q) / 2 is gamma with shape h = q / 2, so |x| is 2^h times G^h. Dividing by 2^h leaves
    // the double power-gamma law, with h as both shape and power.
    return RepartitionGammaPuissanceDouble(vb::Divide(x, vb::Power(2.0, h)), h, h, err);
  });
}

namespace {

// Density shared by the gamma records. The flag toujoursUn makes the power 1 whatever P5 holds;
// without it, a P5 of 0 counts as 1.
double GammaPuissance(ComposanteDensite& c, double v, int16_t& e, bool toujoursUn) {
  // The copy, not the caller's NonCentre array, takes the shape 1.
  const double puissance = toujoursUn || c.P5 == 0 ? 1 : c.P5;
  return DensiteGammaPuissance(v, c.P2, puissance, e);
}

const LigneRepartition kRepartitionGamma = [](ComposanteRepartition& c, int16_t& e) {
  return RepartitionGammaPuissance(c.z, c.P2, 1, e);
};

const LigneDensite kDensiteErl = [](ComposanteDensite& c, double v, int16_t& e) {
  return GammaPuissance(c, v, e, false);
};

// Law of √(df / χ²), with P2 as df: the power -0.5 inverts and takes the root, and the scale √df
// carries the numerator. The density below must keep the same power and scale.
const LigneRepartition kRepartitionphinv = [](ComposanteRepartition& c, int16_t& e) {
  return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, vb::Sqr(c.P2), e);
};

const LigneDensite kDensitephinv = [](ComposanteDensite& c, double v, int16_t& e) {
  return DensitePuissanceKhiDeux(v, c.P2, -0.5, vb::Sqr(c.P2), e);
};

// Returns the gamma law's own code, so only the parameter changes. A power of 0 counts as 1, as in
// GammaPuissance, and 1 selects the cumulant branch of MomentsGamma.
std::string_view VersMomentsGamma(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p5 == 0) p.p5 = 1;
  return CodeGamma;
}

// The arguments of VersGamma after p are scale, shape and power. A Weibull variable is an
// exponential one, that is a gamma of shape 1, raised to 1 / p5.
std::string_view VersMomentsWei(ParametresMoments& p, int16_t, EtatMoments&) { return VersGamma(p, p.p7, 1, 1 / p.p5); }

// df / χ² equals (df / 2) / G with G of shape df / 2, hence half of p2 in the scale and the power
// -1.
std::string_view VersMomentsph2Inv(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 0.5 * p.p7 * p.p2, p.p2 / 2, -1);
}

std::string_view VersMomentsPh2(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 2 * p.p7 / p.p2, p.p2 / 2, 1);
}

std::string_view VersMomentsphinv(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, std::sqrt(p.p2 / 2) * p.p7, p.p2 / 2, -0.5);
}

// √(χ² / df) equals √(2 / df) * √G. The factor 2 between a chi-square and a gamma variable has to
// pass through the same root as the variable.
std::string_view VersMomentsphi(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, std::sqrt(2 / p.p2) * p.p7, p.p2 / 2, 0.5);
}

std::string_view VersMomentskh2Inv(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 0.5 * p.p7, p.p2 / 2, -1);
}

std::string_view VersMomentskh2(ParametresMoments& p, int16_t, EtatMoments&) {
  return VersGamma(p, 2 * p.p7, p.p2 / 2, 1);
}

// 1 / √χ² equals G^(-0.5) / √2, so the scale is divided by √2 here, where the chi law multiplies
// by it.
std::string_view VersMomentskhinv(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, p.p7 / r2, p.p2 / 2, -0.5);
}

// Chi law with 3 degrees of freedom: shape 3 / 2 and power 0.5, with √2 moved into the scale.
std::string_view VersMomentsMax(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, 1.5, 0.5);
}

std::string_view VersMomentsRay(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, 1, 0.5);
}

std::string_view VersMomentskhi(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, p.p2 / 2, 0.5);
}

// Rewrites the error law as the double power-gamma law, with the same h and factor 2^h as in
// RepartitionErreur. For p1 = 1, h is 0.5 and the scale grows by √2.
std::string_view VersMomentsFE(ParametresMoments& p, int16_t decimales, EtatMoments& L) {
  const double h = p.p1 / 2;
  p.p2 = h;
  p.p5 = h;
  p.p7 = std::pow(2.0, h) * p.p7;
  // The mode is the centre p6. It is written here because MomentsDGP, which takes over through the
  // returned code, sets a median but no mode.
  L.texteMode = FormateNombre(p.p6, static_cast<int16_t>(-decimales));
  return CodeDGP;
}

std::string_view VersMomentsExp(ParametresMoments& p, int16_t, EtatMoments&) {
  p.p1 = 1;
  return VersGamma(p, p.p7, 1, 1);
}

// |Z| is the chi law with 1 degree of freedom, hence the shape 0.5 and the power 0.5.
std::string_view VersMomentsDnor(ParametresMoments& p, int16_t, EtatMoments&) {
  const double r2 = std::sqrt(2.0);
  return VersGamma(p, r2 * p.p7, 0.5, 0.5);
}

void MomentsBS(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6, p7 = parametres.p7;
  L.Mediane(p6 + p7);
  // Mean and variance on the reduced scale: p5 = 2 gives 2 + 1 = 3 and 4 * (5 + 1) = 24. The final
  // 2 says that the two zeros before it are not moments.
  L.Central(p5 * p5 / 2 + 1, p5 * p5 * (1.25 * p5 * p5 + 1), 0, 0, 2);
}

void MomentsDGP(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6;
  L.Mediane(p6);
  // A zero p5 is the uniform law on [-1, 1], whose variance is 1/3; the quotient cannot serve
  // there because the gamma function has a pole at 0. The order 3 of the first branch holds since
  // a symmetric law has a third central moment of 0.
  if (p5 != 0) L.Central(0, vb::Divide(GammaParLn(3 * p5), GammaParLn(p5)), 0, 0, 3);
  else L.Central(0, 1.0 / 3, 0, 0, 2);
}

void MomentsGamma(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  // At the power 1 the cumulants are known exactly, which avoids the cancellation of central
  // moments formed from raw ones. Otherwise the raw moment of order i is Γ(p2 + i p5) / Γ(p2): for
  // p2 = 3, p5 = 2 and i = 1, it is 24 / 2 = 12.
  if (p5 == 1) L.Cumulants(p2, p2, 2 * p2, 6 * p2);
  else
    for (int i = 1; i <= 4; ++i) L.Brut(i, vb::Exp(LogRapportGammaStrict(p2, i * p5)));
}

void Momentslg(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p2 = parametres.p2, p5 = parametres.p5;
  // For X = e^(-p5 G), the raw moment of order i is (1 + i p5)^(-p2). With p2 = p5 = 1 these are
  // 1/2, 1/3, 1/4 and 1/5, the moments of a uniform variable on (0, 1).
  for (int i = 1; i <= 4; ++i) L.Brut(i, vb::Exp(-p2 * vb::Log(1 + i * p5)));
}

void MomentsIG(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5, p6 = parametres.p6, p7 = parametres.p7;
  const double mu = p5;
  // The mode is worked out for the reduced law, then scaled by p7 and shifted by p6. For mu = 0.5
  // the reduced mode is (1.25 - 0.75) * 0.5 = 0.25.
  L.Mode((std::sqrt(1 + 2.25 * mu * mu) - 1.5 * mu) * mu * p7 + p6, true);
  // The four cumulants are mu, mu³, 3 mu⁵ and 15 mu⁷, with the powers formed through logarithms,
  // so mu must be positive.
  L.Cumulants(mu, vb::Exp(3 * vb::Log(mu)), vb::Exp(std::log(3.0) + 5 * vb::Log(mu)),
              vb::Exp(std::log(15.0) + 7 * vb::Log(mu)));
}

void MomentsLno(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p5 = parametres.p5;
  const double h = p5 * p5 / 2;
  // Raised before any moment is stored in L, so an extreme p5 leaves no partial result from this
  // function.
  if (h >= kBorneExpSup || h <= kBorneExpInf) vb::Raise(vb::err::Overflow);
  const double w = vb::Exp(p5 * p5);
  // With w = e^(p5²), the values are the mean and the central moments of orders 2 to 4. For w = 2
  // they are √2, 2, about 11.3 and 4 * 41 = 164.
  L.Central(vb::Exp(h), w * (w - 1), std::pow(w, 1.5) * (w - 1) * (w - 1) * (w + 2),
            w * w * (w - 1) * (w - 1) * (std::pow(w, 4) + 2 * w * w * w + 3 * w * w - 3), 4);
}

double Signe(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Inversion of the exponential law: ln(1/U) is -ln U, so U = 0.5 gives about 0.693.
double TirageExp(TirageFamille& t) { return vb::Log(vb::Divide(1, t.U())); }

double TirageVal2(TirageFamille& t) { return vb::Power(-vb::Log(t.U()), vb::Divide(-1, t.P[2])); }

double TirageGamma(TirageFamille& t) { return t.G(t.P[2]); }

// Applies directly the power that RepartitionGammaPuissance undoes, with P[2] as the shape and
// P[5] as the power.
double TiragePg(TirageFamille& t) { return vb::Power(t.G(t.P[2]), t.P[5]); }

double Tiragelg(TirageFamille& t) { return vb::Exp(-t.P[5] * t.G(t.P[2])); }

// G(1) is an exponential variable; its power 1 / P[5] has the distribution function 1 -
// exp(-x^P[5]).
double TirageWei(TirageFamille& t) { return vb::Power(t.G(1), vb::Divide(1, t.P[5])); }

double TirageDGP(TirageFamille& t) {
  // The uniform law on [-1, 1] that RepartitionGammaPuissanceDouble uses for the power 0; without
  // this case the draw would always have the magnitude 1.
  if (t.P[5] == 0) return 2 * t.U() - 1;
  const double s = vb::Power(t.G(t.P[2]), t.P[5]);
  // The sign comes from a uniform value separate from the magnitude, which gives both sides the
  // same chance. The magnitude is drawn first, and swapping the two would change how the random
  // sequence is used.
  return Signe(t.U() - 0.5) * s;
}

// A chi-square variable with df degrees of freedom is 2 G(df / 2). The chi, Rayleigh, Maxwell and
// chi-square draws all rest on this, with the shapes 1 and 1.5 standing for 2 and 3 degrees of
// freedom.
double Tiragekhi(TirageFamille& t) { return vb::Sqr(2 * t.G(t.P[2] / 2)); }

double TirageRay(TirageFamille& t) { return vb::Sqr(2 * t.G(1)); }

double TirageMax(TirageFamille& t) { return vb::Sqr(2 * t.G(1.5)); }

// 1 / χ² is 0.5 / G(df / 2), and the root is taken last. Tiragekh2Inv is the same draw without the
// root.
double Tiragekhinv(TirageFamille& t) { return vb::Sqr(vb::Divide(0.5, t.G(t.P[2] / 2))); }

double Tiragekh2(TirageFamille& t) { return 2 * t.G(t.P[2] / 2); }

double Tiragekh2Inv(TirageFamille& t) { return vb::Divide(0.5, t.G(t.P[2] / 2)); }

double Tiragephi(TirageFamille& t) { return vb::Sqr(t.KhiDeuxReduit(t.P[2])); }

// df / χ² is (df / 2) / G(df / 2), because the factor 2 of the chi-square moves to the numerator.
// This matches the scale √df in kRepartitionphinv.
double Tiragephinv(TirageFamille& t) { return vb::Sqr(vb::Divide(t.P[2] / 2, t.G(t.P[2] / 2))); }

double TiragePh2(TirageFamille& t) { return t.KhiDeuxReduit(t.P[2]); }

double Tirageph2Inv(TirageFamille& t) { return vb::Divide(t.P[2] / 2, t.G(t.P[2] / 2)); }

// Draws by transformation with two roots: y is m times a chi-square variable with 1 degree of
// freedom, x is the smaller root that corresponds to it, and m² / x the larger one.
double TirageIG(TirageFamille& t) {
  const double m = t.P[5];
  const double y = 2 * m * t.G(0.5);
  const double x = m + (y - vb::Sqr(y * (y + 4))) * m / 2;
  // The smaller root is kept with probability m / (m + x). For m = 1 and y = 0.5, the root is
  // √2.25 = 1.5, so x = 0.5 is returned with probability 2/3 and 2 otherwise.
  return t.U() < vb::Divide(m, m + x) ? x : vb::Divide(m * m, x);
}

double Tiragednor(TirageFamille& t) { return std::abs(t.Z()); }

double TirageLno(TirageFamille& t) { return vb::Exp(t.P[5] * t.Z()); }

double TirageLgt(TirageFamille& t) {
  // P[1] is the mean and P[2] the deviation on the logit scale, the same roles as mu and sigma in
  // RepartitionLogitNormale.
  const double e = vb::Exp(t.P[2] * t.Z() + t.P[1]);
  return e / (e + 1);
}

// Draws a variance s first, then a normal value with variance s / P[2], and adds s / 2, the term
// that turns the mean of the logarithms into the logarithm of a lognormal mean. P[2] must exceed 1
// for the gamma shape a to be positive.
double TirageLnoM(TirageFamille& t) {
  const double a = (t.P[2] - 1) / 2;
  // P[5] times the P[2] - 1 degrees of freedom over a chi-square draw, both halved. For P[2] = 11,
  // P[5] = 0.4 and a gamma draw of 4, s = 5 * 0.4 / 4 = 0.5.
  const double s = vb::Divide(a * t.P[5], t.G(a));
  // The same s must serve in both terms, since the spread and the shift depend on one drawn
  // variance.
  return t.Z() * vb::Sqr(vb::Divide(s, t.P[2])) + s / 2;
}

// The transform of QuantileBirnbaumSaunders with w halved beforehand, which turns (w + √(w² + 4))
// / 2 into √(w² + 1) + w. A Z of 0 gives the median 1.
double TirageBS(TirageFamille& t) {
  const double w = t.P[5] * t.Z() / 2;
  const double e = std::sqrt(w * w + 1) + w;
  return e * e;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesNormalesTransformees() {
  // Static storage is required because the returned span points into this array rather than owning
  // a copy.
  static const Famille kFamilles[] = {
      {.code = CodeGams,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             const double y = vb::Checked(c.z * c.P2);
             // The result is the average of two gamma distribution functions taken at the same y,
             // with the shapes P1 + 1 and P1.
             const double a = RepartitionGammaPuissance(y, c.P1 + 1, 1, e);
             // A failure leaves at once, before the second call is handed the same flag and before
             // -1 can enter the average.
             if (e == -1) return a;
             // The floor of 0.25 keeps the second shape positive when P1 is 0: the shapes are then
             // 1 and 0.25, while P1 = 3 gives 4 and 3.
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
       .notation = [](ValeursNotation& v) { return "BS(" + v.f[5] + ")"; },
       .noms = {"Birnbaum-Saunders", "Birnbaum-Saunders"},
       .moments = MomentsBS,
       .tirage = TirageBS},
      {.code = CodeDGP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // P2 is the shape and P5 the power; the density below takes them in the same order.
             return RepartitionGammaPuissanceDouble(c.z, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissanceDouble(v, c.P2, c.P5, e);
           },
       .borneInf = BorneInfSelonNonCentre,
       .borneSup = BorneSupSelonNonCentre,
       .notation = [](ValeursNotation& v) { return "Double-Gamma#}" + v.s[5] + "#(" + v.s[2] + ")"; },
       .noms = {"Gamma-puissance  - Double", "Power-Gamma - Double"},
       .moments = MomentsDGP,
       .tirage = TirageDGP},
      {.code = CodeExp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissance(c.z, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensiteExponentielle(v, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t&) {
             // Solves p = 1 - e^(-q), so p = 0.5 gives ln 2, about 0.693.
             q = -vb::Log(1 - p);
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "Expon#(" + v.f[1] + ")"; },
       .noms = {"Exponentielle", "Exponential"},
       .versMoments = VersMomentsExp,
       .tirage = TirageExp},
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
           [](ValeursNotation& v) { return std::string(MotsDeNotation().fErreur) + "#(" + v.f[5] + ")"; },
       .noms = {"Erreur", "Error"},
       .versMoments = VersMomentsFE},
      {.code = CodeGamma,
       .repartition = kRepartitionGamma,
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return GammaPuissance(c, v, e, true);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation =
           [](ValeursNotation& v) {
             if (v.variable != "¤l") return "Gamma#(" + v.f[2] + ")";
             // A precision is written Gamma(a)/a, its scale carrying the factor a.
             v.D = v.d == 1.0 || v.d == 0.0 ? std::string() : v.fixe(v.d * v.a[2]);
             const std::string n = "Gamma#(" + v.s[2] + ")/" + v.s[2];
             // The brackets hold the quotient together when a scale other than 1 applies to it.
             return v.d != 1.0 ? "[" + n + "]" : n;
           },
       .noms = {.commun = "Gamma"},
       .versMoments = VersMomentsGamma,
       .moments = MomentsGamma,
       .tirage = TirageGamma},
      {.code = CodeErl,
       .repartition = kRepartitionGamma,
       .densite = kDensiteErl,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "Erlang#(" + v.s[2] + ")"; },
       .noms = {"Gamma - Erlang", "Gamma - Erlang"},
       .moments = MomentsGamma,
       .tirage = TirageGamma},
      {.code = CodePg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissance(c.z, c.P2, c.P5, e);
           },
       .densite = kDensiteErl,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "#Gamma#}" + v.s[5] + "#(" + v.f[2] + ")"; },
       .noms = {"Gamma - Puissance", "Gamma - Power"},
       .moments = MomentsGamma,
       .tirage = TiragePg},
      {.code = Codelg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Both ends are answered before the logarithm: a variable e^(-P5 G) lies between 0
             // and 1.
             if (c.z <= 0) return 0.0;
             if (c.z >= 1) return 1.0;
             // The exponential is decreasing, so X <= z means G >= -ln(z) / P5, hence the
             // complement. For P2 = P5 = 1 this reduces to z itself.
             return Complement(RepartitionGammaPuissance(vb::Divide(-std::log(c.z), c.P5), c.P2, 1, e));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogGamma(v, c.P2, c.P5, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](ValeursNotation& v) { return "Log-Gamma#(" + v.s[2] + "," + v.f[5] + ")"; },
       .noms = {"Log-Gamma - Standard", "LogGamma - Standard"},
       .moments = Momentslg,
       .tirage = Tiragelg},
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
       .notation = [](ValeursNotation& v) { return "InvGauss#(" + v.f[5] + ")"; },
       .noms = {"Inverse Gaussienne", "InverseGaussian"},
       .moments = MomentsIG,
       .tirage = TirageIG},
      {.code = Codekhi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The power 0.5 makes the argument z², compared with a chi-square variable with P2
             // degrees of freedom.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "¤c#{" + v.s[2]; },
       .noms = {"Khi - Standard", "Chi - Standard"},
       .versMoments = VersMomentskhi,
       .tirage = Tiragekhi},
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
             // With 2 degrees of freedom the chi-square tail is exponential, so 1 - p = e^(-q²/2)
             // solves directly. For p = 0.5, q is √1.386, about 1.177.
             q = vb::Sqr(-2 * vb::Log(1 - p));
             return true;
           },
       .quantileSansEchelleNulle = true,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation&) { return std::string("Rayleigh (¤c#{2#)"); },
       .noms = {"Khi - Rayleigh", "Chi - Rayleigh"},
       .versMoments = VersMomentsRay,
       .tirage = TirageRay},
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
       .notation = [](ValeursNotation&) { return std::string("Maxwell (¤c#{3#)"); },
       .noms = {"Khi - Maxwell", "Chi - Maxwell"},
       .versMoments = VersMomentsMax,
       .tirage = TirageMax},
      {.code = Codekhinv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The power -0.5 gives y = 1 / z², and its sign makes QueueKhiDeux return the upper
             // tail.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -0.5, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "¤c#@-1{" + v.s[2]; },
       .noms = {"Khi - Inverse", "Chi - Inverse"},
       .versMoments = VersMomentskhinv,
       .tirage = Tiragekhinv},
      {.code = Codekh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, 1, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "¤c#@2{" + v.s[2]; },
       .noms = {"Khi-deux - Standard", "Chi-square - Standard"},
       .versMoments = VersMomentskh2,
       .tirage = Tiragekh2},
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
       .notation = [](ValeursNotation& v) { return "¤c#@-2{" + v.s[2]; },
       .noms = {"Khi-deux - Inverse", "Chi-square - Inverse"},
       .versMoments = VersMomentskh2Inv,
       .tirage = Tiragekh2Inv},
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
             // The normal quantile is placed with mean a and deviation b on the logit scale, then
             // mapped to (0, 1) by e / (e + 1). For a = 0 and p = 0.5, e is 1 and q is 0.5.
             const double e = vb::Exp(vb::Checked(QuantileNormale(p, Erreur) * b + a));
             q = e / (e + 1);
             return true;
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .notation = [](ValeursNotation&) { return std::string("Logit#"); },
       .noms = {"Logit-normale - Standard", "Logit normal - Standard"},
       .moments = SansMoments,
       .tirage = TirageLgt},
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
             // Here c is the sigma of RepartitionLognormale; p = 0.5 gives e^0 = 1, the median for
             // any finite c.
             q = vb::Exp(vb::Checked(QuantileNormale(p, Erreur) * c));
             return true;
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "LogN#(" + v.f[5] + ")"; },
       .noms = {"Lognormale - Standard", "Lognormal - Standard"},
       .moments = MomentsLno,
       .tirage = TirageLno},
      {.code = Codednor,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // P(|Z| <= z) is P(χ²₁ <= z²), so the half-normal law needs no code of its own for
             // the distribution function.
             return RepartitionPuissanceKhiDeux(c.z, 1, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 1, 0.5, 1, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t& Erreur) {
             // At p = 1 the quantile is infinite, so no value is delivered. Writing the test as a
             // negation also turns away a NaN.
             if (!(p < 1)) return false;
             // Half of the remaining mass 1 - p lies beyond q on the full normal law. For p = 0.5
             // this asks for Φ⁻¹(0.75), about 0.674.
             q = QuantileNormale((1 + p) / 2, Erreur);
             return true;
           },
       .quantileSansEchelleNulle = true,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation&) { return std::string(MotsDeNotation().demiNormale); },
       .noms = {"Demi-normale - Standard", "Normal - Half"},
       .versMoments = VersMomentsDnor,
       .tirage = Tiragednor},
      {.code = Codephi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The scale 1/√df expresses √(χ² / df). For P2 = 4 and z = 1.5, y = (1.5 * 2)² = 9.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "¤j#{" + v.s[2]; },
       .noms = {"Phi - Standard", "Phi - Standard"},
       .versMoments = VersMomentsphi,
       .tirage = Tiragephi},
      {.code = Codephinv,
       .repartition = kRepartitionphinv,
       .densite = kDensitephinv,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "¤j#@-1{" + v.s[2]; },
       .noms = {"Phi - Inverse", "Phi - Inverse"},
       .versMoments = VersMomentsphinv,
       .tirage = Tiragephinv},
      {.code = CodePh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // For χ² / df the scale is 1 / df and the power 1, so y is the plain ratio z * df and
             // no logarithm is needed in the ordinary range.
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "¤j#@2{" + v.s[2]; },
       .noms = {"Phi-deux - Standard", "Phi-square - Standard"},
       .versMoments = VersMomentsPh2,
       .tirage = TiragePh2},
      {.code = Codeph2Inv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // Here P2 is both the degrees of freedom and the scale, since the variable is df /
             // χ². For P2 = 4 and z = 2, the result is P(χ²₄ > 2).
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -1, c.P2, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .notation = [](ValeursNotation& v) { return "¤j#@-2{" + v.s[2]; },
       .noms = {"Phi-deux - Inverse", "Phi-square - Inverse"},
       .versMoments = VersMomentsph2Inv,
       .tirage = Tirageph2Inv},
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
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().valeurExtreme) + "{II #(" + v.s[2] + ")";
           },
       .noms = {"Valeur extrême - Type II (phi-inverse)", "Extreme value - Type II (phi-inverse)"},
       .versMoments = VersMomentsphinv,
       .tirage = TirageVal2},
      {.code = CodeWei,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // A gamma of shape 1 with the power 1 / P5 gives y = 2 z^P5 and 2 degrees of freedom,
             // which equals 1 - exp(-z^P5).
             return RepartitionGammaPuissance(c.z, 1, vb::Divide(1, c.P5), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissance(v, 1, vb::Divide(1, c.P5), e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t&) {
             // Rejects a zero, negative or NaN exponent before the division by c below. The
             // arguments entry of this record applies the same condition.
             if (!(c > 0)) return false;
             // ln(1 - p) would keep only the digits of 1 - p at small p.
             q = vb::Power(vb::Checked(-std::log1p(-p)), vb::Divide(1.0, c));
             return true;
           },
       .quantileSansEchelleNulle = true,
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments = [](double, double, double, double, double c) { return c > 0; },
       .notation = [](ValeursNotation& v) { return "Weibull#(" + v.f[5] + ")"; },
       .noms = {.commun = "Weibull"},
       .versMoments = VersMomentsWei,
       .tirage = TirageWei},
      {.code = CodeLnoM,
       .borneInf = BorneInfInfinie,
       .borneSup = BorneSupInfinie,
       .notation = [](ValeursNotation& v) { return "LogN-Moy#(" + v.f[5] + ")"; },
       .noms = {"Lognormale Moyenne - Standard", "Lognormal Mean - Standard"},
       .moments = SansMoments,
       .tirage = TirageLnoM},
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
