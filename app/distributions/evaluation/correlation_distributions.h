// Distribution functions of a simple correlation coefficient (through the
// K-prime law of its t-transform), of a multiple correlation coefficient and of
// its square (through the K-square law of its F-transform).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Above 10000 degrees of freedom a failure gives Fisher's z normal value.
double RepartitionCorrelationSimple(double r, double nu1, double nu2, double rho, double& precision, int16_t& err);
double RepartitionCorrelationMultiple(double x, double p, double n, double rho, double& precision, int16_t& err);
double RepartitionCorrelationCarreMultiple(double x, double p, double n, double rho2, double& precision,
                                           int16_t& err);
