#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads the DNS-SD libraries (Avahi's client and
# common libraries) as it starts: the printer lookup loads them when it first resolves a printer by
# its service name, so that a start that resolves none does not load them. (The print panel
# links the printing library, which loads them itself.)
# Usage: dns_sd_libraries_on_demand.sh <program or shared library>...
set -euo pipefail
exec bash "$(dirname "$0")/libraries_at_start.sh" '^libavahi-(client|common)\.' "DNS-SD libraries" "$@"
