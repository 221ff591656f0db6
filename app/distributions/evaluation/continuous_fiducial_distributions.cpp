#include "app/distributions/evaluation/continuous_fiducial_distributions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/family_rows.h"
#include "app/distributions/codes/notation_values.h"
#include "app/distributions/codes/parameter_boxes.h"
#include "app/distributions/codes/record_lists.h"
#include "app/distributions/families/binomial.h"
#include "app/distributions/families/hypergeometric.h"
#include "app/distributions/families/moment_rows.h"
#include "app/distributions/families/negative_binomial.h"
#include "app/distributions/families/poisson.h"
#include "app/distributions/special/rounding.h"
#include "app/distributions/special/trapped_evaluation.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// ⌊x⌋ as a 32-bit integer: beyond its range an overflow.
double Plancher(double x) { return vb::CLng(std::floor(x)); }

// The discrete F at k = ⌊x⌋ plus the fraction x - k of P(k + 1).
template <class Repartition, class Probabilite>
double Continue(double x, Repartition F, Probabilite P) {
  const double k = Plancher(x);
  return F(k) + (x - k) * P(k + 1.0);
}

// The inner routines' failures: mixed into the sum as -1 they would give a
// value below 0 with a clear flag, so they fail the form.
double SansEchec(double F, int16_t own) {
  if (own != 0) vb::Raise(vb::err::InvalidArgument);
  return F;
}

// The continuous form of a counting law, its F or, when superieure, its upper
// tail P(X > k + 1) + (k + 1 - x)·P(k + 1), every term positive where 1 - F
// would round a small tail away. queue(k, e) is the law's F or its upper
// tail at a whole k, P(k, e) its probability; their failures fail the form.
template <class Queue, class Probabilite>
double FormeContinue(double x, bool superieure, Queue queue, Probabilite P, int16_t& err) {
  return SousPiege(err, -1, -1.0, [&] {
    int16_t own = 0;
    const double k = Plancher(x);
    const double v = superieure ? queue(k + 1.0, own) + (k + 1.0 - x) * P(k + 1.0, own)
                                : queue(k, own) + (x - k) * P(k + 1.0, own);
    return SansEchec(v, own);
  });
}

double SansEchec(double v) {
  if (v == -1.0) vb::Raise(vb::err::InvalidArgument);
  return v;
}

}  // namespace

namespace {

double QueuePoissonContinue(double x, double lambda, bool superieure, int16_t& err) {
  if (x < -1.0) return superieure ? 1.0 : 0.0;
  return FormeContinue(
      x, superieure,
      [&](double k, int16_t& e) {
        return superieure ? ComplementPoisson(k, lambda, e) : RepartitionPoisson(k, lambda, e);
      },
      [&](double k, int16_t& e) { return DensitePoisson(k, lambda, e); }, err);
}

double QueueBinomialeNegativeContinue(double x, double p, double s, bool superieure, int16_t& err) {
  if (x < -1.0) return superieure ? 1.0 : 0.0;
  return FormeContinue(
      x, superieure,
      [&](double k, int16_t& e) {
        return superieure ? ComplementBinomialeNegative(k, 1.0 - p, s, e) : RepartitionBinomialeNegative(k, p, s, e);
      },
      [&](double k, int16_t& e) { return DensiteBinomialeNegative(k, p, s, e); }, err);
}

double QueueBinomialeContinue(double x, double p, int32_t n, bool superieure, int16_t& err) {
  if (x < -1.0) return superieure ? 1.0 : 0.0;
  if (x >= n) return superieure ? 0.0 : 1.0;
  return FormeContinue(
      x, superieure,
      [&](double k, int16_t& e) {
        return superieure ? ComplementBinomiale(k, p, n, e) : RepartitionBinomiale(k, p, n, e);
      },
      [&](double k, int16_t& e) { return DensiteBinomiale(k, p, n, e); }, err);
}

}  // namespace

