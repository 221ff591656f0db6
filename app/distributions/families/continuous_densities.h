// Densities of the continuous families with a closed form. Shared rules: the
// result -1 means no value at the point (outside the support, an infinite
// density at an end, refused parameters, a failure); the flag is only ever set
// (to -1), so it accumulates over a series of calls, and a point outside the
// support does not set it. A routine that scales another's -1 returns -1.
#pragma once

#include <cstdint>
#include <vector>

double DensiteNormale(double x, int16_t& err);  // never writes err
double DensiteLognormale(double x, double s, int16_t& err);
double DensiteLogitNormale(double x, double m, double s, int16_t& err);
double DensiteBirnbaumSaunders(double x, double a, int16_t& err);
double DensiteInverseGaussienne(double x, double m, int16_t& err);
double DensiteStudent(double x, double nu, int16_t& err);
// Y = G^c, G standard gamma of shape a.
double DensiteGammaPuissance(double x, double a, double c, int16_t& err);
double DensiteExponentielle(double x, int16_t& err);
// Y = s·X^c, X chi-square with nu degrees of freedom.
double DensitePuissanceKhiDeux(double x, double nu, double c, double s, int16_t& err);
// Y = r·X and Y = X/q, X chi-square with q degrees of freedom.
double DensiteKhiDeuxEchelle(double x, double q, double r, int16_t& err);
double DensiteKhiDeuxReduite(double x, double q, int16_t& err);
double DensiteGammaPuissanceDouble(double x, double a, double c, int16_t& err);
double DensiteErreur(double x, double q, int16_t& err);
double DensiteLaplace(double x, int16_t& err);
double DensiteLogGamma(double x, double a, double b, int16_t& err);
double DensiteGompertz(double x, double c, double b, int16_t& err);
double DensiteValeurExtremeTypeI(double x, int16_t& err);
double DensiteLogistique(double x, double a, double b, int16_t& err);
// Clears err first.
double DensiteLambdaGeneralisee(double x, double lambda3, double lambda4, int16_t& err);
double DensiteBeta(double x, double a, double b, int16_t& err);
double DensiteBetaTypeII(double x, double a, double b, int16_t& err);  // never writes err
double DensiteBetaInverse(double x, double a, double b, int16_t& err);
double DensiteBetaPuissance(double x, double a, double b, double s, int16_t& err);
double DensiteFonctionPuissance(double x, double a, int16_t& err);
double DensiteUniforme(double x);
double DensiteTriangulaire(double x, double c, int16_t& err);
double DensiteLogarithmiqueContinue(double x, double a, double b, int16_t& err);
double DensiteParetoTypeI(double x, double a, int16_t& err);   // never writes err
double DensiteParetoTypeII(double x, double a, int16_t& err);  // never writes err
// data(1 .. n), element 0 unused; the smoothed form expects it sorted.
double DensiteEmpirique(double x, const std::vector<double>& data, int16_t& err);
double DensiteEmpiriqueLissee(double x, const std::vector<double>& data, int16_t& err);
