// The records of the Bayes-results file, each in its fixed layout: the
// problem and comparison headers, the distribution records and the
// analysis-of-variance records. Each is written on bayunt, only while the
// Bayes-results output is in force; the file has no carriage control.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo {

// "P", the problem number and the problem's title.
void WriteProblemRecord();
// "&", the comparison's number and its title.
void WriteComparisonRecord();

// A distribution record: counts one more record of the run (baycnt) and
// writes its code "@" + the count in three digits, the integers i1 .. i5,
// the name, the reals r1 .. r5 and the integers c1, c2.
struct DistributionRecord {
  std::array<std::int32_t, 5> i{};
  std::string_view name;
  std::array<double, 5> r{};
  std::int32_t c1 = 0, c2 = 0;
};
void WriteDistributionRecord(const DistributionRecord& record);

// An analysis-of-variance record: its kind text ("%anova ", "%gg " ...), the
// variable's label, the reals and the closing integer.
void WriteVarianceRecord(std::string_view kind, std::string_view label, std::span<const double> reals,
                         std::int32_t code);

}  // namespace tarvo
