#include "app/support/numeric_helpers.h"

#include <cmath>
#include <utility>

#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"

namespace {

// Quickselect with a median-of-three pivot held at the left end (the
// partitioning of Numerical Recipes' select). The scans are bounded by the
// sentinels that the median of three leaves at both ends; a NaN can defeat
// them, and leaving the array is the failure that gives 0.
template <class T>
T SelectionneRang(int32_t k, std::vector<T>& v) {
  const auto m = static_cast<int64_t>(v.size()) - 1;
  if (k < 1 || k > m) return 0;
  int64_t l = 1, r = m;
  for (;;) {
    if (r - l <= 1) {
      if (r - l == 1 && v[r] < v[l]) std::swap(v[l], v[r]);
      return v[k];
    }
    const int64_t mid = vb::CLng((l + r) / 2.0);  // a half goes to the even neighbour
    std::swap(v[mid], v[l + 1]);
    if (v[l + 1] > v[r]) std::swap(v[l + 1], v[r]);
    if (v[l] > v[r]) std::swap(v[l], v[r]);
    if (v[l + 1] > v[l]) std::swap(v[l + 1], v[l]);
    const T a = v[l];
    int64_t i = l + 1, j = r;
    for (;;) {
      do {
        if (++i > m) return 0;
      } while (v[i] < a);
      do {
        if (--j < 1) return 0;
      } while (v[j] > a);
      if (j < i) break;
      std::swap(v[i], v[j]);
    }
    v[l] = v[j];
    v[j] = a;
    if (j >= k) r = j - 1;
    if (j <= k) l = i;
  }
}

}  // namespace

float SelectionneRangSimple(int32_t k, std::vector<float>& values) {
  return SelectionneRang(k, values);
}

double SelectionneRangDouble(int32_t k, std::vector<double>& values) {
  return SelectionneRang(k, values);
}

void TrieCroissant(std::vector<double>& values) {
  for (size_t j = 1; j < values.size(); ++j) {
    size_t k = 1;
    while (k < j && !(values[j] < values[k])) ++k;
    if (k == j) continue;
    const double moved = values[j];
    for (size_t i = j; i > k; --i) values[i] = values[i - 1];
    values[k] = moved;
  }
}

void RacinesSecondDegre(double a, double b, double c, double& root1, double& root2) {
  root1 = root2 = -1;
  try {
    const double d = vb::Checked(b * b - 4 * a * c);
    if (d > 0) {
      const double s = std::sqrt(d);
      const double twiceA = vb::Checked(2 * a);
      root1 = vb::Divide(-b - s, twiceA);
      root2 = vb::Divide(s - b, twiceA);
    }
  } catch (const vb::RuntimeError&) {
    // a = 0 or an overflow: the roots set so far stay.
  }
}

int32_t CalculeRangClasse(double x, double width) {
  if (width == 0) return 0;
  if (x - width == 0) return 1;
  if (x - width < 0) return 0;
  const double q = vb::Divide(x, width);
  const int32_t b = vb::CLng(q);
  return std::fabs(q - b) < 1e-12 ? b - 1 : b;
}

void AjusteBornesZero(double& Minimum, double& Maximum) {
  if (Minimum > 0 && Minimum < 0.2 * Maximum) Minimum = 0;
  if (Maximum < 0 && Maximum > 0.2 * Minimum) Maximum = 0;
}
