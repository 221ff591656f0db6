#include "app/planning/predictive_probability.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/distributions/evaluation/mixing_distributions.h"
#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/distributions/families/normal.h"
#include "app/platform/runtime/checked_math.h"

namespace {

constexpr double kBas = -1e100, kHaut = 1e100;

struct Echec : std::runtime_error {
  Echec() : std::runtime_error("predictive") {}
};

double Quantile(const char* code, double p, double P2, double P5, double P7, double precision, int16_t& statut) {
  return ValeurEtStatut(
      QuantileDistribution(0,
                           {.Tdis = code,
                            .P = {.P1 = code == std::string("tg") ? 1.0 : 0.0, .P2 = P2, .P5 = P5, .P7 = P7},
                            .D = kBas,
                            .E = kHaut},
                           0, p, precision),
      statut);
}

// A failed distribution function gives -1, which the complements would turn
// into a value that looks like a probability: the failure ends the routine.
double Verifie(double v, int16_t erreur) {
  if (erreur == -1) throw Echec();
  return v;
}

double F(const char* code, double v, double D, double P2, double P3, double P5, double P6, double P7,
         double precision, int16_t& erreur) {
  return Verifie(
      ValeurEtStatut(RepartitionDistribution(code, 0, D, kHaut, v, 1, P2, P3, 0, P5, P6, P7, precision), erreur),
      erreur);
}

// The standardised effect: L is a quantile of b1 times a noncentral t with q1
// degrees of freedom and noncentrality x/b1 (or its fiducial-Bayesian
// inversion), P read from the K-prime or K-square law at d0.
double Standardise(const DonneesPredictives& d, double b1, double q1, double b2, double& limite, int16_t& statut,
                   int16_t& erreur, const QuestionIterations& continuer) {
  const double nc = vb::Divide(d.x, b1);
  switch (d.TypeEnonce) {
    case EnonceSuperieur:
    case EnonceInferieur: {
      const double p = d.TypeEnonce == EnonceSuperieur ? d.gamma : 1 - d.gamma;
      const double L = Quantile("tnc", p, q1, nc, b1, 1e-8, statut);
      limite = L;
      if (statut == -1) throw Echec();
      const double P = d.q0 < kDegresInfinis
                           ? F("Kp", d.d0, kBas, q1, d.q0, vb::Divide(L, b2), 0, b2, d.precision, erreur)
                           : F("Lp", d.d0, kBas, q1, 0, vb::Divide(L, b2), 0, b2, d.precision, erreur);
      return d.TypeEnonce == EnonceSuperieur ? P : 1 - P;
    }
    case NegligeableFiducial:
    case NegligeableFrequentiste: {
      const double L = d.TypeEnonce == NegligeableFiducial
                           ? frInverseSpeciale("", "AL", d.gamma, 0, q1, 0, 0, nc, b1, 1e-8, statut, continuer)
                           : Quantile("tnc", 1 - d.gamma, q1, nc, b1, 1e-8, statut);
      limite = L;
      if (L <= 0) {
        statut = 99;
        return 0;
      }
      if (statut == -1) throw Echec();
      const double r = vb::Divide(d.d0, b2);
      return F("K2", L * L, 0, d.q0, q1, r * r, 0, b2 * b2, d.precision, erreur);
    }
  }
  throw Echec();
}

// The frequentist negligible effect on the effect itself: the future estimate
// within x - t·b1·s0 (times the future-to-present ratio of standard
// deviations when the future variance is estimated).
double NegligeableEffet(const DonneesPredictives& d, double t, double b1, double q1, double b2, double e2,
                        int16_t& erreur) {
  const double tb = t * b1 * d.s0;
  if (q1 >= kDegresInfinis) {
    const double w = d.x - tb;
    if (w < 1e-14) return 0;
    const double haut = Verifie(RepartitionNormale(vb::Divide(w - d.d0, e2), erreur), erreur);
    return haut - Verifie(RepartitionNormale(vb::Divide(-w - d.d0, e2), erreur), erreur);
  }
  const bool fini = d.q0 < kDegresInfinis;
  const double R = fini ? RepartitionParMelange("negK", -tb, d.x, q1, d.q0, d.s0, d.d0, e2, d.precision, erreur)
                        : RepartitionParMelange("negL", -tb, d.x, q1, 0, 0, d.d0, e2, d.precision, erreur);
  if (erreur == -99) return 0;
  if (erreur == 0) return R;
  if (erreur != 99) return Verifie(0, erreur);
  const char* c = fini ? "Kp" : "Lp";
  const double q0c = fini ? d.q0 : 0, e1 = b1 * d.s0;
  const double nc = vb::Divide(t * b1, b2), echelle = vb::Divide(b2, b1);
  const double haut = F(c, vb::Divide(d.x - d.d0, e1), kBas, q1, q0c, nc, 0, echelle, 1e-8, erreur);
  return haut + F(c, vb::Divide(d.x + d.d0, e1), kBas, q1, q0c, nc, 0, echelle, 1e-8, erreur) - 1;
}

double Effet(const DonneesPredictives& d, double b1, double q1, double b2, double e2, double& limite,
             int16_t& statut, int16_t& erreur) {
  if (d.TypeEnonce == NegligeableFiducial) throw Echec();
  const double t = Quantile("tg", d.gamma, q1, 0, 1, 1e-10, statut);
  limite = t;
  if (d.TypeEnonce == NegligeableFrequentiste) {
    if (t <= 0) {
      statut = 99;
      return 0;
    }
    if (statut == -1) throw Echec();
    return NegligeableEffet(d, t, b1, q1, b2, e2, erreur);
  }
  if (statut == -1) throw Echec();
  const double nc = vb::Divide(t * b1, b2);
  if (d.TypeEnonce == EnonceSuperieur) return 1 - F("Kp", d.x, kBas, q1, d.q0, -nc, d.d0, e2, 1e-10, erreur);
  return F("Kp", d.x, kBas, q1, d.q0, nc, d.d0, e2, 1e-10, erreur);
}

}  // namespace

