// Helpers that the records of several families share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/distributions/codes/family_record.h"
#include "app/platform/runtime/checked_math.h"

// The accuracy of the densities summed by series, and the degrees of freedom
// that stand for infinity.
inline constexpr double kPrecisionDensite = 1e-5;
inline constexpr double kInfiniDegres = 1e100;

// The pieces of the laws' domains: a probability, and a count or a number of
// degrees of freedom that must be whole.
inline bool ProbabiliteAdmise(double p) { return p >= 0 && p <= 1; }
inline bool NombreEntier(double x) { return std::isfinite(x) && x == std::floor(x); }

// A private flag for the routines that report into one of their own: a
// failure there ends the pass as their failure value -1 does, where the value
// beside it (a series' sum short of its accuracy) would pass for a result.
template <class F>
double SansDrapeau(F&& f) {
  int16_t prive = 0;
  const double v = f(prive);
  return prive == -1 ? -1 : v;
}

// The mean of two calls; the second call's failure leaves 0 (which then ends
// the pass through the flag), a failure value of the first is kept as such.
inline double Moyenne(double a, double b, int16_t& err) {
  if (err == -1) return 0;
  if (a < 0 || b < 0) return -1;
  return (a + b) / 2;
}

// A law at two shapes, its F or its complement.
using LoiDeuxFormes = double (*)(double x, double a, double b, int16_t& err);
// The mean of a law at two pairs of shapes (the laws halfway between two
// posteriors), by Moyenne: its F from the F rows, its upper tail from the
// complements.
inline double MoyenneDeuxFormes(LoiDeuxFormes loi, double x, double a1, double b1, double a2, double b2,
                                int16_t& err) {
  const double a = loi(x, a1, b1, err);
  if (err == -1) return a;
  return Moyenne(a, loi(x, a2, b2, err), err);
}

// The closed-form quantiles below this probability in either tail, where
// 1 - p keeps too few digits, take their forms of the small tail.
inline constexpr double kQueueQuantile = 1e-3;
inline bool EnQueue(double p, double pc) { return p < kQueueQuantile || pc < kQueueQuantile; }
// ln(1 - p) and ln p of a closed-form quantile, from pc = 1 - p or from p
// where that one is the small tail.
inline double LnComplement(double p, double pc) {
  return p < kQueueQuantile ? vb::Checked(std::log1p(-p)) : vb::Log(pc);
}
inline double LnProbabilite(double p, double pc) {
  return pc < kQueueQuantile ? vb::Checked(std::log1p(-pc)) : vb::Log(p);
}
// p^(-1/b) - 1, without cancelling near p = 1.
inline double PuissanceMoinsUn(double p, double pc, double b) {
  if (pc >= kQueueQuantile) return vb::Power(p, vb::Divide(-1.0, b)) - 1;
  return vb::Checked(std::expm1(vb::Divide(-vb::Checked(std::log1p(-pc)), b)));
}

// The sign rule of the laws that take no negative value at any parameter.
inline bool NonNegativeToujours(double, double) { return true; }

// The density rows of the codes without a density of their own: the curve
// fails, stays at 0, or has no ordinate at any point.
inline double DensiteEchec(ComposanteDensite&, double, int16_t& e) {
  e = -1;
  return -1;
}
inline double DensiteZero(ComposanteDensite&, double, int16_t&) { return 0; }
inline double DensiteSansOrdonnee(ComposanteDensite&, double, int16_t&) { return -1; }

// The density of g(V) from that of V: a failure value stays -1.
inline double Facteur(double f, double facteur) { return f < 0 ? f : vb::Checked(f * facteur); }

// The routines whose failures the curve does not stop on report into a flag
// of their own; a 22 of the Bessel laws still marks the curve (marque).
template <class F>
double DrapeauPrive(ComposanteDensite& c, bool marque, F&& f) {
  int16_t prive = 0;
  const double d = f(prive);
  if (marque && prive == 22) c.nonConvergence = true;
  return d;
}

// The rules of the support that laws of several families share. ComposanteBorne::v
// takes the minimum in the lower pass and the maximum in the upper one, so a
// rule written with v serves both bounds.
inline void BorneZero(const ComposanteBorne& r) { r.v(0); }
inline void BorneUn(const ComposanteBorne& r) { r.v(1); }
inline void BorneParametreB(const ComposanteBorne& r) { r.v(r.b); }
inline void BorneInfFixeeZero(const ComposanteBorne& r) { r.fixe(0); }
inline void BorneSupFixeeUn(const ComposanteBorne& r) { r.fixe(1); }
inline void BorneInfInfinie(const ComposanteBorne& r) { r.fixe(-kBorneInfinie); }
inline void BorneSupInfinie(const ComposanteBorne& r) { r.fixe(kBorneInfinie); }

// The ends lo and hi of the standard law carried by the location and the
// scale, which a negative scale exchanges; an infinite end stays infinite.
inline void BorneAffine(const ComposanteBorne& r, double lo, double hi) {
  const double e = (r.s > 0) == r.inferieure ? lo : hi;
  if (std::fabs(e) >= kBorneInfinie) r.fixe(r.inferieure ? -kBorneInfinie : kBorneInfinie);
  else r.v(r.pos + r.s * e);
}
// [-1, 1], (-inf, 1] and [-1, +inf) so carried.
inline void BorneMoinsUnUn(const ComposanteBorne& r) { BorneAffine(r, -1, 1); }
inline void BorneJusquAUn(const ComposanteBorne& r) { BorneAffine(r, -kBorneInfinie, 1); }
inline void BorneDepuisMoinsUn(const ComposanteBorne& r) { BorneAffine(r, -1, kBorneInfinie); }

// [pos, +inf) for a positive scale, (-inf, pos] for a negative one.
inline void BorneInfDemiDroite(const ComposanteBorne& r) {
  if (r.s > 0) r.v(r.pos);
  else r.fixe(-kBorneInfinie);
}
inline void BorneSupDemiDroite(const ComposanteBorne& r) {
  if (r.s > 0) r.fixe(kBorneInfinie);
  else r.v(r.pos);
}

// [0, 1] carried by the location and the scale; the lower pass first caps its
// bound at 1.
inline void BorneInfUnite(const ComposanteBorne& r) {
  *r.B = std::min(*r.B, 1.0);
  r.v(r.s > 0 ? r.pos : r.pos + r.s);
}
inline void BorneSupUnite(const ComposanteBorne& r) { r.v(r.s > 0 ? r.pos + r.s : r.pos); }

// [pos - s, pos + s] without noncentrality; with it the whole line, except
// that the lower pass of a folded law (mode -1) leaves its bound as it is.
inline void BorneInfSelonNonCentre(const ComposanteBorne& r) {
  if (r.n == 0) r.v(r.pos - r.s);
  else if (r.mode != -1) r.fixe(-kBorneInfinie);
}
inline void BorneSupSelonNonCentre(const ComposanteBorne& r) {
  if (r.n != 0) r.fixe(kBorneInfinie);
  else r.v(r.pos + r.s);
}

// The hypergeometric counts, from max(0, P2 - P1 + P3) to min(P2, P3).
inline void BorneInfHypergeometrique(const ComposanteBorne& r) {
  if (r.c != r.a) r.v(std::max(0.0, r.b - r.a + r.c));
  else r.fixe(0);
}
inline void BorneSupHypergeometrique(const ComposanteBorne& r) {
  if (r.c != 0 && r.c != r.a) r.v(std::min(r.b, r.c));
  else r.fixe(r.b);
}
