#!/usr/bin/python3
"""Reads the window through the accessibility bus, as a screen reader does.

Run as:  xvfb-run -a dbus-run-session -- /usr/bin/python3 atspi_check.py PROGRAM [--language en]
(tests/app/atspi-check.sh does). The program starts on 21 December 2026 at
noon (faketime) in a fresh directory with a settings file, with the toolkit's
accessibility on. The check fails on a focusable object, a list, a table or a
picture that is shown without a name; on a name in the other language (English
in the Swedish window, Swedish in the English one); on a calendar that is no table of day cells; on a known day's cell
that does not say its date and its phase; and when a click or an arrow key in
the calendar does not tell the bus which day is selected now by that day's
name, when a cell keeps a name of the month that was left, or when a new
month's phase days do not tell it their new names.

Exit status: 0 passed, 1 failed, 77 skipped (the bus could not start).
"""
import os
import re
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


try:
    import gi
    gi.require_version("Atspi", "2.0")
    import pyatspi
    from gi.repository import GLib
except (ImportError, ValueError) as e:
    skip("no AT-SPI client library (python3-pyatspi): %s" % e)

# Words of the window's other language: a Swedish window names nothing so.
ENGLISH = re.compile(
    r"\b(show|hide|open|close|copy|cancel|save|error|moon ?phase|moon|sun|sunrise|sunset|"
    r"calendar|latitude|longitude|degrees|minutes|hundredths|time ?zone|summer ?time|week|"
    r"year|month|day|today|full|new|quarter|waxing|waning|distance|map|place|help|"
    r"january|february|march|june|july|august|october|"
    r"monday|tuesday|wednesday|thursday|friday|saturday|sunday|"
    r"mon|tue|wed|thu|fri|sat)\b", re.IGNORECASE)
# ... and an English window nothing so.
SWEDISH = re.compile(
    r"[åäöÅÄÖ]|\b(visa|göm|spara|avsluta|minimera|månen?s?|solens?|kalender|latitud|longitud|grader|"
    r"minuter|hundradelar|tidszon|sommartid|vecka|veckostart|år|månad|dag|i dag|plats|hjälp|"
    r"nymåne|fullmåne|halvmåne|växande|avtagande|belyst|avstånd|fiskedag|hemsida|"
    r"januari|februari|mars|maj|juni|juli|augusti|oktober|"
    r"måndag|tisdag|onsdag|torsdag|fredag|lördag|söndag)\b", re.IGNORECASE)
LANGUAGES = {
    "sv": {"other": ENGLISH, "other_name": "English",
           "weekdays": ["måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag", "söndag"],
           "cells": {"24 december 2026": "24 december 2026, fullmåne",
                     "21 december 2026": "21 december 2026, i dag",
                     "1 december 2026": "1 december 2026, avtagande halvmåne",
                     "2 december 2026": "2 december 2026"}},
    "en": {"other": SWEDISH, "other_name": "Swedish",
           "weekdays": ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"],
           "cells": {"24 December 2026": "24 December 2026, full moon",
                     "21 December 2026": "21 December 2026, today",
                     "1 December 2026": "1 December 2026, last quarter",
                     "2 December 2026": "2 December 2026"}},
}
language = LANGUAGES["sv"]
SETTINGS = ["59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"]

problems = []


def problem(text):
    problems.append(text)
    print("FAIL: " + text)


def states(o):
    return o.getState()


def showing(o):
    s = states(o)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def where(o):
    return "%s %r" % (o.getRoleName(), o.name)


def walk(o, found):
    """Every shown object under o, the table's cells not gone into."""
    for child in o:
        if child is None or not showing(child):
            continue
        found.append(child)
        if child.getRole() != pyatspi.ROLE_TABLE:
            walk(child, found)


