// The value x with G(x) = P, G the distribution function of a code with
// parameters 1 to 5 and 7 (the sixth is 0): false position and bisection in
// turn, for the falling distribution function of the code "AL" over
// [0, parameter 5 × parameter 7].
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Asked once, after iteration 100: true goes on to iteration 200.
using QuestionIterations = std::function<bool()>;

// erreur: -1 on failure (result 1e300), 99 when P lies above G at the start
// point and at the lower end (result 0), otherwise as G leaves it. The text
// is not read.
double frInverseSpeciale(const std::string& texte, const std::string& code, double P, double p1, double p2,
                         double p3, double p4, double p5, double p7, double precision, int16_t& erreur,
                         const QuestionIterations& continuer);
