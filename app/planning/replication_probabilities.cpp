/*
 * Computes the three replication probabilities from t and its degrees of freedom, and converts
 * between the four forms of the test result. Psrep and preprep share one path: a Student quantile,
 * divided or not by √2, becomes the point at which the K-prime complement is taken. Numerical
 * failures are tried again at a looser accuracy before they are reported. ConvertitTest supplies
 * the t that the probabilities take.
 */
#include "app/planning/replication_probabilities.h"

#include <cmath>
#include <exception>

#include "app/distributions/evaluation/noncentral_student.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/student.h"

namespace {

// q_ν(p), tried at the accuracy asked and again at the looser one.
double QuantileStudent(double p, double nu, double precision, double secours, int16_t& err) {
  err = 0;
  double q = ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = "tg", .P = {.P2 = nu}, .D = -1e300, .E = 1e300}, 0, p, precision), err);
  // Any nonzero status brings the second try, whose status replaces the first; the callers then
  // reject only a negative one.
  if (err != 0) {
    err = 0;
    q = ValeurEtStatut(QuantileDistribution(0, {.Tdis = "tg", .P = {.P2 = nu}, .D = -1e300, .E = 1e300}, 0, p, secours),
                       err);
  }
  return q;
}

// 1 - K'(x; ν, ν, |T|/√2) at 1e-9, again at 1e-6 after a failure.
double ComplementKPrime(double x, double T, double Q, int16_t& Erreur) {
  const double delta = std::fabs(T) / std::sqrt(2.0);
  Erreur = 0;
  double K = RepartitionKPrime(x, Q, Q, delta, 1e-9, Erreur);
  if (Erreur < 0) {
    Erreur = 0;
    K = RepartitionKPrime(x, Q, Q, delta, 1e-6, Erreur);
  }
  return Erreur < 0 ? 0 : 1 - K;
}

double Replique(double p, double diviseur, double T, double Q, int16_t& Erreur) {
  if (Q <= 0) {
    Erreur = -1;
    return 0;
  }
  try {
    const double q = QuantileStudent(p, Q, 1e-15, 1e-7, Erreur);
    if (Erreur < 0) {
      Erreur = -1;
      return 0;
    }
    return ComplementKPrime(q / diviseur, T, Q, Erreur);
  } catch (const std::exception&) {
    Erreur = -1;
    return 0;
  }
}

}  // namespace

double CalculePrep(double T, double Q, int16_t& Erreur) {
  if (Q <= 0) {
    Erreur = -1;
    return 0;
  }
  const double p = RepartitionStudent(std::fabs(T) / std::sqrt(2.0), Q, 0, Erreur);
  return Erreur < 0 ? 0 : p;
}

double CalculePsrep(double Alpha, double T, double Q, int16_t& Erreur) {
  // A level of 0 would ask for the quantile at probability 1, which is infinite.
  if (Alpha == 0) {
    Erreur = -1;
    return 0;
  }
  return Replique(1 - Alpha, std::sqrt(2.0), T, Q, Erreur);
}

double CalculePreprep(double Gamma, double T, double Q, int16_t& Erreur) {
  if (Gamma == 0) {
    Erreur = -1;
    return 0;
  }
  return Replique(Gamma, 1, T, Q, Erreur);
}

ConversionTest ConvertitTest(int16_t Mode, double X, double nu) {
  ConversionTest c;
  auto ecrit = [&c](int i, double v) {
    c.ecriture[size_t(i)] = ConversionTest::Valeur;
    c.valeur[size_t(i)] = v;
  };
  auto vide = [&c](int i) { c.ecriture[size_t(i)] = ConversionTest::Vide; };
  double p = 0;
  if (Mode == 1 || Mode == 2) {
    if (Mode == 1) {
      c.t = X;
      ecrit(2, X * X);
    } else {
      c.t = std::sqrt(std::fabs(X));
      ecrit(1, c.t);
    }
    int16_t err = 0;
    p = RepartitionStudent(c.t, nu, 0, err);
    if (err != 0) {
      vide(3);
      vide(4);
    } else {
      // In form 1 a positive t takes the upper tail and a negative one keeps the lower, so t and
      // -t give the same p-values.
      if (X > 0) p = 1 - p;
      ecrit(3, 2 * p);
      ecrit(4, p);
    }
    return c;
  }
  if (Mode == 4) {
    p = X;
    if (p < 0) {
      p = -p;
      ecrit(4, p);
    }
    // A one-tailed p stops at one half, so that its double stays at most 1: 0.7 typed becomes 0.5
    // in box 4 and 1 in box 3.
    if (p > 0.5) {
      p = 0.5;
      ecrit(4, p);
    }
    ecrit(3, 2 * p);
  } else if (Mode == 3) {
    p = X / 2;
    // A sign is dropped and the typed box rewritten: -0.04 gives 0.04 in box 3 and 0.02 in box 4.
    if (p < 0) {
      p = -p;
      ecrit(3, 2 * p);
    }
    if (p > 0.5) {
      p = 0.5;
      ecrit(3, 1);
    }
    ecrit(4, p);
  } else {
    // Another mode leaves the boxes as they are and t at 0.
    return c;
  }
  int16_t err = 0;
  const double q = QuantileStudent(p, nu, 1e-16, 1e-10, err);
  if (err < 0) {
    vide(1);
    vide(2);
  } else {
    // With p at most one half the quantile is not positive, so t comes out as its opposite; the
    // test for 0 avoids a negative zero.
    c.t = q == 0 ? 0 : -q;
    ecrit(1, c.t);
    ecrit(2, c.t * c.t);
  }
  return c;
}
