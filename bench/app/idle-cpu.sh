#!/bin/sh
# The program's CPU use while idle with its timers running (the marker's rays
# every 100 ms, the blink every 1-2 s), measured from /proc over a period
# after a short settling time, under Xvfb.
#   bench/app/idle-cpu.sh [program] [seconds]
set -eu
. "$(dirname "$0")/xvfb-work.sh"
seconds=${2:-60}
cat > "$work/measure.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
"$1" >/dev/null 2>&1 &
pid=$!
sleep 5
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s%N)
sleep "$3"
t1=$(ticks); s1=$(date +%s%N)
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" -v rss="$rss" 'BEGIN {
  cpu = t / hz; wall = ns / 1e9
  printf "idle over %.0f s: %.2f s CPU, %.2f %% of one core; resident %d KiB\n", wall, cpu, 100 * cpu / wall, rss }'
INNER
xvfb-run $xvfb -s "-screen 0 1024x768x24" sh "$work/measure.sh" "$program" "$work" "$seconds"
