#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench), runs them and prints one table: each figure,
# its raw baseline and the ratio where there is one, and the target it is held to.
#   tools/bench.sh [REPETITIONS]     (default 5; the table shows medians)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh
reps=${1:-5}
benches=(bench_weekfile bench_posting bench_standing_sheet bench_stats bench_season bench_awards bench_main_window bench_windows)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build-bench --target "${benches[@]}"
out=build-bench/results
mkdir -p "$out"
for b in "${benches[@]}"; do
    QT_QPA_PLATFORM=offscreen "build-bench/bin/$b" --benchmark_repetitions="$reps" \
        --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/$b.json"
done
python3 tools/bench_table.py "$out"/*.json
