#!/usr/bin/env bash
# Shows that the test-name check fails where it should, on small trees of its own that hold every
# test file its list keeps: a test named after no source beside its tests/ folder, a test outside a
# tests/ folder, a utility test left in util/tests/ away from its sub-folder, a kept test that has
# become named after a source, and a kept test that is gone. Each must be named in the output; tests
# named after a .cpp, a header-only .h or a .def table must pass.
# Usage: test_names_test.sh <test_names.sh>
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The list's entries, a pattern standing for one file of its own.
kept=$(sed -n '/^allowed=(/,/^)/p' "$check" | grep -vE '^allowed=\(|^\)|^[[:space:]]*#' | tr -d " '" | sed 's/\*/x/g')

failures=0
# Makes a tree with the kept tests and the given files ("path" or "-path" to leave a kept one
# out), runs the check, and expects it to pass (`expected` empty) or to print a line that starts
# with `expected`.
expect() {
  local name=$1 expected=$2
  shift 2
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  local file
  for file in $kept "$@"; do
    [[ $file == -* ]] && continue
    mkdir -p "$work/tree/$(dirname "$file")"
    : >"$work/tree/$file"
  done
  for file in "$@"; do
    [[ $file == -* ]] && rm -f "$work/tree/${file#-}"
  done
  local output status
  output=$(bash "$check" "$work/tree" 2>&1)
  status=$?
  if [[ -z $expected ]]; then
    if (( status != 0 )); then
      echo "FAIL $name: refused a sound tree:"
      echo "$output"
      failures=$((failures + 1))
      return
    fi
  elif (( status == 0 )) || ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL $name: expected a failure naming \"$expected\", got (exit $status):"
    echo "$output"
    failures=$((failures + 1))
    return
  fi
  echo "ok   $name"
}

expect "tests named after a source, a header and a table" "" \
  core/a/unit.cpp core/a/tests/unit_test.cpp core/a/only.h core/a/tests/only_test.cpp \
  core/a/rows.def core/a/tests/rows_test.cpp util/base/flags.h util/base/tests/flags_test.cpp
expect "a test named after no source" "core/a/tests/several_units_test.cpp: no core/a/several_units.cpp" \
  core/a/unit.cpp core/a/tests/several_units_test.cpp
expect "a test outside a tests/ folder" "core/a/unit_test.cpp: a test file outside a tests/ folder" \
  core/a/unit.cpp core/a/unit_test.cpp
expect "a utility test away from its sub-folder" "util/tests/flags_test.cpp: no util/flags.cpp" \
  util/base/flags.h util/tests/flags_test.cpp
expect "a kept test now named after a source" "filter/tests/cups_end_to_end_test.cpp: is named after filter/cups_end_to_end.cpp" \
  filter/cups_end_to_end.cpp
expect "a kept test that is gone" "tests/install/install_test.cpp: listed as kept under its own name" \
  -tests/install/install_test.cpp

if (( failures > 0 )); then
  echo "$failures case(s) of the test-name check went wrong"
  exit 1
fi
echo "the test-name check passes sound names and fails, naming the file, on every planted one"
