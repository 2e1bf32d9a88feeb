// The main window on a comma locale: start state, menu, report tab and
// printing, the result panel procedures, the Enter chains, the block
// catalogue and the vertical capacity tab.
#include "MainWindowFixture.h"
#include "TestApplication.h"

#include <QMenuBar>
#include <QTabBar>

#include <cmath>
#include <limits>

namespace {

// Every label text of the first tab, to see that nothing was rewritten.
QMap<QString, QString> LabelTexts(QWidget *page)
{
    QMap<QString, QString> texts;
    for (QLabel *l : page->findChildren<QLabel *>())
        texts.insert(l->objectName(), l->text());
    return texts;
}

const QStringList ReportChecks{"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void startState()
    {
        QCOMPARE(f->pages()->currentWidget(), f->page("KandevArvut"));
        QVERIFY(!f->reportTabVisible());
        QVERIFY(!f->action("Print1")->isEnabled());
        QVERIFY(!f->action("KuvaTulemused")->isEnabled());
        QVERIFY(f->calc());
        QCOMPARE(f->calc()->h, 3.0);
        QCOMPARE(f->calc()->roop, 5.0);
        // The results of the design are on screen; the option groups are not.
        QCOMPARE(HiddenSets(*f), 0);
        QVERIFY(f->widget("NtLabel1")->isHidden());
        QVERIFY(f->widget("MNKGroupBox")->isHidden());
        QVERIFY(f->widget("TKVRGroupBox")->isHidden());
        for (const QString &name : ReportChecks)
            QVERIFY(!f->reportCheck(name)->isEnabled());
    }

    void windowIsFixedAndCannotBeMaximised()
    {
        QCOMPARE(f->w->minimumSize(), f->w->maximumSize());
        QCOMPARE(f->w->width(), 835);
        QCOMPARE(f->w->height(), 651 + f->w->menuBar()->height());
        const Qt::WindowFlags flags = f->w->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    // The about box comes once, after the main window is on screen.
    void aboutBoxAtFirstShowOnly()
    {
        f.reset();
        TMainQUBRAseinForm::AboutOnFirstShow = true;
        CreateForms();
        Warning::SetRecorder([](const QString &) {});
        bool mainVisibleFirst = false;
        ModalCloser closer;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() == AboutBox)
                mainVisibleFirst = MainQUBRAseinForm->isVisible();
        });
        probe.start(5);
        MainQUBRAseinForm->show();
        QTRY_COMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen.first(), static_cast<QWidget *>(AboutBox));
        QVERIFY(mainVisibleFirst);
        MainQUBRAseinForm->hide();
        MainQUBRAseinForm->show();
        QTest::qWait(100);
        QCOMPARE(closer.seen.size(), 1);
        Warning::SetRecorder({});
        delete MainQUBRAseinForm;
        MainQUBRAseinForm = nullptr;
        f = std::make_unique<MainWindowFixture>();
    }

    void menuOpensDialogs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("dialog");
        QTest::newRow("project data") << "Sisestandmed" << 0;
        QTest::newRow("results") << "KuvaTulemused" << 1;
        QTest::newRow("about") << "About" << 2;
    }
    void menuOpensDialogs()
    {
        QFETCH(QString, action);
        QFETCH(int, dialog);
        QWidget *const dialogs[] = {AndmedForm, TulemusedValikForm, AboutBox};
        ModalCloser closer;
        f->action(action)->setEnabled(true);
        f->action(action)->trigger();
        QCOMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen.first(), dialogs[dialog]);
    }

    // The calculation menu switches pages and never brings up the report.
    void menuSwitchesPages()
    {
        const QStringList actions{"Koondj", "Toes", "Kandev"};
        const QStringList pages{"KoondjArvut", "ToesArvut", "KandevArvut"};
        for (int i = 0; i < actions.size(); ++i) {
            f->action(actions[i])->trigger();
            QCOMPARE(f->pages()->currentWidget(), f->page(pages[i]));
            QVERIFY(!f->reportTabVisible());
        }
    }

    void exitClosesWindow()
    {
        f->action("Exit1")->trigger();
        QVERIFY(!f->w->isVisible());
    }

    // Print is possible exactly while the report tab is the page on screen.
    void printFollowsReportTab()
    {
        f->pages()->setCurrentWidget(f->page("KoondjArvut"));
        f->w->ShowReportTab();
        QVERIFY(f->reportTabVisible());
        QCOMPARE(f->pages()->currentWidget(), f->page("TulemusedNt"));
        QVERIFY(f->action("Print1")->isEnabled());

        f->action("Kandev")->trigger();
        QVERIFY(!f->action("Print1")->isEnabled());
        QVERIFY(f->reportTabVisible());

        f->pages()->setCurrentWidget(f->page("TulemusedNt"));
        QVERIFY(f->action("Print1")->isEnabled());

        // An input change hides the report; the page it was asked from returns.
        f->w->ShowReportTab();
        f->edit("PdEdit")->setText("31");
        QVERIFY(!f->reportTabVisible());
        QVERIFY(!f->action("Print1")->isEnabled());
        QCOMPARE(f->pages()->currentWidget(), f->page("KoondjArvut"));

        // The text of a hidden report stays.
        auto *report = f->get<QWidget>("RichEdit");
        QVERIFY(report);
        f->w->ShowReportTab();
        f->w->HideReportTab();
        QVERIFY(!f->action("Print1")->isEnabled());
    }

    // Each procedure hides or shows its own set and nothing else.
    void visibilityProcedures_data()
    {
        QTest::addColumn<int>("set");
        for (int s = 0; s < 6; ++s)
            QTest::newRow(qPrintable(ResultSet(s).first())) << s;
    }
    void visibilityProcedures()
    {
        QFETCH(int, set);
        using P = void (TMainQUBRAseinForm::*)();
        const P hide[] = {&TMainQUBRAseinForm::KandevPeida1, &TMainQUBRAseinForm::KandevPeida2,
                          &TMainQUBRAseinForm::KoondjPeida1, &TMainQUBRAseinForm::KoondjPeida2,
                          &TMainQUBRAseinForm::ToesPeida1,   &TMainQUBRAseinForm::ToesPeida2};
        const P show[] = {&TMainQUBRAseinForm::KandevNaita1, &TMainQUBRAseinForm::KandevNaita2,
                          &TMainQUBRAseinForm::KoondjNaita1, &TMainQUBRAseinForm::KoondjNaita2,
                          &TMainQUBRAseinForm::ToesNaita1,   &TMainQUBRAseinForm::ToesNaita2};
        f->w->KoikNaita();
        QCOMPARE(HiddenSets(*f), 0);
        (f->w->*hide[set])();
        QCOMPARE(HiddenSets(*f), 1 << set);
        (f->w->*hide[set])();
        QCOMPARE(HiddenSets(*f), 1 << set);
        if (set == 3)
            QVERIFY(f->widget("NtLabel1")->isHidden());
        f->w->KoikPeida();
        QVERIFY(f->widget("NtLabel1")->isHidden());
        (f->w->*show[set])();
        QCOMPARE(HiddenSets(*f), AllSets & ~(1 << set));
        QCOMPARE(f->widget("NtLabel1")->isHidden(), set != 3);
    }

    void allAtOnce()
    {
        f->w->KoikPeida();
        QCOMPARE(HiddenSets(*f), int(AllSets));
        f->w->KoikNaita();
        QCOMPARE(HiddenSets(*f), 0);
        QVERIFY(!f->widget("NtLabel1")->isHidden());
    }

    // A set shown inside a hidden option group is not on screen until the
    // group is shown.
    void shownSetInsideHiddenGroup()
    {
        f->w->KoondjPeida2();
        f->pages()->setCurrentWidget(f->page("KoondjArvut"));
        f->w->KoondjNaita2();
        QVERIFY(!f->widget("SigmaTmaxGroupBox")->isHidden());
        QVERIFY(!f->widget("SigmaTmaxGroupBox")->isVisible());
        f->widget("MNKGroupBox")->show();
        QVERIFY(f->widget("SigmaTmaxGroupBox")->isVisible());
    }

    // Enter moves the focus along each input group; the groups end on the
    // tab row of the page control.
    void enterChains_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const char *chain[][2] = {
            {"hEdit", "LEdit"},     {"LEdit", "rooEdit"},   {"rooEdit", "TKComboBox"},
            {"TKComboBox", ""},     {"PvldEdit", "evlEdit"}, {"evlEdit", "PydEdit"},
            {"PydEdit", "eyEdit"},  {"eyEdit", "qtdEdit"},  {"qtdEdit", ""},
            {"PdEdit", "tkjEdit"},  {"tkjEdit", "bkjEdit"}, {"bkjEdit", "altEdit"},
            {"qdEdit", "a1Edit"},   {"a1Edit", "LtEdit"},   {"LtEdit", "btEdit"},
            {"btEdit", "EtEdit"},   {"EtEdit", "ItEdit"},
        };
        for (const auto &link : chain)
            QTest::newRow(link[0]) << QString(link[0]) << QString(link[1]);
    }
    void enterChains()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QWidget *source = f->widget(from);
        f->bringForward(source);
        source->setFocus();
        QVERIFY(source->hasFocus());
        const QString before = qobject_cast<QLineEdit *>(source) ? static_cast<QLineEdit *>(source)->text()
                                                                 : QString();
        QTest::keyClick(source, Qt::Key_Return);
        if (to.isEmpty())
            QCOMPARE(QApplication::focusWidget(), f->pages()->tabBar());
        else
            QCOMPARE(QApplication::focusWidget(), f->widget(to));
        // Enter adds nothing to the text; leaving the beam modulus rewrites
        // it with two decimals.
        if (auto *e = qobject_cast<QLineEdit *>(source))
            QCOMPARE(e->text(), from == "EtEdit" ? QStringLiteral("1,40") : before);
        QVERIFY(f->warnings.isEmpty());
    }

    // The corner and free-space groups: their fields take the focus while the
    // group is shown, and the tab row takes it while the group is hidden.
    void enterIntoOptionGroups_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("group");
        QTest::newRow("corner distance") << "altEdit" << "qndEdit" << "MNKGroupBox";
        QTest::newRow("moment of inertia") << "ItEdit" << "stEdit" << "TKVRGroupBox";
    }
    void enterIntoOptionGroups()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, group);
        QWidget *source = f->widget(from);
        f->bringForward(source);
        source->setFocus();
        QTest::keyClick(source, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), f->pages()->tabBar());

        f->widget(group)->show();
        source->setFocus();
        QTest::keyClick(source, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->widget(to));
        // The chain goes on inside the group and ends on the tab row.
        if (to == "qndEdit") {
            QTest::keyClick(f->widget("qndEdit"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), f->widget("tnkEdit"));
            QTest::keyClick(f->widget("tnkEdit"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), f->widget("akaEdit"));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->pages()->tabBar());
    }

    // Keys other than Enter reach the field as usual.
    void otherKeysPassThrough()
    {
        QLineEdit *h = f->edit("hEdit");
        h->setFocus();
        h->end(false);
        QTest::keyClick(h, Qt::Key_Backspace);
        QTest::keyClick(h, '5');
        QCOMPARE(h->text(), QStringLiteral("3005"));
        QVERIFY(h->hasFocus());
    }

    // Picking a product sets the wall and the block, refreshes the panels and
    // the slenderness, and withdraws every wall result.
    void productChange_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("fb");
        QTest::addColumn<double>("E");
        QTest::addColumn<double>("roop");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QStringList>("panels");  // TKLabel4 ELabel fbLabel1 fbdLabel1 fkLabel1 fdLabel1 EmLabel1
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("switches");

        const QStringList qubra{"450", "E = 1400 МПа", "f    = 3,5 МПа", "f       = 1,75 МПа",
                                "f    = 2,32 МПа", "f    = 1,16 МПа", "E     = 1508,21 МПа"};
        const QStringList halvon{"375", "E = 1000 МПа", "f    = 2,5 МПа", "f       = 1,25 МПа",
                                 "f    = 1,74 МПа", "f    = 0,87 МПа", "E     = 1133,06 МПа"};
        QTest::newRow("Plavo 50") << "Plavo 50" << 0.05 << 3.5 << 1400.0 << 4.5 << "50" << qubra
                                  << "60,00" << ">" << true;
        QTest::newRow("Plavo 75") << "Plavo 75" << 0.075 << 3.5 << 1400.0 << 4.5 << "75" << qubra
                                  << "40,00" << ">" << true;
        QTest::newRow("Plavo 100") << "Plavo 100" << 0.1 << 3.5 << 1400.0 << 4.5 << "100" << qubra
                                   << "30,00" << ">" << true;
        QTest::newRow("Mestro 100") << "Mestro 100" << 0.1 << 3.5 << 1400.0 << 4.5 << "100" << qubra
                                    << "30,00" << ">" << true;
        QTest::newRow("Plavo 150") << "Plavo 150" << 0.15 << 3.5 << 1400.0 << 4.5 << "150" << qubra
                                   << "20,00" << "<" << false;
        QTest::newRow("Mestro 300") << "Mestro 300" << 0.3 << 3.5 << 1400.0 << 4.5 << "300" << qubra
                                    << "10,00" << "<" << false;
        QTest::newRow("Halvon 300") << "Halvon 300" << 0.3 << 2.5 << 1000.0 << 3.75 << "300" << halvon
                                    << "10,00" << "<" << false;
        QTest::newRow("Halvon 375") << "Halvon 375" << 0.375 << 2.5 << 1000.0 << 3.75 << "375" << halvon
                                    << "8,00" << "<" << false;
    }
    void productChange()
    {
        QFETCH(QString, product);
        QFETCH(double, t);
        QFETCH(double, fb);
        QFETCH(double, E);
        QFETCH(double, roop);
        QFETCH(QString, thickness);
        QFETCH(QStringList, panels);
        QFETCH(QString, lambda);
        QFETCH(QString, sign);
        QFETCH(bool, switches);

        f->action("KuvaTulemused")->setEnabled(true);
        for (const QString &name : ReportChecks)
            f->reportCheck(name)->setEnabled(true);
        f->pages()->setCurrentWidget(f->page("ToesArvut"));
        f->w->ShowReportTab();

        f->selectProduct(product);

        QCOMPARE(f->calc()->t, t);
        QCOMPARE(f->calc()->fb, fb);
        QCOMPARE(f->calc()->E, E);
        QCOMPARE(f->calc()->roop, roop);
        QCOMPARE(f->get<QComboBox>("tComboBox")->currentText(), thickness);
        const QStringList names{"TKLabel4", "ELabel", "fbLabel1", "fbdLabel1", "fkLabel1", "fdLabel1", "EmLabel1"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(f->label(names[i])->text(), panels[i]);
        QCOMPARE(f->label("LhLabel3")->text(), lambda);
        QCOMPARE(f->label("LhLabel6")->text(), sign);
        QCOMPARE(LabelColor(f->label("LhLabel6")), sign == ">" ? clRed : clLime);
        QCOMPARE(f->pages()->currentWidget(), f->page(switches ? "KandevArvut" : "ToesArvut"));
        QCOMPARE(HiddenSets(*f), Kandev2 | Koondj1 | Koondj2 | Toes1 | Toes2);
        QVERIFY(!f->action("KuvaTulemused")->isEnabled());
        for (const QString &name : ReportChecks)
            QVERIFY(!f->reportCheck(name)->isEnabled());
        QVERIFY(!f->reportTabVisible());
        QVERIFY(!f->action("Print1")->isEnabled());
        // The density of the catalogue is used from now on.
        f->pressButton("Button1");
        QCOMPARE(f->calc()->Nsd1, 60.0);
    }

    void mestro250ChangesOnlyTheDensity()
    {
        f->selectProduct("Mestro 250");
        f->pressButton("Button1");
        QCOMPARE(f->label("NsdmLabel1")->text(), QStringLiteral("N         = 61,62 кН"));
        QCOMPARE(f->label("Nsd2Label1")->text(), QStringLiteral("N        = 64,05 кН"));
    }

    // Only the user's choice counts: the program selecting an item is silent.
    void programmaticSelectionIsIgnored()
    {
        f->get<QComboBox>("TKComboBox")->setCurrentIndex(0);
        QCOMPARE(f->calc()->t, 0.25);
        QCOMPARE(HiddenSets(*f), 0);
        f->get<QComboBox>("tComboBox")->setCurrentIndex(0);
        QCOMPARE(f->calc()->t, 0.25);
    }

    // The thickness box on its own sets the thickness and invalidates like the
    // product box, but leaves the block and strength panels alone.
    void thicknessBoxChange()
    {
        auto *box = f->get<QComboBox>("tComboBox");
        const QString density = f->label("TKLabel4")->text();
        box->setCurrentIndex(2);
        emit box->activated(2);
        QCOMPARE(f->calc()->t, 0.1);
        QCOMPARE(f->label("LhLabel3")->text(), QStringLiteral("30,00"));
        QCOMPARE(f->label("TKLabel4")->text(), density);
        QCOMPARE(HiddenSets(*f), Kandev2 | Koondj1 | Koondj2 | Toes1 | Toes2);
    }

    // A notch over the product box changes it while the user is in it, as
    // it always did (the product change withdrawing the wall's results), and
    // otherwise leaves it and the focus as they are; the tab row never
    // changes tabs. The window fits the screen: nothing else takes the notch.
    void notchOverInput_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focused"); // else the focus is in the height field
        QTest::addColumn<int>("notches");  // < 0 down, > 0 up
        QTest::addColumn<MainWindowFixture::Scroller>("by");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("page"); // before and after
        using S = MainWindowFixture::Scroller;
        QTest::newRow("product box, focused, down")
            << "TKComboBox" << true << -1 << S::Wheel << "Mestro 300" << "300" << "KoondjArvut";
        QTest::newRow("product box, focused, up")
            << "TKComboBox" << true << 1 << S::Wheel << "Mestro 200" << "200" << "KoondjArvut";
        QTest::newRow("product box, focused, touchpad")
            << "TKComboBox" << true << -1 << S::Touchpad << "Mestro 300" << "300" << "KoondjArvut";
        QTest::newRow("product box, down")
            << "TKComboBox" << false << -1 << S::Wheel << "Mestro 250" << "250" << "KoondjArvut";
        QTest::newRow("product box, up")
            << "TKComboBox" << false << 1 << S::Wheel << "Mestro 250" << "250" << "KoondjArvut";
        QTest::newRow("product box, touchpad")
            << "TKComboBox" << false << -1 << S::Touchpad << "Mestro 250" << "250" << "KoondjArvut";
        QTest::newRow("thickness box")
            << "tComboBox" << false << -1 << S::Wheel << "Mestro 250" << "250" << "KoondjArvut";
        QTest::newRow("tab row, focused, down")
            << "ArvutPageControl" << true << -1 << S::Wheel << "Mestro 250" << "250" << "KoondjArvut";
        QTest::newRow("tab row, focused, up")
            << "ArvutPageControl" << true << 1 << S::Wheel << "Mestro 250" << "250" << "KoondjArvut";
        // Not to the report's tab, hidden, either.
        QTest::newRow("tab row, focused, down from the last tab")
            << "ArvutPageControl" << true << -1 << S::Wheel << "Mestro 250" << "250" << "ToesArvut";
        QTest::newRow("tab row, down")
            << "ArvutPageControl" << false << -1 << S::Wheel << "Mestro 250" << "250" << "KoondjArvut";
        QTest::newRow("tab row, up")
            << "ArvutPageControl" << false << 1 << S::Wheel << "Mestro 250" << "250" << "KoondjArvut";
    }
    void notchOverInput()
    {
        QFETCH(QString, control);
        QFETCH(bool, focused);
        QFETCH(int, notches);
        QFETCH(MainWindowFixture::Scroller, by);
        QFETCH(QString, product);
        QFETCH(QString, thickness);
        QFETCH(QString, page);
        f->pages()->setCurrentWidget(f->page(page));
        QWidget *over = f->widget(control);
        if (auto *pages = qobject_cast<QTabWidget *>(over))
            over = pages->tabBar();
        QWidget *focus = focused ? over : f->widget("hEdit");
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        // Over the middle of the control; of the tab row, over its first tab.
        auto *tabs = qobject_cast<QTabBar *>(over);
        const QPoint at = tabs ? tabs->tabRect(0).center() : over->rect().center();
        QVERIFY(f->scroll(over, at, notches, by));

        QCOMPARE(f->get<QComboBox>("TKComboBox")->currentText(), product);
        QCOMPARE(f->pages()->currentWidget(), f->page(page));
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(f->get<QComboBox>("tComboBox")->currentText(), thickness);
        QCOMPARE(f->calc()->t, thickness.toDouble() / 1000);
        const bool changed = product != QLatin1String("Mestro 250");
        QCOMPARE(HiddenSets(*f), changed ? Kandev2 | Koondj1 | Koondj2 | Toes1 | Toes2 : 0);
    }

    // The calculate button on the default inputs.
    void button1OnDefaults()
    {
        f->w->KandevPeida2();
        f->pressButton("Button1");
        const QList<QPair<QString, QString>> expected = {
            {"Msd1Label1", "M        = 0,90 кНм"}, {"MsdmLabel1", "M          = 0,11 кНм"},
            {"Msd2Label1", "M        = 0 кНм"},    {"Nsd1Label1", "N        = 60,00 кН"},
            {"NsdmLabel1", "N         = 61,80 кН"}, {"Nsd2Label1", "N        = 64,50 кН"},
            {"eLabel4", "e    = 13,05 мм"},        {"eLabel2", "e    = 25,00 мм"},
            {"eLabel6", "e    = 10,00 мм"},        {"NRdmLabel1", "N          = 234,79 кН"},
            {"NRd1Label1", "N         = 232,03 кН"}, {"NRd2Label1", "N         = 266,84 кН"},
            {"LhLabel3", "12,00"},                 {"LhLabel6", "<"},
        };
        for (const auto &[name, text] : expected)
            QCOMPARE(f->label(name)->text(), text);
        for (const QString &sign : {"KTingLabel1", "KTingLabel2", "KTingLabel3"}) {
            QCOMPARE(f->label(sign)->text(), QStringLiteral("<"));
            QCOMPARE(LabelColor(f->label(sign)), clLime);
        }
        QCOMPARE(LabelColor(f->label("LhLabel3")), clLime);
        QCOMPARE(LabelColor(f->label("LhLabel6")), clLime);
        QCOMPARE(HiddenSets(*f), 0);
        QVERIFY(f->action("KuvaTulemused")->isEnabled());
        QVERIFY(f->reportCheck("AVKYSKCheckBox")->isEnabled());
        QVERIFY(!f->reportCheck("KKJCheckBox")->isEnabled());
        QVERIFY(!f->reportTabVisible());
        // The fields already hold their texts: nothing is rewritten.
        QCOMPARE(f->edit("PvldEdit")->text(), QStringLiteral("50,00"));
        QVERIFY(f->warnings.isEmpty());
    }

    // A calculation hides a report that is on screen.
    void button1HidesReport()
    {
        f->w->ShowReportTab();
        f->pages()->setCurrentWidget(f->page("KandevArvut"));
        f->pressButton("Button1");
        QVERIFY(!f->reportTabVisible());
        QVERIFY(!f->action("Print1")->isEnabled());
    }

    // A field typed without its decimals is rewritten by the press; that
    // rewrite is a change and hides the section panels again.
    void button1RewritesLoadFields()
    {
        QLineEdit *p = f->edit("PvldEdit");
        f->retype(p, "40");
        f->pressButton("Button1");  // the press takes the focus: the exit handler wrote "40,00"
        QCOMPARE(p->text(), QStringLiteral("40,00"));
        QCOMPARE(HiddenSets(*f), 0);

        // Without the focus change, the press itself rewrites the field.
        p->setText("45");
        QCOMPARE(HiddenSets(*f), int(Kandev2));
        f->w->Button1Click();
        QCOMPARE(p->text(), QStringLiteral("45,00"));
        QCOMPARE(HiddenSets(*f), int(Kandev2));
        QVERIFY(f->reportCheck("AVKYSKCheckBox")->isEnabled());
        f->w->Button1Click();
        QCOMPARE(HiddenSets(*f), 0);
    }

    // A failed section: the sign turns red and the values stay on screen.
    void failedSectionShowsRedSign()
    {
        f->edit("evlEdit")->setText("200");
        f->pressButton("Button1");
        QCOMPARE(f->label("eLabel2")->text(), QStringLiteral("e    = 175,00 мм"));
        QCOMPARE(f->label("NRd1Label1")->text(), QStringLiteral("N         = -116,02 кН"));
        QCOMPARE(f->label("KTingLabel1")->text(), QStringLiteral(">"));
        QCOMPARE(LabelColor(f->label("KTingLabel1")), clRed);
        QCOMPARE(f->label("KTingLabel3")->text(), QStringLiteral("<"));
        QCOMPARE(f->label("NRd2Label1")->text(), QStringLiteral("N         = 266,84 кН"));
        QVERIFY(f->reportCheck("AVKYSKCheckBox")->isEnabled());
    }

    void negativeEccentricityShown()
    {
        // With e(vl) -20 and e(y) 10 the top moment is |-1 - 0.1| = 1.1.
        QLineEdit *evl = f->edit("evlEdit");
        evl->setFocus();
        evl->home(false);
        QTest::keyClick(evl, '-');
        QCOMPARE(f->calc()->evl, -0.02);
        f->pressButton("Button1");
        QCOMPARE(f->label("Msd1Label1")->text(), QStringLiteral("M        = 1,10 кНм"));
        QCOMPARE(f->label("eLabel2")->text(), QStringLiteral("e    = 28,33 мм"));
    }

    // The slenderness limit: 27 itself passes on screen but is no report
    // section; above it the section panels go.
    void slendernessBoundary_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("panels");
        QTest::newRow("27") << "6750" << "27,00" << "=" << true;
        QTest::newRow("27.01") << "6753" << "27,01" << ">" << false;
        QTest::newRow("26.99") << "6747" << "26,99" << "<" << true;
    }
    void slendernessBoundary()
    {
        QFETCH(QString, height);
        QFETCH(QString, lambda);
        QFETCH(QString, sign);
        QFETCH(bool, panels);
        f->edit("hEdit")->setText(height);
        f->pressButton("Button1");
        QCOMPARE(f->label("LhLabel3")->text(), lambda);
        QCOMPARE(f->label("LhLabel6")->text(), sign);
        QCOMPARE(LabelColor(f->label("LhLabel6")), sign == ">" ? clRed : clLime);
        QCOMPARE(LabelColor(f->label("LhLabel3")), clLime);
        // The height change withdrew the other tabs' results; the press
        // brings back only its own.
        QCOMPARE(HiddenSets(*f), (Koondj1 | Koondj2 | Toes1 | Toes2) | (panels ? 0 : Kandev2));
        QVERIFY(!f->widget("LambdahGroupBox")->isHidden());
        QVERIFY(f->action("KuvaTulemused")->isEnabled());
        QCOMPARE(f->reportCheck("AVKYSKCheckBox")->isEnabled(), sign == "<");
        // The hidden labels are written all the same.
        QVERIFY(f->label("NRd1Label1")->text().contains(","));
    }

    // Both floor loads 0: the top section has no result. A warning says why,
    // the display stays as it was and nothing is made available.
    void bothFloorLoadsZero()
    {
        f->edit("PvldEdit")->setText("0");
        f->edit("PydEdit")->setText("0");
        QVERIFY(f->warnings.isEmpty());
        const auto before = LabelTexts(f->page("KandevArvut"));
        const int hiddenBefore = HiddenSets(*f);
        f->pressButton("Button1");
        QCOMPARE(f->warnings,
                 QStringList{"Расчет невозможен: обе нагрузки P(vld) и P(yd) равны нулю, "
                             "продольная сила в верхнем отрезке равна нулю."});
        QCOMPARE(LabelTexts(f->page("KandevArvut")), before);
        QCOMPARE(HiddenSets(*f), hiddenBefore);
        QVERIFY(!f->action("KuvaTulemused")->isEnabled());
        QVERIFY(!f->reportCheck("AVKYSKCheckBox")->isEnabled());
        QCOMPARE(f->edit("PvldEdit")->text(), QStringLiteral("0"));
    }

    // An eccentricity at which the divisor of the slenderness factor is
    // exactly zero (Mestro 200, e(vl) 200 mm and a floor load typed to the
    // last digit): the resistance would come out as a bare 0 from an infinite
    // argument; the press refuses it with a warning instead.
    void zeroDivisorOfSlendernessFactor()
    {
        f->selectProduct("Mestro 200");
        f->edit("evlEdit")->setText("200");
        f->edit("PvldEdit")->setText("188,71348318765047");
        QVERIFY(f->warnings.isEmpty());
        const auto before = LabelTexts(f->page("KandevArvut"));
        f->pressButton("Button1");
        QCOMPARE(f->warnings,
                 QStringList{"Расчет невозможен: при данной эксцентричности знаменатель фактора "
                             "гибкости равен нулю. Измените эксцентричности."});
        QVERIFY(std::isinf(f->calc()->u));
        QCOMPARE(LabelTexts(f->page("KandevArvut")), before);
        QVERIFY(!f->action("KuvaTulemused")->isEnabled());
    }

    // No label ever shows a number that is not one.
    void neverShowsNonNumbers()
    {
        f->edit("PvldEdit")->setText("0");
        f->edit("PydEdit")->setText("0");
        f->pressButton("Button1");
        f->calc()->phiInf = std::numeric_limits<double>::quiet_NaN();
        f->edit("PvldEdit")->setText("1");
        f->w->Button1Click();
        QCOMPARE(f->warnings.size(), 2);
        QVERIFY(f->warnings.last().startsWith("Расчет невозможен"));
        for (QLabel *l : f->w->findChildren<QLabel *>()) {
            QVERIFY2(!l->text().contains("NAN", Qt::CaseInsensitive), qPrintable(l->objectName()));
            QVERIFY2(!l->text().contains("INF", Qt::CaseInsensitive), qPrintable(l->objectName()));
        }
    }
};

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    InitTestLocale(true);
    InitApplication(app);
    TestMainWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_mainwindow.moc"
