#!/usr/bin/env bash
# Installs what is missing, builds everything but the benchmarks (Debug) and runs
# every test. Exits non-zero when anything fails. Extra arguments go to ctest.
#   Z_BUILD_DIR=<folder>  the build folder (default build/debug, build/sanitize
#                         with Z_SANITIZE)
#   Z_SANITIZE=ON         AddressSanitizer and UndefinedBehaviorSanitizer
#   Z_CMAKE_ARGS=...      further CMake options
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/Tools/setup.sh"

sanitize=OFF
default_build="$root/build/debug"
if [[ "${Z_SANITIZE:-}" =~ ^(1|ON|on|On|yes|YES|true|TRUE)$ ]]; then
    sanitize=ON
    default_build="$root/build/sanitize"
fi
build="${Z_BUILD_DIR:-$default_build}"
# Every option is given each time, so that none sticks in a build folder's cache.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZ_SANITIZE="$sanitize" -DZ_BUILD_TESTS=ON \
    -DZ_BUILD_BENCH=OFF ${Z_CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@"
