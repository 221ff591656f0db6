// The private record of the density routines: the normalising sums of the
// noncentral hypergeometric and play-the-winner laws, the J-Beta normaliser and
// the M-binomial Beta cells,
// each with the parameters it was built for. A group is reused only when every
// parameter compares equal; nothing else clears it. The counts of builds let the
// tests see the reuse. One record per thread, as every cache of the library's
// routines is kept: the curves ask for one law point after point, and a
// routine run on another thread neither reads nor spoils this thread's groups.
#pragma once

#include <cstdint>

#include "app/distributions/families/distribution_cache.h"

struct GroupeHypergeometriqueNonCentree {
  double psi = 0.0, N = 0.0, n = 0.0, m = 0.0;
  double decalage = 0.0;  // ln of the factor the terms are taken over
  double somme = 0.0;
  int64_t constructions = 0;
};

struct GroupePlayTheWinner {
  double q = 0.0;
  int32_t N = 0, s = 0, t = 0;
  double somme = 0.0;
  int64_t constructions = 0;
};

struct GroupeJBeta {
  double a = 0.0, b = 0.0, c = 0.0, m = 0.0, r = 0.0, s = 0.0;
  double normalisation = 0.0;
  int64_t constructions = 0;
};

// The noncentral F density's last parameters and whether their series failed.
struct GroupeFNonCentree {
  double nu1 = 0.0, nu2 = 0.0, lambda = 0.0;
  int16_t serieEchouee = 0;
};

struct EnregistrementCacheDensite {
  GroupeHypergeometriqueNonCentree hypergeometriqueNonCentree;
  GroupePlayTheWinner playTheWinner;
  GroupeJBeta jBeta;
  GroupeBetaMBinomiale betaMBinomiale;  // the order-1 density's cells and their sum Z
  GroupeFNonCentree fNonCentree;
};

extern thread_local EnregistrementCacheDensite CacheDensite;
