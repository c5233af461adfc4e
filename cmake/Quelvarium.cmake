# quelvarium_library(NAME SOURCES... [LINKS ...])
#   One library per subsystem folder; the links make the dependency direction explicit,
#   so an include against the grain is a build error.
function(quelvarium_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(quelvarium_${name} STATIC ${ARG_SOURCES})
  target_include_directories(quelvarium_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(quelvarium_${name} PUBLIC ${ARG_LINKS} PRIVATE quelvarium_warnings)
endfunction()

# Unoptimised sanitizer builds run the heavier tests (the sample generator) several times slower.
if(QUELVARIUM_SANITIZE)
  set(QUELVARIUM_TEST_TIMEOUT 1500)
else()
  set(QUELVARIUM_TEST_TIMEOUT 300)
endif()

# quelvarium_test(NAME SOURCES... LINKS ...)
#   A QtTest executable registered with CTest, run on the offscreen platform.
function(quelvarium_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} quelvarium_test_support Qt6::Test quelvarium_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    # QtTest's own watchdog (300 s a function) follows the test's time limit, or a slow sanitizer run
    # of a data-driven test ends at 300 s although CTest would wait longer.
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUELVARIUM_SOURCE_DIR=${PROJECT_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=${QUELVARIUM_TEST_TIMEOUT}000"
    TIMEOUT ${QUELVARIUM_TEST_TIMEOUT})
endfunction()
