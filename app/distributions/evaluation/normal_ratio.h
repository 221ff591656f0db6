// The ratio of two correlated normal variables: its density by its own series
// and through libnratcalc.so.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/distributions/codes/family_record.h"

// The density of X/Y summed from the largest term of its series; -1 on a
// failure (|ρ| >= 1, a zero deviation, 5000 terms on one side not enough).
std::optional<double> DensiteRapportNormales(double x, double muX, double muY, double sigmaX, double sigmaY,
                                             double rho);
// The same through the library, with a = μX/σX and b = μY/σY. A library
// status other than 0 goes to err and gives an empty value; a library that
// cannot be called raises tarvo::LibraryError.
std::optional<double> DensiteRapportNormalesDll(double x, double a, double b, double sigmaX, double sigmaY,
                                                double rho, int16_t& err);

// The folder to load libnratcalc.so from in place of the program's own (tests).
void SetNratcalcFolder(const std::string& folder);
