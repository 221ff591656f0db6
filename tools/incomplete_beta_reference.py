#!/usr/bin/env python3
"""Prints engine/numlib/probability/tests/incomplete_beta_reference.inc, the
rows {x, a, b, I_x(a, b), |x dI/dx| / I} of incomplete_beta_test.cpp.

The grid: both shapes over SHAPES (each side of every region border of the
routine) and x over ARGUMENTS; then the points near the mean a/(a+b) of the
large shapes (at relative offsets 0.015, 0.027, 0.033 and 0.06 on each side)
and near a few region borders, written as the doubles the test passes.

Each x, a and b is the double the test passes. With mpmath at 1024 bits, I is
the continued fraction of DLMF 8.17.22 evaluated by Lentz's method, on the side
of (a + 1)/(a + b + 2) where it converges and by complement otherwise, stopped
once a convergent moves by less than 2^-900 of itself; it is checked against
mpmath's betainc at 60 digits where that is quick (both shapes up to 1000).
I is rounded once to the nearest double (subnormals included) and written
with repr; the condition number x^a (1-x)^b / (B(a, b) (1 - x) I), from the
unrounded I, with three digits.

Usage: tools/incomplete_beta_reference.py > incomplete_beta_reference.inc
(a few minutes)
"""
import mpmath

mpmath.mp.prec = 1024

SHAPES = [1e-10, 1e-4, 0.2, 0.5, 1.0, 1.5, 8.0, 14.9, 15.1, 39.9, 40.1, 99.9, 100.1, 1000.0, 1e6]
ARGUMENTS = [1e-300, 1e-100, 1e-20, 1e-08, 0.001, 0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 0.999,
             0.9999999999, 0.9999999999999999]

