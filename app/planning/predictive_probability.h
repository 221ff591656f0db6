// The Bayesian predictive probability that a future experiment with n
// subjects in each of g groups reaches a statement about the effect (or the
// standardised effect), from the present data or a known effect, and the
// limit of the future result that the statement needs.
#pragma once

#include <cstdint>

#include "app/planning/special_inverse.h"

// Infinite degrees of freedom (a known variance).
inline constexpr double kDegresInfinis = 1e100;

// The statement kinds: the effect above x, below x, within [-x, x] by the
// fiducial-Bayesian procedure, within [-x, x] by the frequentist procedure.
enum TypeEnonceEffectif : int16_t { EnonceSuperieur = 0, EnonceInferieur = 1, NegligeableFiducial = 2,
                                    NegligeableFrequentiste = 3 };

struct DonneesPredictives {
  bool standardise = false;  // the standardised effect rather than the effect itself
  int16_t TypeEnonce = 0;
  bool qInfini = false;      // the future data analysed with a known variance
  double gamma = 0.95, x = 0, Sv2 = 1, g = 1;
  double d0 = 0, b0 = 0, s0 = 1, q0 = kDegresInfinis;
  double precision = 0.0001;
};

// P for n per group, in [0, 1], or -1 on failure (erreur or statut -1). The
// limit goes to limite; statut 99 when no future result can lead to the
// statement (P = 0). statut receives the limit's outcome, erreur the
// probability's; both are in-out and set to 0 by the caller once, before its
// first call (-99 from the mixture integral means P = 0 and no failure).
double CalculeProbabilitePredictive(const DonneesPredictives& d, double n, double& limite, int16_t& statut,
                                    int16_t& erreur, const QuestionIterations& continuer);

// The limit of P as n grows without bound: the future experiment then tells
// the effect exactly, so P tends to the present probability that the effect
// satisfies the statement (a known effect gives 0 or 1). -1 on failure, with
// erreur -1.
double ProbabiliteLimite(const DonneesPredictives& d, int16_t& erreur);
