#pragma once
// Qt's own texts in the program's one language, Russian, whatever the
// system's language: the print dialog and the dialogs it opens, the context
// menus of the text fields, the buttons of message boxes, the names of
// actions that screen readers read.
#include <QStringList>

class QCoreApplication;

// Where Qt's Russian translation (qtbase_ru.qm) is looked for, in this order:
// the copy built into the program (Windows and the browser carry one), then
// the system's Qt translations (on Debian, qt6-translations-l10n).
QStringList QtTextFolders();

// Installs Qt's Russian translation from the first of the folders that holds
// it, before any window is made. Returns false and leaves Qt's English texts
// when none does: the program runs all the same.
bool InstallQtTexts(QCoreApplication &app, const QStringList &folders = QtTextFolders());
