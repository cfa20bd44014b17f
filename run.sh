#!/usr/bin/env bash
# Installs what is missing, builds in Release and opens the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
scripts/configure.sh build/release -DCMAKE_BUILD_TYPE=Release -DROLVANE_BUILD_TESTS=OFF
cmake --build build/release -j2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set); start it from a desktop session." >&2
    exit 1
fi
exec build/release/rolvane "$@"
