// The point mass, the law of a known value.
#pragma once

#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionPonctuelle(double x, double a);

double DensitePonctuelle(double x, double a, double tolerance);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesPonctuelles();
