#!/usr/bin/env python3
"""Builds the actuarial tables of the capital-cost calculator (data/tarif*.nom).

    python3 tools/make_actuarial_tables.py [RAW_FOLDER] [OUT_FOLDER]

RAW_FOLDER (default ../shared/data/raw from the repository) holds the PER-2000P mortality tables of the insurance supervisor (a transcription)
(ES_PERM2000P.csv, men; ES_PERF2000P.csv, women: age, base qx of the year 2000, improvement
factor lambda). OUT_FOLDER defaults to the data/ folder of this repository.

Method (see data/README.md):
- qx of calendar year 2005: q(x) = q2000(x) * exp(-lambda(x) * 5), used as a static table; l0 = 1.
- Interest 5 % a year compound, v = 1 / 1.05; yearly payments at the start of each year
  (annuities-due); no fractional-payment adjustment, no surcharge.
- Single life through commutation functions D(x) = v^x l(x), N(x) = sum of D(y) for y >= x.
- Two lives: sum of v^t * tp(x) * tp(y), which is the two-life commutation sum N(xy) / D(xy).
- The disabled worker's own pension uses the men's table; every survivor's pension (widow(er)s,
  descendants, ascendants) the women's table.

Files and what each value is (M = age limit of descendants: 21 in value 1, 23 in value 2):
  tarif1.nom  age x 0..104          whole-life annuity a(x), survivors
  tarif2.nom  age x 0..102          whole-life annuity a(x), disabled worker
  tarif3.nom  age x 16..70, n 0..6  a(x + n), disabled worker (no select period in the table)
  tarif4.nom  age x 0..23           temporary annuity on x until age M, 0 from age M on
  tarif5.nom  age x 12..104, n 1..21 whole-life annuity on x deferred n years
  tarif6.nom  age x 12..104, h 0..20 joint annuity on x and h while h is under 21
  (the widow(er)'s ages of tarif5 and tarif6 reach the last age of tarif1; lines 12 to 70 as first shipped)
  tarif7.nom  ages 0..22 x 0..22    joint annuity on two descendants while the older is under 23
  Tarif8?.NOM older age up to 104, younger up to 100: joint whole-life annuity on two lives
  (the older age reaches the last age of tarif1; lines up to 103 as first shipped)
  tarif9.nom  age x 0..22           annuity-certain until the descendant of age x reaches M
Every line is a key (the age; its last two digits in a 2-character key from 100 on) and fields of 9
characters with a decimal comma, ending in CR LF.
"""

import csv
import math
import pathlib
import sys

INTEREST = 0.05
V = 1.0 / (1.0 + INTEREST)
BASE_YEAR = 2000
VALUATION_YEAR = 2005
FIELD = "{:9.5f}"


def read_table(path):
    """qx of the valuation year by age, from a PER-2000 sheet (title row, header row, then rows)."""
    q = {}
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    for row in rows[2:]:
        if not row or not row[0].strip():
            continue
        age = int(row[0])
        base, improvement = float(row[1]), float(row[2])
        q[age] = min(1.0, base * math.exp(-improvement * (VALUATION_YEAR - BASE_YEAR)))
    ages = sorted(q)
    if ages != list(range(len(ages))) or q[ages[-1]] != 1.0:
        raise SystemExit(f"{path}: ages must run from 0 without gaps to a last age with qx = 1")
    return [q[a] for a in ages]


class Life:
    """Survivorship and commutation functions of one mortality table."""

    def __init__(self, q):
        self.l = [1.0]
        for qx in q:
            self.l.append(self.l[-1] * (1.0 - qx))
        self.D = [V ** x * lx for x, lx in enumerate(self.l)]
        self.N = [0.0] * (len(self.D) + 1)
        for x in range(len(self.D) - 1, -1, -1):
            self.N[x] = self.N[x + 1] + self.D[x]

    def lx(self, x):
        return self.l[x] if x < len(self.l) else 0.0

    def Nx(self, x):
        return self.N[min(x, len(self.N) - 1)]

    def annuity(self, x):
        return self.N[x] / self.D[x]

    def temporary(self, x, n):
        return (self.N[x] - self.Nx(x + n)) / self.D[x] if n > 0 else 0.0

    def deferred(self, x, n):
        return self.Nx(x + n) / self.D[x]

    def joint(self, x, y, n=None):
        """Annuity-due while both lives x and y survive, for at most n years (whole life when None)."""
        total, t = 0.0, 0
        while n is None or t < n:
            both = self.lx(x + t) * self.lx(y + t)
            if both == 0.0:
                break
            total += V ** t * both
            t += 1
        return total / (self.l[x] * self.l[y])


