#include "app/distributions/families/kappa.h"

#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using vb::Exp;
using vb::Power;

int16_t BornesKappa(double h, double k, double& lower, int16_t& lowerInfinite, double& upper,
                    int16_t& upperInfinite) {
  double lo = -kBorneInfinie, up = kBorneInfinie;
  bool loInf = false, upInf = false;
  try {
    if (h > 0.0) {
      lo = vb::Checked(k != 0.0 ? (1.0 - Power(h, -k)) / k : vb::Log(h));
      if (k > 0.0) {
        up = 1.0 / k;
      } else {
        upInf = true;
      }
    } else if (k > 0.0) {
      loInf = true;
      up = 1.0 / k;
    } else if (k == 0.0) {
      loInf = upInf = true;
    } else {
      lo = vb::Checked(1.0 / k);  // a NaN shape has no support: the whole line
      upInf = true;
    }
  } catch (const std::exception&) {
    lo = -kBorneInfinie;
    up = kBorneInfinie;
    loInf = upInf = true;
  }
  lower = loInf ? -kBorneInfinie : lo;
  upper = upInf ? kBorneInfinie : up;
  if (loInf) lowerInfinite = -1;
  if (upInf) upperInfinite = -1;
  return 0;
}

namespace {

// Below it the lower tail is taken in its cancellation-free form.
constexpr double kPetiteQueue = 1e-3;

}  // namespace

double RepartitionKappa(double x, double h, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    double lower = 0.0, upper = 0.0;
    int16_t lowerInfinite = 0, upperInfinite = 0;
    BornesKappa(h, k, lower, lowerInfinite, upper, upperInfinite);
    if (x <= lower) return 0.0;
    if (x >= upper) return 1.0;
    // Near the lower bound of h > 0, 1 - h·w cancels: -expm1(ln h + ln w).
    if (h != 0.0 && k != 0.0) {
      const double F = Power(1.0 - h * Power(1.0 - k * x, 1.0 / k), 1.0 / h);
      if (!(h > 0.0 && F < kPetiteQueue)) return F;
      return Power(-std::expm1(std::log(h) + std::log1p(-k * x) / k), 1.0 / h);
    }
    if (h != 0.0) {
      const double F = Power(1.0 - h * Exp(-x), 1.0 / h);
      if (!(h > 0.0 && F < kPetiteQueue)) return F;
      return Power(-std::expm1(std::log(h) - x), 1.0 / h);
    }
    if (k != 0.0) return Exp(-Power(1.0 - k * x, 1.0 / k));
    return Exp(-Exp(-x));
  });
}

double QuantileKappaDeuxQueues(double p, double pc, double h, double k, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    if (!EnQueue(p, pc)) {
      if (h != 0.0 && k != 0.0) return (1.0 - Power((1.0 - Power(p, h)) / h, k)) / k;
      if (h != 0.0) return vb::Log(vb::Divide(h, 1.0 - Power(p, h)));
      if (k != 0.0) return (1.0 - Power(-vb::Log(p), k)) / k;
      return -vb::Log(-vb::Log(p));
    }
    // In a tail, ln p from the smaller of p and 1 - p, 1 - p^h as -expm1(h ln p)
    // and 1 - y^k as -expm1(k ln y): near p = 1 both differences cancel.
    const double L = LnProbabilite(p, pc);
    const double y = h != 0.0 ? vb::Checked(-std::expm1(h * L)) / h : -L;
    if (k != 0.0) return vb::Checked(-std::expm1(k * vb::Log(y)) / k);
    return -vb::Log(y);
  });
}

double QuantileKappa(double p, double h, double k, int16_t& err) { return QuantileKappaDeuxQueues(p, 1.0 - p, h, k, err); }

namespace {

bool DansBornesExp(double v) { return kBorneExpInf < v && v < kBorneExpSup; }

}  // namespace

