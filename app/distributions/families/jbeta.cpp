#include "app/distributions/families/jbeta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/density_cache.h"
#include "app/distributions/families/distribution_cache.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/double_exponential.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/simpson_rule.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

double ParametreJBeta = 0.0;

namespace {

// e·ln y, taken as 0 for e = 0: the kernel's end x = 0 with a = 1 (x = 1 with
// b = 1) has a finite value, as the Beta density has there.
double ExposantLog(double e, double y) { return e == 0.0 ? 0.0 : e * vb::Log(y); }

double NormalisationJBeta(double a, double b, double m, double rho, double s) {
  const int16_t last = vb::CInt(s);  // a 16-bit count, as the loop's counter was
  double sum = 0.0;
  for (int i = 0; i <= last; ++i)
    sum += vb::Exp(LnGamma(m + 1.0) - LnGamma(i + 1.0) - LnGamma(m - i + 1.0) + LnBeta(a + i, b + m - i));
  return vb::Checked(vb::Exp(LnBeta(a, b)) + rho * sum);
}

// The kept Z of the c = 1 and c = -0.5 forms, rebuilt when a parameter differs.
double NormalisationGardee(double a, double b, double c, double m, double r, double s, double rho) {
  auto& g = CacheDensite.jBeta;
  if (!(g.a == a && g.b == b && g.c == c && g.m == m && g.r == r && g.s == s)) {
    const double N = NormalisationJBeta(a, b, m, rho, s);  // formed before the key changes
    g.a = a;
    g.b = b;
    g.c = c;
    g.m = m;
    g.r = r;
    g.s = s;
    g.normalisation = N;
    ++g.constructions;
  }
  return g.normalisation;
}

}  // namespace

namespace {

// The density inside (0, 1), at x and cx = 1 - x given apart. Below e^-744
// it is 0, or -1 for the rows (sousBorne).
double DensiteJBetaInterieure(double x, double cx, double a, double b, double c, double m, double r, double s,
                              bool sousBorne) {
  const double L0 = MoinsLnBeta(a, b);
  const double rho = r / m;
  const double noyau = ExposantLog(a - 1.0, x) + ExposantLog(b - 1.0, cx);
  auto binomiale = [&] {
    int16_t own = 0;  // its value is not looked at
    return RepartitionBinomiale(s, x, vb::CLng(m), own);
  };
  double L, divisor = 1.0;
  if (c == 0.0) {
    L = noyau + L0;
  } else if (c == 1.0 || c == -0.5) {
    L = noyau + vb::Log(binomiale() * rho + 1.0);
    divisor = NormalisationGardee(a, b, c, m, r, s, rho);
    if (c == -0.5) return (vb::Exp(L) / divisor + vb::Exp(L0 + noyau)) * 0.5;
  } else {
    L = noyau + L0 + c * vb::Log(binomiale() * rho + 1.0);
  }
  if (L < kBorneExpInf) return sousBorne ? -1.0 : 0.0;
  return vb::Divide(vb::Exp(L), divisor);
}

}  // namespace

double DensiteJBeta(double x, double a, double b, double c, double m, double r, double s, int16_t& err) {
  if (!(a > 0.0 && b > 0.0 && m > 0.0 && r > 0.0 && s >= 0.0)) {
    err = -1;
    return -1.0;
  }
  int16_t ignored = 0;  // a failure leaves the flag alone
  return SousPiege(ignored, -1, -1.0, [&] {
    if (std::fabs(x) <= 1e-13 && a != 1.0) return a < 1.0 ? -1.0 : 0.0;
    if (std::fabs(x - 1.0) < 1e-13 && b != 1.0) return b < 1.0 ? -1.0 : 0.0;
    return DensiteJBetaInterieure(x, 1.0 - x, a, b, c, m, r, s, true);
  });
}

double RepartitionJBeta(double x, double P1, double P2, double P3, double P4, double P5, int16_t levels,
                        double& tolerance, int16_t& err) {
  if (x <= 5e-324) return 0.0;
  if (x >= 1.0) return 1.0;
  return SousPiege(err, -1, 0.0, [&] {
    auto& g = CacheRepartition.jBeta;
    auto integrale = [&](double upper) {
      ++g.integrations;
      return IntegreSimpsonParMoities(
          [&](double t, int16_t& e) { return DensiteJBeta(t, P1, P2, ParametreJBeta, P3, P4, P5, e); }, 0.0, upper,
          levels, tolerance, err);
    };
    const double p[5] = {P1, P2, P3, P4, P5};
    if (!(std::equal(p, p + 5, g.p) && tolerance == 0.0)) {
      g.normalisation = integrale(1.0);
      std::copy(p, p + 5, g.p);
    }
    return std::min(1.0, vb::Divide(integrale(x), g.normalisation));
  });
}

