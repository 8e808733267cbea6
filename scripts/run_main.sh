#!/usr/bin/env bash
# Installs what is needed, builds the release configuration (no tests, no sanitizers) and runs
# ps_filter on the bundled sample job as the print system would: with the printer's PPD as the
# build writes it, a user, a title, copies and options. Prints the PJL job ticket the filter put in
# front of the job and leaves the whole printer data in build/release/sample_job.prn.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install_deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_TESTS=OFF -DPD_SANITIZE=OFF
cmake --build "$build" --parallel "$(nproc)" --target ps_filter pd_model_ppds

output="$build/sample_job.prn"
PPD="$build/model_ppds/QAVX7700_.ppd" PRINTER=sample \
  "$build/filter/ps_filter" 1 "$(id -un)" "Sample job" 1 "${1:-media=A4 PMCopies=2}" \
  "$root/filter/samples/sample_job.ps" >"$output"
echo "PJL job ticket written by ps_filter:"
sed -n '1,/ENTER LANGUAGE/p' "$output" | tr -d '\r' | sed 's/\x1b/<ESC>/g'
echo "Whole printer data ($(wc -c <"$output") bytes): $output"
