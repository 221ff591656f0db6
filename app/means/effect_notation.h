// The title of a curve of an effect: the variable and its distribution in the
// caption markup, for example "¤d# ~ t#{12#(1.50,0.25}2#)".
#pragma once

#include <cstdint>
#include <string>

// Degrees of freedom P, Q, R (Q and R at 1E10 or more are infinite), the
// standardised noncentrality A (shown as the location A×E), location D and
// scale E with Dec decimals. The symbol selects the family; "" for a symbol
// the notation does not know. The notation words are read at the call.
std::string NotationDistributionEffet(int16_t AvecSymbole, const std::string& Symbole, double P, double Q, double R,
                                      double A, double D, double E, int16_t Dec);
