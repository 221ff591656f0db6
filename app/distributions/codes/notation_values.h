// What the notation of a law is made of: its parameter values formatted as
// the caption shows them, and the words that depend on the language.
#pragma once

#include <cstdint>
#include <string>

struct MotsNotation {
  const char* beta;
  const char* khi;
  const char* racine;
  const char* demiNormale;
  const char* valeurExtreme;
  const char* binNeg;
  const char* betaBin;
  const char* fErreur;
  const char* tronquee;
  const char* binNegCourt;
  const char* binNegMax;
  const char* binNegMin;
  const char* hypNeg;
  const char* logarithmique;
  const char* geo;
  const char* puissance;
  const char* lambdaGeneralisee;
};

// The words of the interface language (Langue).
const MotsNotation& MotsDeNotation();

struct ValeursNotation {
  double a[6];
  std::string s[6], f[6];  // a[i] with the short and with the fixed number of decimals
  double c, d;             // location and scale
  int16_t k;               // decimals
  std::string C, D;
  bool varianteNormale;    // the normal law with its mean and variance
  std::string variable;    // the name of the variable ("¤l" for a precision)
  std::string prefixe;     // the location written before the scale and the law
  std::string repli;       // the caption when nothing is written: the code
  std::string court(double x) const;
  std::string fixe(double x) const;
  // n in parentheses when a scale other than 1 multiplies it.
  std::string enParentheses(const std::string& n) const { return d != 1.0 ? "(" + n + "#)" : n; }
};

// Two beta laws joined by signe (a difference, a ratio or a product).
std::string NotationDeuxBetas(const ValeursNotation& v, const char* signe);
