#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test: the program, its screens
# and their tests in one tree, then the core with its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer in another (each test is built once, in the tree that runs it).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

# Formatting is checked before anything is built.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
    find app host tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
fi

# A compiler cache, when the machine has one, only saves time.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # Paths inside the checkout count as relative: another clone of the project hits the same cache.
    export CCACHE_BASEDIR="$PWD"
fi

# Line tables are all a failing test's stack trace needs; full debug information would add half
# again to the compile.
scripts/configure.sh build/test "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build build/test -j2
(cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 "$@")

scripts/configure.sh build/asan "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug -DROLVANE_CORE_ONLY=ON \
    -DROLVANE_SANITIZE=ON -DROLVANE_BUILD_BENCH=OFF
cmake --build build/asan -j2
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j2 "$@")
