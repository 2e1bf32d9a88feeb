#pragma once
// A fresh set of the program's windows for one test: the main window shown and
// active (without the about box), warnings recorded instead of shown, and
// helpers that reach controls by their object names and type like a user.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "calc/QubrasArvut.h"
#include "dialogs/About.h"
#include "dialogs/KoondjLisa.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui/Signs.h"
#include "ui/Warning.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest>

#include <memory>

class MainWindowFixture
{
public:
    // `screen`: the screen the window is shown on (the primary one if none).
    explicit MainWindowFixture(QScreen *screen = nullptr)
    {
        TMainQUBRAseinForm::AboutOnFirstShow = false;
        CreateForms();
        w = MainQUBRAseinForm;
        if (screen) {
            w->setScreen(screen);
            w->move(screen->geometry().topLeft() + QPoint(40, 40));
        }
        Warning::SetRecorder([this](const QString &text) { warnings << text; });
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("main window did not become active");
    }

    ~MainWindowFixture()
    {
        Warning::SetRecorder({});
        delete w;
        MainQUBRAseinForm = nullptr;
        AboutBox = nullptr;
        KoondjLisaForm = nullptr;
        AndmedForm = nullptr;
        TulemusedValikForm = nullptr;
        TMainQUBRAseinForm::AboutOnFirstShow = true;
    }

    template <class T> T *get(const QString &name) const
    {
        T *p = w->findChild<T *>(name);
        if (!p)
            qFatal("no control %s", qPrintable(name));
        return p;
    }
    QLineEdit *edit(const QString &name) const { return get<QLineEdit>(name); }
    QLabel *label(const QString &name) const { return get<QLabel>(name); }
    QWidget *widget(const QString &name) const { return get<QWidget>(name); }
    QAction *action(const QString &name) const { return get<QAction>(name); }
    QTabWidget *pages() const { return get<QTabWidget>(QStringLiteral("ArvutPageControl")); }
    QWidget *page(const QString &name) const { return get<QWidget>(name); }
    QCheckBox *reportCheck(const QString &name) const
    {
        QCheckBox *box = TulemusedValikForm->findChild<QCheckBox *>(name);
        if (!box)
            qFatal("no report check box %s", qPrintable(name));
        return box;
    }
    bool reportTabVisible() const
    {
        return pages()->isTabVisible(pages()->indexOf(page(QStringLiteral("TulemusedNt"))));
    }

    // Brings the calculation page that holds the control to the front.
    void bringForward(QWidget *control)
    {
        for (QWidget *p = control; p; p = p->parentWidget())
            if (pages()->indexOf(p) >= 0) {
                pages()->setCurrentWidget(p);
                return;
            }
    }

