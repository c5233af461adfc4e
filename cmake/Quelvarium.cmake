# quelvarium_library(NAME SOURCES... [PUBLIC ...] [PRIVATE ...])
#   One library per subsystem folder (a rules library, and a NAME_ui library beside it for the windows).
#   PUBLIC holds what the library's headers include, PRIVATE what only its sources do. A library sees
#   its own folder and the folders of what it links, each through a directory of its own under
#   include/NAME in the build tree, and nothing else of src/: an include against the grain fails to build.
function(quelvarium_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(quelvarium_${name} STATIC ${ARG_SOURCES})
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/src"
    OUTPUT_VARIABLE folder)
  set(root "${PROJECT_BINARY_DIR}/include/${name}")
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY "${root}/${parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(quelvarium_${name} PUBLIC "${root}")
  target_link_libraries(quelvarium_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} quelvarium_warnings)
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
