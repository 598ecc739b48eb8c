#!/usr/bin/python3
"""Prints the local-day table of LocalDayTest.cpp: days found with PyEphem on
which the Moon rises in the evening, rises just after local midnight, sets
without rising, or does not set, with all six events of each such day.

Made with Debian's python3-ephem:  /usr/bin/python3 local_day_reference.py
Each day is a local day of a whole-hour zone (local = UT + offset). An event
belongs to the day when PyEphem's next rising, setting or transit after local
00:00 comes before the next local 00:00; otherwise the day has none. Rise and
set as the program counts them: no refraction model (pressure 0), horizon
-0:34, the upper limb (PyEphem's default), sea level. PyEphem applies its own
Delta T; the program does not, which is part of the difference the test allows.
"""
import datetime as dt

import ephem

EPOCH = dt.datetime(1899, 12, 30)

# name, latitude north, longitude east, zone offsets (hours east), year searched
PLACES = [
    ('Stockholm', 59.33, 18.07, (1, 2), 2025),
    ('New York', 40.71, -74.01, (-5,), 2025),
    ('Stockholm', 59.33, 18.07, (0,), 2025),
    ('Stockholm', 59.33, 18.07, (1,), 1850),
]


def observer(lat, lon):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.pressure = 0
    o.horizon = '-0:34'
    o.elevation = 0
    return o


def local_day(lat, lon, day, offset):
    """Seconds after local midnight of the six events, None for an absent one:
    Moon rise, set, transit, Sun rise, set, transit."""
    o = observer(lat, lon)
    midnight = dt.datetime(day.year, day.month, day.day) - dt.timedelta(hours=offset)
    start = ephem.Date(midnight)
    end = ephem.Date(start + 1)
    out = []
    for body in (ephem.Moon(), ephem.Sun()):
        for finder in (o.next_rising, o.next_setting, o.next_transit):
            o.date = start
            try:
                t = finder(body)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                t = None
            out.append(None if t is None or t >= end else (t - start) * 86400.0)
    return out


KINDS = [
    ('an evening moonrise', lambda e: e[0] is not None and e[0] >= 22 * 3600),
    ('a moonrise just after midnight', lambda e: e[0] is not None and e[0] < 1800),
    ('a moonset without a moonrise', lambda e: e[0] is None and e[1] is not None),
    ('no moonset', lambda e: e[1] is None),
]


def main():
    print('// Made by local_day_reference.py with PyEphem %s.' % ephem.__version__)
    print('// place, latitude N, longitude E, zone, local day, what the day shows,')
    print('// seconds after local 00:00 of moonrise, moonset, the Moon\'s transit,')
    print('// sunrise, sunset, the Sun\'s transit (-1: none that day)')
    for name, lat, lon, offsets, year in PLACES:
        for offset in offsets:
            found = {}
            day = dt.date(year, 1, 1)
            while day.year == year and len(found) < len(KINDS):
                events = local_day(lat, lon, day, offset)
                for kind, test in KINDS:
                    if kind not in found and test(events):
                        found[kind] = (day, events)
                day += dt.timedelta(days=1)
            for kind, _ in KINDS:
                day, events = found[kind]
                secs = ', '.join('-1' if s is None else '%.1f' % s for s in events)
                print('    {"%s", %.2f, %.2f, %d, {%d, %d, %d}, "%s",\n     {%s}},' % (
                    name, lat, lon, offset, day.year, day.month, day.day, kind, secs))


main()
