// Raw moments that several families share: the beta and F laws, the J-Beta
// law, Wilks' U, the kappa family's auxiliary moment, the Zipf and the
// play-the-winner laws.
#pragma once

#include <array>
#include <cstdint>

// Raw moments of c·B, B ~ Beta(a, b) (of c·F, F ~ F(p, q)); flags -1 first and 0
// for each moment completed.
void MomentsBeta(double a, double b, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f);
void MomentsF(double p, double q, double c, std::array<double, 5>& m, std::array<int16_t, 5>& f);
// The raw moment of order k of the J-Beta law with extra parameter c.
double MomentsJBeta(int16_t k, double a, double b, double c, double r, double s, double t, int16_t niveaux,
                    double tolerance, int16_t& err);
// Raw moment of order k of Wilks' U; success leaves err as the caller set it.
double MomentUWilks(int16_t k, double P, double Q, double n, int16_t& err);
// The auxiliary moment of the kappa family.
double MomentKappa(double s, double a, double t, int16_t& err);
// Raw moments of the Zipf law (exponent s, largest value n).
void MomentsZipf(double s, double n, std::array<double, 5>& m, std::array<int16_t, 5>& f);
// Adds the raw moments of the play-the-winner law to m; err -1 on a failure.
void MomentsPlayTheWinner(double p, int32_t n, int32_t r, int32_t s, std::array<double, 5>& m, int16_t& err);
