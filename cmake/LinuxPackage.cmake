# Installation on Linux: the program, its desktop entry and its icon in the
# standard places; cpack builds a .deb from it.
include(GNUInstallDirs)
install(TARGETS qubrasein RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES dist/qubrasein.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME qubrasein.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qubrasein)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Load-bearing capacity calculator for aerated concrete block walls")
set(CPACK_PACKAGE_CONTACT "QUBRA wall calculator developers <qubrasein@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
