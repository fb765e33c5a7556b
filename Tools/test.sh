#!/usr/bin/env bash
# Installs what is missing, builds everything (Debug) and runs every test.
# Exits non-zero when anything fails. Extra arguments go to ctest.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/Tools/setup.sh"

build="$root/build/debug"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug ${Z_CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
