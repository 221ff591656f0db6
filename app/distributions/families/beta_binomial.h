// The beta-binomial law with its three generalized types, and the
// beta-negative-binomial in trials and in failures. Their distribution
// functions are summed one term per unit of x, and no sum exceeds 1.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/distributions/codes/family_record.h"
#include "app/distributions/codes/law_result.h"

double RepartitionBetaBinomiale(double x, double a, double b, double n, int16_t& err);
// Its upper tail, summed from the upper end.
double ComplementBetaBinomiale(double x, double a, double b, double n, int16_t& err);
double RepartitionBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double g, int16_t& err);
double RepartitionBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double g, int16_t& err);
// g != 0 is refused (-1, err -1), as its probability is.
double RepartitionBetaBinomialeGeneraliseeType3(double x, double a, double b, double n, double g, int16_t& err);
// Their upper tails, the terms summed from n down.
double ComplementBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double g, int16_t& err);
double ComplementBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double g, int16_t& err);
double ComplementBetaBinomialeGeneraliseeType3(double x, double a, double b, double n, double g, int16_t& err);
double RepartitionBetaBinomialeNegativeEssais(double x, double a, double b, double s, int16_t& err);
double RepartitionBetaBinomialeNegative(double x, double a, double b, double s, int16_t& err);
// Their upper tails, computed directly down to the tail's last digits where
// the sums converge (see the file), else 1 - F.
double ComplementBetaBinomialeNegativeEssais(double x, double a, double b, double s, int16_t& err);
double ComplementBetaBinomialeNegative(double x, double a, double b, double s, int16_t& err);

double DensiteBetaBinomiale(double x, double a, double b, double n, int16_t& err);
double LogDensiteBetaBinomiale(double x, double a, double b, double n, int16_t& err);
double DensiteBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double t, int16_t& err);
double DensiteBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double t, int16_t& err);
// No law is defined for t != 0: refused (-1, err -1).
double DensiteBetaBinomialeGeneraliseeType3(int32_t x, double a, double b, double n, double t, int16_t& err);
double DensiteBetaBinomialeNegative(double x, double a, double b, double r, int16_t& err);
double DensiteBetaBinomialeNegativeEssais(double n, double a, double b, double r, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBetaBinomiales();

// A deviate of the beta-mixed codes "1BB", "1BBN1", "1BBN2" (s + k at a
// fractional count s of "1BBN2") with the flag its deviates left; any other
// code gives 0 with Refus, parameters its law does not have -1 with Echec.
ResultatLoi TireBetaBinomialeParCode(const std::string& code, double par1, double par2, double par3, double par4,
                                     double par5, double par6, double par7, int32_t& seed);
