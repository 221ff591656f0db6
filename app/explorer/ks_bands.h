// The study of bands of fixed half-width about the sorted values of the
// empirical distribution: the bands, the reference curve, the miss counts over
// repetitions and the report, without the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/runtime/progress.h"

// The half-width: the two-sided 5 % Kolmogorov-Smirnov value for 20 values.
inline constexpr double DemiLargeurKS = 0.29408;
inline constexpr int PointsKS = 200;

struct BandesKS {
  double h = 0;                           // grid step over [x(1), x(n)]
  std::array<double, PointsKS + 1> L{}, U{};  // by rank 1..n, 0 beyond
};
// The bands of sorted values; none for more than 200 values or for none.
std::optional<BandesKS> CalculeBandesKS(const std::vector<double>& tries);

// For each grid point j = 1..200, the rank of the last value not above it.
std::array<int, PointsKS + 1> RangsGrilleKS(const std::vector<double>& tries, double h);

// The reference law is Beta(1, 1): its distribution function on the grid
// from x(1), or its density from 0 (point 1 left at 0).
std::array<double, PointsKS + 1> ReferenceKS(double x1, double h, bool repartition);

struct ComptesKS {
  int32_t R = 0;
  std::array<int32_t, PointsKS + 1> MissLow{}, MissUp{};
  int32_t RepLow = 0, RepUp = 0;
};

// The report: 204 lines, each ended by CR LF.
std::string RapportKS(const ComptesKS& c);

// One pass on the sample (sorted in place), or 1000 on Beta(1, 1) samples of
// its size that replace it; none when the sample does not fit the bands, or
// when avancement stopped the passes.
std::optional<ComptesKS> EtudeKS(std::vector<double>& echantillon, bool simule, bool repartition, int32_t& seed,
                                 const Avancement& avancement = {});
