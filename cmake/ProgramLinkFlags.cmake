# Link flags of the settings dialog's programs, apart from the warning and sanitizer flags.
#
# A position-independent program carries one dynamic relocation of 24 bytes for each pointer in its
# constant tables (feature definitions, text table, class information, virtual tables): the
# settings dialog has about 83000 of them, two megabytes that the loader reads, and keeps resident,
# at every start. Packed relative relocations (DT_RELR) hold the same in a few kilobytes. The
# loader of glibc 2.36 and later reads them; a linker that cannot write them (lld before 15, GNU ld
# before 2.38) leaves the program as it was.

include(CheckCXXSourceCompiles)

set(CMAKE_REQUIRED_LINK_OPTIONS "-Wl,-z,pack-relative-relocs")
# The clang trees link with lld (cmake/BuildFlags.cmake).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND PD_LLD_PATH)
  list(APPEND CMAKE_REQUIRED_LINK_OPTIONS "-fuse-ld=lld")
endif()
set(CMAKE_REQUIRED_QUIET ON)
# lld before 15 only warns about a -z value it does not know.
check_cxx_source_compiles("int main() { return 0; }" PD_LINKER_PACKS_RELATIVE_RELOCS
  FAIL_REGEX "unknown -z value" "unrecognized" "unsupported")
unset(CMAKE_REQUIRED_LINK_OPTIONS)
unset(CMAKE_REQUIRED_QUIET)

# The program keeps its relative relocations packed where the tree's linker can (not for a target
# that picks another linker of its own).
function(pd_pack_relative_relocations target)
  if(PD_LINKER_PACKS_RELATIVE_RELOCS)
    target_link_options(${target} PRIVATE "-Wl,-z,pack-relative-relocs")
  endif()
endfunction()
