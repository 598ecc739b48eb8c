#!/usr/bin/python3
"""Sweeps the engine's rises, sets and transits of local days against PyEphem.

    /usr/bin/python3 bench/astro/event_sweep.py build/bench/astro/event_sweep [year-days] [century-step] [graze]

For places from the equator to 78 degrees north and south, each in its own
zone, every local day of 2025 (labels: a day that shows an event PyEphem does
not have, or "-" where PyEphem has one), and every `century-step`-th day of
1900, 1950, 2000, 2050 and 2100 (accuracy by century). The reference is found
as in tests/astro/event_reference.py, from PyEphem's topocentric altitudes
(pressure 0, sea level, the Moon's upper limb at -0:34, the Sun's centre at
-0.8333 degree), scanned every 15 minutes with every extreme refined. Events
of one kind are matched to the nearest within 30 minutes. Prints percentiles
of the matched differences per latitude band and year, and every day whose
count of a kind differs, with the closest approach of that body's altitude
extreme to the threshold on that day (the margin, arcseconds). With `graze`,
the places are those from 65 to 70 degrees north and south, every day of 2025
(the Moon's standstill brings many passes that barely clear the horizon), and
the days are also counted by the Moon's margin.
"""
import datetime as dt
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'tests', 'astro'))
import event_reference as ref  # noqa: E402

ref.STEP = 15 / 1440.0

# name, latitude north, longitude east, zone hours east
PLACES = [
    ('Quito', -0.18, -78.47, -5), ('Singapore', 1.35, 103.82, 8),
    ('Honolulu', 21.31, -157.86, -10), ('Mumbai', 19.08, 72.88, 5.5),
    ('Suva', -18.14, 178.44, 12), ('Rio', -22.91, -43.17, -3),
    ('New York', 40.71, -74.01, -5), ('Beijing', 39.90, 116.40, 8),
    ('Wellington', -41.29, 174.78, 12), ('Buenos Aires', -34.60, -58.38, -3),
    ('Anchorage', 61.22, -149.90, -9), ('Stockholm', 59.33, 18.07, 1),
    ('Orcadas', -60.74, -44.74, -3), ('Reykjavik', 64.15, -21.94, 0),
    ('Tromso', 69.65, 18.96, 1), ('Kiruna', 67.86, 20.23, 1), ('Murmansk', 68.96, 33.08, 3),
    ('Troll', -72.01, 2.53, 0), ('Longyearbyen', 78.22, 15.63, 1),
    ('McMurdo', -77.85, 166.68, 12),
]
GRAZE_PLACES = [('%d %s' % (abs(lat), 'N' if lat > 0 else 'S'), lat, lon, zone)
                for lat in (65, 66, 67, 68, 69, 70, -65, -66, -67, -68, -69, -70)
                for lon, zone in ((20.0, 1),)]
BANDS = [(0, 25), (25, 50), (50, 65), (65, 72), (72, 80)]
KINDS = ['moonrise', 'moonset', 'Moon transit', 'sunrise', 'sunset', 'Sun transit']


def band_of(lat):
    for lo, hi in BANDS:
        if lo <= abs(lat) < hi:
            return '%d-%d' % (lo, hi)
    return '?'


def reference(lat, lon, zone, day):
    o = ref.observer(lat, lon)
    start = ref.ephem.Date(dt.datetime(*day) - dt.timedelta(hours=zone))
    end = ref.ephem.Date(start + 1)
    kinds, margins = [], []
    for body in (ref.ephem.Moon(), ref.ephem.Sun()):
        cross, margin = ref.crossings(o, body, start, end)
        margins.append(margin)
        for k in (0, 1):
            kinds.append([(t - start) * 86400.0 for kk, t in cross if kk == k])
        kinds.append([(t - start) * 86400.0 for t in ref.transits(o, body, start, end)])
    return kinds, margins


def percentile(values, p):
    if not values:
        return float('nan')
    v = sorted(values)
    return v[min(len(v) - 1, int(math.ceil(p / 100.0 * len(v))) - 1)]


