# Build speed: precompiled headers shared by every target, unity batches, and a faster
# linker. Nothing here changes what is compiled or checked, only how often the same
# headers are parsed and how long linking takes.
#
# Call build_speed_apply() once, at the end of the top-level CMakeLists.txt: it walks
# every library and executable defined so far, so a new target needs no edit here.
# Targets that link GoogleTest get the test header set, all others the library set.
# scripts/lint configures a tree of its own with both off, so clang-tidy sees each
# source file on its own with its own includes.
#
# Switches (cache variables, all ON by default):
#   GAME_PCH    precompiled headers (CMAKE_DISABLE_PRECOMPILE_HEADERS turns them off too)
#   GAME_UNITY  unity batches of GAME_UNITY_BATCH sources per library
#   GAME_LLD    link with lld when the compiler accepts -fuse-ld=lld
#   GAME_CCACHE compile through ccache when it is installed

option(GAME_PCH "Share precompiled headers across targets" ON)
option(GAME_UNITY "Compile sources in unity batches" ON)
set(GAME_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
option(GAME_LLD "Link with lld" ON)
option(GAME_CCACHE "Compile through ccache when it is installed" ON)

# ccache serves a compile it has seen before. The precompiled header is only usable by
# it with these sloppiness settings (it then hashes the header's sources instead).
# The browser build also hashes paths under the source folder relative to it, so that a
# fresh clone elsewhere (as CI makes) is served what another clone compiled; the desktop
# builds keep absolute paths (in assertion messages and debug information).
set(BUILD_SPEED_LAUNCHER)
if(GAME_CCACHE)
  find_program(GAME_CCACHE_PROGRAM ccache)
  if(GAME_CCACHE_PROGRAM)
    set(BUILD_SPEED_LAUNCHER
        ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime")
    if(EMSCRIPTEN)
      list(APPEND BUILD_SPEED_LAUNCHER "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}")
    endif()
    list(APPEND BUILD_SPEED_LAUNCHER ${GAME_CCACHE_PROGRAM})
  endif()
endif()

# Heavy headers that change only with a Debian package update. Project headers stay out:
# editing one must not rebuild every translation unit. Box2D stays out too: its imported
# target defines B2_SHARED, and a header compiled with a macro that a target lacks is
# not used there (the engine's lower layers do not link Box2D).
set(BUILD_SPEED_LIBRARY_HEADERS
    <algorithm> <array> <charconv> <cmath> <cstdint> <cstdio> <cstdlib> <filesystem>
    <fstream> <functional> <map> <memory> <optional> <span> <sstream> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>
    <nlohmann/json.hpp>)
set(BUILD_SPEED_TEST_HEADERS ${BUILD_SPEED_LIBRARY_HEADERS} <gtest/gtest.h>)

if(GAME_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld GAME_HAVE_LLD)
  if(GAME_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Collects the libraries and executables of DIR and every directory below it.
function(build_speed_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    build_speed_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# One host target per header set compiles the precompiled header once; every other
# target reuses it. All targets of a tree share one set of compile flags, which is what
# a shared precompiled header needs.
function(build_speed_pch_host name)
  set(source ${CMAKE_BINARY_DIR}/build_speed/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Hosts the shared precompiled header.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF
                                           CXX_COMPILER_LAUNCHER "${BUILD_SPEED_LAUNCHER}")
endfunction()

function(build_speed_apply)
  build_speed_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(use_pch OFF)
  if(GAME_PCH AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(use_pch ON)
    build_speed_pch_host(build_speed_pch_library nlohmann_json::nlohmann_json)
    target_precompile_headers(build_speed_pch_library PRIVATE ${BUILD_SPEED_LIBRARY_HEADERS})
    build_speed_pch_host(build_speed_pch_test nlohmann_json::nlohmann_json GTest::gtest)
    target_precompile_headers(build_speed_pch_test PRIVATE ${BUILD_SPEED_TEST_HEADERS})
  endif()
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    set(is_test OFF)
    if("GTest::gtest" IN_LIST links OR "GTest::gtest_main" IN_LIST links)
      set(is_test ON)
    endif()
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${BUILD_SPEED_LAUNCHER}")
    if(use_pch)
      if(is_test)
        target_precompile_headers(${target} REUSE_FROM build_speed_pch_test)
      else()
        target_precompile_headers(${target} REUSE_FROM build_speed_pch_library)
      endif()
    endif()
    # Only the libraries are batched: they hold nearly all the game's sources. Test files
    # each keep their own small helpers in anonymous namespaces, often under the same
    # names, and a program of a few files gains nothing (a benchmark batched with the
    # allocation counter also draws false new/delete warnings from GCC).
    if(GAME_UNITY AND type STREQUAL "STATIC_LIBRARY")
      # scripts/lint runs clang-tidy on these batch files; the marker tells its
      # suspicious-include check that including a source here is intended.
      set_target_properties(
        ${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_BATCH}
                             UNITY_BUILD_CODE_BEFORE_INCLUDE
                             "// NOLINTNEXTLINE(bugprone-suspicious-include)")
    endif()
  endforeach()
endfunction()
