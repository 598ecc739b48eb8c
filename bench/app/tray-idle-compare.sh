#!/bin/sh
# Two builds of the program idle side by side, as tray-idle.sh measures one:
# in each round both run in turn on the same virtual display with trayer as
# the notification area (the first of a round alternates), and each is
# measured with its window shown, then hidden in the notification area. Prints
# every measurement, then the medians and the ratios of the second build to
# the first.
#   bench/app/tray-idle-compare.sh REFERENCE CANDIDATE [rounds] [seconds]
#   (XVFB_DISPLAY=N picks the display number)
set -eu
reference=$(readlink -f "$1")
rounds=${3:-5}
seconds=${4:-30}
set -- "$2"
. "$(dirname "$0")/xvfb-work.sh"
cat > "$work/measure.sh" <<'INNER'
#!/bin/sh
set -eu
work=$1; rounds=$2; seconds=$3; reference=$4; candidate=$5
cd "$work"
trayer --edge top --align left --widthtype pixel --width 160 --height 26 >/dev/null 2>&1 &
tray=$!
sleep 1
# Each thread's nanoseconds on the CPU and its context switches; only the
# threads there at both ends of a period, and those that came, count.
threads() {
  for t in /proc/"$pid"/task/*; do
    cpu=$(awk '{ print $1 }' "$t/schedstat" 2>/dev/null) || continue
    sw=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status" 2>/dev/null) || continue
    echo "${t##*/} $cpu $sw"
  done
}
period() { # $1: side, $2: state; prints: side state cpu-percent wake-ups/s
  threads > "$work/before"; s0=$(date +%s%N); sleep "$seconds"; threads > "$work/after"; s1=$(date +%s%N)
  awk -v side="$1" -v state="$2" -v ns="$((s1 - s0))" '
    NR == FNR { cpu0[$1] = $2; sw0[$1] = $3; next }
    { t += $2 - cpu0[$1]; w += $3 - sw0[$1] }
    END { wall = ns / 1e9; printf "%s %s %.4f %.2f\n", side, state, 100 * t / 1e9 / wall, w / wall }' \
    "$work/before" "$work/after" | tee -a "$work/results"
}
run() { # $1: side, $2: program
  "$2" >/dev/null 2>&1 &
  pid=$!
  sleep 5
  period "$1" shown
  window=$(xwininfo -root -tree | awk '/"Orbelin 3.3": \("Orbelin3"/ && / 800x480/ { print $1; exit }')
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 740)) $((Y + 53)) click 1 # "Minimera"
  sleep 3
  xwininfo -id "$window" | grep -q IsUnMapped || { echo "the window did not hide" >&2; exit 1; }
  period "$1" hidden
  kill "$pid"; wait "$pid" 2>/dev/null || true
  sleep 1
}
: > "$work/results"
round=1
while [ "$round" -le "$rounds" ]; do
  if [ $((round % 2)) -eq 1 ]; then run reference "$reference"; run candidate "$candidate"
  else run candidate "$candidate"; run reference "$reference"; fi
  round=$((round + 1))
done
kill "$tray"
median() { # $1: side, $2: state, $3: column
  awk -v side="$1" -v state="$2" -v col="$3" '$1 == side && $2 == state { print $col }' "$work/results" |
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for state in shown hidden; do
  rc=$(median reference "$state" 3); cc=$(median candidate "$state" 3)
  rw=$(median reference "$state" 4); cw=$(median candidate "$state" 4)
  awk -v s="$state" -v rc="$rc" -v cc="$cc" -v rw="$rw" -v cw="$cw" -v n="$rounds" 'BEGIN {
    printf "%-6s medians of %d: reference %.3f %% of one core at %.1f wake-ups/s, candidate %.3f %% at %.1f; ratios %.2f (CPU), %.2f (wake-ups)\n",
      s, n, rc, rw, cc, cw, (rc > 0 ? cc / rc : 0), (rw > 0 ? cw / rw : 0) }'
done
INNER
xvfb-run $xvfb -s "-screen 0 1024x768x24" sh "$work/measure.sh" "$work" "$rounds" "$seconds" "$reference" "$program"
