#!/usr/bin/env bash
# Fails when a program or library does not carry exactly the package notes of the libraries it
# opens on first use (the ELF dlopen metadata: notes of owner FDO and type 0x407c0c0a in the
# section .note.dlopen, which packaging tools read to learn what the program needs), or carries a
# note for a library it links (DT_NEEDED) as well.
# Usage: dlopen_notes.sh <program or shared library> [<feature>...]   (no feature: no note at all)
set -euo pipefail
program=$1
shift
if [[ ! -e "$program" ]]; then
  echo "$program: not built"
  exit 1
fi
expected=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
notes=$({ readelf -n --wide "$program" 2>/dev/null || true; } | { grep -o '0x407c0c0a' || true; } | wc -l)
section=$(mktemp)
trap 'rm -f "$section"' EXIT
features=""
sonames=""
if objcopy -O binary --only-section=.note.dlopen "$program" "$section" 2>/dev/null && [[ -s "$section" ]]; then
  features=$(grep -a -o '"feature":"[^"]*"' "$section" | sed 's/.*:"//; s/"$//' | sort || true)
  sonames=$(grep -a -o '"soname":\["[^"]*"' "$section" | sed 's/.*\["//; s/"$//' | sort || true)
fi
status=0
if [[ "$features" != "$expected" ]]; then
  echo "$program carries the notes of [$(echo $features)], not of [$(echo $expected)]"
  status=1
fi
if [[ "$notes" -ne $(sed '/^$/d' <<<"$features" | wc -l) ]]; then
  echo "$program: readelf shows $notes dlopen notes for [$(echo $features)]"
  status=1
fi
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for soname in $sonames; do
  if grep -qx -F "$soname" <<<"$needed"; then
    echo "$program links $soname and still notes it as opened on first use"
    status=1
  fi
done
[[ $status -ne 0 ]] || echo "$program: the notes of [$(echo $expected)]$( [[ -n "$sonames" ]] && echo " ($(echo $sonames))")"
exit $status
