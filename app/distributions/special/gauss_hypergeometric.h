// The Gauss hypergeometric function 2F1(a, b; c; x) four ways: through the
// special-functions library, by Zhang and Jin's transformations, by its plain
// power series, and as the terminating series of a negative integer first
// parameter.
#pragma once

#include <cstdint>

// The library's value; err its status, or -1 (result 0) on an arithmetic error.
double Hypergeometrique2F1(double a, double b, double c, double x, int16_t& err);
// err 0; 1 for c a non-positive integer or |x| >= 1; 2 divergent at x = 1; 3
// when more than 120 terms were used (the value stands). An arithmetic error
// is raised to the caller.
double Hypergeometrique2F1Transformee(double a, double b, double c, double x, int16_t& err);
// err 0; 1 for c a non-positive integer or x <= -1; 2 after 1000 terms; -1
// (result 0) on an arithmetic error. x = 1 by Gauss's formula.
double Hypergeometrique2F1Serie(double a, double b, double c, double x, int16_t& err);
// 2F1(n, b; c; x) for n <= 0 in log scale (x > 0, b, c > 0); err -1 and
// result 0 on an arithmetic error, otherwise untouched.
double Hypergeometrique2F1Polynome(int32_t n, double b, double c, double x, int16_t& err);
