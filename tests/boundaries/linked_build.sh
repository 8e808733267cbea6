#!/usr/bin/env bash
# The deliverables of a tree configured with -DPD_LIBRARIES_ON_DEMAND=OFF, as a packager who links
# every library builds them: each names the printing, TLS, cryptography and SNMP libraries its code
# calls (DT_NEEDED, which dpkg-shlibdeps reads), carries no package note and no forwarder, and the
# filter and the dialog's library load and run.
# Usage: linked_build.sh <build tree>
set -uo pipefail
tree=$1
here=$(cd "$(dirname "$0")" && pwd)
programs=(filter/ps_filter filter/ps_filter_helper print_panel/libprint_panel.so print_panel/print_panel_host
          print_panel/settings_ui_helper ui/app/settings_ui ui/app/libsettings_ui.so wol_service/wol_service)
status=0
needs() {
  local program=$1
  shift
  local needed
  needed=$(readelf -d "$tree/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  for library in "$@"; do
    if ! grep -qE "^$library\.so\.[0-9]+$" <<<"$needed"; then
      echo "$program does not name $library"
      status=1
    fi
  done
}
for program in "${programs[@]}"; do
  bash "$here/dlopen_notes.sh" "$tree/$program" || status=1
done
bash "$here/no_forwarders_beside_library.sh" "${programs[@]/#/$tree/}" || status=1
needs ui/app/settings_ui libcups libssl libcrypto libnetsnmp
needs ui/app/libsettings_ui.so libcups libssl libcrypto libnetsnmp
needs filter/ps_filter libcups libcrypto
needs print_panel/libprint_panel.so libcups
# Run without arguments the filter prints its version: it starts with every library it names.
version=$("$tree/filter/ps_filter" 2>&1 || true)
if [[ "$version" != R2.0.* ]]; then
  echo "ps_filter did not start: $version"
  status=1
fi
[[ $status -ne 0 ]] || echo "the linked tree's deliverables name their libraries and carry no note or forwarder"
exit $status
