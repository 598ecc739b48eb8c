#!/usr/bin/python3
"""The Moon's principal phases from PyEphem, for the engine's phase tests.

Made with Debian's python3-ephem 4.1.4 (/usr/bin/python3).

  phases_reference.py table > data/reference/pyephem/moon-phases-1900-2100.csv
      every new moon, first quarter, full moon and last quarter from
      1900-01-01 to 2100-01-01 UT, as "phase,lunation,JDE" in dynamical time.
  phases_reference.py compare build/tests/astro/phase_instants
      the largest differences between PyEphem and the engine (the program
      prints the engine's instants) per century over 1600-2999 and over
      1900-2100.

PyEphem's next_new_moon() and its siblings search in UT and apply their own
Delta T (ephem.delta_t); the table turns each instant into dynamical time with
it (TT = UT + delta_t(UT)). The engine computes the book's JDE and gives it in
UT less its own Delta T (the Espenak-Meeus polynomials). "compare" prints both
views: TD, the two methods at the same dynamical instant, and UT, PyEphem's UT
against the engine's, which is what the program shows; the second holds the
difference of the two Delta T models besides (PyEphem's runs 22 s above the
engine's by 2100).

From 2950 on PyEphem's Moon steps by about 0.04 degree in longitude (its
lunar theory changes there), and its phases move by some five minutes; the
last century is printed in halves for that reason.

Phase numbers: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
The lunation is Meeus' k without its fraction, 0 for the new moon of
2000-01-06.
"""
import subprocess
import sys

import ephem

FINDERS = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
           ephem.next_last_quarter_moon]
DJD_TO_JD = 2415020.0  # ephem.Date counts days from 1899-12-31 12:00
SYNODIC = 29.530588861
EPOCH = 2451550.09766


def pyephem_phases(start, end):
    """(phase, lunation, JD in UT, JDE in TT) for every phase in [start, end)."""
    out = []
    for phase, finder in enumerate(FINDERS):
        d = ephem.Date(start)
        end_d = ephem.Date(end)
        while True:
            d = finder(d)
            if d >= end_d:
                break
            ut = float(d)
            tt = ut + ephem.delta_t(d) / 86400.0
            jde = tt + DJD_TO_JD
            lunation = round((jde - EPOCH) / SYNODIC - phase / 4.0)
            out.append((phase, lunation, ut + DJD_TO_JD, jde))
    out.sort(key=lambda p: (p[1], p[0]))
    return out


def table():
    print('phase,lunation,jde')
    for phase, lunation, _, jde in pyephem_phases('1900/1/1', '2100/1/1'):
        print('%d,%d,%.6f' % (phase, lunation, jde))


def engine_instants(program, first, last):
    text = subprocess.run([program, str(first), str(last)], check=True, capture_output=True,
                          text=True).stdout
    instants = {}
    for line in text.split():
        phase, lunation, jde, ut = line.split(',')
        instants[(int(phase), int(lunation))] = (float(jde), float(ut))
    return instants


def compare(program):
    ref = pyephem_phases('1600/1/1', '3000/1/1')
    ours = engine_instants(program, min(p[1] for p in ref) - 1, max(p[1] for p in ref) + 1)
    spans = [(y, y + 100, '%d-%d' % (y, y + 99)) for y in range(1600, 3000, 100)]
    # PyEphem's own Moon changes at 2950-01-01 (its longitude steps by about
    # 0.04 degree there): the last century also in halves.
    spans += [(2900, 2950, '2900-2949'), (2950, 3000, '2950-2999'), (1900, 2100, '1900-2100')]
    print('largest |PyEphem - engine|, seconds; TD: both in dynamical time, '
          'UT: PyEphem UT against the engine\'s UT')
    print('%-10s %6s %9s %9s %9s' % ('years', 'phases', 'TD', 'UT', 'mean UT'))
    for first_year, end_year, name in spans:
        lo = float(ephem.Date('%d/1/1' % first_year)) + DJD_TO_JD
        hi = float(ephem.Date('%d/1/1' % end_year)) + DJD_TO_JD
        td, ut, n, mean_ut = 0.0, 0.0, 0, 0.0
        for phase, lunation, jd_ut, jde in ref:
            if not lo <= jd_ut < hi:
                continue
            e_td, e_ut = ours[(phase, lunation)]
            td = max(td, abs(jde - e_td) * 86400.0)
            ut = max(ut, abs(jd_ut - e_ut) * 86400.0)
            mean_ut += (jd_ut - e_ut) * 86400.0
            n += 1
        print('%-10s %6d %9.1f %9.1f %9.1f' % (name, n, td, ut, mean_ut / n))


if __name__ == '__main__':
    if len(sys.argv) == 2 and sys.argv[1] == 'table':
        table()
    elif len(sys.argv) == 3 and sys.argv[1] == 'compare':
        compare(sys.argv[2])
    else:
        sys.exit(__doc__)