def find_application(name, seconds, window):
    end = time.monotonic() + seconds
    while time.monotonic() < end and window.poll() is None:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def check_names(objects):
    named = 0
    for o in objects:
        role = o.getRole()
        needs = (states(o).contains(pyatspi.STATE_FOCUSABLE)
                 or role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
                             pyatspi.ROLE_IMAGE))
        if role == pyatspi.ROLE_LIST_ITEM:
            continue  # an entry is its text
        if needs and not o.name.strip():
            problem("shown without a name: " + where(o))
        elif needs:
            named += 1
        if o.name and language["other"].search(o.name):
            problem("a %s name in the window: %s" % (language["other_name"], where(o)))
    return named


def cells_of(table):
    return [table.getChildAtIndex(i) for i in range(table.childCount)]


def check_calendar(objects):
    tables = [o for o in objects if o.getRole() == pyatspi.ROLE_TABLE]
    if len(tables) != 1:
        problem("%d tables shown, the calendar should be one" % len(tables))
        return None
    table = tables[0]
    cells = [c for c in cells_of(table) if c.getRole() == pyatspi.ROLE_TABLE_CELL]
    if len(cells) != 42:
        problem("the calendar has %d day cells, not 42" % len(cells))
        return None
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns) != (6, 7):
        problem("the calendar is %d x %d, not 6 weeks by 7 days" % (grid.nRows, grid.nColumns))
    headers = [grid.getColumnDescription(c) for c in range(grid.nColumns)]
    weekdays = language["weekdays"]
    if headers not in (weekdays, weekdays[-1:] + weekdays[:-1]):
        problem("the weekday columns read %r" % headers)
        return None
    header = grid.getColumnHeader(0)
    if header is None or header.name != headers[0]:
        problem("the first column's header is %r" % (header and header.name))
    by_name = {c.name.split(",")[0]: c for c in cells if c.name}
    days = list(language["cells"])
    for day, name in language["cells"].items():
        cell = by_name.get(day)
        if cell is None or cell.name != name:
            problem("the cell of %s reads %r, not %r" % (day, cell and cell.name, name))
    today = by_name.get(days[1])
    if today is not None and not states(today).contains(pyatspi.STATE_SELECTED):
        problem("the selected day's cell is not selected")
    cell = grid.getAccessibleAt(3, headers.index(weekdays[3]))  # 24 December, a Thursday
    if cell is None or not cell.name.startswith(days[0]):
        problem("the cell at week 4, Thursday, reads %r" % (cell and cell.name))
    if header is None or header.getRole() not in (pyatspi.ROLE_COLUMN_HEADER,
                                                  pyatspi.ROLE_TABLE_COLUMN_HEADER):
        problem("the weekday headers are no column headers: %s" % (header and where(header)))
    print("calendar: %s, %d day cells; %s" % (table.name, len(cells), by_name[days[0]].name))
    return table, by_name


