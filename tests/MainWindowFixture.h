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
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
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

    TArvutused *calc() const { return w->Arvutused; }

    TMainQUBRAseinForm *w = nullptr;
    QStringList warnings;
};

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