    // One keystroke per character; letters outside ASCII come as text keys.
    static void keys(QWidget *target, const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(target, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Types keys at the end of the field's text, one keystroke at a time.
    void type(QLineEdit *e, const QString &text)
    {
        bringForward(e);
        e->setFocus();
        e->end(false);
        MainWindowFixture::keys(e, text);
    }
    // Selects the whole text and types over it.
    void retype(QLineEdit *e, const QString &text)
    {
        bringForward(e);
        e->setFocus();
        e->selectAll();
        MainWindowFixture::keys(e, text);
    }
    // Empties the field the way a user does: select all, Backspace.
    void clear(QLineEdit *e)
    {
        bringForward(e);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
    }

    // Picks a product in the product box as the drop-down list does.
    void selectProduct(const QString &name)
    {
        auto *box = get<QComboBox>(QStringLiteral("TKComboBox"));
        const int index = box->findText(name);
        if (index < 0)
            qFatal("no product %s", qPrintable(name));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    void pressButton(const QString &name)
    {
        QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton);
    }

    // What the wheel's notches come from: a mouse wheel, or a touchpad's
    // two-finger stroke (a scroll that begins, moves and ends, in pixels).
    enum class Scroller { Wheel, Touchpad };

    // Turns the wheel by `notches` (up positive, as Qt counts them), or
    // strokes the touchpad as far, with the pointer at `at` of `over`. The
    // window system tells it as it tells a mouse's: to the window under the
    // pointer, which Qt gives to the widget there and, while none takes it,
    // to its parents. False, and nothing told, where the pointer would not
    // be over the control (another lies over it there).
    bool scroll(QWidget *over, QPoint at, int notches, Scroller by = Scroller::Wheel)
    {
        QWidget *pointed = over->window()->childAt(over->mapTo(over->window(), at));
        if (pointed != over && !over->isAncestorOf(pointed))
            return false;
        QWindow *window = over->window()->windowHandle();
        const QPointF local = QHighDpi::toNativeLocalPosition(QPointF(over->mapTo(over->window(), at)), window);
        const QPointF global = QHighDpi::toNativeGlobalPosition(QPointF(over->mapToGlobal(at)), window);
        const QPoint notch(0, notches < 0 ? -QWheelEvent::DefaultDeltasPerStep : QWheelEvent::DefaultDeltasPerStep);
        if (by == Scroller::Wheel) {
            for (int i = 0; i < qAbs(notches); ++i)
                QWindowSystemInterface::handleWheelEvent(window, local, global, QPoint(), notch);
        } else {
            const QPointingDevice *pad = touchpad();
            const auto tell = [&](QPoint pixels, QPoint angle, Qt::ScrollPhase phase) {
                QWindowSystemInterface::handleWheelEvent(window, ++time_, pad, local, global, pixels, angle,
                                                         Qt::NoModifier, phase);
            };
            tell(QPoint(), QPoint(), Qt::ScrollBegin);
            for (int i = 0; i < qAbs(notches); ++i)
                tell(notch / 3, notch, Qt::ScrollUpdate);
            tell(QPoint(), QPoint(), Qt::ScrollEnd);
        }
        QWindowSystemInterface::flushWindowSystemEvents();
        return true;
    }

    TArvutused *calc() const { return w->Arvutused; }

    TMainQUBRAseinForm *w = nullptr;
    QStringList warnings;

private:
    const QPointingDevice *touchpad()
    {
        if (!touchpad_) {
            using C = QInputDevice::Capability;
            touchpad_ = std::make_unique<QPointingDevice>(QStringLiteral("touchpad"), 4711,
                                                          QInputDevice::DeviceType::TouchPad,
                                                          QPointingDevice::PointerType::Finger,
                                                          C::Position | C::Scroll | C::PixelScroll, 2, 0);
            QWindowSystemInterface::registerInputDevice(touchpad_.get());
        }
        return touchpad_.get();
    }

    std::unique_ptr<QPointingDevice> touchpad_;
    ulong time_ = 0;
};

Q_DECLARE_METATYPE(MainWindowFixture::Scroller)

// The result sets of the tabs, each by its controls.
inline const QStringList &ResultSet(int set)
{
    static const QList<QStringList> sets = {
        {"LambdahGroupBox"},
        {"ArvSGroupBox", "KTingGroupBox1", "VertKVGroupBox"},
        {"SigmaCGroupBox", "KTingGroupBox2", "SigmaAdmGroupBox"},
        {"SigmaTmaxGroupBox", "KTingGroupBox3", "ftuGroupBox", "NtLabel1"},
        {"SigmaMaxGroupBox1", "KTingGroupBox4", "fdGroupBox1"},
        {"SigmaMaxGroupBox2", "KTingGroupBox5", "fdGroupBox2"},
    };
    return sets.at(set);
}

enum ResultSetBit {
    Kandev1 = 1, Kandev2 = 2, Koondj1 = 4, Koondj2 = 8, Toes1 = 16, Toes2 = 32, AllSets = 63
};

// Bit mask of the sets whose controls are all hidden (their own flag); a set
// partly hidden is reported. The tie force line of the corner set is left
// out: the corner display may hide it on its own.
inline int HiddenSets(const MainWindowFixture &f)
{
    int mask = 0;
    for (int s = 0; s < 6; ++s) {
        int hidden = 0;
        int count = 0;
        for (const QString &name : ResultSet(s)) {
            if (name == QLatin1String("NtLabel1"))
                continue;
            ++count;
            hidden += f.widget(name)->isHidden() ? 1 : 0;
        }
        if (hidden == count)
            mask |= 1 << s;
        else if (hidden != 0)
            qWarning("result set %d partly hidden", s);
    }
    return mask;
}

// What the user has set and where they are: the product and thickness, the
// page, the options ticked and chosen, the results withdrawn, the control
// with the focus. One line each, to compare before and after.
inline QStringList InputState(const MainWindowFixture &f)
{
    QStringList state;
    for (const char *box : {"TKComboBox", "tComboBox"})
        state << QStringLiteral("%1 %2").arg(box, f.get<QComboBox>(box)->currentText());
    state << QStringLiteral("page %1").arg(f.pages()->currentWidget()->objectName());
    for (QAbstractButton *option : f.w->findChildren<QAbstractButton *>())
        if (option->isCheckable())
            state << QStringLiteral("%1 %2").arg(option->objectName(), option->isChecked() ? "on" : "off");
    state << QStringLiteral("hidden results %1").arg(HiddenSets(f));
    state << QStringLiteral("report %1").arg(f.action(QStringLiteral("KuvaTulemused"))->isEnabled() ? "on" : "off");
    QWidget *focus = QApplication::focusWidget();
    state << QStringLiteral("focus %1").arg(focus ? focus->objectName() : QStringLiteral("none"));
    return state;
}

// Closes the next modal dialog once it is up and remembers which one it was.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen << modal;
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer_.start();
    }
    QList<QWidget *> seen;

private:
    QTimer timer_;
};

inline void InitTestLocale(bool comma)
{
    QLocale::setDefault(comma ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
}