double RepartitionPoissonContinue(double x, double lambda, int16_t& err) {
  return QueuePoissonContinue(x, lambda, false, err);
}

double RepartitionBinomialeNegativeContinue(double x, double p, double s, int16_t& err) {
  return QueueBinomialeNegativeContinue(x, p, s, false, err);
}

double RepartitionBinomialeContinue(double x, double p, int32_t n, int16_t& err) {
  return QueueBinomialeContinue(x, p, n, false, err);
}

namespace {

// The continuous form of the noncentral hypergeometric law, its F or, when
// superieure, its upper tail from the law's own upper sums, as FormeContinue.
double QueueHypergeometriqueContinue(double x, double N, double r, double s, double odds, bool superieure,
                                     int16_t& err) {
  if (x < -1.0) return superieure ? 1.0 : 0.0;
  if (x >= r) return superieure ? 0.0 : 1.0;
  // Fractional counts put the terms of the two tails on two lattices; the
  // central law's complement takes a fractional count of marked units (s).
  const bool entiers = N == std::floor(N) && r == std::floor(r) && s == std::floor(s);
  if (superieure && !entiers && !(odds == 1.0 && N == std::floor(N) && r == std::floor(r)))
    return Complement(QueueHypergeometriqueContinue(x, N, r, s, odds, false, err));
  return SousPiege(err, -1, -1.0, [&] {
    const double lo = std::max(0.0, r + s - N), hi = std::min(r, s);
    const double k = Plancher(x);
    // Outside the support the noncentral probability is -1 (no value): mixed
    // in, F would go below 0 under the support and fall from 1 above it.
    const double P = k + 1.0 < lo || k + 1.0 > hi
                         ? 0.0
                         : SansEchec(DensiteHypergeometriqueNonCentree(k + 1.0, N, r, s, odds, err));
    // At a fractional s the probability at k + 1 need not be F's step there:
    // the complement at k itself, less the fraction.
    if (superieure && !entiers)
      return SansEchec(ComplementHypergeometriqueNonCentree(k, N, r, s, odds, err)) - (x - k) * P;
    if (superieure)
      return SansEchec(ComplementHypergeometriqueNonCentree(k + 1.0, N, r, s, odds, err)) + (k + 1.0 - x) * P;
    return SansEchec(RepartitionHypergeometriqueNonCentree(k, N, r, s, odds, err)) + (x - k) * P;
  });
}

}  // namespace

double RepartitionHypergeometriqueContinue(double x, double N, double r, double s, double odds, int16_t& err) {
  return QueueHypergeometriqueContinue(x, N, r, s, odds, false, err);
}

namespace {

// P(X > x): 1 - F where F is at most ½, else the upper sums, which keep a
// small tail's digits (summed whole, a tail near 1 lost a few ulps).
double ComplementHypergeometriqueContinue(double x, double N, double r, double s, double odds, int16_t& err) {
  return ComplementDirect(RepartitionHypergeometriqueContinue(x, N, r, s, odds, err),
                          [&] { return QueueHypergeometriqueContinue(x, N, r, s, odds, true, err); });
}

}  // namespace

// At x = 0 the continuous Poisson of mean 0 fails where its limit is
// known: no mass at 0 once n - c > 0 (the search under a negative scale
// stopped there).
double RepartitionPoissonFiduciaire(double x, double n, double c, int16_t& err) {
  if (x < 0.0 || (x == 0.0 && n - c > 0)) return 0.0;
  return SousPiege(err, -1, -1.0, [&] {
    return ComplementDirect(RepartitionPoissonContinue(n - c, x, err),
                            [&] { return QueuePoissonContinue(n - c, x, true, err); });
  });
}

double RepartitionBinomialeNegativeFiduciaire(double x, double a, double b, double c, int16_t& err) {
  if (x < 0.0) return 0.0;
  // A probability: its whole law lies at or below 1.
  if (x >= 1.0) return 1.0;
  return SousPiege(err, -1, -1.0, [&] { return RepartitionBinomialeNegativeContinue(b - c, x, a, err); });
}

