#include "app/distributions/families/distribution_cache.h"

EnregistrementCacheRepartition CacheRepartition;
