#!/bin/sh
# What start-up costs against the least a Qt window costs: the program and a
# bare window showing one label (bench_bare_window) start one after the other,
# alternately, on one X display (Xvfb). For each start, from outside:
#  - CPU time of all its threads from the start of the process to its window
#    being mapped (found by its title with xdotool), from /proc/PID/task/*/schedstat;
#  - anonymous memory (private, written pages: what the machine pays, from
#    /proc/PID/smaps_rollup) and resident memory (which also counts the
#    program file's clean pages) at that moment and after a settling time (by
#    then the program's first blink tick has filled the day panel);
#  - CPU time of all its threads up to the end of the settling time;
#  - with perf, the instructions the process ran up to the end of the settling time.
# Prints the medians of each and the program's ratio to the bare window. With
# an earlier build of the program as the fifth argument, that one starts in
# turn with the two as well, and its figures and the program's ratio to it follow.
#   bench/app/startup-cost.sh [program] [bare window] [runs] [settle seconds] [earlier program]
set -eu
. "$(dirname "$0")/xvfb-work.sh"
bare=$(readlink -f "${2:-$(dirname "$program")/../bench/app/bench_bare_window}")
runs=${3:-15}
settle=${4:-2}
earlier=${5:+$(readlink -f "$5")}
# Only where the machine counts instructions: in a virtual machine perf may
# run and write "<not supported>" in the count's place.
if perf stat -e instructions -x, -o "$work/check.perf" true >/dev/null 2>&1 &&
   awk -F, '/instructions/ && $1 ~ /^[0-9]+$/ { ok = 1 } END { exit !ok }' "$work/check.perf"; then perf=1; else perf=0; fi
cat > "$work/measure.sh" <<'INNER'
#!/bin/sh
set -eu
program=$1; bare=$2; work=$3; runs=$4; settle=$5; perf=$6; earlier=${7:-}
cd "$work"
cputime() { # nanoseconds on the CPU, all threads of process $1
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'
}
rss() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }
anon() { awk '/^Anonymous:/ { print $2 }' "/proc/$1/smaps_rollup"; }
one() { # $1 label, $2 program file
  if [ "$perf" = 1 ]; then
    perf stat -e instructions -x, -o "$work/$1.perf" -- "$2" >"$work/$1.err" 2>&1 &
    wrapper=$!
    pid=""
    until [ -n "$pid" ]; do
      pid=$(awk '{ print $1 }' /proc/$wrapper/task/$wrapper/children 2>/dev/null || true)
      [ -n "$pid" ] || sleep 0.001
    done
  else
    "$2" >"$work/$1.err" 2>&1 &
    pid=$!; wrapper=$pid
  fi
  # xdotool's own --sync looks only every half second; asking in a loop
  # resolves the moment to a few milliseconds.
  tries=0
  until xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do
    sleep 0.002
    tries=$((tries + 1))
    if [ "$tries" -gt 10000 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "$1: no window (its output follows)" >&2; cat "$work/$1.err" "$work/$1.perf" >&2; exit 1
    fi
  done
  cpu=$(cputime "$pid"); mapped=$(rss "$pid"); amapped=$(anon "$pid")
  sleep "$settle"
  settled=$(rss "$pid"); cpu2=$(cputime "$pid"); asettled=$(anon "$pid")
  kill "$pid"; wait "$wrapper" 2>/dev/null || true
  # The next start must not find this one's window still on the display.
  while xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do
    sleep 0.01
  done
  ins=0
  if [ "$perf" = 1 ]; then ins=$(awk -F, '/instructions/ { print $1 }' "$work/$1.perf"); fi
  echo "$1 $cpu $mapped $settled $cpu2 $ins $amapped $asettled"
}
i=0
while [ "$i" -lt "$runs" ]; do
  # Alternate which one goes first, so that neither always meets a warmer machine.
  if [ -n "$earlier" ]; then
    case $((i % 3)) in
    0) one program "$program"; one bare "$bare"; one earlier "$earlier" ;;
    1) one bare "$bare"; one earlier "$earlier"; one program "$program" ;;
    *) one earlier "$earlier"; one program "$program"; one bare "$bare" ;;
    esac
  elif [ $((i % 2)) = 0 ]; then
    one program "$program"; one bare "$bare"
  else
    one bare "$bare"; one program "$program"
  fi
  i=$((i + 1))
