// The main window on the screens people have: small laptops, a netbook and
// large scaling, each given as its free area (the screen less the task bar)
// at its scaling. Where the area holds the window, it is fixed at its design
// size and centred; where it does not, the window lies inside the area, its
// content scrolls, and every control that takes the focus is brought into
// view whole.
//
// The virtual screens lie side by side, each at its own scaling; the frame
// the offscreen platform draws is two pixels wide, without a title bar.
#include "MainWindowFixture.h"
#include "TestApplication.h"
#include "ui/WindowFit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformscreen.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <functional>

namespace {

// Physical pixels at a logical DPI of 96 times the scaling; the names give
// the free area in logical pixels.
// The first, the primary screen, is where the windows are made.
const char Screens[] = R"({"screens": [
    {"name": "laptop 1093x582 at 125%", "x": 0, "y": 0, "width": 1366, "height": 728, "logicalDpi": 120},
    {"name": "desktop 1920x1040", "x": 4000, "y": 0, "width": 1920, "height": 1040, "logicalDpi": 96},
    {"name": "laptop 1280x680 at 150%", "x": 8000, "y": 0, "width": 1920, "height": 1020, "logicalDpi": 144},
    {"name": "large text 960x500 at 200%", "x": 12000, "y": 0, "width": 1920, "height": 1000, "logicalDpi": 192},
    {"name": "netbook 1024x570", "x": 16000, "y": 0, "width": 1024, "height": 570, "logicalDpi": 96},
    {"name": "least 800x552 at 200%", "x": 20000, "y": 0, "width": 1600, "height": 1104, "logicalDpi": 192}]})";

QScreen *Screen(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
    return nullptr;
}

// A rectangle of a widget as far as the window shows it: cut by the widget's
// parents and the window, in the window's coordinates.
QRect Seen(const QWidget *widget, const QRect &rect)
{
    const QWidget *window = widget->window();
    QRect seen(widget->mapTo(window, rect.topLeft()), rect.size());
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}

// What of a focused control must be seen: of the tab row, the tab it is on.
QRect FocusRect(const QWidget *widget)
{
    if (auto *tabs = qobject_cast<const QTabBar *>(widget))
        return tabs->tabRect(tabs->currentIndex());
    return widget->rect();
}

// The two smallest screens, as the rows of a table whose one column names
// the screen.
void SmallScreenRows(const char *column)
{
    QTest::addColumn<QString>(column);
    QTest::newRow("1366x768 at 125%") << "laptop 1093x582 at 125%";
    QTest::newRow("1600x1200 at 200%") << "least 800x552 at 200%";
}

QScrollArea *Scroll(const MainWindowFixture &f) { return qobject_cast<QScrollArea *>(f.w->centralWidget()); }

// Scrolls the view to where `control` is seen whole, or as much of it as the
// view holds, and as far from the end that a notch (`notches` < 0 down, > 0
// up) scrolls to as it can be; gives the middle of what is seen of the
// control, in its own coordinates, for the pointer.
QPoint AimAt(QScrollArea *scroll, QWidget *control, int notches)
{
    scroll->ensureWidgetVisible(control, 0, 0);
    QScrollBar *bar = scroll->verticalScrollBar();
    const int top = control->mapTo(scroll->widget(), QPoint(0, 0)).y();
    const int bottom = top + control->height() - 1;
    const int value = notches < 0 ? bottom - scroll->viewport()->height() + 1 : top;
    bar->setValue(qBound(0, value, bar->maximum()));
    return control->mapFrom(control->window(), Seen(control, control->rect()).center());
}

QSize Design(const MainWindowFixture &f) { return QSize(835, 651 + f.w->menuBar()->height()); }

// A window system whose reports of the frame the test makes, one by one, in
// the orders seen on real desktops.
class ReplayedFrame : public WindowFit
{
public:
    using WindowFit::WindowFit;
    QMargins told; // null: nothing told yet

    // The window system tells `frame` with an event of `type`.
    void Tell(QEvent::Type type, const QMargins &frame)
    {
        told = frame;
        QEvent event(type);
        QApplication::sendEvent(parent(), &event);
    }

protected:
    QMargins ToldFrame() const override { return told; }
};

// A report: a frame told, with the event that brings it; or, with the type
// None, a new free area of the screen (the work area told late).
struct Report
{
    QEvent::Type event;
    QMargins frame;
    QRect area;
};
using Reports = QList<Report>;