double RepartitionBinomialeFiduciaire(double x, double n, double r, double s, int16_t& err) {
  if (x < 0.0 || (x < 1e-14 && n == 0.0)) return 0.0;
  if (x > 1.0 || (x > 0.99999999999999 && r == 0.0)) return 1.0;
  const int32_t N = vb::CLng(n + r);
  return ComplementDirect(RepartitionBinomialeContinue(n - s, x, N, err),
                          [&] { return QueueBinomialeContinue(n - s, x, N, true, err); });
}

double RepartitionHypergeometriqueFiduciaire(double x, double N, double r, double s, double c, int16_t& err) {
  if (x < 1e-14) return 0.0;
  if (x >= N - c + 1.0) return 1.0;
  // Its lower tail is the continuous form's upper tail, taken directly.
  return SousPiege(err, -1, -1.0, [&] {
    return ComplementDirect(RepartitionHypergeometriqueContinue(s - c, N, r, x, 1.0, err),
                            [&] { return QueueHypergeometriqueContinue(s - c, N, r, x, 1.0, true, err); });
  });
}

double RepartitionHypergeometriqueNonCentreeFiduciaire(double x, double a, double b, double c, double d, double e,
                                                       int16_t& err) {
  if (x <= 0.0 || (x < 1e-14 && a == 0.0)) return 0.0;
  if (x >= 1e100) return 1.0;
  // Its lower tail is the continuous form's upper tail, summed directly.
  return SousPiege(err, -1, -1.0, [&] {
    return ComplementDirect(RepartitionHypergeometriqueContinue(a - e, c + d, a + b, c, x, err),
                            [&] { return QueueHypergeometriqueContinue(a - e, c + d, a + b, c, x, true, err); });
  });
}

// The densities of the fiducial forms, as difference quotients.
namespace {

template <class Repartition>
double Quotient(double x, bool arriereEnUn, int16_t& err, Repartition F) {
  return SousPiege(err, -1, -1.0, [&] {
    double h = 1e-7, u = x - 1e-7, v = x + 1e-7;
    if (std::fabs(x) < 1e-14) {
      u = x + 5e-8;
      h = 2.5e-8;
    }
    if (arriereEnUn && std::fabs(x - 1.0) < 1e-14) {
      v = x - h / 2.0;
      h = h / 4.0;
    }
    const double Fu = F(u);
    return (F(v) - Fu) * 0.5 / h;
  });
}

}  // namespace

double DensitePoissonFiduciaire(double x, double n, double c, int16_t& err) {
  if (x < 0.0) return -1.0;
  return Quotient(x, true, err, [&](double t) { return RepartitionPoissonFiduciaire(t, n, c, err); });
}

double DensiteBinomialeNegativeFiduciaire(double x, double a, double b, double c, int16_t& err) {
  if (x < 0.0) return -1.0;
  return Quotient(x, true, err, [&](double t) { return RepartitionBinomialeNegativeFiduciaire(t, a, b, c, err); });
}

double DensiteBinomialeFiduciaire(double x, double n, double r, double s, int16_t& err) {
  if (x < 0.0 || x > 1.0) return -1.0;
  return Quotient(x, true, err, [&](double t) { return RepartitionBinomialeFiduciaire(t, n, r, s, err); });
}

double DensiteHypergeometriqueFiduciaire(double x, double N, double r, double s, double c, int16_t& err) {
  if (x < 0.0 || x >= 1e100) return -1.0;
  return Quotient(x, false, err, [&](double t) { return RepartitionHypergeometriqueFiduciaire(t, N, r, s, c, err); });
}

