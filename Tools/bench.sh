#!/usr/bin/env bash
# Installs what is missing, builds the benchmark programs (Release, in
# build/release), runs them and prints one line per comparison of the engine
# with its peer: "ratio <area>/<case> <engine/peer> target <op> <value>" (the
# target where one is set), "rate <area>/<case> <MB/s> ..." for the throughput
# targets, then the lines that miss their target. The optional argument is a
# regular expression on <area>/<case>: only the comparisons it matches, and the
# benchmarks they need, are run. Each benchmark runs BENCH_REPETITIONS times (3
# by default), in an order shuffled between the benchmarks so that a busy
# spell of the machine does not fall on one side of a comparison, and its median
# is used. Exits 0 whatever the figures; only a failed build or setup fails it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/Tools/setup.sh"

filter="${1:-}"
repetitions="${BENCH_REPETITIONS:-3}"
build="$root/build/release"
results="$build/bench"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${Z_CMAKE_ARGS:-} >/dev/null
mapfile -t plan < <(python3 "$root/Tools/bench_report.py" plan "$filter")
if ((${#plan[@]} == 0)); then
    echo "bench: no comparison matches '$filter'"
    exit 0
fi

targets=()
for line in "${plan[@]}"; do
    targets+=("z${line%%$'\t'*}Bench")
done
cmake --build "$build" --target "${targets[@]}" >&2

rm -rf "$results"
mkdir -p "$results"
for line in "${plan[@]}"; do
    program="${line%%$'\t'*}"
    benchmarks="${line#*$'\t'}"
    echo "bench: running z${program}Bench" >&2
    # A program that stops on the way still leaves the results it wrote; its own
    # output is kept beside them.
    if ! "$build/bin/z${program}Bench" --benchmark_filter="$benchmarks" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true --benchmark_out="$results/$program.json" \
        --benchmark_out_format=json >"$results/$program.log" 2>&1; then
        echo "bench: z${program}Bench failed (see $results/$program.log)" >&2
    fi
done

python3 "$root/Tools/bench_report.py" report "$results" "$filter"
