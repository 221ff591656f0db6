// Densities of the normal, Student, gamma-power, logistic, log-gamma, beta and
// beta-transform laws and of the empirical laws. Shared rules, which the
// densities in the other laws' files follow too: the result -1 means no value
// at the point (outside the support, an infinite density at an end, refused
// parameters, a failure); the flag is only ever set (to -1), so it accumulates
// over a series of calls, and a point outside the support does not set it. A
// routine that scales another's -1 returns -1.
#pragma once

#include <cstdint>
#include <vector>

double DensiteNormale(double x, int16_t& err);  // never writes err
double DensiteStudent(double x, double nu, int16_t& err);
// Y = G^c, G standard gamma of shape a.
double DensiteGammaPuissance(double x, double a, double c, int16_t& err);
double DensiteExponentielle(double x, int16_t& err);
double DensiteLogGamma(double x, double a, double b, int16_t& err);
double DensiteLogistique(double x, double a, double b, int16_t& err);
double DensiteBeta(double x, double a, double b, int16_t& err);
double DensiteBetaTypeII(double x, double a, double b, int16_t& err);  // never writes err
double DensiteBetaInverse(double x, double a, double b, int16_t& err);
double DensiteBetaPuissance(double x, double a, double b, double s, int16_t& err);
// data(1 .. n), element 0 unused; the smoothed form expects it sorted.
double DensiteEmpirique(double x, const std::vector<double>& data, int16_t& err);
double DensiteEmpiriqueLissee(double x, const std::vector<double>& data, int16_t& err);
