#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads, as it starts, a library whose file name
# matches the pattern (an extended regular expression on the names ldd lists).
# Usage: libraries_at_start.sh <pattern> <what the pattern stands for> <program or shared library>...
set -euo pipefail
pattern=$1
kind=$2
shift 2
status=0
for program in "$@"; do
  if [[ ! -e "$program" ]]; then
    echo "$program: not built"
    status=1
    continue
  fi
  libraries=$(ldd "$program" | awk '{print $1}' | grep -E "$pattern" || true)
  if [[ -n "$libraries" ]]; then
    echo "$program loads $kind at its start:"
    echo "$libraries"
    status=1
  else
    echo "$program: none of the $kind at its start"
  fi
done
exit $status
