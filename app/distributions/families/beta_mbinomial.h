// The M-binomial Beta laws on [0, 1]: n + 1 cells of width 1/(n + 1), on cell i
// a Beta kernel weighted by a ratio of Beta functions. One builder makes the
// table of cell masses for the distribution functions (kept in CacheRepartition)
// and for the density (kept in CacheDensite); the nested orders 2 to 10 keep the
// order-1 tables they need per (a, b, n), so that an inner call does not rebuild one.
#pragma once

#include <cstdint>
#include <span>

#include "app/distributions/codes/family_record.h"

// "BetMB"; accuracy has no effect. A trapped error gives -1 with err -1.
double RepartitionBetaMBinomiale(double x, double a, double b, double n, double accuracy, int16_t& err);
// "BetMBN": the integral of its density (DensiteBetaMBinomialeNegative, on
// the cells of its own) over the density's whole mass, from the cells' masses
// in closed form, kept in CacheRepartition per (a, b, t). A trapped error
// gives -1 with err untouched.
double RepartitionBetaMBinomialeNegative(double x, double a, double b, double n, double accuracy, int16_t& err);

// Orders 0 and 1; err only reaches the Beta distribution function. -1 outside
// [1e-14, 1 - 1e-14] and on a trapped error.
double DensiteBetaMBinomiale(double x, double a, double b, double n, int16_t& err);
// Order k: the running maximum over i = 0 .. [n] of order k - 1 at
// (a + i, b + n - i, n) while it grows; the orders 4 to 10 only the density
// rows of this file take.
double DensiteBetaMBinomialeOrdre2(double x, double a, double b, double n, int16_t& err);
double DensiteBetaMBinomialeOrdre3(double x, double a, double b, double n, int16_t& err);
// Not normalised; the cell index stays 0 when none is found up to 100000. Never
// writes err; outside the open interval, or on a trapped error, 0 when a >= 2 and
// b != 0, -1 otherwise.
double DensiteBetaMBinomialeNegative(double x, double a, double b, double t, int16_t& err);

// The order-1 tables kept for the nested orders, and how many were built.
int64_t TablesBetaMBinomialeConstruites();

// The records of this file's laws, for the registry.
std::span<const Famille> FamillesBetaMBinomiales();
