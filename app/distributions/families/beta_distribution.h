// The Beta distribution function I_x(a, b), computed by the distribution-functions library.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/distributions/codes/family_record.h"

// I_x(a, b) as the library returns it; err becomes -1 when the library reports
// a failure (the value is then not to be used) and 0 otherwise. A library that
// cannot be loaded gives -1 with err -1.
double RepartitionBeta(double x, double a, double b, int16_t& err);

// Sum of weights(i)·I_x(a(i), b(i)) for i = 1..n (element 0 of the arrays unused);
// -1 with err -1 for a parameter <= 0, -1 for arrays shorter than n.
double RepartitionMelangeBeta(double x, int16_t n, const std::vector<double>& weights, const std::vector<double>& a,
                              const std::vector<double>& b, int16_t& err);

double DensiteBeta(double x, double a, double b, int16_t& err);
// The same with xc = 1 - x given, with digits of its own next to 1.
double DensiteBeta(double x, double xc, double a, double b, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBeta();
