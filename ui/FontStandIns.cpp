#include "ui/FontStandIns.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>
#include <qpa/qplatformfontdatabase.h>

#include <utility>

namespace {

// A widget given a font that names a stood-in design font asks for the
// stand-in by its own name instead. Qt keeps one font engine, with its glyph
// cache, per family name asked for: the forms' Arial and MS Sans Serif of one
// size would otherwise be two engines of the same face, each loading its own
// glyphs. Seen before the widget itself sees the change, so that it lays its
// text out once, in the stand-in.
class AskForStandIn : public QObject
{
public:
    AskForStandIn(QString standIn, QStringList stoodIn, QObject *parent)
        : QObject(parent), standIn_(std::move(standIn)), stoodIn_(std::move(stoodIn))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FontChange || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->testAttribute(Qt::WA_SetFont))
            return false;
        QFont font = widget->font();
        const QStringList families = font.families();
        if (families.size() != 1 || !stoodIn_.contains(families.first(), Qt::CaseInsensitive))
            return false;
        font.setFamilies({standIn_});
        widget->setFont(font);
        return true; // the widget has seen the change to the stand-in
    }

private:
    const QString standIn_;
    const QStringList stoodIn_;
};

} // namespace

void UseFontStandIns()
{
    const QString standIn = QStringLiteral("Liberation Sans");
    const QStringList installed = QFontDatabase::families();
    const bool standInInstalled = installed.contains(standIn, Qt::CaseInsensitive);
    QStringList stoodIn;
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")}) {
        if (installed.contains(family, Qt::CaseInsensitive))
            continue;
        if (standInInstalled) {
            QPlatformFontDatabase::registerAliasToFontFamily(standIn, family);
            stoodIn.append(family);
        }
        QFont::insertSubstitution(family, standIn);
    }
    if (!stoodIn.isEmpty() && qApp)
        qApp->installEventFilter(new AskForStandIn(standIn, stoodIn, qApp));
}
