#include "web/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// A window of the page: neither a pop-up (a menu, a list) nor a tool tip.
bool IsPageWindow(const QWidget *widget)
{
    return widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip;
}

// A window of its own that Escape closes: not the main window, not a dialog.
bool ClosesOnEscape(const QWidget *window)
{
    return window->windowType() == Qt::Window && !qobject_cast<const QDialog *>(window)
           && !qobject_cast<const QMainWindow *>(window);
}

class Handover : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::KeyPress)
            return Key(widget, static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::Polish) {
            KeepFromActivating(widget);
            return false;
        }
        if (!IsPageWindow(widget))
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

    // Qt 6.4's QWidget::show() asks the platform for the state a window is
    // shown in for every widget, a window's controls too, and the browser's
    // platform answers full screen: show() of a control then ends in
    // activateWindow() of its window. A window shows its controls so as it
    // first shows (those never shown or hidden by the program), which makes
    // a window meant to be shown without taking the keyboard (the
    // special-case window) take it. Its controls count as shown by the
    // program before it first shows, and are shown with it as such, without
    // show(). (The other windows take the keyboard as they show, as before.)
    static void KeepFromActivating(QWidget *widget)
    {
        if (!widget->isWindow() && widget->window()->testAttribute(Qt::WA_ShowWithoutActivating)
            && !widget->testAttribute(Qt::WA_WState_Hidden) && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->setAttribute(Qt::WA_WState_ExplicitShowHide);
    }

    // Heard at each widget the key goes through, the focus widget first.
    bool Key(QWidget *at, QKeyEvent *key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_F6 && (modifiers & ~Qt::ShiftModifier) == Qt::AltModifier) {
            if (!key->isAutoRepeat())
                Step(!(modifiers & Qt::ShiftModifier));
            key->accept();
            return true;
        }
        // Once no control of the window has taken it.
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && ClosesOnEscape(at)) {
            at->close();
            key->accept();
            return true;
        }
        return false;
    }

    // The keyboard to the next window on the page (or the one before).
    void Step(bool forward)
    {
        if (QApplication::activeModalWidget())
            return;
        QList<QWidget *> windows;
        for (const QPointer<QWidget> &window : std::as_const(shown_))
            if (window && window->isVisible() && window->isEnabled())
                windows << window;
        const int count = int(windows.size());
        if (count < 2)
            return;
        const int at = int(windows.indexOf(QApplication::activeWindow()));
        QWidget *next = windows[at < 0 ? 0 : ((at + (forward ? 1 : -1)) % count + count) % count];
        next->activateWindow();
        // Made active, a window is raised; one that stays on top stays above it.
        for (QWidget *window : std::as_const(windows))
            if (window != next && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                window->raise();
    }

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

QString WindowActivation::KeysOfWindow()
{
    return QStringLiteral("Alt+F6 переходит между этим окном и главным, Escape закрывает это окно.");
}
