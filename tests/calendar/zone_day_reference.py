#!/usr/bin/python3
"""Prints ZoneDayTable.h: local days of time zones of the tz database, with
every rising, setting and transit of the Moon and the Sun and the Sun's dawns
and dusks at 6, 12 and 18 degrees below the horizon, from PyEphem.

Made with Debian's python3-ephem and the system's tzdata:
    /usr/bin/python3 zone_day_reference.py > ZoneDayTable.h

A local day runs from its 00:00 to the next day's 00:00 by the zone's clocks
(23 or 25 hours on the days the clocks change); each event is given as the
time the clocks show at it, in the offset in force at its own instant, in
seconds after 00:00. The rises, sets and transits are found as
../astro/event_reference.py finds them (pressure 0, sea level, the Moon's
topocentric upper limb at -0:34, the Sun's centre at -0.8333 degree). The
twilight is PyEphem's own rising and setting of the Sun's centre
(use_center=True) with the horizon at -6, -12 and -18 degrees, pressure 0;
a depth the Sun does not reach that day has none.
"""
import datetime as dt
import os
import sys
import zoneinfo

import ephem

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'astro'))
import event_reference as er  # noqa: E402

UTC = dt.timezone.utc
EPHEM_EPOCH = dt.datetime(1899, 12, 31, 12, tzinfo=UTC)  # ephem.Date(0)

PLACES = {  # latitude north, longitude east (two decimals: the window's lists), zone
    'Stockholm': (59.33, 18.07, 'Europe/Stockholm'),
    'New York': (40.71, -74.01, 'America/New_York'),
    'Sydney': (-33.87, 151.21, 'Australia/Sydney'),
    'Kolkata': (22.57, 88.36, 'Asia/Kolkata'),
    'Eucla': (-31.68, 128.88, 'Australia/Eucla'),
    'Tromso': (69.65, 18.96, 'Europe/Oslo'),
    'Syktyvkar': (61.67, 50.84, 'Europe/Moscow'),
}

# (place, day, what the day shows)
DAYS = [
    ('Stockholm', (2025, 3, 30), 'the clocks go forward: 23 hours'),
    ('Stockholm', (2025, 10, 26), 'the clocks go back: 25 hours'),
    ('Stockholm', (2025, 1, 15), 'a winter day'),
    ('Stockholm', (2025, 6, 21), 'midsummer: civil twilight only'),
    ('New York', (2025, 3, 9), 'the clocks go forward: 23 hours'),
    ('New York', (2025, 11, 2), 'the clocks go back: 25 hours'),
    ('New York', (2025, 7, 15), 'a summer day'),
    ('Sydney', (2025, 4, 6), 'the clocks go back: 25 hours'),
    ('Sydney', (2025, 10, 5), 'the clocks go forward: 23 hours'),
    ('Sydney', (2025, 8, 1), 'a winter day'),
    ('Kolkata', (2025, 4, 1), 'half an hour: +5:30'),
    ('Kolkata', (2025, 12, 1), 'half an hour: +5:30'),
    ('Eucla', (2025, 6, 15), 'three quarters: +8:45'),
    ('Eucla', (2025, 12, 15), 'three quarters: +8:45'),
    ('Tromso', (2025, 6, 21), 'the midnight sun: no twilight'),
    ('Tromso', (2025, 12, 21), 'the polar night: civil twilight, no sunrise'),
    ('Tromso', (2025, 3, 30), 'the clocks go forward: 23 hours'),
    ('Tromso', (2025, 7, 27), 'two sunsets, the first just after midnight'),
]


def ephem_date(t):
    return ephem.Date((t - EPHEM_EPOCH).total_seconds() / 86400.0)


def utc_of(d):
    return EPHEM_EPOCH + dt.timedelta(days=float(d))


def clock_seconds(d, day_start_local, tz):
    """The time the clocks show at PyEphem date d, seconds after day_start_local."""
    local = utc_of(d).astimezone(tz).replace(tzinfo=None)
    return (local - day_start_local).total_seconds()


def twilight(o, start, end, depth):
    """PyEphem's dawns and dusks of the Sun's centre at -depth degrees."""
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
                break
            if t >= end:
                break
            found.append(t)
            o.date = t + 1 / 1440.0
        out.append(found)
    o.horizon = '0'
    return out