# (a, b, x...) beyond the grid, x as the doubles the test passes.
POINTS = [
    (40.1, 40.1, [0.4925, 0.5075000000000001, 0.4865, 0.5135000000000001, 0.4835, 0.5165000000000001,
                  0.47000000000000003, 0.53]),
    (40.1, 99.9, [0.2864285714285714, 0.28213214285714283, 0.290725, 0.27869499999999997, 0.29416214285714287,
                  0.27697642857142857, 0.29588071428571433, 0.2692428571428572, 0.3036142857142857]),
    (40.1, 100.1, [0.28601997146932956, 0.2817296718972896, 0.2903102710413695, 0.27829743223965764,
                   0.2937425106990015, 0.27658131241084166, 0.29545863052781746, 0.2688587731811698,
                   0.3031811697574893]),
    (40.1, 1000.0, [0.03855398519373138, 0.0379756754158254, 0.03913229497163735, 0.03751302759350063,
                    0.039594942793962126, 0.03728170368233824, 0.03982626670512451, 0.0362407460821075,
                    0.040867224305355256]),
    (40.1, 1e6, [4.009839205447862e-05, 3.9496916173661434e-05, 4.0699867935295796e-05, 3.9015735469007695e-05,
                 4.118104863994954e-05, 3.877514511668082e-05, 4.142163899227642e-05, 3.76924885312099e-05,
                 4.2504295577747335e-05]),
    (99.9, 40.1, [0.7135714285714286, 0.709275, 0.7178678571428572, 0.7058378571428572, 0.7213050000000001,
                  0.7041192857142857, 0.7230235714285715, 0.6963857142857143, 0.730757142857143]),
    (99.9, 99.9, [0.49249999999999994, 0.5075000000000001, 0.4865, 0.5135, 0.4835, 0.5165, 0.47000000000000003,
                  0.53]),
    (99.9, 100.1, [0.49950000000000006, 0.4920075, 0.5069925000000001, 0.48601350000000004, 0.5129865,
                   0.4830165, 0.5159835, 0.46953, 0.52947]),
    (99.9, 1000.0, [0.09082643876716065, 0.08946404218565324, 0.09218883534866806, 0.08837412492044731,
                    0.09327875261387399, 0.08782916628784435, 0.09382371124647695, 0.08537685244113101,
                    0.09627602509319029]),
    (99.9, 1e6, [9.989002098690341e-05, 9.839167067209985e-05, 0.00010138837130170696, 9.719299042025703e-05,
                 0.0001025870515535498, 9.65936502943356e-05, 0.00010318639167947123, 9.389661972768921e-05,
                 0.00010588342224611762]),
    (100.1, 40.1, [0.7139800285306704, 0.7096897289586306, 0.7182703281027104, 0.7062574893009985,
                   0.7217025677603424, 0.7045413694721826, 0.7234186875891584, 0.6968188302425107,
                   0.7311412268188303]),
    (100.1, 99.9, [0.5005, 0.49300749999999993, 0.5079925, 0.4870135, 0.5139865, 0.48401649999999996,
                   0.5169834999999999, 0.47052999999999995, 0.53047]),
    (100.1, 100.1, [0.49250000000000005, 0.5075, 0.48650000000000004, 0.5135, 0.4835, 0.5165000000000001, 0.47,
                    0.53]),
    (100.1, 1000.0, [0.09099172802472502, 0.08962685210435416, 0.0923566039450959, 0.08853495136805746,
                     0.0934485046813926, 0.0879890009999091, 0.09399445504954096, 0.08553222434324152,
                     0.09645123170620853]),
    (100.1, 1e6, [0.0001000899809929026, 9.858863127800907e-05, 0.00010159133070779613, 9.738755150609425e-05,
                  0.00010279241047971097, 9.678701162013681e-05, 0.0001033929503656684, 9.408458213332846e-05,
                  0.00010609537985247676]),
    (1000.0, 40.1, [0.9614460148062687, 0.9608677050283627, 0.9620243245841746, 0.960405057206038,
                    0.9624869724064995, 0.9601737332948755, 0.9627182963176618, 0.9591327756946448,
                    0.9637592539178925]),
    (1000.0, 99.9, [0.9091735612328393, 0.9078111646513318, 0.9105359578143467, 0.9067212473861259,
                    0.9116258750795526, 0.906176288753523, 0.9121708337121556, 0.9037239749068096,
                    0.914623147558869]),
    (1000.0, 100.1, [0.909008271975275, 0.9076433960549042, 0.9103731478956459, 0.9065514953186075,
                     0.9114650486319427, 0.906005544950459, 0.912010999000091, 0.9035487682937916,
                     0.9144677756567585]),
    (1000.0, 1000.0, [0.4925, 0.5075, 0.4865, 0.5135, 0.4835, 0.5165, 0.47, 0.53]),
    (1000.0, 1e6, [0.000999000999000999, 0.0009840159840159841, 0.001013986013986014, 0.000972027972027972,
                   0.001025974025974026, 0.0009660339660339661, 0.001031968031968032, 0.0009390609390609391,
                   0.001058941058941059]),
    (1e6, 40.1, [0.9999599016079456, 0.9999593001320647, 0.9999605030838263, 0.9999588189513601,
                 0.9999609842645311, 0.9999585783610077, 0.9999612248548834, 0.9999574957044223,
                 0.9999623075114688]),
    (1e6, 99.9, [0.999900109979013, 0.9998986116286983, 0.9999016083293278, 0.9998974129484465,
                 0.9999028070095797, 0.9998968136083206, 0.9999034063497055, 0.999894116577754,
                 0.9999061033802722]),
    (1e6, 100.1, [0.9998999100190071, 0.9998984086692922, 0.999901411368722, 0.9998972075895203,
                  0.999902612448494, 0.9998966070496343, 0.9999032129883799, 0.9998939046201475,
                  0.9999059154178668]),
    (1e6, 1000.0, [0.999000999000999, 0.9989860139860139, 0.999015984015984, 0.998974025974026,
                   0.999027972027972, 0.998968031968032, 0.999033966033966, 0.9989410589410589,
                   0.9990609390609391]),
    (1e6, 1e6, [0.4925, 0.5075, 0.4865, 0.5135, 0.4835, 0.5165, 0.47, 0.53]),
    (50.0, 14.9, [0.046932885906040264, 0.046979865771812075, 0.04702684563758388]),
    (50.0, 39.9, [0.01752631578947368, 0.017543859649122806, 0.017561403508771927]),
    (100.1, 20.0, [0.034964999999999996, 0.034999999999999996, 0.03503499999999999]),
    (5.0, 14.9, [0.29999999899999996, 0.3, 0.300000001]),
    (5.0, 15.1, [0.29999999899999996, 0.3, 0.300000001]),
    (10.0, 30.0, [0.29999999899999996, 0.3, 0.300000001]),
]

