#!/bin/sh
# The program's idle CPU use and resident memory as a tray program lives:
# over a period with the window shown, then over one with the window hidden
# in the notification area (trayer as the host), under Xvfb: the CPU share,
# the wake-ups per second (the context switches of all its threads, each a
# return from sleep), and the anonymous and resident memory.
#   bench/app/tray-idle.sh [program] [seconds]   (XVFB_DISPLAY=N picks the display number)
set -eu
. "$(dirname "$0")/xvfb-work.sh"
seconds=${2:-60}
cat > "$work/measure.sh" <<'INNER'
#!/bin/sh
set -eu
work=$2
cd "$work"
trayer --edge top --align left --widthtype pixel --width 160 --height 26 >/dev/null 2>&1 &
tray=$!
sleep 1
"$1" >/dev/null 2>&1 &
pid=$!
sleep 5
rss() { awk '/VmRSS/ { print $2 }' "/proc/$pid/status"; }
anon() { awk '/^Anonymous:/ { print $2 }' "/proc/$pid/smaps_rollup"; }
# Each thread's nanoseconds on the CPU (the clock ticks of /proc/PID/stat are
# 10 ms, a good part of what a minute's idle use comes to) and its context
# switches, a line each. A thread that ends in between (the toolkit's pool
# lets its idle threads go) takes its counts with it: only the threads there
# at both ends, and those that came, count.
threads() {
  for t in /proc/"$pid"/task/*; do
    cpu=$(awk '{ print $1 }' "$t/schedstat" 2>/dev/null) || continue
    sw=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status" 2>/dev/null) || continue
    echo "${t##*/} $cpu $sw"
  done
}
period() { # $1: what is measured, $2: seconds
  threads > "$work/before"; s0=$(date +%s%N); sleep "$2"; threads > "$work/after"; s1=$(date +%s%N)
  awk -v what="$1" -v ns="$((s1 - s0))" -v rss="$(rss)" -v anon="$(anon)" '
    NR == FNR { cpu0[$1] = $2; sw0[$1] = $3; next }
    { t += $2 - cpu0[$1]; w += $3 - sw0[$1] }
    END {
      cpu = t / 1e9; wall = ns / 1e9
      printf "%-28s over %.0f s: %.3f s CPU, %.3f %% of one core, %.1f wake-ups/s; anonymous %d KiB, resident %d KiB\n", what, wall, cpu, 100 * cpu / wall, w / wall, anon, rss }' "$work/before" "$work/after"
}
echo "after start-up: anonymous $(anon) KiB, resident $(rss) KiB"
period "idle, window shown" "$3"
window=$(xwininfo -root -tree | awk '/"Orbelin 3.3": \("Orbelin3"/ && / 800x480/ { print $1; exit }')
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 740)) $((Y + 53)) click 1 # "Minimera"
sleep 3
xwininfo -id "$window" | grep -q IsUnMapped || { echo "the window did not hide" >&2; exit 1; }
period "idle, hidden in the tray" "$3"
kill "$pid" "$tray"; wait "$pid" 2>/dev/null || true
INNER
xvfb-run $xvfb -s "-screen 0 1024x768x24" sh "$work/measure.sh" "$program" "$work" "$seconds"
