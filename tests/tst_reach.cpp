// Reach and read: the windows walked with Tab and Shift+Tab alone, the names a
// screen reader reads for inputs and results, and the contrast of every text
// on the default palette and on a dark one.
#include "Controls.h"
#include "MainWindowFixture.h"
#include "Readings.h"
#include "TestApplication.h"

#include "access/Announce.h"
#include "access/InputReading.h"
#include "access/ScreenReading.h"
#include "access/SymbolReading.h"
#include "ui/TextContrast.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QStackedWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QClipboard>
#include <QHash>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtPrintSupport/qtprintsupportglobal.h>

#if QT_CONFIG(printdialog) && !defined(Q_OS_WIN)
// Qt's own print dialog (Windows shows the system's).
#define QUBRA_QT_PRINT_DIALOG
#include "ui/PrinterChoice.h"
#include <QPrinter>
#include <QTemporaryDir>
#endif

#include <functional>

namespace {

// The focus widget by the name the stops are listed under: the tab row is
// the page control's.
QString FocusName(const MainWindowFixture &f)
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("<none>");
    if (w == f.pages()->tabBar())
        return QStringLiteral("ArvutPageControl");
    // A result takes the focus through the key over its label.
    if (w->parentWidget() && w->parentWidget()->focusProxy() == w)
        return w->parentWidget()->objectName();
    return w->objectName();
}

QAccessibleInterface *Accessible(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

QString AccessibleName(QObject *o) { return Accessible(o)->text(QAccessible::Name); }

// What the program tells screen readers, as the platform's bridge would get
// it: Qt's accessibility layer is switched on as a screen reader switches it
// on, and every event is kept here instead of going to the platform.
struct Heard
{
    QAccessible::Event type;
    QPointer<QObject> object;
    QString text; // a notification's name, a value change's text
};

QList<Heard> &HeardEvents()
{
    static QList<Heard> events;
    return events;
}

void Record(QAccessibleEvent *event)
{
    Heard heard{event->type(), event->object(), QString()};
    if (event->type() == QAccessible::ValueChanged)
        heard.text = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    else if (QAccessibleInterface *iface = event->accessibleInterface())
        if (iface->role() == QAccessible::Notification)
            heard.text = iface->text(QAccessible::Name);
    HeardEvents() << heard;
}

void ListenAsScreenReader()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(Record);
}

// The texts announced since the events were last cleared: on Windows value
// changes that carry a text (UI Automation notifications; `from` picks those
// of one control), elsewhere the notification object appearing.
QStringList Announced(const QObject *from = nullptr)
{
    QStringList texts;
    for (const Heard &h : HeardEvents()) {
#if defined(Q_OS_WIN)
        if (h.type == QAccessible::ValueChanged && !h.text.isEmpty() && (!from || h.object == from))
            texts << h.text;
#else
        Q_UNUSED(from);
        if (h.type == QAccessible::ObjectShow && !h.text.isEmpty())
            texts << h.text;
#endif
    }
    return texts;
}

// The top panels after the height (the thickness box is a display, disabled).
const QStringList Top{"LEdit", "rooEdit", "TKComboBox", "ArvutPageControl"};

// The first tab's results in reading order: the slenderness, then per section
// the moment, the eccentricity and the axial force check.
const QStringList KandevStops{"LhLabel6",   "Msd1Label1", "eLabel2",    "KTingLabel1", "MsdmLabel1",
                              "eLabel4",    "KTingLabel2", "Msd2Label1", "eLabel6",     "KTingLabel3"};

// The numeric fields and the two boxes of the main window.
const QStringList Inputs{
    "tComboBox", "hEdit",   "LEdit",   "rooEdit", "TKComboBox", "PvldEdit", "evlEdit", "PydEdit",
    "eyEdit",    "qtdEdit", "PdEdit",  "tkjEdit", "bkjEdit",    "altEdit",  "qndEdit", "tnkEdit",
    "akaEdit",   "qdEdit",  "a1Edit",  "LtEdit",  "btEdit",     "EtEdit",   "ItEdit",  "stEdit",
};

// Qt's own dark palette colours, as a dark desktop theme sets them.
QPalette DarkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(42, 42, 42), text(240, 240, 240), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(35, 35, 35));
    p.setColor(QPalette::Shadow, QColor(20, 20, 20));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

// The contrast of a text as drawn: its background is the colour most of the
// label's pixels have, its text the pixel that stands out from that most.
double RenderedContrast(const QImage &image, const QRect &rect, QColor *fg, QColor *bg)
{
    QHash<QRgb, int> counts;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    *bg = QColor::fromRgb(common);
    double best = 1.0;
    *fg = *bg;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = ContrastRatio(QColor::fromRgb(it.key()), *bg);
        if (c > best) {
            best = c;
            *fg = QColor::fromRgb(it.key());
        }
    }
    return best;
}

// Every label with text on screen in the window, its text against its
// background as drawn; the failures, one line each.
QStringList PoorContrast(QWidget *window)
{
    QStringList poor;
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect logical(label->mapTo(window, QPoint(0, 0)), label->size());
        const QRect device(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                           QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        QColor fg, bg;
        const double c = RenderedContrast(image, device, &fg, &bg);
        if (c < ReadableContrast)
            poor << QStringLiteral("%1 \"%2\": %3 on %4, %5 : 1")
                        .arg(label->objectName(), label->text(), fg.name(), bg.name())
                        .arg(c, 0, 'f', 2);
    }
    return poor;
}

#ifdef QUBRA_QT_PRINT_DIALOG
// Runs `open`, which opens a modal dialog, hands the dialog to `inspect` once
// it is active, and closes it again.
void InDialog(const std::function<void()> &open, const std::function<void(QDialog *)> &inspect)
{
    QTimer::singleShot(0, [inspect] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no dialog opened");
        // (A dialog counts as active for QTest while the window it stands
        // over is; its keys go to the window that is.)
        dialog->activateWindow();
        if (!QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
            qWarning("the dialog did not become active");
        inspect(dialog);
        dialog->reject();
    });
    open();
}
#endif

} // namespace