// Openbox's frame at 125 %: a title bar of 16 pixels and thin borders.
const QMargins Openbox(1, 16, 1, 4);
// What is reported while openbox is still framing: its frame window of 1 x 1
// around a window of 849 x 548.
const QMargins Framing(0, 0, -848, -547);

// A window of the main window's design, fitted on `screen` by reports the
// test makes, shown.
ReplayedFrame *ShowReplayed(QMainWindow &window, QScreen *screen)
{
    window.setScreen(screen);
    auto *content = new QWidget;
    content->setFixedSize(835, 623);
    window.setCentralWidget(content);
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    auto *fit = new ReplayedFrame(&window, QSize(835, 651));
    window.show();
    return fit;
}

} // namespace

Q_DECLARE_METATYPE(Reports)

class TestFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    void start(const QString &screen)
    {
        f = std::make_unique<MainWindowFixture>(Screen(screen));
        QVERIFY(QTest::qWaitForWindowExposed(f->w));
        QCOMPARE(f->w->screen(), Screen(screen));
    }

    // The focus is on a control the window shows whole, on the screen.
    void checkFocusSeen(const QString &where)
    {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused, qPrintable(where));
        const QRect rect = FocusRect(focused);
        const QString name = where + QLatin1Char(' ') + focused->objectName();
        QVERIFY2(Seen(focused, rect) == QRect(focused->mapTo(f->w, rect.topLeft()), rect.size()), qPrintable(name));
        const QRect onScreen(focused->mapToGlobal(rect.topLeft()), rect.size());
        QVERIFY2(f->w->screen()->availableGeometry().contains(onScreen), qPrintable(name));
    }

    // The frame, the menu bar and the status bar on the free area.
    void checkFrameOnScreen()
    {
        const QRect area = f->w->screen()->availableGeometry();
        QVERIFY2(area.contains(f->w->frameGeometry()),
                 qPrintable(QStringLiteral("%1 in %2").arg(QDebug::toString(f->w->frameGeometry()), QDebug::toString(area))));
        QMenuBar *menu = f->w->menuBar();
        QVERIFY(menu->isVisible());
        QVERIFY(area.contains(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size())));
        QStatusBar *status = f->w->statusBar();
        QVERIFY(status->isVisible());
        QCOMPARE(status->geometry().bottom(), f->w->height() - 1);
        QVERIFY(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    }

