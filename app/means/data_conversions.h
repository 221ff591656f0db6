// The relations between the data boxes of the means window, without widgets:
// the test statistic in its three forms (t, F = t², p) and the three forms of
// b, the scale and s (x, x², 1/x²). The boxes keep t, b (or e) and s; these
// turn what is shown into what is kept and back.
#pragma once

#include <cstdint>
#include <string>

// The degrees of freedom of s when the variance is known.
inline constexpr double kDegresLiberteVarianceConnue = 1e100;
// b or the scale kept when one over its square is given as 0: unbounded.
inline constexpr double kEchelleInfinie = 1e300;

// t from the p value of the comparison with df1 and q degrees of freedom. With
// df1 = 1, |t| is the Student quantile at p/2 and t takes the sign of d (a
// null d counts as positive); otherwise t = √(Psi-square quantile at 1 − p).
// erreur is non-zero when the quantile cannot be had.
double TestDepuisProbabilite(double p, double d, double df1, double q, int16_t& erreur);

// The two-sided p value of t: 2(1 − T(|t|; q)) with df1 = 1, else
// 1 − Ψ²(t²; df1, q). erreur is non-zero when the distribution function fails.
double ProbabiliteDepuisTest(double t, double df1, double q, int16_t& erreur);

// The shown form of a kept x: 0 x, 1 x², 2 1/x² (x ≠ 0 for form 2).
double FormeAffichee(double x, int16_t forme);

// The kept x from a shown value: 0 itself, 1 √, 2 1/√ with 0 giving
// kEchelleInfinie. The shown value is not negative.
double ValeurGardee(double affichee, int16_t forme);

// The tag written for a typed entry in the given form: the typed text itself
// in form 0, else the kept value in the free form ("1E+300" for an unbounded
// b or scale).
std::string TagDepuisSaisie(const std::string& texte, double affichee, int16_t forme);

// The text shown for a kept x derived from the test: empty when x = 0, else
// its form with at most 20 decimals.
std::string TexteForme(double x, int16_t forme);
