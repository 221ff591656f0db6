// Densities of the Burr types II to XII and of the kappa law, and the support
// of the kappa law. Outside the support -1 with the flag untouched; a run-time
// error gives -1 with the flag -1.
#pragma once

#include <cstdint>

double DensiteBurrTypeII(double x, double k, int16_t& err);
double DensiteBurrTypeIII(double x, double c, double k, int16_t& err);
double DensiteBurrTypeIV(double x, double c, double k, int16_t& err);
double DensiteBurrTypeV(double x, double c, double k, int16_t& err);
double DensiteBurrTypeVI(double x, double c, double k, int16_t& err);
double DensiteBurrTypeVII(double x, double k, int16_t& err);
double DensiteBurrTypeVIII(double x, double k, int16_t& err);
double DensiteBurrTypeIX(double x, double c, double k, int16_t& err);
double DensiteBurrTypeX(double x, double k, int16_t& err);
double DensiteBurrTypeXI(double x, double k, int16_t& err);
double DensiteBurrTypeXII(double x, double c, double k, int16_t& err);

// The kappa support; ±1e308 for an infinite end, whose flag becomes -1 (a
// finite end leaves its flag as the caller set it). Always returns 0; a
// run-time error gives the whole real line.
int16_t BornesKappa(double h, double k, double& lower, int16_t& lowerInfinite, double& upper,
                    int16_t& upperInfinite);
double DensiteKappa(double x, double h, double k, int16_t& err);