class TestReach : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    // Presses Tab (or Shift+Tab) once at the focus widget.
    void step(bool forward)
    {
        QWidget *at = QApplication::focusWidget();
        QVERIFY(at);
        QTest::keyClick(at, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    }

    // The first tab's report on its tab.
    void showReport()
    {
        f->pressButton("Button1");
        f->reportCheck("AVKYSKCheckBox")->setChecked(true);
        TulemusedValikForm->findChild<QPushButton *>("KuvaButton")->click();
    }

    // The stops met from hEdit on, until hEdit comes round again.
    QStringList walk(bool forward)
    {
        f->edit("hEdit")->setFocus(Qt::OtherFocusReason);
        QStringList met;
        for (int i = 0; i < 40; ++i) {
            step(forward);
            const QString name = FocusName(*f);
            if (name == QLatin1String("hEdit"))
                break;
            met << name;
        }
        return met;
    }

    // Steps before a calculation: "field=text" retypes the field, the name
    // of a check box or a radio button ticks it.
    void apply(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const int eq = int(step.indexOf(QLatin1Char('=')));
            if (eq < 0)
                f->get<QAbstractButton>(step)->setChecked(true);
            else
                f->retype(f->edit(step.left(eq)), step.mid(eq + 1));
        }
    }

    // The steps, then the button pressed on its page.
    void calculateAfter(const QStringList &steps, const QString &button)
    {
        apply(steps);
        f->bringForward(f->widget(button));
        f->pressButton(button);
    }

    // Every tab calculated, the corner and free-space options on.
    void calculateAll()
    {
        f->get<QCheckBox>("CheckBox2")->setChecked(true);
        f->get<QCheckBox>("CheckBox1")->setChecked(true);
        for (const char *button : {"Button1", "Button2", "Button3"}) {
            f->bringForward(f->widget(button));
            f->pressButton(button);
        }
    }

    // The steps of a scenario of the readings table (tests/Readings.h).
    void reach(const QString &scenario)
    {
        const auto calculate = [this](const char *page, const char *option, const char *button) {
            f->pages()->setCurrentWidget(f->page(page));
            if (option)
                f->get<QCheckBox>(option)->setChecked(true);
            f->pressButton(button);
        };
        if (scenario == QLatin1String("about")) {
            AboutBox->show();
        } else if (scenario == QLatin1String("kandev")) {
            calculate("KandevArvut", nullptr, "Button1");
        } else if (scenario == QLatin1String("koondj")) {
            calculate("KoondjArvut", "CheckBox2", "Button2");
        } else if (scenario == QLatin1String("toes")) {
            calculate("ToesArvut", "CheckBox1", "Button3");
        } else if (scenario == QLatin1String("kandev-limit")) {
            // λh = 6,75 m / 0,25 m = 27 exactly: the check holds at equality.
            calculateAfter({"hEdit=6750"}, "Button1");
        } else if (scenario == QLatin1String("corner-limit")) {
            // σt.max = 0,4 · 98,70 / 0,2 / (9,6 · 0,25² − 1,7 · 0,25 + 1) / 1000
            // = 0,168 = 0,8 · ftu exactly.
            f->pages()->setCurrentWidget(f->page("KoondjArvut"));
            calculateAfter({"CheckBox2", "tnkEdit=200", "akaEdit=1250", "qndEdit=98,70"}, "Button2");
        } else if (scenario == QLatin1String("koondj-review")) {
            // The bearing longer than the shortened wall: its length and then
            // its distance from the corner are marked for review.
            calculateAfter({"altEdit=800", "bkjEdit=2000", "LEdit=1000"}, "Button2");
        } else if (scenario == QLatin1String("toes-review")) {
            // The beam spacing longer than the shortened wall.
            calculateAfter({"CheckBox1", "RadioButton3", "LEdit=400"}, "Button3");
        } else if (scenario == QLatin1String("special")) {
            f->pages()->setCurrentWidget(f->page("KoondjArvut"));
            f->retype(f->edit("altEdit"), QStringLiteral("0"));
            f->pressButton("Button2");
        } else if (scenario == QLatin1String("results") || scenario == QLatin1String("report")) {
            calculateAll();
            TulemusedValikForm->show();
            if (scenario == QLatin1String("report")) {
                for (const char *box : {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"})
                    f->reportCheck(box)->setChecked(true);
                TulemusedValikForm->findChild<QPushButton *>("KuvaButton")->click();
            }
        } else if (scenario == QLatin1String("project")) {
            AndmedForm->show();
        } else {
            QFAIL(qPrintable(QStringLiteral("no steps for scenario %1").arg(scenario)));
        }
    }

private slots:
    void initTestCase() { ListenAsScreenReader(); }
    void init()
    {
        f = std::make_unique<MainWindowFixture>();
        HeardEvents().clear();
    }
    void cleanup()
    {
        f.reset();
        QApplication::setPalette(QPalette());
    }

    // -----------------------------------------------------------------------
    // Keyboard.

    void tabWalk_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");  // a check box to tick, if any
        QTest::addColumn<QString>("position"); // a beam position to choose, if any
        QTest::addColumn<QStringList>("stops");  // after hEdit, forward

        // The results on screen at start (the design's) follow the button. On
        // the beam support tab the modulus field's exit handler writes "1,4"
        // as "1,40" on the way, which withdraws the support results.
        QTest::newRow("vertical capacity")
            << "KandevArvut" << "" << ""
            << Top + QStringList{"PvldEdit", "evlEdit", "PydEdit", "eyEdit", "qtdEdit", "Button1"} + KandevStops;
        QTest::newRow("concentrated load")
            << "KoondjArvut" << "" << ""
            << Top + QStringList{"PdEdit", "tkjEdit", "bkjEdit", "altEdit", "CheckBox2", "Button2", "KTingLabel4"};
        QTest::newRow("concentrated load and corner")
            << "KoondjArvut" << "CheckBox2" << ""
            << Top + QStringList{"PdEdit", "tkjEdit", "bkjEdit", "altEdit", "CheckBox2", "qndEdit", "tnkEdit",
                                 "akaEdit", "Button2", "KTingLabel4"};
        QTest::newRow("beam support")
            << "ToesArvut" << "" << ""
            << Top + QStringList{"qdEdit", "a1Edit", "LtEdit", "btEdit", "EtEdit", "ItEdit", "CheckBox1", "Button3"};
        for (const char *position : {"RadioButton1", "RadioButton2", "RadioButton3"})
            QTest::addRow("beam support with free space, %s", position)
                << "ToesArvut" << "CheckBox1" << position
                << Top + QStringList{"qdEdit", "a1Edit", "LtEdit", "btEdit", "EtEdit", "ItEdit", "CheckBox1",
                                     position, "stEdit", "Button3"};
    }
    void tabWalk()
    {
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, position);
        QFETCH(QStringList, stops);
        f->pages()->setCurrentWidget(f->page(page));
        if (!option.isEmpty())
            f->get<QCheckBox>(option)->setChecked(true);
        if (!position.isEmpty())
            f->get<QRadioButton>(position)->setChecked(true);

        QCOMPARE(walk(true), stops);
        QStringList back = stops;
        std::reverse(back.begin(), back.end());
        QCOMPARE(walk(false), back);
        // Walking changes no value: only the exit handlers rewrote texts in
        // their own format, which they accept.
        QVERIFY(f->warnings.isEmpty());
        QCOMPARE(f->pages()->currentWidget(), f->page(page));
    }

    // The report tab: the report text after the tab row, then round again.
    void tabWalkOnReport()
    {
        showReport();
        QCOMPARE(f->pages()->currentWidget(), f->page("TulemusedNt"));
        QCOMPARE(walk(true), Top + QStringList{"RichEdit"});
        QCOMPARE(walk(false), QStringList({"RichEdit", "ArvutPageControl", "TKComboBox", "rooEdit", "LEdit"}));
    }

    // An Enter chain ends on the tab row; Tab goes on into the page.
    void enterThenTab_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::newRow("vertical capacity") << "qtdEdit" << "PvldEdit";
        QTest::newRow("concentrated load") << "altEdit" << "PdEdit";
        QTest::newRow("beam support") << "ItEdit" << "qdEdit";
        QTest::newRow("top panels") << "TKComboBox" << "PvldEdit";
    }
    void enterThenTab()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QWidget *from = f->widget(last);
        f->bringForward(from);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->pages()->tabBar());
        step(true);
        QCOMPARE(FocusName(*f), first);
    }

    // Enter, Return or the keypad's Enter, presses the push button that has
    // the focus, in every window that has push buttons (the special-case
    // window has none): once, as Space would.
    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("closes"); // the window it stands in
        const struct {
            const char *window, *button;
            bool closes;
        } buttons[] = {
            {"MainQUBRAseinForm", "Button1", false}, {"MainQUBRAseinForm", "Button2", false},
            {"MainQUBRAseinForm", "Button3", false}, {"AndmedForm", "SisestButton", true},
            {"AndmedForm", "TuhvalButton", false},   {"AndmedForm", "LoobuButton", true},
            {"TulemusedValikForm", "KuvaButton", true}, {"TulemusedValikForm", "LoobuButton2", true},
            {"AboutBox", "OKButton", true},
        };
        for (const auto &b : buttons)
            for (const bool keypad : {false, true})
                QTest::addRow("%s, %s", b.button, keypad ? "keypad Enter" : "Return")
                    << b.window << b.button << keypad << b.closes;
    }
    void enterPressesFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, keypad);
        QFETCH(bool, closes);
        QWidget *w = Find(window);
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->open();
        auto *b = w->findChild<QPushButton *>(button);
        QVERIFY(b);
        f->bringForward(b);
        b->setFocus(Qt::TabFocusReason);
        QSignalSpy pressed(b, &QPushButton::clicked);
        HeardEvents().clear();
        QTest::keyClick(b, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(w->isVisible(), !closes);
        // "РАССЧИТАТЬ" pressed by Enter is answered as by Space.
        if (button.startsWith(QLatin1String("Button")))
            QCOMPARE(Announced().size(), 1);
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
    }

    // A held Enter presses once; Ctrl+Enter presses nothing.
    void heldEnterPressesOnce()
    {
        auto *b = f->get<QPushButton>("Button1");
        b->setFocus(Qt::TabFocusReason);
        QSignalSpy pressed(b, &QPushButton::clicked);
        for (const bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
            QApplication::sendEvent(b, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(b, &release);
        QCOMPARE(pressed.count(), 1);
        QTest::keyClick(b, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(pressed.count(), 1);
    }

    // The keys that change tabs pass over the report's tab while it is
    // hidden, and reach it while it is shown: the arrows of the focused tab
    // row stop at the first and the last tab shown (as Qt's do at the ends),
    // Ctrl+Tab and Ctrl+Shift+Tab go round.
    void tabRowKeys_data()
    {
        QTest::addColumn<bool>("report"); // the report asked for, its tab shown
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, back = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("right from the first tab") << false << "KandevArvut" << int(Qt::Key_Right) << none
                                                  << "KoondjArvut";
        QTest::newRow("right at the last tab shown") << false << "ToesArvut" << int(Qt::Key_Right) << none
                                                     << "ToesArvut";
        QTest::newRow("left at the first tab") << false << "KandevArvut" << int(Qt::Key_Left) << none
                                               << "KandevArvut";
        QTest::newRow("left from the last tab shown") << false << "ToesArvut" << int(Qt::Key_Left) << none
                                                      << "KoondjArvut";
        QTest::newRow("right to the report shown") << true << "ToesArvut" << int(Qt::Key_Right) << none
                                                   << "TulemusedNt";
        QTest::newRow("right at the report shown") << true << "TulemusedNt" << int(Qt::Key_Right) << none
                                                   << "TulemusedNt";
        QTest::newRow("Ctrl+Tab round past the report") << false << "ToesArvut" << int(Qt::Key_Tab) << ctrl
                                                        << "KandevArvut";
        QTest::newRow("Ctrl+Shift+Tab round past the report")
            << false << "KandevArvut" << int(Qt::Key_Backtab) << back << "ToesArvut";
        QTest::newRow("Ctrl+Tab to the report shown") << true << "ToesArvut" << int(Qt::Key_Tab) << ctrl
                                                      << "TulemusedNt";
    }
    void tabRowKeys()
    {
        QFETCH(bool, report);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        if (report)
            showReport();
        QTabWidget *pages = f->pages();
        const int hidden = int(pages->indexOf(f->page("TulemusedNt")));
        QCOMPARE(pages->isTabVisible(hidden), report);
        pages->setCurrentWidget(f->page(from));
        pages->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pages->tabBar(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pages->currentWidget()->objectName(), to);
        QCOMPARE(pages->isTabVisible(hidden), report);
        QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    }

    // The special-case window keeps Tab and Shift+Tab among its checks, with
    // two on show and with one: the keyboard stays in the window.
    void specialCaseTabStays_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QStringList>("forward"); // met by Tab from the first check on show
        QTest::addColumn<QStringList>("back");    // then by Shift+Tab
        QTest::newRow("at the wall end, two checks")
            << "0" << QStringList{"KTingLabel9", "KTingLabel8", "KTingLabel9"}
            << QStringList{"KTingLabel8", "KTingLabel9", "KTingLabel8"};
        QTest::newRow("far from the wall end, one check")
            << "1500" << QStringList{"KTingLabel9", "KTingLabel9"} << QStringList{"KTingLabel9", "KTingLabel9"};
    }
    void specialCaseTabStays()
    {
        QFETCH(QString, alt);
        QFETCH(QStringList, forward);
        QFETCH(QStringList, back);
        calculateAfter({"altEdit=" + alt}, "Button2");
        QVERIFY(KoondjLisaForm->isVisible());
        QApplication::setActiveWindow(KoondjLisaForm);
        QVERIFY(QTest::qWaitForWindowActive(KoondjLisaForm));
        const auto firstOnShow = [] {
            for (const Result &r : KoondjLisaForm->Results())
                if (r.stop->isVisible())
                    return r.stop->focusProxy();
            return static_cast<QWidget *>(nullptr);
        };
        QWidget *first = firstOnShow();
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        for (const bool ahead : {true, false}) {
            const QStringList &stops = ahead ? forward : back;
            QStringList met;
            for (int i = 0; i < stops.size(); ++i) {
                step(ahead);
                QWidget *now = QApplication::focusWidget();
                QVERIFY(now && now->window() == KoondjLisaForm);
                met << now->parentWidget()->objectName();
            }
            QCOMPARE(met, stops);
        }
    }

    // The special-case window opens beside the main window without taking
    // the keyboard; the outcome that is announced tells that it opened, the
    // first time only.
    void specialCaseOpensBeside()
    {
        apply({"altEdit=0"});
        QWidget *button = f->widget("Button2");
        f->bringForward(button);
        button->setFocus(Qt::TabFocusReason);
        HeardEvents().clear();
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(KoondjLisaForm->isVisible());
        const QString opened = WindowOpened(KoondjLisaForm);
        QVERIFY2(opened.startsWith(QStringLiteral("Открыто окно «Результаты в частном случае».")), qPrintable(opened));
        const QStringList heard = Announced();
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.first().startsWith(opened + QStringLiteral(" Условие не выполнено: σ c = 1,50 МПа")),
                 qPrintable(heard.first()));
        HeardEvents().clear();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(Announced().size(), 1);
        QVERIFY(Announced().first().startsWith(QStringLiteral("Условие не выполнено")));
        // The offscreen platform makes every window it shows active; the
        // others (a desktop's, the browser's) leave the keyboard where it is.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("the offscreen platform activates each window it shows");
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(f->w));
        QCOMPARE(QApplication::focusWidget(), button);
    }

    // A stop that is hidden or disabled while the focus is elsewhere is passed.
    void hiddenAndDisabledStopsSkipped()
    {
        f->edit("evlEdit")->setEnabled(false);
        f->edit("PvldEdit")->setFocus(Qt::OtherFocusReason);
        step(true);
        QCOMPARE(FocusName(*f), QStringLiteral("PydEdit"));
        step(false);
        QCOMPARE(FocusName(*f), QStringLiteral("PvldEdit"));
    }

    // Read-only, but read with the keyboard: a caret, Shift+arrows to select,
    // Ctrl+C to copy; typing changes nothing and Tab leaves.
    void reportTextByKeyboard()
    {
        showReport();
        auto *report = f->get<QPlainTextEdit>("RichEdit");
        const QString text = report->toPlainText();
        report->setFocus(Qt::TabFocusReason);
        report->moveCursor(QTextCursor::Start);

        QTest::keyClick(report, Qt::Key_Down);
        QCOMPARE(report->textCursor().blockNumber(), 1);
        QTest::keyClick(report, Qt::Key_End);
        QTest::keyClick(report, Qt::Key_Home);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(report, Qt::Key_Right, Qt::ShiftModifier);
        const QString picked = report->textCursor().selectedText();
        QCOMPARE(picked, text.split(QLatin1Char('\n')).at(1).left(5));
        QApplication::clipboard()->clear();
        QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), picked);

        QTest::keyClick(report, Qt::Key_X);
        QTest::keyClick(report, Qt::Key_Delete);
        QCOMPARE(report->toPlainText(), text);
        step(true);
        QCOMPARE(FocusName(*f), QStringLiteral("hEdit"));
    }

    // The report box is named for what it holds, and reads line by line.
    void reportBoxNamed()
    {
        showReport();
        auto *report = f->get<QPlainTextEdit>("RichEdit");
        report->setFocus(Qt::TabFocusReason);
        QAccessibleInterface *box = Accessible(report);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Отчет"));
        QVERIFY(box->state().readOnly);
        QVERIFY(box->state().focused);
        QAccessibleTextInterface *text = box->textInterface();
        QVERIFY(text);
        const QStringList lines = report->toPlainText().split(QLatin1Char('\n'));
        int start = 0, end = 0;
        const int second = int(lines.at(0).size()) + 1;
        QCOMPARE(text->textAtOffset(second, QAccessible::LineBoundary, &start, &end).trimmed(),
                 lines.at(1).trimmed());
        QCOMPARE(start, second);
    }

    // The dialogs keep their own orders.
    void dialogOrders_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("project data")
            << "AndmedForm"
            << QStringList{"PealkiriEdit", "ObnimEdit", "PrnrEdit",     "TellijaEdit", "ProjektEdit",
                           "KuupaevEdit",  "MarkusEdit", "SisestButton", "TuhvalButton", "LoobuButton"};
        QTest::newRow("results choice")
            << "TulemusedValikForm"
            << QStringList{"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox", "KuvaButton", "LoobuButton2"};
    }
    void dialogOrders()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, stops);
        f->pressButton("Button1");
        f->pressButton("Button2");
        f->pressButton("Button3");
        QDialog *d = dialog == "AndmedForm" ? static_cast<QDialog *>(AndmedForm) : TulemusedValikForm;
        d->open();
        d->findChild<QWidget *>(stops.first())->setFocus(Qt::OtherFocusReason);
        for (int i = 1; i <= stops.size(); ++i) {
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
            QCOMPARE(d->focusWidget()->objectName(), stops.at(i % stops.size()));
        }
        d->reject();
    }

    // -----------------------------------------------------------------------
    // Every control of each window as the one table of readings holds it,
    // shared with the browser build's page test: role, name, value and
    // states, in the order a screen reader walks the window.

    void readingsAsTabled_data()
    {
        QTest::addColumn<QString>("scenario");
        QStringList seen;
        for (const TabledReading &row : ReadingsTable())
            for (const QString &scenario : row.scenarios)
                if (!seen.contains(scenario)) {
                    seen << scenario;
                    QTest::newRow(qPrintable(scenario)) << scenario;
                }
    }
    void readingsAsTabled()
    {
        QFETCH(QString, scenario);
        QStringList windows;
        for (const TabledReading &row : ReadingsTable())
            if (row.scenarios.contains(scenario) && !windows.contains(row.reading.window))
                windows << row.reading.window;
        QMap<QString, QList<Reading>> read;
        const auto readAll = [&] {
            for (const QString &window : windows) {
                QWidget *w = window == QLatin1String("Warning") ? QApplication::activeModalWidget() : Find(window);
                QVERIFY2(w && w->isVisible(), qPrintable(window));
                read[window] = ReadWindow(w, window);
            }
        };
        if (scenario == QLatin1String("warning")) {
            // The real warning box, as the user gets it: read while it waits
            // for its OK (on the desktop, in its own event loop), or at once
            // where it does not wait (in a browser).
            Warning::SetRecorder({});
            bool seen = false;
            const auto readBox = [&] {
                if (seen)
                    return;
                seen = true;
                readAll();
                if (QWidget *box = QApplication::activeModalWidget())
                    box->close();
            };
            QObject context;
            QTimer::singleShot(0, &context, readBox);
            f->retype(f->edit("hEdit"), QStringLiteral("12000"));
            readBox();
        } else {
            reach(scenario);
            readAll();
        }
        for (const QString &window : windows) {
            const QList<Reading> tabled = Tabled(scenario, window);
            const QList<Reading> &offered = read[window];
            QStringList missing, extra;
            for (const Reading &r : tabled)
                if (!offered.contains(r))
                    missing << r.line();
            for (const Reading &r : offered)
                if (!tabled.contains(r))
                    extra << r.line();
            QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                     qPrintable(QStringLiteral("%1 in %2:\nnot offered:\n%3\noffered beyond the table:\n%4")
                                    .arg(window, scenario, missing.join('\n'), extra.join('\n'))));
            QCOMPARE(offered.size(), tabled.size());
        }
    }

    // -----------------------------------------------------------------------
    // Names.

    void inputNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("thickness") << "tComboBox" << "Толщина стены t, мм";
        QTest::newRow("height") << "hEdit" << "Высота стены h, мм";
        QTest::newRow("length") << "LEdit" << "Длина стены L, мм";
        QTest::newRow("height factor") << "rooEdit" << "Фактор высоты ρ";
        QTest::newRow("product") << "TKComboBox" << "Имя продукта";
        QTest::newRow("floor eccentricity") << "evlEdit" << "Эксцентричность e vl, мм";
        QTest::newRow("upper eccentricity") << "eyEdit" << "Эксцентричность e y, мм";
        QTest::newRow("bearing width") << "tkjEdit" << "Ширина поддержки нагрузки продольной толщины стены t kj, мм";
        QTest::newRow("corner bearing width") << "tnkEdit"
                                              << "Ширина поддержки нагрузки продольной толщины стены t nk, мм";
        QTest::newRow("beam inertia") << "ItEdit" << "Инерционный момент балки I t, см4";
        QTest::newRow("project title") << "PealkiriEdit" << "Название:";
    }
    void inputNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QObject *o = control == "PealkiriEdit" ? AndmedForm->findChild<QObject *>(control) : f->widget(control);
        QCOMPARE(AccessibleName(o), name);
    }

    // Every input is named, and each name tells the input apart.
    void inputNamesDistinct()
    {
        QSet<QString> seen;
        for (const QString &control : Inputs) {
            const QString name = AccessibleName(f->widget(control));
            QVERIFY2(!name.isEmpty(), qPrintable(control));
            QVERIFY2(!seen.contains(name), qPrintable(control + ": " + name));
            seen.insert(name);
        }
    }

    // A caption reads as it is drawn: with a buddy it draws the mark of its
    // mnemonic as an underline and "&&" as "&", and the field it names reads
    // the same; without one it draws its text as it is.
    void captionsAsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("buddy");
        QTest::addColumn<QString>("name");
        QTest::newRow("mnemonic first") << "&Название:" << true << "Название:";
        QTest::newRow("mnemonic inside") << "Вывод в &файл:" << true << "Вывод в файл:";
        QTest::newRow("literal ampersand") << "Длина && ширина, &мм" << true << "Длина & ширина, мм";
        QTest::newRow("without a buddy") << "Длина && ширина" << false << "Длина && ширина";
    }
    void captionsAsDrawn()
    {
        QFETCH(QString, text);
        QFETCH(bool, buddy);
        QFETCH(QString, name);
        QWidget window;
        auto *caption = new QLabel(text, &window);
        auto *field = new QLineEdit(&window);
        if (buddy)
            caption->setBuddy(field);
        QCOMPARE(AccessibleName(caption), name);
        if (buddy)
            QCOMPARE(AccessibleName(field), name);
    }

    // The labelled fields of Qt's own dialogs that printing opens: the print
    // dialog, its properties with the page set-up, and the chooser of the
    // file to print to. Each field is named after its caption, and a screen
    // reader reads the caption (which labels it) and the name without the
    // mark of the mnemonic; Alt with the mnemonic's letter still moves to it.
    void qtDialogFields_data()
    {
        QTest::addColumn<QString>("dialog");  // "print", or the print dialog's button that opens it
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");  // the mnemonic's letter, where the caption has one
        QTest::newRow("printer") << "print" << "printers" << "Название:" << "Н";
        QTest::newRow("output file") << "print" << "filename" << "Вывод в файл:" << "Ф";
        QTest::newRow("copies") << "print" << "copies" << "Количество копий:" << "";
        QTest::newRow("page size") << "properties" << "pageSizeCombo" << "Размер страницы:" << "";
        QTest::newRow("page width") << "properties" << "pageWidth" << "Ширина:" << "";
        QTest::newRow("page height") << "properties" << "pageHeight" << "Высота:" << "";
        QTest::newRow("paper source") << "properties" << "paperSource" << "Источник бумаги:" << "";
        QTest::newRow("file to print to") << "fileBrowser" << "fileNameEdit" << "Имя файла:" << "И";
    }
    void qtDialogFields()
    {
#ifdef QUBRA_QT_PRINT_DIALOG
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QString caption, own;
        QStringList labelledBy;
        bool found = false, reached = false;
        const auto inspect = [&](QDialog *d) {
            auto *w = d->findChild<QWidget *>(field);
            if (!w)
                return;
            found = true;
            for (const QLabel *label : d->findChildren<QLabel *>())
                if (label->buddy() == w)
                    caption = AccessibleName(const_cast<QLabel *>(label));
            QAccessibleInterface *iface = Accessible(w);
            for (const auto &relation : iface->relations(QAccessible::Label))
                labelledBy << relation.first->text(QAccessible::Name);
            // A box on Linux is named by its item, and labelled by its caption.
            if (iface->role() != QAccessible::ComboBox)
                own = iface->text(QAccessible::Name);
            if (!key.isEmpty()) {
                for (QAbstractButton *button : d->findChildren<QAbstractButton *>())
                    if (button->isVisible() && button->isEnabled() && button != w) {
                        button->setFocus(Qt::OtherFocusReason);
                        break;
                    }
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key.at(0).unicode()),
                                    key.toLower(), Qt::AltModifier);
                reached = QApplication::focusWidget() == w;
            }
        };
        // Printing to a file, so that its field is there and enabled.
        const QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
        InDialog([&] { PrinterChoice::Ask(f->w, &printer); },
                 [&](QDialog *print) {
                     if (dialog == QLatin1String("print"))
                         inspect(print);
                     else
                         InDialog([&] { print->findChild<QAbstractButton *>(dialog)->click(); }, inspect);
                 });
        QVERIFY2(found, qPrintable(field));
        QCOMPARE(caption, name);
        QVERIFY2(labelledBy.contains(name), qPrintable(labelledBy.join(QLatin1String(" | "))));
        for (const QString &label : labelledBy)
            QVERIFY2(!label.contains(QLatin1Char('&')), qPrintable(label));
        if (!own.isNull())
            QCOMPARE(own, name);
        QCOMPARE(reached, !key.isEmpty());
