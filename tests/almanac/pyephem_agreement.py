#!/usr/bin/python3
"""The almanac's CSV of a year against PyEphem (Debian's python3-ephem).

    /usr/bin/python3 pyephem_agreement.py ORBELIN-ALMANAC

For Stockholm, Tromso and Sydney in their tz database zones, the program's
events of 2026 are matched with PyEphem's: rises and sets found as
../astro/event_reference.py finds them (pressure 0, sea level, the Moon's
upper limb at -0:34, the Sun's centre at -0.8333 degree), transits, dawns and
dusks of the Sun's centre at -6, -12 and -18 degrees, the principal phases,
and the illuminated percentage and the distance at 00:00 of each local day.
The limits are the accuracy the engine states (astro/EventSearch.h by
latitude band, astro/Phases.h). An event PyEphem has
and the almanac lacks, or the other way round, is allowed only where the
body's altitude passes within 60 arcseconds of the horizon. Prints the
largest differences seen; exits 1 on any beyond its limit.
"""
import csv
import datetime as dt
import io
import math
import os
import subprocess
import sys
import zoneinfo

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'astro'))
import event_reference as er  # noqa: E402

UTC = dt.timezone.utc
EPHEM_EPOCH = dt.datetime(1899, 12, 31, 12, tzinfo=UTC)
YEAR = 2026

# name, --lat, --lon, zone, latitude, longitude, (Moon, Sun) p99 limits in s
PLACES = [
    ('Stockholm', '59.33N', '18.07E', 'Europe/Stockholm', 59.33, 18.07, (28, 6)),
    ('Tromso', '69.65N', '18.96E', 'Europe/Oslo', 69.65, 18.96, (92, 30)),
    ('Sydney', '33.87S', '151.21E', 'Australia/Sydney', -33.87, 151.21, (13, 4)),
]
TWILIGHT_LIMIT = 30      # s, the window's tests of twilight against PyEphem
PHASE_LIMIT = 20         # s: the true UT instant, astro/Phases.h
# The fraction comes from eq. 48.1 with the phase angle of eq. 48.2-48.3 and
# the engine states no accuracy of its own for it: some 0.25 points are seen.
ILLUMINATION_LIMIT = 0.3  # percentage points (the CSV gives one decimal)
DISTANCE_LIMIT = 20      # km
MATCH_WINDOW = 1800      # s: events further apart are different events
GRAZE = 60               # arcsec


def ephem_date(t):
    return ephem.Date((t - EPHEM_EPOCH).total_seconds() / 86400.0)


def utc_of(d):
    return EPHEM_EPOCH + dt.timedelta(days=float(d))


def almanac_rows(program, place):
    name, lat, lon, zone = place[:4]
    out = subprocess.run([program, '--lat', lat, '--lon', lon, '--zone', zone,
                          '--from', '%d-01-01' % YEAR, '--to', '%d-12-31' % YEAR,
                          '--format', 'csv'], check=True, capture_output=True, text=True).stdout
    rows = list(csv.DictReader(io.StringIO(out)))
    for r in rows:
        r['utc'] = dt.datetime.fromisoformat(r['time']).astimezone(UTC)
    return rows


def twilight(o, start, end, depth):
    o.horizon = str(-depth)
    sun = ephem.Sun()
    out = []
    for finder in (o.next_rising, o.next_setting):
        found = []
        o.date = start
        while True:
            try:
                t = finder(sun, use_center=True)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                o.date = o.date + 1
                if o.date >= end:
                    break
                continue
            if t >= end:
                break
            found.append(t)
            o.date = t + 1 / 1440.0
        out.append(found)
    o.horizon = '0'
    return out


def phases(start, end):
    out = []
    for kind, finder in (('new_moon', ephem.next_new_moon), ('first_quarter', ephem.next_first_quarter_moon),
                         ('full_moon', ephem.next_full_moon), ('last_quarter', ephem.next_last_quarter_moon)):
        t = finder(start)
        while t < end:
            out.append((kind, t))
            t = finder(t + 1)
    return out


def grazing(o, body, t):
    """The smallest distance of the altitude from its threshold within 3 h of t, arcsec."""
    fn = lambda x: er.above(o, body, x)
    return min(abs(math.degrees(fn(t + k / 96.0))) * 3600 for k in range(-12, 13))


