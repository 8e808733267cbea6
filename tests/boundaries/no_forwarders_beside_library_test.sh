#!/usr/bin/env bash
# The forwarders check must fail on a program that links a library and exports its forwarders
# too: a test program that links the printing and TLS libraries beside their forwarders, so that
# its calls are tested through them, is such a program.
# Usage: no_forwarders_beside_library_test.sh <no_forwarders_beside_library.sh> <such a program>
set -uo pipefail
if output=$(bash "$1" "$2"); then
  echo "the check passed a program that exports the forwarders of a library it links:"
  echo "$output"
  exit 1
fi
grep -q 'links libcups.so.2 and exports' <<<"$output" || { echo "$output"; exit 1; }
echo "the check fails on $2, as it must"
