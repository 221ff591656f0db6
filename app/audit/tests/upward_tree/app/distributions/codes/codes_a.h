// A lower level that includes a higher one.
#pragma once

#include "app/distributions/families/family_b.h"
