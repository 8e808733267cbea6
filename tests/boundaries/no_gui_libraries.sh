#!/usr/bin/env bash
# Fails when one of the given programs or libraries loads a wxWidgets GUI or GTK library: the filter
# runs under the print scheduler without a display, the print-dialog panel and its host without a
# toolkit of theirs, and the model is tested without one. With --no-wx first, no wxWidgets library
# at all may be loaded, wxBase included: the settings helper speaks the peer protocol of the
# platform layer and needs none of the model.
# Usage: no_gui_libraries.sh [--no-wx] <program or shared library>...
set -euo pipefail
forbidden='^lib(wx_gtk|wx_.*_core|gtk-|gdk-|gdk_pixbuf|atk-|cairo|pango|X11)'
kind="display libraries"
if [[ ${1:-} == --no-wx ]]; then
  forbidden='^lib(wx_|gtk-|gdk-|gdk_pixbuf|atk-|cairo|pango|X11)'
  kind="wxWidgets or display libraries"
  shift
fi
exec bash "$(dirname "$0")/libraries_at_start.sh" "$forbidden" "$kind" "$@"
