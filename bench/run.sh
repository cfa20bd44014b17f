#!/bin/bash
# Builds Release in build/bench-release (build/bench belongs to the ordinary build tree), generates
# the four fleets once into build/bench-release/fleets and runs every benchmark, printing medians.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench-release"
fleets="$build/fleets"
repetitions=${REPETITIONS:-5}

"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j2 --target rolvane_fleet_generator rolvane_store_benchmark \
    rolvane_server_benchmark rolvane_screen_benchmark rolvane_plan_benchmark rolvane app

mkdir -p "$fleets"
for scale in small typical large xlarge; do
    if [ ! -s "$fleets/$scale.db" ]; then
        echo "generating the $scale fleet"
        "$build/tools/rolvane_fleet_generator" --scale "$scale" --out "$fleets/$scale.db.part"
        mv "$fleets/$scale.db.part" "$fleets/$scale.db"
    fi
done

options=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
export ROLVANE_FLEETS="$fleets"
echo; echo "== store: load, floor, plan, writes"
"$build/bench/rolvane_store_benchmark" "${options[@]}"
echo; echo "== the large fleet on a throw-away PostgreSQL server beside its file"
pg_virtualenv -t -- "$build/bench/rolvane_server_benchmark" "${options[@]}"
echo; echo "== screens: refresh after a load of the large fleet"
"$build/bench/rolvane_screen_benchmark" "${options[@]}"
echo; echo "== screens opened with the accessibility bus attached and a screen reader listening"
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$root/bench/screens_with_screen_reader.py" \
    "$build/bench/rolvane_screen_benchmark" --benchmark_filter='^open/' "${options[@]}"
echo; echo "== plan on the synthetic rows"
"$build/bench/rolvane_plan_benchmark" --benchmark_report_aggregates_only=true
echo; echo "== start-up on the large fleet"
"$root/bench/startup.sh" "$build/rolvane" "$fleets/large.db" "$repetitions"
