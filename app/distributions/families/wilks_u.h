// Wilks' U (lambda) law, by its F approximation.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// A run-time error gives -1 with the flag 1.
double RepartitionUWilks(double x, double p, double q, double n, double accuracy, int16_t& err);
double ComplementUWilks(double x, double p, double q, double n, int16_t& err);  // its upper tail, directly

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesUWilks();
