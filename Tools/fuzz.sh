#!/usr/bin/env bash
# Builds the libFuzzer targets of Tests/Fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz (only the modules they need and the targets), then
# runs each target for the given number of seconds (default 5), growing its
# corpus in build/fuzz/corpus/<target>. Exits non-zero when a target finds a
# crash, a sanitizer error, an unexpected assertion or a broken property; the
# input that caused it is written to build/fuzz/artifacts/.
#   Tools/fuzz.sh [seconds] [target name...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-5}"
shift || true
"$root/Tools/setup.sh"

build="$root/build/fuzz"
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZ_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ && cmake --build "$build"; } >"$build/build.log" 2>&1; then
    tail -n 60 "$build/build.log"
    echo "fuzz: the build failed (log: $build/build.log)"
    exit 1
fi

targets=("$@")
if ((${#targets[@]} == 0)); then
    for binary in "$build"/bin/*Fuzz; do
        targets+=("$(basename "$binary")")
    done
fi

mkdir -p "$build/artifacts"
status=0
for name in "${targets[@]}"; do
    corpus="$build/corpus/$name"
    seeds="$root/Tests/Fuzz/Corpus/$name"
    mkdir -p "$corpus"
    [[ -d "$seeds" ]] || seeds=""
    log="$build/$name.log"
    # Options of one target (a larger -max_len...) in Tests/Fuzz/<target>.options.
    options=()
    if [[ -f "$root/Tests/Fuzz/$name.options" ]]; then
        read -r -a options <"$root/Tests/Fuzz/$name.options"
    fi
    if "$build/bin/$name" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
        -artifact_prefix="$build/artifacts/$name-" "$corpus" ${seeds:+"$seeds"} >"$log" 2>&1; then
        runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
        echo "$name: clean, ${runs:-?} executions in ${seconds} s"
    else
        echo "$name: FINDING (log: $log)"
        tail -n 40 "$log"
        status=1
    fi
done
exit "$status"
