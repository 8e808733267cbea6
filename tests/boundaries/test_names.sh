#!/usr/bin/env bash
# Fails when a test file is not named after the source it covers: every `*_test.cpp` sits in a
# `tests/` folder, and `<folder>/tests/<name>_test.cpp` covers `<folder>/<name>.cpp`, `.h` or `.def`,
# so that the test of a unit is found from the unit's name alone. The few tests that drive a
# behaviour across many sources and have no one source to be named after are listed below, each
# with why; an entry that no longer names such a file fails too, so the list stays short and true.
# Prints every offending file.
# Usage: test_names.sh <source root>
set -uo pipefail
root=$1
cd "$root" || exit 2

# The tests kept under a name of their own (a pattern in quotes stands for every file it matches).
allowed=(
  # The installation run from a temporary root: every installed program and file together.
  tests/install/install_test.cpp
  # The installed driver as IPP clients and desktop print dialogs meet it through a real print
  # scheduler: the print system's conformance tests, and GTK's print operation.
  tests/install/ipp_conformance_test.cpp
  tests/install/desktop_client_test.cpp
  # The first use of the process-wide record values raced by threads, in the ThreadSanitizer tree:
  # the default record, the version checksum and the locale defaults at once.
  tests/tsan/first_use_race_test.cpp
  # Replays the corpus and regressions of every fuzz target through its check.
  tests/fuzz/replay_test.cpp
  # The whole filter in a real print scheduler of the test's own, with a queue, a backend and
  # the helper: the print system's path through the filter, not one of its units.
  filter/tests/cups_end_to_end_test.cpp
  # Jobs sent with lp to a queue made from the installed PPD, through the print system's own
  # PostScript filter and the installed filter: what a client's options become on the printer's
  # side of the whole path, not one of its units.
  filter/tests/lp_job_options_test.cpp
  # The dialog's layout document (resources/dialog.xrc) loaded with the application's handlers in
  # a program of its own: it covers the document, which is data, not a source.
  ui/app/tests/dialog_layout_test.cpp
  # The model's listener hub driven by real windows of the running application: a window
  # destroyed during a notification pass and a refill that calls Set from inside one.
  ui/app/tests/bound_listener_gui_test.cpp
  # The installed settings dialog pictured and checked as a user starts and drives it, in each test
  # locale and set of installed options: every panel, notebook page and secondary dialog, not one of
  # their units.
  ui/app/tests/settings_dialog_screenshots_test.cpp
  # The whole settings dialog switched through the nine languages under the application: every
  # text every panel shows, not one of their units.
  ui/app/tests/settings_dialog_languages_test.cpp
  # Each checks a group of the definition tables (tables/*.def) against the totals and invariants
  # stated for the group, through one collection of the group's rows that its cases share and
  # that totals spanning the group's tables count; the numeric and text tables' test also checks
  # the definition record types they are written in.
  core/definitions/tests/definitions_finishing_tray_test.cpp
  core/definitions/tests/definitions_media_covers_forms_test.cpp
  core/definitions/tests/definitions_options_page_test.cpp
  core/definitions/tests/definitions_range_text_lookup_test.cpp
  core/definitions/tests/definitions_stamps_colour_app_test.cpp
  # The listener adapters of the model's hub and the localisation listeners, with real windows:
  # one file until the two sets of adapters are written once, then named after that source.
  ui/controls/tests/listeners_test.cpp
)

# The entry of the list a file matches, if any.
entryOf() {
  local entry
  for entry in "${allowed[@]}"; do
    # shellcheck disable=SC2053  # the entry is a pattern
    if [[ $1 == $entry ]]; then
      echo "$entry"
      return
    fi
  done
}

offences=()
declare -A seen=()
while IFS= read -r file; do
  entry=$(entryOf "$file")
  [[ -n $entry ]] && seen[$entry]=1
  folder=${file%/*}
  name=${file##*/}
  name=${name%_test.cpp}
  covered=
  if [[ ${folder##*/} == tests ]]; then
    if [[ $folder == tests ]]; then unit_folder=.; else unit_folder=${folder%/tests}; fi
    for extension in cpp h def; do
      [[ -f $unit_folder/$name.$extension ]] && covered=$unit_folder/$name.$extension
    done
  fi
  if [[ -n $covered ]]; then
    [[ -n $entry ]] && offences+=("$file: is named after $covered, so it leaves the list of tests named otherwise")
    continue
  fi
  [[ -n $entry ]] && continue
  if [[ ${folder##*/} != tests ]]; then
    offences+=("$file: a test file outside a tests/ folder")
  else
    offences+=("$file: no $unit_folder/$name.cpp, .h or .def beside its tests/ folder")
  fi
done < <(find . -path ./build -prune -o -path './.*' -prune -o -type f -name '*_test.cpp' -print | sed 's|^\./||' | sort)

for entry in "${allowed[@]}"; do
  [[ -n ${seen[$entry]:-} ]] || offences+=("$entry: listed as kept under its own name, but no test file is left under it")
done

if (( ${#offences[@]} > 0 )); then
  printf '%s\n' "${offences[@]}"
  echo "${#offences[@]} test file(s) not named after the source they cover"
  exit 1
fi
echo "every test file is named after a source beside its tests/ folder, or kept in the list with why"
