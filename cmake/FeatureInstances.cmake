# pd_add_feature_instances(<target> <name> <header> <guard> <macro> <units>)
#
# Adds to <target> <units> sources, <name>_<i>.cpp in the build tree, written from the settings
# record's feature list (core/record/features.def): each defines <guard>, includes <header> and
# expands `<macro>(, Dt<Name>)` for every <units>th feature, which the header defines as the explicit
# instantiations of a feature's templates (with `extern` for its first argument, as every other
# includer sees them). A template that every feature instantiates is then compiled once, in units
# that build side by side, and not again in each unit that reaches every feature; a feature that
# is missing fails the link.
function(pd_add_feature_instances target name header guard macro units)
  set(list ${PROJECT_SOURCE_DIR}/core/record/features.def)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} rows REGEX "^PD_FEATURE\\(")
  set(row 0)
  foreach(line IN LISTS rows)
    string(REGEX REPLACE "^PD_FEATURE\\(([A-Za-z0-9_]+),.*$" "\\1" feature "${line}")
    math(EXPR unit "${row} % ${units}")
    string(APPEND body_${unit} "${macro}(, Dt${feature})\n")
    math(EXPR row "${row} + 1")
  endforeach()
  math(EXPR last "${units} - 1")
  foreach(unit RANGE ${last})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_${unit}.cpp)
    set(content "// Written by the build from core/record/features.def (cmake/FeatureInstances.cmake).\n")
    string(APPEND content "#define ${guard}\n#include \"${header}\"\n\n${body_${unit}}")
    # Rewritten only when it changes, so that a new configure does not rebuild it.
    set(old "")
    if(EXISTS ${source})
      file(READ ${source} old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE ${source} "${content}")
    endif()
    target_sources(${target} PRIVATE ${source})
  endforeach()
endfunction()
