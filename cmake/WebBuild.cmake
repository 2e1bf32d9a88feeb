# The program for WebAssembly (scripts/web.sh), included by the top-level list
# when building with emscripten; packaging and the desktop's tools stay out.

# What the program does differently in a browser is the floor qubra_web, at
# the bottom beside the model (CMakeLists.txt).

# A browser offers the page no system fonts. The program brings its own, each
# cut to the characters the program can show: Basic Latin and Latin-1 (every
# text, typed numbers and their signs, the project data), the Greek alphabet
# (λ, ρ, σ and what an engineer types), Russian and the other basic Cyrillic
# letters, the dashes, quotes and marks of general punctuation, the euro,
# numero, trade mark and minus signs. tests/tst_fontcover checks the cut fonts
# against the program's texts. Every outline, hint, kerning pair and name
# stays as it is, and so do the fonts' claims of the writing systems they
# cover, by which fonts are matched: the cut fonts draw as the whole ones.
# - Liberation Sans, Arial's metric twin that stands in on Linux, for the
#   forms (their regular and bold faces only).
# - Bitstream Vera Sans and DejaVu Sans, Qt's own default font and its
#   fallback for Cyrillic, for the window titles, the warnings and the tool
#   tips. Qt's platform plugin for the browser carries them whole, with DejaVu
#   Sans Mono, which the program never shows; Qt 6.4 has no switch for them,
#   so the link leaves out the object that holds them (the plugin's resource
#   object library) and the program brings the cut copies of Qt's own files.
set(QUBRA_WEB_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH "Where LiberationSans-*.ttf are")
set(QUBRA_WEB_QT_FONT_DIR "" CACHE PATH "Where Qt's own Vera.ttf and DejaVuSans.ttf are (qtbase/src/3rdparty/wasm)")
option(QUBRA_WEB_FONT_SUBSET "Cut the fonts to the characters the program can show" ON)
option(QUBRA_WEB_QT_FONTS "Link the fonts of Qt's browser platform plugin whole" OFF)
set(QUBRA_WEB_FONT_UNICODES
  "U+0020-007E,U+00A0-00FF,U+0391-03A9,U+03B1-03C9,U+0400-045F,U+0490-0491,U+2010-2027,U+2030,U+2039-203A,U+20AC,U+2116,U+2122,U+2212")
set(web_fonts ${QUBRA_WEB_FONT_DIR}/LiberationSans-Regular.ttf ${QUBRA_WEB_FONT_DIR}/LiberationSans-Bold.ttf)
if(NOT QUBRA_WEB_QT_FONTS)
  if(NOT EXISTS ${QUBRA_WEB_QT_FONT_DIR}/Vera.ttf OR NOT EXISTS ${QUBRA_WEB_QT_FONT_DIR}/DejaVuSans.ttf)
    message(FATAL_ERROR "QUBRA_WEB_QT_FONT_DIR must name the folder of Qt's Vera.ttf and DejaVuSans.ttf")
  endif()
  if(NOT TARGET Qt6::QWasmIntegrationPlugin_resources_1)
    message(FATAL_ERROR "Qt's browser platform plugin has no font resources to leave out")
  endif()
  set_property(TARGET Qt6::QWasmIntegrationPlugin_resources_1 PROPERTY IMPORTED_OBJECTS_RELEASE "")
  list(APPEND web_fonts ${QUBRA_WEB_QT_FONT_DIR}/Vera.ttf ${QUBRA_WEB_QT_FONT_DIR}/DejaVuSans.ttf)
  target_compile_definitions(qubra_web PRIVATE QUBRA_WEB_QT_FONTS_OWN)
