// The twenty transformations X = c + d·g(V) of a continuous variable: the kind
// of each form and the point v of V that a standardised x' maps back to.
#pragma once

#include <string>

// The empty text of an untransformed variable, for the callers that pass none.
inline const std::string kSansTransformation;

enum class GenreTransformation {
  Aucune,       // empty, "spéciale" or an unknown text: v = x'
  Croissante,   // F_X(x) = F_V(v)
  Complement,   // "X=1-V": 1 - F_V(v)
  DeuxCotes,    // depends on |V| only: F_V(v) - F_V(-v)
  SigneCoupe,   // "X=1/V", "X=1/(1+V)": from F_V(v) and F_V(0)
  Repliee       // "X=double(V) (V>ZERO)": from F_V(|x'|) and the sign of x'
};

struct PointTransforme {
  GenreTransformation genre = GenreTransformation::Aucune;
  double v = 0;
  // Sign-split forms: 1 for x' > 0, 2 for x' < 0, 0 at x' = 0 (one pass).
  int cote = 0;
  // Where they cut the V axis (the pole of X: 0, or -1/r for "X=1/(1+V)"),
  // and whether X decreases on both sides of it (r < 0).
  double coupure = 0;
  bool decroissante = false;
  // A two-sided form whose values are never negative, at x' < 0: F is 0.
  bool sousSupport = false;
  // "X=|V|^r" with r < 0: the combined value is complemented.
  bool puissanceNegative = false;
};

// v from x' (already standardised) for the form named by transfo, with r the
// power of "X=|V|^r" and "X=1/(1+V)". A negative x' under "X=V^2" or "X=|V|^r"
// is the run-time error 5.
PointTransforme InverseTransformation(const std::string& transfo, double xPrime, double r);

GenreTransformation GenreDe(const std::string& transfo);

// The density side of the forms: u, the value of V at which the density is
// taken, from the abscissa x and its standardised x', and the factor applied
// to the ordinate. An invalid point has no ordinate (-1).
enum class FacteurParticulier { Aucun, OrdonneeMoinsUn, OrdonneeZero };
struct PointDensite {
  bool valide = true;
  double u = 0;
  double facteur = 1;
  // Replaces the multiplication by the factor at the form's singular points.
  FacteurParticulier particulier = FacteurParticulier::Aucun;
};

PointDensite TransformationDensite(const std::string& transfo, double x, double xPrime, double r);
