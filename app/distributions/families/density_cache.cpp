#include "app/distributions/families/density_cache.h"

EnregistrementCacheDensite CacheDensite;
