# Qt's own texts in Russian (ui/QtTexts): on Linux the program reads the
# system's Qt translations (the package depends on them); Windows and the
# browser carry the translation inside the program. Debian's qtbase_ru.qm
# belongs to the same Qt version as every build here, so it serves them all.
if(NOT (WIN32 OR EMSCRIPTEN))
  return()
endif()
set(QUBRA_QT_TEXTS /usr/share/qt6/translations/qtbase_ru.qm CACHE FILEPATH
    "Qt's Russian translation (Debian's qt6-translations-l10n)")
if(NOT EXISTS ${QUBRA_QT_TEXTS})
  message(FATAL_ERROR "No ${QUBRA_QT_TEXTS}: install qt6-translations-l10n")
endif()
set(qt_texts ${QUBRA_QT_TEXTS})

if(EMSCRIPTEN)
  # The browser build keeps only the texts it can show, to keep the download
  # small: the context menus of the fields and of the report box and its
  # scroll bar, key names in those menus, message box and dialog buttons, the
  # layout direction, and the names of tabs, combo boxes and actions that
  # screen readers read. It has no print, file or other dialogs of Qt's.
  set(QUBRA_WEB_QT_TEXT_CONTEXTS
    QLineEdit QWidgetTextControl QUnicodeControlCharacterMenu QScrollBar QShortcut
    QPlatformTheme QDialogButtonBox QMessageBox QDialog QGuiApplication QApplication QWidget
    QAccessibleActionInterface QComboBox QTabBar CloseButton)
  find_program(QUBRA_LCONVERT lconvert HINTS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  find_program(QUBRA_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(texts_dir ${CMAKE_BINARY_DIR}/qt-texts)
  add_custom_command(OUTPUT ${texts_dir}/qtbase_ru.qm
    COMMAND ${CMAKE_COMMAND} -E make_directory ${texts_dir}
    COMMAND ${QUBRA_LCONVERT} -i ${QUBRA_QT_TEXTS} -o ${texts_dir}/whole.ts
    COMMAND ${QUBRA_PYTHON} ${CMAKE_SOURCE_DIR}/web/qt/cut-qt-texts.py ${texts_dir}/whole.ts ${texts_dir}/cut.ts
            ${QUBRA_WEB_QT_TEXT_CONTEXTS}
    COMMAND ${QUBRA_LCONVERT} -i ${texts_dir}/cut.ts -o ${texts_dir}/qtbase_ru.qm
    DEPENDS ${QUBRA_QT_TEXTS} ${CMAKE_SOURCE_DIR}/web/qt/cut-qt-texts.py
    COMMENT "Cutting Qt's Russian texts to those the browser build shows"
    VERBATIM)
  set(qt_texts ${texts_dir}/qtbase_ru.qm)
endif()

set_source_files_properties(${qt_texts} PROPERTIES QT_RESOURCE_ALIAS qtbase_ru.qm)
qt_add_resources(qubra_resources qt_texts PREFIX /translations FILES ${qt_texts})
