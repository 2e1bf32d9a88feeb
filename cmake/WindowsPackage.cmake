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

# The MinGW-w64 runtime that the program and Qt were built against; with the
# toolchain's hardening, GCC's libssp too (the stack protector's guard and the
# checked string functions).
set(_qubra_runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
if(QUBRA_WIN_HARDENING)
  list(APPEND _qubra_runtime libssp-0.dll)
endif()
foreach(dll ${_qubra_runtime})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE _qubra_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_qubra_dll}" OR NOT EXISTS "${_qubra_dll}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  install(FILES ${_qubra_dll} DESTINATION .)
endforeach()

# The portable archive adds a README in Russian for those who unpack it,
# written as Windows Notepad reads it: UTF-8 with a byte order mark, CRLF line
# ends. The archive alone takes it (WindowsPackageConfig.cmake).
set(CPACK_QUBRA_PORTABLE_EXTRA ${CMAKE_BINARY_DIR}/portable)
file(READ ${CMAKE_SOURCE_DIR}/dist/windows/README.txt _qubra_readme)
string(CONFIGURE "${_qubra_readme}" _qubra_readme @ONLY)
string(REPLACE "\n" "\r\n" _qubra_readme "${_qubra_readme}")
string(ASCII 239 187 191 _qubra_bom)
file(WRITE ${CPACK_QUBRA_PORTABLE_EXTRA}/README.txt "${_qubra_bom}${_qubra_readme}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/windows/README.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/WindowsPackageConfig.cmake)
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
# A 64-bit installer for the 64-bit program: its registry entries and paths
# are the native ones, it needs no 32-bit side of Windows (nor of Wine, for the
# checks), and it is a Unicode one, as the Russian names above need.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
