// The engine's numerical library includes its language, a higher tier.
#pragma once

#include "engine/language/high.h"
