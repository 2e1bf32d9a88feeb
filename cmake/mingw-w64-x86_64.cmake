# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads
# variant, which C++ threads in Qt need).
#
# For the program, name the Qt for Windows with -DQUBRA_WIN_QT=<prefix> (or the
# environment variable of the same name); Qt's tools (moc, uic, rcc) come from
# the host's Qt of the same version under QT_HOST_PATH (default /usr).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)

if(NOT QUBRA_WIN_QT AND DEFINED ENV{QUBRA_WIN_QT})
  set(QUBRA_WIN_QT "$ENV{QUBRA_WIN_QT}")
endif()
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
endif()
# Debian keeps the host Qt's CMake packages in the multiarch library folder.
if(NOT QT_HOST_PATH_CMAKE_DIR)
  file(GLOB _hostinfo "${QT_HOST_PATH}/lib/cmake/Qt6HostInfo" "${QT_HOST_PATH}/lib/*/cmake/Qt6HostInfo")
  if(_hostinfo)
    list(GET _hostinfo 0 _hostinfo)
    get_filename_component(QT_HOST_PATH_CMAKE_DIR "${_hostinfo}" DIRECTORY)
  endif()
endif()
# try_compile projects see these too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUBRA_WIN_QT QT_HOST_PATH QT_HOST_PATH_CMAKE_DIR)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(QUBRA_WIN_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${QUBRA_WIN_QT}")
  list(APPEND CMAKE_PREFIX_PATH "${QUBRA_WIN_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
