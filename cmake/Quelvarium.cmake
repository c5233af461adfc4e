set(QUELVARIUM_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# quelvarium_add_library(NAME SOURCES... [PUBLIC ...] [PRIVATE ...])
#   One library per subsystem folder: a rules library, a NAME_ui library beside it for the folder's own
#   windows (ui/, which only the shell opens), and where other folders' windows build on its widgets, a
#   NAME_controls library for those (controls/).
#   PUBLIC holds what the library's headers include, PRIVATE what only its sources do. A library's include
#   root, include/NAME in the build tree, holds links to its own headers and to nothing else: a library sees
#   the headers it lists and those of what it links. A rules library lists no ui/, qt/ or controls/ header,
#   so those stay out of its view, and an include against the grain fails to build.
#   A library without _ui or _controls is a rules library: its sources are checked as it builds (QuelvariumRulesIncludes.cmake).
function(quelvarium_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(quelvarium_${name} STATIC ${ARG_SOURCES})
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}/src"
    OUTPUT_VARIABLE folder)
  set(root "${PROJECT_BINARY_DIR}/include/${name}")
  # Earlier builds linked the whole folder here: remove the link itself (never what it points to), and
  # links left by headers that are no longer listed.
  if(IS_SYMLINK "${root}/${folder}")
    file(REMOVE "${root}/${folder}")
  endif()
  file(REMOVE_RECURSE "${root}")
  set(sources "")
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE path)
    list(APPEND sources "${path}")
    if(path MATCHES "\\.h$")
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE relative)
      set(link "${root}/${folder}/${relative}")
      cmake_path(GET link PARENT_PATH link_folder)
      file(MAKE_DIRECTORY "${link_folder}")
      file(CREATE_LINK "${path}" "${link}" SYMBOLIC)
    endif()
  endforeach()
  file(MAKE_DIRECTORY "${root}")
  target_include_directories(quelvarium_${name} PUBLIC "${root}")
  target_link_libraries(quelvarium_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} quelvarium_warnings)
  if(NOT name MATCHES "_(ui|controls)$")
    set_property(GLOBAL APPEND PROPERTY QUELVARIUM_RULES_LIBRARIES quelvarium_${name})
    quelvarium_check_rules_includes(quelvarium_${name} "${sources}")
  endif()
endfunction()

# A rules library's sources name no widget header (QtWidgets, QtPrintSupport, QtMultimediaWidgets, by module
# path or by bare class name) and reach no header of their folder that the library does not list (a ui/
# header by a path relative to the source). Checked before the library builds and again whenever one of its
# sources changes; headers only included elsewhere are checked too.
function(quelvarium_check_rules_includes target sources)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.rules-includes")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.rules-sources.cmake")
  # Where the widget modules' headers are, to know their bare class headers by name.
  set(qt_dirs "")
  foreach(module Qt6::Widgets Qt6::PrintSupport Qt6::MultimediaWidgets)
    get_target_property(dirs ${module} INTERFACE_INCLUDE_DIRECTORIES)
    string(GENEX_STRIP "${dirs}" dirs)
    list(APPEND qt_dirs ${dirs})
  endforeach()
  list(REMOVE_DUPLICATES qt_dirs)
  # Written only when it changes, so a configure alone does not run the check again.
  file(WRITE "${list_file}.in" "set(sources \"${sources}\")\nset(qt_include_dirs \"${qt_dirs}\")\n")
  configure_file("${list_file}.in" "${list_file}" COPYONLY)
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -DLIBRARY=${target} "-DSOURCES=${list_file}" "-DSTAMP=${stamp}"
            -P "${QUELVARIUM_CMAKE_DIR}/QuelvariumRulesIncludes.cmake"
    DEPENDS ${sources} "${list_file}" "${QUELVARIUM_CMAKE_DIR}/QuelvariumRulesIncludes.cmake"
    COMMENT "Checking that ${target} includes no widgets" VERBATIM)
  add_custom_target(${target}_rules_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_rules_includes)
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
        message(FATAL_ERROR "${library} holds rules and must not reach ${forbidden}: link it from a _ui or _controls library")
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
