// A set of curve ordinates, as the ordinate routine and the simulated-draw
// routines fill it and the plotters read it: point i (1 … n) of curve k
// (1 … number of curves). -1 marks a point without ordinate. Each caller holds
// its own set and hands it to the plotter.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app/platform/runtime/runtime_error.h"

class TableCourbes {
 public:
  // n points and one curve, all 0.
  void Recree(int32_t points);
  // curves curves, keeping the earlier ones; all curves of a set have one
  // point count, so a different n is the run-time error 9 and changes nothing.
  void Redimensionne(int32_t points, int32_t curves);

  int32_t Points() const { return points_; }
  int32_t Courbes() const { return curves_; }
  // Out of range is the run-time error 9. Inline: the curves write every point.
  double& operator()(int32_t point, int32_t curve) { return values_[Indice(point, curve)]; }
  double operator()(int32_t point, int32_t curve) const { return values_[Indice(point, curve)]; }

 private:
  size_t Indice(int32_t point, int32_t curve) const {
    if (point < 1 || point > points_ || curve < 1 || curve > curves_) [[unlikely]]
      vb::Raise(9);
    return static_cast<size_t>(point - 1) * curves_ + (curve - 1);
  }

  int32_t points_ = 0, curves_ = 0;
  std::vector<double> values_;  // point-major: the curve dimension grows
};

// One curve of the ordinates in their order: point i is ordonnees[i - 1].
TableCourbes CourbeUnique(std::span<const double> ordonnees);

// The curves of the distribution window stored by kind: row 0 … n, column 1 … 5
// (the kind; element 0 unused). Row 0 of a column holds that kind's largest
// ordinate, 0 when the kind is not stored.
using TableCourbesStockees = std::vector<std::array<double, 6>>;
