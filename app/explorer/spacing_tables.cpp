/*
 * Formats table lines from the gamma shape of Moran's sum, which both line builders take from
 * FormeGammaMoran.
 */
#include "app/explorer/spacing_tables.h"

#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"
#include "app/support/numeric_constants.h"
#include "app/texts/interface_words.h"

namespace {

// The nine columns are written as zeros, each through the table's own format.
std::string ZerosTabules(int16_t decimales) {
  std::string t;
  for (int i = 0; i < 9; ++i) t += "\t" + FormateNombre(0, decimales);
  return t;
}

}  // namespace

// m has to be at least 2, since at 1 both moments are 0. For m = 2 both sums are 1, the mean is
// 2(1 - 0.693147) = 0.613706, the variance 2(2 - 1.644934) = 0.710132 and the shape about 0.5304.
double FormeGammaMoran(int32_t m, double piCarre) {
  double H1 = 0, H2 = 0;
  for (int32_t j = 1; j <= m - 1; ++j) {
    H1 += 1.0 / j;
    H2 += 1.0 / (static_cast<double>(j) * j);
  }
  const double moyenne = m * (H1 - vb::Log(m));
  const double variance = m * (m * H2 - (m - 1) * piCarre / 6);
  return vb::Divide(moyenne * moyenne, variance);
}

std::string LigneTableGamma(int32_t m) {
  return std::to_string(m) + "\t" + FormateNombre(FormeGammaMoran(m, 9.869604401089338), 5) + ZerosTabules(2) +
         SautLigne;
}

std::string LigneTablePhi2(int32_t m) {
  return std::to_string(m) + "\t" + FormateNombre(2 * FormeGammaMoran(m, kPiEcrit * kPiEcrit), 6) + ZerosTabules(4) +
         SautLigne;
}
