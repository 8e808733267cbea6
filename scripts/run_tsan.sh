#!/usr/bin/env bash
# Builds the tests that touch shared state with ThreadSanitizer (clang, -O0, no debug
# information) and runs them: the first use of every once-only value from several threads, the
# lock type, the configuration cache and the HTTP client's connects. Any report from the project's code fails; the
# suppressions cover uninstrumented Debian libraries only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PD_TSAN_BUILD_DIR:-$root/build/tsan}"
jobs=$(nproc)

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# -O0: the instrumented, template-heavy core compiles several times faster than at -O1, and a
# short CI run needs build time more than execution speed.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g0" \
  -DPD_BUILD_TESTS=ON -DPD_SANITIZE=OFF -DPD_SANITIZE_THREAD=ON -DPD_TEST_PER_CASE=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs" --target pd_first_use_race_tests pd_shared_state_tests
# --build-only: the tree alone, for a caller that builds it while other work runs and runs the tests
# later (run_tests.sh).
if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi

export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$root/scripts/tsan_suppressions.txt"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 120 --no-tests=error \
  -R '^(pd_first_use_race_tests|pd_shared_state_tests)(\.|$)'
