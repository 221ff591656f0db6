// The density (the probability for integer-valued codes) of one component of
// a distribution given by its code, and the moment-matched approximation
// parameters that the noncentral families receive, prepared once per curve.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ComposanteDensite {
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0;
  double A1 = 0, A2 = 0, A3 = 0;  // location, scale and degrees of the approximation
  double var = 0;                 // the variance of the last preparation, for all components
  double pas = 0;                 // the grid step ("1Pt")
  const std::vector<double>* param1 = nullptr;  // the whole Param1 array ("EL", "1EL")
  // A 22 of a routine whose own flag the evaluation does not test.
  bool nonConvergence = false;
};

using LigneDensite = double (*)(ComposanteDensite& c, double v, int16_t& err);

enum class AbsenceDensite {
  Aucune,       // the code has a row
  Silencieuse,  // "imp": the curve fails without a message
  Message       // the curve fails after message 10005
};

// The row of a code, nullptr when it has none (and how the curve then fails).
// The codes that come with later families have no row yet.
LigneDensite LigneDensiteParCode(const std::string& code, AbsenceDensite& absence);

struct ApproximationsDensite {
  std::vector<double> A1, A2, A3;  // 1 … m, element 0 unused
  double var = 0;
};

// The approximation parameters of every component of positive weight whose
// code uses them; the others keep 0.
ApproximationsDensite PrepareApproximations(const std::string& code, const std::vector<double>& Poids,
                                            const std::vector<double>& Param1, const std::vector<double>& Param2,
                                            const std::vector<double>& Param3, const std::vector<double>& Param4,
                                            const std::vector<double>& NonCentre);
