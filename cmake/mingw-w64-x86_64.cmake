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

# What this toolchain builds (the program and its tests) is hardened as a
# Debian build of a Linux program is:
# - ASLR with 64-bit addresses, and DEP: the linker's --dynamicbase,
#   --high-entropy-va and --nxcompat (Debian's binutils set them by default;
#   named so that no other linker leaves them out);
# - a stack protector, -fstack-protector-strong: its guard and check come from
#   GCC's libssp (libssp-0.dll, shipped beside the program), as this MinGW-w64
#   runtime has none of its own;
# - _FORTIFY_SOURCE=2: MinGW-w64's headers then check the sizes of buffers the
#   compiler knows that the string and stdio functions write, through libssp's
#   checked functions (in optimised builds only, as with glibc).
# Qt for Windows is built with QUBRA_WIN_HARDENING=OFF and its own flags.
if(NOT DEFINED QUBRA_WIN_HARDENING)
  set(QUBRA_WIN_HARDENING ON)
endif()
if(QUBRA_WIN_HARDENING)
  set(CMAKE_C_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
  set(CMAKE_CXX_FLAGS_INIT "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
  foreach(_kind EXE SHARED MODULE)
    set(CMAKE_${_kind}_LINKER_FLAGS_INIT "-fstack-protector-strong -Wl,--dynamicbase,--high-entropy-va,--nxcompat")
  endforeach()
endif()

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
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUBRA_WIN_QT QUBRA_WIN_HARDENING QT_HOST_PATH QT_HOST_PATH_CMAKE_DIR)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(QUBRA_WIN_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${QUBRA_WIN_QT}")
  list(APPEND CMAKE_PREFIX_PATH "${QUBRA_WIN_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
