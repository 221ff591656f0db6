// The listing of a derived protocol, one line (or block of lines) per
// subject, with a picture against the grand mean when the comparison is of
// product type with a single derived value.
#pragma once

#include <cstdint>

namespace tarvo {

struct ProtocolListing {
  std::int32_t unit = 0;               // the derived records, unformatted
  const std::int32_t* gsup = nullptr;  // [g], g = 1 .. ngroup
  const std::int32_t* supg = nullptr;  // [j], j = 1 .. ngused
  const double* ybar = nullptr;        // means by used group, ndim x ngused from 0
  std::int32_t ndim = 1;
  const double* ys2 = nullptr;         // pooled within-group covariance, packed
  const char* labels = nullptr;        // nval labels of 8 characters
  std::int32_t nval = 1;
};

// Lists at most the number of subjects kept; the end of the records ends it
// sooner. The listing ends with "]]".
void ZepLis(const ProtocolListing& in);

}  // namespace tarvo
