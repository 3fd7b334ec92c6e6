# The browser build's targets, after the shared ones: the static library targets of
# SDL2 and SDL2_ttf under the names the desktop build links, and the data folder's
# script as a link dependency of the game.
foreach(lib SDL2 SDL2_ttf)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/storage.js)
