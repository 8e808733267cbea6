#!/usr/bin/env bash
# Shows that the floor check fails where it should: on a small tree made of the floor tables
# (tests/boundaries/floors.tsv) and one empty header in each folder they name, which passes, an include is planted at
# each floor (up, into a side room, down past a row's reach, inside the core, relative, from a .def
# file), and also two folders that include each other and a folder without a floor; the check must
# fail on each and name the planted file and line. Includes that the tables allow, and test files,
# must pass.
# Usage: floors_test.sh <floors.sh> <source root>
set -uo pipefail
check=$1
source_root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

table=tests/boundaries/floors.tsv
folders=$(awk -F '\t' '($1 == "tree" || $1 == "core") { print $3 }' "$source_root/$table" | sort -u)
if [[ -z $folders ]]; then
  echo "$table: no floor table found"
  exit 1
fi

# A fresh tree; then each "file|included path" pair adds the include as the file's second line.
plant() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  mkdir -p "$work/tree/tests/boundaries"
  cp "$source_root/$table" "$work/tree/$table"
  for folder in $folders; do
    mkdir -p "$work/tree/$folder"
    printf '#pragma once\n' >"$work/tree/${folder}a.h"
  done
  local pair file included
  for pair in "$@"; do
    file=${pair%%|*}
    included=${pair#*|}
    mkdir -p "$work/tree/$(dirname "$file")"
    [[ -f $work/tree/$file ]] || printf '#pragma once\n' >"$work/tree/$file"
    printf '#include "%s"\n' "$included" >>"$work/tree/$file"
  done
}

