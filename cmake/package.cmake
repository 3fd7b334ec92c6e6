# The installed game: PREFIX/bin/platformer and platformer-savetool (a package puts its
# programs beside everyone else's, so they carry the game's name), the assets in
# PREFIX/share/platformer, where the game looks for them from its own place, a desktop
# entry, the icon in the hicolor theme's sizes and a manual page. CPack turns the same
# rules into a Debian package; its runtime dependencies come from dpkg-shlibdeps, plus
# the font the game draws its text with. The icon's PNG sizes are rendered from its SVG
# (librsvg2-bin): for s in 32 48 64 128 256; do rsvg-convert -w $s -h $s
# packaging/icons/platformer.svg -o packaging/icons/platformer-$s.png; done
include(GNUInstallDirs)

install(PROGRAMS $<TARGET_FILE:game> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME platformer)
install(PROGRAMS $<TARGET_FILE:savetool> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME platformer-savetool)
# Renamed programs are not stripped by `cmake --install --strip` or CPack as targets are;
# strip them here when asked (the package carries no debug info and no build paths).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program platformer platformer-savetool)
      execute_process(COMMAND \"${CMAKE_STRIP}\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/platformer)
install(FILES packaging/platformer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/icons/platformer.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 32 48 64 128 256)
  install(FILES packaging/icons/platformer-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME platformer.png)
endforeach()
configure_file(packaging/platformer.6.in platformer.6 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/platformer.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME platformer)
set(CPACK_PACKAGE_VENDOR "The platformer team")
set(CPACK_PACKAGE_CONTACT "The platformer team <team@platformer.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D side-view action platformer for touch screens")
set(CPACK_PACKAGE_DESCRIPTION "Run, jump, slide down walls, dash and shoot through snack \
stages, colosseum waves and boss fights; collect currencies, level up, and spend them \
in the shop. Plays with a touch screen, the keyboard or a gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
