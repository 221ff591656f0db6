// Raw moments that several families share: the beta and F laws, Wilks' U,
// the kappa family's auxiliary moment and the Zipf law.
#pragma once

#include <array>
#include <cstdint>

// Raw moments of c·B, B ~ Beta(a, b) (of c·F, F ~ F(p, q)); flags -1 first and 0
// for each moment completed.
void MomentsBeta(double a, double b, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f);
void MomentsF(double p, double q, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f);
// Raw moment of order k of Wilks' U; success leaves err as the caller set it.
double MomentUWilks(int16_t k, double P, double Q, double n, int16_t& err);
// The auxiliary moment of the kappa family.
double MomentKappa(double s, double a, double t, int16_t& err);
// Raw moments of the Zipf law (exponent s, largest value n).
void MomentsZipf(double s, double n, std::array<double, 5>& m, std::array<int16_t, 5>& f);
