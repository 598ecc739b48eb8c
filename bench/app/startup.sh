#!/bin/sh
# Start-up to the first shown frame, from outside: the time from starting the
# program to its window being mapped on an X display (Xvfb), found by its title
# with xdotool.
#   bench/app/startup.sh [program] [runs]
set -eu
. "$(dirname "$0")/xvfb-work.sh"
runs=${2:-20}
cat > "$work/measure.sh" <<'INNER'
#!/bin/sh
set -eu
cd "$2"
i=0
while [ "$i" -lt "$3" ]; do
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync looks only every half second; asking in a loop
  # resolves the moment to a few milliseconds.
  until xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do
    sleep 0.002
  done
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # The next start must not find this one's window still on the display.
  while xdotool search --onlyvisible --name '^Orbelin 3.3$' >/dev/null 2>&1; do
    sleep 0.01
  done
  i=$((i + 1))
done
INNER
# -noreset: the X server stays as it is between two starts. Reset when its
# last client left, it refused a client that came in the meantime, and a
# start now and then failed with no window.
xvfb-run $xvfb -s "-screen 0 1024x768x24 -noreset" sh "$work/measure.sh" "$program" "$work" "$runs" |
  sort -n | awk '{ v[NR] = $1; s += $1 }
    END { printf "start-up to window mapped, %d runs: median %.1f ms, mean %.1f ms, min %.1f ms, max %.1f ms\n",
          NR, v[int((NR + 1) / 2)] / 1000, s / NR / 1000, v[1] / 1000, v[NR] / 1000 }'
