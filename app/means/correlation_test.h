// The usual test of a hypothesis on a population correlation ρ from a sample
// correlation r of n pairs, as the correlation frame shows it.
#pragma once

#include <cstdint>
#include <string>

// "t=…  p=…" with t the statistic of ρ = 0 and p by the hypothesis: 0 ρ≠0,
// 1 ρ>r0, 2 ρ<r0 (r0 = 0: Student's t with n − 2 degrees of freedom, halved
// for a one-sided hypothesis; otherwise the law of r when ρ = r0). Empty when
// n < 3, |r| ≥ 1 or the distribution function fails. |r0| < 1.
std::string TexteTestRho(double n, double r, double r0, int16_t Hypothese, int16_t Decimales);
