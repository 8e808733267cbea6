#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour checks, -O0, no debug
# information) and runs each on its seed corpus and regressions. Any finding (crash, leak,
# undefined behaviour, broken property, time-out, memory limit) fails.
# By default each target makes a fixed number of runs from a fixed seed (a few seconds each on
# two cores), so a result repeats on every machine and a finding fails the change that brought
# it, not a later one. PD_FUZZ_SECONDS=N explores instead: N seconds per target from a random
# seed. The replay test in the test build keeps every seed and regression covered either way.
# PD_FUZZ_BUILD_DIR names the tree; one already configured with the fuzz targets (the sanitizer
# tree of scripts/run_tests.sh, which builds them beside the tests) is built and used as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PD_FUZZ_BUILD_DIR:-$root/build/fuzz}"
seconds="${PD_FUZZ_SECONDS:-}"
jobs=$(nproc)

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if ! grep -qx 'PD_BUILD_FUZZERS:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  # -O0: the instrumented, template-heavy core compiles several times faster than at -O1, and a
  # short CI run needs build time more than execution speed.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g0" \
    -DPD_BUILD_FUZZERS=ON -DPD_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --parallel "$jobs" --target pd_fuzzers

# Target and its runs in the fixed mode, about five seconds each on one loaded core.
declare -A fixed_runs=(
  [settings_text]=150 [pjl]=300 [schema]=400 [codecs]=30000 [page_ranges]=8000
  [list_codecs]=2000 [filter_intake]=100 [stream_pass]=200 [http]=150000 [ps_comments]=200
  [panel_restore]=80 [color_profile]=30000 [color_defaults]=30000 [custom_papers]=30000
  [paper_profile_cache]=20000 [trimming_profile_cache]=30000 [target_settings_cache]=30000
  [saved_settings]=300 [stored_user_data]=10000 [auth_description]=400 [peer_message]=15000
  [plix_values]=5000 [pipe_frames]=30000 [keychain_record]=30000 [wol_request]=100000
  [job_file]=100 [job_lines]=4000 [ppd_codes]=3000
  [plix_functions]=10 [app_settings]=20 [os_languages]=3000 [page_setup]=150 [queue_ppd]=100
  [txt_values]=20000 [pipe_operations]=1000 [helper_start]=1200 [peer_requests]=80
  [device_text]=30000 [snmp_answer]=50000 [soap_answer]=3000 [relay_controls]=50000 [device_forms]=30000
  [installed_options_and_trays]=3000
  [device_lists]=1000 [auth_capabilities]=40000 [relay_server_settings]=20000 [login_answer]=50000
  [general_panel_rows]=300 [snmp_bindings]=50000 [http_answers]=1000 [queue_units]=100
)
targets=(settings_text pjl schema codecs page_ranges list_codecs filter_intake stream_pass http ps_comments
         panel_restore color_profile color_defaults custom_papers paper_profile_cache trimming_profile_cache
         target_settings_cache saved_settings stored_user_data auth_description peer_message plix_values
         pipe_frames keychain_record wol_request job_file job_lines ppd_codes plix_functions app_settings
         os_languages page_setup queue_ppd txt_values pipe_operations helper_start peer_requests
         device_text snmp_answer soap_answer relay_controls device_forms installed_options_and_trays device_lists
         auth_capabilities relay_server_settings login_answer general_panel_rows snmp_bindings http_answers
         queue_units)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One target's run; a finding leaves its log's tail and its inputs behind and marks the target.
run_target() {
  local target=$1
  # New inputs go to a scratch folder: the corpus in the repository stays as committed.
  mkdir -p "$work/$target"
  cp "$root/tests/fuzz/regressions/$target"/* "$work/$target"/ 2>/dev/null || true
  local budget
  if [[ -n "$seconds" ]]; then
    budget=(-max_total_time="$seconds")
  else
    budget=(-seed=1 -runs="${fixed_runs[$target]}")
  fi
  # Each target in a folder of its own, so that targets side by side never share their artefacts.
  mkdir -p "$work/run-$target"
  if ! (cd "$work/run-$target" && env -u PRINTER TMPDIR="$work/run-$target" "$build/tests/fuzz/pd_fuzz_$target" \
          "${budget[@]}" -rss_limit_mb=2048 -timeout=10 -max_len=131072 \
          -print_final_stats=1 "$work/$target" "$root/tests/fuzz/corpus/$target" \
          >"$work/$target.log" 2>&1); then
    cp "$work/run-$target"/crash-* "$work/run-$target"/leak-* "$work/run-$target"/timeout-* \
      "$work/run-$target"/oom-* "$root/build/" 2>/dev/null || true
    touch "$work/$target.failed"
  fi
}
# The targets run side by side, one per core: each is single-threaded.
for target in "${targets[@]}"; do
  while (( $(jobs -rp | wc -l) >= jobs )); do
    wait -n || true
  done
  run_target "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
  if [[ -n "$seconds" ]]; then
    echo "run_fuzz: $target for ${seconds}s"
  else
    echo "run_fuzz: $target, ${fixed_runs[$target]} runs from seed 1"
  fi
  if [[ -e "$work/$target.failed" ]]; then
    tail -n 60 "$work/$target.log"
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
  fi
done
if [[ ${#failed[@]} -ne 0 ]]; then
  echo "run_fuzz: findings in ${failed[*]} (inputs copied to $root/build/)"
  exit 1
fi
echo "run_fuzz: no findings in ${#targets[@]} targets"
