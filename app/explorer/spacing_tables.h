// Lines of the spacing mode's tables of the gamma approximation to Moran's sum
// m·Hn over m spacings: mean m(H1 - ln m), variance m(m H2 - (m - 1) π²/6),
// H1 and H2 the harmonic sums to m - 1.
#pragma once

#include <cstdint>
#include <string>

// The gamma shape μ²/σ², π² given as the caller takes it.
double FormeGammaMoran(int32_t m, double piCarre);

// m, a tab, the shape with 5 decimals and nine tabbed zeros, a line break.
std::string LigneTableGamma(int32_t m);
// m, a tab, twice the shape (the phi-square degrees of freedom) with 6
// decimals and nine tabbed zeros, a line break.
std::string LigneTablePhi2(int32_t m);
