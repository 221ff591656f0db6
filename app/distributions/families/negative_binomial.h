// The negative binomial laws (in failures, in trials, the maximal and the
// minimal or riff-shuffle law) and the geometric law, the negative binomial
// with one success. The distribution functions are closed forms over I_x(a, b).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/distributions/codes/family_record.h"

double RepartitionBinomialeNegative(double x, double p, double s, int16_t& err);
// P(X > x) from q = 1 - p, so that a small q keeps its digits.
double ComplementBinomialeNegative(double x, double q, double s, int16_t& err);
double RepartitionBinomialeNegativeEssais(double x, double p, double s, int16_t& err);
// 0 where the formula goes below 0 (outside the support).
double RepartitionBinomialeNegativeMaximale(double x, double p, double c, int16_t& err);
double RepartitionBinomialeNegativeMinimale(double x, double p, double r, int16_t& err);
// Their upper tails, computed directly.
double ComplementBinomialeNegativeMaximale(double x, double p, double c, int16_t& err);
double ComplementBinomialeNegativeMinimale(double x, double p, double r, int16_t& err);
double RepartitionGeometrique(double x, double p, int16_t& err);
// The upper tails of the law in trials (from q = 1 - p) and of the geometric law.
double ComplementBinomialeNegativeEssais(double x, double q, double s, int16_t& err);
double ComplementGeometrique(double x, double p, int16_t& err);

double DensiteBinomialeNegativeParBinomiale(double x, double p, double r, int16_t& err);
double DensiteBinomialeNegative(double x, double p, double r, int16_t& err);
double DensiteBinomialeNegativeEssais(double n, double p, double r, int16_t& err);
double DensiteBinomialeNegativeMinimale(double x, double p, double c, int16_t& err);
// x counts n - c from c on (x >= c), as the distribution function does.
double DensiteBinomialeNegativeMaximale(double x, double p, double c, int16_t& err);
double DensiteBinomialeNegativeMaximaleDecalee(double x, double p, double c, int16_t& err);
double DensiteGeometrique(double x, double p, int16_t& err);  // never writes err
// Spread linearly between the integers, as the binomial one is.
double DensiteBinomialeNegativeContinue(double x, double p, double r, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBinomialesNegatives();

// The moment row that laws of other families share.
void MomentsBinomialeNegative(std::string_view code, const ParametresMoments&, EtatMoments&, const std::vector<double>&,
                              int16_t&);
