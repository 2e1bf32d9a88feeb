#include "ui/FontStandIns.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

void UseFontStandIns()
{
    const QString standIn = QStringLiteral("Liberation Sans");
    const QStringList installed = QFontDatabase::families();
    const bool standInInstalled = installed.contains(standIn, Qt::CaseInsensitive);
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")}) {
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        if (standInInstalled)
            QPlatformFontDatabase::registerAliasToFontFamily(standIn, family);
        QFont::insertSubstitution(family, standIn);
    }
}
