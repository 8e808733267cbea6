#!/usr/bin/env bash
# Fails when a .def table uses a row macro it gives no default for: an includer that reads one row
# kind of a table must be able to leave the others undefined (they then expand to nothing, see
# docs/architecture.md on reading a table). A row macro counts as defaulted when the file opens with
# "#ifndef NAME / #define NAME(...)" for it, when the file defines it itself (a helper that writes
# several rows), or when the file includes row_macros_begin.h, which defaults the definition
# tables' row macros. A default the file sets must also be undone before its end (row_macros_end.h
# for row_macros_begin.h), so that it does not swallow the rows of the next table the includer
# reads. Prints every offending file and line.
# Usage: def_row_defaults.sh <source root>
set -uo pipefail
root=$1
cd "$root" || exit 2

begin=core/definitions/tables/row_macros_begin.h
end=core/definitions/tables/row_macros_end.h
if [[ ! -f $begin || ! -f $end ]]; then
  echo "$begin or $end is missing"
  exit 1
fi
begun=$(awk '/^#ifndef [A-Z_][A-Z0-9_]*$/ { print $2 }' "$begin" | tr '\n' ' ')
tables=$(find . -path ./build -prune -o -path './.*' -prune -o -type f -name '*.def' -print | sed 's|^\./||' | sort)

offences=$(for table in $tables; do
  awk -v file="$table" -v begun=" $begun" -v beginPath="$begin" -v endPath="$end" '
    { text[NR] = $0 }
    $0 ~ "^#include \"" beginPath "\"" { opened = NR }
    $0 ~ "^#include \"" endPath "\"" { closed = NR }
    # A default: "#ifndef NAME" followed by "#define NAME(...)" or "#define NAME".
    /^#ifndef [A-Z_][A-Z0-9_]*[[:space:]]*$/ { pending = $2; pendingLine = NR; next }
    /^#define [A-Z_][A-Z0-9_]*/ {
      name = $2; sub(/\(.*/, "", name)
      if (name == pending) { defaulted[name] = pendingLine }
      else { defined[name] = 1 }
      pending = ""
      next
    }
    /^#undef [A-Z_][A-Z0-9_]*/ { undone[$2] = NR; pending = ""; next }
    /^[[:space:]]*#/ { pending = ""; next }
    { pending = "" }
    # A row: a macro call at the start of a line (also inside the body of a helper macro).
    match($0, /^[[:space:]]*[A-Z_][A-Z0-9_]*\(/) {
      name = substr($0, RSTART, RLENGTH - 1); sub(/^[[:space:]]*/, "", name)
      if (!(name in firstUse)) firstUse[name] = NR
    }
    END {
      for (name in firstUse) {
        if (name in defaulted || name in defined) continue
        if (opened && index(begun, " " name " ")) continue
        printf "%s:%s: the row macro %s has no default here (an empty definition under \"#ifndef %s\"), nor one from %s\n",
               file, firstUse[name], name, name, beginPath
      }
      for (name in defaulted) {
        if (!(name in undone) || undone[name] < defaulted[name])
          printf "%s:%s: the default of %s is not undone before the end of the file\n", file, defaulted[name], name
      }
      if (opened && (!closed || closed < opened))
        printf "%s:%s: includes %s but not %s after it\n", file, opened, beginPath, endPath
    }' "$table"
done | sort -t: -k1,1 -k2,2n)

if [[ -n $offences ]]; then
  echo "$offences"
  echo "$(wc -l <<<"$offences") offence(s) against the row-macro defaults of the .def tables"
  exit 1
fi
echo "every .def table gives a default for each row macro it uses, and undoes it"
