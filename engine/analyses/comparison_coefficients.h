// Coefficient columns of one term of a comparison formula: the shape of its
// part map, the weights of its points and its group and occasion columns.
//
// Arrays are 0-based; the values they hold (groups, occasions, points,
// parts) count from 1. A part map is K x T, group by group: cell (k, t) at
// (k - 1) * T + t - 1. Columns are stored by columns.
#pragma once

#include <cstdint>

namespace tarvo {

// What CLSPRT finds in a part map.
struct PartShape {
  std::int32_t type = 0;      // 1 occasions, 2 groups, 3 cross pattern, 4 any other
  std::int32_t rows = 0;      // rows compared
  std::int32_t g0 = 0, t0 = 0;
  std::int32_t cells = 0;     // cells of g0 in a part
  std::int32_t gp = 1, op = 1;  // group points, occasion points
};

// The shape of the map of n parts; u (K) and v (T) receive the point index
// of each group and occasion, partWeights (n) the part weights of types 3
// and 4.
void CLSPRT(const std::int32_t* map, std::int32_t n, std::int32_t K, std::int32_t T, const double* gw,
            const double* ow, PartShape& shape, double* partWeights, std::int32_t* u, std::int32_t* v);

// Weights of the P points of one side from the sizes of its cells f .. cells:
// their sum (sum set), else count² over the sum of the inverse sizes. A cell
// of size 0 takes no part in the inverse sum.
void PNTWGT(const std::int32_t* x, const double* sizes, std::int32_t cells, std::int32_t points,
            std::int32_t first, std::int32_t sum, double* weights);

// The term's columns of the shape CLSPRT gave its map, into the first free
// column of each side and on (gc: K rows, oc: T rows).
void GETUVW(std::int32_t helmert, std::int32_t equal, const PartShape& shape, std::int32_t K, std::int32_t T,
            const std::int32_t* u, const std::int32_t* v, const std::int32_t* map, const double* gw, const double* ow,
            const double* gpw, const double* opw, double* gc, double* oc);

}  // namespace tarvo
