// The records of a derived protocol: the user's save file (PFORMAT on
// PUNITE) and the reduction of a protocol by its covariates.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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
// psave is set, then with listCopy a copy on reducedUnit for their listing.
// At most `subjects` records; stops at the end of the file.
void ZepRed(std::int32_t derivedUnit, std::int32_t reducedUnit, const double* B, const double* cbar,
            std::int32_t subjects, std::int32_t wR, std::int32_t wC, std::int32_t listCopy);

}  // namespace tarvo

namespace tarvo {

// The statistics of a comparison's derived protocol (arrays from 0): ybar
// (ndim x ngused), eff (ncgrp x ndim), ys2 packed of order ndim, yqg one
// packed block per used group, ene and qne per variable.
struct DerivedStatistics {
  std::vector<double> ybar, eff, ys2, yqg, ene, qne;
  std::int32_t records = 0;  // derived records written
};

struct ProtocolPass {
  std::int32_t subjectUnit = 2, derivedUnit = 92, storeUnit = 3;
  const std::int32_t* gsup = nullptr;  // [g], g = 1 .. ngroup
  const std::int32_t* supg = nullptr;  // [j], j = 1 .. ngused
  const double* udpw = nullptr;        // [j]
  double q = 0, pw = 0;
  std::int32_t nv = 0, subjects = 0, onscratch = 1, keepCovariates = 0, same = 0, df = 1, welch = 0;
  // Saved records are copied on the derived unit too, for their listing.
  std::int32_t listCopy = 0;
};

// One pass over the subject records: derived means, effects, pooled and
// per-group cross-products, the moments without equal variances of a
// one-df comparison, and the derived records.
void ZepPro(const ProtocolPass& pass, DerivedStatistics& st);

}  // namespace tarvo
