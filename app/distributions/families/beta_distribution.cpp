#include "app/distributions/families/beta_distribution.h"

#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/families/density_helpers.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/family_moments.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/support_ends.h"
#include "app/distributions/special/binomial_saddle_point.h"
#include "app/distributions/special/elemfn_library.h"
#include "app/distributions/special/special_functions.h"
#include "app/distributions/special/special_numerics.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

double RepartitionBeta(double x, double a, double b, int16_t& err) {
  try {
    ElemfnResult r = AppelleElemfn(1, 0, x, a, b);
    err = r.status > 0 ? -1 : 0;
    return r.value;
  } catch (const std::exception&) {
    err = -1;
    return -1.0;
  }
}

double RepartitionMelangeBeta(double x, int16_t n, const std::vector<double>& weights, const std::vector<double>& a,
                              const std::vector<double>& b, int16_t& err) {
  if (x <= 4.94065645841247e-324) return 0.0;
  if (x + 1e-14 >= 1.0) return 1.0;
  if (n > 0 && (weights.size() <= size_t(n) || a.size() <= size_t(n) || b.size() <= size_t(n))) return -1.0;
  double sum = 0.0;
  bool failed = false;
  for (int i = 1; i <= n; ++i) {
    if (a[i] <= 0.0 || b[i] <= 0.0) {
      err = -1;
      return -1.0;
    }
    int16_t componentErr = 0;
    sum += weights[i] * RepartitionBeta(x, a[i], b[i], componentErr);
    // A failed component stays reported even when a later one succeeds.
    failed = failed || componentErr != 0;
  }
  if (n >= 1) err = failed ? -1 : 0;
  return std::isfinite(sum) ? sum : -1.0;  // a fault inside the sum
}

double DensiteBeta(double x, double a, double b, int16_t& err) { return DensiteBeta(x, 1.0 - x, a, b, err); }

double DensiteBeta(double x, double xc, double a, double b, int16_t& err) {
  if (a <= 0.0 && b <= 0.0) {
    err = -1;
    return -1.0;
  }
  // The ends themselves, and the 1e-13 outside them: inside, however near an
  // end, the density has its value (3.7e-7 at 1e-14 for a = 1.5, once 0; the
  // finite values below 1e-13 for a < 1, once refused).
  if (x <= 0.0 && x > -1e-13) {
    if (a < 1.0) return -1.0;
    if (a > 1.0) return 0.0;
  }
  // The end 1 told by xc, whose digits may place a point that rounds to 1 inside.
  if (xc <= 0.0 && xc > -1e-13) {
    if (b < 1.0) return -1.0;
    if (b > 1.0) return 0.0;
  }
  if (x < 0.0 || xc < 0.0) return -1.0;
  if (a == 0.0 || b == 0.0) return x > 0.0 && xc > 0.0 ? 0.0 : -1.0;
  return SousPiegeSansDrapeau([&] {
    // (a + b - 1)·C(a + b - 2, a - 1) x^(a-1) (1 - x)^(b-1), in its saddle-point form.
    // That form knows x only: a 1 - x with digits of its own takes the other.
    if ((a >= kGrandParametre || b >= kGrandParametre) && a >= 1.0 && b >= 1.0 && x > 0.0 && x < 1.0 &&
        xc == 1.0 - x)
      return ExpSousBorne(vb::Log(a + b - 1.0) + LnTermeBinomial(a - 1.0, b - 1.0, x), 0.0);
    // At x = 0 with a = 1 (x = 1 with b = 1) the log term is 0, not ln 0.
    const double d = MoinsLnBeta(a, b) + TermeLog(a - 1.0, x) + TermeLog(b - 1.0, xc);
    const double f = ExpSousBorne(d, 0.0);
    return std::isfinite(f) ? f : -1.0;  // beyond the doubles next to a singular end
  });
}

namespace {

// The Beta law outside [0, 1]: 0 and 1, as every other family of its group
// gives; the library refuses the point, and the quantile search brackets from
// a lower bound that may lie below the support (the group's bound is at most 1).
double BetaSurSupport(double z, double a, double b, int16_t& e) {
  if (z <= 0) return 0;
  if (z >= 1) return 1;
  return RepartitionBeta(z, a, b, e);
}

// P(X > z + dz), from the exchanged shapes at 1 - z (exact where that tail is
// small), dz the remainder of a point next to 1 (ResteAuBout).
double ComplementBetaAuPoint(double z, double dz, double a, double b, int16_t& e) {
  return BetaSurSupport((1 - z) - dz, b, a, e);
}

void MomentsBet(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p6 = parametres.p6, p7 = parametres.p7;
  std::array<double, 5> E{};
  std::array<int16_t, 5> fE{};
  if (p1 > 1 && p2 > 1) L.Mode((p1 - 1) * p7 / (p1 + p2 - 2) + p6, true);
  MomentsBeta(p1, p2, 1, E, fE);
  L.forme = FormeMoments::Brute;
  L.m = E;
  for (int i = 1; i <= 4; ++i) L.f[i] = fE[i];
}

double TirageBet(TirageFamille& t) { return t.B(t.P[1], t.P[2]); }

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBeta() {
  static const Famille kFamilles[] = {
      {.code = CodeBet,
       .etendue = {.formeNulle = true},
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return BetaSurSupport(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBetaAuPoint(c.z, ResteAuBout(c, 1), c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBeta(v, (1.0 - v) - ResteAuBout(c, v, 1), c.P1, c.P2, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 > 0; },
       .notation = [](ValeursNotation& v) { return "¤b#(" + v.f[1] + "," + v.f[2] + ")"; },
       .noms = {"Bêta", "Beta"},
       .parametres = kNomsBeta,
       .moments = MomentsBet,
       .tirage = TirageBet},
      {.code = CodeBMp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return MoyenneDeuxFormes(BetaSurSupport, c.z, c.P1 + 1, std::max(c.P2, 0.25), std::max(c.P1, 0.25),
                                      c.P2 + 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // Each upper tail as the lower one of the exchanged shapes at 1 - z.
             return MoyenneDeuxFormes(BetaSurSupport, (1 - c.z) - ResteAuBout(c, 1), std::max(c.P2, 0.25), c.P1 + 1,
                                      c.P2 + 1, std::max(c.P1, 0.25), e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double P1, double P2, double, double, double) { return P1 >= 0 && P2 >= 0; }},
      {.code = CodeBNMp,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return MoyenneDeuxFormes(BetaSurSupport, c.z, c.P1, std::max(c.P2, 0.25), c.P1, c.P2 + 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return MoyenneDeuxFormes(BetaSurSupport, (1 - c.z) - ResteAuBout(c, 1), std::max(c.P2, 0.25), c.P1,
                                      c.P2 + 1, c.P1, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P2 >= 0; }},
      {.code = CodeBetMel,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionMelangeBeta(c.z, static_cast<int16_t>(c.poids->size() - 1), *c.poids, *c.param1,
                                           *c.param2, e);
           },
       // The exchanged shapes at 1 - z; weights that do not add up to 1 keep
       // their shortfall, as 1 - F would.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             const double G = RepartitionMelangeBeta(1 - c.z, static_cast<int16_t>(c.poids->size() - 1), *c.poids,
                                                     *c.param2, *c.param1, e);
             if (G < 0) return G;
             double total = 0;
             for (size_t i = 1; i < c.poids->size(); ++i) total += (*c.poids)[i];
             return G + (1 - total);
           },
       .litTableaux = true,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .noms = {"Mélange de densités Bêta", "Beta mixture"}},
  };
  return kFamilles;
}
