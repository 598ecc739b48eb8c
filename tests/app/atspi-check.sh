#!/bin/sh
# The window read through the accessibility bus (tests/app/atspi_check.py) on
# a virtual display of its own and a session bus of its own.
# Usage: atspi-check.sh PROGRAM [--language en]. Exit status 77 (skipped) only when the bus
# cannot start here; a missing tool is a failure, since make test installs them.
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run dbus-run-session faketime /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "atspi-check: $tool is missing (make deps installs it)"; exit 1; }
done
if ! dbus-run-session -- true >/dev/null 2>&1; then
    echo "SKIPPED: no session bus can start here (dbus-run-session failed)"
    exit 77
fi
exec xvfb-run -a dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$@"
