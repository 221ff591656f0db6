// A numerical library includes the engine's analyses, a higher tier.
#include "engine/analyses/top.h"
