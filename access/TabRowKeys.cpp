#include "access/TabRowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The tab `step` tabs on from the current one that is shown and enabled,
// round the end when `round`; -1 where there is none (the current tab
// itself is never the answer).
int NextShownTab(const QTabBar *bar, int step, bool round)
{
    const int count = bar->count();
    int index = bar->currentIndex();
    for (int pass = 1; pass < count; ++pass) {
        index += step;
        if (index < 0 || index >= count) {
            if (!round)
                return -1;
            index = (index + count) % count;
        }
        if (bar->isTabVisible(index) && bar->isTabEnabled(index))
            return index;
    }
    return -1;
}

// Heard before the tab row or the tab widget takes the key.
class TabRowKeys : public QObject
{
    Q_OBJECT

public:
    explicit TabRowKeys(QCoreApplication *app) : QObject(app) { app->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (auto *bar = qobject_cast<QTabBar *>(watched)) {
            // Qt's own test: Left or Right, whatever the modifiers.
            if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)
                return false;
            const bool back = key->key() == (bar->isRightToLeft() ? Qt::Key_Right : Qt::Key_Left);
            const int index = NextShownTab(bar, back ? -1 : 1, false);
            if (index >= 0)
                bar->setCurrentIndex(index);
            event->accept();
            return true;
        }
        auto *pages = qobject_cast<QTabWidget *>(watched);
        if (!pages || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || !(key->modifiers() & Qt::ControlModifier) || pages->count() < 2)
            return false;
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        QTabBar *bar = pages->tabBar();
        const int index = NextShownTab(bar, back ? -1 : 1, true);
        if (index >= 0)
            pages->setCurrentIndex(index);
        if (!QApplication::focusWidget())
            bar->setFocus();
        event->accept();
        return true;
    }
};

} // namespace

void PassHiddenTabsByKeys(QCoreApplication *app)
{
    if (!app->findChild<TabRowKeys *>(QString(), Qt::FindDirectChildrenOnly))
        new TabRowKeys(app);
}

#include "TabRowKeys.moc"
