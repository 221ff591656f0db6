// A subfolder that is none of the levels.
#pragma once

#include "app/distributions/codes/codes_a.h"
