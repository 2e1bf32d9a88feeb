#include "ui/WheelScrolls.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QtWidgets/qtwidgetsglobal.h>
#if QT_CONFIG(spinbox)
#include <QAbstractSpinBox>
#endif

namespace {

// Whether a notch over `control` goes on to what lies around it. A box whose
// value a notch changes (an entry, a number) keeps it while it has the
// focus; a scroll bar only moves its view and keeps every notch. A tab row
// passes every one on: the focus comes to it along the Enter chain without
// the user choosing it, and Qt would step a notch onto a hidden tab (the
// report's) and show its page.
bool PassesOn(const QObject *control)
{
    if (qobject_cast<const QTabBar *>(control))
        return true;
    bool changed = qobject_cast<const QComboBox *>(control)
        || (qobject_cast<const QAbstractSlider *>(control) && !qobject_cast<const QScrollBar *>(control));
#if QT_CONFIG(spinbox) // (the browser's Qt has no spin boxes)
    changed = changed || qobject_cast<const QAbstractSpinBox *>(control);
#endif
    return changed && !static_cast<const QWidget *>(control)->hasFocus();
}

class WheelScrolls : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish: {
            // Qt gives a control of the wheel's focus policy (combo and spin
            // boxes) the focus before a notch over it reaches it, and the
            // notch then changes it: such a control takes the focus from a
            // click and Tab only.
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            break;
        }
        case QEvent::Wheel:
            if (PassesOn(watched)) {
                // Not taken: Qt hands a notch from the window system on to
                // the parent, and so on up to what scrolls.
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void InstallWheelScrolls(QApplication &app)
{
    app.installEventFilter(new WheelScrolls(&app));
}
