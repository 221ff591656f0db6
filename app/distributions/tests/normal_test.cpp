#include "app/distributions/families/normal.h"

#include <gtest/gtest.h>

#include "value_rows.h"

namespace {

// 1/√(2π) is the closed form at 0; at 40 the density is below the underflow bound.
TEST(Normale, DensityRows) {
  const LigneValeur rows[] = {
      {"nor 0", [](int16_t& e) { return DensiteNormale(0, e); }, 0.3989422804014326, 1e-15, 0},
      {"nor 40", [](int16_t& e) { return DensiteNormale(40, e); }, 0, 0, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