def centre(o):
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def check_selection_events(table, by_name):
    """A click and an arrow key in the calendar: the bus hears the new day.
    Four arrows up from 23 December into November: the phase days of the new
    month tell their new names."""
    heard = []

    def listen(event):
        source = event.source
        try:
            if event.type.startswith("object:state-changed") and not event.detail1:
                return  # a state that ends
            heard.append((event.type, source.name if source else ""))
        except Exception:  # noqa: BLE001 - a source gone meanwhile
            pass

    kinds = ["object:selection-changed", "object:state-changed:selected", "focus:",
             "object:state-changed:focused", "object:property-change:accessible-name"]
    pyatspi.Registry.registerEventListener(listen, *kinds)
    steps = []

    def click():
        x, y = centre(by_name["22 december 2026"])
        pyatspi.Registry.generateMouseEvent(x, y, "abs")
        pyatspi.Registry.generateMouseEvent(x, y, "b1c")
        steps.append(("click", "22 december 2026"))
        return False

    def arrow():
        pyatspi.Registry.generateKeyboardEvent(0xFF53, None, pyatspi.KEY_SYM)  # Right
        steps.append(("arrow right", "23 december 2026"))
        return False

    def up_a_month():
        for _ in range(4):
            pyatspi.Registry.generateKeyboardEvent(0xFF52, None, pyatspi.KEY_SYM)  # Up
        return False

    def back_to_december():
        pyatspi.Registry.generateKeyboardEvent(0xFF53, None, pyatspi.KEY_SYM)  # Right
        return False

    def done():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(500, click)
    GLib.timeout_add(2000, arrow)
    GLib.timeout_add(3500, up_a_month)
    GLib.timeout_add(5000, back_to_december)
    GLib.timeout_add(6500, done)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, *kinds)
    for step, day in steps:
        if not any(t == "object:state-changed:selected" and n.startswith(day) for t, n in heard):
            problem("after the %s the bus heard no selection of %s (heard %r)" % (step, day, heard))
    if not any(t.startswith("object:state-changed:focused") and n.startswith("23 december 2026")
               for t, n in heard):
        problem("the focused calendar did not move the focus to the new day: %r" % heard)
    phase_days = ("Nymåne: ", "Växande halvmåne: ", "Fullmåne: ", "Avtagande halvmåne: ")
    if not any(t == "object:property-change:accessible-name" and n.startswith(phase_days)
               for t, n in heard):
        problem("no phase days of the new month told the bus their new name: %r" % heard)
    # The days a reader says as each becomes selected, by the names it was
    # told: Up from the first week row goes to the last day of November, Right
    # from it back to the first of December. A cell that stands for another
    # day in the new month must have said so, or the reader names the day it
    # stood for before. (Keys that come together are told once, at the last.)
    said = [n.split(",")[0] for t, n in heard
            if t == "object:state-changed:selected" and re.match(r"\d+ \w+ \d{4}", n)]
    path = iter(["22 december 2026", "23 december 2026", "16 december 2026", "9 december 2026",
                 "2 december 2026", "30 november 2026", "1 december 2026"])
    if not said or said[-1] != "1 december 2026" or not all(day in path for day in said):
        problem("the reader was told the selected days %r, not days on the way from "
                "23 december 2026 up to 30 november and right to 1 december" % said)
    for cell in cells_of(table):
        told = cell.name
        cell.clear_cache()
        if cell.name != told:
            problem("a cell that reads %r still tells a reader %r" % (cell.name, told))
    table.clear_cache()
    print("heard: %r" % heard)


def main():
    global language
    if len(sys.argv) not in (2, 4) or (len(sys.argv) == 4 and (sys.argv[2] != "--language" or
                                                                sys.argv[3] not in LANGUAGES)):
        print(__doc__)
        return 2
    program = sys.argv[1]
    arguments = sys.argv[2:]
    if arguments:
        language = LANGUAGES[arguments[1]]
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as e:  # noqa: BLE001 - whatever keeps the bus from starting
        skip("the accessibility bus could not start: %s" % e)

    with tempfile.TemporaryDirectory() as home:
        with open(os.path.join(home, "obpref.ini"), "w", newline="") as f:
            f.write("".join(line + "\r\n" for line in SETTINGS))
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   TZ="UTC", FAKETIME_DONT_FAKE_MONOTONIC="1", HOME=home,
                   # faketime comes before a sanitized build's own runtime
                   ASAN_OPTIONS=":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                       "verify_asan_link_order=0"])),
                   XDG_CONFIG_HOME=os.path.join(home, "config"))
        window = subprocess.Popen(["faketime", "2026-12-21 12:00:00", program] + arguments,
                                  cwd=home, env=env)
        try:
            app = find_application(os.path.basename(program), 60, window)
            if app is None:
                ended = window.poll()
                problem("the program did not show up on the accessibility bus" +
                        ("" if ended is None else " (it ended with status %d)" % ended))
                return 1
            time.sleep(1.5)  # the first blink fills the day panel
            objects = []
            walk(app, objects)
            named = check_names(objects)
            print("%d shown objects, %d of them named as they must be" % (len(objects), named))
            calendar = check_calendar(objects)
            if calendar and not arguments:
                check_selection_events(*calendar)
        finally:
            window.terminate()
            try:
                window.wait(10)
            except subprocess.TimeoutExpired:
                window.kill()
    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
