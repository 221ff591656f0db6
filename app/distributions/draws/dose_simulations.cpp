/*
 * Starts the global pointer at null, so callers test it before use.
 */
#include "app/distributions/draws/dose_simulations.h"

SimulationsDoses* SimulationDoses = nullptr;
