// Burr's system of distributions, types I to XII, in standard form (type I is
// the uniform law). A run-time error (an overflowing power or exponential)
// gives -1 with the flag -1; a density is -1 outside the support with the
// flag untouched. superieure asks 1 - F, computed directly so that the upper
// tail keeps its relative digits (0 for types VIII and XI where the rounded π
// they are written with takes F above 1).
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

double RepartitionBurrTypeII(double x, double k, int16_t& err, bool superieure = false);
double RepartitionBurrTypeIII(double x, double c, double k, int16_t& err, bool superieure = false);
// x + dx is the point, dx the remainder of one scaled from a shifted law next
// to the end c (ResteAuBout).
double RepartitionBurrTypeIV(double x, double c, double k, int16_t& err, bool superieure = false, double dx = 0);
double RepartitionBurrTypeV(double x, double c, double k, int16_t& err, bool superieure = false);
double RepartitionBurrTypeVI(double x, double c, double k, int16_t& err, bool superieure = false);
double RepartitionBurrTypeVII(double x, double k, int16_t& err, bool superieure = false);
double RepartitionBurrTypeVIII(double x, double k, int16_t& err, bool superieure = false);
double RepartitionBurrTypeIX(double x, double c, double k, int16_t& err, bool superieure = false);
double RepartitionBurrTypeX(double x, double r, int16_t& err, bool superieure = false);
// x + dx is the point, dx the remainder of one scaled from a shifted law next
// to the end 1 (ResteAuBout).
double RepartitionBurrTypeXI(double x, double r, int16_t& err, bool superieure = false, double dx = 0);
double RepartitionBurrTypeXII(double x, double c, double k, int16_t& err, bool superieure = false);
// x with F(x) = p by the bracketing search on [0, 1]; the tolerance may be
// rewritten to p/10.
double QuantileBurrTypeXI(double p, double r, double& tolerance, int16_t& err);
// The same quantile to the last digits relative to the smaller tail (no
// search: the inverse of x - sin(2πx)/(2π) at p^(1/r) or its complement),
// pc = 1 - p exact where it is the smaller.
double QuantileBurrTypeXIQueues(double p, double pc, double r, int16_t& err);

double DensiteBurrTypeII(double x, double k, int16_t& err);
double DensiteBurrTypeIII(double x, double c, double k, int16_t& err);
double DensiteBurrTypeIV(double x, double c, double k, int16_t& err, double dx = 0);
double DensiteBurrTypeV(double x, double c, double k, int16_t& err);
double DensiteBurrTypeVI(double x, double c, double k, int16_t& err);
double DensiteBurrTypeVII(double x, double k, int16_t& err);
double DensiteBurrTypeVIII(double x, double k, int16_t& err);
double DensiteBurrTypeIX(double x, double c, double k, int16_t& err);
double DensiteBurrTypeX(double x, double k, int16_t& err);
double DensiteBurrTypeXI(double x, double k, int16_t& err, double dx = 0);
double DensiteBurrTypeXII(double x, double c, double k, int16_t& err);

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBurr();
