# The one place that decides warning and sanitizer flags.
#
# Our own targets link `pd_build_flags`, so warnings (and -Werror in the CI build) apply to our
# code only. Sanitizers are added globally, because an instrumented program must be instrumented
# throughout to give exact reports.

add_library(pd_build_flags INTERFACE)
target_compile_options(pd_build_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)
if(PD_WERROR)
  target_compile_options(pd_build_flags INTERFACE -Werror)
endif()

if(PD_SANITIZE)
  set(PD_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${PD_SANITIZER_FLAGS})
  add_link_options(${PD_SANITIZER_FLAGS})
endif()
