// The records of a derived protocol: the user's save file (PFORMAT on
// PUNITE) and the reduction of a protocol by its covariates.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo {

// One derived record: label, subject weight, group weight, group, the
// group-factor values and the derived values.
struct DerivedRecord {
  std::string_view label;
  double weight = 0, groupWeight = 0;
  std::int32_t group = 0;
  std::span<const double> factors, values;
};

// The record written with prform on prunit; false, with the message in the
// log, when the edit format cannot write it (the save then stops).
bool SaveDerivedRecord(const DerivedRecord& record);

// The dependent values (wR) of each derived record (wR + wC values) on
// derivedUnit less their regression on its covariate values: y - (c - cbar) B,
// B (wC x wR) by columns. Written unformatted on reducedUnit, or saved when
// psave is set. At most `subjects` records; stops at the end of the file.
void ZepRed(std::int32_t derivedUnit, std::int32_t reducedUnit, const double* B, const double* cbar,
            std::int32_t subjects, std::int32_t wR, std::int32_t wC);

}  // namespace tarvo
