// Small numeric helpers that the computing windows share: selection of the
// k-th smallest value, an ascending sort, the real roots of a quadratic, the
// class rank of a value and the bounds of a curve's range moved to 0. Arrays
// are used from position 1 to their last element; position 0 takes no part.
#pragma once

#include <cstdint>
#include <vector>

// The k-th smallest of values(1 .. m), by quickselect in place (the array comes
// back partly reordered); 0 when k is outside 1 .. m or the array is empty.
float SelectionneRangSimple(int32_t k, std::vector<float>& values);
double SelectionneRangDouble(int32_t k, std::vector<double>& values);

// Stable insertion sort of values(1 .. m).
void TrieCroissant(std::vector<double>& values);

// The two distinct real roots of a x^2 + b x + c, root1 the smaller for a > 0
// (the larger for a < 0); both -1 when there is no such pair or a = 0.
void RacinesSecondDegre(double a, double b, double c, double& root1, double& root2);

// The class of x among classes of the given width, a whole multiple of the
// width (within 1e-12) counting in the class below; callers add 1. A ratio
// beyond 32 bits raises run-time error 6.
int32_t CalculeRangClasse(double x, double width);

// Moves a bound to 0 when 0 lies close outside the range: the lower one when
// 0 < Minimum < 0.2·Maximum, then the upper one when Maximum < 0 and
// Maximum > 0.2·Minimum (with Minimum as the first step left it).
void AjusteBornesZero(double& Minimum, double& Maximum);
