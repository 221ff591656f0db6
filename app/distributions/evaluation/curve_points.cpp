/*
 * Sizes and fills a table of ordinates held in one flat vector, where the curves of a point lie
 * side by side. Recree starts it over with one curve, and Redimensionne widens it.
 */
#include "app/distributions/evaluation/curve_points.h"

#include "app/platform/runtime/runtime_error.h"

void TableCourbes::Recree(int32_t points) {
  if (points < 0) vb::Raise(9);
  points_ = points;
  curves_ = 1;
  // A single point, asked again and again, keeps its storage.
  if (points == 1 && !values_.empty()) {
    values_.resize(1);
    values_[0] = 0;
    return;
  }
  values_.assign(static_cast<size_t>(points), 0.0);
}

void TableCourbes::Redimensionne(int32_t points, int32_t curves) {
  if (points != points_ || curves < 1) vb::Raise(9);
  std::vector<double> grown(static_cast<size_t>(points) * static_cast<size_t>(curves), 0.0);
  const int32_t kept = curves < curves_ ? curves : curves_;
  // Adding a curve moves every point but the first: going from 1 to 2 curves, point 3 (i = 2) is
  // copied from slot 2 to slot 4.
  for (int32_t i = 0; i < points; ++i)
    for (int32_t k = 0; k < kept; ++k)
      grown[static_cast<size_t>(i) * curves + k] = values_[static_cast<size_t>(i) * curves_ + k];
  values_ = std::move(grown);
  curves_ = curves;
}

TableCourbes CourbeUnique(std::span<const double> ordonnees) {
  TableCourbes t;
  t.Recree(static_cast<int32_t>(ordonnees.size()));
  for (int32_t i = 1; i <= t.Points(); ++i) t(i, 1) = ordonnees[static_cast<size_t>(i - 1)];
  return t;
}
