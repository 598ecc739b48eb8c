#!/usr/bin/python3
"""Prints EventTable.h: every rising, setting and transit of the Moon and the
Sun on chosen local days, from PyEphem's positions.

Made with Debian's python3-ephem:  /usr/bin/python3 event_reference.py > EventTable.h

The crossings are found here from PyEphem's topocentric altitudes, with no
refraction model (pressure 0) and sea level: the Moon's upper limb at -0:34,
the Sun's centre at -0.8333 degree. The day is scanned every five minutes, each
extreme of the altitude is refined, and every sign change of the altitude
minus the threshold between neighbouring extremes is refined to a millisecond;
a pass that does not reach the threshold is no event. Transits are PyEphem's
meridian passages. PyEphem applies its own Delta T, the program the
Espenak-Meeus model; their difference (4 s in 2025, 22 s by 2100) moves the
Moon's events by about a second.

For each day the smallest distance of an altitude extreme from the threshold
(the margin, arcseconds) is printed beside it: a pass that comes within a few
arcseconds of the horizon is decided by the theories' last digits.
"""
import datetime as dt
import math

import ephem

MOON_HORIZON = math.radians(-34 / 60.0)
SUN_HORIZON = math.radians(-0.8333)
STEP = 5 / 1440.0

PLACES = {  # latitude north, longitude east
    'Reykjavik': (64.1466, -21.9426),
    'Tromso': (69.6492, 18.9553),
    'Kiruna': (67.8558, 20.2253),
    'Longyearbyen': (78.2232, 15.6267),
    'Murmansk': (68.9585, 33.0827),
    'Nuuk': (64.1814, -51.6941),
    'McMurdo': (-77.8460, 166.6760),
    'Anchorage': (61.2181, -149.9003),
    'New York': (40.7128, -74.0060),
    '12.10 N 86.25 W': (12.10, -86.25),
    'Kolkata': (22.5726, 88.3639),
    'Suva': (-18.1416, 178.4419),
}


def observer(lat, lon):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.pressure = 0
    o.elevation = 0
    return o


def above(o, body, t):
    """Altitude minus threshold, radians."""
    o.date = t
    body.compute(o)
    if isinstance(body, ephem.Moon):
        return body.alt + body.radius - MOON_HORIZON
    return body.alt - SUN_HORIZON


def golden(fn, lo, hi, sign):
    g = (math.sqrt(5) - 1) / 2
    x1, x2 = hi - g * (hi - lo), lo + g * (hi - lo)
    f1, f2 = sign * fn(x1), sign * fn(x2)
    while hi - lo > 1 / 86400.0:
        if f1 < f2:
            lo, x1, f1 = x1, x2, f2
            x2 = lo + g * (hi - lo)
            f2 = sign * fn(x2)
        else:
            hi, x2, f2 = x2, x1, f1
            x1 = hi - g * (hi - lo)
            f1 = sign * fn(x1)
    return 0.5 * (lo + hi)


