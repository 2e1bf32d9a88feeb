#include "web/WindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class Handover : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
            return false;
        if (event->type() == QEvent::Show) {
            shown_.removeAll(widget);
            shown_ << widget;
        } else if (event->type() == QEvent::Hide) {
            shown_.removeAll(widget);
            // To the window it stood over (a warning's, the about box's), as
            // a window manager does; once the closing has run its course.
            QPointer<QWidget> under = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
            QTimer::singleShot(0, this, [this, under] { HandOver(under); });
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> shown_; // the windows on the page, in the order shown

    void HandOver(QWidget *under)
    {
        if (QApplication::activeWindow())
            return;
        if (under && under->isVisible()) {
            under->activateWindow();
            return;
        }
        for (auto it = shown_.crbegin(); it != shown_.crend(); ++it) {
            QWidget *window = *it;
            if (window && window->isVisible()) {
                window->activateWindow();
                return;
            }
        }
    }
};

} // namespace

void WindowActivation::Install(QObject *application)
{
    application->installEventFilter(new Handover(application));
}
