// Probabilities of the integer-valued laws, the log-probabilities of the
// binomial and beta-binomial laws, and the continuous spreads of the binomial,
// Poisson, negative binomial and hypergeometric laws. Shared rules: -1 means no
// value (outside the support, refused parameters, a failure); a point outside
// the support leaves the flag alone; a trapped failure sets it to -1, and it is
// never cleared unless a routine says so.
#pragma once

#include <cstdint>

double DensiteBinomiale(double x, double p, double n, int16_t& err);
// Clears err first.
double LogDensiteBinomiale(double x, double p, double n, int16_t& err);
// P(n2·X1 - n1·X2 = x), or P(X1 - X2 = x) when n1 = n2.
double DensiteDifferenceBinomiales(double x, double p1, double n1, double p2, double n2, int16_t& err);
double DensiteBinomialeNegativeParBinomiale(double x, double p, double r, int16_t& err);
double DensiteBinomialeNegative(double x, double p, double r, int16_t& err);
double DensiteBinomialeNegativeEssais(double n, double p, double r, int16_t& err);
double DensiteBinomialeNegativeMinimale(double x, double p, double c, int16_t& err);
// x counts n - c from c on (x >= c), as the distribution function does.
double DensiteBinomialeNegativeMaximale(double x, double p, double c, int16_t& err);
double DensiteBinomialeNegativeMaximaleDecalee(double x, double p, double c, int16_t& err);
double DensitePoisson(double x, double lambda, int16_t& err);
double DensiteGeometrique(double x, double p, int16_t& err);  // never writes err
double DensiteSerieLogarithmique(double x, double theta, int16_t& err);
double DensiteZipf(double x, double s, double n, int16_t err);  // the flag is taken by value
double DensiteBernoulli(double x, double p, int16_t& err);
double DensitePonctuelle(double x, double a, double tolerance);
// Outside the support 0, not -1.
double DensiteHypergeometrique(double x, double N, double n, double m, int16_t& err);
// The normalising sum is kept for the last (ψ, N, n, m).
double DensiteHypergeometriqueNonCentree(double x, double N, double n, double m, double psi, int16_t& err);
double DensiteHypergeometriqueNegative(double x, double N, double r, double s, int16_t& err);
double DensiteHypergeometriqueNegativeAlternative(double x, double N, double r, double s, int16_t& err);
double DensiteBetaBinomiale(double x, double a, double b, double n, int16_t& err);
double LogDensiteBetaBinomiale(double x, double a, double b, double n, int16_t& err);
double DensiteBetaBinomialeGeneraliseeType1(double x, double a, double b, double n, double t, int16_t& err);
double DensiteBetaBinomialeGeneraliseeType2(double x, double a, double b, double n, double t, int16_t& err);
// No law is defined for t != 0: refused (-1, err -1).
double DensiteBetaBinomialeGeneraliseeType3(int32_t x, double a, double b, double n, double t, int16_t& err);
double DensiteBetaBinomialeNegative(double x, double a, double b, double r, int16_t& err);
double DensiteBetaBinomialeNegativeEssais(double n, double a, double b, double r, int16_t& err);
// The normalising sum is kept for the last (q, N, s, t).
double DensitePlayTheWinner(int32_t x, double q, int32_t N, int32_t s, int32_t t, int16_t& err);
double DensitePlayTheWinnerRapportUn(int32_t x, int32_t N, int32_t s, int32_t t, int16_t& err);
// The discrete law spread linearly between the integers; one step past the last
// support point the probability is taken as 0.
double DensiteBinomialeContinue(double x, double p, double n, int16_t& err);
double DensitePoissonContinue(double x, double lambda, int16_t& err);
double DensiteBinomialeNegativeContinue(double x, double p, double r, int16_t& err);
double DensiteHypergeometriqueContinue(double x, double N, double n, double m, double psi, int16_t& err);
