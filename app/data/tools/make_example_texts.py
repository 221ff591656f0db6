#!/usr/bin/env python3
"""Writes app/data/example_texts.inc: the lines of the fourteen example data
sets. The values are drawn once from a seeded generator, so running the script
again gives the same file; the quoted lines and the layout of each set are
fixed below. Run from the repository's root:
    python3 app/data/tools/make_example_texts.py
"""
import math
import os
import random

rng = random.Random(19520417)


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def normal(mean, sd):
    return rng.gauss(mean, sd)


def signed(tenths):
    # "+1.9", "-0.3", " 0.0"
    if tenths == 0:
        return " 0.0"
    return ("+" if tenths > 0 else "-") + "%d.%d" % divmod(abs(tenths), 10)


def tenths_text(tenths, width):
    return ("%d.%d" % divmod(tenths, 10)).rjust(width)


def sig7(value):
    # seven significant digits in fixed form: 1.000000, 0.5000000, 12.30000
    if value == 0:
        return "0.000000"
    digits = int(math.floor(math.log10(abs(value)))) + 1
    decimals = max(7 - digits, 0)
    return "%.*f" % (decimals, value)


def e15_7(value):
    # Fortran E15.7: 0.dddddddE+xx right-aligned in 15 columns
    if value == 0:
        mantissa, exponent = 0.0, 0
    else:
        exponent = int(math.floor(math.log10(abs(value)))) + 1
        mantissa = value / 10 ** exponent
        if round(abs(mantissa), 7) >= 1.0:
            exponent += 1
            mantissa = value / 10 ** exponent
    text = "%s0.%07dE%+03d" % ("-" if value < 0 else "", round(abs(mantissa) * 1e7), exponent)
    return text.rjust(15)


def cells(sizes):
    # codes of the cells (1,1), (2,1), (1,2), (2,2) line by line
    order = [(1, 1), (2, 1), (1, 2), (2, 2)]
    out = []
    for (a, b), n in zip(order, sizes):
        out += [(a, b)] * n
    return out


texts = {}

# 1 Student: two groups, two signed values with one decimal
lines = []
for n in range(1, 11):
    g = 1 if n <= 6 else 2
    if n == 1:
        lines.append(" 1 1 +1.9 +0.7")
        continue
    if n == 9:
        lines.append(" 9 2 +4.6  0.0")
        continue
    v1 = int(round(clamp(normal(15 if g == 1 else 25, 14), -50, 99)))
    v2 = int(round(clamp(normal(5 if g == 1 else 10, 12), -50, 99)))
    lines.append("%2d %d %s %s" % (n, g, signed(v1), signed(v2)))
texts[1] = lines

# 2 pedagogy: 33 subjects in four cells
pedagogy = []
lines = []
for n, (a, b) in enumerate(cells([7, 10, 7, 9]), start=1):
    if n == 1:
        v = (130, 23, 39, 98, 92)
    else:
        v1 = int(round(clamp(normal(120 + 10 * a + 5 * b, 18), 100, 199)))
        v2 = int(round(clamp(normal(30 + 3 * b, 12), 5, 80)))
        v3 = int(round(clamp(v2 + normal(15 + 4 * a, 8), v2 + 1, 99)))
        i1 = int(round(clamp(normal(95 + 3 * a, 6), 70, 130)))
        i2 = int(round(clamp(i1 + normal(-2, 5), 70, 130)))
        v = (v1, v2, v3, i1, i2)
    pedagogy.append((n, a, b, v))
    lines.append("%2d %d %d %s %s %s %3d %3d" % (n, a, b, tenths_text(v[0], 4), tenths_text(v[1], 3),
                                              tenths_text(v[2], 3), v[3], v[4]))
texts[2] = lines

# 3 doses: four groups of nine, two blocks of four integers
lines = []
for n in range(1, 37):
    g = (n - 1) // 9 + 1
    if n == 1:
        lines.append("1  36 21 14  7  85 90 85 51")
        continue
    if n == 31:
        lines.append("4  7  5  9   4  32 23 26 13")
        continue
    first = [int(round(clamp(normal(m - 4 * g, 7), 1, 99))) for m in (34, 22, 14, 8)]
    second = [int(round(clamp(normal(m - 10 * g, 9), 1, 99))) for m in (88, 84, 76, 56)]
    lines.append("%d  %2d %2d %2d %2d  %2d %2d %2d %2d" % tuple([g] + first + second))
