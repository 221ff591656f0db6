/*
 * Defines CacheDensite, one global record with static storage duration.
 */
#include "app/distributions/density_cache.h"

EnregistrementCacheDensite CacheDensite;
