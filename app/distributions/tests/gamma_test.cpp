#include "app/distributions/families/gamma.h"

#include <gtest/gtest.h>

#include "app/distributions/families/gamma_powers.h"
#include "built_libraries.h"
#include "value_rows.h"

namespace {

// Closed forms: G² of shape 2 has density 1/2 at 0, the exponential 1.
TEST(GammaPuissance, DensityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      {"Pg 0 2 2", [](int16_t& e) { return DensiteGammaPuissance(0, 2, 2, e); }, 0.5, 1e-15, 0},
      {"Pg 0 3 2", [](int16_t& e) { return DensiteGammaPuissance(0, 3, 2, e); }, 0, 0, 0},
      {"Pg infinite", [](int16_t& e) { return DensiteGammaPuissance(0, 0.5, 1, e); }, -1, 0, 0},
      // Just above 0 the value, once refused up to 1e-13: x^-0.5 e^-x/√π in mpmath.
      {"Pg 1e-14", [](int16_t& e) { return DensiteGammaPuissance(1e-14, 0.5, 1, e); }, 5641895.8354775065, 1e-8, 0},
      {"Pg below", [](int16_t& e) { return DensiteGammaPuissance(-1, 2, 1, e); }, -1, 0, 0},
      {"Exp 0", [](int16_t& e) { return DensiteExponentielle(0, e); }, 1, 0, 0},
      // The log-gamma law next to its ends, where it gave 0 within 1e-13 of
      // them: x^(1/b-1)(-ln x)^(a-1)/(Γ(a)b^a) in mpmath at 30 digits.
      {"lg 1e-14", [](int16_t& e) { return DensiteLogGamma(1e-14, 2, 0.5, e); }, 1.28944765207666558157e-12, 1e-25,
       0},
      {"lg 1 - 1e-14", [](int16_t& e) { return DensiteLogGamma(0.99999999999999, 0.5, 1, e); },
       5644151.9091409167654, 1e-7, 0},
      {"lg 1e-300", [](int16_t& e) { return DensiteLogGamma(1e-300, 2, 3, e); }, 7.6752836433134854849e+201, 1e191,
       0},
      {"lg 0", [](int16_t& e) { return DensiteLogGamma(0, 2, 0.5, e); }, 0, 0, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