private slots:
    void cleanup() { f.reset(); }

    // Whatever the order in which the window system tells the frame and the
    // free area, and whatever it tells on the way, the window ends inside
    // the area, title bar and all, at the size the fit rule gives for the
    // frame told last.
    void frameReports_data()
    {
        QTest::addColumn<Reports>("reports");
        const QRect laptop(0, 0, 1093, 582);
        QTest::newRow("the frame told once mapped") << Reports{{QEvent::Move, Openbox, {}}};
        QTest::newRow("a frame being built, then the one built, told twice")
            << Reports{{QEvent::Move, Framing, {}}, {QEvent::Resize, Framing, {}}, {QEvent::Move, Openbox, {}},
                       {QEvent::Move, QMargins(1, 16, 1, 1), {}}};
        QTest::newRow("a frame being built, told last") << Reports{{QEvent::Move, Openbox, {}}, {QEvent::Move, Framing, {}}};
        QTest::newRow("a heavier frame told later")
            << Reports{{QEvent::Move, Openbox, {}}, {QEvent::WindowActivate, QMargins(8, 60, 8, 8), {}}};
        QTest::newRow("the work area told after the window showed")
            << Reports{{QEvent::None, {}, QRect(0, 0, 1093, 614)}, {QEvent::Move, Openbox, {}},
                       {QEvent::None, {}, laptop}};
        QTest::newRow("the frame before the work area")
            << Reports{{QEvent::Move, Framing, {}}, {QEvent::Move, Openbox, {}}, {QEvent::None, {}, QRect(0, 32, 1093, 550)}};
    }
    void frameReports()
    {
        QFETCH(Reports, reports);
        QScreen *screen = Screen(QStringLiteral("laptop 1093x582 at 125%"));
        const QRect before = screen->availableGeometry();
        QMainWindow window;
        ReplayedFrame *fit = ShowReplayed(window, screen);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const Report &report : reports) {
            if (report.event == QEvent::None) {
                QWindowSystemInterface::handleScreenGeometryChange(
                    screen, screen->handle()->geometry(), QHighDpi::toNativePixels(report.area, screen));
                QTRY_COMPARE(screen->availableGeometry(), report.area);
                continue;
            }
            fit->Tell(report.event, report.frame);
        }
        const QRect area = screen->availableGeometry();
        QMargins frame = fit->told;
        for (auto r = reports.crbegin(); r != reports.crend() && (frame.left() < 0 || frame.right() < 0 || frame.bottom() < 0); ++r)
            if (r->event != QEvent::None && r->frame.left() >= 0 && r->frame.right() >= 0 && r->frame.bottom() >= 0)
                frame = r->frame;
        const QRect framed = window.geometry().marginsAdded(frame);
        QVERIFY2(area.contains(framed), qPrintable(QStringLiteral("%1 in %2").arg(QDebug::toString(framed), QDebug::toString(area))));
        QVERIFY(qobject_cast<QScrollArea *>(window.centralWidget()));
        // As large as the area lets it be, up to the design.
        QVERIFY(framed.height() == area.height() || window.height() == window.maximumHeight());
        QWindowSystemInterface::handleScreenGeometryChange(screen, screen->handle()->geometry(),
                                                           QHighDpi::toNativePixels(before, screen));
        QTRY_COMPARE(screen->availableGeometry(), before);
    }

    // Moved by the user, the window stays where the user put it, whatever
    // the window system tells of the frame after.
    void userMoveKept_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("whole") << "desktop 1920x1040";
        QTest::newRow("scrolled") << "laptop 1093x582 at 125%";
    }
    void userMoveKept()
    {
        QFETCH(QString, screen);
        QScreen *on = Screen(screen);
        QMainWindow window;
        ReplayedFrame *fit = ShowReplayed(window, on);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        fit->Tell(QEvent::Move, Framing);
        fit->Tell(QEvent::Move, Openbox);
        const QRect area = on->availableGeometry();
        // Put near the area's left edge.
        const QPoint to(area.left() + 8, window.pos().y());
        QVERIFY(to != window.pos());
        window.move(to);
        QTRY_COMPARE(window.pos(), to);
        fit->Tell(QEvent::Move, Openbox);
        fit->Tell(QEvent::WindowActivate, Openbox);
        // A thinner frame, still inside the area: no reason to move.
        fit->Tell(QEvent::Move, QMargins(1, 16, 1, 1));
        fit->Tell(QEvent::Resize, QMargins(1, 16, 1, 1));
        QCOMPARE(window.pos(), to);
    }

    void screens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("vertical");   // scroll bar shown
        QTest::addColumn<bool>("horizontal"); // scroll bar shown
        QTest::newRow("desktop") << "desktop 1920x1040" << true << false << false;
        QTest::newRow("1366x768 at 125%") << "laptop 1093x582 at 125%" << false << true << false;
        // With a title bar the frame is a few pixels too tall here; the
        // offscreen frame has none.
        QTest::newRow("1920x1080 at 150%") << "laptop 1280x680 at 150%" << true << false << false;
        QTest::newRow("1920x1080 at 200%") << "large text 960x500 at 200%" << false << true << false;
        QTest::newRow("1024x600") << "netbook 1024x570" << false << true << false;
        QTest::newRow("1600x1200 at 200%") << "least 800x552 at 200%" << false << true << true;
    }
    void screens()
    {
        QFETCH(QString, screen);
        QFETCH(bool, fits);
        QFETCH(bool, vertical);
        QFETCH(bool, horizontal);
        start(screen);
        checkFrameOnScreen();
        const QRect area = f->w->screen()->availableGeometry();
        QScrollArea *scroll = Scroll(*f);
        if (fits) {
            // As designed: fixed and centred.
            QCOMPARE(f->w->size(), Design(*f));
            QCOMPARE(f->w->minimumSize(), f->w->maximumSize());
            QVERIFY(!scroll);
            QCOMPARE(f->w->pos(), area.center() - QPoint(835 / 2, f->w->height() / 2));
            return;
        }
        QVERIFY(scroll);
        QCOMPARE(scroll->widget()->size(), QSize(835, 623));
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), vertical);
        QCOMPARE(scroll->horizontalScrollBar()->isVisible(), horizontal);
        // The bars reach the whole content.
        QCOMPARE(scroll->verticalScrollBar()->maximum(), qMax(0, 623 - scroll->viewport()->height()));
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), qMax(0, 835 - scroll->viewport()->width()));
        // The window takes what the area has, and may grow to its design.
        QVERIFY(f->w->minimumSize() != f->w->maximumSize());
        const int bar = f->w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QCOMPARE(f->w->maximumSize(), Design(*f) + QSize(vertical ? bar : 0, horizontal ? bar : 0));
        QVERIFY(f->w->frameGeometry().width() == area.width() || f->w->width() == f->w->maximumWidth());
        QVERIFY(f->w->frameGeometry().height() == area.height() || f->w->height() == f->w->maximumHeight());

        // The wheel over a control scrolls the content.
        const int before = scroll->verticalScrollBar()->value();
        QVERIFY(f->scroll(f->widget("KVImage"), QPoint(5, 5), -1));
        QVERIFY(scroll->verticalScrollBar()->value() > before);

        // Made as large as the user may, it shows the whole design unscrolled.
        f->w->resize(f->w->maximumSize());
        QTRY_COMPARE(f->w->size(), Design(*f));
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    }

    // Tab alone through each calculation tab, its option groups shown.
    void tabWalk_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        for (const char *screen : {"desktop 1920x1040", "laptop 1093x582 at 125%", "large text 960x500 at 200%",
                                   "netbook 1024x570", "least 800x552 at 200%"}) {
            QTest::addRow("%s, vertical capacity", screen) << screen << "KandevArvut" << "";
            QTest::addRow("%s, concentrated load", screen) << screen << "KoondjArvut" << "CheckBox2";
            QTest::addRow("%s, beam support", screen) << screen << "ToesArvut" << "CheckBox1";
        }
    }
    void tabWalk()
    {
        QFETCH(QString, screen);
        QFETCH(QString, page);
        QFETCH(QString, option);
        start(screen);
        f->pages()->setCurrentWidget(f->page(page));
        if (!option.isEmpty())
            f->get<QCheckBox>(option)->setChecked(true);
        QWidget *first = f->widget("hEdit");
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        checkFocusSeen(QStringLiteral("start"));
        int stops = 0;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            checkFocusSeen(QStringLiteral("Tab %1").arg(++stops));
        } while (QApplication::focusWidget() != first && stops < 100);
        QVERIFY(stops > 5 && stops < 100);
        for (int i = 0; i < stops; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            checkFocusSeen(QStringLiteral("Shift+Tab %1").arg(i + 1));
        }
        QCOMPARE(QApplication::focusWidget(), first);
        checkFrameOnScreen();
    }

    // Enter along a chain of fields, and a refused value's return of the
    // focus to its field, each from a view scrolled away.
    void focusMovedByTheProgram_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Enter: loads to the wind") << "KandevArvut" << "eyEdit" << "qtdEdit";
        QTest::newRow("Enter: wind to the tab row") << "KandevArvut" << "qtdEdit" << "ArvutPageControl";
        QTest::newRow("Enter: wall to the product") << "ToesArvut" << "rooEdit" << "TKComboBox";
        QTest::newRow("Enter: beam fields") << "ToesArvut" << "LtEdit" << "btEdit";
        QTest::newRow("refused height") << "ToesArvut" << "Button3" << "hEdit";
    }
    void focusMovedByTheProgram()
    {
        QFETCH(QString, page);
        QFETCH(QString, from);
        QFETCH(QString, to);
        start(QStringLiteral("least 800x552 at 200%"));
        QScrollArea *scroll = Scroll(*f);
        QVERIFY(scroll);
        f->pages()->setCurrentWidget(f->page(page));
        f->widget(from)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f->widget(from));
        // The view goes to the far corner from the target.
        QWidget *target = f->widget(to);
        const QPoint at = target->mapTo(scroll->widget(), QPoint(0, 0));
        scroll->horizontalScrollBar()->setValue(at.x() < 400 ? scroll->horizontalScrollBar()->maximum() : 0);
        scroll->verticalScrollBar()->setValue(at.y() < 300 ? scroll->verticalScrollBar()->maximum() : 0);
        if (to == QLatin1String("hEdit")) {
            f->edit(to)->setText(QStringLiteral("99999"));
            QCOMPARE(f->warnings.size(), 1);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused == target || focused == target->focusProxy());
        checkFocusSeen(to);
    }

    // Where the content scrolls, a notch anywhere over it scrolls it, down
    // and back up, by the wheel or the touchpad, and changes nothing on the
    // way: not the product box or the thickness box the user is not in, not
    // the tab row, and no field, label, picture, option or button, focused or
    // not.
    void notchScrollsContent_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("option"); // ticked to show the control
        QTest::addColumn<bool>("focused");   // else the focus is in the height field
        QTest::addColumn<MainWindowFixture::Scroller>("by");
        using S = MainWindowFixture::Scroller;
        const struct
        {
            const char *row, *control, *option;
            bool focused;
            QList<S> by;
        } controls[] = {
            {"product box", "TKComboBox", "", false, {S::Wheel, S::Touchpad}},
            {"thickness box", "tComboBox", "", false, {S::Wheel, S::Touchpad}},
            {"tab row", "ArvutPageControl", "", false, {S::Wheel}},
            {"tab row, focused", "ArvutPageControl", "", true, {S::Wheel}},
            {"height field, focused", "hEdit", "", true, {S::Wheel}},
            {"label", "ToodeLabel1", "", false, {S::Wheel}},
            {"group box", "MyyrGroupBox", "", false, {S::Wheel}},
            {"picture", "KJImage", "", false, {S::Wheel}},
            {"check box, focused", "CheckBox2", "", true, {S::Wheel}},
            {"radio button", "RadioButton2", "CheckBox1", false, {S::Wheel}},
            {"button, focused", "Button3", "", true, {S::Wheel}},
        };
        for (const char *screen : {"laptop 1093x582 at 125%", "least 800x552 at 200%"})
            for (const auto &c : controls)
                for (S by : c.by)
                    QTest::addRow("%s, %s%s", screen, c.row, by == S::Touchpad ? ", touchpad" : "")
                        << screen << c.control << c.option << c.focused << by;
    }
    void notchScrollsContent()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, option);
        QFETCH(bool, focused);
        QFETCH(MainWindowFixture::Scroller, by);
        start(screen);
        QScrollArea *scroll = Scroll(*f);
        QVERIFY(scroll);
        QWidget *over = f->widget(control);
        if (auto *pages = qobject_cast<QTabWidget *>(over))
            over = pages->tabBar();
        f->bringForward(over);
        if (!option.isEmpty())
            f->get<QCheckBox>(option)->setChecked(true);
        QWidget *focus = focused ? over : f->widget("hEdit");
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        const QStringList before = InputState(*f);
        QScrollBar *bar = scroll->verticalScrollBar();
        for (int notch : {-1, 1}) {
            const QPoint at = AimAt(scroll, over, notch);
            QVERIFY2(notch < 0 ? bar->value() < bar->maximum() : bar->value() > 0, "no room to scroll");
            const int from = bar->value();
            QVERIFY(f->scroll(over, at, notch, by));
            QVERIFY2(notch < 0 ? bar->value() > from : bar->value() < from,
                     qPrintable(QStringLiteral("notch %1: %2 -> %3").arg(notch).arg(from).arg(bar->value())));
            QCOMPARE(InputState(*f), before);
        }
    }

    // What scrolls or changes by itself keeps the notch over it, and the
    // content stays: the product box the user is in steps through the
    // products as it always did, the report's text scrolls, and so does the
    // product list while it is open.
    void notchKeptByControl_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        for (const char *screen : {"laptop 1093x582 at 125%", "least 800x552 at 200%"}) {
            QTest::addRow("%s, product box, focused", screen) << screen << "TKComboBox";
            QTest::addRow("%s, report", screen) << screen << "RichEdit";
            QTest::addRow("%s, open product list", screen) << screen << "list";
        }
    }
    void notchKeptByControl()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        start(screen);
        QScrollArea *scroll = Scroll(*f);
        QVERIFY(scroll);
        auto *product = f->get<QComboBox>("TKComboBox");
        QWidget *over = nullptr;
        // What the notch moves: an index or a scroll bar's value.
        std::function<int()> moved;
        if (control == QLatin1String("TKComboBox")) {
            over = product;
            product->setFocus();
            QTRY_VERIFY(product->hasFocus());
            moved = [product] { return product->currentIndex(); };
        } else if (control == QLatin1String("RichEdit")) {
            f->w->AndmeteSisestus();
            f->w->ShowReportTab();
            auto *report = f->get<QPlainTextEdit>("RichEdit");
            over = report->viewport();
            QVERIFY(report->verticalScrollBar()->maximum() > 0);
            moved = [report] { return report->verticalScrollBar()->value(); };
        } else {
            product->showPopup();
            QAbstractItemView *list = product->view();
            QTRY_VERIFY(list->isVisible());
            // The eleven products stand whole in the list; where the list is
            // shorter than they are, it scrolls.
            list->window()->resize(list->window()->width(), list->window()->height() / 2);
            QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
            list->verticalScrollBar()->setValue(0);
            over = list->viewport();
            moved = [list] { return list->verticalScrollBar()->value(); };
        }
        // The view where a notch either way would scroll it, the control in
        // it.
        QScrollBar *bar = scroll->verticalScrollBar();
        const bool inWindow = over->window() == f->w;
        const int top = inWindow ? over->mapTo(scroll->widget(), QPoint(0, 0)).y() : 0;
        bar->setValue(qBound(1, top, bar->maximum() - 1));
        const int view = bar->value();
        QVERIFY(view > 0 && view < bar->maximum());
        const QString chosen = product->currentText();
        const QRect seen = inWindow ? Seen(over, over->rect()) : over->rect();
        QVERIFY(!seen.isEmpty());
        const QPoint at = inWindow ? over->mapFrom(f->w, seen.center()) : seen.center();
        const int start = moved();
        QVERIFY(f->scroll(over, at, -1));
        QVERIFY(moved() > start);
        QVERIFY(f->scroll(over, at, 1));
        QCOMPARE(moved(), start);
        QCOMPARE(bar->value(), view);
        if (control != QLatin1String("TKComboBox"))
            QCOMPARE(product->currentText(), chosen);
        product->hidePopup();
    }

    // Moved to a screen of another size or scaling, the window is fitted
    // anew, and keeps the control the user was in.
    void screenChange_data() { SmallScreenRows("to"); }
    void screenChange()
    {
        QFETCH(QString, to);
        start(QStringLiteral("desktop 1920x1040"));
        f->pages()->setCurrentWidget(f->page("ToesArvut"));
        f->widget("Button3")->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f->widget("Button3"));

        f->w->windowHandle()->setScreen(Screen(to));
        QTRY_VERIFY(Scroll(*f));
        QCOMPARE(f->w->screen(), Screen(to));
        QTRY_VERIFY(f->w->screen()->availableGeometry().contains(f->w->frameGeometry()));
        checkFrameOnScreen();
        QCOMPARE(f->w->focusWidget(), f->widget("Button3"));
        checkFocusSeen(QStringLiteral("after the move"));

        f->w->windowHandle()->setScreen(Screen(QStringLiteral("desktop 1920x1040")));
        QTRY_VERIFY(!Scroll(*f));
        checkFrameOnScreen();
        QCOMPARE(f->w->size(), Design(*f));
        QCOMPARE(f->w->minimumSize(), f->w->maximumSize());
        QCOMPARE(f->w->focusWidget(), f->widget("Button3"));
        QVERIFY(f->widget("Button3")->isVisible());
    }

    // The other windows open inside the free area, over the main window.
    void otherWindowsInside_data() { SmallScreenRows("screen"); }
    void otherWindowsInside()
    {
        QFETCH(QString, screen);
        start(screen);
        const QRect area = f->w->screen()->availableGeometry();
        const QPoint centre = f->w->geometry().center();
        const QList<QWidget *> dialogs{AboutBox, AndmedForm, TulemusedValikForm};
        for (QWidget *dialog : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QVERIFY2(area.contains(dialog->frameGeometry()), qPrintable(dialog->objectName()));
            QVERIFY2((dialog->geometry().center() - centre).manhattanLength() <= 40, qPrintable(dialog->objectName()));
            dialog->hide();
        }
        KoondjLisaForm->ShowWithoutFocus();
        QVERIFY(QTest::qWaitForWindowExposed(KoondjLisaForm));
        QVERIFY(area.contains(KoondjLisaForm->frameGeometry()));
        KoondjLisaForm->hide();
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv, Screens);
    InitTestLocale(true);
    InitApplication(app);
    TestFit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fit.moc"
