#include "app/distributions/integration_precision.h"

double PrecisionInfRepartition = 0;
double PrecisionSupRepartition = 0;
