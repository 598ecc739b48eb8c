#!/bin/sh
# Takes docs/system-zone.png (the zone list with the system's zone chosen) and
# docs/twilight-tooltip.png (the sunrise label's tooltip with the day's dawns)
# on a virtual display, the system's zone set to Europe/Stockholm through TZ.
#   XVFB_DISPLAY=99 docs/zone-shots.sh [program]
# Tooltips show only in the active window: the script focuses it with xdotool
# and rests the pointer on the label.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "${1:-build/app/Orbelin3}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Stockholm (59.33 N 18.07 E), the system's zone (entry 25), week from Monday.
printf '30\r\n199\r\n1\r\n25\r\n0\r\n0\r\n0\r\n33\r\n7\r\n1\r\n0\r\n0\r\n' > "$work/obpref.ini"
cat > "$work/shoot.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
TZ=Europe/Stockholm "$1" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do sleep 0.05; done
sleep 4 # the first blink tick has filled the day panel
id=$(xdotool search --onlyvisible --name '^Orbelin 3.3$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$id")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$3/system-zone.png"
xdotool windowfocus --sync "$id"
xdotool mousemove $((X + 700)) $((Y + 362))
sleep 0.3
xdotool mousemove $((X + 702)) $((Y + 363))
sleep 2
# The tooltip may reach past the window's right edge.
import -window root -crop "460x170+$((X + 460))+$((Y + 290))" +repage "$3/twilight-tooltip.png"
kill "$pid"; wait "$pid" 2>/dev/null || true
INNER
xvfb-run -n "${XVFB_DISPLAY:-99}" -s "-screen 0 1280x800x24" sh "$work/shoot.sh" "$program" "$work" "$here"
echo "$here/system-zone.png $here/twilight-tooltip.png"
