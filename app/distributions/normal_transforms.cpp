#include "app/distributions/normal_transforms.h"

#include <algorithm>
#include <cmath>

#include "app/distributions/closed_form_distributions.h"
#include "app/distributions/continuous_densities.h"
#include "app/distributions/distribution_codes.h"
#include "app/distributions/family_rows.h"
#include "app/distributions/library_distributions.h"
#include "app/distributions/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

namespace {

// The chi-square value, complemented for a negative power. A failed chi-square
// stays the failure -1 (its complement 2 would read as a value).
double Complete(double chi, double power, int16_t err) {
  if (err == -1) return -1.0;
  return power > 0.0 ? chi : 1.0 - chi;
}

}  // namespace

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
    return RepartitionNormale(vb::Divide(vb::Log(x) - vb::Log(1.0 - x) - mu, sigma), err);
  });
}

double RepartitionBirnbaumSaunders(double x, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double r = vb::Sqr(x);
    return RepartitionNormale(vb::Divide(r - 1.0 / r, a), err);
  });
}

double QuantileBirnbaumSaunders(double p, double a, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    const double w = a * QuantileNormale(p, err);
    const double s = w + vb::Sqr(vb::Checked(w * w) + 4.0);
    return s * s / 4.0;
  });
}

double RepartitionInverseGaussienne(double x, double mu, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double s = vb::Sqr(1.0 / x);
    const double ratio = vb::Divide(x, mu);
    int16_t errA = 0, errB = 0;
    const double A = RepartitionNormale((ratio - 1.0) * s, errA);
    const double B = RepartitionNormale(-(ratio + 1.0) * s, errB);
    if (errA != 0 || errB != 0) {
      err = -1;
      return -1.0;
    }
    const double b = 2.0 / mu;
    if (b < kBorneExpSup) return A + vb::Exp(b) * B;
    // e^b overflows: the product is formed in logarithms.
    if (B == 0.0) return A;
    return A + vb::Exp(std::log(B) + b);
  });
}

double RepartitionGammaPuissance(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double t = std::min(std::log(2.0) + vb::Divide(vb::Log(x), power), kBorneExpSup);
    const double y = std::exp(t);
    const double chi = RepartitionKhiDeux(y, 2.0 * shape, err);
    return Complete(chi, power, err);
  });
}

double RepartitionGammaPuissanceDouble(double x, double shape, double power, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x == 0.0) return 0.5;
    if (power != 0.0) {
      const double sign = x > 0.0 ? 1.0 : -1.0;
      const double f = RepartitionGammaPuissance(std::fabs(x), shape, power, err);
      return f == -1.0 ? -1.0 : 0.5 + sign * f / 2.0;
    }
    if (x <= -1.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return (x + 1.0) / 2.0;
  });
}

double RepartitionPuissanceKhiDeux(double x, double df, double power, double scale, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (x <= 0.0) return 0.0;
    const double t = std::min(vb::Divide(vb::Log(x) - vb::Log(scale), power), kBorneExpSup);
    const double y = std::exp(t);
    const double chi = RepartitionKhiDeux(y, df, err);
    return Complete(chi, power, err);
  });
}

double RepartitionErreur(double x, double q, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (q < 0.0) {
      err = -1;
      return -1.0;
    }
    if (q <= 1e-14) return RepartitionUniforme(x, err);
    if (q == 1.0) return RepartitionNormale(x, err);
    if (q == 2.0) return RepartitionLaplace(x / 2.0, err);
    const double h = q / 2.0;
    return RepartitionGammaPuissanceDouble(vb::Divide(x, vb::Power(2.0, h)), h, h, err);
  });
}

namespace {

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

const LigneRepartition kRepartitionphinv = [](ComposanteRepartition& c, int16_t& e) {
  return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, vb::Sqr(c.P2), e);
};

