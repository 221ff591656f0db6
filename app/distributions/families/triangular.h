// The triangular law on [0, 1] with its mode at c.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Fails with the flag 1; the failure value is -1.
double RepartitionTriangulaire(double x, double c, int16_t& err);
double DensiteTriangulaire(double x, double c, int16_t& err, double dx = 0);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesTriangulaire();
