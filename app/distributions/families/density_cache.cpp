/*
 * Defines the thread's record, whose groups start with zero parameters and sums.
 */
#include "app/distributions/families/density_cache.h"

thread_local EnregistrementCacheDensite CacheDensite;
