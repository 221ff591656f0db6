// Laws of combinations of independent gamma variables: the product of two Beta
// variables, the ratio and odds ratio of the marginal proportions of a paired
// table, and the ratios, product and differences of two Dirichlet components.
#pragma once

#include <span>

#include "app/distributions/codes/family_record.h"

// These three never write a flag: every failure, underflow included, is -1.
double DensiteProduitBetas(double x, double a1, double b1, double a2, double b2);
double DensiteRapportDirichlet(double x, double a, double b);
double DensiteRapportApparie(double x, double a, double b, double c, double d);
