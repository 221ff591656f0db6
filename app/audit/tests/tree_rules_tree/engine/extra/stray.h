// A folder of the engine that is no tier.
#pragma once

#include "engine/language/high.h"
