#!/usr/bin/env bash
# Installs what is needed, builds every target with the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors), and runs all tests; then the deliverables once
# with every library linked (built beside the tests), a short fuzz run of every parser and the tests
# of shared state under ThreadSanitizer. Exits non-zero when a build step, a test, a fuzz finding or
# a ThreadSanitizer report fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install_deps.sh"
build="$root/build/test"
# No optimisation and line tables only: the sanitizers still see everything, stack traces keep
# their lines, and the template-heavy tests compile in a fraction of the time of -O2 -g (the
# sanitizers' instrumentation is what costs, and it costs least unoptimised). clang, as in the
# ThreadSanitizer tree: it compiles the record's 513 traits in two thirds of GCC's time, and its
# undefined-behaviour checks also see enumerations loaded with values they cannot hold. The fuzz
# targets are built here too, with the coverage hooks in the libraries they reach only, so that
# the fuzz stage below does not compile the core a second time.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1" \
  -DPD_BUILD_TESTS=ON -DPD_SANITIZE=ON -DPD_WERROR=ON -DPD_TEST_PER_CASE=OFF -DPD_BUILD_FUZZERS=ON
cmake --build "$build" --parallel "$(nproc)"
# Two more trees are built beside the tests, at the lowest priority, so that they take the
# processors when the tests leave them idle (a test waiting for a window or an answer) and slow no
# test's own steps; what they hold runs after the tests:
# - once, the deliverables as a packager builds them who links every library (the switch that turns
#   the loading on first use off), without optimisation, since what is checked is what they link;
# - the tests of shared state under ThreadSanitizer.
linked="$root/build/linked"
(
  cmake -S "$root" -B "$linked" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O0 -DNDEBUG" -DPD_LIBRARIES_ON_DEMAND=OFF
  nice -n 19 cmake --build "$linked" --parallel "$(nproc)" --target ps_filter ps_filter_helper \
    print_panel print_panel_host settings_ui_helper settings_ui settings_ui_library wol_service
) > "$build/linked_build.log" 2>&1 &
linked_build=$!
nice -n 19 bash "$root/scripts/run_tsan.sh" --build-only > "$build/tsan_build.log" 2>&1 &
tsan_build=$!
# Whatever ends this script early ends what it started in the background too.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
cd "$build"
# One CTest test per run of a test program (its main run, a shuffled run, and the runs of the cases
# that need a process of their own): a sanitizer start-up per case would cost more than the cases.
# The runs that wait out a printer's time-outs (label "waiting": a silent host, a trickling answer)
# sleep most of their minutes, so they run beside the others rather than in a core's slot each;
# their output follows the others', and either failing fails the step.
ctest --label-regex '^waiting$' --output-on-failure --parallel 8 --timeout 600 --no-tests=error \
  > "$build/waiting_tests.log" 2>&1 &
waiting=$!
status=0
ctest --label-exclude '^waiting$' --output-on-failure --parallel "$(nproc)" --timeout 600 \
  --no-tests=error || status=$?
wait "$waiting" || status=$?
cat "$build/waiting_tests.log"
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
# The GUI tests keep pictures of the windows they build beside the test output.
echo "Screenshots of the GUI tests: $build/screenshots"
# The deliverables as the packager's build made them: every library named, no package note, no
# forwarder, the filter running.
wait "$linked_build" || { cat "$build/linked_build.log"; exit 1; }
tail -n 1 "$build/linked_build.log"
bash "$root/tests/boundaries/linked_build.sh" "$linked"
# Each fuzz target briefly on its corpus (clang, libFuzzer; built above), then the tests of shared
# state under ThreadSanitizer in their tree.
PD_FUZZ_BUILD_DIR="$build" bash "$root/scripts/run_fuzz.sh"
wait "$tsan_build" || { cat "$build/tsan_build.log"; exit 1; }
bash "$root/scripts/run_tsan.sh"
