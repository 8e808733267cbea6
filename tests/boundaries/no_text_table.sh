#!/usr/bin/env bash
# Fails when a program that must go without the built-in text table carries it: the filter has no
# texts to show and keeps the core's stand-in lookup. The first program is one that links the
# table, so that a symbol listing that cannot see it fails here instead of passing unseen.
# Usage: no_text_table.sh <program with the table> <program without>...
set -uo pipefail
with=$1
shift
carries() { [[ $(nm -C "$1" 2>/dev/null) == *sc_builtInLocalizations* ]]; }
if ! carries "$with"; then
  echo "$with: the table's symbol is not seen, so its absence proves nothing"
  exit 1
fi
status=0
for program in "$@"; do
  if carries "$program"; then
    echo "$program carries the built-in text table"
    status=1
  else
    echo "$program: no built-in text table"
  fi
done
exit $status
