// What the one-sample catalogues share: the auxiliary value U that the
// coverage window shows, the unbounded limit, the side codes and the line of
// an interval list.
#pragma once

#include <cstdint>
#include <string>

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
