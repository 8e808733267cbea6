#!/usr/bin/env bash
# Fails when a core source or .def file includes a file of a core folder that is not on a floor
# below its own (the floor table of README.md, "Layout"); folders on the same floor are side rooms
# and include neither each other. Also fails when a core folder has no floor, and when a line of
# the setter registry names a file whose unit does not define that feature's setter. Test files are
# exempt. Prints every offending file and line.
# Usage: floors.sh <source root> [<compile_commands.json>]
# Without the compile commands the setter registry is not checked.
set -uo pipefail
root=$1
commands=${2:-}
cd "$root" || exit 2

declare -A floor
while IFS='|' read -r _ number folder _; do
  number=${number//[[:space:]]/}
  folder=$(sed -E 's/^[[:space:]]*`core\/([a-z_]+)\/`[[:space:]]*$/\1/' <<<"$folder")
  floor[$folder]=$number
done < <(grep -E '^\| [0-9]+ \| `core/[a-z_]+/` \|' README.md)
if (( ${#floor[@]} == 0 )); then
  echo "README.md: no floor table found"
  exit 1
fi

failures=0
for folder in "${!floor[@]}"; do
  if [[ ! -d core/$folder ]]; then
    echo "README.md: the floor table names core/$folder/, which does not exist"
    failures=$((failures + 1))
  fi
done
for path in core/*/; do
  folder=$(basename "$path")
  if [[ -z ${floor[$folder]:-} ]]; then
    echo "core/$folder/: no floor in the table of README.md"
    failures=$((failures + 1))
  fi
done

# Every quoted include of every non-test file; relative ones are resolved against the including
# file's folder, so that "../x/y.h" is seen for what it reaches.
offences=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' \
             --include='*.def' core | grep -vE '^[^:]*/tests/' | awk -v table="$(for f in "${!floor[@]}"; do echo "$f ${floor[$f]}"; done)" '
  BEGIN {
    n = split(table, rows, "\n")
    for (i = 1; i <= n; i++) { split(rows[i], cells, " "); floor[cells[1]] = cells[2] }
  }
  {
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
    target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    if (target !~ /^core\//) {
      path = file; sub(/[^\/]*$/, "", path); path = path target
      # Fold "x/../" and "./" away.
      while (sub(/[^\/]+\/\.\.\//, "", path)) {}
      gsub(/\/\.\//, "/", path)
      if (path !~ /^core\// || (getline probe < path) < 0) next
      close(path)
      target = path
    }
    split(file, a, "/"); split(target, b, "/")
    own = a[2]; reached = b[2]
    if (own == reached || !(own in floor) || !(reached in floor)) next
    if (floor[reached] + 0 >= floor[own] + 0)
      printf "%s:%s: core/%s/ (floor %s) includes %s (core/%s/, floor %s)\n", file, line, own, floor[own], target, reached, floor[reached]
  }')
if [[ -n $offences ]]; then
  echo "$offences"
  failures=$((failures + $(wc -l <<<"$offences")))
fi

# Each line of the setter registry names the unit that defines the setter; that unit's object must
# define the explicit specialisation (many are made by a macro, so the source text alone cannot say).
registry=core/engine/rule_setter_registry.h
if [[ -n $commands ]]; then
  declare -A object
  while IFS=' ' read -r source built; do
    object[$source]=$built
  done < <(awk -v root="$PWD/" '
    # CMake writes the "directory", "command" and "file" lines of a unit in that order; the object
    # is the -o argument of the command, relative to the directory.
    /"directory":/ { directory = $0; sub(/^[[:space:]]*"directory":[[:space:]]*"/, "", directory); sub(/",?[[:space:]]*$/, "", directory) }
    /"command":/ { output = $0; if (!sub(/.* -o /, "", output)) output = ""; sub(/ .*/, "", output) }
    /"file":/ {
      file = $0; sub(/^[[:space:]]*"file":[[:space:]]*"/, "", file); sub(/",?[[:space:]]*$/, "", file)
      if (output != "" && substr(file, 1, length(root)) == root && file ~ /\.cpp$/ && file !~ /\/tests\//)
        print substr(file, length(root) + 1), (output ~ /^\// ? output : directory "/" output)
    }' "$commands")
  declare -A symbols
  setters=0
  while IFS=: read -r line text; do
    setters=$((setters + 1))
    if [[ $text =~ ^PD_RULE_SETTER\((Dt[A-Za-z0-9_]+),\ *\"([^\"]+)\"\) ]]; then
      feature=${BASH_REMATCH[1]}
      unit=${BASH_REMATCH[2]}
    else
      echo "$registry:$line: the line does not name the unit that defines the setter"
      failures=$((failures + 1))
      continue
    fi
    built=${object[$unit]:-}
    if [[ -z $built || ! -f $built ]]; then
      echo "$registry:$line: $unit, named for $feature, is no unit of the build"
      failures=$((failures + 1))
      continue
    fi
    if [[ -z ${symbols[$unit]:-} ]]; then
      # Strong symbols only: the weak ones are instances of the trivial setter.
      symbols[$unit]=$(nm --defined-only "$built" | awk '$2 == "T" && /ConstrainedSetEx/ { print $3 }' | c++filt |
                       grep -oE ' ConstrainedSetEx<Dt[A-Za-z0-9_]+>\(' | sort -u)
    fi
    if [[ ${symbols[$unit]} != *" ConstrainedSetEx<$feature>("* ]]; then
      echo "$registry:$line: $unit does not define the setter of $feature"
      failures=$((failures + 1))
    fi
  done < <(grep -nE '^PD_RULE_SETTER\(' "$registry")
  if (( setters == 0 )); then
    echo "$registry: no setter lines found"
    failures=$((failures + 1))
  fi
fi

if (( failures > 0 )); then
  echo "$failures offence(s) against the core's floors"
  exit 1
fi
echo "every core include reaches a floor below its own${commands:+, and every setter is defined where the registry says}"
