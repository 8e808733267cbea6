#!/usr/bin/env bash
# Fails when a page-size or input-slot number is cast into its enumeration outside the page-size and
# tray tables (core/definitions/page_size_table.*, tray_table.*): the values past the listed
# choices have names there (sc_customPageSize, sc_noPageSize, sc_noInputSlot, sc_noPPSInputSlot),
# and the listed choices have their enumerators, so that a number that changes meaning changes in
# one place. Catches static_cast<E>(n), E(n), E{n} and (E)n for PdPageSize_e, PdInputSlot_e and
# PdPPSInputSlot_e; 0, the value a member starts from, is left alone. Test files are exempt.
# Prints every offending file and line.
# Usage: no_bare_paper_numbers.sh <source root>
set -uo pipefail
root=$1
cd "$root" || exit 2

enums='(PdPageSize_e|PdInputSlot_e|PdPPSInputSlot_e)'
number='0*[1-9][0-9]*[uUlL]*'
pattern="static_cast<[[:space:]]*$enums[[:space:]]*>[[:space:]]*\([[:space:]]*$number[[:space:]]*\)"
pattern+="|(^|[^A-Za-z0-9_<])$enums[[:space:]]*[({][[:space:]]*$number[[:space:]]*[)}]"
pattern+="|\([[:space:]]*$enums[[:space:]]*\)[[:space:]]*$number"
hits=$(grep -rnE "$pattern" --include='*.h' --include='*.cpp' --include='*.def' --exclude-dir=build --exclude-dir=.git . |
       sed 's|^\./||' | grep -vE '^[^:]*/tests/|^tests/|^core/definitions/(page_size_table|tray_table)\.(h|cpp):' | sort -t: -k1,1 -k2,2n)
if [[ -n $hits ]]; then
  echo "bare page-size or input-slot numbers cast into their enumeration (use the tables' names):"
  echo "$hits"
  exit 1
fi
echo "no bare page-size or input-slot number outside the page-size and tray tables"
