/*
 * Computes lower and upper tails of the noncentral and doubly noncentral beta and F laws, and
 * gathers these laws in records that the rest of the program reads. The singly noncentral F is
 * turned into a beta and the doubly noncentral beta into an F, so each pair shares one library
 * routine. For the singly noncentral laws the tail functions first take the library's value and
 * then, where it cannot resolve a tail, sum a Poisson mixture of central beta ratios in
 * logarithms. An err value present on entry is saved, so that it can be put back when a sum
 * replaces the library's answer.
 */
#include "app/distributions/evaluation/noncentral_beta.h"

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/evaluation/chi_square_mixtures.h"
#include "app/distributions/evaluation/moment_approximation.h"
#include "app/distributions/evaluation/noncentral_cascade.h"
#include "app/distributions/evaluation/noncentral_densities.h"
#include "app/distributions/families/beta_distribution.h"
#include "app/distributions/families/draw_rows.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"

using namespace noncentrees;
using vb::Divide;

double RepartitionBetaNonCentree(double x, double a, double& b, double lambda, double& precision, int16_t& err) {
  // The ends are settled before the parameters are checked, so x <= 0 gives 0 and x >= 1 gives 1
  // even for shapes that would be refused below.
  if (x <= 4.94e-324) return 0;
  if (x + 4.94e-324 >= 1) return 1;
  // b and precision are references: the cap and the bounding of the precision reach the caller's
  // variables, which is why the tail functions pass copies.
  if (b >= 1e10) b = 1e10;
  BornePrecision(precision);
  if (a <= 0 || b <= 0 || lambda < 0) {
    err = -1;
    return -1;
  }
  try {
    if (auto q = Queues(MomentsDe("Bnc", a, b, 0, 0, lambda), x, 20, 20, true)) return *q;
    // Below this noncentrality the Poisson weights beyond j = 0 are negligible and the central
    // beta law is used.
    if (lambda < 1e-14) return RepartitionBeta(x, a, b, err);
    return vb::Checked(Bibliotheque(2, err, x, a, b, lambda, precision));
  } catch (const std::exception&) {
    // If the evaluation throws, the fallback works on the F scale: x = 0.5, a = 2, b = 4 become y
    // = 2 with 4 and 8 degrees of freedom.
    const double y = (x / (1 - x)) * (b / a);
    return Repli(y, "Fnc", 2 * a, 2 * b, 0, 0, lambda, err);
  }
}

