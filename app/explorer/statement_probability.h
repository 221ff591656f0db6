// The probability of a statement from its values, with the distribution
// function handed in, so that the offsets of integer-valued laws, the
// complements and the fall-back on the window's sample are kept apart from
// the window.
#pragma once

#include <functional>

struct ValeurRepartition {
  double F = 0;
  int code = 0;  // 0 none, 3 precision not guaranteed, 22 approximation, negative failure
};
// F at x; `symetrique` asks Pr(|X| < x).
using FonctionRepartition = std::function<ValeurRepartition(double x, bool symetrique)>;

// The values typed, brought where the kind needs them: kinds 3 and 4 take |x|,
// kinds 0 and 9 bring x into the support, kinds 5 and 6 bring x2 into it (an
// integer-valued x2 to the nearest integer of its magnitude) and order the two.
struct ValeursEnonce {
  double x = 0, x2 = 0;
};
ValeursEnonce AjusteValeursEnonce(int kind, bool discrete, double x, double x2, double inf, double sup);

struct ProbabiliteEnonce {
  double P = 0;
  int code = 0;         // of the first value's evaluation
  int code2 = 0;        // of the second value's (kinds 5 and 6)
  bool tirage = false;  // taken from the sample
  bool echec = false;
};
// Kinds 1 to 6 from x (and x2). `tirages` is the sample's distribution function
// when a sample may stand in for a failed evaluation, else null; when either end
// of a two-value statement falls back on it, both ends are taken from it.
ProbabiliteEnonce ProbabiliteDepuisValeurs(int kind, bool discrete, double x, double x2,
                                           const FonctionRepartition& F, const FonctionRepartition* tirages);

// The caption shown beside the answer for the evaluation's codes ("" for none).
const char* MessageCodeEnonce(int code, int code2, int langue);

// Where a limit found from p is marked: between the two integers that bracket
// p, in proportion, for an integer-valued law.
double ValeurMarquee(double L, double p, double F1, double F2, bool discrete);
