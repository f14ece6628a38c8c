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
#                  [PRIVATE_BUS] [X11_SCREEN <WxH> RENDERERS software|OpenGL...] [NO_TEST])
# One Qt Test executable registered with CTest. PRIVATE_BUS runs it on a session bus of its own, for
# tests that own well-known names there which other tests running at the same time would reach.
# X11_SCREEN runs it in a real X11 window: on an X server of its own (Xvfb, a screen of that size),
# the xcb platform and each given Qt Quick renderer in turn (OpenGL through Mesa's software rasterizer).
# NO_TEST builds the executable only, for a folder that registers its runs itself.
# Gives each test run a settings folder of its own: the settings store and the interface language
# live there, and runs that go side by side must not read each other's choices.
function(kelvane_own_settings)
  foreach(_test ${ARGN})
    set_property(TEST ${_test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "XDG_CONFIG_HOME=set:${CMAKE_BINARY_DIR}/test-settings/${_test}")
  endforeach()
endfunction()

function(kelvane_add_test name)
  cmake_parse_arguments(ARG "PRIVATE_BUS;NO_TEST" "TIMEOUT;X11_SCREEN" "SOURCES;LIBS;LABELS;RENDERERS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    KELVANE_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    KELVANE_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(ARG_NO_TEST)
    return()
  endif()
  if(ARG_X11_SCREEN)
    # The first renderer's run takes the test's name, each further one the name with its renderer.
    foreach(_renderer ${ARG_RENDERERS})
      if(_runs)
        string(TOLOWER ${name}_${_renderer} _run)
      else()
        set(_run ${name})
      endif()
      add_test(NAME ${_run} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/x11-test.sh ${ARG_X11_SCREEN}
                                    $<TARGET_FILE:${name}>)
      # Full stacks for the leak check: the font, texture and GLib caches of a real window are
      # suppressed by library, which a fast (shortened) stack does not show.
      set(_asan "detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:fast_unwind_on_malloc=0")
      if(_renderer STREQUAL "software")
        set(_backend "QT_QUICK_BACKEND=software")
      else()
        # Empty counts as unset: Qt Quick then takes OpenGL.
        set(_backend "QT_QUICK_BACKEND=;QSG_RHI_BACKEND=opengl;LIBGL_ALWAYS_SOFTWARE=1")
        # ASan's full unwinder deadlocks against the frames that the rasterizer's code generator
        # registers, and short stacks cannot name the driver's leaks: no leak check with OpenGL.
        set(_asan "detect_leaks=0:abort_on_error=0:detect_stack_use_after_return=0")
      endif()
      set_tests_properties(${_run} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=xcb;${_backend};KELVANE_EXPECTED_RENDERER=${_renderer};ASAN_OPTIONS=${_asan}")
      list(APPEND _runs ${_run})
    endforeach()
  elseif(ARG_PRIVATE_BUS)
    add_test(NAME ${name} COMMAND dbus-run-session -- $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(NOT _runs)
    set(_runs ${name})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${_runs} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  kelvane_own_settings(${_runs})
  if(ARG_LABELS)
    set_tests_properties(${_runs} PROPERTIES LABELS "${ARG_LABELS}")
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
