// Beta shapes from two raw moments, and the exponent equation of the
// approximating law of the maximum spacing. Both trap every fault and report
// failure as false.
#pragma once

// m1 the mean, m2 the second raw moment; shapes of 0 or below are not refused.
// On a fault a and b keep what was written before it.
bool AjusteBetaMoments(double m1, double m2, double& a, double& b);

// A root u other than 0 of 2 (1/s)^u - (1/t)^u - 1 = 0, searched on x = 1/u from
// x0; then a = 1/u and b = (1/s)^u - 1. The second argument is not read.
bool ResoutExposant(double& x0, double& unused, double& a, double& b, double& s, double& t);
