// A table of single values of a routine: each row's call starts from a flag of
// 0 and must give its value within its tolerance and leave its flag.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>

struct LigneValeur {
  const char* name;
  std::function<double(int16_t&)> call;
  double value, tolerance;
  int16_t flag;  // after a call that started at 0
};

inline void VerifieLignes(std::span<const LigneValeur> rows) {
  for (const LigneValeur& r : rows) {
    int16_t err = 0;
    EXPECT_NEAR(r.call(err), r.value, r.tolerance) << r.name;
    EXPECT_EQ(err, r.flag) << r.name;
  }
}
