#!/bin/sh
# Takes docs/tray-tip.png, docs/tray-menu.png and docs/help-panel.png on a virtual display (Xvfb)
# with trayer as the notification-area host, and checks on the way that the
# icon goes up, that its menu opens, that "Minimera" hides the window and
# "Öppna" brings it back, and that "Avsluta" ends the program.
#   docs/tray-shots.sh [program] [output directory]   (XVFB_DISPLAY=N picks the display number)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(readlink -f "${2:-$here}")
. "$here/../bench/app/xvfb-work.sh"
cat > "$work/shoot.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
out=$3
fail() { echo "tray check failed: $*" >&2; exit 1; }
# The window and the tray icon share the title; the icon is the small one.
find_window() { # $1: "icon" or "window"
  xwininfo -root -tree | awk -v want="$1" '/"Orbelin 3.3": \("Orbelin3"/ {
    for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, g, "x"); w = g[1] + 0 }
    if ((want == "icon" && w > 1 && w <= 64) || (want == "window" && w == 800)) { print $1; exit } }'
}
mapped() { xwininfo -id "$1" | grep -q 'IsViewable'; }
trayer --edge top --align left --widthtype pixel --width 160 --height 26 \
       --transparent false --tint 0x303030 >/dev/null 2>&1 &
tray=$!
sleep 1
"$1" >/dev/null 2>&1 &
pid=$!
i=0; until [ -n "$(find_window icon)" ] && [ -n "$(find_window window)" ]; do
  i=$((i + 1)); [ $i -lt 200 ] || fail "no icon in the notification area"; sleep 0.05; done
sleep 4 # start-up is done, the phase icon is up and the picture has walked to its phase
icon=$(find_window icon); window=$(find_window window)
xprop -id "$window" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the window has a task-bar entry"
eval "$(xdotool getwindowgeometry --shell "$icon")"
ix=$((X + WIDTH - 3)); iy=$((Y + HEIGHT - 3)) # the menu opens beside the icon, not over it
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X; wy=$Y

# The tip, with the mouse resting on the icon.
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); sleep 0.3
xdotool mousemove $((X + WIDTH / 2 + 1)) $((Y + HEIGHT / 2)); sleep 2.5
import -window root -crop 400x120+0+0 +repage "$out/tray-tip.png"

# The menu on a left click, shot with the window behind it.
xdotool mousemove "$ix" "$iy" click 1
sleep 1
import -window root "$out/tray-menu.png"
xdotool key Escape; sleep 0.5

# The help panel.
xdotool mousemove $((wx + 740)) $((wy + 140)) click 1 # "Hjälp visa/göm"
sleep 0.5
import -window root -crop "800x480+$wx+$wy" +repage "$out/help-panel.png"
xdotool click 1; sleep 0.3

# "Minimera" hides the window to the notification area; "Öppna" brings it back.
xdotool mousemove $((wx + 740)) $((wy + 53)) click 1
sleep 1
! mapped "$window" || fail "Minimera left the window shown"
xdotool mousemove "$ix" "$iy" click 1; sleep 0.7; xdotool key Down Return; sleep 1
mapped "$window" || fail "Öppna did not show the window"
# "Avsluta" in the menu ends the program.
xdotool mousemove "$ix" "$iy" click 3; sleep 0.7; xdotool key Up Return; sleep 1.5
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "Avsluta left the program running"; fi
kill "$tray"; wait "$tray" 2>/dev/null || true
echo "tray checks passed: icon up, no task-bar entry, menu opens, Minimera/Öppna/Avsluta work"
INNER
xvfb-run $xvfb -s "-screen 0 1024x600x24" sh "$work/shoot.sh" "$program" "$work" "$out"
echo "$out/tray-tip.png $out/tray-menu.png $out/help-panel.png"
