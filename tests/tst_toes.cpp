// The beam support tab: the general check, the free-space check with its three
// beam positions, the spacing check, and inputs that leave no defined result.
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
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

// The pointer is read from the main form at each call, so no test holds on to the calculator of
// windows that have since been replaced.
TArvutused *Calc() { return MainQUBRAseinForm->Arvutused; }

// The tests read this box as the sign that the section is current: disabled at start, enabled by a
// press that goes through, disabled again by a refusal or a change of position.
bool ToesEnabled() { return Find<QCheckBox>(QStringLiteral("ToesCheckBox"))->isEnabled(); }

// The click runs its handlers before it returns, so the tests read results and warnings on the
// very next line.
void Press() { Find<QPushButton>(QStringLiteral("Button3"))->click(); }
void FreeSpace(bool on) { Find<QCheckBox>(QStringLiteral("CheckBox1"))->setChecked(on); }
// 1 is the middle of the wall, 2 the end of the wall (selected at start), 3 under the beam end.
QRadioButton *Position(int n) { return Find<QRadioButton>(QStringLiteral("RadioButton%1").arg(n)); }

// Not the opposite of FreeResultsHidden: with some boxes shown and others hidden both return
// false, so a half-updated group fails whichever is asked.
bool FreeResultsShown()
{
    return Shown("SigmaMaxGroupBox2") && Shown("KTingGroupBox5") && Shown("fdGroupBox2");
}
bool FreeResultsHidden()
{
    return Find("SigmaMaxGroupBox2")->isHidden() && Find("KTingGroupBox5")->isHidden()
        && Find("fdGroupBox2")->isHidden();
}

// The warnings are compared as whole strings, so a change of wording in the program has to be
// repeated here.
const QString Review = QStringLiteral("Пересмотрете графы на желтом фоне!");
const QString NoBeamLoad = QStringLiteral("Расчет невозможен: расчетная нагрузка на балку q(d) равна нулю.");
const QString NoBearing = QStringLiteral(
    "Расчет невозможен: опорная длина балки a(1) равна нулю, эффективная площадь равна нулю.");

// A snapshot taken before a refused press and compared after it shows that the refusal left the
// old texts alone. The texts can be read while their boxes are hidden.
QStringList FreeLabels()
{
    return {Text("SigmaMaxLabel4"), Text("fdflocLabel1"), Text("KTingLabel7")};
}
QStringList GeneralLabels()
{
    return {Text("SigmaMaxLabel2"), Text("fdLabel3"), Text("KTingLabel6")};
}

} // namespace

class TestToes : public QObject
{
    Q_OBJECT

    QStringList warnings;
    // Lets a test look at the form at the moment of a warning, not just after the press; empty
    // when a test has no use for it.
    std::function<void()> onWarning;

private slots:
    // QtTest calls this before each test function and each data row, so the default inputs the
    // expected numbers rest on are not altered by an earlier test.
    void init()
    {
        FreshWindows(warnings, onWarning);
        Find<QTabWidget>(QStringLiteral("ArvutPageControl"))->setCurrentWidget(Find(QStringLiteral("ToesArvut")));
    }
    void cleanup() { Warning::SetRecorder({}); }

    void generalCaseDefaults()
    {
        QVERIFY(!ToesEnabled());
        Press();
        QVERIFY(warnings.isEmpty());
        QCOMPARE(Text("SigmaMaxLabel2"), QStringLiteral("0,87 МПа"));
        QCOMPARE(Text("fdLabel3"), QStringLiteral("f    = 1,16 МПа"));
        // The sign follows from the two values above: 0,87 is below 1,16.
        QCOMPARE(Text("KTingLabel6"), QStringLiteral("<"));
        QCOMPARE(LabelColor(Find<QLabel>("KTingLabel6")), clLime);
        QVERIFY(Shown("SigmaMaxGroupBox1") && Shown("KTingGroupBox4") && Shown("fdGroupBox1"));
        // Without the option only the general case runs; the section is current.
        QVERIFY(!Shown("TKVRGroupBox"));
        QVERIFY(ToesEnabled());
        QVERIFY(Menu()->isEnabled());
    }

