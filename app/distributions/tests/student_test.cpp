#include "app/distributions/families/student.h"

#include <gtest/gtest.h>

#include "built_libraries.h"
#include "value_rows.h"

namespace {

TEST(Student, DensityRows) {
  REQUIERT_BIBLIOTHEQUES();
  const LigneValeur rows[] = {
      // 1/π, Cauchy's density at 0; the system's ln √π is 0.5723649429247, 7.4e-14 short of the true value.
      {"tg 0 1", [](int16_t& e) { return DensiteStudent(0, 1, e); }, 0.3183098861837906, 1e-13, 0},
      {"tg far", [](int16_t& e) { return DensiteStudent(1e101, 5, e); }, 0, 0, 0},
      // Past 1e10 degrees of freedom, once capped there (x^4/(4ν) off): mpmath's
      // lgamma form at 50 digits; at 1e300 the normal density.
      {"tg 1e12", [](int16_t& e) { return DensiteStudent(0.7, 1e12, e); }, 0.31225393336662544416, 1e-15, 0},
      {"tg 1e12 30", [](int16_t& e) { return DensiteStudent(30, 1e12, e); }, 1.4736464326284105611e-196, 1e-207, 0},
      {"tg 1e15 8", [](int16_t& e) { return DensiteStudent(8, 1e15, e); }, 5.0522710835419028778e-15, 1e-26, 0},
      {"tg 1e300", [](int16_t& e) { return DensiteStudent(3, 1e300, e); }, 0.0044318484119380072, 1e-17, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
