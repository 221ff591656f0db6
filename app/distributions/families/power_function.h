// The power function law on [0, 1]: F(x) = x^a.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// Fails with the flag -1; the failure value is -1.
double RepartitionFonctionPuissance(double x, double a, int16_t& err);
// Its upper tail, computed directly, at x + dx: dx the remainder of a point
// scaled from a shifted law next to 1 (ResteAuBout).
double ComplementFonctionPuissance(double x, double a, int16_t& err, double dx = 0);
double DensiteFonctionPuissance(double x, double a, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesFonctionPuissance();
