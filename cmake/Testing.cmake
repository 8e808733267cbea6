# pd_add_test(<name> SOURCES <files...> LIBS <targets...> [MAIN <library>] [PRECOMPILE <headers...>]
#             [NO_MAIN_RUN] [SHUFFLED_ONLY] [WINDOWS_ONLY] [SHARDS <count>]
#             [PROPERTIES <test property> <value>...]
#             [RERUN <label> FILTER <gtest filter> [ENV <VAR=value>...] [WRAPPER <program>] [WAITING]]...)
#
# One GoogleTest executable per library or folder group. Without PD_TEST_PER_CASE it becomes a few
# CTest tests:
#   <name>            every case that needs nothing of its own from the process;
#   <name>.shuffled   the same cases once more in a random order (a case that depends on the one
#                     before it fails here; the seed is printed);
#   <name>.<label>    one per RERUN: the cases its filter selects, in a fresh process with the
#                     environment (ENV) and the wrapper program (WRAPPER) they need: a pinned locale,
#                     a first use of a once-only value, a private session bus.
# SHUFFLED_ONLY keeps the shuffled run alone, for a program whose cases each build whole panels or
# dialogs, start the settings application or wait out a device's time-outs: the second run of every
# case would add minutes to CI's longest stage on two cores, and a case that needs the one before
# it fails in the shuffled order just the same (not on every seed, but on many).
# SHARDS splits the first two into that many processes each (<name>.shard<i> and
# <name>.shard<i>.shuffled, GoogleTest's own sharding), for a GUI program whose cases together take
# longer than one test may: the shards run side by side and each stays within the time limit.
# The first two leave out every case a RERUN selects; NO_MAIN_RUN drops them where the RERUNs select
# every case. A run that selects no case, or in which a case skips, fails: a filter that has gone
# stale or a process that lacks what its cases need shows.
#
# With PD_TEST_PER_CASE every case is a CTest test of its own (handy with ctest -R while working on
# a few cases); a RERUN's cases keep its environment, and a RERUN with a WRAPPER, or with more than
# one variable in ENV, stays one test (the discovered tests take their properties as one flat list,
# in which the second entry of a list value would be read as the next property's name).
#
# PROPERTIES (before the first RERUN) go to every CTest test of the program: a fixture it requires,
# a resource it locks, a longer TIMEOUT.
#
# WAITING marks a RERUN whose cases spend their time waiting out a printer's time-outs rather than
# computing: its CTest tests carry the label "waiting", and the test command runs them beside the
# others instead of in the slots of the processor cores (scripts/run_tests.sh).
#
# WINDOWS_ONLY marks a program whose cases drive our windows and read only what the tests
# themselves give them (the layout document, records made in the test): its sanitized runs leave
# out AddressSanitizer's strict string checks (tests/sanitizer_defaults.cpp), which make every
# string call of GTK, GLib, Pango and fontconfig scan its whole argument and cost such a process
# about a quarter of its time. The programs of the parsers, the filter and the device layer, which
# take bytes from outside, keep them.
#
# MAIN names the library that provides main(): GoogleTest's by default; pd_test_main for programs
# whose cases need the process pins of tests/support/process_pins.h. PRECOMPILE names headers
# compiled once for the whole program (test programs only; production code keeps its includes).
option(PD_TEST_PER_CASE "Run every GoogleTest case as its own CTest test" ON)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
include(GoogleTest)

# A run that selected nothing or skipped a case is a failure, whatever GoogleTest's exit code says.
set(PD_TEST_EMPTY_OR_SKIPPED "Running 0 tests from|\\[  SKIPPED \\] [0-9]+ test")

