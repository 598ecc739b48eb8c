#!/bin/sh
# --places with 1,000 places for a year: on one thread and on every core,
# alternated in one run, the two outputs compared byte for byte.
#
# Usage: bench/almanac/places.sh [build-dir] [rounds] [threads]
#   build-dir  a configured build tree (default: build)
#   rounds     how many alternations (default: 3)
#   threads    the threads of the parallel side (default: the machine's cores)
# Prints the wall time of each side in every round, then the medians, the
# speed-up and the scaling efficiency (speed-up / threads; at least 0.75 asked).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-build}
rounds=${2:-3}
threads=${3:-$(nproc)}
case $build in /*) ;; *) build="$root/$build" ;; esac
cmake --build "$build" --target orbelin-almanac >/dev/null
almanac="$build/almanac/orbelin-almanac"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 1,000 places over the inhabited latitudes, each in a zone of its longitude.
awk 'BEGIN { print "name,lat,lon,zone";
             for (i = 0; i < 1000; i++) {
                 lat = -55 + (i * 37 % 1250) / 10; lon = -179.5 + (i * 97 % 3590) / 10;
                 h = int((lon + 187.5) / 15) - 12; z = sprintf("%s%02d:00", h < 0 ? "-" : "+", h < 0 ? -h : h);
                 printf "P%04d,%.2f,%.2f,%s\n", i, lat, lon, z } }' > "$work/places.csv"

seconds() { # the wall time of a run, seconds; its output in $work/$1.csv
    out=$1
    shift
    start=$(date +%s.%N)
    "$almanac" --places "$work/places.csv" --from 2026-01-01 --to 2026-12-31 --format csv "$@" >"$work/$out.csv"
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

one=""
many=""
i=1
while [ "$i" -le "$rounds" ]; do
    a=$(seconds one --jobs 1)
    b=$(seconds many --jobs "$threads")
    cmp -s "$work/one.csv" "$work/many.csv" || { echo "the outputs differ"; exit 1; }
    printf 'round %d: 1 thread %.2f s, %d threads %.2f s\n' "$i" "$a" "$threads" "$b"
    one="$one $a"
    many="$many $b"
    i=$((i + 1))
done

median() { printf '%s\n' $1 | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
a=$(median "$one")
b=$(median "$many")
printf 'median: 1 thread %.2f s, %d threads %.2f s; speed-up %.2f, efficiency %.2f (outputs identical, %s rows)\n' \
    "$a" "$threads" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { print a / b }')" \
    "$(awk -v a="$a" -v b="$b" -v n="$threads" 'BEGIN { print a / b / n }')" \
    "$(wc -l <"$work/one.csv")"
