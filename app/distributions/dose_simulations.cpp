/*
 * Defines the global simulation pointer as null, so it holds no simulation.
 */
#include "app/distributions/dose_simulations.h"

SimulationsDoses* SimulationDoses = nullptr;
