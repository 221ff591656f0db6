// Student's t law, Cauchy's (t with one degree of freedom) and the angle law
// of Berger and Hsu built on t.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double DensiteStudent(double x, double nu, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesStudent();
