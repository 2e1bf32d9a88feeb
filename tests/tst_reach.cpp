// Reach and read: the windows walked with Tab and Shift+Tab alone, the names a
// screen reader reads for inputs and results, and the contrast of every text
// on the default palette and on a dark one.
#include "MainWindowFixture.h"

#include "app/ScreenReading.h"
#include "app/TextContrast.h"

#include <QAccessible>
#include <QClipboard>
#include <QHash>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>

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

// The top panels after the height (the thickness box is a display, disabled).
const QStringList Top{"LEdit", "rooEdit", "TKComboBox", "ArvutPageControl"};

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

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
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

        QTest::newRow("vertical capacity")
            << "KandevArvut" << "" << ""
            << Top + QStringList{"PvldEdit", "evlEdit", "PydEdit", "eyEdit", "qtdEdit", "Button1"};
        QTest::newRow("concentrated load")
            << "KoondjArvut" << "" << ""
            << Top + QStringList{"PdEdit", "tkjEdit", "bkjEdit", "altEdit", "CheckBox2", "Button2"};
        QTest::newRow("concentrated load and corner")
            << "KoondjArvut" << "CheckBox2" << ""
            << Top + QStringList{"PdEdit", "tkjEdit", "bkjEdit", "altEdit", "CheckBox2", "qndEdit", "tnkEdit",
                                 "akaEdit", "Button2"};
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
        QTest::newRow("value") << "NRd1Label1" << false;
    }
    void piecesLeftOut()
    {
        QFETCH(QString, label);
        QFETCH(bool, left);
        QCOMPARE(bool(Accessible(f->label(label))->state().invisible), left);
    }

    // A sign says whether its check holds; the reading follows a new result.
    void signDescriptions()
    {
        f->pressButton("Button1");
        QLabel *sign = f->label("KTingLabel1");
        QCOMPARE(sign->text(), QStringLiteral("<"));
        QCOMPARE(Accessible(sign)->text(QAccessible::Description), SignDescription("<"));
        QVERIFY(SignDescription("<").startsWith(QStringLiteral("Условие выполнено")));
        QCOMPARE(SignDescription("="), SignDescription("<"));

        f->retype(f->edit("PvldEdit"), "700");
        f->pressButton("Button1");
        QCOMPARE(sign->text(), QStringLiteral(">"));
        QCOMPARE(Accessible(sign)->text(QAccessible::Description), SignDescription(">"));
        QVERIFY(SignDescription(">").startsWith(QStringLiteral("Условие не выполнено")));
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
    QApplication app(argc, argv);
    InitApplication(app);
    InitTestLocale(true);
    TestReach t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_reach.moc"
