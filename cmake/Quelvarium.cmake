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
  if(NOT name MATCHES "_ui$")
    set_property(GLOBAL APPEND PROPERTY QUELVARIUM_RULES_LIBRARIES quelvarium_${name})
  endif()
endfunction()

# Every library it links, directly or through others, PRIVATE links included.
function(quelvarium_link_closure target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link AND NOT link MATCHES "NOTFOUND$" AND NOT link MATCHES "^\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The rules libraries stay free of widgets: configuring fails when one reaches them, however indirectly.
function(quelvarium_check_rules_libraries)
  get_property(rules GLOBAL PROPERTY QUELVARIUM_RULES_LIBRARIES)
  foreach(library IN LISTS rules)
    quelvarium_link_closure(${library} closure)
    foreach(forbidden Qt6::Widgets Qt6::PrintSupport Qt6::MultimediaWidgets)
      if(forbidden IN_LIST closure)
        message(FATAL_ERROR "${library} holds rules and must not reach ${forbidden}: link it from a _ui library")
      endif()
    endforeach()
  endforeach()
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
  # The real platform loads the device module when a test prints or plays.
  add_dependencies(${name} quelvarium_devices)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    # QtTest's own watchdog (300 s a function) follows the test's time limit, or a slow sanitizer run
    # of a data-driven test ends at 300 s although CTest would wait longer.
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUELVARIUM_SOURCE_DIR=${PROJECT_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=${QUELVARIUM_TEST_TIMEOUT}000"
    TIMEOUT ${QUELVARIUM_TEST_TIMEOUT})
endfunction()