double DensiteHypergeometriqueNonCentreeFiduciaire(double x, double a, double b, double c, double d, double e,
                                                   int16_t& err) {
  if (x < 0.0 || x >= 1e100) return -1.0;
  return Quotient(x, false, err,
                  [&](double t) { return RepartitionHypergeometriqueNonCentreeFiduciaire(t, a, b, c, d, e, err); });
}

namespace {

// The upper tails, computed directly: the continuous counting laws from the
// counting laws' own complements, the fiducial laws as the continuous F they
// complement.
double ComplementPoissonFiduciaire(double x, double n, double c, int16_t& err) {
  if (x < 0.0 || (x == 0.0 && n - c > 0)) return 1.0;
  return RepartitionPoissonContinue(n - c, x, err);
}

double ComplementBinomialeNegativeFiduciaire(double x, double a, double b, double c, int16_t& err) {
  if (x < 0.0) return 1.0;
  if (x >= 1.0) return 0.0;
  return QueueBinomialeNegativeContinue(b - c, x, a, true, err);
}

double ComplementBinomialeFiduciaire(double x, double n, double r, double s, int16_t& err) {
  if (x < 0.0 || (x < 1e-14 && n == 0.0)) return 1.0;
  if (x > 1.0 || (x > 0.99999999999999 && r == 0.0)) return 0.0;
  return RepartitionBinomialeContinue(n - s, x, vb::CLng(n + r), err);
}

double ComplementHypergeometriqueFiduciaire(double x, double N, double r, double s, double c, int16_t& err) {
  if (x < 1e-14) return 1.0;
  if (x >= N - c + 1.0) return 0.0;
  return RepartitionHypergeometriqueContinue(s - c, N, r, x, 1.0, err);
}

double ComplementHypergeometriqueNonCentreeFiduciaire(double x, double a, double b, double c, double d, double e,
                                                      int16_t& err) {
  if (x <= 0.0 || (x < 1e-14 && a == 0.0)) return 1.0;
  if (x >= 1e100) return 0.0;
  return RepartitionHypergeometriqueContinue(a - e, c + d, a + b, c, x, err);
}

// The supports of the continuous and fiducial counting laws, carried by the
// location and the scale of the component.
void BorneInfComptageContinu(const ComposanteBorne& r) {
  if (r.s > 0) r.v(r.pos - 1);
  else r.fixe(vb::Checked(std::min(*r.B, r.pos - 1 + r.s) * r.b));
}

void BorneInfHypergeometriqueFiduciaire(const ComposanteBorne& r) {
  if (r.s > 0) r.v(std::floor(r.c - r.e) + r.pos);
  else r.fixe(vb::Checked(std::min(*r.B, r.pos - 1 + r.s) * (std::floor(r.a - r.c + r.e) + 1)));
}

// The continuous form of the count runs from one below its lowest value to
// its highest, X = pos + s·V; a negative scale takes each end from the other
// (the ends were those of the count itself, unscaled, or [-1, 0] under a
// scale of -1, where the search found no bracket).
void BorneInfHypergeometriqueContinue(const ComposanteBorne& r) {
  if (r.s > 0) {
    const double t = r.c != r.a ? std::min(*r.B, std::max(0.0, r.b - r.a + r.c)) : 0;
    r.fixe(vb::Checked((t - 1) * r.s) + r.pos);
  } else {
    r.v(vb::Checked((r.c != 0 && r.c != r.a ? std::min(r.b, r.c) : r.b) * r.s) + r.pos);
  }
}

void BorneSupHypergeometriqueFiduciaire(const ComposanteBorne& r) {
  r.v(r.s > 0 ? vb::Checked(std::floor(r.a - r.c + r.e) * r.s) + r.pos + 1 : r.pos - std::floor(r.c + r.e - 1));
}

// The fiducial law of the marked count M of a population of N (P1) when s
// (P3) of r (P2) drawn are marked reaches 1 at N - r + s - c + 1; N - s + c + 1
// lies below that once s passes half the sample, and below the lower bound
// s - c once s passes half the population, where the search would find no
// bracket: the larger of the two.
void BorneSupHypergeometriqueFiduciaireMarques(const ComposanteBorne& r) {
  BorneSupHypergeometriqueFiduciaire(r);
  if (r.s > 0) r.v(vb::Checked(std::floor(r.a - r.b + r.c - r.e) * r.s) + r.pos + 1);
}

void BorneSupHypergeometriqueContinue(const ComposanteBorne& r) {
  if (r.s > 0) {
    const double t = r.c != 0 && r.c != r.a ? std::max(*r.B, std::min(r.b, r.c)) : r.b;
    r.fixe(t * r.s + r.pos);
  } else {
    r.v(vb::Checked(((r.c != r.a ? std::max(0.0, r.b - r.a + r.c) : 0) - 1) * r.s) + r.pos);
  }
}

void MomentsBinNegC(const ParametresMoments& p, EtatMoments& L, const std::vector<double>& d, int16_t& r) {
  MomentsBinomialeNegative(CodeBinNegC, p, L, d, r);
}

// The explorer's boxes: the weight of the shift (the third value, or the
// second) is a probability; the hypergeometric ones read it from a box of
// their own.
int LectureTroisiemePoids(BoitesLoi& b) {
  BorneBoite01(b.v[3], b.Param[3]);
  return 0;
}
int LectureDeuxiemePoids(BoitesLoi& b) {
  BorneBoite01(b.v[2], b.Param[2]);
  return 0;
}
int LecturePoidsHypergeometrique(BoitesLoi& b) {
  b.v[4] = LitNombre(b.Param[4]);
  BorneBoite01(b.v[4], b.Param[4]);
  return 0;
}
int LecturePoidsHypergeometriqueNonCentree(BoitesLoi& b) {
  b.v[5] = LitNombre(b.Param[6]);
  BorneBoite01(b.v[5], b.Param[6]);
  return 0;
}

}  // namespace

