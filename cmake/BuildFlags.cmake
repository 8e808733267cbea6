# The one place that decides warning and sanitizer flags.
#
# Our own targets link `pd_build_flags`, so warnings (and -Werror in the CI build) apply to our
# code only. Sanitizers are added globally, because an instrumented program must be instrumented
# throughout to give exact reports.

add_library(pd_build_flags INTERFACE)
target_compile_options(pd_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)
# GoogleTest's TYPED_TEST_SUITE leaves the variadic part of its macro empty, which clang's
# -Wpedantic reports in every typed test.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(pd_build_flags INTERFACE -Wno-gnu-zero-variadic-macro-arguments)
endif()
if(PD_WERROR)
  target_compile_options(pd_build_flags INTERFACE -Werror)
endif()
# Every library is position-independent, since the print-dialog panel and the settings dialog are
# shared libraries that take them in; calls inside a library stay direct, as nothing interposes
# our symbols. Executables choose for themselves (the filter starts faster without PIE).
set(pd_type "$<TARGET_PROPERTY:TYPE>")
set(pd_is_library "$<OR:$<STREQUAL:${pd_type},STATIC_LIBRARY>,$<STREQUAL:${pd_type},SHARED_LIBRARY>,$<STREQUAL:${pd_type},MODULE_LIBRARY>,$<STREQUAL:${pd_type},OBJECT_LIBRARY>>")
target_compile_options(pd_build_flags INTERFACE "$<${pd_is_library}:-fPIC;-fno-semantic-interposition>")

if(PD_SANITIZE)
  set(PD_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${PD_SANITIZER_FLAGS})
  add_link_options(${PD_SANITIZER_FLAGS})
endif()

# The feature list folds over all 513 features in one expression; clang's default nesting limit
# is 256. The clang trees (tests, fuzz, ThreadSanitizer) link with lld: an instrumented test
# program takes GNU ld a quarter of a minute and lld a few seconds, which on two cores is minutes
# of every CI run.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fbracket-depth=1024)
  find_program(PD_LLD_PATH ld.lld)
  if(PD_LLD_PATH)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The fuzz targets. In a tree of their own (scripts/run_fuzz.sh) every unit carries the coverage
# hooks and the address and undefined-behaviour checks; only the fuzz targets link the libFuzzer
# driver. Beside the tests in the sanitizer tree (CI, which then need not build the core a second
# time), the checks are those of the tree and tests/fuzz/ adds the coverage hooks to the libraries
# the targets link and to the targets themselves only, so that the test programs and the windows'
# code compile as before.
if(PD_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PD_BUILD_FUZZERS needs clang (libFuzzer)")
  endif()
  if(PD_SANITIZE_THREAD)
    message(FATAL_ERROR "PD_BUILD_FUZZERS cannot be combined with PD_SANITIZE_THREAD")
  endif()
  if(NOT PD_SANITIZE)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# The ThreadSanitizer tree: instrumented throughout, so that every access is seen.
if(PD_SANITIZE_THREAD)
  if(PD_SANITIZE)
    message(FATAL_ERROR "PD_SANITIZE_THREAD cannot be combined with PD_SANITIZE")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# pd_precompile_headers(<target> <headers...>): the heaviest headers nearly every unit of a large
# library includes (wxWidgets' window classes, the record and its model), parsed once per library in
# place of once per unit; the list is a cache of the build, the units still include what they use.
# Chosen where the summed compile time of the library fell measurably in CI; a library whose
# units share little keeps plain includes, as a header forced on a unit that does not need it costs
# that unit its parse.
option(PD_PRECOMPILE_HEADERS "Precompile the common headers of the large libraries" ON)
function(pd_precompile_headers target)
  if(PD_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
