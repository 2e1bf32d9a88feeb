// The concentrated load tab: the bearing check, the special cases shown in their
// own window, the loaded corner, and the review marking of inconsistent geometry.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "TestApplication.h"
#include "calc/QubrasArvut.h"
#include "Controls.h"
#include "dialogs/KoondjLisa.h"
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
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {



bool KKJEnabled() { return Find<QCheckBox>(QStringLiteral("KKJCheckBox"))->isEnabled(); }

void Press() { Find<QPushButton>(QStringLiteral("Button2"))->click(); }
void Corner(bool on) { Find<QCheckBox>(QStringLiteral("CheckBox2"))->setChecked(on); }

const QString Review = QStringLiteral("Пересмотрете графы на желтом фоне!");

} // namespace

class TestKoondj : public QObject
{
    Q_OBJECT

    QStringList warnings;
    std::function<void()> onWarning; // runs at the moment a warning is shown

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        FreshWindows(warnings, onWarning);
        auto *tabs = Find<QTabWidget>(QStringLiteral("ArvutPageControl"));
        tabs->setCurrentWidget(Find(QStringLiteral("KoondjArvut")));
    }
    void cleanup()
    {
        if (KoondjLisaForm)
            KoondjLisaForm->hide();
        Warning::SetRecorder({});
    }

    void defaultsRegularCase()
    {
        Press();
        QVERIFY(warnings.isEmpty());
        QCOMPARE(Text("SigmaCLabel2"), QStringLiteral("1,50 МПа"));
        QCOMPARE(Text("SigmaAdmLabel2"), QStringLiteral("1,78 МПа"));
        QCOMPARE(Text("KTingLabel4"), QStringLiteral("<"));
        QCOMPARE(LabelColor(Find<QLabel>("KTingLabel4")), clLime);
        QVERIFY(Shown("SigmaCGroupBox") && Shown("KTingGroupBox2") && Shown("SigmaAdmGroupBox"));
        QVERIFY(!KoondjLisaForm->isVisible());
        QVERIFY(Menu()->isEnabled());
        QVERIFY(KKJEnabled());
        // The corner is not part of the calculation while its option is off.
        QVERIFY(!Shown("MNKGroupBox"));
    }

    void cornerOnDefaults()
    {
        Corner(true);
        QVERIFY(Shown("MNKGroupBox"));
        Press();
        QVERIFY(warnings.isEmpty());
        QCOMPARE(Text("SigmaTmaxLabel2"), QStringLiteral("0,20 МПа"));
        QCOMPARE(Text("ftuLabel2"), QStringLiteral("0,17 МПа"));
        QCOMPARE(Text("KTingLabel5"), QStringLiteral(">"));
        QCOMPARE(LabelColor(Find<QLabel>("KTingLabel5")), clRed);
        QVERIFY(Shown("NtLabel1"));
        QCOMPARE(Text("NtLabel1"),
                 QStringLiteral("Угол стены должен укрепить к силе напряженности  Nt = 15,46 кН"));
        QVERIFY(KKJEnabled());
    }

    void cornerHoldsHidesTieForce()
    {
        // A short corner bearing far below the tensile limit: no tie force line.
        Corner(true);
        Type("qndEdit", QStringLiteral("10"));
        Press();
        QCOMPARE(Text("KTingLabel5"), QStringLiteral("<"));
        QCOMPARE(LabelColor(Find<QLabel>("KTingLabel5")), clLime);
        QVERIFY(Shown("SigmaTmaxGroupBox"));
        QVERIFY(!Shown("NtLabel1"));
        // Back above the limit: the line returns with the new force.
        Type("qndEdit", QStringLiteral("70"));
        Press();
        QVERIFY(Shown("NtLabel1"));
        QVERIFY(Text("NtLabel1").endsWith(QStringLiteral("Nt = 15,46 кН")));
    }

    void cornerOptionSwitching()
    {
        Press();
        QVERIFY(KKJEnabled());
        Corner(true);
        // The section must be calculated again with the corner before the report.
        QVERIFY(!KKJEnabled());
        QVERIFY(!Shown("SigmaTmaxGroupBox") && !Shown("NtLabel1"));
        Press();
        QVERIFY(KKJEnabled());
        QVERIFY(Shown("SigmaTmaxGroupBox"));
        Corner(false);
        QVERIFY(KKJEnabled());
        QVERIFY(!Shown("MNKGroupBox"));
        // The corner results were withdrawn while the option was off.
        Corner(true);
        QVERIFY(!Shown("SigmaTmaxGroupBox"));
    }

    void specialCases_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<bool>("row1");
        QTest::addColumn<QString>("caseLine");
        QTest::addColumn<QString>("limit2");
        QTest::addColumn<QString>("sign2");
        const QString atEnd = QStringLiteral(
            "Потому что  2a     /h = 0, после этого должны быть проверены следующие условия:");
        const QString far = QStringLiteral(
            "Потому что  2a     /h > или 1, после этого должны быть проверены следующие условия:");
        QTest::newRow("at the wall end") << "0" << true << atEnd
                                         << QStringLiteral("1,25 x f     = 1,45 MПa") << ">";
        QTest::newRow("x = 1 exactly") << "1500" << false << far
                                       << QStringLiteral("1,50 x f     = 1,74 MПa") << "<";
        QTest::newRow("x above 1") << "2000" << false << far
                                   << QStringLiteral("1,50 x f     = 1,74 MПa") << "<";
    }
    void specialCases()
    {
        QFETCH(QString, alt);
        QFETCH(bool, row1);
        QFETCH(QString, caseLine);
        QFETCH(QString, limit2);
        QFETCH(QString, sign2);

        Type("altEdit", alt);
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(KoondjLisaForm->isVisible());
        QCOMPARE(KoondjLisaForm->windowTitle(), QStringLiteral(" Результаты в частном случае"));
        // The tab's own bearing results give way to the window.
        QVERIFY(!Shown("SigmaCGroupBox") && !Shown("KTingGroupBox2") && !Shown("SigmaAdmGroupBox"));

        QCOMPARE(Text("althLabel"), caseLine);
        QCOMPARE(Shown("SigmaCGroupBox1"), row1);
        QCOMPARE(Shown("KTingGroupBox6"), row1);
        QCOMPARE(Shown("SigmaAdmGroupBox1"), row1);
        QVERIFY(Shown("SigmaCGroupBox2") && Shown("KTingGroupBox7") && Shown("SigmaAdmGroupBox2"));

        // The window's unit: Latin M and a around the Cyrillic П.
        QCOMPARE(Text("SigmaCLabel6"), QStringLiteral("1,50 MПa"));
        QCOMPARE(Text("fdLabel5"), limit2);
        QCOMPARE(Text("KTingLabel9"), sign2);
        QCOMPARE(LabelColor(Find<QLabel>("KTingLabel9")), sign2 == ">" ? clRed : clLime);
        if (row1) {
            QCOMPARE(Text("SigmaCLabel4"), QStringLiteral("1,50 MПa"));
            QCOMPARE(Text("fdLabel4"), QStringLiteral("f     = 1,16 MПa"));
            QCOMPARE(Text("KTingLabel8"), QStringLiteral(">"));
            QCOMPARE(LabelColor(Find<QLabel>("KTingLabel8")), clRed);
        }
        QVERIFY(KKJEnabled());
    }

    void factorsKeepTheirCommaInAnyLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Type("altEdit", QStringLiteral("0"));
        Press();
        QCOMPARE(Text("fdLabel5"), QStringLiteral("1,25 x f     = 1.45 MПa"));
        Type("altEdit", QStringLiteral("1500"));
        Press();
        QCOMPARE(Text("fdLabel5"), QStringLiteral("1,50 x f     = 1.74 MПa"));
    }

    void regularAfterSpecialCase()
    {
        Type("altEdit", QStringLiteral("0"));
        Press();
        QVERIFY(KoondjLisaForm->isVisible());
        const QString line = Text("althLabel");
        const QString limit = Text("fdLabel5");

        Type("altEdit", QStringLiteral("600"));
        Press();
        QVERIFY(Shown("SigmaCGroupBox"));
        QCOMPARE(Text("SigmaAdmLabel2"), QStringLiteral("1,78 МПа"));
        // The still open window keeps its earlier texts.
        QVERIFY(KoondjLisaForm->isVisible());
        QCOMPARE(Text("althLabel"), line);
        QCOMPARE(Text("fdLabel5"), limit);
    }

    void cascadeOfResets()
    {
        // Possible only in this order: the distance fits the long wall, the
        // bearing length fits the wall, then the wall is shortened.
        Type("altEdit", QStringLiteral("800"));
        Type("bkjEdit", QStringLiteral("2000"));
        Type("LEdit", QStringLiteral("1000"));
        QVERIFY(warnings.isEmpty());
        QCOMPARE(MainQUBRAseinForm->Arvutused->bkj, 2.0);

        // What the fields look like while the warning is up.
        QStringList atWarning;
        onWarning = [&] {
            for (const char *name : {"tkjEdit", "bkjEdit", "altEdit"})
                atWarning << Edit(name)->text() + (IsEditYellow(Edit(name)) ? "/yellow" : "");
        };
        Press();

        QCOMPARE(warnings, QStringList{Review});
        QCOMPARE(atWarning, (QStringList{"200", "2000", "800"}));
        QVERIFY(!IsEditYellow(Edit("tkjEdit")));
        QCOMPARE(Edit("tkjEdit")->text(), QStringLiteral("200"));
        // B held; after bkj was reset to 1 mm, C held as well.
        QVERIFY(IsEditYellow(Edit("bkjEdit")));
        QCOMPARE(Edit("bkjEdit")->text(), QStringLiteral("1"));
        QVERIFY(IsEditYellow(Edit("altEdit")));
        QCOMPARE(Edit("altEdit")->text(), QStringLiteral("0"));
        QCOMPARE(MainQUBRAseinForm->Arvutused->bkj, 0.001);
        QCOMPARE(MainQUBRAseinForm->Arvutused->alt, 0.0);
        QVERIFY(!Shown("SigmaCGroupBox"));
        QVERIFY(!KoondjLisaForm->isVisible());

        // The next press finds the reset fields consistent.
        warnings.clear();
        onWarning = nullptr;
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(!IsEditYellow(Edit("bkjEdit")));
        QVERIFY(!IsEditYellow(Edit("altEdit")));
        QVERIFY(KoondjLisaForm->isVisible()); // alt 0: the wall-end case
    }

    void refusedPressLeavesReportSectionOff()
    {
        Press();
        QVERIFY(KKJEnabled());
        Type("altEdit", QStringLiteral("800"));
        Type("bkjEdit", QStringLiteral("2000"));
        Type("LEdit", QStringLiteral("1000"));
        QVERIFY(!Menu()->isEnabled());
        QVERIFY(!KKJEnabled());
        Press();
        QCOMPARE(warnings, QStringList{Review});
        // No results were calculated, so none can go into the report; the
        // menu entry still opens the other sections.
        QVERIFY(!KKJEnabled());
        QVERIFY(Menu()->isEnabled());
    }

    void consistentGeometry_data()
    {
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("bkj");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("tkj");
        QTest::newRow("bkj beyond the middle, distance fits") << "5000" << "3000" << "400" << "200";
        QTest::newRow("distance equal to |L/2 - bkj|") << "5000" << "2000" << "500" << "200";
        // 0.6/2 - 0.1 in metres is a hair below 0.2: the field's own limit, in
        // millimetres, admits 200, and so must the check.
        QTest::newRow("distance equal to |L/2 - bkj|, short wall") << "600" << "100" << "200" << "200";
        QTest::newRow("bearing width equal to the wall") << "5000" << "100" << "600" << "250";
        QTest::newRow("bearing length equal to the wall") << "5000" << "5000" << "0" << "200";
    }
    void consistentGeometry()
    {
        QFETCH(QString, L);
        QFETCH(QString, bkj);
        QFETCH(QString, alt);
        QFETCH(QString, tkj);
        Type("LEdit", L);
        Type("altEdit", alt);
        Type("bkjEdit", bkj);
        Type("tkjEdit", tkj);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
        Press();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
        for (const char *name : {"tkjEdit", "bkjEdit", "altEdit"}) {
            QVERIFY2(!IsEditYellow(Edit(name)), name);
        }
        QCOMPARE(Edit("bkjEdit")->text(), bkj);
        QCOMPARE(Edit("altEdit")->text(), alt);
        QVERIFY(KKJEnabled());
    }

    void cornerFieldsOnlyWithTheOption()
    {
        // The corner bearing becomes longer than the shortened wall.
        Type("altEdit", QStringLiteral("200"));
        Type("LEdit", QStringLiteral("600"));
        QVERIFY(warnings.isEmpty());

        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(!IsEditYellow(Edit("akaEdit")));
        QCOMPARE(Edit("akaEdit")->text(), QStringLiteral("700"));

        Corner(true);
        Press();
        QCOMPARE(warnings, QStringList{Review});
        QVERIFY(IsEditYellow(Edit("akaEdit")));
        QCOMPARE(Edit("akaEdit")->text(), QStringLiteral("1"));
        QVERIFY(!IsEditYellow(Edit("tnkEdit")));
        QVERIFY(!IsEditYellow(Edit("altEdit"))); // |0.3 - 0.1| = 0.2 is not below 0.2
        QVERIFY(!Shown("SigmaCGroupBox") && !Shown("SigmaTmaxGroupBox"));
        QVERIFY(!KKJEnabled());

        // Without the option the corner fields are not looked at: the mark stays.
        Corner(false);
        warnings.clear();
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(IsEditYellow(Edit("akaEdit")));
        QVERIFY(KKJEnabled());

        Corner(true);
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(!IsEditYellow(Edit("akaEdit")));
        QVERIFY(Shown("SigmaTmaxGroupBox"));
    }

    void thinnerWallThanBearing()
    {
        // The bearing as wide as the wall, then a thinner block.
        Type("tkjEdit", QStringLiteral("250"));
        auto *thickness = Find<QComboBox>(QStringLiteral("tComboBox"));
        const int thinner = thickness->findText(QStringLiteral("200"));
        if (thinner < 0)
            QSKIP("no 200 mm thickness in the list");
        thickness->setCurrentIndex(thinner);
        emit thickness->activated(thinner); // as a choice made by the user
        QCOMPARE(MainQUBRAseinForm->Arvutused->t, 0.2);

        Press();
        QCOMPARE(warnings, QStringList{Review});
        QVERIFY(IsEditYellow(Edit("tkjEdit")));
        QCOMPARE(Edit("tkjEdit")->text(), QStringLiteral("1"));
        QVERIFY(!IsEditYellow(Edit("bkjEdit")));

        warnings.clear();
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(!IsEditYellow(Edit("tkjEdit")));
        QCOMPARE(MainQUBRAseinForm->Arvutused->tkj, 0.001);
        QVERIFY(Shown("SigmaCGroupBox"));
    }

    void equalStressesShowEquals()
    {
        // Load chosen so that the stress equals the allowed stress exactly.
        TArvutused *a = MainQUBRAseinForm->Arvutused;
        a->CalcKoondj();
        double pd = a->SigmaAdm * a->Ab * 1000.0;
        pd = std::nextafter(pd, 0.0);
        for (int step = 0; step < 8; ++step, pd = std::nextafter(pd, 1e9)) {
            a->Pd = pd;
            a->CalcKoondj();
            if (a->SigmaC == a->SigmaAdm)
                break;
        }
        QVERIFY(a->SigmaC == a->SigmaAdm);
        Press();
        QCOMPARE(Text("KTingLabel4"), QStringLiteral("="));
        QCOMPARE(LabelColor(Find<QLabel>("KTingLabel4")), clLime);
    }
};

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    TestApplication app(argc, argv);
    InitApplication(app);
    TestKoondj t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_koondj.moc"
