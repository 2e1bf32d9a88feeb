# Installation on Linux: the program, its desktop entry, AppStream metadata,
# icons, manual page, changelog and copyright in the standard places; cpack
# builds a .deb from it that lintian accepts.
include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the metainfo and the icons.
set(QUBRA_APP_ID org.qubra.qubrasein)
set(QUBRA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/qubrasein)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS qubrasein RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, or cmake --install --strip) also drops the
# compiler's ident strings, as Debian's own strip step does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/qubrasein\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES dist/${QUBRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${QUBRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUBRA_APP_ID}.svg)
foreach(side 16 24 32 48 64 128 256)
  install(FILES resources/icon${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME ${QUBRA_APP_ID}.png)
endforeach()

# The manual page and the changelog go compressed, without a name or time
# stamp in the gzip header, so that the same sources give the same package.
find_program(QUBRA_GZIP gzip REQUIRED)
set(QUBRA_GZIPPED)
foreach(doc qubrasein.1 qubrasein.ru.1 changelog)
  set(out ${CMAKE_BINARY_DIR}/dist/${doc}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND ${QUBRA_GZIP} -9n < ${CMAKE_SOURCE_DIR}/dist/${doc} > ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/${doc}
    COMMENT "Compressing ${doc}" VERBATIM)
  list(APPEND QUBRA_GZIPPED ${out})
endforeach()
add_custom_target(qubra_dist_docs ALL DEPENDS ${QUBRA_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/dist/qubrasein.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The Russian page, where man finds it under a Russian locale.
install(FILES ${CMAKE_BINARY_DIR}/dist/qubrasein.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1
        RENAME qubrasein.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz dist/copyright DESTINATION ${QUBRA_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
A calculator for structural engineers who design load-bearing walls of
autoclaved aerated concrete blocks of the QUBRA range. The engineer picks a
block product, types the wall geometry and the design loads, and reads each
check as value, sign and limit. The limit-state checks, in the manner of
EN 1996-1-1, are:
 * vertical load-bearing capacity of a solid single-leaf wall: the
   slenderness limit and the resistance at the top, middle and bottom
   sections, reduced for load eccentricity and slenderness;
 * a wall under a concentrated load, and optionally a loaded wall corner
   with its tensile stress and the tie force to anchor;
 * a beam support node: the bearing stress under the beam end against the
   design strength and, optionally, the local strength.

A plain-text report of the project data, the inputs and the chosen results
can be shown and printed. The user interface is in Russian; the program
keeps no files.]=])
set(CPACK_PACKAGE_CONTACT "QUBRA wall calculator developers <qubrasein@qubra.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and menus read their Russian texts from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