#else
        QSKIP("the system's own print dialog, or none");
#endif
    }

    // Each value reads whole, symbol with subscript and value, and follows the
    // texts the calculation writes.
    void resultReadings_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("reading");
        QTest::newRow("slenderness") << "LhLabel3" << "λ h = 12,00";
        QTest::newRow("moment") << "Msd1Label1" << "M sd1 = 0,90 кНм";
        QTest::newRow("axial force") << "Nsd1Label1" << "N sd1 = 60,00 кН";
        QTest::newRow("eccentricity") << "eLabel2" << "e 1 = 25,00 мм";
        QTest::newRow("resistance") << "NRd1Label1" << "N Rd1 = 232,03 кН";
        QTest::newRow("bearing stress") << "SigmaCLabel2" << "σ c = 1,50 МПа";
        QTest::newRow("tensile strength") << "ftuLabel2" << "0.8 f t.u = 0,17 МПа";
        QTest::newRow("local strength") << "fdflocLabel1" << "f d = f loc = 2,75 МПа";
        QTest::newRow("wall strength") << "fdLabel3" << "f d = 1,16 МПа";
        QTest::newRow("block density") << "TKLabel4" << "ρ p = 450";
    }
    void resultReadings()
    {
        QFETCH(QString, label);
        QFETCH(QString, reading);
        calculateAll();
        QLabel *l = f->label(label);
        QCOMPARE(AccessibleName(l), reading);
        QCOMPARE(LabelReading(l), reading);
    }

    // Subscripts and the symbols a reading holds are not read on their own.
    void piecesLeftOut_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("left");
        QTest::newRow("subscript sd1") << "sd1Label1" << true;
        QTest::newRow("subscript loc") << "locLabel1" << true;
        QTest::newRow("symbol before a value") << "SigmaCLabel1" << true;
        QTest::newRow("caption") << "Label5" << false;
        QTest::newRow("value read alone") << "Msd1Label1" << false;
        QTest::newRow("value of a check") << "Nsd1Label1" << true;
        QTest::newRow("limit of a check") << "NRd1Label1" << true;
        QTest::newRow("symbol repeated beside a sign") << "LhLabel4" << true;
        QTest::newRow("check") << "KTingLabel1" << false;
    }
    void piecesLeftOut()
    {
        QFETCH(QString, label);
        QFETCH(bool, left);
        QCOMPARE(bool(Accessible(f->label(label))->state().invisible), left);
    }

    // A check reads whole on its sign, with what it means, and follows a new
    // result; its value and limit are not read again on their own.
    void checkReadings()
    {
        f->pressButton("Button1");
        QLabel *sign = f->label("KTingLabel1");
        QCOMPARE(AccessibleName(sign), QStringLiteral("N sd1 = 60,00 кН < N Rd1 = 232,03 кН, условие выполнено"));
        QVERIFY(Accessible(sign)->text(QAccessible::Description).isEmpty());

        f->retype(f->edit("PvldEdit"), "700");
        f->pressButton("Button1");
        QCOMPARE(sign->text(), QStringLiteral(">"));
        QCOMPARE(AccessibleName(sign),
                 QStringLiteral("N sd1 = 710,00 кН > N Rd1 = 221,41 кН, условие не выполнено"));
        QCOMPARE(AccessibleName(f->label("Nsd1Label1")), QStringLiteral("N sd1 = 710,00 кН"));
    }

    void calculateButtonsDescribed()
    {
        QSet<QString> seen;
        for (const char *button : {"Button1", "Button2", "Button3"}) {
            QAccessibleInterface *iface = Accessible(f->widget(button));
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("РАССЧИТАТЬ"));
            const QString what = iface->text(QAccessible::Description);
            QVERIFY(what.startsWith(QStringLiteral("Расчет")));
            QVERIFY(!seen.contains(what));
            seen.insert(what);
        }
    }

    // -----------------------------------------------------------------------
    // Heard: texts whole, outcomes announced, results reached by Tab.

    // A field's text is one run of attributes over all of it: a screen reader
    // that reads it run by run hears it whole.
    void fieldTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed"); // retyped first, unless empty
        QTest::newRow("height as designed") << "hEdit" << "";
        QTest::newRow("height retyped") << "hEdit" << "3100";
        QTest::newRow("height factor") << "rooEdit" << "";
        QTest::newRow("load with decimals") << "PvldEdit" << "12,5";
        QTest::newRow("negative eccentricity") << "evlEdit" << "-15";
        QTest::newRow("beam inertia") << "ItEdit" << "";
        QTest::newRow("one character") << "eyEdit" << "7";
    }
    void fieldTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QLineEdit *e = f->edit(field);
        if (!typed.isEmpty())
            f->retype(e, typed);
        const QString text = e->text();
        QVERIFY(!text.isEmpty());
        QAccessibleInterface *iface = Accessible(e);
        QAccessibleTextInterface *t = iface->textInterface();
        QVERIFY(t);
        QCOMPARE(iface->text(QAccessible::Value), text);
        QCOMPARE(t->characterCount(), int(text.size()));
        QCOMPARE(t->text(0, t->characterCount()), text);
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -2, end = -2;
            t->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(text.size()));
        }
        QVERIFY(iface->editableTextInterface());
    }

    // An empty field is met by its focus first: no caret moves in it before
    // (Orca would follow the caret and not say the field).
    void emptyFieldsMetByFocus()
    {
        AndmedForm->open();
        QApplication::setActiveWindow(AndmedForm);
        QVERIFY(QTest::qWaitForWindowActive(AndmedForm));
        const QList<QLineEdit *> fields = AndmedForm->findChildren<QLineEdit *>();
        QVERIFY(fields.size() >= 7);
        QWidget *button = AndmedForm->findChild<QWidget *>("LoobuButton");
        for (QLineEdit *e : fields) {
            QVERIFY(e->text().isEmpty());
            button->setFocus(Qt::TabFocusReason);
            HeardEvents().clear();
            e->setFocus(Qt::TabFocusReason);
            QList<QAccessible::Event> got;
            for (const Heard &h : HeardEvents())
                if (h.object == e && (h.type == QAccessible::Focus || h.type == QAccessible::TextCaretMoved))
                    got << h.type;
            QVERIFY2(!got.isEmpty() && got.first() == QAccessible::Focus, qPrintable(e->objectName()));
        }
        AndmedForm->reject();
    }

    // A box reads its caption as its name and its item as its value (and, on
    // Linux, as its text, which Orca reads in the box and its flat review).
    void boxNamesAndValues_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("product"); // chosen first, unless empty
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("product") << "TKComboBox" << "" << "Имя продукта" << "Mestro 250";
        QTest::newRow("product chosen") << "TKComboBox" << "Halvon 375" << "Имя продукта" << "Halvon 375";
        QTest::newRow("thickness") << "tComboBox" << "" << "Толщина стены t, мм" << "250";
        QTest::newRow("thickness by product") << "tComboBox" << "Plavo 75" << "Толщина стены t, мм" << "75";
    }
    void boxNamesAndValues()
    {
        QFETCH(QString, box);
        QFETCH(QString, product);
        QFETCH(QString, name);
        QFETCH(QString, value);
        if (!product.isEmpty())
            f->selectProduct(product);
        QAccessibleInterface *iface = Accessible(f->widget(box));
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), value);
        // Its list is its one child, to open with its action.
        auto *combo = f->get<QComboBox>(box);
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->object(), combo->view());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
#if !defined(Q_OS_WIN)
        QAccessibleTextInterface *t = iface->textInterface();
        QVERIFY(t);
        QCOMPARE(t->text(0, t->characterCount()), value);
        int start = -2, end = -2;
        t->attributes(0, &start, &end);
        QCOMPARE(end - start, int(value.size()));