double DensiteKappa(double x, double h, double k, int16_t& err) {
  double lower = 0.0, upper = 0.0;
  int16_t lowerInfinite = 0, upperInfinite = 0;
  BornesKappa(h, k, lower, lowerInfinite, upper, upperInfinite);
  if (!(lower < x && x < upper)) return -1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (h != 0.0 && k != 0.0) {
      const double y = 1.0 - k * x;
      return Power(y, 1.0 / k - 1.0) * Power(1.0 - h * Power(y, 1.0 / k), 1.0 / h - 1.0);
    }
    if (h != 0.0) {
      if (!DansBornesExp(x)) return -1.0;
      const double e = std::exp(x);
      return Power(1.0 - h / e, 1.0 / h - 1.0) * (1.0 / e);
    }
    if (k != 0.0) {
      const double y = 1.0 - k * x;
      const double c = -Power(y, 1.0 / k);
      if (!DansBornesExp(c)) return -1.0;
      return std::exp(c) * Power(y, 1.0 / k - 1.0);
    }
    if (!DansBornesExp(-x)) return -1.0;
    return std::exp(-std::exp(-x)) * std::exp(-x);
  });
}

namespace {

std::string_view VersMomentskap(ParametresMoments& p, int16_t, EtatMoments&) {
  if (p.p1 == 0 && p.p2 == 0) return CodeVal1;
  if (p.p1 == 1 && p.p2 == 0) {
    p.p1 = 1;
    return VersGamma(p, p.p7, 1, 1);
  }
  if (p.p1 == -1 && p.p2 == 0) return Codelo;
  return Codekap;
}

void Momentskap(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2;
  if (p1 != 0) {
    const double k = p2;
    double r[5] = {1, 0, 0, 0, 0};
    L.forme = FormeMoments::Brute;
    for (int j = 1; j <= 4; ++j) {
      int16_t f = 0;
      r[j] = MomentKappa(1, vb::Divide(1, p1), j * k, f);
      if (f != 0) break;
      double s = 0, binom = 1;
      for (int i = 0; i <= j; ++i) {
        s += binom * r[i] * (i % 2 ? -1 : 1);
        binom = binom * (j - i) / (i + 1);
      }
      L.Brut(j, vb::Divide(s, std::pow(k, j)));
    }
  } else {
    const double k = p2, g1 = GammaParLn(k + 1), g2 = GammaParLn(2 * k + 1);
    L.Central(vb::Divide(1 - g1, k), vb::Divide(g2 - g1 * g1, k * k), 0, 0, 2);
  }
}

double Tiragekap(TirageFamille& t) { return QuantileKappa(t.U(), t.P[1], t.P[2], t.err); }

// Either bound of the kappa support: the lower bound of X comes from the
// lower end of V when the scale is positive, from the upper end otherwise.
void BorneKappa(const ComposanteBorne& r) {
  double lo, hi;
  int16_t loInf = 0, hiInf = 0;  // BornesKappa sets only the flags of infinite ends
  BornesKappa(r.a, r.b, lo, loInf, hi, hiInf);
  const bool basDeV = (r.s > 0) == r.inferieure;
  if (basDeV ? loInf : hiInf) r.fixe(r.inferieure ? -kBorneInfinie : kBorneInfinie);
  else r.v((basDeV ? lo : hi) * r.s + r.pos);
}

bool KappaNonNegative(double h, double k) {
  double bas = 0, haut = 0;
  int16_t basInfini = 0, hautInfini = 0;
  BornesKappa(h, k, bas, basInfini, haut, hautInfini);
  return bas >= 0;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesKappa() {
  static const Famille kFamilles[] = {
      {.code = Codekap,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionKappa(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteKappa(v, c.P1, c.P2, e);
           },
       .quantile =
           [](double p, double pc, double a, double b, double, double& q, int16_t& Erreur) {
             q = QuantileKappaDeuxQueues(p, pc, a, b, Erreur);
             return true;
           },
       .borneInf = BorneKappa,
       .borneSup = BorneKappa,
       .nonNegative = KappaNonNegative,
       .notation = [](ValeursNotation& v) { return "#Kappa#(" + v.f[1] + ";" + v.f[2] + ")"; },
       .noms = {.francais = "Kappa", .commun = "Kappa"},
       .versMoments = VersMomentskap,
       .moments = Momentskap,
       .tirage = Tiragekap},
  };
  return kFamilles;
}
