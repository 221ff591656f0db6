/*
 * Defines the two program-wide bounds, both 0 until something writes them.
 */
#include "app/distributions/special/integration_precision.h"

double PrecisionInfRepartition = 0;
double PrecisionSupRepartition = 0;
