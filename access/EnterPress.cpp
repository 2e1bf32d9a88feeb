#include "access/EnterPress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Heard before the key reaches any widget: Qt's push buttons take Enter only
// inside a dialog and only as its default buttons, so a focused
// "РАССЧИТАТЬ" of the main window let it pass.
class EnterPress : public QObject
{
    Q_OBJECT

public:
    explicit EnterPress(QCoreApplication *app) : QObject(app) { app->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void PressFocusedButtonsOnEnter(QCoreApplication *app)
{
    if (!app->findChild<EnterPress *>(QString(), Qt::FindDirectChildrenOnly))
        new EnterPress(app);
}

#include "EnterPress.moc"
