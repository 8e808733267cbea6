#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads the printing library (or its TLS library)
# as it starts: the settings dialog loads it when it first asks for a printer, so that a start that
# asks for none does not load it and what it brings.
# Usage: printing_library_on_demand.sh <program or shared library>...
set -euo pipefail
exec bash "$(dirname "$0")/libraries_at_start.sh" '^lib(cups|gnutls)\.' "printing or TLS libraries" "$@"
