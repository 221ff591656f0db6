// The analysis-of-variance table of a comparison, from the records the effect
// inference left on a scratch unit: on the listing (ANOVA option) and on the
// Bayes-results file.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvo {

// The scratch record of one analysed variable, in its unformatted order.
struct VarianceRecord {
  char label[8];
  double msc, msa, dfc, dfa, f, p;
  std::int32_t code;  // 0 .. 3: its note
};
void WriteVarianceScratch(std::int32_t unit, const VarianceRecord& record);

// Reads `records` records from unit (rewound first); k contrasts on the
// occasion side (adjusted tests when k > 1), eps[i] the Greenhouse-Geisser
// coefficient of record i + 1, scheffe nonzero: the Scheffe test too.
void ANOTAB(std::int32_t records, std::int32_t k, const double* eps, std::int32_t scheffe, std::int32_t unit);

// The probability beyond F with (d1, d2) degrees of freedom; -1 when the
// incomplete beta ratio fails.
double FProbability(double f, double d1, double d2);

}  // namespace tarvo
