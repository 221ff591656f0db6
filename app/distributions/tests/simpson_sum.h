// Simpson's composite rule over n (even) intervals of [a, b].
#pragma once

#include <functional>

inline double SommeSimpson(const std::function<double(double)>& f, double a, double b, int n) {
  double S = f(a) + f(b);
  for (int i = 1; i < n; ++i) S += (i % 2 ? 4 : 2) * f(a + (b - a) * i / n);
  return S * (b - a) / (3 * n);
}