double CalculeProbabilitePredictive(const DonneesPredictives& d, double n, double& limite, int16_t& statut,
                                    int16_t& erreur, const QuestionIterations& continuer) {
  try {
    const double b1 = vb::Sqr(vb::Divide(d.Sv2, n));
    const double q1 = d.qInfini ? kDegresInfinis : vb::Checked((n - 1) * d.g);
    const double b2 = vb::Sqr(b1 * b1 + d.b0 * d.b0);
    const double e2 = b2 * d.s0;
    return d.standardise ? Standardise(d, b1, q1, b2, limite, statut, erreur, continuer)
                         : Effet(d, b1, q1, b2, e2, limite, statut, erreur);
  } catch (const std::exception&) {
    erreur = -1;
    return -1;
  }
}

double ProbabiliteLimite(const DonneesPredictives& d, int16_t& erreur) {
  try {
    if (d.TypeEnonce == NegligeableFiducial && !d.standardise) throw Echec();
    const bool negligeable = d.TypeEnonce == NegligeableFiducial || d.TypeEnonce == NegligeableFrequentiste;
    if (d.b0 == 0) {
      // A known effect: the statement holds or not.
      const bool vrai = negligeable ? std::fabs(d.d0) < d.x : d.TypeEnonce == EnonceSuperieur ? d.d0 > d.x : d.d0 < d.x;
      return vrai ? 1 : 0;
    }
    // The future limit tends to x itself and the future degrees of freedom
    // to infinity: the laws of P taken at b1 = 0.
    const double q1 = kDegresInfinis, b2 = d.b0;
    if (d.standardise) {
      if (negligeable) {
        const double r = vb::Divide(d.d0, b2);
        return F("K2", d.x * d.x, 0, d.q0, q1, r * r, 0, b2 * b2, d.precision, erreur);
      }
      const double P = d.q0 < kDegresInfinis
                           ? F("Kp", d.d0, kBas, q1, d.q0, vb::Divide(d.x, b2), 0, b2, d.precision, erreur)
                           : F("Lp", d.d0, kBas, q1, 0, vb::Divide(d.x, b2), 0, b2, d.precision, erreur);
      return d.TypeEnonce == EnonceSuperieur ? P : 1 - P;
    }
    // The effect itself: a Student law of q0 degrees of freedom around d0
    // with the scale b0·s0 (K-prime without noncentrality).
    const double e2 = b2 * d.s0;
    auto G = [&](double v) { return F("Kp", v, kBas, q1, d.q0, 0, d.d0, e2, 1e-10, erreur); };
    if (negligeable) return d.x <= 0 ? 0 : G(d.x) - G(-d.x);
    return d.TypeEnonce == EnonceSuperieur ? 1 - G(d.x) : G(d.x);
  } catch (const std::exception&) {
    erreur = -1;
    return -1;
  }
}
