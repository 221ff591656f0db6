#include "app/mainwindow/calculator_evaluator.h"

#include <cmath>

#include "app/distributions/special/special_functions.h"
#include "app/support/numeric_constants.h"

namespace {

struct Echec {};

double Verifie(double r) {
  if (!std::isfinite(r)) throw Echec{};
  return r;
}

double Puissance(double y, double x) {
  // No real value: a negative base with a fractional exponent, or 0 to a negative power.
  if (y < 0 && x != std::floor(x)) throw Echec{};
  if (y == 0 && x < 0) throw Echec{};
  return std::pow(y, x);
}

// ln Γ(x), refused outside the library's domain, whose overflow value is finite.
double LnGammaDefini(double x) {
  const SfcoreResult r = LnGammaResultat(x);
  if (r.status != 0) throw Echec{};
  return r.value;
}

// B(x, y) from the cached ln Γ of y, x and y + x (no further library call).
double Beta(double x, double y) {
  const double v = std::exp(-MoinsLnBeta(y, x));
  LnGammaDefini(y);
  LnGammaDefini(x);
  LnGammaDefini(y + x);
  return v;
}

double Divise(double a, double b) {
  if (b == 0) throw Echec{};
  return a / b;
}

}  // namespace

double CalculeOperation(const std::string& name, double x, double y, bool& binary, bool& error) {
  try {
    if (name == "+") { binary = true; return Verifie(x + y); }
    if (name == "-") { binary = true; return Verifie(y - x); }
    if (name == "X") { binary = true; return Verifie(x * y); }
    if (name == "/") { binary = true; return Verifie(Divise(y, x)); }
    if (name == "y^x") { binary = true; return Verifie(Puissance(y, x)); }
    if (name == "BETA(x,y)") { binary = true; return Verifie(Beta(x, y)); }
    if (name == "+/-") return -x;
    if (name == "^2") return Verifie(x * x);
    if (name == "\u00D6") {
      if (x < 0) throw Echec{};
      return std::sqrt(x);
    }
    if (name == "1/x") return Verifie(Divise(1, x));
    if (name == "Pi") return kPiEcrit;
    if (name == "LN") {
      if (x <= 0) throw Echec{};
      return Verifie(std::log(x));
    }
    if (name == "Exp") return Verifie(std::exp(x));
    if (name == "GAMMA(x)") return Verifie(std::exp(LnGammaDefini(x)));
    if (name == "LOGGAMMA(x)") return LnGammaDefini(x);
    if (name == "SIN(x)") return Verifie(std::sin(x));
    if (name == "COS(x)") return Verifie(std::cos(x));
    if (name == "TAN(x)") return Verifie(std::tan(x));
    if (name == "COT(x)") return Verifie(Divise(1, std::tan(x)));
    return 0;
  } catch (const Echec&) {
    // A result without a real value or beyond the Double range.
  }
  error = true;
  return 0;
}
