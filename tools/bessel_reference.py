#!/usr/bin/env python3
"""Prints the reference rows {nu, x, I_nu(x), K_nu(x)} of
numlibs/sfcore/tests/bessel_test.cpp (the body of kRows).

Each order and argument is the double the test passes. With mpmath at 600
bits, I_nu(x) is summed by its ascending series
    sum_k (x/2)^(2k+nu) / (k! Gamma(k+nu+1)),
stopped once a term falls below 2^-590 of the sum (all terms are positive),
and checked against mpmath's own besseli; K_nu(x) is mpmath's besselk. Both
are rounded to double and written with 17 significant digits.

Usage: tools/bessel_reference.py > rows.txt   (about a minute)
"""
import mpmath

mpmath.mp.prec = 600

ORDERS = ['0', '0.25', '0.5', '0.75', '1', '2.5', '7.9', '10', '25.3', '50']
ARGUMENTS = ['0.001', '0.05', '0.5', '0.999', '1.001', '2', '3.9', '4.1', '10', '37.5', '100', '300', '700']


def ascending_series(nu, x):
    term = (x / 2) ** nu / mpmath.gamma(nu + 1)
    total, k = term, 0
    q = x * x / 4
    while True:
        k += 1
        term = term * q / (k * (k + nu))
        total += term
        if term < total * mpmath.mpf(2) ** -590:
            return total


def main():
    for nu_text in ORDERS:
        for x_text in ARGUMENTS:
            nu, x = mpmath.mpf(float(nu_text)), mpmath.mpf(float(x_text))
            i = ascending_series(nu, x)
            if abs(i / mpmath.besseli(nu, x) - 1) > mpmath.mpf(2) ** -500:
                raise SystemExit('the series and besseli disagree at nu=%s, x=%s' % (nu_text, x_text))
            k = mpmath.besselk(nu, x)
            print('    {%s, %s, %.17g, %.17g},' % (nu_text, x_text, float(i), float(k)))


if __name__ == '__main__':
    main()