namespace {

// Below this share Simpson's sums, to their absolute tolerance, keep too few
// digits of a tail: the tail is integrated directly.
constexpr double kQueueJBeta = 0.1;

// The density's integral over (lo, hi) by the double-exponential rule, the
// distances to 0 and 1 kept apart, cut at the Beta mode and where the
// binomial factor turns (x = s/m), so that the rule's points crowd there.
double IntegraleJBeta(double lo, double hi, double a, double b, double m, double r, double s) {
  std::vector<double> bornes = {lo, hi};
  for (double y : {a > 1 && b > 1 ? (a - 1) / (a + b - 2) : NAN, ParametreJBeta == 0 ? NAN : s / m})
    if (lo < y && y < hi) bornes.push_back(y);
  std::sort(bornes.begin(), bornes.end());
  double S = 0;
  for (size_t i = 0; i + 1 < bornes.size(); ++i) {
    const double depuis0 = bornes[i], vers1 = 1 - bornes[i + 1];
    S += IntegreDoubleExponentielle(bornes[i], bornes[i + 1], [&](double, double dA, double dB) {
      return DensiteJBetaInterieure(depuis0 + dA, vers1 + dB, a, b, ParametreJBeta, m, r, s, false);
    });
  }
  return S;
}

// P(X <= x), or P(X > x) when superieure, as a share of the integral over (0, 1).
double QueueJBeta(double x, double a, double b, double m, double r, double s, bool superieure, int16_t& err) {
  if (x <= 0) return superieure ? 1.0 : 0.0;
  if (x >= 1) return superieure ? 0.0 : 1.0;
  return SousPiege(err, -1, -1.0, [&] {
    if (!(a > 0.0 && b > 0.0 && m > 0.0 && r > 0.0 && s >= 0.0)) vb::Raise(vb::err::InvalidArgument);
    const double part = superieure ? IntegraleJBeta(x, 1, a, b, m, r, s) : IntegraleJBeta(0, x, a, b, m, r, s);
    return vb::Divide(part, IntegraleJBeta(0, 1, a, b, m, r, s));
  });
}

// Simpson's integral in the body, the tail asked integrated directly
// where it is small.
double QueueParCodeJBeta(ComposanteRepartition& c, bool superieure, int16_t& e) {
  double F = 0;
  auto simpson = [&] {
    double tolerance = c.acc;
    return RepartitionJBeta(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, 20, tolerance, e);
  };
  if (!superieure) {
    F = simpson();
    if (e == -1 || !(F < kQueueJBeta)) return F;
  }
  int16_t ej = 0;
  const double Q = QueueJBeta(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, superieure, ej);
  if (ej == -1) {
    e = -1;
    return -1.0;
  }
  if (Q < kQueueJBeta) return Q;
  if (!superieure) return F;
  F = simpson();
  return e == -1 ? F : 1.0 - F;
}

}  // namespace

