#!/usr/bin/env bash
# Fails when a unit outside ui/ and outside the tests is compiled with wxWidgets but without
# -DwxUSE_GUI=0: only the dialog's windows may use the GUI part of wxWidgets; the model, the device
# layer and the utilities use wxBase alone, so that a GUI header cannot creep in.
# Usage: wx_base_only.sh <compile_commands.json> <source root>
set -euo pipefail
commands=$1
root=$2
# CMake writes one "command" line and then one "file" line per unit.
offenders=$(awk -v root="$root/" '
  /"command":/ { command = $0 }
  /"file":/ {
    file = $0
    sub(/^[[:space:]]*"file":[[:space:]]*"/, "", file); sub(/",?[[:space:]]*$/, "", file)
    relative = substr(file, 1, length(root)) == root ? substr(file, length(root) + 1) : file
    if (relative ~ /^ui\// || relative ~ /(^|\/)tests\//) next
    # A precompiled header is compiled with the flags of its library, whose own units are checked.
    if (relative ~ /\/cmake_pch\.hxx\.cxx$/) next
    if (command ~ /wx-3\.[0-9]/ && command !~ /-DwxUSE_GUI=0/) print relative
  }' "$commands")
if [[ -n "$offenders" ]]; then
  echo "compiled with wxWidgets but without -DwxUSE_GUI=0:"
  echo "$offenders"
  exit 1
fi
echo "every unit outside ui/ that uses wxWidgets uses wxBase alone"
