# Installation on Windows: the program beside the Qt libraries it needs;
# cpack builds an installer from it.
install(TARGETS qubrasein RUNTIME DESTINATION .)
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME qubrasein)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
