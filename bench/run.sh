#!/usr/bin/env bash
# Builds the benchmarks in Release in their own build folder, runs every case on inputs written once to a fresh
# temporary folder, and prints one table of our times against the peers' (bench/README.md).
#
#   bench/run.sh [benchmark options]     e.g. --benchmark_filter=offset to run some cases only
#
# BENCH_BUILD_DIR (build-bench) names the build folder; KUV_BENCH_DATA a folder of inputs to keep and reuse.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target benches

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KUV_BENCH_DATA=${KUV_BENCH_DATA:-$work/inputs}

programs=(offset_bench shaping_bench fill_bench flattening_bench archive_bench raster_bench dxf_bench)
results=()
for program in "${programs[@]}"; do
  echo "run.sh: $program" >&2
  start=$SECONDS
  "$build/bench/$program" --benchmark_out="$work/$program.json" --benchmark_out_format=json "$@" \
    >"$work/$program.log" 2>&1 || { cat "$work/$program.log" >&2; exit 1; }
  echo "run.sh: $program took $((SECONDS - start)) s" >&2
  results+=("$work/$program.json")
done

echo
/usr/bin/python3 bench/ratio_table.py "${results[@]}"