endif()
if(QUBRA_WEB_FONT_SUBSET)
  find_program(QUBRA_PYFTSUBSET pyftsubset REQUIRED)
  set(web_font_dir ${CMAKE_BINARY_DIR}/fonts)
  set(cut_fonts)
  foreach(whole ${web_fonts})
    get_filename_component(name ${whole} NAME)
    add_custom_command(OUTPUT ${web_font_dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${web_font_dir}
      COMMAND ${QUBRA_PYFTSUBSET} ${whole} --unicodes=${QUBRA_WEB_FONT_UNICODES} --output-file=${web_font_dir}/${name}
              --layout-features=* --legacy-kern --hinting --notdef-outline
              --name-IDs=* --name-languages=* --name-legacy --no-prune-unicode-ranges
      DEPENDS ${whole}
      COMMENT "Cutting ${name} to the program's characters"
      VERBATIM)
    list(APPEND cut_fonts ${web_font_dir}/${name})
  endforeach()
  set(web_fonts ${cut_fonts})
endif()
foreach(font ${web_fonts})
  get_filename_component(name ${font} NAME)
  set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
qt_add_resources(qubra_resources web_fonts PREFIX /fonts FILES ${web_fonts})

# Size before speed: wasm-opt shrinks the whole program at the link.
target_link_options(qubrasein PRIVATE -Oz)
# The page hands the program its environment (web/page/index.html).
set_target_properties(qubrasein PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)

# The page around the program (web/page/, index.html and its companions) is put
# together with the program into dist/ by scripts/web.sh dist.

# The QtTest programs that can run in a browser (README, "In a browser"), and
# the check of the cut fonts, run in the browsers by the page test (tests/web/).
# Linked without the program's size pass, which only takes time here.
set(QUBRA_WEB_TESTS tst_numtext tst_comproc tst_arvutused tst_fields tst_koondj tst_toes tst_reach tst_robustness
  tst_language)
foreach(name ${QUBRA_WEB_TESTS})
  qt_add_executable(${name} ${CMAKE_SOURCE_DIR}/tests/${name}.cpp)
endforeach()
qt_add_executable(tst_fontcover ${CMAKE_SOURCE_DIR}/tests/tst_fontcover.cpp)
# The check of the fonts drives the windows as the tests do (tests/Controls.h).
target_include_directories(tst_fontcover PRIVATE ${CMAKE_SOURCE_DIR}/tests)
foreach(name ${QUBRA_WEB_TESTS} tst_fontcover)
  qubra_link_test(${name})
  target_link_options(${name} PRIVATE -O0)
  # The page of a test program hands it its environment (QUBRA_SEED, ...).
  set_target_properties(${name} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
endforeach()
# As on the desktop, the screen-reader suite switches Qt's accessibility on,
# and reads the one table of what each control says.
target_link_libraries(tst_reach PRIVATE Qt6::GuiPrivate)
qt_add_resources(tst_reach readings PREFIX / BASE ${CMAKE_SOURCE_DIR}/tests FILES ${CMAKE_SOURCE_DIR}/tests/readings.tsv)
configure_file(${CMAKE_SOURCE_DIR}/tests/web/tests.html ${CMAKE_BINARY_DIR}/tests.html COPYONLY)
# Their names, one a line, for the browser test.
list(JOIN QUBRA_WEB_TESTS "\n" web_test_names)
file(WRITE ${CMAKE_BINARY_DIR}/tests.txt "${web_test_names}\ntst_fontcover\n")

# The start-up benchmark's floor in the browser (bench/web.sh), built on
# demand only: the desktop floor's window and about box, started and linked as
# the program is, with its fonts, pictures, page fit and size pass.
qt_add_executable(qubra_floor ${CMAKE_SOURCE_DIR}/bench/floor_web.cpp ${CMAKE_SOURCE_DIR}/bench/Floor.cpp)
set_target_properties(qubra_floor PROPERTIES EXCLUDE_FROM_ALL ON)
target_link_libraries(qubra_floor PRIVATE qubra_web qubra_resources Qt6::Widgets)
target_link_options(qubra_floor PRIVATE -Oz)
set_target_properties(qubra_floor PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
