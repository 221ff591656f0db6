// The lower and upper bound of the last integral computed by the distribution
// functions that integrate numerically; a failed call leaves them as they
// were. The proportions window reads and clears them.
#pragma once

extern double PrecisionInfRepartition;
extern double PrecisionSupRepartition;
