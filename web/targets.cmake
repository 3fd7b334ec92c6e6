# The browser build's targets, after the shared ones: SDL2, SDL2_ttf and libpng as
# scripts/web installs them in GAME_WEB_LIBRARIES, the game's link options, and a check
# of the standard library stand-ins in web/compat.
#
# The three libraries are declared here rather than found, as their files need not be
# there yet: scripts/web compiles the engine and the game's components, which use none
# of them, while it is still building them, and builds the rest once they are in.
set(web_lib ${GAME_WEB_LIBRARIES}/lib)
set(web_include ${GAME_WEB_LIBRARIES}/include)  # <SDL2/SDL.h>, <png.h>
add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION ${web_lib}/libSDL2.a
                                            INTERFACE_INCLUDE_DIRECTORIES ${web_include})
add_library(SDL2_ttf::SDL2_ttf STATIC IMPORTED)
set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES
  IMPORTED_LOCATION ${web_lib}/libSDL2_ttf.a INTERFACE_INCLUDE_DIRECTORIES ${web_include}
  INTERFACE_LINK_LIBRARIES "SDL2::SDL2;${web_lib}/libfreetype.a;${web_lib}/libz.a")
add_library(PNG::PNG STATIC IMPORTED)
set_target_properties(PNG::PNG PROPERTIES IMPORTED_LOCATION ${web_lib}/libpng16.a
                                          INTERFACE_INCLUDE_DIRECTORIES ${web_include}
                                          INTERFACE_LINK_LIBRARIES ${web_lib}/libz.a)

# The game is game.js (what web/index.html loads), game.wasm and game.data (the packed
# assets and font). It keeps the data folder in IndexedDB (web/storage.js), and lets the
# page read its state (web/page_state.cpp).
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/page_state.cpp)
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
target_link_options(game PRIVATE
  -lidbfs.js "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/storage.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${font}@${font}")
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/storage.js)

# Run under Node by scripts/web: fails on any difference from what the standard says.
add_executable(web_compat_test ${CMAKE_CURRENT_LIST_DIR}/compat_test.cpp)
