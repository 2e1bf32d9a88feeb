/*
 * Goes through the folders in order and stops at the first translation that both loads and
 * installs.
 */
#include "ui/QtTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const char *const QtTextFile = "qtbase_ru.qm";
}

QStringList QtTextFolders()
{
    return {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool InstallQtTexts(QCoreApplication &app, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(QtTextFile);
        // Only this exact file: QTranslator would otherwise fall back to
        // shorter names (qtbase.qm) of another language.
        if (!QFileInfo::exists(path))
            continue;
        // Owned by the application, since Qt keeps only the pointer and the translator must
        // outlive this call.
        auto *translator = new QTranslator(&app);
        if (translator->load(path) && QCoreApplication::installTranslator(translator))
            return true;
        // A file that fails to load does not end the search; the next folder is still tried.
        delete translator;
    }
    return false;
}