def certain(n):
    return sum(V ** t for t in range(n))


def line(key, width, values):
    fields = [FIELD.format(v).replace(".", ",") for v in values]
    if any(len(field) != 9 for field in fields):
        raise SystemExit(f"key {key}: a value does not fit its 9 characters")
    # A key wider than its field keeps its last digits (age 104 in 2 characters: " 4" would mislead, "04"
    # does not); the program reads lines by position, never by key.
    return str(key)[-width:].rjust(width) + "".join(fields)


def write(folder, name, lines):
    (folder / name).write_bytes("".join(text + "\r\n" for text in lines).encode("ascii"))


SURVIVOR_AGES = range(0, 105)
# A widow(er) beside descendants: from 12 to the last survivor's age.
WIDOW_AGES = range(12, SURVIVOR_AGES.stop)


def tables(worker, survivor):
    limits = (21, 23)
    files = {
        "tarif1.nom": [line(x, 3, [survivor.annuity(x)]) for x in SURVIVOR_AGES],
        "tarif2.nom": [line(x, 3, [worker.annuity(x)]) for x in range(0, 103)],
        "tarif3.nom": [line(x, 2, [worker.annuity(x + n) for n in range(0, 7)]) for x in range(16, 71)],
        "tarif4.nom": [line(x, 2, [survivor.temporary(x, m - x) for m in limits]) for x in range(0, 24)],
        "tarif5.nom": [line(x, 2, [survivor.deferred(x, n) for n in range(1, 22)]) for x in WIDOW_AGES],
        "tarif6.nom": [line(x, 2, [survivor.joint(x, h, 21 - h) for h in range(0, 21)]) for x in WIDOW_AGES],
        "tarif7.nom": [line(x, 2, [survivor.joint(x, y, 23 - max(x, y)) for y in range(0, 23)])
                       for x in range(0, 23)],
        "tarif9.nom": [line(x, 2, [certain(max(0, m - x)) for m in limits]) for x in range(0, 23)],
    }
    bands = [("Tarif8A.NOM", 0, 6), ("Tarif8B.NOM", 6, 12), ("Tarif8C.NOM", 18, 12), ("Tarif8d.NOM", 30, 6),
             ("Tarif8e.NOM", 36, 12), ("Tarif8f.NOM", 48, 6), ("Tarif8g.NOM", 54, 12), ("Tarif8h.NOM", 66, 6),
             ("Tarif8i.NOM", 72, 12), ("Tarif8j.NOM", 84, 6), ("Tarif8k.NOM", 90, 11)]
    for name, low, columns in bands:
        files[name] = [line(x, 3, [survivor.joint(x, y) for y in range(low, low + columns)])
                       for x in range(low, SURVIVOR_AGES.stop)]
    return files


def main(argv):
    if len(argv) > 3:
        raise SystemExit(__doc__)
    repository = pathlib.Path(__file__).resolve().parent.parent
    raw = pathlib.Path(argv[1]) if len(argv) > 1 else repository / ".." / "shared" / "data" / "raw"
    out = pathlib.Path(argv[2]) if len(argv) > 2 else repository / "data"
    worker = Life(read_table(raw / "ES_PERM2000P.csv"))
    survivor = Life(read_table(raw / "ES_PERF2000P.csv"))
    for name, lines in tables(worker, survivor).items():
        write(out, name, lines)


if __name__ == "__main__":
    main(sys.argv)
