# The libraries a program may open the first time it calls them instead of linking them
# (platform/on_demand_libraries.def): the printing library, OpenSSL's libcrypto and libssl, and
# net-snmp. Each has a seam target, pd_library_<name>, that the code calling it links: in each
# program it becomes the library's forwarders (platform/library_forwarders.h), which open it on
# first use and carry its package note, or, where the program links the library anyway
# (pd_link_libraries_normally) or the build asks for it (PD_LIBRARIES_ON_DEMAND=OFF), the library
# itself with a unit that says it is there. The forwarders are worth it only where the library's
# private memory and start time are (README): libsecret and the DNS-SD libraries cost a GTK process
# about 24 kB of private memory each, and are linked as usual.
option(PD_LIBRARIES_ON_DEMAND
  "Open the printing, TLS, cryptography and SNMP libraries when first used (OFF: link them, for a packager who prefers it)" ON)
if(PD_BUILD_TESTS AND NOT PD_LIBRARIES_ON_DEMAND)
  message(FATAL_ERROR "The tests cover the libraries opened on first use: build them with PD_LIBRARIES_ON_DEMAND=ON")
endif()

find_package(OpenSSL 3 REQUIRED)
find_package(Cups REQUIRED)
find_library(PD_NETSNMP_LIBRARY netsnmp REQUIRED)

# The soname of the library file found (its DT_SONAME), which is what a program linked with it
# would name, and so the file name the forwarders open.
function(pd_read_soname variable library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE headers RESULT_VARIABLE result ERROR_QUIET)
  string(REGEX MATCH "SONAME +([^ \t\r\n]+)" line "${headers}")
  if(NOT result EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "cannot read the soname of ${library} with ${CMAKE_OBJDUMP}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
pd_read_soname(PD_SONAME_Printing "${CUPS_LIBRARIES}")
pd_read_soname(PD_SONAME_Cryptography "${OPENSSL_CRYPTO_LIBRARY}")
pd_read_soname(PD_SONAME_Tls "${OPENSSL_SSL_LIBRARY}")
pd_read_soname(PD_SONAME_Snmp "${PD_NETSNMP_LIBRARY}")
set(PD_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${PD_GENERATED_INCLUDE_DIR}/platform/library_sonames.h CONTENT
"// Written by the build (cmake/OnDemandLibraries.cmake): the sonames of the libraries it found.
#pragma once
#define PD_SONAME_Printing \"@PD_SONAME_Printing@\"
#define PD_SONAME_Cryptography \"@PD_SONAME_Cryptography@\"
#define PD_SONAME_Tls \"@PD_SONAME_Tls@\"
#define PD_SONAME_Snmp \"@PD_SONAME_Snmp@\"
" @ONLY)

# $<LINK_LIBRARY:PD_AS_NEEDED,<library>...>: a library a program names (DT_NEEDED) only where its
# own code calls it, for code that some programs link without calling (the DNS-SD resolver beside
# the printer lookup in the filter).
set(CMAKE_LINK_LIBRARY_USING_PD_AS_NEEDED "LINKER:--push-state,--as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_PD_AS_NEEDED_SUPPORTED TRUE)

# pd_link_libraries_normally(<program> <name>...): the program links these libraries anyway (the
# printing library, say, through the code that calls it directly), so that its seams become the
# libraries themselves: forwarders there would only stand between the library and its own calls.
function(pd_link_libraries_normally target)
  set_property(TARGET ${target} APPEND PROPERTY PD_LINKED_LIBRARIES ${ARGN})
endfunction()

# pd_library_on_demand(<id> <name> FORWARDERS <source> LIBRARY <link item> [INCLUDES <dir>...]):
# the seam pd_library_<name> of the row <id> of platform/on_demand_libraries.def, its forwarders
# pd_library_<name>_on_demand and its linked form pd_library_<name>_linked.
function(pd_library_on_demand id name)
  cmake_parse_arguments(arg "" "FORWARDERS" "LIBRARY;INCLUDES" ${ARGN})
  add_library(pd_library_${name}_on_demand STATIC ${arg_FORWARDERS})
  target_include_directories(pd_library_${name}_on_demand SYSTEM PRIVATE ${arg_INCLUDES})
  target_link_libraries(pd_library_${name}_on_demand PRIVATE pd_platform_library_on_demand pd_build_flags)

  add_library(pd_library_${name}_linked STATIC ${PROJECT_SOURCE_DIR}/platform/library_linked.cpp)
  target_compile_definitions(pd_library_${name}_linked PRIVATE PD_LIBRARY_ID=${id})
  target_link_libraries(pd_library_${name}_linked PUBLIC ${arg_LIBRARY} PRIVATE pd_platform_library_on_demand
    pd_build_flags)

  add_library(pd_library_${name} INTERFACE)
  target_include_directories(pd_library_${name} SYSTEM INTERFACE ${arg_INCLUDES})
  # Decided for the program being linked: its PD_LINKED_LIBRARIES, or the whole build's setting.
  set(linked "$<OR:$<NOT:$<BOOL:${PD_LIBRARIES_ON_DEMAND}>>,$<IN_LIST:${name},$<TARGET_PROPERTY:PD_LINKED_LIBRARIES>>>")
  target_link_libraries(pd_library_${name} INTERFACE pd_platform_library_on_demand
    "$<IF:${linked},pd_library_${name}_linked,pd_library_${name}_on_demand>")
endfunction()