def root(fn, lo, hi):
    flo = fn(lo)
    while hi - lo > 0.001 / 86400.0:
        mid = 0.5 * (lo + hi)
        fm = fn(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


def crossings(o, body, start, end):
    """Rises, sets (PyEphem dates) in [start, end) and the margin (arcsec)."""
    fn = lambda t: above(o, body, t)
    n = int(math.ceil((end - start) / STEP))
    ts = [start + (end - start) * i / n for i in range(n + 1)]
    vs = [fn(t) for t in ts]
    bounds = [start]
    margin = None
    for i in range(1, n):
        if (vs[i] - vs[i - 1]) * (vs[i + 1] - vs[i]) < 0:
            sign = 1 if vs[i] > vs[i - 1] else -1
            e = golden(fn, ts[i - 1], ts[i + 1], sign)
            m = abs(math.degrees(fn(e))) * 3600
            margin = m if margin is None else min(margin, m)
            bounds.append(e)
    bounds.append(end)
    out = []
    for lo, hi in zip(bounds, bounds[1:]):
        a, b = fn(lo), fn(hi)
        if (a > 0) != (b > 0):
            t = root(fn, lo, hi)
            if start <= t < end:
                out.append((1 if a > 0 else 0, t))
    return out, margin


def transits(o, body, start, end):
    out = []
    o.date = start
    while True:
        t = o.next_transit(body)
        if t >= end:
            return out
        out.append(t)
        o.date = t + 1 / 1440.0


def local_day(name, zone, day):
    lat, lon = PLACES[name]
    o = observer(lat, lon)
    midnight = dt.datetime(*day) - dt.timedelta(hours=zone)
    start = ephem.Date(midnight)
    end = ephem.Date(start + 1)
    kinds = []
    margins = []
    for body in (ephem.Moon(), ephem.Sun()):
        cross, margin = crossings(o, body, start, end)
        margins.append(margin)
        for k in (0, 1):
            kinds.append([(t - start) * 86400.0 for kk, t in cross if kk == k])
        kinds.append([(t - start) * 86400.0 for t in transits(o, body, start, end)])
    return kinds, margins


# (place, zone hours east, day, what the day shows)
DAYS = [
    ('Reykjavik', 0, (2025, 1, 13), 'the Moon stays up: no moonrise'),
    ('Reykjavik', 0, (2025, 1, 1), 'a short pass of the Moon'),
    ('Murmansk', 3, (2025, 6, 23), 'the Moon stays up: no moonrise'),
    ('Longyearbyen', 2, (2025, 4, 14), 'the Moon stays down'),
    ('Tromso', 2, (2025, 7, 26), 'the first sunrise after the midnight sun'),
    ('Anchorage', -9, (2025, 12, 6), 'a late moonrise'),
    ('New York', -4, (2025, 8, 11), 'a sunset just before 00 h UT'),
    ('12.10 N 86.25 W', -6, (2025, 8, 24), 'a sunset just before 00 h UT'),
    ('Kolkata', 5.5, (2025, 4, 1), 'a sunrise just before 00 h UT'),
    ('Suva', 12, (2025, 9, 20), 'a transit of the Sun just before 00 h UT'),
    ('Tromso', 2, (2026, 6, 22), 'two moonsets'),
    ('Nuuk', -2, (2025, 3, 15), 'an ordinary day'),
    ('Nuuk', -2, (2025, 12, 21), 'the shortest day'),
    ('McMurdo', 13, (2025, 1, 15), 'the midnight sun'),
    ('McMurdo', 12, (2025, 6, 21), 'the polar night'),
    ('McMurdo', 13, (2025, 10, 10), 'a day in spring'),
    ('Longyearbyen', 2, (2025, 6, 10), 'the midnight sun'),
    ('Murmansk', 3, (2025, 12, 20), 'the polar night'),
]

# Grazing passes of the Moon during the 2025 standstill: days at Kiruna and
# Tromso (zone +1) whose altitude extreme comes within half a degree of the
# horizon, found by scanning the year; the first of each month at each place.
GRAZE_PLACES = [('Kiruna', 1), ('Tromso', 1), ('Reykjavik', 0)]


def grazing_days():
    picked = []
    for name, zone in GRAZE_PLACES:
        months = set()
        d = dt.date(2025, 1, 1)
        while d.year == 2025:
            if d.month not in months:
                _, margins = local_day(name, zone, (d.year, d.month, d.day))
                m = margins[0]
                if m is not None and 60 < m < 1800:
                    months.add(d.month)
                    picked.append((name, zone, (d.year, d.month, d.day),
                                   'a grazing pass of the Moon'))
            d += dt.timedelta(days=1)
    return picked


def two_sun_transits():
    """A place on the equator whose Sun transits at 12:00:10 UT on 2025-9-20:
    at zone +12 its local day 2025-9-21 begins just before that transit and,
    the solar days of September being shorter than 24 h, ends just after the
    next."""
    o = observer(0, 0)
    o.date = ephem.Date('2025/9/20')
    t = o.next_transit(ephem.Sun())
    lon = -(ephem.Date('2025/9/20 12:00:10') - t) * 360.0
    name = '0 N %.4f E' % lon
    PLACES[name] = (0.0, lon)
    return [(name, 12, (2025, 9, 21), 'two transits of the Sun')]


def fmt(values):
    return '{%d, {%s}}' % (len(values), ', '.join('%.1f' % v for v in values) or '0')


def main():
    print('// Made by event_reference.py (Debian python3-ephem %s): every rising,' % ephem.__version__)
    print('// setting and transit of the Moon and the Sun on local days, in seconds after')
    print('// local 00:00. Pressure 0, sea level; the Moon\'s upper limb at -0:34, the')
    print('// Sun\'s centre at -0.8333 degree. margin: the closest approach of an altitude')
    print('// extreme to the threshold that day, arcseconds (Moon, Sun; -1 none).')
    print('#pragma once')
    print()
    print('namespace eventdays {')
    print()
    print('struct Times {')
    print('    int count;')
    print('    double at[3]; // seconds after local 00:00')
    print('};')
    print()
    print('struct EventDay {')
    print('    const char* place;')
    print('    double latitude, longitude; // north and EAST positive, as PyEphem takes them')
    print('    double zone;                // hours east')
    print('    int y, m, d;')
    print('    const char* shows;')
    print('    double margin[2]; // arcseconds: Moon, Sun')
    print('    // moonrises, moonsets, Moon transits, sunrises, sunsets, Sun transits')
    print('    Times events[6];')
    print('};')
    print()
    print('inline const EventDay kEventDays[] = {')
    for name, zone, day, what in DAYS + two_sun_transits() + grazing_days():
        lat, lon = PLACES[name]
        kinds, margins = local_day(name, zone, day)
        ms = ', '.join('%.0f' % (m if m is not None else -1) for m in margins)
        print('    {"%s", %.4f, %.4f, %g, %d, %d, %d, "%s", {%s},' % (
            name, lat, lon, zone, day[0], day[1], day[2], what, ms))
        print('     {%s}},' % ', '.join(fmt(k) for k in kinds))
    print('};')
    print()
    print('} // namespace eventdays')


if __name__ == '__main__':
    main()
