/*
 * Holds the program's one cache record, which starts with nothing filled.
 */
#include "app/distributions/distribution_cache.h"

EnregistrementCacheRepartition CacheRepartition;
