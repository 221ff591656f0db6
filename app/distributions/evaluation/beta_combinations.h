// The difference ("bbd"), ratio ("bbr") and odds ratio ("bbo") of two
// independent Beta variables X1 ~ Beta(P1, P2) and X2 ~ Beta(P3, P4): densities
// and distribution functions as integrals over X2 on a grid of 4n + 1 points
// laid on its quantiles, the quantile search of those grids, and the real
// roots of a quadratic.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/distributions/codes/family_record.h"
#include "app/distributions/codes/law_result.h"

// The combination of the code when mode is not empty (P1, P2 for X1, P3, P4
// for X2; location, scale and precision unused); the distribution function of
// the code "Bet" at x/scale when it is empty. Clears err first. A run-time
// error gives 0 with err -1, a failed integral -1 with err -1. The integral
// writes its two sums into PrecisionInfRepartition and PrecisionSupRepartition
// only when it succeeds.
double RepartitionCombinaisonBetas(int32_t n, const std::string& mode, const std::string& code,
                                   const std::string& nonLu, double x, double P1, double P2, double P3, double P4,
                                   double location, double scale, double precision, int16_t& err);

// A quantile search of the single law that RepartitionCombinaisonBetas gives
// on its empty-mode path: n and mode handed on to it, the code, the range
// searched (a side beyond ±1e100 is open), the mean and spread the start is
// taken from, the four parameters, the location and scale, and the accuracy.
struct DemandeQuantileCombinaison {
  int32_t n = 0;
  std::string mode{}, code{};
  double lower = 0, upper = 0, mean = 0, spread = 0;
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, location = 0, scale = 1, accuracy = 0;
};

// The p-quantile of that law. Failure: 1e300 with the status -1.
ResultatLoi QuantileParRecherche(const DemandeQuantileCombinaison& demande, double p);

// The density of the combination of the code; -1 when err is not 0 afterwards.
double DensiteCombinaisonBetas(const std::string& code, double x, double P1, double P2, double P3, double P4,
                               int16_t& err);

// 0 with the real roots r1 <= r2 (for a > 0), -1 when there are none; a
// discriminant within 1e-14 of 0 gives the double root.
int16_t RacinesTrinomeTolerance(double a, double b, double c, double& r1, double& r2);

// Calls of RepartitionCombinaisonBetas on its combination path since the start.
int64_t NombreCombinaisonsBetas();
