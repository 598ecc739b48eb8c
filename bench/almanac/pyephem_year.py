#!/usr/bin/python3
"""A year of one place's almanac with PyEphem (Debian's python3-ephem), as a
script would compute what orbelin-almanac gives: every rise, transit and set
of the Moon and the Sun, the dawns and dusks at -6, -12 and -18 degrees, the
principal phases, and the Moon's illuminated fraction and distance at 00:00
of each local day, written as CSV rows.

    /usr/bin/python3 pyephem_year.py [YEAR] > year.csv
"""
import datetime as dt
import sys
import zoneinfo

import ephem

YEAR = int(sys.argv[1]) if len(sys.argv) > 1 else 2026
TZ = zoneinfo.ZoneInfo('Europe/Stockholm')
UTC = dt.timezone.utc


def local(d):
    return ephem.Date(d).datetime().replace(tzinfo=UTC).astimezone(TZ).isoformat(timespec='seconds')


def events(o, body, start, end, horizon='-0:34', center=False):
    out = []
    o.horizon = horizon
    for name, finder in (('rise', o.next_rising), ('set', o.next_setting), ('transit', o.next_transit)):
        o.date = start
        while True:
            try:
                t = finder(body) if name == 'transit' else finder(body, use_center=center)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                o.date = o.date + 1
                if o.date >= end:
                    break
                continue
            if t >= end:
                break
            out.append((t, name))
            o.date = t + 1 / 1440.0
    return out


def main():
    o = ephem.Observer()
    o.lat, o.lon = '59.33', '18.07'
    o.pressure = 0
    start = ephem.Date(dt.datetime(YEAR, 1, 1, tzinfo=TZ).astimezone(UTC))
    end = ephem.Date(dt.datetime(YEAR + 1, 1, 1, tzinfo=TZ).astimezone(UTC))
    rows = []
    for t, kind in events(o, ephem.Moon(), start, end):
        rows.append((t, 'moon' + kind))
    for t, kind in events(o, ephem.Sun(), start, end, '-0:50'):
        rows.append((t, 'sun' + kind))
    for depth, name in ((6, 'civil'), (12, 'nautical'), (18, 'astronomical')):
        for t, kind in events(o, ephem.Sun(), start, end, str(-depth), True):
            if kind != 'transit':
                rows.append((t, name + ('_dawn' if kind == 'rise' else '_dusk')))
    for name, finder in (('new_moon', ephem.next_new_moon), ('first_quarter', ephem.next_first_quarter_moon),
                         ('full_moon', ephem.next_full_moon), ('last_quarter', ephem.next_last_quarter_moon)):
        t = finder(start)
        while t < end:
            rows.append((t, name))
            t = finder(t + 1)
    moon = ephem.Moon()
    day = dt.date(YEAR, 1, 1)
    while day.year == YEAR:
        t = ephem.Date(dt.datetime(day.year, day.month, day.day, tzinfo=TZ).astimezone(UTC))
        moon.compute(t)
        rows.append((t, 'illumination %.1f' % (moon.moon_phase * 100)))
        rows.append((t, 'distance %.0f' % (moon.earth_distance * ephem.meters_per_au / 1000)))
        day += dt.timedelta(days=1)
    rows.sort()
    out = sys.stdout
    out.write('date,event,time,value\n')
    for t, kind in rows:
        kind, _, value = kind.partition(' ')
        stamp = local(t)
        out.write('%s,%s,%s,%s\n' % (stamp[:10], kind, stamp, value))
    return 0


if __name__ == '__main__':
    sys.exit(main())
