// One-sided p-value functions of two-sample tests for two binomial samples
// (x1 successes out of n1, x2 out of n2), as functions of the hypothesised
// difference, ratio or odds ratio: each grows from 0 to 1, so the evaluation
// by code plots and inverts it as a distribution function. A failing routine
// returns -1 with err -1.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/runtime/progress.h"

// "SCO1", "SCO2", "SCO1C", "HM", "TPF", "EXACT1", "EXACT2", "MID" at the
// difference Δ; any other code gives 0.
double PValeurDifferenceBinomiales(const std::string& code, double delta, double x1, double x2, double n1, double n2,
                                   int16_t& err);
// The exact test on n2·X1 - n1·X2 (X1 - X2 for equal sizes) at the restricted
// estimates: "EXACT1" the strict tail, "EXACT2" the non-strict one, "MID" the mid-p.
double PValeurExacteDifference(const std::string& code, double delta, int32_t x1, int32_t x2, int32_t n1, int32_t n2,
                               int16_t& err);
// The maximum-likelihood estimate of p1 under p1 - p2 = Δ: in closed form
// from the cubic of the score equation, and by a search on it (-1 when the
// search fails).
double EstimationRestreinteDifferenceCubique(double x1, double n1, double x2, double n2, double delta, int16_t& err);
double EstimationRestreinteDifference(double x1, double x2, double n1, double n2, double delta);
// Koopman's score test of the ratio φ = p1/p2 ("KOOP"; another code gives 0).
double PValeurKoopman(const std::string& code, double phi, double x1, double x2, double n1, double n2, int16_t& err);
// The tests of the odds ratio ψ: "ODDSCORE" the score test; "ORI", "ORE",
// "ORM" the conditional tests on the noncentral hypergeometric law of X1
// given the margins, P(X1 >= x1), P(X1 > x1) and the mid-p between them (the
// observed table included, excluded, or counted one half); "ORB" fails, having
// no one-sided function; another code gives 0.
double PValeurOddsRatio(const std::string& code, double psi, double x1, double x2, double n1, double n2,
                        int16_t& err);
// Gart and Nam's score test of ψ corrected for skewness ("GN"): the score at
// the restricted estimates of "ODDSCORE", its third moment, and the normal
// law. 0 for ψ <= 0, 1 for ψ >= 1e100; -1 when it cannot be evaluated (a
// table whose margins leave no variance).
double PValeurOddsRatioCorrigee(double psi, double x1, double x2, double n1, double n2);
// The p-quantile of a p-value function: the catalogues' limits at α and 1 - α.
// The search asks the follower before each p-value (an exact one sums over a
// group's size, what makes the exact and mid-p limits long at large sizes)
// and fails once told to stop.
double QuantileFonctionPValeur(const std::string& code, double P1, double P2, double P3, double P4, double p,
                               int16_t& err, const Avancement& avancement = {});

// Gives the evaluation by code the test codes above; "ORB", having no p-value
// function, fails there. Runs at start-up.
void EnregistreFonctionsPValeur();
