#!/usr/bin/env bash
# Installs what is needed, builds every target with the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors), and runs all tests; then the tests of shared
# state under ThreadSanitizer, and with PD_RUN_FUZZ=1 a short fuzz run of every parser. Exits
# non-zero when a build step, a test, a fuzz finding or a ThreadSanitizer report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install_deps.sh"
build="$root/build/test"
# No optimisation and line tables only: the sanitizers still see everything, stack traces keep
# their lines, and the template-heavy tests compile in a fraction of the time of -O2 -g (the
# sanitizers' instrumentation is what costs, and it costs least unoptimised).
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1" \
  -DPD_BUILD_TESTS=ON -DPD_SANITIZE=ON -DPD_WERROR=ON -DPD_TEST_PER_CASE=OFF
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
# One CTest test per test executable: a sanitizer start-up per case would cost more than the cases.
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --no-tests=error
# The tests of shared state under ThreadSanitizer, in a build tree of their own. The test build
# above already replays every fuzz seed and regression under AddressSanitizer; the libFuzzer run
# itself builds the whole core a third time with clang, which two cores cannot fit in CI's time,
# so it runs with PD_RUN_FUZZ=1 (or on its own: scripts/run_fuzz.sh).
bash "$root/scripts/run_tsan.sh"
if [[ "${PD_RUN_FUZZ:-0}" == 1 ]]; then
  bash "$root/scripts/run_fuzz.sh"
fi
