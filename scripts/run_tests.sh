#!/usr/bin/env bash
# Installs what is needed, builds every target with the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors), and runs all tests. Exits non-zero when a
# build step or a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install_deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPD_BUILD_TESTS=ON -DPD_SANITIZE=ON -DPD_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --parallel 2 --timeout 300 --no-tests=error
