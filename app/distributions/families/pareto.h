// The Pareto laws of types I (on x > 1) and II (the Lomax law, on x > 0).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Fail with the flag 1; the failure value is -1.
// x + dx is the point, dx the remainder of one scaled from a shifted law next
// to the end 1 (ResteAuBout).
double RepartitionParetoTypeI(double x, double a, int16_t& err, double dx = 0);
double RepartitionParetoTypeII(double x, double a, int16_t& err);
double DensiteParetoTypeI(double x, double a, int16_t& err);   // never writes err
double DensiteParetoTypeII(double x, double a, int16_t& err);  // never writes err

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesPareto();
