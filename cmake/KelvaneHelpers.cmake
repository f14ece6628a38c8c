# Shared build helpers.

# kelvane_layer_library(<target> <alias> DIRS <dirs...> LIBS <libs...>)
# A library made of every source below <dirs> (static, or shared with KELVANE_SHARED_LAYERS); new
# files are picked up on the next build.
# A layer that has no sources yet is an interface library, so that the layers above still link.
function(kelvane_layer_library target alias)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(_sources)
  foreach(_dir ${ARG_DIRS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
    list(APPEND _sources ${_found})
  endforeach()
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  if(_sources)
    add_library(${target} ${KELVANE_LAYER_KIND})
    foreach(_dir ${ARG_DIRS})
      file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
      target_sources(${target} PRIVATE ${_found})
    endforeach()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
  add_library(${alias} ALIAS ${target})
endfunction()

# kelvane_add_test(<name> SOURCES <files...> LIBS <libs...> [LABELS <labels...>] [TIMEOUT <s>]
#                  [PRIVATE_BUS] [NO_TEST])
# One Qt Test executable registered with CTest. PRIVATE_BUS runs it on a session bus of its own, for
# tests that own well-known names there which other tests running at the same time would reach.
# NO_TEST builds the executable only, for a folder that registers its runs itself.
function(kelvane_add_test name)
  cmake_parse_arguments(ARG "PRIVATE_BUS;NO_TEST" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    KELVANE_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    KELVANE_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(ARG_NO_TEST)
    return()
  endif()
  if(ARG_PRIVATE_BUS)
    add_test(NAME ${name} COMMAND dbus-run-session -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt.
macro(kelvane_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()