failures=0
# Expects the check to pass on the planted tree.
passes() {
  local name=$1
  shift
  plant "$@"
  local output
  if ! output=$(bash "$check" "$work/tree" 2>&1); then
    echo "FAIL $name: the check refused an allowed tree:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
# Expects the check to fail and to print a line that starts with `where` and holds `what`.
fails() {
  local name=$1 where=$2 what=$3
  shift 3
  plant "$@"
  local output status
  output=$(bash "$check" "$work/tree" 2>&1)
  status=$?
  if (( status == 0 )) || ! grep -F -- "$where" <<<"$output" | grep -qF -- "$what"; then
    echo "FAIL $name: expected a failure naming \"$where\" with \"$what\", got (exit $status):"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

passes "the bare tree"
passes "includes the tables allow, directly and through a reached row" \
  "util/net/b.h|platform/a.h" "core/paper/b.h|core/record/a.h" "filter/helper/b.cpp|wol_service/a.h" \
  "print_panel/helper/b.cpp|core/paper/a.h" "ui/widgets/b.h|util/a.h" "ui/app/b.cpp|core/record/a.h" \
  "ui/controls/b.h|app_model/a.h" "ui/panels/b.cpp|ui/controls/a.h" "app_model/b.cpp|device/a.h"
passes "the model's core reaches its concerns, and those above reach it" \
  "app_model/b.cpp|app_model/set/a.h" "app_model/b.cpp|app_model/ui_state/a.h" \
  "app_model/device_data/b.cpp|app_model/set/a.h" "app_model/plix/b.cpp|app_model/a.h" \
  "ui/app/b.cpp|app_model/plix/a.h" "ui/dialogs/b.cpp|app_model/stored/a.h"
passes "test files may reach anything" "platform/tests/b_test.cpp|ui/app/a.h" "core/record/tests/b_test.cpp|core/setters/a.h"

fails "floor 0 up" "platform/b.cpp:2:" "util/ on floor 1, above" "platform/b.cpp|util/a.h"
fails "floor 1 up" "util/text/b.cpp:2:" "core/ on floor 2, above" "util/text/b.cpp|core/record/a.h"
fails "floor 2 up" "wol_service/b.cpp:2:" "filter/ on floor 3, above" "wol_service/b.cpp|filter/a.h"
fails "floor 2 side room" "ui/toolkit/b.cpp:2:" "core/, a side room on floor 2" "ui/toolkit/b.cpp|core/paper/a.h"
fails "floor 3 side room" "print_panel/b.h:2:" "device/, a side room on floor 3" "print_panel/b.h|device/a.h"
fails "floor 3 down past the row's reach" "ui/widgets/b.h:2:" "core/ on floor 2, which its row does not reach" \
  "ui/widgets/b.h|core/record/a.h"
fails "floor 4 down past the row's reach" "print_panel/helper/b.cpp:2:" "device/ on floor 3, which its row does not reach" \
  "print_panel/helper/b.cpp|device/a.h"
fails "floor 4 side room" "print_panel/helper/b.cpp:2:" "app_model/ui_state/, a side room on floor 4" \
  "print_panel/helper/b.cpp|app_model/ui_state/a.h"
fails "floor 3 up" "device/b.cpp:2:" "app_model/ on floor 8, above" "device/b.cpp|app_model/a.h"
fails "floor 5 up" "app_model/set/b.h:2:" "app_model/stored/ on floor 6, above" "app_model/set/b.h|app_model/stored/a.h"
fails "floor 5 side room" "app_model/set/b.h:2:" "app_model/listeners/, a side room on floor 5" \
  "app_model/set/b.h|app_model/listeners/a.h"
fails "floor 8 up" "app_model/b.cpp:2:" "app_model/summary/ on floor 9, above" "app_model/b.cpp|app_model/summary/a.h"
fails "floor 11 up" "ui/controls/b.h:2:" "ui/app/ on floor 14, above" "ui/controls/b.h|ui/app/a.h"
fails "floor 12 up" "ui/panels/b.cpp:2:" "ui/dialogs/ on floor 13, above" "ui/panels/b.cpp|ui/dialogs/a.h"
fails "floor 13 up" "ui/dialogs/b.cpp:2:" "ui/app/ on floor 14, above" "ui/dialogs/b.cpp|ui/app/a.h"
fails "floor 14 down past the row's reach" "ui/app/b.cpp:2:" "print_panel/ on floor 3, which its row does not reach" \
  "ui/app/b.cpp|print_panel/a.h"
fails "a relative include" "filter/helper/b.cpp:2:" "app_model/ on floor 8, above" \
  "filter/helper/b.cpp|../../app_model/a.h"
fails "the core's floor above" "core/record/b.h:2:" "core/paper/ on floor 3, above" "core/record/b.h|core/paper/a.h"
fails "the core's side room" "core/paper/b.h:2:" "core/tabs/, a side room on floor 3" "core/paper/b.h|core/tabs/a.h"
fails "a .def file" "core/record/b.def:2:" "core/setters/" "core/record/b.def|core/setters/a.h"
fails "two folders that include each other" "util/conversions/ and util/net/ include each other" \
  "util/net/b.h:2 includes util/conversions/c.h" "util/net/b.h|util/conversions/c.h" "util/conversions/c.h|util/net/b.h"
fails "a folder without a floor" "elsewhere/:" "no floor" "elsewhere/b.h|util/a.h"
fails "a core folder without a core floor" "core/elsewhere/:" "no floor in the core floor table" "core/elsewhere/b.h|util/a.h"

# Expects the check to fail on the bare tree with `line` added to its table, printing `what`.
table_fails() {
  local name=$1 line=$2 what=$3
  plant
  printf '%b\n' "$line" >>"$work/tree/$table"
  local output status
  output=$(bash "$check" "$work/tree" 2>&1)
  status=$?
  if (( status == 0 )) || ! grep -qF -- "$what" <<<"$output"; then
    echo "FAIL $name: expected a failure with \"$what\", got (exit $status):"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
rows=$(wc -l <"$source_root/$table")
table_fails "a row the check cannot read" 'tree\t3\tfilter' "$table:$((rows + 1)): not a row"
table_fails "a row naming a folder that does not exist" 'tree\t3\tnowhere/\tcore/' \
  "$table:$((rows + 1)): the floor table names nowhere/, which does not exist"
table_fails "a row reaching a folder on its own floor" 'tree\t3\tnowhere/\tdevice/' \
  "nowhere/ (floor 3) reaches device/, a side room on floor 3, not below it"

if (( failures > 0 )); then
  echo "$failures case(s) of the floor check went wrong"
  exit 1
fi
echo "the floor check passes the allowed tree and fails, with file and line, on every planted violation"
