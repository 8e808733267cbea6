#!/usr/bin/env bash
# Installs what is needed, builds the release configuration (no tests, no sanitizers) and runs
# the main program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install_deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPD_BUILD_TESTS=OFF -DPD_SANITIZE=OFF
cmake --build "$build" --parallel "$(nproc)"
"$build/util/tl_unit_demo" "$@"
