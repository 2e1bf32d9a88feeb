# The program for WebAssembly (scripts/web.sh), included by the top-level list
# when building with emscripten; packaging and the desktop's tools stay out.

# What the program does differently in a browser.
target_sources(qubra PRIVATE ${CMAKE_SOURCE_DIR}/web/WebPlatform.cpp ${CMAKE_SOURCE_DIR}/web/WebPlatform.h)

# A browser offers the page no system fonts: Liberation Sans, Arial's metric
# twin that stands in on Linux, goes into the resources (the forms use its
# regular and bold faces only).
set(QUBRA_WEB_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH "Where LiberationSans-*.ttf are")
qt_add_resources(qubra_resources web_fonts
  PREFIX /fonts
  BASE ${QUBRA_WEB_FONT_DIR}
  FILES ${QUBRA_WEB_FONT_DIR}/LiberationSans-Regular.ttf ${QUBRA_WEB_FONT_DIR}/LiberationSans-Bold.ttf)

# Size before speed: wasm-opt shrinks the whole program at the link.
target_link_options(qubrasein PRIVATE -Oz)

# The page: its own shell around Qt's loader, with the program's icon.
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/icon.svg ${CMAKE_BINARY_DIR}/icon.svg COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/icon128.png ${CMAKE_BINARY_DIR}/icon128.png COPYONLY)

# The number and model test tables, run in the browser by web/browser-test.js.
# Linked without the program's size pass, which only takes time here.
foreach(name tst_numtext tst_comproc tst_arvutused)
  qt_add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/${name}.cpp)
  target_link_libraries(${name} PRIVATE qubra qubra_resources Qt6::Test)
  target_link_options(${name} PRIVATE -O0)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/web/tests.html ${CMAKE_BINARY_DIR}/tests.html COPYONLY)
