// The comparisons of a comparisons paragraph once it is read: the problem
// record of the Bayes-results file, the check of the abscissae, and each
// comparison given by a formula or by vectors.
#pragma once

#include <cstdint>

namespace tarvo {

// What the comparisons of one call of the director carry from one to the next.
struct ComparisonCarry {
  bool problemRecordWritten = false;
  std::int32_t previousProduct = 0, previousNcocc = 0;  // the previous comparison, a product treated
  std::int32_t listed = 0;
};

// False when the run is to stop (the abscissae are not distinct).
bool RunComparisons(ComparisonCarry& carry);

}  // namespace tarvo
