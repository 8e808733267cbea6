#!/usr/bin/env bash
# Installs what is needed, builds every target with the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors), and runs all tests; then the deliverables once
# with every library linked, a short fuzz run of every parser and the tests of shared state under
# ThreadSanitizer. Exits non-zero when a build
# step, a test, a fuzz finding or a ThreadSanitizer report fails.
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
cd "$build"
# One CTest test per run of a test program (its main run, a shuffled run, and the runs of the cases
# that need a process of their own): a sanitizer start-up per case would cost more than the cases.
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --no-tests=error
# The GUI tests keep pictures of the windows they build beside the test output.
echo "Screenshots of the GUI tests: $build/screenshots"
# Once, the deliverables as a packager builds them who links every library (the switch that turns
# the loading on first use off), in a tree of their own without optimisation, since what is checked
# is what they link: every library named, no package note, no forwarder, the filter running.
linked="$root/build/linked"
cmake -S "$root" -B "$linked" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O0 -DNDEBUG" -DPD_LIBRARIES_ON_DEMAND=OFF
cmake --build "$linked" --parallel "$(nproc)" --target ps_filter ps_filter_helper print_panel print_panel_host \
  settings_ui_helper settings_ui settings_ui_library wol_service
bash "$root/tests/boundaries/linked_build.sh" "$linked"
# Each fuzz target briefly on its corpus (clang, libFuzzer; built above), then the tests of shared
# state under ThreadSanitizer in a build tree of its own.
PD_FUZZ_BUILD_DIR="$build" bash "$root/scripts/run_fuzz.sh"
bash "$root/scripts/run_tsan.sh"
