#include "app/means/alpha.h"
#include "app/means/beta.h"
