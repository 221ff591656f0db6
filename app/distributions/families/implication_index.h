// The implication index of a two-by-two table (row 1 implies column 1): one
// minus the ratio of the observed proportion of counter-examples (row 1,
// column 2) to the proportion expected under independence, with the standard
// errors from which the proportions window builds its limits.
#pragma once

#include <cstdint>

// H for the counts a, b (row 1) and c, d (row 2); b is the counter-example
// cell. SE, H' with SElog, and SEratio each have a flag; a step that fails
// leaves its outputs and those of the later steps unwritten. err -1: the table
// cannot be used (an empty first row or second column, a count that is
// negative or not finite), with the result 0.
double CalculeIndicesImplication(double a, double b, double c, double d, double& SE, int16_t& errSE,
                                 double& Hcorrige, double& SElog, int16_t& errLog, double& SEratio,
                                 int16_t& errRatio, int16_t& err);
