#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the full build, then the core again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j2
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 "$@")

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DROLVANE_CORE_ONLY=ON -DROLVANE_SANITIZE=ON \
    -DROLVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build/asan -j2
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2 "$@")
