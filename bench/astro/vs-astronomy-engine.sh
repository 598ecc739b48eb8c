#!/bin/sh
# The engine's place-day job against astronomy-engine's (place-day.mjs), the
# two alternated in one run so that both see the same machine load.
#
# Usage: bench/astro/vs-astronomy-engine.sh [build-dir] [rounds]
#   build-dir  a configured build tree (default: build); bench_astro is built there
#   rounds     how many alternations (default: 5)
# Prints the time per place-day of each side in every round, then the medians
# and their ratio. Needs node (20) and npm; installs the pinned astronomy-engine
# from package-lock.json with `npm ci` when it is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-build}
rounds=${2:-5}
case $build in /*) ;; *) build="$root/$build" ;; esac

if ! node -e "process.exit(require('$here/node_modules/astronomy-engine/package.json').version === '2.1.19' ? 0 : 1)" 2>/dev/null; then
    (cd "$here" && npm ci --no-audit --no-fund >/dev/null)
fi
cmake --build "$build" --target bench_astro >/dev/null
bench="$build/bench/astro/bench_astro"

ours=""
theirs=""
i=1
while [ "$i" -le "$rounds" ]; do
    o=$("$bench" --benchmark_filter='^BM_PlaceDays$' --benchmark_min_time=1 --benchmark_format=json 2>/dev/null |
        node -e 'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>console.log(JSON.parse(s).benchmarks[0].ns_per_place_day))')
    t=$(node "$here/place-day.mjs" 3 | node -e 'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>console.log(JSON.parse(s).ns_per_place_day))')
    node -e 'const [i, o, t] = process.argv.slice(1).map(Number);
             console.log(`round ${i}: engine ${(o / 1000).toFixed(1)} us, astronomy-engine ${(t / 1000).toFixed(1)} us per place-day`)' \
        "$i" "$o" "$t"
    ours="$ours $o"
    theirs="$theirs $t"
    i=$((i + 1))
done

node -e '
const median = a => { a = a.map(Number).sort((x, y) => x - y); const m = a.length >> 1;
                      return a.length % 2 ? a[m] : (a[m - 1] + a[m]) / 2; };
const o = median(process.argv[1].trim().split(/\s+/)), t = median(process.argv[2].trim().split(/\s+/));
console.log(`median: engine ${(o / 1000).toFixed(1)} us, astronomy-engine ${(t / 1000).toFixed(1)} us per place-day; ratio ${(t / o).toFixed(1)}x`);
' "$ours" "$theirs"
