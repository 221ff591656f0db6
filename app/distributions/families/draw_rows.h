// What a law's draw row works on: the component's parameters, the caller's
// seed, the draw's status, and the deviates drawn on them. Every deviate of a row is
// drawn into its own named variable, in the order of the row: the order of
// evaluation of an expression's operands is not fixed in C++, and with one
// shared generator the order decides the values. Also the randomised fiducial
// binomial draw that several records share.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "app/distributions/codes/law_result.h"
#include "app/distributions/special/random_generator.h"
#include "app/distributions/families/random_variates.h"
#include "app/platform/runtime/checked_math.h"

// The code or its parameter values have no draw (flag -2, no value).
struct TirageRefuse : std::runtime_error {
  TirageRefuse() : std::runtime_error("refused") {}
};
// An acceptance loop that gave up (value -1, flag -1).
struct TirageAbandonne : std::runtime_error {
  TirageAbandonne() : std::runtime_error("gave up") {}
};

// The deviates of one draw, all on the caller's seed. The status is the
// flag that the last distribution function to write it left, or a deviate's
// failure.
struct TirageFamille {
  double (&P)[8];
  const std::vector<double>& param1;
  int32_t& seed;
  int16_t err = statut_loi::Succes;

  double U() { return TireUniforme(seed); }
  double Z() { return TireNormale(seed); }
  // A failed deviate's flag stays: a later deviate's success must not pass
  // the failure's -1 off as a value.
  double G(double a) {
    const ResultatLoi g = TireGamma(a, seed);
    err = StatutCommun(err, g.statut);
    return g.valeur;
  }
  double B(double p, double q) { return TireBetaIntervalle(0, 1, p, q, seed, err); }
  // Noncentral chi-square; the families refuse v < 1 with L != 0 beforehand.
  double NC(double v, double L) {
    if (L == 0) return 2 * G(v / 2);
    const double S = v > 1 ? 2 * G((v - 1) / 2) : 0;
    const double z = Z();
    const double e = vb::Sqr(L) + z;
    return e * e + S;
  }
  // Half noncentral chi-square of the beta forms.
  double NH(double a, double L) {
    if (L == 0) return G(a);
    const double g = G(a - 0.5);
    const double z = Z();
    const double e = vb::Sqr(L) + z;
    return g + e * e / 2;
  }
  // sqrt(G(v/2)/(v/2)), the chi divided by its degrees of freedom.
  double RacineKhiReduit(double v) {
    const double g = G(v / 2);
    return vb::Sqr(vb::Divide(g, v / 2));
  }
  // 2 G(v/2)/v, the chi-square divided by its degrees of freedom.
  double KhiDeuxReduit(double v) {
    const double g = G(v / 2);
    return vb::Divide(2 * g, v);
  }
  void RefuseSi(bool condition) const {
    if (condition) throw TirageRefuse();
  }
  // U^(-1/P2) - 1 of the Burr inversions.
  double BurrBase() { return vb::Power(U(), vb::Divide(-1, P[2])) - 1; }
};

inline double Logit(double w) { return vb::Log(w) - vb::Log(1 - w); }

// Two beta deviates, B(P1, P2) then B(P3, P4), combined.
template <class Combine>
double DeuxBetas(TirageFamille& t, Combine combine) {
  const double b1 = t.B(t.P[1], t.P[2]);
  const double b2 = t.B(t.P[3], t.P[4]);
  return combine(b1, b2);
}

// Types 1 to 5 mix the k-th and (k + 1)-th order statistics of n uniforms by
// the weights 1/2, U, U{0,1}, Beta(1/2, 1/2) and the draw of type 5; any other
// type takes the upper one. A run-time failure gives 0 with Echec.
ResultatLoi TireFidBin(int16_t type, double k, double n, int32_t& seed);
