#!/usr/bin/env bash
# Builds the optimised tree with the benchmarks and runs them: the core's hot paths and the cost of
# the settings dialog's growing undo history (Google Benchmark, medians of repetitions), ps_filter
# against pstops and a plain copy, through pipes, and the settings dialog's start, panel switches,
# record intake and undo memory under the GUI tests' own X server (Xvfb, fonts and theme).
# Not part of CI. Extra arguments go to pd_filter_throughput (e.g. --pages 2000 --runs 3).
# PD_BENCH_JOBS limits the parallel build jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PD_BENCH_BUILD_DIR:-$root/build/bench}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_BENCHMARKS=ON -DPD_BUILD_TESTS=OFF \
  -DPD_SANITIZE=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "${PD_BENCH_JOBS:-$(nproc)}" --target pd_core_benchmarks pd_undo_history_benchmarks \
  pd_filter_throughput ps_filter pd_settings_dialog_benchmark

"$build/tests/benchmarks/pd_core_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2
"$build/tests/benchmarks/pd_undo_history_benchmarks" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
"$build/tests/benchmarks/pd_filter_throughput" "$@"
"$build/tests/benchmarks/pd_settings_dialog_benchmark"
