# The browser build: Debian's emscripten, the libraries scripts/web built (passed as
# GAME_WEB_LIBRARIES), and the flags only this build needs. The desktop build never
# reads this file.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

get_filename_component(GAME_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
get_filename_component(GAME_SOURCE_DIR "${GAME_WEB_DIR}/.." ABSOLUTE)
# try_compile's projects (find_package(Threads) makes one) read this file again: they
# are handed the libraries' place too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAME_WEB_LIBRARIES)
if(NOT GAME_WEB_LIBRARIES)
  message(FATAL_ERROR "set GAME_WEB_LIBRARIES to the prefix scripts/web built the libraries in")
endif()
# Ahead of emscripten's own sysroot, whose SDL2 stands for its download-only port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${GAME_WEB_LIBRARIES}")
list(APPEND CMAKE_PREFIX_PATH "${GAME_WEB_LIBRARIES}")

# What the toolchain's standard library lacks (web/compat; its <coroutine> stands on the
# experimental one, which the compiler warns about), and exceptions, which the game's
# content errors need and emscripten turns off by default.
set(CMAKE_CXX_FLAGS_INIT
    "-fexceptions -isystem ${GAME_WEB_DIR}/compat -include ${GAME_WEB_DIR}/compat/web_compat.h \
     -Wno-deprecated-experimental-coroutine")

# The game's own link options (the page's data folder, the packed assets) are in
# web/targets.cmake. Here: what every program needs, and SDL's sound, which calls two of
# emscripten's JavaScript helpers (autoResumeAudioContext starts the sound at the
# player's first touch).
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sALLOW_MEMORY_GROWTH=1 \
     -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']")
