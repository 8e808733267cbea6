#!/usr/bin/env bash
# Fails when a source or .def file includes a file of a folder it may not reach, by the two floor
# tables of tests/boundaries/floors.tsv: the whole tree's rows (tree, floor, folder, may reach),
# where a folder reaches the folders its row names and, through them, whatever those may reach; and
# the core's (core, floor, folder), where a core folder reaches the core folders on floors below its
# own. An include of a folder on a floor above is an upward include, one of another folder on the
# same floor an include of a side room. Also fails when two folders include each other (at any
# depth: util/net/ and util/conversions/ count as two), when a folder holding sources has no
# floor, when a table names a folder that does not exist or a row reaches one that is not below
# it, and when a line of the setter registry names a file whose unit does not define that
# feature's setter. Test files are exempt. Prints every offending file and line.
# Usage: floors.sh <source root> [<compile_commands.json>]
# Without the compile commands the setter registry is not checked.
set -uo pipefail
root=$1
commands=${2:-}
cd "$root" || exit 2
table=tests/boundaries/floors.tsv

# One line per table row: "tree <table line> <floor> <folder> <reached folder>..." or
# "core <table line> <floor> <folder>".
rows=$(awk -F '\t' '
  /^#/ || /^[[:space:]]*$/ { next }
  ($1 == "tree" || $1 == "core") && $2 ~ /^[0-9]+$/ && $3 ~ /^[a-z_\/]+\/$/ {
    reached = ($1 == "tree" && NF >= 4) ? " " $4 : ""
    print $1, NR, $2, $3 reached
    next
  }
  { printf "bad %d\n", NR }' "$table" 2>/dev/null)
if grep -q '^bad ' <<<"$rows"; then
  echo "$table:$(grep -m1 '^bad ' <<<"$rows" | cut -d' ' -f2): not a row of kind, floor, folder and what it may reach"
  exit 1
fi
if ! grep -q '^tree ' <<<"$rows" || ! grep -q '^core ' <<<"$rows"; then
  echo "$table: the floor tables (rows of kind \"tree\" and \"core\") are not found"
  exit 1
fi

# Every source and .def file and every folder of the tree, outside the build trees and hidden
# folders; the top-level tests/, scripts/ and cmake/ hold no floor's code.
sources=$(find . -path ./build -prune -o -path './.*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.def' \) \
            -print | sed 's|^\./||' | sort)
folders=$(find . -path ./build -prune -o -path './.*' -prune -o -type d -print | sed 's|^\./||; s|$|/|' | sort)
# Every quoted include of every non-test file, as "file:line:included path".
includes=$(grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null $(grep -vE '(^|/)tests/|^(scripts|cmake)/' <<<"$sources") |
           sed -E 's/^([^:]*:[0-9]+):[^"]*"([^"]*)".*/\1:\2/')

