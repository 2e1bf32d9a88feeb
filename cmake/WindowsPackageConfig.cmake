# Read by cpack once for each package it builds (CPACK_GENERATOR is then that
# package's kind). The .zip is the portable copy: its files unpack straight
# into the folder the user picks (Windows' own "Extract all" makes one named
# after the archive), with the README beside the program.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-portable)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_INSTALLED_DIRECTORIES ${CPACK_QUBRA_PORTABLE_EXTRA} .)
endif()
