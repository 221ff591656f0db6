// What the one-sample catalogues share: the auxiliary value U that the
// coverage window shows, the unbounded limit, the side codes and the line of
// an interval list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// Set to 0.5 by the binomial and hypergeometric catalogues at every call.
extern double ParametreU;

inline constexpr double kLimiteInfinie = 1e300;

// Side codes: the upper limit only, the lower limit only; any other value both.
inline constexpr int16_t kCoteSuperieur = 0;
inline constexpr int16_t kCoteInferieur = 1;
inline bool DemandeInferieure(int16_t side) { return side != kCoteSuperieur; }
inline bool DemandeSuperieure(int16_t side) { return side != kCoteInferieur; }

// " [lower,upper]  label" and the line break, or " /  label" for a failed method.
std::string LigneIntervalle(bool failed, const std::string& lower, const std::string& upper,
                            const std::string& label);

// The call of the ratio and odds-ratio catalogues of two proportions (cells a,
// b of group 1, c, d of group 2).
using CatalogueDeuxProportions = int16_t(int16_t method, double alpha, int16_t side, double a, double b, double c,
                                         double d, int16_t flag, double value, std::string& label, double& lower,
                                         double& upper, int16_t& errLower, int16_t& errUpper);
// labels(1 .. 30) from the table a = 2, b = 1, c = 2, d = 2 at α = 0.05, side 1.
void ListeMethodesDeuxProportions(CatalogueDeuxProportions* catalogue, std::vector<std::string>& labels);
// One line per method with a label; lower "0" for side 0, upper "inf" for side
// 1 or from 1e50 on.
std::string ListeIntervallesDeuxProportions(CatalogueDeuxProportions* catalogue, double a, double b, double c, double d,
                                            double alpha, int16_t side, int16_t decimals,
                                            const Avancement& avancement = {});
