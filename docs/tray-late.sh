#!/bin/sh
# Checks on a virtual display (Xvfb) that a notification area which starts
# after the program gets its icon, and gets it again after it restarts: the
# program first, trayer three seconds later; "Minimera" then hides the window
# to the icon, "Öppna" brings it back; trayer is ended and started again, and
# the icon comes back into it.
#   docs/tray-late.sh [program]        (XVFB_DISPLAY=N picks the display number)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench/app/xvfb-work.sh"
cat > "$work/late.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
fail() { echo "late tray check failed: $*" >&2; exit 1; }
find_window() { # $1: "icon" or "window"
  xwininfo -root -tree | awk -v want="$1" '/"Orbelin 3.3": \("Orbelin3"/ {
    for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, g, "x"); w = g[1] + 0 }
    if ((want == "icon" && w > 1 && w <= 64) || (want == "window" && w == 800)) { print $1; exit } }'
}
mapped() { xwininfo -id "$1" | grep -q 'IsViewable'; }
wait_for() { # $1: what, $2: tenths of seconds
  i=0; until [ -n "$(find_window "$1")" ]; do
    i=$((i + 1)); [ $i -lt "$2" ] || return 1; sleep 0.1; done
}
start_tray() {
  trayer --edge top --align left --widthtype pixel --width 160 --height 26 \
         --transparent false --tint 0x303030 >/dev/null 2>&1 &
  tray=$!
}
"$1" >/dev/null 2>&1 &
pid=$!
wait_for window 100 || fail "no window"
window=$(find_window window)
sleep 3
[ -z "$(find_window icon)" ] || fail "an icon without a notification area"
start_tray
wait_for icon 80 || fail "the icon did not come into the late notification area"
sleep 1
icon=$(find_window icon)
xprop -id "$window" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the window kept its task-bar entry"
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X; wy=$Y
xdotool mousemove $((wx + 740)) $((wy + 53)) click 1 # "Minimera"
sleep 1
! mapped "$window" || fail "Minimera left the window shown"
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH - 3)) $((Y + HEIGHT - 3)) click 1; sleep 0.7; xdotool key Down Return; sleep 1
mapped "$window" || fail "Öppna did not show the window"

# The notification area restarts.
kill "$tray"; wait "$tray" 2>/dev/null || true
sleep 3
start_tray
sleep 1
wait_for icon 80 || fail "the icon did not come back after the notification area restarted"
icon=$(find_window icon)
mapped "$icon" || fail "the icon is not shown after the restart"
kill "$pid"; wait "$pid" 2>/dev/null || true
kill "$tray"; wait "$tray" 2>/dev/null || true
echo "late tray checks passed: icon up in a late and in a restarted notification area, Minimera/Öppna work"
INNER
xvfb-run $xvfb -s "-screen 0 1024x600x24" sh "$work/late.sh" "$program" "$work"
