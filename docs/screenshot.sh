#!/bin/sh
# Takes docs/screenshot.png: the window a few seconds after start-up, on a
# virtual display (Xvfb), with the settings of bench/app/xvfb-work.sh (Stockholm);
# with a language (sv, en) the window shows that language, and the English
# picture is docs/screenshot-en.png.
#   docs/screenshot.sh [program] [output] [language]   (XVFB_DISPLAY=N picks the display number)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
language=${3:-sv}
default_out=$here/screenshot.png
[ "$language" = sv ] || default_out=$here/screenshot-$language.png
out=$(readlink -f "${2:-$default_out}")
. "$here/../bench/app/xvfb-work.sh"
cat > "$work/shoot.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
"$1" --language "$4" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do sleep 0.05; done
sleep 4 # the first blink tick has filled the day panel and the picture has walked to its phase
id=$(xdotool search --onlyvisible --name '^Orbelin 3.3$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$id")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$3"
kill "$pid"; wait "$pid" 2>/dev/null || true
INNER
xvfb-run $xvfb -s "-screen 0 1024x768x24" sh "$work/shoot.sh" "$program" "$work" "$out" "$language"
echo "$out"
