#!/bin/sh
# A year of every event for one place, process start to exit: orbelin-almanac
# against the same year computed by a PyEphem script (pyephem_year.py, with
# Debian's python3-ephem), the two alternated in one run so that both see the
# same machine load.
#
# Usage: bench/almanac/vs-pyephem.sh [build-dir] [rounds]
#   build-dir  a configured build tree (default: build); orbelin-almanac is built there
#   rounds     how many alternations (default: 5)
# Prints the wall time of each side in every round, then the medians and
# their ratio (at least 10 asked).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-build}
rounds=${2:-5}
case $build in /*) ;; *) build="$root/$build" ;; esac
cmake --build "$build" --target orbelin-almanac >/dev/null
almanac="$build/almanac/orbelin-almanac"

seconds() { # the wall time of a command, seconds
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

ours=""
theirs=""
i=1
while [ "$i" -le "$rounds" ]; do
    o=$(seconds "$almanac" --lat 59.33 --lon 18.07 --zone Europe/Stockholm \
        --from 2026-01-01 --to 2026-12-31 --format csv)
    t=$(seconds /usr/bin/python3 "$here/pyephem_year.py" 2026)
    printf 'round %d: orbelin-almanac %.3f s, PyEphem %.3f s\n' "$i" "$o" "$t"
    ours="$ours $o"
    theirs="$theirs $t"
    i=$((i + 1))
done

median() { printf '%s\n' $1 | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
o=$(median "$ours")
t=$(median "$theirs")
printf 'median: orbelin-almanac %.3f s, PyEphem %.3f s; ratio %.1fx\n' "$o" "$t" "$(awk -v t="$t" -v o="$o" 'BEGIN { print t / o }')"
