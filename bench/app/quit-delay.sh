#!/bin/sh
# How long the program takes to end after "Avsluta", from outside: the time
# from the click (the window's button, and the tray menu's item chosen with
# the keyboard) until the process is gone, on a virtual display with trayer
# as the notification area. The figures include xdotool's own time for the
# event (about 100 ms for a click, 50 ms for a key on an idle machine); the
# last line also gives the time from the moment xdotool has sent the event,
# the program's own share.
# A run quits twice, once each way; 25 runs make 50 quits, and the longest
# of them is what counts: every quit should be over within 200 ms.
#   bench/app/quit-delay.sh [program] [runs]    (XVFB_DISPLAY=N picks the display number)
set -eu
. "$(dirname "$0")/xvfb-work.sh"
runs=${2:-25}
cat > "$work/quit.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
find_icon() {
  xwininfo -root -tree | awk '/"Orbelin 3.3": \("Orbelin3"/ {
    for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, g, "x"); w = g[1] + 0 }
    if (w > 1 && w <= 64) { print $1; exit } }'
}
trayer --edge top --align left --widthtype pixel --width 160 --height 26 >/dev/null 2>&1 &
tray=$!
sleep 1
i=0
while [ "$i" -lt "$3" ]; do
  for way in button menu; do
    "$1" >/dev/null 2>&1 &
    pid=$!
    until w=$(xdotool search --onlyvisible --name '^Orbelin 3.3$' 2>/dev/null | head -1) && [ -n "$w" ] &&
          [ -n "$(find_icon)" ]; do sleep 0.05; done
    sleep 2
    if [ "$way" = button ]; then
      eval "$(xdotool getwindowgeometry --shell "$w")"
      xdotool mousemove $((X + 740)) $((Y + 24)) # over "Avsluta"
      sleep 0.3
      start=$(date +%s%N)
      xdotool click 1
      sent=$(date +%s%N)
    else
      eval "$(xdotool getwindowgeometry --shell "$(find_icon)")"
      xdotool mousemove $((X + WIDTH - 3)) $((Y + HEIGHT - 3)) click 3
      sleep 0.7
      xdotool key Up
      start=$(date +%s%N)
      xdotool key Return
      sent=$(date +%s%N)
    fi
    while kill -0 "$pid" 2>/dev/null; do sleep 0.002; done
    echo "$way $(ms "$start") $(ms "$sent")"
  done
  i=$((i + 1))
done
kill "$tray"
INNER
xvfb-run $xvfb -s "-screen 0 1024x600x24" sh "$work/quit.sh" "$program" "$work" "$runs" |
  awk '{ n[$1]++; s[$1] += $2; if ($2 > m[$1]) m[$1] = $2
         all++; if ($2 > most) most = $2; if ($3 > own) own = $3; if ($3 > 200) slow++ }
    END { for (w in n) printf "Avsluta by the %s: process gone after %.0f ms on average, %d ms at most (%d runs)\n",
          w, s[w] / n[w], m[w], n[w]
          printf "All %d quits: %d ms at most with the event; from the event sent, %d ms at most, %d over 200 ms\n",
          all, most, own, slow + 0 }'
