// The terms of the play-the-winner laws: the weight of one configuration and
// the unnormalised term that the probability, the distribution function and
// the moments share.
#pragma once

#include <cstdint>

double PoidsPlayTheWinner(int32_t a, int32_t b, int32_t c, int32_t d);
// The 32-bit arithmetic of the play-the-winner counts: an overflow is a run-time error.
int32_t LongPlayTheWinner(int64_t v);
// The unnormalised play-the-winner term of i successes, odds q, total N and
// configuration (r, s), shared by the probability and the distribution function.
double TermePlayTheWinner(int32_t i, double q, int32_t N, int32_t r, int32_t s);
