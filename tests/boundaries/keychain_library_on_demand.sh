#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads the keychain library as it starts: the
# keychain loads it when it is first used, so that a start that never reaches a stored secret does
# not pay for it.
# Usage: keychain_library_on_demand.sh <program or shared library>...
set -euo pipefail
exec bash "$(dirname "$0")/libraries_at_start.sh" '^libsecret-1\.' "keychain library" "$@"
