#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads a wxWidgets GUI or GTK library: the filter
# runs under the print scheduler without a display, the print-dialog panel and its host without a
# toolkit of theirs, and the model is tested without one.
# Usage: no_gui_libraries.sh <program or shared library>...
set -euo pipefail
status=0
for program in "$@"; do
  if [[ ! -x "$program" ]]; then
    echo "$program: not built"
    status=1
    continue
  fi
  libraries=$(ldd "$program" | awk '{print $1}' | grep -E '^lib(wx_gtk|wx_.*_core|gtk-|gdk-|gdk_pixbuf|atk-|cairo|pango|X11)' || true)
  if [[ -n "$libraries" ]]; then
    echo "$program loads display libraries:"
    echo "$libraries"
    status=1
  else
    echo "$program: no display library"
  fi
done
exit $status
