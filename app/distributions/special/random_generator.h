// The one state of the random-number generators, shared by every stream of
// the program, and the uniform and standard normal deviates built on it. The
// caller owns the seed and passes the same variable to every draw of a stream;
// a seed of 0 or below refills the shuffle table from max(-seed, 1).
#pragma once

#include <cstdint>

#include "numlibs/poiscalc/shuffled_uniform.h"

struct EtatGenerateur {
  tarvo::ShuffledMinimalStandard uniforme{67108865};
  int16_t normaleEnReserve = 0;
  double normaleReserve = 0.0;
  int32_t grainePoisson = 0;  // handed to the Poisson library at its first draw
  // The set-up of the last binomial parameters.
  int32_t binN = 0;
  double binP = 0.0;
  double binPp = 0.0, binQ = 0.0, binXnp = 0.0, binQn = 0.0, binR = 0.0, binG = 0.0;
  double binFfm = 0.0, binFm = 0.0, binXnpq = 0.0, binP1 = 0.0, binXm = 0.0, binXl = 0.0, binXr = 0.0;
  double binC = 0.0, binXll = 0.0, binXlr = 0.0, binP2 = 0.0, binP3 = 0.0, binP4 = 0.0;
  int32_t binM = 0;
};

// The program's one record; nothing but the draw routines touches it.
EtatGenerateur& Generateur();

// A deviate in (0, 1): 1/2147483647 .. 2147483646/2147483647.
double TireUniforme(int32_t& seed);

// Box-Muller with the second deviate kept for the next call; the spare
// survives a reseed, so a run is not reproducible from its seed alone.
double TireNormale(int32_t& seed);
