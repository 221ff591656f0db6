#include "app/means/beta.h"
#include "app/means/alpha.h"
