# Helpers shared by every area's CMakeLists.

# Every test runs on a private session bus of its own (dbus-run-session starts it and ends it,
# by its process id, when the test ends): programs and libraries the tests start never
# autolaunch a bus of their own that would outlive them, and the user's bus is not touched.
if(BUILD_TESTING)
  find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
endif()

# zelvora_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <s>])
# A Qt Test executable registered with CTest. Widget tests run offscreen; every test gets
# a workstation folder of its own (ZELVORA_HOME) so nothing of the user's is touched.
function(zelvora_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${DBUS_RUN_SESSION} -- $<TARGET_FILE:${T_NAME}>)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  set(home ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
  file(MAKE_DIRECTORY ${home})
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELVORA_HOME=${home};LANG=C.UTF-8")
endfunction()

# zelvora_warnings(<target>): the warning level every target of ours builds with.
function(zelvora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)

endfunction()

# zelvora_assert_links_without(<target> <forbidden>): stops the configure step when linking
# <target> brings <forbidden>: its link interface followed through every target in it,
# private dependencies of static libraries included. Deferred to the end of the top-level
# CMakeLists, when every target is defined.
function(zelvora_assert_links_without target forbidden)
  # The arguments of a deferred call are read when it runs: the values are written in here.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\"
    CALL zelvora_check_links_without \"${target}\" \"${forbidden}\")")
endfunction()

function(zelvora_check_links_without target forbidden)
  set(pending ${target})
  set(seen "")
  set("via_${target}" "${target}")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL forbidden)
      message(FATAL_ERROR "${target} must not link ${forbidden}; it does through: ${via_${current}}")
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(libs ${aliased})
    else()
      get_target_property(libs ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    if(NOT libs)
      continue()
    endif()
    foreach(lib IN LISTS libs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib MATCHES "\\$<" OR lib IN_LIST seen)
        continue()
      endif()
      if(NOT DEFINED "via_${lib}")
        set("via_${lib}" "${via_${current}} -> ${lib}")
      endif()
      list(APPEND pending ${lib})
    endforeach()
  endwhile()
endfunction()