done
INNER
# -noreset: the X server stays as it is between two starts. Reset when its
# last client left, it refused a client that came in the meantime, and a
# start now and then failed with no window (most often the bare window).
xvfb-run $xvfb -s "-screen 0 1024x768x24 -noreset" \
  sh "$work/measure.sh" "$program" "$bare" "$work" "$runs" "$settle" "$perf" "$earlier" > "$work/results"
awk -v runs="$runs" -v settle="$settle" -v perf="$perf" '
  function median(a, n,   i, j, t) { # sorts a[1..n] in place
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { k = $1; n[k]++; cpu[k, n[k]] = $2; mapped[k, n[k]] = $3; settled[k, n[k]] = $4; cpu2[k, n[k]] = $5; ins[k, n[k]] = $6; am[k, n[k]] = $7; as[k, n[k]] = $8; post[k, n[k]] = $5 - $2 }
  END {
    for (p = 0; p < 3; p++) {
      k = p == 0 ? "program" : p == 1 ? "bare" : "earlier"
      if (!n[k]) continue
      for (i = 1; i <= n[k]; i++) { a[i] = cpu[k, i] } ; c[k] = median(a, n[k]) / 1e6
      for (i = 1; i <= n[k]; i++) { a[i] = mapped[k, i] } ; m[k] = median(a, n[k])
      for (i = 1; i <= n[k]; i++) { a[i] = settled[k, i] } ; s[k] = median(a, n[k])
      for (i = 1; i <= n[k]; i++) { a[i] = cpu2[k, i] } ; c2[k] = median(a, n[k]) / 1e6
      for (i = 1; i <= n[k]; i++) { a[i] = ins[k, i] } ; ni[k] = median(a, n[k]) / 1e6
      for (i = 1; i <= n[k]; i++) { a[i] = am[k, i] } ; an[k] = median(a, n[k])
      for (i = 1; i <= n[k]; i++) { a[i] = as[k, i] } ; an2[k] = median(a, n[k])
      for (i = 1; i <= n[k]; i++) { a[i] = post[k, i] } ; pm[k] = median(a, n[k]) / 1e6
      printf "%-8s CPU to mapped %6.1f ms, anonymous %6d KiB (resident %6d KiB) at mapped; after %d s %6.1f ms CPU, anonymous %6d KiB (resident %6d KiB)", k, c[k], an[k], m[k], settle, c2[k], an2[k], s[k]
      if (perf) printf ", %7.1f M instructions", ni[k]
      printf "\n"
    }
    printf "program / bare (medians of %d alternated runs): CPU to mapped %.2f, to %d s %.2f; anonymous at mapped %.2f, after %d s %.2f; resident at mapped %.2f, after %d s %.2f", runs, c["program"] / c["bare"], settle, c2["program"] / c2["bare"], an["program"] / an["bare"], settle, an2["program"] / an2["bare"], m["program"] / m["bare"], settle, s["program"] / s["bare"]
    if (perf) printf ", instructions %.2f", ni["program"] / ni["bare"]
    printf "\n"
    if (n["earlier"]) {
      printf "CPU in the %d s after mapping: program %.1f ms, earlier %.1f ms, bare %.1f ms\n", settle, pm["program"], pm["earlier"], pm["bare"]
      printf "earlier / bare: CPU to mapped %.2f, to %d s %.2f; program / earlier: CPU to mapped %.2f, to %d s %.2f, in the %d s after mapping %.2f", c["earlier"] / c["bare"], settle, c2["earlier"] / c2["bare"], c["program"] / c["earlier"], settle, c2["program"] / c2["earlier"], settle, pm["program"] / pm["earlier"]
      if (perf) printf ", instructions %.2f", ni["program"] / ni["earlier"]
      printf "\n"
    }
  }' "$work/results"
