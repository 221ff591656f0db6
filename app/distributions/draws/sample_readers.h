// The empirical quantile and distribution function of a sample file written
// by the sampling run ("!Tirage-<name>.tmp" in the working folder): its count,
// a line skipped, then one value a line.
#pragma once

#include <cstdint>
#include <string>

// The value of rank ArrondiEntier(N p) in the sorted sample; p outside
// [1/N, 1 - 1/N], a missing or unreadable file or a count that disagrees with
// the values give 0 with Erreur -1 (left alone on success). At most 2000
// values plus the window p ± 5/sqrt(N) are held.
double QuantileTirages(double p, const std::string& NomTirage, int16_t& Erreur);
// The share of the values at or below x; -1 with Erreur -1 on failure.
double RepartitionTirages(double x, const std::string& NomTirage, int16_t& Erreur);
