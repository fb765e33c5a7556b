#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and runs Krumbs on the
# bundled resource root Data/KrumbsResources. Extra arguments are passed on as
# command-line switches. Z_BUILD_DIR chooses the build folder (default
# build/release), Z_CMAKE_ARGS adds CMake options.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/Tools/setup.sh"

build="${Z_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZ_SANITIZE=OFF -DZ_BUILD_TESTS=OFF \
    ${Z_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --target Krumbs

# The resource root "KrumbsResources\" is found in the current directory.
cd "$root/Data"
exec "$build/bin/Krumbs" "$@"
