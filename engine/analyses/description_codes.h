// The null hypothesis of a comparison of one degree of freedom, and the
// description flags from the pending output codes.
#pragma once

#include <cstdint>

namespace tarvo {

// What the analyses of a comparison describe; they hold until new codes are pending.
struct DescriptionFlags {
  std::int32_t coeff = 0, stat = 0, gstat = 0, scp = 0, correl = 0, gcorrel = 0, covar = 0;
};
extern DescriptionFlags description;

// oneDf: the comparison has exactly one degree of freedom. Reads dirst's
// desccd and ndesc (set to 0 once used), hyp0 and nomv.
void ZepDsc(std::int32_t oneDf);

}  // namespace tarvo