offences=$(
  { sed 's/^/R /' <<<"$rows"; sed 's/^/S /' <<<"$sources"; sed 's/^/D /' <<<"$folders"; sed 's/^/I /' <<<"$includes"; } |
  awk -v table="$table" '
  function dir(path) { sub(/[^\/]*$/, "", path); return path }
  # Folds "x/../" and "./" away.
  function fold(path) {
    while (sub(/\/\.\//, "/", path)) {}
    sub(/^\.\//, "", path)
    while (sub(/[^\/]+\/\.\.\//, "", path)) {}
    return path
  }
  # The whole-tree row a path lies in: the longest folder of the table that holds it.
  function row(path,   prefix) {
    prefix = dir(path)
    while (prefix != "") {
      if (prefix in treeFloor) return prefix
      sub(/[^\/]*\/$/, "", prefix)
    }
    return ""
  }
  function coreFolder(path,   parts) { split(path, parts, "/"); return "core/" parts[2] "/" }
  # Where the reached folder stands, seen from a folder on floor `own`.
  function where(folder, floor, own) {
    if (floor + 0 > own + 0) return folder " on floor " floor ", above"
    if (floor + 0 == own + 0) return folder ", a side room on floor " floor
    return folder " on floor " floor ", which its row does not reach"
  }
  $1 == "R" && $2 == "tree" {
    treeFloor[$5] = $4; treeLine[$5] = $3
    for (i = 6; i <= NF; i++) { reachList[$5] = reachList[$5] " " $i }
    next
  }
  $1 == "R" && $2 == "core" { coreFloor[$5] = $4; coreLine[$5] = $3; next }
  $1 == "S" { exists[$2] = 1; next }
  $1 == "D" { isFolder[$2] = 1; next }
  $1 == "I" { includeCount++; includeText[includeCount] = substr($0, 3); next }
  END {
    # The tables themselves: named folders exist, and a row reaches only rows below it.
    for (f in treeFloor) {
      if (!(f in isFolder))
        printf "%s:%s: the floor table names %s, which does not exist\n", table, treeLine[f], f
      n = split(reachList[f], parts, " ")
      for (i = 1; i <= n; i++) {
        if (!(parts[i] in treeFloor))
          printf "%s:%s: %s reaches %s, which has no floor\n", table, treeLine[f], f, parts[i]
        else if (treeFloor[parts[i]] + 0 >= treeFloor[f] + 0)
          printf "%s:%s: %s (floor %s) reaches %s, not below it\n", table, treeLine[f], f, treeFloor[f],
                 where(parts[i], treeFloor[parts[i]], treeFloor[f])
      }
    }
    for (f in coreFloor) {
      if (!(f in isFolder))
        printf "%s:%s: the core floor table names %s, which does not exist\n", table, coreLine[f], f
    }
    # Every folder that holds code lies in a row, and every core folder has a core floor.
    for (s in exists) {
      if (s ~ /(^|\/)tests\// || s ~ /^(scripts|cmake)\//) continue
      if (row(s) == "" && !(dir(s) in reported)) {
        reported[dir(s)] = 1
        printf "%s: no floor in %s\n", dir(s), table
      }
      if (s ~ /^core\/[^\/]+\// && !(coreFolder(s) in coreFloor) && !(coreFolder(s) in reported)) {
        reported[coreFolder(s)] = 1
        printf "%s: no floor in the core floor table of %s\n", coreFolder(s), table
      }
    }
    # What each row may reach: its own list and, through it, what those rows may reach.
    for (f in treeFloor) {
      pending = reachList[f]
      while (pending != "") {
        n = split(pending, parts, " ")
        pending = ""
        for (i = 1; i <= n; i++) {
          if ((f SUBSEP parts[i]) in reaches) continue
          reaches[f, parts[i]] = 1
          pending = pending " " reachList[parts[i]]
        }
      }
    }
    for (k = 1; k <= includeCount; k++) {
      text = includeText[k]
      file = text; sub(/:.*/, "", file)
      rest = substr(text, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      target = substr(rest, length(line) + 2)
      # As the compiler looks: beside the including file first, then from the top of the tree.
      besides = fold(dir(file) target)
      if (besides in exists) target = besides
      else if (fold(target) in exists) target = fold(target)
      else continue
      if (dir(target) != dir(file) && !((dir(file) SUBSEP dir(target)) in edge))
        edge[dir(file), dir(target)] = file ":" line " includes " target
      own = row(file); reached = row(target)
      if (own == "" || reached == "") continue
      if (own == reached) {
        if (own != "core/") continue
        a = coreFolder(file); b = coreFolder(target)
        if (a == b || !(a in coreFloor) || !(b in coreFloor)) continue
        if (coreFloor[b] + 0 >= coreFloor[a] + 0)
          printf "%s:%s: %s (core floor %s) includes %s, in %s\n", file, line, a, coreFloor[a], target,
                 where(b, coreFloor[b], coreFloor[a])
        continue
      }
      if ((own SUBSEP reached) in reaches) continue
      printf "%s:%s: %s (floor %s) includes %s, in %s\n", file, line, own, treeFloor[own], target,
             where(reached, treeFloor[reached], treeFloor[own])
    }
    for (key in edge) {
      split(key, pair, SUBSEP)
      if (pair[1] < pair[2] && ((pair[2] SUBSEP pair[1]) in edge))
        printf "%s and %s include each other: %s; %s\n", pair[1], pair[2], edge[key], edge[pair[2], pair[1]]
    }
  }' | sort -t: -k1,1 -k2,2n) || { echo "floors.sh: the check itself failed, so nothing was checked"; exit 2; }

failures=0
if [[ -n $offences ]]; then
  echo "$offences"
  failures=$(wc -l <<<"$offences")
fi

# Each line of the setter registry names the unit that defines the setter; that unit's object must
# define the explicit specialisation (many are made by a macro, so the source text alone cannot say).
# Some lines are made by a macro over a family of features too: the lines are read as the
# preprocessor expands them, with the compiler of the build.
registry=core/engine/setter_registry.h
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
  # The compiler of the first unit, past a launcher such as ccache.
  compiler=$(awk '/"command":/ {
      line = $0; sub(/^[[:space:]]*"command":[[:space:]]*"/, "", line); n = split(line, words, " ")
      for (i = 1; i <= n; i++) if (words[i] !~ /(^|\/)ccache$/) { print words[i]; exit }
    }' "$commands")
  listed=$("$compiler" -E -P -x c++ -std=c++17 -I"$PWD" -DPD_LIST_SETTER_UNITS "$registry" 2>&1)
  if [[ $? -ne 0 ]]; then
    echo "$registry: the preprocessor could not expand the registry: ${listed%%$'\n'*}"
    failures=$((failures + 1))
    listed=
  fi
  declare -A symbols
  setters=0
  while read -r feature unit; do
    setters=$((setters + 1))
    unit=${unit//\"/}
    built=${object[$unit]:-}
    if [[ -z $built || ! -f $built ]]; then
      echo "$registry: $unit, named for $feature, is no unit of the build"
      failures=$((failures + 1))
      continue
    fi
    if [[ -z ${symbols[$unit]:-} ]]; then
      # Strong symbols only: the weak ones are instances of the trivial setter.
      symbols[$unit]=$(nm --defined-only "$built" | awk '$2 == "T" && /ConstrainedSetEx/ { print $3 }' | c++filt |
                       grep -oE ' ConstrainedSetEx<Dt[A-Za-z0-9_]+>\(' | sort -u)
    fi
    if [[ ${symbols[$unit]} != *" ConstrainedSetEx<$feature>("* ]]; then
      echo "$registry: $unit does not define the setter of $feature"
      failures=$((failures + 1))
    fi
  done < <(grep -oE 'pd_setter_unit Dt[A-Za-z0-9_]+ *"[^"]+"' <<<"$listed" | sed 's/^pd_setter_unit //')
  if (( setters == 0 )); then
    echo "$registry: no setter lines found"
    failures=$((failures + 1))
  elif (( setters != $(grep -oE 'pd_setter_unit' <<<"$listed" | wc -l) )); then
    echo "$registry: a line does not name the unit that defines the setter as a quoted path"
    failures=$((failures + 1))
  fi
fi

if (( failures > 0 )); then
  echo "$failures offence(s) against the floors"
  exit 1
fi
echo "every include reaches a folder its floor may reach, no two folders include each other${commands:+, and every setter is defined where the registry says}"