    void freeSpaceDefaults()
    {
        FreeSpace(true);
        QVERIFY(Shown("TKVRGroupBox"));
        QVERIFY(Position(2)->isChecked());
        // Selecting the option already computes the area, before any press: (0.25 + 0.2) * 0.25 =
        // 0.1125, from the block thickness and the beam width in metres.
        QCOMPARE(Calc()->Aeft, 0.1125);
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(FreeResultsShown());
        QCOMPARE(Text("SigmaMaxLabel4"), QStringLiteral("0,87 МПа"));
        QCOMPARE(Text("fdflocLabel1"), QStringLiteral("f    = f        = 2,75 МПа"));
        QCOMPARE(Text("KTingLabel7"), QStringLiteral("<"));
        QCOMPARE(LabelColor(Find<QLabel>("KTingLabel7")), clLime);
        QVERIFY(!IsEditYellow(Edit("stEdit")));
        QVERIFY(ToesEnabled());
    }

    void positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("st");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("Aeft");
        // The middle position spreads to both sides, (2 * 0.25 + 0.2) * 0.25 = 0.175; the end
        // position to one side, (0.25 + 0.2) * 0.25 = 0.1125. The sx column is not compared for
        // these two.
        QTest::newRow("middle of the wall") << 1 << "500" << 0.25 << 0.175;
        QTest::newRow("end of the wall") << 2 << "500" << 0.25 << 0.1125;
        // Under the beam end the area is (2 * sx + 0.2) * 0.2, with sx half the spacing but at
        // most the thickness. Spacing 400 gives sx 0.2 and 0.12; 600 would give 0.3, is held at
        // 0.25 and gives 0.14; 0 leaves the bare contact area, 0.04.
        QTest::newRow("under the beam end") << 3 << "500" << 0.25 << 0.14;
        QTest::newRow("under the beam end, half the spacing") << 3 << "400" << 0.2 << 0.12;
        QTest::newRow("under the beam end, spacing over 2t") << 3 << "600" << 0.25 << 0.14;
        QTest::newRow("under the beam end, no spacing") << 3 << "0" << 0.0 << 0.04;
    }
    void positions()
    {
        QFETCH(int, position);
        QFETCH(QString, st);
        QFETCH(double, sx);
        QFETCH(double, Aeft);

        FreeSpace(true);
        Type("stEdit", st);
        // Each button runs its handler when it becomes selected.
        Position(position == 1 ? 3 : 1)->setChecked(true);
        // Position 2 is selected at start, and selecting a selected button signals nothing; going
        // through another position first makes this line a real change.
        Position(position)->setChecked(true);
        QVERIFY(Position(position)->isChecked());
        QCOMPARE(Calc()->Aeft, Aeft);
        if (position == 3)
            QCOMPARE(Calc()->sx, sx);

        Press();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
        // Compared a second time because the press must arrive at the same area as the selection
        // did.
        QCOMPARE(Calc()->Aeft, Aeft);
        QVERIFY(FreeResultsShown());
        QVERIFY(ToesEnabled());
    }

    void areaFollowsChangedInputs()
    {
        FreeSpace(true);
        Position(1)->setChecked(true);
        QCOMPARE(Calc()->Aeft, 0.175);

        Type("btEdit", QStringLiteral("300"));
        Press();
        // 0.8 * 0.25 = 0.2: the wider beam enters the width, while the depth stays the block
        // thickness.
        QCOMPARE(Calc()->Aeft, (2 * 0.25 + 0.3) * 0.25);
        QVERIFY(FreeResultsShown());

        Position(3)->setChecked(true);
        Type("a1Edit", QStringLiteral("100"));
        Press();
        // Here the depth is the bearing length of 100 mm, and half the spacing of 500 mm is still
        // 0.25, so the area is 0.8 * 0.1 = 0.08.
        QCOMPARE(Calc()->Aeft, (2 * 0.25 + 0.3) * 0.1);

        // A thicker block: the free space and the area grow with it.
        Position(1)->setChecked(true);
        auto *thickness = Find<QComboBox>(QStringLiteral("tComboBox"));
        const int thicker = thickness->findText(QStringLiteral("300"));
        QVERIFY(thicker >= 0);
        // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice; hence
        // the explicit signal after it.
        thickness->setCurrentIndex(thicker);
        emit thickness->activated(thicker); // as a choice made by the user
        QCOMPARE(Calc()->t, 0.3);
        Press();
        QCOMPARE(Calc()->Aeft, (2 * 0.3 + 0.3) * 0.3);
        QVERIFY(warnings.isEmpty());
    }

    void spacingLongerThanWall()
    {
        FreeSpace(true);
        Position(3)->setChecked(true);
        Type("LEdit", QStringLiteral("400")); // the spacing of 500 mm no longer fits
        QVERIFY(warnings.isEmpty());
        QVERIFY(!Menu()->isEnabled());

        QString stAtWarning;
        // The text is caught while the warning is raised: the field must already read 0 by then.
        // Had the hook not run, the string would be empty and the comparison below would fail.
        onWarning = [&] { stAtWarning = Edit("stEdit")->text(); };
        Press();
        QCOMPARE(warnings, QStringList{Review});
        QCOMPARE(stAtWarning, QStringLiteral("0"));
        QVERIFY(IsEditYellow(Edit("stEdit")));
        QCOMPARE(Edit("stEdit")->text(), QStringLiteral("0"));
        QCOMPARE(Calc()->st, 0.0);
        // With the spacing reset to 0 nothing is added to the beam width, so the area falls to 0.2
        // * 0.2 = 0.04.
        QCOMPARE(Calc()->Aeft, 0.2 * 0.2);
        // The general results of the same press stand; the free-space ones do not.
        QVERIFY(Shown("SigmaMaxGroupBox1"));
        QCOMPARE(Text("SigmaMaxLabel2"), QStringLiteral("0,87 МПа"));
        QVERIFY(FreeResultsHidden());
        // The menu comes back with the general results, while the section itself stays out of date
        // until the free-space check succeeds.
        QVERIFY(Menu()->isEnabled());
        QVERIFY(!ToesEnabled());

        // The next press finds the spacing consistent.
        warnings.clear();
        onWarning = nullptr;
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(!IsEditYellow(Edit("stEdit")));
        QVERIFY(FreeResultsShown());
        QVERIFY(ToesEnabled());
    }

    void spacingChecks_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("L");
        QTest::addColumn<bool>("refused");
        // The limit is inclusive: 500 on a wall of 500 passes, 499 is refused. The other two
        // positions accept a spacing longer than the wall.
        QTest::newRow("spacing equal to the wall") << 3 << "500" << false;
        QTest::newRow("spacing over the wall, middle position") << 1 << "400" << false;
        QTest::newRow("spacing over the wall, end position") << 2 << "400" << false;
        QTest::newRow("spacing over the wall, under the beam end") << 3 << "499" << true;
    }
    void spacingChecks()
    {
        QFETCH(int, position);
        QFETCH(QString, L);
        QFETCH(bool, refused);
        FreeSpace(true);
        Position(position == 1 ? 3 : 1)->setChecked(true);
        Position(position)->setChecked(true);
        Type("LEdit", L);
        SetEditYellow(Edit("stEdit")); // a mark left by an earlier refusal
        Press();
        QCOMPARE(warnings.size(), refused ? 1 : 0);
        // As the field was marked before the press, an accepted press has to remove the mark, also
        // in the positions where the spacing is not checked.
        QCOMPARE(IsEditYellow(Edit("stEdit")), refused);
        QCOMPARE(Edit("stEdit")->text(), refused ? QStringLiteral("0") : QStringLiteral("500"));
        QCOMPARE(ToesEnabled(), !refused);
    }

    void positionAndOptionSwitching()
    {
        FreeSpace(true);
        Press();
        QVERIFY(FreeResultsShown());
        QVERIFY(ToesEnabled());

        // Changing the position is enough to withdraw the results, since they belong to the former
        // area; no press is needed.
        Position(1)->click();
        QVERIFY(FreeResultsHidden());
        QVERIFY(!ToesEnabled());

        Press();
        QVERIFY(FreeResultsShown());
        QVERIFY(ToesEnabled());
        // The position already selected: nothing happens.
        Position(1)->click();
        QVERIFY(Position(1)->isChecked());
        QVERIFY(FreeResultsShown());
        QVERIFY(ToesEnabled());

        // Off: the group goes, the section stays current for the general case.
        FreeSpace(false);
        QVERIFY(!Shown("TKVRGroupBox"));
        QVERIFY(FreeResultsHidden());
        QVERIFY(ToesEnabled());

        // On again: the position is kept, the section must be calculated anew.
        FreeSpace(true);
        QVERIFY(Position(1)->isChecked());
        QCOMPARE(Calc()->Aeft, 0.175);
        QVERIFY(FreeResultsHidden());
        QVERIFY(!ToesEnabled());
    }

    void noBeamLoad()
    {
        FreeSpace(true);
        Press();
        const QStringList general = GeneralLabels();
        const QStringList free = FreeLabels();

        Type("qdEdit", QStringLiteral("0"));
        QVERIFY(warnings.isEmpty());
        Press();
        // Exactly one warning is expected, although both the general and the free-space check are
        // due in this press.
        QCOMPARE(warnings, QStringList{NoBeamLoad});
        QCOMPARE(GeneralLabels(), general);
        QCOMPARE(FreeLabels(), free);
        QVERIFY(Find("SigmaMaxGroupBox1")->isHidden());
        QVERIFY(FreeResultsHidden());
        QVERIFY(!ToesEnabled());
        // All labels of the main window are searched, not just those of this tab, for the text a
        // division by zero would leave behind.
        for (QLabel *label : MainQUBRAseinForm->findChildren<QLabel *>()) {
            QVERIFY2(!label->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive)
                         && !label->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                     qPrintable(label->objectName()));
        }
    }

    void noBearingLengthUnderBeamEnd()
    {
        FreeSpace(true);
        Position(3)->setChecked(true);
        Press();
        const QStringList free = FreeLabels();

        Type("a1Edit", QStringLiteral("0"));
        Press();
        // The area under the beam end is (2 * 0.25 + 0.2) * 0 = 0, so there is nothing to divide
        // the load by.
        QCOMPARE(warnings, QStringList{NoBearing});
        // The general case is defined: the mean stress over the contact length.
        QVERIFY(Shown("SigmaMaxGroupBox1"));
        QCOMPARE(Text("SigmaMaxLabel2"), QStringLiteral("0,43 МПа"));
        QCOMPARE(FreeLabels(), free);
        QVERIFY(FreeResultsHidden());
        QVERIFY(!ToesEnabled());
        QVERIFY(Menu()->isEnabled());

        // In the end position the area does not depend on the bearing length.
        warnings.clear();
        // The end position uses (0.25 + 0.2) * 0.25, which has no bearing length in it, so the
        // same zero input now passes.
        Position(2)->setChecked(true);
        Press();
        QVERIFY(warnings.isEmpty());
        QVERIFY(FreeResultsShown());
        QVERIFY(ToesEnabled());
    }
};

int main(int argc, char **argv)
{
    // The expected texts have a decimal comma, as in "0,87 МПа". The default locale is set first
    // because it applies to default QLocale objects made afterwards.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    TestApplication app(argc, argv);
    InitApplication(app);
    TestToes t;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_toes.moc"
