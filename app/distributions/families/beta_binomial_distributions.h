// Distribution functions of the beta-binomial law with its three generalized
// types, the beta-negative-binomial in trials and in failures, the
// hypergeometric and negative hypergeometric laws, summed one term per unit of
// x; and the weight of one play-the-winner configuration. No sum exceeds 1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionBetaBinomiale(double x, double a, double b, double n, int16_t& err);
double RepartitionBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double g, int16_t& err);
double RepartitionBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double g, int16_t& err);
// g != 0 is refused (-1, err -1), as its probability is.
double RepartitionBetaBinomialeGeneraliseeType3(double x, double a, double b, double n, double g, int16_t& err);
double RepartitionBetaBinomialeNegativeEssais(double x, double a, double b, double s, int16_t& err);
double RepartitionBetaBinomialeNegative(double x, double a, double b, double s, int16_t& err);
double RepartitionHypergeometrique(double x, double N, double n, double K, int16_t& err);
double RepartitionHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err);
double RepartitionHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err);
double PoidsPlayTheWinner(int32_t a, int32_t b, int32_t c, int32_t d);
// The 32-bit arithmetic of the play-the-winner counts: an overflow is a run-time error.
int32_t LongPlayTheWinner(int64_t v);
// The unnormalised play-the-winner term of i successes, odds q, total N and
// configuration (r, s), shared by the probability and the distribution function.
double TermePlayTheWinner(int32_t i, double q, int32_t N, int32_t r, int32_t s);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBetaBinomiales();