namespace {

// The raw moment of order k of the J-Beta law with extra parameter c.
double MomentsJBeta(int16_t k, double a, double b, double c, double r, double s, double t, int16_t niveaux,
                    double tolerance, int16_t& err) {
  err = -1;
  try {
    std::array<double, 5> m{};
    std::array<int16_t, 5> f{};
    if (c == 0) {
      MomentsBeta(a, b, 1, m, f);
      if (f[k] != statut_loi::Succes) return -1;
      err = 0;
      return m[k];
    }
    if (c == 1) {
      const double d = vb::Divide(s, r);
      const int32_t N = vb::CLng(t);
      auto C = [&](double i) { return vb::Exp(LnGamma(r + 1) - LnGamma(i + 1) - LnGamma(r - i + 1)); };
      double D = FonctionBeta(a, b), U = FonctionBeta(a + k, b), sD = 0, sU = 0;
      for (int32_t i = 0; i <= N; ++i) {
        sD += C(i) * FonctionBeta(a + i, r + b - i);
        sU += C(i) * FonctionBeta(a + k + i, r + b - i);
      }
      D += d * sD;
      U += d * sU;
      err = 0;
      return vb::Checked(vb::Divide(U, D));
    }
    double tol = tolerance;
    int16_t fi = 0;
    auto densite = [&](double alpha) {
      return [=](double x, int16_t& e) { return DensiteJBeta(x, alpha, b, ParametreJBeta, r, s, t, e); };
    };
    const double N0 = IntegreSimpsonParMoities(densite(a), 0, 1, niveaux, tol, fi);
    const double Nk = IntegreSimpsonParMoities(densite(a + k), 0, 1, niveaux, tol, fi);
    MomentsBeta(a, b, 1, m, f);
    if (f[k] != statut_loi::Succes) return -1;
    err = fi;
    return vb::Checked(vb::Divide(Nk, N0) * m[k]);
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

void MomentsBetJ(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p3 = parametres.p3, p4 = parametres.p4, p5 = parametres.p5;
  L.forme = FormeMoments::Brute;
  for (int16_t i = 1; i <= 4; ++i) {
    int16_t f = 0;
    const double v = MomentsJBeta(i, p1, p2, ParametreJBeta, p3, p4, p5, 20, 1e-5, f);
    if (f == 0) L.Brut(i, v);
  }
}

double TirageBetJ(TirageFamille& t) {
  const double M = vb::Power(vb::Divide(t.P[4], t.P[3]) + 1, ParametreJBeta);
  // One try in M is accepted: past the cap of tries the loop would only spin.
  if (M > kEssaisMaximum) throw TirageAbandonne();
  for (int32_t essai = 0; essai < kEssaisMaximum; ++essai) {
    const double b = t.B(t.P[1], t.P[2]);
    int16_t propreJ = 0, propreB = 0;
    const double fJ = DensiteJBeta(b, t.P[1], t.P[2], ParametreJBeta, t.P[3], t.P[4], t.P[5], propreJ);
    const double fB = DensiteBeta(b, t.P[1], t.P[2], propreB);
    // A density without a value (a beta deviate at a singular end) would
    // refuse every later try alike.
    if (fJ == -1 || fB == -1) throw TirageAbandonne();
    if (t.U() * M * fB < fJ) return b;
  }
  throw TirageAbandonne();
}

// At a c other than 0 or 1 the density row does not integrate to 1: a curve
// is divided by its integral over [0, 1].
bool MasseBetJ(double P1, double P2, double P3, double P4, double P5, double& masse) {
  if (ParametreJBeta == 0 || ParametreJBeta == 1) return false;
  double tolerance = 1e-8;
  int16_t err = 0;
  masse = IntegreDensiteSimpson("BetaJ", 0, 1, P1, P2, 0, P3, P4, P5, 20, tolerance, err);
  return true;
}

}  // namespace

double IntegreDensiteSimpson(const std::string& kind, double a, double b, double P1, double P2, double /*P3*/,
                             double P4, double P5, double P6, int16_t levels, double& tolerance, int16_t& err) {
  // No other integrand is built.
  std::function<double(double, int16_t&)> f;
  if (kind == "BetaJ")
    f = [&](double x, int16_t& e) { return DensiteJBeta(x, P1, P2, ParametreJBeta, P4, P5, P6, e); };
  return IntegreSimpsonParMoities(f, a, b, levels, tolerance, err);
}

// The records of the laws of this file.
std::span<const Famille> FamillesJBeta() {
  static const Famille kFamilles[] = {
      {.code = CodeBetJ,
       .courbe = {.diviseurRepartition = 4},
       .etendue = {.code = CodeBet},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) { return QueueParCodeJBeta(c, false, e); },
       .complement = [](ComposanteRepartition& c, int16_t& e) { return QueueParCodeJBeta(c, true, e); },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteJBeta(v, c.P1, c.P2, ParametreJBeta, c.P3, c.P4, c.P5, e);
           },
       .masse = MasseBetJ,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       // The density's own refusal, for every operation: shapes above 0, the
       // two counts of the ratio r/m above 0, the successes from 0.
       .arguments = [](double P1, double P2, double P3, double P4,
                       double P5) { return P1 > 0 && P2 > 0 && P3 > 0 && P4 > 0 && P5 >= 0; },
       .notation =
           [](ValeursNotation& v) {
             return "J-¤b#(" + v.f[1] + "," + v.f[2] + "," + v.f[3] + "," + v.f[4] + "," + v.f[5] + ")";
           },
       .noms = {"J-Bêta", "J-Beta"},
       .parametres = {.boites = {{1, "a"}, {2, "b"}, {3, "c"}}, .seconds = Partout("n1  n2  a1")},
       .moments = MomentsBetJ,
       .tirage = TirageBetJ},
  };
  return kFamilles;
}
