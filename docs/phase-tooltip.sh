#!/bin/sh
# Takes docs/phase-tooltip.png: the window on a virtual display (Xvfb) with the
# settings of bench/app/xvfb-work.sh (Stockholm, zone +1), the mouse resting on
# the full-moon days so that the tooltip with the month's exact full-moon times
# shows.
#   docs/phase-tooltip.sh [program] [output]
# XVFB_DISPLAY=N picks the display number (default: the first free one).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(readlink -f "${2:-$here/phase-tooltip.png}")
. "$here/../bench/app/xvfb-work.sh"
cat > "$work/shoot.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
"$1" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do sleep 0.05; done
sleep 4 # start-up is done and the picture has walked to its phase
id=$(xdotool search --onlyvisible --name '^Orbelin 3.3$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$id")"
# Tooltips show in the active window; without a window manager it takes the focus itself.
xdotool windowfocus --sync "$id"
# The full-moon days ("fullmoon") stand at 114, 400 in the window.
xdotool mousemove $((X + 120)) $((Y + 406))
sleep 0.3
xdotool mousemove $((X + 121)) $((Y + 407))
sleep 2 # the tooltip's delay
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$3"
kill "$pid"; wait "$pid" 2>/dev/null || true
INNER
xvfb-run $xvfb -s "-screen 0 1024x768x24" sh "$work/shoot.sh" "$program" "$work" "$out"
echo "$out"
