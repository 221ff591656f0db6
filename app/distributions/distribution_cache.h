// The cache record of the family distribution functions: one group of fields
// per family that keeps a costly table, normaliser or bound with the parameters
// it was built for. A group is reused when every parameter compares equal as a
// double, rebuilt otherwise; nothing else clears it.
#pragma once

#include <cstdint>

struct GroupeLambdaGeneralisee {
  int16_t valide = 0;  // -1 once filled
  double lambda1 = 0.0, lambda2 = 0.0;
  double inferieure = 0.0, superieure = 0.0;  // support bounds, ±1e308 for infinite
};

struct EnregistrementCacheRepartition {
  GroupeLambdaGeneralisee lambdaGeneralisee;
};

extern EnregistrementCacheRepartition CacheRepartition;