def zone_day(name, day):
    lat, lon, zone = PLACES[name]
    tz = zoneinfo.ZoneInfo(zone)
    o = er.observer(lat, lon)
    local0 = dt.datetime(*day)
    local1 = local0 + dt.timedelta(days=1)
    start = ephem_date(local0.replace(tzinfo=tz).astimezone(UTC))
    end = ephem_date(local1.replace(tzinfo=tz).astimezone(UTC))
    noon = (local0 + dt.timedelta(hours=12)).replace(tzinfo=tz)
    noon_offset = int(noon.utcoffset().total_seconds())
    noon_summer = bool(noon.dst())
    secs = lambda ts: [clock_seconds(t, local0, tz) for t in ts]
    kinds = []
    margins = []
    for body in (ephem.Moon(), ephem.Sun()):
        cross, margin = er.crossings(o, body, start, end)
        margins.append(margin)
        for k in (0, 1):
            kinds.append(secs([t for kk, t in cross if kk == k]))
        kinds.append(secs(er.transits(o, body, start, end)))
    dawns, dusks = [], []
    for depth in (6, 12, 18):
        rises, sets = twilight(o, start, end, depth)
        dawns.append(secs(rises))
        dusks.append(secs(sets))
    o.date = start
    moon = ephem.Moon(o)
    hours = (end - start) * 24
    return hours, noon_offset, noon_summer, moon.moon_phase, kinds, dawns, dusks, margins


def two_dawns_day():
    """The first day of 2025 with two dawns of one depth at Syktyvkar, whose
    solar midnight falls before local midnight: in spring the dawn moves back
    across 00:00 by more than the day it loses."""
    d = dt.date(2025, 4, 1)
    while d.month < 7:
        row = zone_day('Syktyvkar', (d.year, d.month, d.day))
        for depth, dawns in zip(('civil', 'nautical', 'astronomical'), row[5]):
            if len(dawns) == 2:
                return [('Syktyvkar', (d.year, d.month, d.day), 'two %s dawns' % depth)]
        d += dt.timedelta(days=1)
    raise SystemExit('no day with two dawns found')


fmt = er.fmt


def main():
    print('// Made by zone_day_reference.py (Debian python3-ephem %s, tzdata of the' % ephem.__version__)
    print('// system): local days of tz-database zones from 00:00 to 00:00 by their clocks,')
    print('// every event in seconds after 00:00 as the clocks show it. Pressure 0, sea')
    print('// level; the Moon\'s topocentric upper limb at -0:34, the Sun\'s centre at')
    print('// -0.8333 degree; twilight: PyEphem\'s rising and setting of the Sun\'s centre')
    print('// with the horizon at -6, -12, -18 degrees. margin: the closest approach of an')
    print('// altitude extreme to the rise/set threshold that day, arcseconds (Moon, Sun;')
    print('// -1 none).')
    print('#pragma once')
    print()
    print('namespace zonedays {')
    print()
    print('struct Times {')
    print('    int count;')
    print('    double at[3]; // seconds after local 00:00 by the clocks')
    print('};')
    print()
    print('struct ZoneDay {')
    print('    const char* place;')
    print('    double latitude, longitude; // north and EAST positive, as PyEphem takes them')
    print('    const char* zone;           // IANA name')
    print('    int y, m, d;')
    print('    const char* shows;')
    print('    double hours;               // length of the local day')
    print('    int noonOffset;             // seconds east in force at 12:00')
    print('    bool noonSummer;            // summer time in force at 12:00')
    print('    double illumination;        // the Moon\'s illuminated fraction at 00:00')
    print('    double margin[2];           // arcseconds: Moon, Sun')
    print('    // moonrises, moonsets, Moon transits, sunrises, sunsets, Sun transits')
    print('    Times events[6];')
    print('    Times dawns[3], dusks[3];   // the Sun\'s centre at -6, -12, -18 degrees')
    print('};')
    print()
    print('inline const ZoneDay kZoneDays[] = {')
    for name, day, what in DAYS + two_dawns_day():
        lat, lon, zone = PLACES[name]
        hours, off, summer, illum, kinds, dawns, dusks, margins = zone_day(name, day)
        ms = ', '.join('%.0f' % (m if m is not None else -1) for m in margins)
        print('    {"%s", %.2f, %.2f, "%s", %d, %d, %d, "%s", %g, %d, %s, %.6f, {%s},' % (
            name, lat, lon, zone, day[0], day[1], day[2], what, hours, off,
            'true' if summer else 'false', illum, ms))
        print('     {%s},' % ', '.join(fmt(k) for k in kinds))
        print('     {%s},' % ', '.join(fmt(k) for k in dawns))
        print('     {%s}},' % ', '.join(fmt(k) for k in dusks))
    print('};')
    print()
    print('} // namespace zonedays')


if __name__ == '__main__':
    main()
