#!/bin/sh
# What a session of clicks leaves in memory, against the bare window: the
# program and bench_bare_window start one after the other, alternately, on one
# X display (Xvfb), and each gets the same clicks through xdotool for the time
# asked: days of the calendar one after the other, and every fourth click a
# month of the month list. For each start, from outside, the anonymous memory
# (private, written pages, from /proc/PID/smaps_rollup) two seconds after its
# window is mapped, before the first click, and three seconds after the last one.
# Prints the medians and the program's ratio to the bare window.
#   bench/app/click-memory.sh [program] [bare window] [seconds of clicks] [runs]
set -eu
. "$(dirname "$0")/xvfb-work.sh"
bare=$(readlink -f "${2:-$(dirname "$program")/../bench/app/bench_bare_window}")
seconds=${3:-600}
runs=${4:-1}
cat > "$work/measure.sh" <<'INNER'
#!/bin/sh
set -eu
program=$1; bare=$2; work=$3; runs=$4; seconds=$5
cd "$work"
anon() { awk '/^Anonymous:/ { print $2 }' "/proc/$1/smaps_rollup"; }
one() { # $1 label, $2 program file
  "$2" >"$work/$1.err" 2>&1 &
  pid=$!
  tries=0
  until xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do
    sleep 0.01
    tries=$((tries + 1))
    if [ "$tries" -gt 3000 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "$1: no window (its output follows)" >&2; cat "$work/$1.err" >&2; exit 1
    fi
  done
  id=$(xdotool search --onlyvisible --name '^Orbelin 3.3$' | head -n 1)
  sleep 2
  before=$(anon "$pid")
  # The calendar's day cells (7 columns of 38 pixels, rows 2 to 6 of 18
  # pixels, the first row being the week-day names) and the month list's
  # rows (13 pixels), in window coordinates.
  end=$(($(date +%s) + seconds))
  clicks=0
  while [ "$(date +%s)" -lt "$end" ]; do
    if [ $((clicks % 4)) = 3 ]; then
      x=383; y=$((110 + 13 * ((clicks / 4) % 9)))
    else
      cell=$((clicks % 35))
      x=$((425 + 38 * (cell % 7))); y=$((131 + 18 * (cell / 7)))
    fi
    xdotool mousemove --window "$id" "$x" "$y" click 1
    clicks=$((clicks + 1))
    sleep 0.2
  done
  # The program hands its free heap back once it has been left alone for two
  # seconds; read at two seconds, the figure fell on either side of that.
  # Three seconds read what stays.
  sleep 3
  after=$(anon "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # The next start must not find this one's window still on the display.
  while xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do
    sleep 0.01
  done
  echo "$1 $before $after $clicks"
}
i=0
while [ "$i" -lt "$runs" ]; do
  # Alternate which one goes first, so that neither always meets a warmer machine.
  if [ $((i % 2)) = 0 ]; then
    one program "$program"; one bare "$bare"
  else
    one bare "$bare"; one program "$program"
  fi
  i=$((i + 1))
done
INNER
# -noreset, as in startup-cost.sh: the X server stays as it is between two starts.
xvfb-run $xvfb -s "-screen 0 1024x768x24 -noreset" \
  sh "$work/measure.sh" "$program" "$bare" "$work" "$runs" "$seconds" > "$work/results"
awk -v runs="$runs" -v seconds="$seconds" '
  function median(a, n,   i, j, t) { # sorts a[1..n] in place
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { k = $1; n[k]++; b[k, n[k]] = $2; e[k, n[k]] = $3; c[k, n[k]] = $4 }
  END {
    for (p = 0; p < 2; p++) {
      k = p ? "bare" : "program"
      for (i = 1; i <= n[k]; i++) { a[i] = b[k, i] } ; mb[k] = median(a, n[k])
      for (i = 1; i <= n[k]; i++) { a[i] = e[k, i] } ; me[k] = median(a, n[k])
      for (i = 1; i <= n[k]; i++) { a[i] = c[k, i] } ; mc[k] = median(a, n[k])
      printf "%-8s anonymous %6d KiB 2 s after mapped, %6d KiB after %d s of clicks (%d clicks)\n", k, mb[k], me[k], seconds, mc[k]
    }
    printf "program / bare (medians of %d alternated runs): anonymous before the clicks %.2f, after %d s of clicks %.2f\n", runs, mb["program"] / mb["bare"], seconds, me["program"] / me["bare"]
  }' "$work/results"
