/*
 * Defines the thread's record, whose tables stay empty until first built.
 */
#include "app/distributions/families/distribution_cache.h"

thread_local EnregistrementCacheRepartition CacheRepartition;
