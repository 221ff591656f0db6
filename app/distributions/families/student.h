// Student's t law, Cauchy's (t with one degree of freedom) and the angle law
// of Berger and Hsu built on t.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double DensiteStudent(double x, double nu, int16_t& err);
// P(T_df <= t), one call of the distribution-functions library, which takes
// the normal law above 1e10 degrees of freedom; the third argument is not
// read. The flag is written on every call: a success clears it.
double RepartitionStudent(double t, double df, double unused, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesStudent();
