#include "app/distributions/families/play_the_winner.h"

#include <cstdint>

#include "app/distributions/special/special_functions.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

double PoidsPlayTheWinner(int32_t a, int32_t b, int32_t c, int32_t d) {
  const int64_t bd = int64_t{b} - d;
  if (int64_t{b} + d == 0 && (a == 0 || c == 0)) return 1.0;
  double w = 0.0;
  if ((bd == 0 || bd == 1) && int64_t{a} + b != 0) w = static_cast<double>(b) / (static_cast<double>(a) + b);
  if ((-bd == 0 || -bd == 1) && int64_t{c} + d != 0) w += static_cast<double>(d) / (static_cast<double>(c) + d);
  return w;
}

int32_t LongPlayTheWinner(int64_t v) {
  if (v > INT32_MAX || v < INT32_MIN) vb::Raise(vb::err::Overflow);
  return static_cast<int32_t>(v);
}

double TermePlayTheWinner(int32_t i, double q, int32_t N, int32_t r, int32_t s) {
  const int32_t c = LongPlayTheWinner(int64_t{N} - i - r - s);
  const double e = LnGamma(LongPlayTheWinner(int64_t{i} + r + 1)) - LnGamma(LongPlayTheWinner(int64_t{i} + 1)) +
                   LnGamma(LongPlayTheWinner(int64_t{N} - i - r + 1)) - LnGamma(LongPlayTheWinner(int64_t{c} + 1));
  return vb::Checked(vb::Power(q, i) * vb::Exp(e) * PoidsPlayTheWinner(i, r, c, s));
}
