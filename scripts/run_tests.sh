#!/usr/bin/env bash
# Installs what is needed, builds every target with the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors), and runs all tests. Exits non-zero when a
# build step or a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install_deps.sh"
build="$root/build/test"
# No optimisation and line tables only: the sanitizers still see everything, stack traces keep
# their lines, and the template-heavy tests compile in a fraction of the time of -O2 -g (the
# sanitizers' instrumentation is what costs, and it costs least unoptimised).
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1" \
  -DPD_BUILD_TESTS=ON -DPD_SANITIZE=ON -DPD_WERROR=ON
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --parallel 2 --timeout 300 --no-tests=error
