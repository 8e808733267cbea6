#!/usr/bin/env bash
# Fails when one of the given programs or libraries exports a function that a library it links
# defines too: a forwarder of a library opened on first use, kept in a program that links the
# library anyway, to which the library's own calls would bind (LD_DEBUG=bindings). Looks at the
# libraries the program names (DT_NEEDED) among those that can be opened on first use.
# Usage: no_forwarders_beside_library.sh <program or shared library>...
set -euo pipefail
pattern='^lib(cups|ssl|crypto|netsnmp)\.'
status=0
for program in "$@"; do
  if [[ ! -e "$program" ]]; then
    echo "$program: not built"
    status=1
    continue
  fi
  exported=$(nm -D --defined-only "$program" | awk '{print $NF}' | sort -u)
  found=0
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  while read -r name path; do
    [[ -n "$name" ]] && grep -qx -F "$name" <<<"$needed" || continue
    both=$(comm -12 <(echo "$exported") <(nm -D --defined-only "$path" | awk '{print $NF}' | sed 's/@.*//' | sort -u))
    if [[ -n "$both" ]]; then
      echo "$program links $name and exports $(wc -l <<<"$both") of its functions:"
      echo "$both" | head -20
      status=1
      found=1
    fi
  done < <(ldd "$program" | awk -v pattern="$pattern" '$1 ~ pattern && $3 ~ /^\// {print $1, $3}')
  if [[ $found -eq 0 ]]; then
    echo "$program: exports no function of a library it links"
  fi
done
exit $status
