#!/usr/bin/env bash
# Fails when a source of the core, the filter, the print-dialog panel or the platform layer includes
# a wxWidgets or GTK header: those parts go into the filter and the print-dialog panel, which run
# without either.
# Test files are exempt. Usage: no_gui_headers.sh <source root>
set -euo pipefail
root=$1
cd "$root"
hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](wx|gtk|gdk|glib)/' \
         --include='*.h' --include='*.cpp' --include='*.def' core filter print_panel platform \
       | grep -vE '^[^:]*/tests/' || true)
if [[ -n "$hits" ]]; then
  echo "wxWidgets or GTK headers where neither may be used:"
  echo "$hits"
  exit 1
fi
echo "no wxWidgets or GTK header in core/, filter/, print_panel/ or platform/"
