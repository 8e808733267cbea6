# pd_add_test(<name> SOURCES <files...> LIBS <targets...> [OWN_PROCESS <Suite.Case>...])
# One GoogleTest executable. With PD_TEST_PER_CASE each test case becomes its own CTest test (one
# process each: handy with ctest -R while working on a few cases); without it the executable is one
# CTest test, which spares a sanitizer start-up per case and keeps the full run short. Cases named
# under OWN_PROCESS depend on something decided once per process and always run alone.
option(PD_TEST_PER_CASE "Run every GoogleTest case as its own CTest test" ON)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
include(GoogleTest)

function(pd_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;OWN_PROCESS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(PD_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizer_defaults.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads pd_build_flags)
  if(PD_TEST_PER_CASE)
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120)
  else()
    if(ARG_OWN_PROCESS)
      list(JOIN ARG_OWN_PROCESS ":" alone)
      add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${alone})
      foreach(case IN LISTS ARG_OWN_PROCESS)
        add_test(NAME ${name}.${case} COMMAND ${name} --gtest_filter=${case})
        set_tests_properties(${name}.${case} PROPERTIES TIMEOUT 120)
      endforeach()
    else()
      add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endif()
endfunction()