#endif
    }

    // A hint that says no more than the name is not read after it.
    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("read");
        QTest::newRow("height") << "hEdit" << false;
        QTest::newRow("length") << "LEdit" << false;
        QTest::newRow("height factor") << "rooEdit" << false;
        QTest::newRow("product") << "TKComboBox" << false;
        QTest::newRow("thickness") << "tComboBox" << false;
        QTest::newRow("bearing width") << "tkjEdit" << false;
        QTest::newRow("floor load, a design load") << "PvldEdit" << true;
        QTest::newRow("floor eccentricity, of the load") << "evlEdit" << true;
    }
    void hints()
    {
        QFETCH(QString, control);
        QFETCH(bool, read);
        QWidget *w = f->widget(control);
        QVERIFY(!w->toolTip().isEmpty());
        QCOMPARE(Accessible(w)->text(QAccessible::Description), read ? w->toolTip() : QString());
    }

    // After "РАССЧИТАТЬ" the outcome is announced at once: whether the checks
    // on screen hold, or which fail with their values. A refused calculation
    // keeps its warning and announces nothing.
    void outcomes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("steps"); // field=text to retype, or a box to tick
        QTest::addColumn<QString>("outcome");   // empty: nothing announced

        QTest::newRow("vertical capacity holds") << "Button1" << QStringList() << "Все условия выполнены.";
        QTest::newRow("vertical capacity, sections fail")
            << "Button1" << QStringList{"PvldEdit=400"}
            << "Условие не выполнено: N sd1 = 410,00 кН > N Rd1 = 222,13 кН. "
               "Условие не выполнено: N sdm = 411,80 кН > N Rdm = 214,59 кН. "
               "Условие не выполнено: N sd2 = 414,50 кН > N Rd2 = 266,84 кН. "
               "Остальные условия выполнены.";
        QTest::newRow("slenderness above the limit")
            << "Button1" << QStringList{"hEdit=10000"} << "Условие не выполнено: λ h = 40,00 > 27.";
        QTest::newRow("slenderness at the limit, a section fails")
            << "Button1" << QStringList{"hEdit=6750"}
            << "Условие не выполнено: N sdm = 64,05 кН > N Rdm = 17,66 кН. Остальные условия выполнены.";
        QTest::newRow("concentrated load holds") << "Button2" << QStringList() << "Условие выполнено.";
        QTest::newRow("corner at the limit holds")
            << "Button2" << QStringList{"CheckBox2", "tnkEdit=200", "akaEdit=1250", "qndEdit=98,70"}
            << "Все условия выполнены.";
        QTest::newRow("concentrated load and corner fail")
            << "Button2" << QStringList{"PdEdit=60", "CheckBox2"}
            << "Условие не выполнено: σ c = 3,00 МПа > σ adm = 1,78 МПа. "
               "Условие не выполнено: σ t.max = 0,20 МПа > 0.8 f t.u = 0,17 МПа.";
        // ({opened}: the window's opening told, WindowOpened.)
        QTest::newRow("load at the wall end, special-case window")
            << "Button2" << QStringList{"altEdit=0"}
            << "{opened} Условие не выполнено: σ c = 1,50 МПа > f d = 1,16 МПа. "
               "Условие не выполнено: σ c = 1,50 МПа > 1,25 x f d = 1,45 МПа.";
        QTest::newRow("concentrated load refused")
            << "Button2" << QStringList{"bkjEdit=4000", "LEdit=3000"} << "";
        QTest::newRow("beam support holds with free space")
            << "Button3" << QStringList{"CheckBox1"} << "Все условия выполнены.";
        QTest::newRow("beam support fails")
            << "Button3" << QStringList{"qdEdit=200", "CheckBox1"}
            << "Условие не выполнено: σ max = 17,31 МПа > f d = 1,16 МПа. "
               "Условие не выполнено: σ max = 17,31 МПа > f d = f loc = 2,75 МПа.";
    }
    void outcomes()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, steps);
        QFETCH(QString, outcome);
        outcome.replace(QLatin1String("{opened}"), WindowOpened(KoondjLisaForm));
        apply(steps);
        f->bringForward(f->widget(button));
        HeardEvents().clear();
        f->pressButton(button);
        QCOMPARE(Announced(), outcome.isEmpty() ? QStringList() : QStringList{outcome});
        QCOMPARE(f->warnings.isEmpty(), !outcome.isEmpty());
    }

    // The same outcome twice is announced twice: each press is answered.
    void outcomeRepeated()
    {
        f->pressButton("Button1");
        f->pressButton("Button1");
        QCOMPARE(Announced(), QStringList({"Все условия выполнены.", "Все условия выполнены."}));
#if !defined(Q_OS_WIN)
        // Nothing of the notification is on screen.
        QWidget *note = AnnouncementOf(f->w);
        QVERIFY(note);
        QVERIFY(note->size().isEmpty());
        QCOMPARE(note->focusPolicy(), Qt::NoFocus);
#endif
    }

    // The product box says its new item when the arrow keys change it (on
    // Windows Qt's own value change of the box does; the thickness box that
    // follows it says its own there too).
    void productByKeyboard()
    {
        auto *box = f->get<QComboBox>("TKComboBox");
        box->setFocus(Qt::TabFocusReason);
        HeardEvents().clear();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), QStringLiteral("Mestro 300"));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(Announced(box), QStringList({"Mestro 300", "Mestro 250"}));
