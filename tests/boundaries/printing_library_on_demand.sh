#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads the printing library (or its TLS library)
# as it starts: the settings dialog loads it when it first asks for a printer, so that a start that
# asks for none does not load it and what it brings.
# Usage: printing_library_on_demand.sh <program or shared library>...
set -euo pipefail
status=0
for program in "$@"; do
  if [[ ! -e "$program" ]]; then
    echo "$program: not built"
    status=1
    continue
  fi
  libraries=$(ldd "$program" | awk '{print $1}' | grep -E '^lib(cups|gnutls)\.' || true)
  if [[ -n "$libraries" ]]; then
    echo "$program loads at its start:"
    echo "$libraries"
    status=1
  else
    echo "$program: no printing library at its start"
  fi
done
exit $status
