# Installation on Windows: the program beside the Qt libraries, plugins and
# MinGW runtime it needs (the layout a Windows Qt program expects: DLLs next to
# the .exe, plugins in their kind's subfolder); cpack builds an NSIS installer.
# No deployment tool exists for a Linux host, so the files are named here.

# The program's icon and version, built into the .exe; the Start-menu entry and
# the uninstaller entry take the icon from there. The icon is assembled from the
# artwork's bitmaps at build time.
find_program(QUBRA_MAGICK NAMES convert magick REQUIRED)
set(QUBRA_ICO ${CMAKE_BINARY_DIR}/qubrasein.ico)
set(QUBRA_ICON_BITMAPS)
foreach(side 16 24 32 48 64 256)
  list(APPEND QUBRA_ICON_BITMAPS ${CMAKE_SOURCE_DIR}/resources/icon${side}.png)
endforeach()
add_custom_command(OUTPUT ${QUBRA_ICO}
  COMMAND ${QUBRA_MAGICK} ${QUBRA_ICON_BITMAPS} ${QUBRA_ICO}
  DEPENDS ${QUBRA_ICON_BITMAPS}
  VERBATIM)
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/qubrasein.rc.in ${CMAKE_BINARY_DIR}/qubrasein.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/qubrasein.rc PROPERTIES OBJECT_DEPENDS ${QUBRA_ICO})
target_sources(qubrasein PRIVATE ${CMAKE_BINARY_DIR}/qubrasein.rc)

install(TARGETS qubrasein RUNTIME DESTINATION .)

# Qt: the libraries the program links and the plugins it loads at run time.
install(FILES
  $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  $<TARGET_FILE:Qt6::PrintSupport>
  DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# The artwork is PNG and BMP, which Qt Gui reads itself: no image plugins.

# The MinGW-w64 runtime that the program and Qt were built against.
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE _qubra_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_qubra_dll}" OR NOT EXISTS "${_qubra_dll}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  install(FILES ${_qubra_dll} DESTINATION .)
endforeach()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_VENDOR "QUBRA")
set(CPACK_PACKAGE_FILE_NAME qubrasein-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY QUBRAsein)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY QUBRAsein)
# Start menu: a folder with the program (its icon from the .exe) and the uninstaller.
set(CPACK_PACKAGE_EXECUTABLES qubrasein "QUBRA стена")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "QUBRA стена")
set(CPACK_NSIS_DISPLAY_NAME "QUBRA стена")
set(CPACK_NSIS_INSTALLED_ICON_NAME qubrasein.exe)
set(CPACK_NSIS_MUI_ICON ${QUBRA_ICO})
set(CPACK_NSIS_MUI_UNIICON ${QUBRA_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The names above are Russian: the installer must be a Unicode one.
set(CPACK_NSIS_DEFINES "Unicode true")
