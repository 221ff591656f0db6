// The conditional play-the-winner law, and the terms that its probability,
// distribution function and moments share. The normaliser is kept in
// CacheRepartition for the last parameters.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double PoidsPlayTheWinner(int32_t a, int32_t b, int32_t c, int32_t d);
// The 32-bit arithmetic of the play-the-winner counts: an overflow is a run-time error.
int32_t LongPlayTheWinner(int64_t v);
// The unnormalised play-the-winner term of i successes, odds q, total N and
// configuration (r, s), shared by the probability and the distribution function.
double TermePlayTheWinner(int32_t i, double q, int32_t N, int32_t r, int32_t s);

double RepartitionPlayTheWinner(int32_t x, double theta, int32_t N, int32_t r, int32_t s, int16_t& err);
// Its upper tail, summed directly.
double ComplementPlayTheWinner(int32_t x, double theta, int32_t N, int32_t r, int32_t s, int16_t& err);

// The normalising sum is kept for the last (q, N, s, t).
double DensitePlayTheWinner(int32_t x, double q, int32_t N, int32_t s, int32_t t, int16_t& err);
double DensitePlayTheWinnerRapportUn(int32_t x, int32_t N, int32_t s, int32_t t, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesPlayTheWinner();