# The sanitizer settings every sanitized test program carries (tests/sanitizer_defaults.cpp),
# compiled once per kind of program. The leak check's list is named by its absolute path here: the
# compiler's __FILE__ is relative wherever a compiler cache or a path map rewrites the paths, and a
# list the sanitizer cannot read ends the program before its first case.
if(PD_SANITIZE)
  foreach(kind IN ITEMS parsers windows_only)
    add_library(pd_sanitizer_defaults_${kind} OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizer_defaults.cpp)
    target_compile_definitions(pd_sanitizer_defaults_${kind} PRIVATE
      PD_LEAK_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/print_system_leaks.supp")
    target_link_libraries(pd_sanitizer_defaults_${kind} PRIVATE pd_build_flags)
  endforeach()
  target_compile_definitions(pd_sanitizer_defaults_windows_only PRIVATE PD_SANITIZE_WINDOWS_ONLY)
endif()

function(pd_add_test name)
  # Split the arguments into the program's own and one list per RERUN.
  set(own)
  set(reruns)
  set(current "")
  foreach(argument IN LISTS ARGN)
    if(argument STREQUAL "RERUN")
      if(NOT current STREQUAL "")
        list(APPEND reruns "${current}")
      endif()
      set(current "RERUN")
    elseif(current STREQUAL "")
      list(APPEND own "${argument}")
    else()
      string(APPEND current "|${argument}")
    endif()
  endforeach()
  if(NOT current STREQUAL "")
    list(APPEND reruns "${current}")
  endif()

  cmake_parse_arguments(ARG "NO_MAIN_RUN;SHUFFLED_ONLY;WINDOWS_ONLY" "MAIN;SHARDS" "SOURCES;LIBS;PRECOMPILE;PROPERTIES" ${own})
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(PD_SANITIZE)
    if(ARG_WINDOWS_ONLY)
      target_sources(${name} PRIVATE $<TARGET_OBJECTS:pd_sanitizer_defaults_windows_only>)
    else()
      target_sources(${name} PRIVATE $<TARGET_OBJECTS:pd_sanitizer_defaults_parsers>)
    endif()
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${ARG_MAIN} GTest::gtest GTest::gmock Threads::Threads
    pd_build_flags)
  if(ARG_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${ARG_PRECOMPILE})
  endif()

  set(excluded)
  set(labels)
  foreach(rerun IN LISTS reruns)
    string(REPLACE "|" ";" words "${rerun}")
    list(POP_FRONT words keyword label)
    cmake_parse_arguments(R "WAITING" "FILTER;WRAPPER" "ENV" ${words})
    if(NOT label OR NOT R_FILTER OR R_FILTER MATCHES "-")
      message(FATAL_ERROR "pd_add_test(${name}): RERUN needs a label and a positive FILTER")
    endif()
    list(APPEND excluded ${R_FILTER})
    list(APPEND labels ${label})
    set(filter_${label} "${R_FILTER}")
    set(env_${label} "${R_ENV}")
    set(wrapper_${label} "${R_WRAPPER}")
    set(labels_${label})
    if(R_WAITING)
      set(labels_${label} LABELS waiting)
    endif()
  endforeach()
  list(JOIN excluded ":" excluded)
  set(main_filter "*")
  if(excluded)
    set(main_filter "-${excluded}")
  endif()

  if(ARG_NO_MAIN_RUN)
    # Every case must then be in some RERUN, or it would never run.
    add_test(NAME ${name}.every_case_has_a_run
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> "-DFILTERS=${excluded}"
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckRerunsCoverEveryCase.cmake)
  endif()

  if(PD_TEST_PER_CASE)
    if(NOT ARG_NO_MAIN_RUN)
      gtest_discover_tests(${name} TEST_FILTER "${main_filter}" DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
        ${ARG_PROPERTIES})
    endif()
    foreach(label IN LISTS labels)
      list(LENGTH env_${label} variables)
      if(wrapper_${label} OR variables GREATER 1)
        add_test(NAME ${name}.${label}
          COMMAND ${wrapper_${label}} $<TARGET_FILE:${name}> --gtest_filter=${filter_${label}})
        set_tests_properties(${name}.${label} PROPERTIES TIMEOUT 120 ENVIRONMENT "${env_${label}}"
          FAIL_REGULAR_EXPRESSION "${PD_TEST_EMPTY_OR_SKIPPED}" ${labels_${label}} ${ARG_PROPERTIES})
      else()
        # An empty environment is dropped from the list: it comes last, so that no pair shifts.
        gtest_discover_tests(${name} TEST_FILTER "${filter_${label}}" TEST_SUFFIX ".${label}" DISCOVERY_TIMEOUT 60
          PROPERTIES TIMEOUT 120 ${labels_${label}} ${ARG_PROPERTIES} ENVIRONMENT "${env_${label}}")
      endif()
    endforeach()
    return()
  endif()

  if(NOT ARG_NO_MAIN_RUN AND ARG_SHARDS GREATER 1)
    math(EXPR last_shard "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last_shard})
      set(run ${name}.shard${shard})
      set(runs)
      if(NOT ARG_SHUFFLED_ONLY)
        add_test(NAME ${run} COMMAND ${name} --gtest_filter=${main_filter})
        list(APPEND runs ${run})
      endif()
      add_test(NAME ${run}.shuffled COMMAND ${name} --gtest_filter=${main_filter} --gtest_shuffle)
      list(APPEND runs ${run}.shuffled)
      set_tests_properties(${runs} PROPERTIES TIMEOUT 600
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
        FAIL_REGULAR_EXPRESSION "${PD_TEST_EMPTY_OR_SKIPPED}" ${ARG_PROPERTIES})
    endforeach()
  elseif(NOT ARG_NO_MAIN_RUN)
    set(runs)
    if(NOT ARG_SHUFFLED_ONLY)
      add_test(NAME ${name} COMMAND ${name} --gtest_filter=${main_filter})
      list(APPEND runs ${name})
    endif()
    add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_filter=${main_filter} --gtest_shuffle)
    list(APPEND runs ${name}.shuffled)
    set_tests_properties(${runs} PROPERTIES TIMEOUT 600
      FAIL_REGULAR_EXPRESSION "${PD_TEST_EMPTY_OR_SKIPPED}" ${ARG_PROPERTIES})
  endif()
  foreach(label IN LISTS labels)
    add_test(NAME ${name}.${label}
      COMMAND ${wrapper_${label}} $<TARGET_FILE:${name}> --gtest_filter=${filter_${label}})
    set_tests_properties(${name}.${label} PROPERTIES TIMEOUT 120 ENVIRONMENT "${env_${label}}"
      FAIL_REGULAR_EXPRESSION "${PD_TEST_EMPTY_OR_SKIPPED}" ${labels_${label}} ${ARG_PROPERTIES})
  endforeach()
endfunction()
