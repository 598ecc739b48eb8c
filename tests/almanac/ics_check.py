#!/usr/bin/python3
"""An iCalendar export of the almanac read by Python's icalendar (Debian's
python3-icalendar), as calendar programs read it.

    /usr/bin/python3 ics_check.py ORBELIN-ALMANAC

Checks a year of two places: the file parses; the calendar has PRODID and
VERSION; every VEVENT has one UID, one DTSTAMP and a DTSTART in UTC (or a
date for the all-day phases, with the next day as DTEND), a SUMMARY and
TRANSP:TRANSPARENT; UIDs are unique and the same in a second export; and the
all-day phases keep the timed phases' UIDs, so that importing one export over
the other updates the events. Exits 1 on the first fault.
"""
import datetime as dt
import os
import subprocess
import sys
import tempfile

import icalendar


def export(program, places, *extra):
    env = dict(os.environ, SOURCE_DATE_EPOCH='1798761600')
    return subprocess.run([program, '--places', places, '--from', '2026-01-01', '--to', '2026-12-31',
                           '--format', 'ics', *extra], check=True, capture_output=True, env=env).stdout


def events(data):
    cal = icalendar.Calendar.from_ical(data)
    assert cal.name == 'VCALENDAR', cal.name
    assert str(cal['VERSION']) == '2.0'
    assert 'PRODID' in cal
    assert 'X-WR-CALNAME' in cal
    assert not cal.walk('VTIMEZONE')
    out = {}
    for e in cal.walk('VEVENT'):
        for prop in ('UID', 'DTSTAMP', 'DTSTART', 'SUMMARY', 'TRANSP'):
            values = e.get(prop)
            assert values is not None and not isinstance(values, list), (prop, e.to_ical())
        assert str(e['TRANSP']) == 'TRANSPARENT'
        start = e.decoded('DTSTART')
        if isinstance(start, dt.datetime):
            assert start.tzinfo is not None and start.utcoffset() == dt.timedelta(0), e.to_ical()
            assert 'DTEND' not in e
        else:
            assert e.decoded('DTEND') == start + dt.timedelta(days=1), e.to_ical()
        uid = str(e['UID'])
        assert uid not in out, 'UID twice: ' + uid
        out[uid] = e
    return out


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as d:
        places = os.path.join(d, 'places.csv')
        with open(places, 'w', encoding='utf-8') as f:
            f.write('name,lat,lon,zone\nStockholm,59.33,18.07,Europe/Stockholm\n'
                    '"Tromsø, Norge",69.65,18.96,Europe/Oslo\n')
        first = events(export(program, places))
        second = events(export(program, places))
        all_day = events(export(program, places, '--all-day-phases'))
    assert len(first) > 6000, len(first)
    assert set(first) == set(second), 'the UIDs change from one export to the next'
    assert set(all_day) == set(first)
    phases = [u for u in first if u.split('-')[0] in ('new_moon', 'full_moon', 'first_quarter', 'last_quarter')]
    assert phases and all(not isinstance(all_day[u].decoded('DTSTART'), dt.datetime) for u in phases)
    print('%d events, %d phases, UIDs unique and stable' % (len(first), len(phases)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
