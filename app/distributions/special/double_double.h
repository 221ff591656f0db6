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

// a + b exactly: the rounded sum and its rounding error.
inline Valeur SommeExacte(double a, double b) {
  const double s = a + b, v = s - a;
  return {s, (a - (s - v)) + (b - v)};
}

inline Valeur Somme(Valeur a, Valeur b) {
  const Valeur s = SommeExacte(a.hi, b.hi);
  return Normalise(s.hi, s.lo + a.lo + b.lo);
}

inline Valeur Produit(Valeur a, Valeur b) {
  const double p = a.hi * b.hi;
  return Normalise(p, std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi));
}

inline Valeur Quotient(Valeur a, double b) {
  const double q = a.hi / b;
  return Normalise(q, (std::fma(-q, b, a.hi) + a.lo) / b);
}

// e^x - 1 as 2^n·(1 + e) - 1: x - n·ln 2 divided by 2^10, twelve terms of the
// series, then ten doublings e·(2 + e), which keep the relative digits of e.
inline Valeur Expm1(Valeur x) {
  constexpr Valeur kLn2{0.6931471805599453, 2.3190468138462996e-17};
  const double n = std::nearbyint(x.hi / kLn2.hi);
  Valeur r = Somme(x, Produit(kLn2, {-n, 0.0}));
  r = {std::ldexp(r.hi, -10), std::ldexp(r.lo, -10)};
  Valeur e{0.0, 0.0};
  for (int i = 12; i >= 1; --i) e = Quotient(Produit(r, Somme({1.0, 0.0}, e)), i);
  for (int i = 0; i < 10; ++i) e = Somme(Produit(e, e), {2 * e.hi, 2 * e.lo});
  if (n == 0.0) return e;
  const Valeur v = Somme({1.0, 0.0}, e);
  const int p = static_cast<int>(n);
  return Somme({std::ldexp(v.hi, p), std::ldexp(v.lo, p)}, {-1.0, 0.0});
}

inline Valeur Exp(Valeur x) { return Somme(Expm1(x), {1.0, 0.0}); }

// ln a for a > 0: one Newton step from the double logarithm doubles its
// digits; near a = 1 from log1p(a - 1), so that a small logarithm keeps them.
inline Valeur Ln(Valeur a) {
  const Valeur z = Somme(a, {-1.0, 0.0});
  if (std::fabs(z.hi) < 0.25) {
    const double y = std::log1p(z.hi);
    const Valeur e = Expm1({-y, 0.0});
    // (1 + z)·e^-y - 1, of the order of the error of y.
    return Somme({y, 0.0}, Somme(z, Somme(Produit(z, e), e)));
  }
  const double y = std::log(a.hi);
  const Valeur ecart = Somme(Produit(a, Exp({-y, 0.0})), {-1.0, 0.0});
  return Somme({y, 0.0}, ecart);
}

}  // namespace dd
