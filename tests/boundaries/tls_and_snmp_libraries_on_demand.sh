#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads the TLS libraries (libssl, libcrypto) or
# the SNMP library as it starts: the connections and the SNMP layer load them when a user first asks
# the printer, so that a start that asks nothing does not pay for them (libcrypto above all, whose
# symbol and relocation tables the loader would read and relocate at every start).
# Usage: tls_and_snmp_libraries_on_demand.sh <program or shared library>...
set -euo pipefail
exec bash "$(dirname "$0")/libraries_at_start.sh" '^lib(ssl|crypto|netsnmp)\.' "TLS or SNMP libraries" "$@"
