#!/usr/bin/python3
"""Prints the PyEphem reference tables that the engine's tests hold.

Made with Debian's python3-ephem 4.1.4:  /usr/bin/python3 pyephem_reference.py
PyEphem counts time in UT and applies its own Delta T, the engine its own
(the Espenak-Meeus polynomials; the two models part by 4 s in 2025 and 22 s
by 2100). Positions and seasons are therefore taken at the same dynamical
instant (PyEphem is asked at UT = TT - Delta T, the engine at TD); rising and
setting are UT events, where the two models' difference moves the Moon by
about a second.

Rise and set use the engine's convention: no refraction model (pressure 0),
horizon -0:34; the Moon's upper limb (PyEphem's default) matches
h0 = 0.7275 pi - 34' for the geocentric centre, the Sun's centre at -0.8333
degree (use_center) matches the engine's -0.8333.
"""
import math

import ephem

AU_KM = 149597870.7


def tt_instant(text):
    """PyEphem's UT date for the dynamical instant `text`."""
    tt = ephem.Date(text)
    return ephem.Date(tt - ephem.delta_t(tt) / 86400.0)


def positions():
    print('// instant (TT): Moon alpha, delta (deg), distance (km); Sun alpha, delta (deg),')
    print('// distance (AU); phase angle (deg, eq. 48.2/48.3 from these positions)')
    for text in ['1600/3/1 00:00', '1750/8/15 06:00', '1899/12/31 12:00', '1992/4/12 00:00',
                 '2025/6/2 12:00', '2140/11/20 18:00', '2500/1/1 00:00', '2999/12/1 00:00']:
        d = tt_instant(text)
        m = ephem.Moon(d)
        s = ephem.Sun(d)
        psi = ephem.separation((m.g_ra, m.g_dec), (s.g_ra, s.g_dec))
        r = s.earth_distance * AU_KM
        delta = m.earth_distance * AU_KM
        i = math.degrees(math.atan2(r * math.sin(psi), delta - r * math.cos(psi)))
        y, mo, dd, hh = (int(v) for v in text.replace('/', ' ').replace(':', ' ').split()[:4])
        print('    {%d, %d, %d, %d, %.6f, %.6f, %.3f, %.6f, %.6f, %.8f, %.5f},' % (
            y, mo, dd, hh, math.degrees(m.g_ra), math.degrees(m.g_dec), delta,
            math.degrees(s.g_ra), math.degrees(s.g_dec), s.earth_distance, i))


def seasons():
    print('// year, season (0 Winter, 1 Spring, 2 Summer, 3 Autumn): the instant in TT')
    finders = [(1, ephem.next_vernal_equinox), (2, ephem.next_summer_solstice),
               (3, ephem.next_autumnal_equinox), (0, ephem.next_winter_solstice)]
    for year in (1700, 2025, 2800):
        for season, finder in finders:
            ut = finder(ephem.Date('%d/1/1' % year))
            tt = ephem.Date(ut + ephem.delta_t(ut) / 86400.0)
            y, mo, dd, hh, mi, ss = tt.tuple()
            print('    {%d, %d, %d, %d, %d, %d, %d, %.1f},' % (year, season, y, mo, dd, hh, mi, ss))


PLACES = {  # name: latitude north, longitude east (the engine takes west positive)
    'Stockholm': (59.3293, 18.0686),
    'Kiruna': (67.8558, 20.2253),
    'Tromso': (69.6492, 18.9553),
    'Quito': (-0.1807, -78.4678),
    'Sydney': (-33.8688, 151.2093),
    'New York': (40.7128, -74.0060),
}
# Ordinary days at each place. Days on which the Moon only grazes the horizon at
# a high latitude are left out: there the method may find the neighbouring
# day's crossing, or none.
MOON_DAYS = [
    ('Stockholm', '2025/1/15'), ('Stockholm', '2025/4/15'), ('Stockholm', '2025/7/15'),
    ('Stockholm', '2025/10/15'), ('Kiruna', '2025/4/15'), ('Kiruna', '2025/7/15'),
    ('Tromso', '2025/7/15'), ('Quito', '2025/1/15'), ('Sydney', '2025/4/15'),
    ('New York', '2025/10/15'),
]
SUN_DAYS = [
    ('Stockholm', '2025/1/15'), ('Stockholm', '2025/4/15'), ('Kiruna', '2025/1/15'),
    ('Tromso', '2025/1/15'), ('Tromso', '2025/4/15'), ('Sydney', '2025/1/15'),
]


def observer(lat, lon, day):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation = str(lat), str(lon), 0
    o.pressure = 0
    o.horizon = '-0:34'
    o.date = day
    return o


def print_event(name, lat, lon, day, event, t):
    y, mo, dd, hh, mi, ss = t.tuple()
    print('    {"%s", %.4f, %.4f, {%s}, %d, {%d, %d, %d, %d, %d, %.1f}},' % (
        name, lat, -lon, day.replace('/', ', '), event, y, mo, dd, hh, mi, ss))


def rise_set():
    print('// place, latitude, longitude (west positive), UT day, event (0 rise, 1 set),')
    print('// the instant in UT; only events inside the UT day')
    for name, day in MOON_DAYS:
        lat, lon = PLACES[name]
        d0 = ephem.Date(day)
        for event, finder in ((0, 'next_rising'), (1, 'next_setting')):
            o = observer(lat, lon, d0)
            try:
                t = getattr(o, finder)(ephem.Moon())
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                continue
            if t < d0 + 1:
                print_event(name, lat, lon, day, event, t)


def sun_times():
    print('// place, latitude, longitude (west positive), UT day, event (0 rise, 1 set,')
    print('// 2 transit), the instant in UT (centre at -0.8333 degree)')
    for name, day in SUN_DAYS:
        lat, lon = PLACES[name]
        d0 = ephem.Date(day)
        for event in (0, 1, 2):
            o = observer(lat, lon, d0)
            o.horizon = '-0.8333'
            if event == 2:
                t = o.next_transit(ephem.Sun())
            elif event == 0:
                t = o.next_rising(ephem.Sun(), use_center=True)
            else:
                t = o.next_setting(ephem.Sun(), use_center=True)
            if t < d0 + 1:
                print_event(name, lat, lon, day, event, t)


def topocentric():
    print('// instant (TT), place: the Moon\'s topocentric alpha, delta (deg)')
    for text, name in (('2025/1/15 06:00', 'Stockholm'), ('2025/7/15 21:00', 'Sydney')):
        lat, lon = PLACES[name]
        o = observer(lat, lon, tt_instant(text))
        m = ephem.Moon(o)
        y, mo, dd, hh = (int(v) for v in text.replace('/', ' ').replace(':', ' ').split()[:4])
        print('    {%d, %d, %d, %d, %.4f, %.4f, %.6f, %.6f},' % (
            y, mo, dd, hh, lat, -lon, math.degrees(m.ra), math.degrees(m.dec)))


def skipped_rise():
    print('// a UT day without moonrise at Stockholm, and the next rise (UT)')
    lat, lon = PLACES['Stockholm']
    d0 = ephem.Date('2025/1/1')
    while True:
        t = observer(lat, lon, d0).next_rising(ephem.Moon())
        if t >= d0 + 1:
            day = '%d/%d/%d' % d0.tuple()[:3]
            print_event('Stockholm', lat, lon, day, 0, t)
            return
        d0 = ephem.Date(d0 + 1)


if __name__ == '__main__':
    positions()
    seasons()
    topocentric()
    rise_set()
    sun_times()
    skipped_rise()
