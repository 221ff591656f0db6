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
// A first guess at the quantile of t with nu degrees of freedom at p (pc =
// 1 - p, exact where it is the smaller), within 2e-5 of it from nu = 1 on;
// false below nu = 1.
bool DepartStudent(double p, double pc, double nu, double& t);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesStudent();