HEADER = """\
// {x, a, b, I_x(a, b), condition number |x dI/dx| / I}
// I from a Lentz continued fraction evaluated with mpmath at 1024 bits
// (terms until the convergent moves by less than 2^-900 of itself), on the
// side of (a + 1)/(a + b + 2) where it converges and by complement otherwise,
// then rounded once to double; the condition number from the same run.
// Written by tools/incomplete_beta_reference.py."""

STOP = mpmath.mpf(2) ** -900
TINY = mpmath.mpf(2) ** -4000


def fraction(x, a, b):
    """The continued fraction of I_x(a, b) / (x^a (1-x)^b / (a B(a, b))), by Lentz."""
    one = mpmath.mpf(1)
    c, d = one, 1 - (a + b) * x / (a + 1)
    d = one / (d if d != 0 else TINY)
    f = d
    m = 1
    while True:
        for numerator in (m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m)),
                          -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))):
            d = 1 + numerator * d
            d = one / (d if d != 0 else TINY)
            c = 1 + numerator / c
            if c == 0:
                c = TINY
            step = c * d
            f *= step
        if abs(step - 1) < STOP:
            return f
        m += 1
        if m > 10 ** 7:
            raise SystemExit('no convergence at x=%r a=%r b=%r' % (x, a, b))


def lower_tail(x, a, b):
    """I_x(a, b) where the fraction converges: x < (a + 1)/(a + b + 2)."""
    log_front = a * mpmath.log(x) + b * mpmath.log1p(-x) - mpmath.log(a) - mpmath.log(mpmath.beta(a, b))
    return mpmath.exp(log_front) * fraction(x, a, b)


def incomplete_beta(x, a, b):
    if x < (a + 1) / (a + b + 2):
        return lower_tail(x, a, b)
    return 1 - lower_tail(1 - x, b, a)


def to_double(v):
    """v rounded once to the nearest double, ties to even, subnormals included."""
    smallest = mpmath.mpf(2) ** -1074
    if abs(v) < mpmath.mpf(2) ** -1022:
        return float(mpmath.nint(v / smallest)) * 2.0 ** -1074
    return float(v)


def row(x_double, a_double, b_double):
    x, a, b = mpmath.mpf(x_double), mpmath.mpf(a_double), mpmath.mpf(b_double)
    value = incomplete_beta(x, a, b)
    if a_double <= 1000 and b_double <= 1000:
        with mpmath.workdps(60):
            check = mpmath.betainc(a, b, 0, x, regularized=True)
        if abs(check - value) > mpmath.mpf(10) ** -50 * abs(value):
            raise SystemExit('the fraction and betainc disagree at x=%r a=%r b=%r' % (x_double, a_double, b_double))
    density_x = mpmath.exp(a * mpmath.log(x) + b * mpmath.log1p(-x) - mpmath.log(mpmath.beta(a, b))) / (1 - x)
    condition = density_x / value
    return '{%r, %r, %r, %r, %s},' % (x_double, a_double, b_double, to_double(value), '%.3g' % float(condition))


def main():
    print(HEADER)
    for a in SHAPES:
        for b in SHAPES:
            for x in ARGUMENTS:
                print(row(x, a, b))
    for a, b, xs in POINTS:
        for x in xs:
            print(row(x, a, b))


if __name__ == '__main__':
    main()