double RepartitionFNonCentree(double x, double nu1, double nu2, double lambda, double& precision, int16_t& err) {
  double y = 0, a = nu1 / 2, b = nu2 / 2;
  try {
    // Maps F to beta: x = 2 with nu1 = 4 and nu2 = 8 gives y = 0.5 and shapes 2 and 4. An
    // arithmetic failure here ends with err -1, without trying the fallback. The cap on b touches
    // the local copy, not nu2.
    y = vb::Checked(Divide(nu1 * x, nu1 * x + nu2));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
  return RepartitionBetaNonCentree(y, a, b, lambda, precision, err);
}

namespace {

// P(B' > u) = Σ_j P_j(λ/2)·I_w(b, a + j), w = 1 - u, Poisson weights; the
// upper ratios rise by I_w(b, a + j + 1) = I_w(b, a + j) + u^(a+j) w^b/((a +
// j)·B(a + j, b)), every step positive.
std::optional<double> SommeQueueBetaNonCentree(double u, double w, double a, double b, double lambda) {
  // Carried from one term to the next: lnJ is the log of the current ratio, lnD the log of the
  // step to the following one. After the first call, at whatever j, the recurrence needs j to rise
  // by exactly 1 each time.
  struct Etat {
    bool pret = false;
    double lnJ = 0, lnD = 0;
  };
  const double lnu = std::log(u), lnw = std::log(w);
  return SommeMelange(PoidsMelange::Poisson(lambda / 2), FormeTermes::Croissants, 1000000,
                      [&, e = Etat{}](double j) mutable {
                        if (!e.pret) {
                          int16_t propre = 0;
                          const double J = RepartitionBeta(w, b, a + j, propre);
                          // NaN tells the summation that a term could not be had; the negated test
                          // also catches a J that is itself NaN.
                          if (propre != 0 || !(J >= 0)) return std::nan("");
                          e.lnJ = std::log(J);
                          // The log of u^(a+j) w^b / ((a + j)·B(a + j, b)), with the beta function
                          // written through log-gammas so that large shapes do not overflow.
                          e.lnD = (a + j) * lnu + b * lnw - std::log(a + j) + std::lgamma(a + j + b) -
                                  std::lgamma(a + j) - std::lgamma(b);
                          e.pret = true;
                          return e.lnJ;
                        }
                        // lnD still belongs to j - 1 here, so it must be added before it is
                        // advanced. The advance multiplies the step by u·(a + b + j - 1) / (a +
                        // j): for a = 2, b = 3, j = 1 that is u·5/3.
                        e.lnJ = SommeLog(e.lnJ, e.lnD);
                        e.lnD += lnu + std::log((a + b + j - 1) / (a + j));
                        return e.lnJ;
                      });
}

// P(B' <= u) = Σ_j P_j(λ/2)·I_u(a + j, b), the ratios falling with j.
std::optional<double> SommeInferieureBetaNonCentree(double u, double a, double b, double lambda) {
  // Here each ratio is computed afresh: passing from j to j + 1 would subtract a step, and the
  // difference of two close values would lose the digits of a small tail.
  return SommeMelange(PoidsMelange::Poisson(lambda / 2), FormeTermes::EnCloche, kLimiteIterations, [&](double j) {
    int16_t e = 0;
    const double I = RepartitionBeta(u, a + j, b, e);
    return e != 0 || !(I >= 0) ? std::nan("") : std::log(I);
  });
}

}  // namespace

double QueueBetaNonCentree(double u, double w, double a, double b, double lambda, double precision,
                           bool superieure, int16_t& err) {
  const int16_t entree = err;
  // The callee may cap its b at 1e10; the copy keeps the original for the tests and sums below.
  double bb = b;
  const double F = RepartitionBetaNonCentree(u, a, bb, lambda, precision, err);
  // This test must come first, since the negated comparisons below are also true for NaN and would
  // turn it into 0 or 1.
  if (u != u) return F;
  if (!(u > 4.94e-324)) return superieure ? 1 : 0;
  if (!(w > 0)) return superieure ? 0 : 1;
  // For refused parameters F is the callee's -1 with err -1, passed on as it is rather than
  // complemented.
  if (a <= 0 || b <= 0 || lambda < 0) return F;
  // The library answers 0 at points a little above 0 (below about 1e-15)
  // where the lower tail can still be large for a small first shape: the
  // upper tail is then the complement of the summed lower one, not 1. So for
  // its 1 next to 1 with a small second shape.
  if ((superieure ? F == 0 : F == 1) && err != -1 && b <= 1e6) {
    // The opposite tail is summed and complemented. If that sum gives no value, control falls
    // through to the general route below.
    if (const auto G = superieure ? SommeInferieureBetaNonCentree(u, a, b, lambda)
                                  : SommeQueueBetaNonCentree(u, w, a, b, lambda)) {
      // The answer no longer comes from the library, so its status is dropped in favour of the one
      // on entry.
      err = entree;
      return 1 - *G;
    }
  }
  return QueueDirecte(F, superieure, entree, err, [&]() -> std::optional<double> {
    // Beyond 1e6 the library takes the limit P(χ'²(2a, λ) <= 2b·u/w), whose
    // lower tail is relative already; the upper one is summed.
    if (b > 1e6) {
      if (!superieure) return std::nullopt;
      // The chi-square argument 2b·u/w follows from the beta ratio: b = 2e6 with u/w = 1e-6 gives
      // 4.
      return SommeQueueKhiDeuxNonCentree(2 * b * (u / w), 2 * a, lambda);
    }
    return superieure ? SommeQueueBetaNonCentree(u, w, a, b, lambda) : SommeInferieureBetaNonCentree(u, a, b, lambda);
  });
}

double QueueFNonCentree(double x, double nu1, double nu2, double lambda, double precision, bool superieure,
                        int16_t& err) {
  if (x != x) {
    double p = precision;
    const double F = RepartitionFNonCentree(x, nu1, nu2, lambda, p, err);
    // The complement is taken for a real probability; the failure value -1 must not become 2.
    return superieure && F >= 0 ? 1 - F : F;
  }
  if (!(x > 0)) return superieure ? 1 : 0;
  // Once nu1·x overflows, u would be infinity over infinity, so the end value is returned
  // directly.
  if (nu1 * x == HUGE_VAL) return superieure ? 0 : 1;
  const double s = nu1 * x + nu2;
  // u and w are formed as separate quotients. With nu1 = nu2 = 2 and x = 1e20, u rounds to 1 and 1
  // - u would be 0, whereas nu2 / s keeps 1e-20.
  return QueueBetaNonCentree(nu1 * x / s, nu2 / s, nu1 / 2, nu2 / 2, lambda, precision, superieure, err);
}

double RepartitionBetaDoublementNonCentree(double x, double a, double b, double lambda1, double lambda2,
                                           double precision, int16_t& err) {
  // No cut a little inside the ends: the tails below 1e-14 keep their digits.
  if (!(x > 0)) return 0;
  if (x >= 1) return 1;
  try {
    // The library routine is the one the F law uses, so x moves to the F scale and both shapes
    // double: x = 0.75 with a = b = 1.5 becomes y = 3 with 3 and 3 degrees of freedom.
    const double y = vb::Checked((x / (1 - x)) * Divide(b, a));
    return vb::Checked(Bibliotheque(15, err, y, 2 * a, 2 * b, lambda1, lambda2, PrecisionDoublementNonCentree(precision)));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

double RepartitionFDoublementNonCentree(double x, double nu1, double nu2, double lambda1, double lambda2,
                                        double precision, int16_t& err) {
  try {
    // x is already on the F scale and goes in unchanged; an exception gives -1 with err -1.
    return vb::Checked(Bibliotheque(15, err, x, nu1, nu2, lambda1, lambda2, PrecisionDoublementNonCentree(precision)));
  } catch (const std::exception&) {
    err = -1;
    return -1;
  }
}

namespace {

void MomentsBetaNonCentree(const ParametresMoments&, EtatMoments& L, const std::vector<double>&, int16_t&) {
  // Neither beta law with this row offers moments: the orders are marked as refused, while the
  // variance is set to 1.
  L.Ordres(statut_loi::Refus);
  L.variance = 1;
  L.gardeValeurs = true;
}

void MomentsFnc(const ParametresMoments& parametres, EtatMoments& L, const std::vector<double>&, int16_t&) {
  const double p1 = parametres.p1, p2 = parametres.p2, p5 = parametres.p5;
  const double n1 = p1, n2 = p2, l = p5;
  L.forme = FormeMoments::Brute;
  // The denominator's chi-square with n2 degrees of freedom: order k needs n2 > 2k.
  const int n = OrdresExistants(n2, 2, 3);
  // The orders are written from the lowest up and stop at the last one that exists: n2 = 5 allows
  // the first two, as 5 > 4 but not 6.
  if (n == 0) return;
  // Raw moments, each the product of a numerator moment and an inverse denominator moment: n1 = 4,
  // n2 = 10 and l = 2 give a mean of 1.25·1.5 = 1.875. Taking n2 as ratios near 1 keeps large
  // values from overflowing.
  L.Brut(1, vb::Divide(n2, n2 - 2) * vb::Divide(n1 + l, n1));
  if (n == 1) return;
  L.Brut(2, vb::Divide(n2, n2 - 4) * vb::Divide(1, n1) * vb::Divide(1, n1) *
                (2 * (n1 + 2) * l + l * l + (n1 + 2) * n1) * vb::Divide(n2, n2 - 2));
  if (n == 2) return;
  L.Brut(3, vb::Divide(n2, n2 - 6) * vb::Divide(n2, n2 - 4) *
                (l * l * l + 3 * l * l * (n1 + 4) + 3 * l * (n1 + 4) * (n1 + 2) + (n1 + 4) * (n1 + 2) * n1) *
                std::pow(vb::Divide(1, n1), 3) * vb::Divide(n2, n2 - 2));
}

double TirageFnc(TirageFamille& t) {
  // Fewer than 1 degree of freedom is refused for a noncentral numerator; with P5 = 0 the draw
  // goes ahead.
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double d = t.KhiDeuxReduit(t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
  return vb::Divide(n, d);
}

double TirageFdnc(TirageFamille& t) {
  // The same limit holds for each chi-square separately, P5 going with P[1] and P4 with P[2].
  t.RefuseSi((t.P[1] < 1 && t.P[5] != 0) || (t.P[2] < 1 && t.P[4] != 0));
  const double d = vb::Divide(t.NC(t.P[2], t.P[4]), t.P[2]);
  const double n = vb::Divide(t.NC(t.P[1], t.P[5]), t.P[1]);
  return vb::Divide(n, d);
}

double TirageBnc(TirageFamille& t) {
  t.RefuseSi(t.P[1] < 1 && t.P[5] != 0);
  const double g = t.G(t.P[2]);
  const double h = t.NH(t.P[1], t.P[5]);
  // A beta value is the share of the first gamma variable in the sum: h = 3 and g = 1 give 0.75.
  return vb::Divide(h, h + g);
}

double TirageBdnc(TirageFamille& t) {
  t.RefuseSi((t.P[1] < 1 && t.P[5] != 0) || (t.P[2] < 1 && t.P[4] != 0));
  const double g = t.NH(t.P[2], t.P[4]);
  const double h = t.NH(t.P[1], t.P[5]);
  return vb::Divide(h, h + g);
}

// The row reads the noncentral F approximation at twice the shapes.
void ApproximationBnc(double P1, double P2, double P3, double P4, double P5, double& A1, double& A2, double& A3,
                      double& var) {
  // A beta with shapes P1 and P2 corresponds to an F with 2·P1 and 2·P2 degrees of freedom, so the
  // parameters it yields describe the variable on the F scale, not on the beta scale.
  ApproximationDensite<CodeFnc, 0.01>(2 * P1, 2 * P2, P3, P4, P5, A1, A2, A3, var);
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesBetaNonCentrees() {
  // Built on the first call and kept for the life of the program, which is what lets the returned
  // span stay valid.
  static const Famille kFamilles[] = {
      {.code = CodeBnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // P4, which this law does not use as a parameter, acts as a switch: -1 together with
             // a noncentrality of 500 or more selects the moment approximation.
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return RepartitionApprochee(vb::Checked(vb::Divide(c.z, 1 - c.z) * vb::Divide(c.P2, c.P1)), "Fnc",
                                           2 * c.P1, 2 * c.P2, 0, 0, NonCentralite(c), 0.001, e);
             return QueueBetaNonCentree(c.z, 1 - c.z, c.P1, c.P2, NonCentralite(c), c.acc, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // The condition must match the one in the lower-tail row; otherwise the two tails of
             // one point would come from different methods and need not add up to 1.
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return Complement(RepartitionApprochee(vb::Checked(vb::Divide(c.z, 1 - c.z) * vb::Divide(c.P2, c.P1)),
                                                      "Fnc", 2 * c.P1, 2 * c.P2, 0, 0, NonCentralite(c), 0.001, e));
             // The upper tail is requested as such, not as 1 minus the lower one, so a very small
             // value keeps its digits.
             return QueueBetaNonCentree(c.z, 1 - c.z, c.P1, c.P2, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaNonCentree(v, c.P1, c.P2, NonCentralite(c), c.A1, c.A2, c.A3, e);
           },
       .approximation = ApproximationBnc,
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 0 && P2 > 0 && P5 >= 0; },
       .notation = [](ValeursNotation& v) { return "¤b'#(" + v.f[1] + "," + v.f[2] + ";" + v.f[5] + ")"; },
       .noms = {"Bêta - Non-centrée", "Beta - Noncentral"},
       .parametres = AvecCinquieme(kNomsBeta, kMotExcentricite),
       .moments = MomentsBetaNonCentree,
       .tirage = TirageBnc},
      {.code = CodeBdnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The noncentrality read through NonCentralite belongs to the first shape and P4 to
             // the second; here P4 is a true parameter, not a switch.
             return RepartitionBetaDoublementNonCentree(c.z, c.P1, c.P2, NonCentralite(c), c.P4, c.acc, e);
           },
       // 1 - V is the law with the shapes and the noncentralities exchanged.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBetaDoublementNonCentree(1 - c.z, c.P2, c.P1, c.P4, NonCentralite(c), c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBetaDoublementNonCentree(v, c.P1, c.P2, NonCentralite(c), c.P4, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       .arguments =
           [](double P1, double P2, double, double P4, double P5) { return P1 > 0 && P2 > 0 && P4 >= 0 && P5 >= 0; },
       .notation =
           [](ValeursNotation& v) {
             return "¤b\"#(" + v.f[1] + "," + v.f[2] + ";" + v.f[5] + "," + v.s[4] + ")";
           },
       .noms = {"Bêta - Doublement non-centrée", "Beta - Doubly noncentral"},
       .parametres = AvecCinquieme(kNomsBeta, kMotExcentricite),
       .moments = MomentsBetaNonCentree,
       .tirage = TirageBdnc,
       .lecture = LectureSecondNonCentre},
      {.code = CodeFnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             // The argument is already an F value, so unlike in the beta record neither z nor the
             // degrees of freedom are converted.
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return RepartitionApprochee(c.z, "Fnc", c.P1, c.P2, 0, 0, NonCentralite(c), 0.001, e);
             return QueueFNonCentree(c.z, c.P1, c.P2, NonCentralite(c), c.acc, false, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             if (c.P4 == -1 && NonCentralite(c) >= 500)
               return Complement(RepartitionApprochee(c.z, "Fnc", c.P1, c.P2, 0, 0, NonCentralite(c), 0.001, e));
             return QueueFNonCentree(c.z, c.P1, c.P2, NonCentralite(c), c.acc, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             double nu2 = c.P2;
             return DensiteFNonCentree(v, c.P1, nu2, NonCentralite(c), c.A1, c.A2, c.A3, e);
           },
       .approximation = ApproximationDensite<CodeFnc, 0.01>,
       .formeApproximation = {.secondDegre = 2},
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double P5) { return P1 > 0 && P2 > 0 && P5 >= 0; },
       .notation = [](ValeursNotation& v) { return "F@'#{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; },
       .noms = {"F - Non-centrée", "F - Noncentral "},
       .parametres = kNomsDegresExcentricite,
       .moments = MomentsFnc,
       .tirage = TirageFnc},
      {.code = CodeFdnc,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionFDoublementNonCentree(c.z, c.P1, c.P2, NonCentralite(c), c.P4, c.acc, e);
           },
       // 1/V is the law with the degrees of freedom and the noncentralities exchanged.
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             // At or below 0 the whole mass lies above, and returning here also keeps 1 / z from
             // dividing by zero.
             if (!(c.z > 0)) return 1.0;
             return RepartitionFDoublementNonCentree(1 / c.z, c.P2, c.P1, c.P4, NonCentralite(c), c.acc, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteFDoublementNonCentree(v, c.P1, c.P2, NonCentralite(c), c.P4, e);
           },
       .borneInf = BorneInfDemiDroite,
       .borneSup = BorneSupDemiDroite,
       .arguments =
           [](double P1, double P2, double, double P4, double P5) { return P1 > 0 && P2 > 0 && P4 >= 0 && P5 >= 0; },
       .notation =
           [](ValeursNotation& v) {
             return "F@\"#{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + "," + v.s[4] + ")";
           },
       .noms = {"F - Doublement non-centrée", "F - Doubly noncentral "},
       .parametres = kNomsDegresExcentricite,
       .moments = SansMoments,
       .tirage = TirageFdnc,
       .lecture = LectureSecondNonCentre},
  };
  return kFamilles;
}