def compare(kind, ours, theirs, limit, graze_of=None):
    """Matches two sorted lists of UT datetimes; returns (p99, largest, failures)."""
    errors, failures = [], []
    used = set()
    for t in ours:
        best = None
        for j, u in enumerate(theirs):
            d = abs((t - u).total_seconds())
            if j not in used and d <= MATCH_WINDOW and (best is None or d < best[0]):
                best = (d, j)
        if best is None:
            if graze_of is None or graze_of(t) > GRAZE:
                failures.append('%s at %s: PyEphem has none' % (kind, t))
            continue
        used.add(best[1])
        errors.append(best[0])
    for j, u in enumerate(theirs):
        if j not in used and (graze_of is None or graze_of(u) > GRAZE):
            failures.append('%s at %s: the almanac has none' % (kind, u))
    errors.sort()
    p99 = errors[int(0.99 * (len(errors) - 1))] if errors else 0
    largest = errors[-1] if errors else 0
    if p99 > limit:
        failures.append('%s: 99%% within %.1f s, limit %s s' % (kind, p99, limit))
    return p99, largest, failures


def main():
    program = sys.argv[1]
    failures = []
    for place in PLACES:
        name, _, _, zone, lat, lon, (moon_limit, sun_limit) = place
        tz = zoneinfo.ZoneInfo(zone)
        rows = almanac_rows(program, place)
        start = ephem_date(dt.datetime(YEAR, 1, 1, tzinfo=tz).astimezone(UTC))
        end = ephem_date(dt.datetime(YEAR + 1, 1, 1, tzinfo=tz).astimezone(UTC))
        o = er.observer(lat, lon)
        ours = lambda k: sorted(r['utc'] for r in rows if r['event'] == k)
        theirs = {}
        for body, prefix in ((ephem.Moon(), 'moon'), (ephem.Sun(), 'sun')):
            cross, _ = er.crossings(o, body, start, end)
            theirs[prefix + 'rise'] = sorted(utc_of(t) for k, t in cross if k == 0)
            theirs[prefix + 'set'] = sorted(utc_of(t) for k, t in cross if k == 1)
            theirs[prefix + 'transit'] = sorted(utc_of(t) for t in er.transits(o, body, start, end))
        for depth, prefix in ((6, 'civil'), (12, 'nautical'), (18, 'astronomical')):
            dawns, dusks = twilight(o, start, end, depth)
            theirs[prefix + '_dawn'] = [utc_of(t) for t in dawns]
            theirs[prefix + '_dusk'] = [utc_of(t) for t in dusks]
        for kind, t in phases(start, end):
            theirs.setdefault(kind, []).append(utc_of(t))

        print('%s (%s), %d rows' % (name, zone, len(rows)))
        for kind in sorted(theirs):
            if kind.startswith('moon') and not kind.endswith('transit'):
                limit, body = moon_limit, ephem.Moon()
            elif kind.startswith('sun') and not kind.endswith('transit'):
                limit, body = sun_limit, ephem.Sun()
            elif kind.endswith('transit'):
                limit, body = (moon_limit if kind.startswith('moon') else sun_limit), None
            elif kind.endswith(('dawn', 'dusk')):
                limit, body = TWILIGHT_LIMIT, None
            else:
                limit, body = PHASE_LIMIT, None
            graze = None
            if body is not None:
                graze = lambda t, b=body: grazing(o, b, ephem_date(t))
            elif kind.endswith(('dawn', 'dusk')):
                depth = {'civil': 6, 'nautical': 12, 'astronomical': 18}[kind.split('_')[0]]

                def graze(t, depth=depth):
                    s = ephem.Sun()
                    alts = []
                    for k in range(-12, 13):
                        o.date = ephem_date(t) + k / 96.0
                        s.compute(o)
                        alts.append(abs(math.degrees(s.alt) + depth) * 3600)
                    return min(alts)
            p99, largest, f = compare(kind, ours(kind), theirs[kind], limit, graze)
            print('  %-18s %5d events  99%% within %6.1f s  largest %7.1f s  (limit %s s)'
                  % (kind, len(theirs[kind]), p99, largest, limit))
            failures += ['%s: %s' % (name, x) for x in f]

        worst_i = worst_d = 0
        moon = ephem.Moon()
        for r in rows:
            if r['event'] not in ('illumination', 'distance'):
                continue
            moon.compute(ephem_date(r['utc']))  # geocentric, as the engine gives both
            if r['event'] == 'illumination':
                d = abs(float(r['value']) - moon.moon_phase * 100)
                worst_i = max(worst_i, d)
                if d > ILLUMINATION_LIMIT:
                    failures.append('%s: illumination %s on %s, PyEphem %.3f'
                                    % (name, r['value'], r['date'], moon.moon_phase * 100))
            else:
                d = abs(float(r['value']) - moon.earth_distance * ephem.meters_per_au / 1000)
                worst_d = max(worst_d, d)
                if d > DISTANCE_LIMIT:
                    failures.append('%s: distance %s km on %s, PyEphem %.0f'
                                    % (name, r['value'], r['date'], moon.earth_distance * ephem.meters_per_au / 1000))
        print('  illumination largest %.3f points, distance largest %.1f km' % (worst_i, worst_d))
    for f in failures[:40]:
        print('FAIL ' + f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