def main():
    tool = sys.argv[1]
    year_step = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    century_step = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    graze = len(sys.argv) > 4 and sys.argv[4] == 'graze'
    days = []
    for name, lat, lon, zone in (GRAZE_PLACES if graze else PLACES):
        d = dt.date(2025, 1, 1)
        while d.year == 2025:
            days.append((name, lat, lon, zone, (d.year, d.month, d.day)))
            d += dt.timedelta(days=year_step)
        for year in (() if graze else (1900, 1950, 2000, 2050, 2100)):
            d = dt.date(year, 1, 1)
            while d.year == year:
                if year != 2025:
                    days.append((name, lat, lon, zone, (d.year, d.month, d.day)))
                d += dt.timedelta(days=century_step)
    text = ''.join('%r %r %r %d %d %d\n' % (lat, lon, zone, day[0], day[1], day[2])
                   for _, lat, lon, zone, day in days)
    out = subprocess.run([tool], input=text, capture_output=True, text=True, check=True).stdout
    lines = out.splitlines()
    stats = {}      # (band, year, body) -> differences
    mismatches = []  # label-level
    extra = missing = 0
    by_margin = {}  # Moon margin bound -> [days, days whose Moon counts differ]
    for (name, lat, lon, zone, day), line in zip(days, lines):
        engine = [[float(x) for x in part.split(',') if x] for part in line.split('|')]
        expected, margins = reference(lat, lon, zone, day)
        moon_differs = any(len(engine[k]) != len(expected[k]) for k in range(3))
        for bound in (5, 10, 30, 60, 300):
            if margins[0] is not None and margins[0] < bound:
                row = by_margin.setdefault(bound, [0, 0])
                row[0] += 1
                row[1] += moon_differs
        for k in range(6):
            body = k // 3
            e, r = engine[k], expected[k]
            key = (band_of(lat), day[0], 'Moon' if body == 0 else 'Sun')
            used = set()
            for t in r:
                best = None
                for i, u in enumerate(e):
                    if i not in used and abs(u - t) < 1800 and (best is None or
                                                                abs(u - t) < abs(e[best] - t)):
                        best = i
                if best is None:
                    missing += 1
                else:
                    used.add(best)
                    stats.setdefault(key, []).append(abs(e[best] - t))
            extra += len(e) - len(used)
            if (len(e) > 0) != (len(r) > 0) or len(e) != len(r):
                m = margins[body]
                mismatches.append((name, zone, day, KINDS[k], len(e), len(r),
                                   -1 if m is None else m))
    print('matched events |engine - PyEphem|, seconds: p50 p99 max (count)')
    for key in sorted(stats):
        v = stats[key]
        print('  %-6s %d %-4s  %6.1f %6.1f %6.1f  (%d)' % (key[0], key[1], key[2],
              percentile(v, 50), percentile(v, 99), max(v), len(v)))
    for body in ('Moon', 'Sun'):
        for year in (1900, 1950, 2000, 2025, 2050, 2100):
            v = [x for k, vals in stats.items() if k[1] == year and k[2] == body for x in vals]
            if v:
                print('  all    %d %-4s  %6.1f %6.1f %6.1f  (%d)' % (
                    year, body, percentile(v, 50), percentile(v, 99), max(v), len(v)))
    for body in ('Moon', 'Sun'):
        v = [x for k, vals in stats.items() if k[2] == body for x in vals]
        if v:
            print('  all    years %-4s  %6.1f %6.1f %6.1f  (%d)' % (
                body, percentile(v, 50), percentile(v, 99), max(v), len(v)))
    print('events without a match: engine %d, PyEphem %d' % (extra, missing))
    print('days whose count of a kind differs (engine, PyEphem), margin in arcseconds:')
    for row in mismatches:
        print('  %-12s %+g %d-%02d-%02d %-12s %d %d  %.1f"' % (row[0], row[1], row[2][0], row[2][1],
              row[2][2], row[3], row[4], row[5], row[6]))
    for bound in sorted(by_margin):
        print('days whose Moon passes within %d" of the threshold: %d, with a count that differs: %d'
              % (bound, by_margin[bound][0], by_margin[bound][1]))
    print('%d local days' % len(days))


if __name__ == '__main__':
    main()
