#!/usr/bin/env bash
# Configures a build folder as ./test.sh, ./run.sh and bench/run.sh build: Ninja for a new folder (a
# folder made before keeps the generator it was made with) and unity batches.
#   scripts/configure.sh <folder> <cmake options>...
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
generator=()
if [ ! -f "$folder/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S . -B "$folder" "${generator[@]}" -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