const LigneDensite kDensitephinv = [](ComposanteDensite& c, double v, int16_t& e) {
  return DensitePuissanceKhiDeux(v, c.P2, -0.5, vb::Sqr(c.P2), e);
};

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesNormalesTransformees() {
  static const Famille kFamilles[] = {
      {.code = CodeGams,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             const double y = vb::Checked(c.z * c.P2);
             const double a = RepartitionGammaPuissance(y, c.P1 + 1, 1, e);
             if (e == -1) return a;
             return Moyenne(a, RepartitionGammaPuissance(y, std::max(c.P1, 0.25), 1, e), e);
           }},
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
           }},
      {.code = CodeDGP,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissanceDouble(c.z, c.P2, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissanceDouble(v, c.P2, c.P5, e);
           }},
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
             q = -vb::Log(1 - p);
             return true;
           }},
      {.code = CodeFE,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionErreur(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteErreur(v, c.P5, e);
           }},
      {.code = CodeGamma,
       .repartition = kRepartitionGamma,
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return GammaPuissance(c, v, e, true);
           }},
      {.code = CodeErl, .repartition = kRepartitionGamma, .densite = kDensiteErl},
      {.code = CodePg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissance(c.z, c.P2, c.P5, e);
           },
       .densite = kDensiteErl},
      {.code = Codelg,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.z <= 0) return 0.0;
             if (c.z >= 1) return 1.0;
             return Complement(RepartitionGammaPuissance(vb::Divide(-std::log(c.z), c.P5), c.P2, 1, e));
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteLogGamma(v, c.P2, c.P5, e);
           }},
      {.code = CodeIG,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionInverseGaussienne(c.z, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteInverseGaussienne(v, c.P5, e);
           }},
      {.code = Codekhi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, 1, e);
           }},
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
             q = vb::Sqr(-2 * vb::Log(1 - p));
             return true;
           }},
      {.code = CodeMax,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, 3, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 3, 0.5, 1, e);
           }},
      {.code = Codekhinv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -0.5, 1, e);
           }},
      {.code = Codekh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, 1, e);
           }},
      {.code = Codekh2Inv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -1, 1, e);
           }},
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
             const double e = vb::Exp(vb::Checked(QuantileNormale(p, Erreur) * b + a));
             q = e / (e + 1);
             return true;
           }},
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
           }},
      {.code = Codednor,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, 1, 0.5, 1, e);
           },
       .densite =
           [](ComposanteDensite&, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, 1, 0.5, 1, e);
           },
       .quantile =
           [](double p, double, double, double, double& q, int16_t& Erreur) {
             if (!(p < 1)) return false;
             q = QuantileNormale((1 + p) / 2, Erreur);
             return true;
           }},
      {.code = Codephi,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 0.5, vb::Divide(1, vb::Sqr(c.P2)), e);
           }},
      {.code = Codephinv, .repartition = kRepartitionphinv, .densite = kDensitephinv},
      {.code = CodePh2,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, 1, vb::Divide(1, c.P2), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, 1, vb::Divide(1, c.P2), e);
           }},
      {.code = Codeph2Inv,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPuissanceKhiDeux(c.z, c.P2, -1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePuissanceKhiDeux(v, c.P2, -1, c.P2, e);
           }},
      {.code = CodeVal2,
       .repartition = kRepartitionphinv,
       .densite = kDensitephinv,
       .quantile =
           [](double p, double, double b, double, double& q, int16_t&) {
             q = vb::Power(-vb::Log(p), vb::Divide(-1.0, b));
             return true;
           }},
      {.code = CodeWei,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionGammaPuissance(c.z, 1, vb::Divide(1, c.P5), e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteGammaPuissance(v, 1, vb::Divide(1, c.P5), e);
           },
       .quantile =
           [](double p, double, double, double c, double& q, int16_t&) {
             if (!(c > 0)) return false;
             q = vb::Power(-vb::Log(1 - p), vb::Divide(1.0, c));
             return true;
           }},
  };
  return kFamilles;
}
