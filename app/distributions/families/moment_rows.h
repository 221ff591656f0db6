// What a law's moment row works on: its parameters, and the moments it gives
// in the form it knows them (raw, central or cumulants), which the moments by
// code (raw_moments.h) then convert, move and format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/codes/law_result.h"
#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

enum class FormeMoments { Aucune, Brute, Centree, Cumulants };

struct ParametresMoments {
  double p1, p2, p3, p4, p5, p6, p7;
};

// The working state of one evaluation; the status f of each order is Succes
// when it is present, Echec when absent, Refus when the request is refused.
struct EtatMoments {
  FormeMoments forme = FormeMoments::Aucune;
  std::array<int16_t, 5> f{statut_loi::Succes, statut_loi::Echec, statut_loi::Echec, statut_loi::Echec,
                           statut_loi::Echec};  // orders 1..4
  std::array<double, 5> m{};                    // raw moments
  double moyenne = 0, variance = 0, mu3 = 0, mu4 = 0;
  std::array<double, 5> k{};  // cumulants
  bool aMediane = false;
  double mediane = 0;
  bool aMode = false, modeDecimales = false;
  double mode = 0;
  std::string texteMode;  // written by a rewriting
  bool aInflexion = false;
  double inflexion1 = 0, inflexion2 = 0;
  // A row without moments whose mean and variance still go out.
  bool gardeValeurs = false;

  void Brut(int i, double v) {
    forme = FormeMoments::Brute;
    m[i] = vb::Checked(v);
    f[i] = statut_loi::Succes;
  }
  void Central(double mo, double va, double m3, double m4, int n) {
    forme = FormeMoments::Centree;
    moyenne = mo, variance = va, mu3 = m3, mu4 = m4;
    const double v[5] = {0, mo, va, m3, m4};
    for (int i = 1; i <= n; ++i) {
      vb::Checked(v[i]);
      f[i] = statut_loi::Succes;
    }
  }
  void Cumulants(double k1, double k2, double k3, double k4) {
    forme = FormeMoments::Cumulants;
    k = {0, vb::Checked(k1), vb::Checked(k2), vb::Checked(k3), vb::Checked(k4)};
    f.fill(statut_loi::Succes);
  }
  void Ordres(int16_t statut) {
    for (int i = 1; i <= 4; ++i) f[i] = statut;
  }
  void Mediane(double v) { aMediane = true, mediane = v; }
  void Mode(double v, bool avecDecimales = false) { aMode = true, mode = v, modeDecimales = avecDecimales; }
};

// How many of the orders 1..n exist for a heavy tail whose moment of order k
// needs forme > k·pas (a denominator's degrees of freedom, a shape): the rows
// compute only those, so an order that does not exist is absent, not a number.
inline int OrdresExistants(double forme, double pas, int n) {
  int k = 0;
  while (k < n && forme > (k + 1) * pas) ++k;
  return k;
}

// The rows of the laws that are served without moments: nothing is refused,
// every order is absent.
inline void SansMoments(const ParametresMoments&, EtatMoments&, const std::vector<double>&, int16_t&) {}

// The rewritings of the laws whose moments are those of a power of a gamma
// variate: X = scale·G^power, G ~ Gamma(shape).
inline std::string_view VersGamma(ParametresMoments& p, double scale, double shape, double power) {
  p.p7 = scale;
  p.p2 = shape;
  p.p5 = power;
  return CodeGamma;
}

inline double GammaParLn(double x) { return vb::Exp(LnGamma(x)); }

// ln Γ(x + a)/Γ(x) whose failure stops the row.
inline double LogRapportGammaStrict(double x, double a) {
  int16_t f = 0;
  const double v = LogRapportGamma(x, a, f);
  if (f == -1) vb::Raise(vb::err::InvalidArgument);
  return v;
}

// E_k·F_k from two sets of raw moments, order k present when it is in both.
inline void ProduitsMoments(EtatMoments& L, const std::array<double, 5>& E, const std::array<int16_t, 5>& fE,
                            const std::array<double, 5>& F, const std::array<int16_t, 5>& fF, int n) {
  for (int i = 1; i <= n; ++i) {
    if (fE[i] != statut_loi::Succes || fF[i] != statut_loi::Succes) return;
    L.Brut(i, E[i] * F[i]);
  }
}
