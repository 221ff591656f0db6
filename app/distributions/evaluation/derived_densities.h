// Densities of derived statistics: the p-value of a t or F test in its
// sampling and predictive forms, the product of two Beta variables, a ratio of
// Dirichlet components, the ratio of the marginal proportions of a paired
// table, and the ratio of two correlated normal variables (by its own series
// and through libnratcalc.so).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/distributions/codes/family_record.h"

// f(q/s)/(s·f0(q)) at the null law's (1 - p)-quantile q. p outside (0, 1)
// gives -1 with the flag untouched; an inner -1 is passed on as -1; a
// run-time error gives -1 with the flag 0. loc, scale, dfa and var are the
// approximation parameters of the row's law.
double DensitePValeurTEchantillonnage(double p, double delta, double nu, double s, double loc, double scale,
                                      double dfa, double var, int16_t& err);
double DensitePValeurTPredictive(double p, double delta, double nu1, double nu2, double s, double loc, double scale,
                                 double dfa, double var, int16_t& err);
double DensitePValeurFEchantillonnage(double p, double lambda, double nu1, double nu2, double s, double loc,
                                      double scale, double dfa, int16_t& err);
double DensitePValeurFPredictive(double p, double theta, double nu1, double nu2, double nu3, double s, double loc,
                                 double scale, double dfa, int16_t& err);

// These three never write a flag: every failure, underflow included, is -1.
double DensiteProduitBetas(double x, double a1, double b1, double a2, double b2);
double DensiteRapportDirichlet(double x, double a, double b);
double DensiteRapportApparie(double x, double a, double b, double c, double d);

// The density of X/Y summed from the largest term of its series; -1 on a
// failure (|ρ| >= 1, a zero deviation, 5000 terms on one side not enough).
std::optional<double> DensiteRapportNormales(double x, double muX, double muY, double sigmaX, double sigmaY,
                                             double rho);
// The same through the library, with a = μX/σX and b = μY/σY. A library
// status other than 0 goes to err and gives an empty value; a library that
// cannot be called gives -1 with err unchanged.
std::optional<double> DensiteRapportNormalesDll(double x, double a, double b, double sigmaX, double sigmaY,
                                                double rho, int16_t& err);

// The folder to load libnratcalc.so from in place of the program's own (tests).
void SetNratcalcFolder(const std::string& folder);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesDerivees();
