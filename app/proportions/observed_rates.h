// The short statistics list of the proportions window: the observed
// frequency and its odds for the binomial models, the observed rates for the
// Poisson model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The lines for model modele (0 binomial, 1 negative binomial, 2 Poisson)
// with the numbers D1..D4 of the data boxes, each number with `decimales`
// decimals, ended by an empty line. deuxGroupes: two independent groups,
// where under the Poisson model D1, D3 are the sums and D2, D4 the numbers
// of observations.
std::vector<std::string> LignesStatistiquesObservees(int16_t modele, bool deuxGroupes, const std::array<double, 4>& D,
                                                     int16_t decimales);