texts[3] = lines

# 4 forms: twenty subjects over two lines of ten two-digit values
lines = []
for s in range(1, 21):
    g = 1 if s <= 10 else 2
    if s == 1:
        lines += ["1 14 08 11 30 26 27 26 28 50 42", "  10 05 10 18 15 22 20 25 36 32"]
        continue
    values = [int(round(clamp(normal(12 + 2.2 * k + 4 * (g - 1), 6), 1, 99))) for k in range(20)]
    lines.append("%d " % g + " ".join("%02d" % v for v in values[:10]))
    lines.append("  " + " ".join("%02d" % v for v in values[10:]))
texts[4] = lines

# 5 cross-over: two groups, two integers
lines = []
for n in range(1, 30):
    g = 1 if n <= 17 else 2
    if n == 1:
        lines.append("1  8  5")
        continue
    a = int(round(clamp(normal(9 if g == 1 else 7, 3), 0, 99)))
    b = int(round(clamp(normal(6 if g == 1 else 9, 3), 0, 99)))
    lines.append("%d %2d %2d" % (g, a, b))
texts[5] = lines

# 6 bilingue: three groups, -1 where a group lacks a value
lines = []
for n in range(1, 35):
    g = 1 if n <= 9 else 2 if n <= 23 else 3
    if n == 1:
        lines.append("1 19 11 18 13")
        continue
    if n == 10:
        lines.append("2 15 12 -1 -1")
        continue
    if n == 24:
        lines.append("3 -1 -1 15 12")
        continue
    v = [int(round(clamp(normal(m, 3), 10, 99))) for m in (18, 12, 17, 13)]
    if g == 2:
        v[2] = v[3] = -1
    if g == 3:
        v[0] = v[1] = -1
    lines.append("%d %2d %2d %2d %2d" % tuple([g] + v))
texts[6] = lines

# 7 AUC: ten sampling times, four values in six columns, the first all zeros
lines = [" 1   0.0   0.0   0.0   0.0", " 2  61.9  36.2  65.7  42.7"]
level = [619, 362, 657, 427]
for n in range(3, 11):
    peak = 1.0 if n <= 4 else 0.78 ** (n - 4)
    v = [int(round(clamp(x * (1.35 if n == 3 else 1.2 if n == 4 else 1.2 * peak) + normal(0, 25), 10, 999)))
         for x in level]
    lines.append("%2d" % n + "".join(tenths_text(t, 6) for t in v))
texts[7] = lines

# 8 covariable: two integers and the codes of two factors, ten per cell
lines = []
for n, (a, b) in enumerate(cells([10, 10, 10, 10]), start=1):
    if n == 1:
        lines.append("57  94 1 1")
        continue
    x = int(round(clamp(normal(55 + 3 * a, 8), 30, 99)))
    y = int(round(clamp(40 + 0.9 * x + 6 * b + normal(0, 7), 50, 199)))
    lines.append("%2d %3d %d %d" % (x, y, a, b))
texts[8] = lines

# 9 pedagogy 334: six integers, the subject number and the codes of two factors
ped334 = []
lines = []
for n, (a, b) in enumerate(cells([86, 86, 80, 82]), start=1):
    if n == 1:
        v = (1, 2, 5, 18, 75, 80)
    elif n == 173:
        v = (1, 4, 6, 16, 97, 104)
    else:
        v = (rng.choice((1, 1, 2, 2, 3)),
             int(clamp(round(normal(3 + a, 1.5)), 1, 9)),
             int(clamp(round(normal(6 + b, 2)), 1, 20)),
             int(clamp(round(normal(17, 4)), 5, 40)),
             int(clamp(round(normal(85 + 4 * a, 12)), 40, 150)),
             int(clamp(round(normal(90 + 5 * b, 14)), 40, 160)))
    ped334.append(v)
    lines.append("%d%3d%3d%4d%4d%4d%5d %d %d" % (v + (n, a, b)))
