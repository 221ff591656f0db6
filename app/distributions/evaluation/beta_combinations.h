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

// The combination of the code when mode is not empty (P1, P2 for X1, P3, P4
// for X2; location, scale and precision unused); the distribution function of
// the code "Bet" at x/scale when it is empty. Clears err first. A run-time
// error gives 0 with err -1, a failed integral -1 with err -1. The integral
// writes its two sums into PrecisionInfRepartition and PrecisionSupRepartition
// only when it succeeds.
double RepartitionCombinaisonBetas(int32_t n, const std::string& mode, const std::string& code,
                                   const std::string& nonLu, double x, double P1, double P2, double P3, double P4,
                                   double location, double scale, double precision, int16_t& err);

// F(x) = E[F1(h(x, X2))] for X1 = Beta(a1, b1) and X2 = code2 (a2, b2): the mean
// of the lower and upper sums, which go to lowerSum and upperSum.
double RepartitionCombinaisonIntegree(double x, const std::string& code, double a1, double b1, double location1,
                                      double scale1, const std::string& code2, double a2, double b2,
                                      double location2, double scale2, double mean2, double spread2, double anchor,
                                      double lower, double upper, int32_t n, double& lowerSum, double& upperSum,
                                      int16_t& err);

// The p-quantile of the single law that RepartitionCombinaisonBetas gives on
// its empty-mode path. An open side (bound beyond ±1e100) sets its flag to -1.
// Failure: 1e300 with err -1.
double QuantileParRecherche(int32_t n, const std::string& mode, const std::string& code, double p,
                            int16_t& lowerOpen, double lower, int16_t& upperOpen, double upper, double mean,
                            double spread, double P1, double P2, double P3, double P4, double location,
                            double scale, double accuracy, int16_t& err);

// The density of the combination of the code; -1 when err is not 0 afterwards.
double DensiteCombinaisonBetas(const std::string& code, double x, double P1, double P2, double P3, double P4,
                               int16_t& err);

// The integral over X2 ~ code2 (a2, b2, p5, p7) of the conditional density of
// the code at x, X1 being Beta(a1, b1); c is the anchor of the grid.
double IntegreDensiteCombinaison(double x, const std::string& code, double a1, double b1, const std::string& code2,
                                 double a2, double b2, double p5, double p7, double c, double lower, double upper,
                                 int16_t n, double tol, int16_t& err);

// The density of location + scale·B, B ~ Beta(a, b); -1 when there is none
// (refused parameters, outside the support, infinite, underflow). Never
// writes err.
double DensiteBetaEchelle(double x, double a, double b, double location, double scale, int16_t& err);

// The density at x of c·Q, Q of the Psi-square law; traps nothing.
double IntegrandeDensitePsiDeux(double x, double c, double nu1, double nu2, double noncentrality, double tolerance,
                                int16_t& err);

// 0 with the real roots r1 <= r2 (for a > 0), -1 when there are none; a
// discriminant within 1e-14 of 0 gives the double root.
int16_t RacinesTrinomeTolerance(double a, double b, double c, double& r1, double& r2);

// Calls of RepartitionCombinaisonBetas on its combination path since the start.
int64_t NombreCombinaisonsBetas();

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesCombinaisonsBetas();