#if !defined(Q_OS_WIN)
        // A choice in the open list is read from the list; the box adds
        // nothing when it closes.
        HeardEvents().clear();
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("Mestro 300"));
        QVERIFY(Announced().isEmpty());
#endif
    }

    // After a calculation Tab walks the results on screen from the button and
    // then goes round; Shift+Tab walks them back. Hidden results are passed.
    void resultsByTab_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("steps");    // as in outcomes, before the button
        QTest::addColumn<QStringList>("after");    // field=text retyped after the button
        QTest::addColumn<QStringList>("results");  // met by Tab from the button
        QTest::newRow("vertical capacity") << "Button1" << QStringList() << QStringList() << KandevStops;
        QTest::newRow("vertical capacity, then an edit")
            << "Button1" << QStringList() << QStringList{"PvldEdit=60"} << QStringList{"LhLabel6"};
        QTest::newRow("slenderness above the limit")
            << "Button1" << QStringList{"hEdit=10000"} << QStringList() << QStringList{"LhLabel6"};
        QTest::newRow("slenderness at the limit")
            << "Button1" << QStringList{"hEdit=6750"} << QStringList() << KandevStops;
        QTest::newRow("corner at the limit")
            << "Button2" << QStringList{"CheckBox2", "tnkEdit=200", "akaEdit=1250", "qndEdit=98,70"}
            << QStringList() << QStringList{"KTingLabel4", "KTingLabel5"};
        QTest::newRow("concentrated load and corner")
            << "Button2" << QStringList{"CheckBox2"} << QStringList()
            << QStringList{"KTingLabel4", "KTingLabel5", "NtLabel1"};
        QTest::newRow("concentrated load, corner holds")
            << "Button2" << QStringList{"CheckBox2", "qndEdit=10"} << QStringList()
            << QStringList{"KTingLabel4", "KTingLabel5"};
        QTest::newRow("load at the wall end")
            << "Button2" << QStringList{"altEdit=0"} << QStringList() << QStringList();
        QTest::newRow("beam support with free space")
            << "Button3" << QStringList{"CheckBox1"} << QStringList() << QStringList{"KTingLabel6", "KTingLabel7"};
    }
    void resultsByTab()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        QFETCH(QStringList, results);
        apply(steps);
        QWidget *b = f->widget(button);
        f->bringForward(b);
        f->pressButton(button);
        apply(after);
        b->setFocus(Qt::TabFocusReason);
        QStringList met;
        for (int i = 0; i <= results.size(); ++i) {
            step(true);
            met << FocusName(*f);
        }
        QCOMPARE(met, results + QStringList{"hEdit"});
        b->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < results.size(); ++i)
            step(true);
        QStringList back;
        for (int i = 0; i < results.size(); ++i) {
            step(false);
            back << FocusName(*f);
        }
        std::reverse(results.begin(), results.end());
        if (!results.isEmpty())
            QCOMPARE(back, results.mid(1) + QStringList{button});
    }

    // Each result stop reads whole: a value with its symbol and unit, a check
    // with its limit and what it means.
    void resultNames_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("name");
        QTest::newRow("slenderness") << "LhLabel6" << "λ h = 12,00 < 27, условие выполнено";
        QTest::newRow("moment") << "Msd1Label1" << "M sd1 = 0,90 кНм";
        QTest::newRow("eccentricity") << "eLabel4" << "e m = 13,05 мм";
        QTest::newRow("axial force") << "KTingLabel3" << "N sd2 = 64,50 кН < N Rd2 = 266,84 кН, условие выполнено";
        QTest::newRow("pressure under the load") << "KTingLabel4" << "σ c = 1,50 МПа < σ adm = 1,78 МПа, условие выполнено";
        QTest::newRow("corner") << "KTingLabel5"
                                << "σ t.max = 0,20 МПа > 0.8 f t.u = 0,17 МПа, условие не выполнено";
        QTest::newRow("tie force") << "NtLabel1" << "Угол стены должен укрепить к силе напряженности Nt = 15,46 кН";
        QTest::newRow("support") << "KTingLabel6" << "σ max = 0,87 МПа < f d = 1,16 МПа, условие выполнено";
        QTest::newRow("support with free space")
            << "KTingLabel7" << "σ max = 0,87 МПа < f d = f loc = 2,75 МПа, условие выполнено";
    }
    void resultNames()
    {
        QFETCH(QString, stop);
        QFETCH(QString, name);
        calculateAll();
        QLabel *l = f->label(stop);
        f->bringForward(l);
        QVERIFY(l->isVisible());
        QCOMPARE(AccessibleName(l), name);
        QVERIFY(!Accessible(l)->state().invisible);
        // The key that takes the focus for it reads the same, and the label
        // itself never takes the focus.
        QWidget *key = l->focusProxy();
        QVERIFY(key);
        QCOMPARE(key->focusPolicy(), Qt::TabFocus);
        QCOMPARE(l->focusPolicy(), Qt::NoFocus);
        QCOMPARE(AccessibleName(key), name);
        // Met beside the label, not inside it: read once, not twice.
        QCOMPARE(Accessible(l)->childCount(), 0);
        QCOMPARE(Accessible(key)->parent()->object(), l->parentWidget());
    }

    // A check that holds at equality is a check like any other: its sign "="
    // read once, between the value and the limit, offered as showing, and
    // reached by Tab in its window. On the tabs the calculation reaches the
    // equality (λh = 6,75 m / 0,25 m = 27; σt.max = 0,4 · 98,70 kN/m / 0,2 m
    // / (9,6 · 0,25² − 1,7 · 0,25 + 1) = 0,168 МПа = 0,8 · ftu); the
    // special-case window is handed a stress equal to its limit.
    void checksAtEquality_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QStringList>("steps"); // before the button, as in outcomes
        QTest::addColumn<QString>("button");    // empty: the special-case window
        QTest::addColumn<double>("factor");     // its stress in f d; 1,50 is the case far from the wall end
        QTest::addColumn<QString>("name");
        QTest::newRow("slenderness") << "LhLabel6" << QStringList{"hEdit=6750"} << "Button1" << 0.0
                                     << "λ h = 27,00 = 27, условие выполнено";
        QTest::newRow("corner") << "KTingLabel5"
                                << QStringList{"CheckBox2", "tnkEdit=200", "akaEdit=1250", "qndEdit=98,70"}
                                << "Button2" << 0.0
                                << "σ t.max = 0,17 МПа = 0.8 f t.u = 0,17 МПа, условие выполнено";
        QTest::newRow("special case, against f d") << "KTingLabel8" << QStringList() << "" << 1.0
                                                   << "σ c = 1,16 МПа = f d = 1,16 МПа, условие выполнено";
        QTest::newRow("special case, against 1,25 f d")
            << "KTingLabel9" << QStringList() << "" << 1.25
            << "σ c = 1,45 МПа = 1,25 x f d = 1,45 МПа, условие выполнено";
        QTest::newRow("special case far from the wall end")
            << "KTingLabel9" << QStringList() << "" << 1.5
            << "σ c = 1,74 МПа = 1,50 x f d = 1,74 МПа, условие выполнено";
    }
    void checksAtEquality()
    {
        QFETCH(QString, sign);
        QFETCH(QStringList, steps);
        QFETCH(QString, button);
        QFETCH(double, factor);
        QFETCH(QString, name);
        QWidget *window = f->w;
        if (button.isEmpty()) {
            window = KoondjLisaForm;
            f->calc()->CalcMaterial();
            const double fd = f->calc()->fd;
            KoondjLisaForm->ShowWithoutFocus();
            if (factor == 1.5)
                KoondjLisaForm->ShowFarFromWallEnd(1.5 * fd, fd);
            else
                KoondjLisaForm->ShowAtWallEnd(factor * fd, fd);
        } else {
            calculateAfter(steps, button);
        }
        auto *l = window->findChild<QLabel *>(sign);
        QVERIFY(l && l->isVisible());
        QCOMPARE(l->text(), QStringLiteral("="));
        QCOMPARE(AccessibleName(l), name);
        QVERIFY(!Accessible(l)->state().invisible);
        QWidget *key = l->focusProxy();
        QVERIFY(key);
        QCOMPARE(AccessibleName(key), name);
        QVERIFY(!Accessible(key)->state().invisible);
        // The limit beside the sign is read with the check, not on its own.
        for (QLabel *part : window->findChildren<QLabel *>())
            if (part->isVisible() && part != l && AccessibleName(part).contains(QStringLiteral("= =")))
                QFAIL(qPrintable(part->objectName() + ": " + AccessibleName(part)));

        // Tab reaches it: from the button on the tab, round the window's
        // results in the special-case window.
        if (button.isEmpty()) {
            QApplication::setActiveWindow(KoondjLisaForm);
            QVERIFY(QTest::qWaitForWindowActive(KoondjLisaForm));
            KoondjLisaForm->findChild<QLabel *>("KTingLabel9")->focusProxy()->setFocus(Qt::TabFocusReason);
        } else {
            f->widget(button)->setFocus(Qt::TabFocusReason);
        }
        QStringList met;
        for (int i = 0; i < 12 && !met.contains(sign); ++i) {
            step(true);
            met << QApplication::focusWidget()->parentWidget()->objectName();
        }
        QVERIFY2(met.contains(sign), qPrintable(met.join(QLatin1Char(' '))));
        QCOMPARE(QApplication::focusWidget(), key);
    }

    // The special-case window reads its checks whole too, its Latin-looking
    // units as the Cyrillic ones they show ("MПa" is read "МПа").
    void specialCaseNames()
    {
        f->retype(f->edit("altEdit"), "0");
        f->bringForward(f->widget("Button2"));
        f->pressButton("Button2");
        QLabel *sign = KoondjLisaForm->findChild<QLabel *>("KTingLabel9");
        QVERIFY(sign->isVisible());
        QCOMPARE(AccessibleName(sign), QStringLiteral("σ c = 1,50 МПа > 1,25 x f d = 1,45 МПа, условие не выполнено"));
        QVERIFY(sign->focusProxy());
    }

    // A result with the focus shows a mark around all it reads; the mark goes
    // with the focus and takes no click.
    void focusMark()
    {
        f->pressButton("Button1");
        auto mark = [this] { return f->w->findChild<QWidget *>("ResultFocusMark"); };
        QVERIFY(mark());
        QVERIFY(!mark()->isVisible());
        f->widget("Button1")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4; ++i)
            step(true);
        QCOMPARE(FocusName(*f), QStringLiteral("KTingLabel1"));
        QVERIFY(mark()->isVisible());
        QVERIFY(mark()->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QRect area = mark()->geometry();
        for (const char *part : {"Nsd1Label1", "sd1Label2", "KTingLabel1", "NRd1Label1", "Rd1Label1"}) {
            QLabel *l = f->label(part);
            QVERIFY2(area.contains(QRect(l->mapTo(f->w, QPoint(0, 0)), l->size())), part);
        }
        QVERIFY(!area.contains(f->label("eLabel2")->mapTo(f->w, QPoint(0, 0))));
        step(true);
        QCOMPARE(FocusName(*f), QStringLiteral("MsdmLabel1"));
        QVERIFY(mark()->isVisible());
        QVERIFY(mark()->geometry().contains(QRect(f->label("MsdmLabel1")->mapTo(f->w, QPoint(0, 0)),
                                                  f->label("MsdmLabel1")->size())));
        f->edit("hEdit")->setFocus(Qt::TabFocusReason);
        QVERIFY(!mark()->isVisible());
    }

    // A panel shown again is a new object to screen readers, so that none
    // keeps the hidden state it read; hidden, it and its labels read as such.
    void resultsShownAgainAreNew()
    {
        f->pressButton("Button1");
        QWidget *panel = f->widget("ArvSGroupBox");
        QLabel *label = f->label("Msd1Label1");
        const QAccessible::Id panelBefore = QAccessible::uniqueId(Accessible(panel));
        const QAccessible::Id labelBefore = QAccessible::uniqueId(Accessible(label));
        f->retype(f->edit("PvldEdit"), "60");
        QVERIFY(Accessible(panel)->state().invisible);
        QVERIFY(Accessible(label)->state().invisible);
        f->pressButton("Button1");
        QVERIFY(QAccessible::uniqueId(Accessible(panel)) != panelBefore);
        QVERIFY(QAccessible::uniqueId(Accessible(label)) != labelBefore);
        QVERIFY(!Accessible(panel)->state().invisible);
        QVERIFY(!Accessible(label)->state().invisible);
        QCOMPARE(AccessibleName(label), QStringLiteral("M sd1 = 1,10 кНм"));
    }

    // Panels are named by their own titles; the page area and untitled boxes
    // name nothing.
    void panelNames_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("name");
        QTest::newRow("titled") << "KKJGroupBox" << "Нагружение стены сосредоточенной силой";
        QTest::newRow("titled inside a titled one") << "KoormusGroupBox1" << "Нагрузка";
        QTest::newRow("untitled inside a titled one") << "KTingGroupBox2" << "";
        QTest::newRow("untitled page box") << "KVGroupBox" << "";
    }
    void panelNames()
    {
        QFETCH(QString, panel);
        QFETCH(QString, name);
        QCOMPARE(AccessibleName(f->widget(panel)), name);
        auto *area = f->pages()->findChild<QStackedWidget *>();
        QVERIFY(area);
        QCOMPARE(Accessible(area)->role(), QAccessible::Pane);
        QVERIFY(AccessibleName(area).isEmpty());
    }

    // The about box reads line by line, each whole: the memory with its value.
    void aboutBoxReadings()
    {
        AboutBox->show();
        auto about = [](const char *name) { return AboutBox->findChild<QLabel *>(name); };
        QCOMPARE(AccessibleName(about("Version")), QStringLiteral("QUBRA стена Версия 1.0.1"));
        QCOMPARE(AccessibleName(about("Label3")),
                 QStringLiteral("Программа начата в сотрудничестве с: Группа «Ячеистый блок» www.yablok.example"));
        const QString memory = about("PhysMem")->text();
        QVERIFY(!memory.isEmpty());
        QCOMPARE(AccessibleName(about("PhysMem")), QStringLiteral("Используемая памяать Windows: ") + memory);
        for (const char *piece : {"ProgramIcon", "ProductName", "Label1", "Label2", "PhysMemLabel"})
            QVERIFY2(Accessible(about(piece))->state().invisible, piece);
        for (const char *line : {"Version", "Copyright", "Label3", "PhysMem"})
            QVERIFY2(!Accessible(about(line))->state().invisible, line);
        AboutBox->hide();
    }

    // A field the review marking turns yellow is an invalid entry to screen
    // readers, what to do with it read after its name, until a check finds it
    // consistent again; the others are not. Nothing changes on screen: the
    // invalid fields are exactly the yellow ones.
    void reviewFieldsInvalid_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("refused"); // steps to a refused calculation, as in outcomes
        QTest::addColumn<QStringList>("invalid");
        QTest::addColumn<QStringList>("then"); // steps before the press that finds them consistent
        QTest::newRow("bearing length and distance")
            << "Button2" << QStringList{"altEdit=800", "bkjEdit=2000", "LEdit=1000"}
            << QStringList{"bkjEdit", "altEdit"} << QStringList();
        QTest::newRow("distance and corner length")
            << "Button2" << QStringList{"CheckBox2", "LEdit=600"} << QStringList{"altEdit", "akaEdit"}
            << QStringList();
        QTest::newRow("beam spacing") << "Button3" << QStringList{"CheckBox1", "RadioButton3", "LEdit=400"}
                                      << QStringList{"stEdit"} << QStringList();
        QTest::newRow("beam spacing, another position")
            << "Button3" << QStringList{"CheckBox1", "RadioButton3", "LEdit=400"} << QStringList{"stEdit"}
            << QStringList{"RadioButton1"};
    }
    void reviewFieldsInvalid()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, invalid);
        QFETCH(QStringList, then);
        const QStringList review{"tkjEdit", "bkjEdit", "altEdit", "tnkEdit", "akaEdit", "stEdit"};
        const auto described = [this](const QString &field) {
            for (const Heard &h : HeardEvents())
                if (h.type == QAccessible::DescriptionChanged && h.object == f->edit(field))
                    return true;
            return false;
        };
        HeardEvents().clear();
        calculateAfter(refused, button);
        QCOMPARE(f->warnings, QStringList{"Пересмотрете графы на желтом фоне!"});
        for (const QString &field : review) {
            const bool marked = invalid.contains(field);
            QLineEdit *e = f->edit(field);
            QAccessibleInterface *iface = Accessible(e);
            QVERIFY2(IsEditYellow(e) == marked, qPrintable(field));
            QCOMPARE(iface->text(InvalidEntryText), marked ? QStringLiteral("true") : QString());
            QCOMPARE(StateWords(iface), marked ? QStringLiteral("invalid") : QString());
            QCOMPARE(iface->text(QAccessible::Description),
                     marked ? QStringLiteral("Пересмотрете графы на желтом фоне!") : QString());
            QCOMPARE(described(field), marked);
        }

        HeardEvents().clear();
        f->warnings.clear();
        calculateAfter(then, button);
        QVERIFY(f->warnings.isEmpty());
        for (const QString &field : invalid) {
            QLineEdit *e = f->edit(field);
            QVERIFY2(!IsEditYellow(e), qPrintable(field));
            QVERIFY2(!IsInvalidEntry(e), qPrintable(field));
            QVERIFY(Accessible(e)->text(InvalidEntryText).isEmpty());
            QVERIFY(Accessible(e)->text(QAccessible::Description).isEmpty());
            QVERIFY2(described(field), qPrintable(field));
        }
    }

    // -----------------------------------------------------------------------
    // Colours.

    void contrast_data()
    {
        QTest::addColumn<QString>("palette"); // default, dark, dark after start
        QTest::newRow("default") << "default";
        QTest::newRow("dark") << "dark";
        QTest::newRow("dark after start") << "dark after start";
    }
    void contrast()
    {
        QFETCH(QString, palette);
        if (palette == QLatin1String("dark")) {
            f.reset();
            QApplication::setPalette(DarkPalette());
            f = std::make_unique<MainWindowFixture>();
        } else if (palette == QLatin1String("dark after start")) {
            QApplication::setPalette(DarkPalette());
            QCoreApplication::processEvents();
        }
        calculateAll();
        // A failing check and a field marked for review: red and yellow.
        f->retype(f->edit("PvldEdit"), "700");
        f->bringForward(f->widget("Button1"));
        f->pressButton("Button1");
        QCOMPARE(LabelColor(f->label("KTingLabel1")), clRed);

        QStringList poor;
        for (const char *page : {"KandevArvut", "KoondjArvut", "ToesArvut"}) {
            f->pages()->setCurrentWidget(f->page(page));
            poor << PoorContrast(f->w);
        }
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));

        if (palette == QLatin1String("default")) {
            // The design's colours stand as they are.
            QCOMPARE(f->label("NtLabel1")->palette().color(QPalette::WindowText), clNavy);
        } else {
            const QColor note = f->label("NtLabel1")->palette().color(QPalette::WindowText);
            QVERIFY(note != clNavy);
            QCOMPARE(note.hslHue(), clNavy.hslHue());
        }
    }

    // The about box's word mark keeps the theme's ground where it reads and
    // gets a white one where it would not.
    void wordMarkGround()
    {
        QLabel *mark = AboutBox->findChild<QLabel *>("ProgramIcon");
        QVERIFY(!mark->autoFillBackground());
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();
        QVERIFY(mark->autoFillBackground());
        QCOMPARE(mark->palette().color(QPalette::Window), QColor(Qt::white));
        QApplication::setPalette(QPalette());
        QCoreApplication::processEvents();
        QVERIFY(!mark->autoFillBackground());
    }

    // Yellow marks a field for review with black text; back to normal, the
    // field follows the theme again.
    void reviewFieldOnDark()
    {
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();
        QLineEdit *e = f->edit("hEdit");
        SetEditYellow(e);
        QCOMPARE(e->palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(ContrastRatio(e->palette().color(QPalette::Text), e->palette().color(QPalette::Base)) >= 4.5);
        SetEditWindow(e);
        QCOMPARE(e->palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
        QCOMPARE(e->palette().color(QPalette::Text), DarkPalette().color(QPalette::Text));
    }

    void readableShades_data()
    {
        QTest::addColumn<QColor>("design");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("navy on light grey") << clNavy << QColor(239, 239, 239) << true;
        QTest::newRow("navy on dark grey") << clNavy << QColor(53, 53, 53) << false;
        QTest::newRow("red on dark grey") << QColor(Qt::red) << QColor(53, 53, 53) << false;
        QTest::newRow("black on dark grey") << QColor(Qt::black) << QColor(53, 53, 53) << false;
        QTest::newRow("light grey on white") << QColor(200, 200, 200) << QColor(Qt::white) << false;
    }
    void readableShades()
    {
        QFETCH(QColor, design);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor shade = ReadableShade(design, background);
        QVERIFY(ContrastRatio(shade, background) >= ReadableContrast);
        QCOMPARE(shade == design, kept);
        if (design.hslSaturation() > 0)
            QCOMPARE(shade.hslHue(), design.hslHue());
    }
};

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    InitApplication(app);
    InitTestLocale(true);
    TestReach t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_reach.moc"
