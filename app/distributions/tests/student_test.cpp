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
      {"tg 1e12", [](int16_t& e) { return DensiteStudent(0.7, 1e12, e) - DensiteStudent(0.7, 1e10, e); }, 0, 0, 0},
  };
  VerifieLignes(rows);
}

}  // namespace
