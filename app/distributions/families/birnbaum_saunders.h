// The Birnbaum-Saunders law, a transform of a normal variable. A run-time error
// gives -1 with the flag -1.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionBirnbaumSaunders(double x, double a, int16_t& err);
double ComplementBirnbaumSaunders(double x, double a, int16_t& err);  // its upper tail, Φ(-w)
double QuantileBirnbaumSaunders(double p, double a, int16_t& err);
double DensiteBirnbaumSaunders(double x, double a, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBirnbaumSaunders();
