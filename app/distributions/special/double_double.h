// Sums, products, exponential and logarithm on values held as hi + lo (some
// 106 bits), for differences that cancel next to a bound whose rounding error
// must be carried.
#pragma once

#include <cmath>

namespace dd {

struct Valeur {
  double hi, lo;
};

inline Valeur Normalise(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

inline Valeur Somme(Valeur a, Valeur b) {
  const double s = a.hi + b.hi, v = s - a.hi;
  const double e = (a.hi - (s - v)) + (b.hi - v);
  return Normalise(s, e + a.lo + b.lo);
}

inline Valeur Produit(Valeur a, Valeur b) {
  const double p = a.hi * b.hi;
  return Normalise(p, std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi));
}

inline Valeur Quotient(Valeur a, double b) {
  const double q = a.hi / b;
  return Normalise(q, (std::fma(-q, b, a.hi) + a.lo) / b);
}

// e^x: x - n·ln 2 divided by 2^10, ten terms of the series, then ten squarings.
inline Valeur Exp(Valeur x) {
  constexpr Valeur kLn2{0.6931471805599453, 2.3190468138462996e-17};
  const double n = std::nearbyint(x.hi / kLn2.hi);
  Valeur r = Somme(x, Produit(kLn2, {-n, 0.0}));
  r = {std::ldexp(r.hi, -10), std::ldexp(r.lo, -10)};
  Valeur s{1.0, 0.0};
  for (int i = 10; i >= 1; --i) s = Somme({1.0, 0.0}, Quotient(Produit(r, s), i));
  for (int i = 0; i < 10; ++i) s = Produit(s, s);
  const int e = static_cast<int>(n);
  return {std::ldexp(s.hi, e), std::ldexp(s.lo, e)};
}

// ln a for a > 0: one Newton step from the double logarithm doubles its digits.
inline Valeur Ln(Valeur a) {
  const double y = std::log(a.hi);
  const Valeur ecart = Somme(Produit(a, Exp({-y, 0.0})), {-1.0, 0.0});
  return Somme({y, 0.0}, ecart);
}

}  // namespace dd