// The records of the laws of this file.
std::span<const Famille> FamillesContinuesFiduciaires() {
  static const Famille kFamilles[] = {
      {.code = CodeBinC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeContinue(c.z, c.P1, vb::CLng(c.P2), e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueBinomialeContinue(c.z, c.P1, vb::CLng(c.P2), true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBinomialeContinue(v, c.P1, c.P2, e);
           },
       .borneInf = BorneInfComptageContinu,
       .borneSup = [](const ComposanteBorne& r) { r.v(r.s > 0 ? vb::Checked(r.s * r.b) + r.pos : r.pos - 1); },
       .arguments =
           [](double P1, double P2, double, double, double) {
             return ProbabiliteAdmise(P1) && P2 >= 0 && NombreEntier(P2);
           },
       .notation = [](ValeursNotation& v) { return "Bin-C#(" + v.f[1] + ";" + v.s[2] + ")"; },
       .noms = {"Binomiale - Continue", "Binomial - Continuous"},
       .parametres = {.boites = {kNomPhi, {2, "n"}}},
       .moments = MomentsBinomiale},
      {.code = CodeBinCF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeFiduciaire(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomialeFiduciaire(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBinomialeFiduciaire(v, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .nonNegative = NonNegativeToujours,
       // Counts of successes and failures; the shift of the count is a
       // weight: outside [0, 1] F leaves [0, 1] at an end of the support.
       .arguments =
           [](double P1, double P2, double P3, double, double) { return P1 >= 0 && P2 >= 0 && ProbabiliteAdmise(P3); },
       .notation = [](ValeursNotation& v) { return "Bin-F#(" + v.s[1] + "," + v.s[2] + ";" + v.f[3] + ")"; },
       .noms = {"Binomiale - Fiduciaire", "Binomial - Fiducial"},
       .parametres = {.boites = {{1, "a"}, {2, "b"}, {3, "u"}}},
       .lecture = LectureTroisiemePoids},
      {.code = CodeBinNegC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeContinue(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueueBinomialeNegativeContinue(c.z, c.P1, c.P2, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBinomialeNegativeContinue(v, c.P1, c.P2, e);
           },
       .borneInf = BorneInfComptageContinu,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double P2, double, double, double) { return P1 > 0 && P1 <= 1 && P2 > 0; },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().binNegCourt) + "C#(" + v.f[1] + ";" + v.s[2] + ")";
           },
       .noms = {"Binomiale - Négative - Continue", "Binomial - Negative - Continuous"},
       .parametres = {.boites = {kNomPhi, {2, "s"}}},
       .moments = MomentsBinNegC},
      {.code = CodeBinNegF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionBinomialeNegativeFiduciaire(c.z, c.P1, c.P2, c.P3, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementBinomialeNegativeFiduciaire(c.z, c.P1, c.P2, c.P3, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteBinomialeNegativeFiduciaire(v, c.P1, c.P2, c.P3, e);
           },
       .borneInf = BorneInfUnite,
       .borneSup = BorneSupUnite,
       .arguments =
           [](double P1, double P2, double P3, double, double) { return P1 > 0 && P2 >= 0 && ProbabiliteAdmise(P3); },
       .notation =
           [](ValeursNotation& v) {
             return std::string(MotsDeNotation().binNegCourt) + "F#(" + v.s[1] + "," + v.s[2] + ";" + v.f[3] + ")";
           },
       .noms = {"Binomiale - Négative - Fiduciaire", "Binomial - Negative - Fiducial"},
       .parametres = {.boites = {{1, "a"}, {2, "b"}, {3, "u"}}},
       .lecture = LectureTroisiemePoids},
      {.code = CodePoiC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPoissonContinue(c.z, c.P1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return QueuePoissonContinue(c.z, c.P1, true, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePoissonContinue(v, c.P1, e);
           },
       .borneInf = BorneInfComptageContinu,
       .borneSup = BorneSupInfinie,
       .arguments = [](double P1, double, double, double, double) { return P1 >= 0; },
       .notation = [](ValeursNotation& v) { return "Poi-C#(" + v.s[1] + ")"; },
       .noms = {.anglais = "Poisson - Continuous", .commun = "Poisson - Continue"},
       .moments = MomentsPoisson},
      {.code = CodePoiCF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionPoissonFiduciaire(c.z, c.P1, c.P2, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementPoissonFiduciaire(c.z, c.P1, c.P2, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensitePoissonFiduciaire(v, c.P1, c.P2, e);
           },
       // [0, +inf): under a negative scale the half-line's rules, where the unit
       // interval's put the support at [pos + s, +inf) and the quantiles of the
       // upper tail at that end (-1 under the scale -1, its tail 0.95).
       .borneInf =
           [](const ComposanteBorne& r) {
             if (r.s > 0) BorneInfUnite(r);
             else BorneInfDemiDroite(r);
           },
       .borneSup = BorneSupDemiDroite,
       .nonNegative = NonNegativeToujours,
       .arguments = [](double P1, double P2, double, double, double) { return P1 >= 0 && ProbabiliteAdmise(P2); },
       .notation = [](ValeursNotation& v) { return "Poi-CF#(" + v.s[1] + "," + v.f[2] + ")"; },
       .noms = {.anglais = "Poisson - Fiducial", .commun = "Poisson - Fiduciaire"},
       .parametres = {.boites = {{1, "a"}, {2, "u"}}},
       .lecture = LectureDeuxiemePoids},
      {.code = CodeHGC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueContinue(c.z, c.P1, c.P2, c.P3, 1, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueContinue(c.z, c.P1, c.P2, c.P3, 1, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteHypergeometriqueContinue(v, c.P1, c.P2, c.P3, 1, e);
           },
       .borneInf = BorneInfHypergeometriqueContinue,
       .borneSup = BorneSupHypergeometriqueContinue,
       .arguments =
           [](double P1, double P2, double P3, double, double) { return P2 >= 0 && P2 <= P1 && P3 >= 0 && P3 <= P1; },
       .notation = [](ValeursNotation& v) { return "Hyp-C#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + ")"; },
       .noms = {"Hypergéométrique - Continue", "Hypergeometric - Continuous"},
       .parametres = {.boites = {{1, "N"}, {2, "n"}, {3, "M"}}, .premiers = Partout("n<N   M<N")}},
      {.code = CodeHGF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueFiduciaire(c.z, c.P1, c.P2, c.P3, c.P4, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueFiduciaire(c.z, c.P1, c.P2, c.P3, c.P4, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteHypergeometriqueFiduciaire(v, c.P1, c.P2, c.P3, c.P4, e);
           },
       .borneInf = BorneInfHypergeometriqueFiduciaire,
       .borneSup = BorneSupHypergeometriqueFiduciaireMarques,
       .nonNegative = NonNegativeToujours,
       .notation = [](ValeursNotation& v) { return "Hyp-F#(" + v.s[1] + "," + v.s[2] + ";" + v.f[3] + ")"; },
       .noms = {"Hypergéométrique - Fiduciaire", "Hypergeometric - Fiducial"},
       .parametres = {.boites = {{1, "N"}, {2, "n"}, {3, "a"}, {4, "u"}}},
       .lecture = LecturePoidsHypergeometrique},
      {.code = CodeHGncC,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueContinue(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueContinue(c.z, c.P1, c.P2, c.P3, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteHypergeometriqueContinue(v, c.P1, c.P2, c.P3, c.P5, e);
           },
       .borneInf = BorneInfHypergeometriqueContinue,
       .borneSup = BorneSupHypergeometriqueContinue,
       .arguments =
           [](double P1, double P2, double P3, double, double P5) {
             return P2 >= 0 && P2 <= P1 && P3 >= 0 && P3 <= P1 && P5 >= 0;
           },
       .notation =
           [](ValeursNotation& v) {
             return "Hyp-nc-C#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + " | " + v.f[5] + ")";
           },
       .noms = {"Hypergéométrique - Non-centrée continue", "Hypergeometric - Noncentral continuous"},
       .parametres = {.boites = {{1, "N"}, {2, "n"}, {3, "M"}}, .premiers = Partout("n<N   M<N"),
                      .cinquieme = Partout("rho")}},
      {.code = CodeHGncF,
       .repartition =
           [](ComposanteRepartition& c, int16_t& e) {
             return RepartitionHypergeometriqueNonCentreeFiduciaire(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e);
           },
       .complement =
           [](ComposanteRepartition& c, int16_t& e) {
             return ComplementHypergeometriqueNonCentreeFiduciaire(c.z, c.P1, c.P2, c.P3, c.P4, c.P5, e);
           },
       .densite =
           [](ComposanteDensite& c, double v, int16_t& e) {
             return DensiteHypergeometriqueNonCentreeFiduciaire(v, c.P1, c.P2, c.P3, c.P4, c.P5, e);
           },
       .borneInf = BorneInfHypergeometriqueFiduciaire,
       .borneSup = BorneSupHypergeometriqueFiduciaire,
       .nonNegative = NonNegativeToujours,
       .notation =
           [](ValeursNotation& v) {
             return "Hyp-nc-F#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + "," + v.s[4] + " | " + v.s[5] + ")";
           },
       .noms = {"Hypergéométrique - Non-centrée fiduciaire", "Hypergeometric - Noncentral fiducial"},
       .parametres = {.boites = {{6, "u"}}, .premiers = Partout("a1  a2"), .seconds = Partout("n1>=a1 n2>=a2")},
       .lecture = LecturePoidsHypergeometriqueNonCentree},
  };
  return kFamilles;
}
