#!/usr/bin/env bash
# Shows that the two guards of the core's vocabulary fail where they should, on small trees of
# their own: def_row_defaults.sh on a table without a default for a row macro it uses, with a
# default it never undoes, and opened with row_macros_begin.h but never closed; and
# no_bare_paper_numbers.sh on each form of a bare page-size or input-slot number. Each must name
# the planted file and line, and pass the sound forms beside them.
# Usage: guards_test.sh <folder of the checks>
set -uo pipefail
checks=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# Runs `check` on a tree holding `file` with `text` (and the row-macro files of the tables); expects
# it to pass (`expected` empty) or to fail with a line that starts with `expected`.
expect() {
  local name=$1 check=$2 file=$3 text=$4 expected=$5
  rm -rf "$work/tree"
  mkdir -p "$work/tree/core/definitions/tables" "$work/tree/$(dirname "$file")"
  printf '#ifndef PD_CHOICE\n#define PD_CHOICE(Name, Choice)\n#define PD_TABLE_ROW_DEFAULT_PD_CHOICE\n#endif\n' \
    >"$work/tree/core/definitions/tables/row_macros_begin.h"
  printf '#ifdef PD_TABLE_ROW_DEFAULT_PD_CHOICE\n#undef PD_CHOICE\n#undef PD_TABLE_ROW_DEFAULT_PD_CHOICE\n#endif\n' \
    >"$work/tree/core/definitions/tables/row_macros_end.h"
  printf '%s\n' "$text" >"$work/tree/$file"
  local output status
  output=$(bash "$checks/$check" "$work/tree" 2>&1)
  status=$?
  if [[ -z $expected ]]; then
    if (( status != 0 )); then
      echo "FAIL $name: refused a sound file:"
      echo "$output"
      failures=$((failures + 1))
      return
    fi
  elif (( status == 0 )) || ! grep -q "^$expected" <<<"$output"; then
    echo "FAIL $name: expected a failure naming \"$expected\", got (exit $status):"
    echo "$output"
    failures=$((failures + 1))
    return
  fi
  echo "ok   $name"
}

defaulted='#ifndef PD_ROW
#define PD_ROW(Name)
#define PD_ROW_DEFAULT_PD_ROW
#endif
PD_ROW(One)
#define PD_ROWS_TWO(Name) \
  PD_ROW(Name##A) \
  PD_ROW(Name##B)
PD_ROWS_TWO(Two)
#undef PD_ROWS_TWO
#ifdef PD_ROW_DEFAULT_PD_ROW
#undef PD_ROW
#undef PD_ROW_DEFAULT_PD_ROW
#endif'
expect "a table with its own defaults and a helper" def_row_defaults.sh a/rows.def "$defaulted" ""
expect "a table opened and closed with the row-macro files" def_row_defaults.sh a/rows.def \
  $'#include "core/definitions/tables/row_macros_begin.h"\nPD_CHOICE(A, B)\n#include "core/definitions/tables/row_macros_end.h"' ""
expect "a row macro without a default" def_row_defaults.sh a/rows.def $'// rows\nPD_ROW(One)\nPD_ROW(Two)' \
  "a/rows.def:2: the row macro PD_ROW has no default"
expect "a row macro that the row-macro files do not default" def_row_defaults.sh a/rows.def \
  $'#include "core/definitions/tables/row_macros_begin.h"\nPD_CHOICE(A, B)\nPD_OTHER(C)\n#include "core/definitions/tables/row_macros_end.h"' \
  "a/rows.def:3: the row macro PD_OTHER has no default"
expect "a row inside a helper macro without a default" def_row_defaults.sh a/rows.def \
  $'#define PD_ROWS(Name) \\\n  PD_ROW(Name)\nPD_ROWS(One)\n#undef PD_ROWS' "a/rows.def:2: the row macro PD_ROW has no default"
expect "a default that is never undone" def_row_defaults.sh a/rows.def $'#ifndef PD_ROW\n#define PD_ROW(Name)\n#endif\nPD_ROW(One)' \
  "a/rows.def:1: the default of PD_ROW is not undone"
expect "a table opened but never closed" def_row_defaults.sh a/rows.def \
  $'#include "core/definitions/tables/row_macros_begin.h"\nPD_CHOICE(A, B)' "a/rows.def:1: includes core/definitions/tables/row_macros_begin.h but not"

expect "names and enumerators" no_bare_paper_numbers.sh core/paper/a.cpp \
  $'PdPageSize_e a = sc_customPageSize;\nPdInputSlot_e b = PdInputSlot_e(0);\nauto c = static_cast<PdPageSize_e>(reader.Byte());' ""
expect "the tables themselves" no_bare_paper_numbers.sh core/definitions/tray_table.h \
  'constexpr PdPPSInputSlot_e sc_noPPSInputSlot = static_cast<PdPPSInputSlot_e>(13);' ""
expect "a test file" no_bare_paper_numbers.sh core/paper/tests/a_test.cpp 'auto a = static_cast<PdPageSize_e>(26);' ""
expect "static_cast of a page size" no_bare_paper_numbers.sh core/paper/a.cpp $'int x;\nauto a = static_cast<PdPageSize_e>(26);' \
  "core/paper/a.cpp:2:"
expect "a functional cast of an input slot" no_bare_paper_numbers.sh app_model/a.cpp 'auto a = PdInputSlot_e(11);' \
  "app_model/a.cpp:1:"
expect "braces around a page-specific input slot" no_bare_paper_numbers.sh ui/a.cpp 'auto a = PdPPSInputSlot_e{ 13 };' \
  "ui/a.cpp:1:"
expect "a C cast with a suffix" no_bare_paper_numbers.sh filter/a.h 'const auto a = (PdPageSize_e)26u;' "filter/a.h:1:"

if (( failures > 0 )); then
  echo "$failures case(s) of the guards went wrong"
  exit 1
fi
echo "both guards pass the sound forms and fail, with file and line, on every planted one"