texts[9] = lines

# 10 pedagogy ACP: four component scores of each subject of text 9
lines = []
for n, (a, b) in enumerate(cells([86, 86, 80, 82]), start=1):
    if n == 1:
        scores = (-3.061992, 0.1843755, 1.021695, 0.1950639)
    else:
        scores = tuple(normal(0, sd) for sd in (1.9, 1.1, 0.9, 0.6))
    lines.append("%d %d " % (a, b) + "".join(e15_7(s) for s in scores))
texts[10] = lines

# 11 pedagogy derived: the derived protocol of text 2 (field 6 less field 5)
lines = []
for n, a, b, v in pedagogy:
    cell = {(1, 1): 1, (2, 1): 2, (1, 2): 3, (2, 2): 4}[(a, b)]
    derived = (v[2] - v[1]) / 10
    values = [1.0, 0.5, float(cell), float(a), float(b), derived]
    lines.append("%08d" % n + "".join("  " + sig7(x) for x in values))
texts[11] = lines

# 12 scores: two values with fifteen decimals, means of marks
lines = []
for n in range(1, 21):
    g = 1 if n <= 9 else 2
    if n == 1:
        lines.append(" 1 1  6.500000000000000  8.666666666666667")
        continue
    v1 = clamp(round(normal(6.5 if g == 1 else 7.5, 1.2) * 6), 6, 59) / 6
    v2 = clamp(round(normal(7.5 if g == 1 else 8.0, 1.0) * 3), 3, 29) / 3
    lines.append("%2d %d %18.15f %18.15f" % (n, g, v1, v2))
texts[12] = lines

# 13 stories: first name, G or F, the story chosen, a score
boys = ["Antoine", "Bastien", "Cyril", "Damien", "Etienne", "Fabrice"]
girls = ["Agathe", "Blandine", "Colette", "Delphine", "Elodie", "Florence"]
rows = [(boys[0], "G", "Géant", 12)]
rows += [(name, "G", story, rng.randint(5, 20))
         for name, story in zip(boys[1:], ["Géant", "Géant", "Ourson", "Ourson", "Avion"])]
rows += [(name, "F", story, rng.randint(5, 20))
         for name, story in zip(girls, ["Avion", "Avion", "Avion", "Ourson", "Ourson", "Géant"])]
first, rest = rows[0], rows[1:]
rng.shuffle(rest)
lines = []
for name, sex, story, score in [rest[0], first] + rest[1:]:
    head = name.ljust(10) + sex + "  " + story
    lines.append(head + str(score).rjust(22 - len(head)))
texts[13] = lines

# 14 representants: cell number, codes, two values with one decimal
lines = []
order = {1: (1, 1), 2: (2, 1), 3: (1, 2), 4: (2, 2)}
for n, cell in enumerate([1] * 5 + [2] * 3 + [3] * 3 + [4] * 6, start=1):
    a, b = order[cell]
    if n == 1:
        lines.append("1 1 1 4.1 3.6")
        continue
    v1 = int(round(clamp(normal(40 + 5 * a, 8), 10, 99)))
    v2 = int(round(clamp(normal(36 + 4 * b, 8), 10, 99)))
    lines.append("%d %d %d %s %s" % (cell, a, b, tenths_text(v1, 3), tenths_text(v2, 3)))
texts[14] = lines


def literal(line):
    return '"' + line.replace("\\", "\\\\").replace('"', '\\"') + '"'


out = ["// Written by app/data/tools/make_example_texts.py; do not edit by hand.", ""]
for k in range(1, 15):
    out.append("constexpr const char* kExemple%d[] = {" % k)
    out += ["    %s," % literal(line) for line in texts[k]]
    out.append("};")
out.append("")
out.append("constexpr LignesExemple kLignesExemples[14] = {")
out += ["    {kExemple%d, sizeof(kExemple%d) / sizeof(kExemple%d[0])}," % (k, k, k) for k in range(1, 15)]
out.append("};")
target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "example_texts.inc")
with open(target, "w", encoding="utf-8", newline="\n") as f:
    f.write("\n".join(out) + "\n")
