# The browser build's targets, after the shared ones: the static library targets of
# SDL2 and SDL2_ttf under the names the desktop build links, the game's link options,
# and a check of the standard library stand-ins in web/compat.
foreach(lib SDL2 SDL2_ttf)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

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
