// Probabilities for the sample-size window, by mixing over a random precision
// factor: a normal ("negL", factor χ²_ν/ν) or Student ("negK", factor
// F(ν1, ν2) from a Beta variable) variable of location m and scale s within
// ±(√W·x + q). The table of nodes and cell masses of the mixing law is kept
// while the arguments stay the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The integral with its bounds in PrecisionInfRepartition and
// PrecisionSupRepartition; err 0, or 99 (cut point at or above the top node:
// the first call integrates, a repeat returns 0), -99 (cut point below the
// lowest node: 0), -1 (failure, result -1; a run-time error of its own: 0).
double RepartitionParMelange(const std::string& code, double x, double q, double nu, double nu2, double nonLu,
                             double m, double s, double h, int16_t& err);

// The nodes y(0 .. 4n) of the kept table and the number of tables built.
const std::vector<double>& NoeudsMelange();
int64_t NombreTablesMelange();
