// The logistic law and its generalized types: X = ln(V / (1 - V)), V a Beta
// variable (a power of a uniform one for types I and II).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// X = ln(V / (1 - V)), V following Beta(a, b).
double RepartitionLogistique(double x, double a, double b, int16_t& err);

double DensiteLogistique(double x, double a, double b, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesLogistiques();
