#include "app/distributions/special/simpson_rule.h"

#include <exception>

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// y(i), with the subscript error of an index outside the array.
double Valeur(const std::vector<double>& y, int64_t i) {
  if (i < 0 || i >= static_cast<int64_t>(y.size())) vb::Raise(vb::err::Subscript);
  return y[static_cast<size_t>(i)];
}

double Simpson(double a, double b, int64_t n, const std::vector<double>& y) {
  const double h = vb::Divide(b - a, static_cast<double>(n));
  if (n % 2 == 0) {
    double even = 0.0, odd = 0.0;
    for (int64_t i = 2; i <= n; i += 2) even += Valeur(y, i);
    for (int64_t i = 3; i <= n - 1; i += 2) odd += Valeur(y, i);
    return vb::Checked((4.0 * even + Valeur(y, 1) + 2.0 * odd + Valeur(y, n + 1)) / (3.0 * n) * (b - a));
  }
  double first = 0.0;
  if (n >= 5) {
    double even = 0.0, odd = 0.0;
    for (int64_t i = 2; i <= n - 3; i += 2) even += Valeur(y, i);
    for (int64_t i = 3; i <= n - 4; i += 2) odd += Valeur(y, i);
    first = (4.0 * even + Valeur(y, 1) + 2.0 * odd + Valeur(y, n - 2)) / (3.0 * n - 9.0) * (b - 3.0 * h - a);
  }
  const double last = 3.0 * h * ((Valeur(y, n) + Valeur(y, n - 1)) * 3.0 + Valeur(y, n - 2) + Valeur(y, n + 1)) / 8.0;
  return vb::Checked(last + first);
}

}  // namespace

double IntegreSimpsonTableau(double a, double b, int32_t n, const std::vector<double>& y, int16_t& err) {
  try {
    return Simpson(a, b, n, y);
  } catch (const std::exception&) {
    err = -1;
    return 0.0;
  }
}
