// The cache record of the family distribution functions: one group of fields
// per family that keeps a costly table, normaliser or bound with the parameters
// it was built for. A group is reused when every parameter compares equal as a
// double, rebuilt otherwise; nothing else clears it. One record per thread, as
// CacheDensite is.
#pragma once

#include <cstdint>
#include <vector>

struct GroupeLambdaGeneralisee {
  int16_t valide = 0;  // -1 once filled
  double lambda1 = 0.0, lambda2 = 0.0;
  double inferieure = 0.0, superieure = 0.0;  // support bounds, ±1e308 for infinite
};

// The normaliser T of the play-the-winner law for (θ, N, r, s).
struct GroupePlayTheWinnerRepartition {
  double theta = 0.0;
  int32_t N = 0, r = 0, s = 0;
  double normalisation = 0.0;
  int64_t constructions = 0;
};

// H(n, s) of the Zipf law.
struct GroupeZipf {
  double s = 0.0, n = 0.0;
  double harmonique = 0.0;
  int64_t constructions = 0;
};

// The cell masses T(0 .. [n]) of an M-binomial Beta law for (a, b, n) and their
// sum S (for the negative form only a mark that a table exists).
struct GroupeBetaMBinomiale {
  double a = 0.0, b = 0.0, n = 0.0;
  std::vector<double> cellules;
  double somme = 0.0;
  int64_t constructions = 0;
};

// The normalising integral of the J-Beta law for P1 .. P5.
struct GroupeJBetaRepartition {
  double p[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  double normalisation = 0.0;
  int64_t integrations = 0;  // every Simpson integration of the distribution function
};

// The quantile grids of U and V and their cell masses for the implication
// index law of (P1 .. P4, n, a).
struct EnregistrementCacheRepartition {
  GroupeLambdaGeneralisee lambdaGeneralisee;
  GroupePlayTheWinnerRepartition playTheWinner;
  GroupeZipf zipf;
  GroupeBetaMBinomiale betaMBinomiale, betaMBinomialeNegative;
  GroupeJBetaRepartition jBeta;
};

extern thread_local EnregistrementCacheRepartition CacheRepartition;
