// A careless user, at random: types and pastes any text into any field, empties
// fields, picks products, switches the options and beam positions, presses the
// calculate buttons and asks for reports. After every action the window must
// still tell the truth: stored inputs within their ranges, no "nan" or "inf" and
// no empty number anywhere, every visible sign agreeing with the stored values it
// compares, and a report section offered only while its results are current.
//
// The run is seeded; QUBRA_SEED=<n> repeats a run, QUBRA_ACTIONS=<n> sets its length
// (without it, the run stops after 40 s).
//
// In the browser build the user meets the real warnings and dialogs, which open
// there without a nested event loop: each warning is answered with its OK
// button, and the results choice, the project data and the about box are
// opened from the menu and closed with their own buttons.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "TestApplication.h"
#include "calc/QubrasArvut.h"
#include "dialogs/About.h"
#include "dialogs/KoondjLisa.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui/Warning.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

struct Field
{
    const char *edit;
    double TArvutused::*value;
    double scale;  // screen unit per stored unit
    double lower;  // in the screen unit
    double upper;  // in the screen unit; dependent limits are checked separately
};

const Field kFields[] = {
    {"hEdit", &TArvutused::h, 1000, 1, 10200},
    {"LEdit", &TArvutused::L, 1000, 1, 12000},
    {"rooEdit", &TArvutused::roo, 1, 0, 2},
    {"PvldEdit", &TArvutused::Pvld, 1, 0, 700},
    {"evlEdit", &TArvutused::evl, 1000, -5000, 5000},
    {"PydEdit", &TArvutused::Pyd, 1, 0, 700},
    {"eyEdit", &TArvutused::ey, 1000, -5000, 5000},
    {"qtdEdit", &TArvutused::qwd, 1, -10, 10},
    {"PdEdit", &TArvutused::Pd, 1, 0, 10000},
    {"tkjEdit", &TArvutused::tkj, 1000, 1, 375},
    {"bkjEdit", &TArvutused::bkj, 1000, 1, 12000},
    {"altEdit", &TArvutused::alt, 1000, 0, 6000},
    {"qndEdit", &TArvutused::qnd, 1, 0, 10000},
    {"tnkEdit", &TArvutused::tnk, 1000, 1, 375},
    {"akaEdit", &TArvutused::aka, 1000, 0, 12000},
    {"qdEdit", &TArvutused::qd, 1, 0, 1000},
    {"a1Edit", &TArvutused::a1, 1000, 0, 1000},
    {"LtEdit", &TArvutused::Lt, 1000, 1, 15000},
    {"btEdit", &TArvutused::bt, 1000, 1, 2000},
    {"EtEdit", &TArvutused::Et, 1, 1, 250},
    {"ItEdit", &TArvutused::It, 1, 1, 1000000},
    {"stEdit", &TArvutused::st, 1000, 0, 12000},
};

// The inputs each tab's results depend on, for the "results are current" check.
using Snapshot = std::vector<double>;

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUser();

private:
    template<typename T>
    T *find(const char *name, QObject *in = nullptr)
    {
        T *w = (in ? in : static_cast<QObject *>(win))->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("control %s not found", name);
        return w;
    }

    void act();
    void askForReport();
#ifdef Q_OS_WASM
    void enterProjectData();
    void openAboutBox();
    void answerWarnings();
#endif
    void leaveField()
    {
        if (!focused)
            return;
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(focused, &out);
        focused = nullptr;
    }
    void check(const QString &what);
    QString randomText();
    bool onScreen(QWidget *w) const { return w->isVisibleTo(win); }
    QCheckBox *reportBox(const char *name) { return find<QCheckBox>(name, TulemusedValikForm); }
    Snapshot tabInputs(int tab);

    TMainQUBRAseinForm *win = nullptr;
    QRandomGenerator rng;
    quint32 seed = 0;
    int warnings = 0;
    // Inputs at the last press that left a report box enabled, per tab.
    std::array<Snapshot, 3> current;
    std::array<bool, 3> haveCurrent{{false, false, false}};
    QString lastEdited;
    QStringList history;
    // The field that holds the keyboard focus: a click elsewhere takes it away
    // first, as a real mouse click does.
    QLineEdit *focused = nullptr;
    QString lastReport;  // the last actions, shown on failure
    double lastUpperMm = 0;
    double lastLowerMm = 0;
};

void TestRobustness::initTestCase()
{
    seed = qEnvironmentVariableIsSet("QUBRA_SEED")
               ? quint32(qEnvironmentVariableIntValue("QUBRA_SEED"))
               : quint32(QDateTime::currentMSecsSinceEpoch());
    rng.seed(seed);
    qInfo("seed %u (repeat with QUBRA_SEED=%u)", seed, seed);
#ifndef Q_OS_WASM
    Warning::SetRecorder([this](const QString &) { ++warnings; });
#endif
    CreateForms();
    win = MainQUBRAseinForm;
}

void TestRobustness::cleanupTestCase()
{
    delete MainQUBRAseinForm;
    MainQUBRAseinForm = nullptr;
    Warning::SetRecorder({});
}

QString TestRobustness::randomText()
{
    if (rng.bounded(2)) {  // something that reads as a number, often in range
        const double v = rng.bounded(3) ? rng.bounded(1.0) * 3000 : rng.bounded(1.0) * 20000 - 5000;
        return rng.bounded(2) ? QString::number(qRound(v))
                              : QString::number(v, 'f', int(rng.bounded(3))).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
    static const QStringList pieces = {
        "0", "1", "2", "5", "7", "9", "00", "12", "250", "1000", "3000", "99999",
        "123456789012345678901234567890", ",", ".", "-", "+", " ", "e", "E", "e5", "E-3",
        "a", "x", "Ж", "ы", "λ", "1,5", "2.5", "-0", "--", "1e999", "\t", "%", "%.2f"};
    QString s;
    const int n = int(rng.bounded(1, 6));
    for (int i = 0; i < n; ++i)
        s += pieces[int(rng.bounded(pieces.size()))];
    return s;
}

Snapshot TestRobustness::tabInputs(int tab)
{
    // The inputs of the tab's results; the option's inputs follow a 1 when the
    // option is on, a lone 0 when it is off.
    const TArvutused &a = *win->Arvutused;
    switch (tab) {
    case 0:
        return {a.t, a.h, a.roo, a.fb, a.roop, a.Pvld, a.Pyd, a.evl, a.ey, a.qwd};
    case 1: {
        Snapshot s{a.t, a.h, a.L, a.fb, a.alt, a.bkj, a.tkj, a.Pd};
        if (find<QCheckBox>("CheckBox2")->isChecked())
            s.insert(s.end(), {1.0, a.qnd, a.tnk, a.aka});
        else
            s.push_back(0.0);
        return s;
    }
    default: {
        Snapshot s{a.t, a.fb, a.qd, a.a1, a.Lt, a.bt, a.Et, a.It};
        if (find<QCheckBox>("CheckBox1")->isChecked()) {
            int pos = find<QRadioButton>("RadioButton1")->isChecked()   ? 1
                      : find<QRadioButton>("RadioButton2")->isChecked() ? 2
                                                                        : 3;
            s.insert(s.end(), {1.0, a.st, double(pos)});
        } else {
            s.push_back(0.0);
        }
        return s;
    }
    }
}

// Whether the results of a press with inputs `then` still hold for `now`: the
// base inputs are unchanged and, while the option is on now, it was on then
// with the same inputs. Switching the option off keeps the base results valid.
static bool stillCurrent(const Snapshot &then, const Snapshot &now, size_t base)
{
    if (!std::equal(now.begin(), now.begin() + base, then.begin()))
        return false;
    if (now[base] == 0.0)
        return true;
    return now == then;
}

void TestRobustness::act()
{
    while (history.size() > 80)
        history.removeFirst();
    auto *pages = find<QTabWidget>("ArvutPageControl");
    const int kind = int(rng.bounded(100));
    lastEdited.clear();

    if (kind < 55) {  // type, paste or empty a field
        const Field &f = kFields[rng.bounded(int(std::size(kFields)))];
        auto *edit = find<QLineEdit>(f.edit);
        if (!onScreen(edit))
            return;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(edit))
                pages->setCurrentIndex(i);
        const TArvutused &a = *win->Arvutused;
        // The dependent limits in force for this edit, in whole millimetres.
        const double t = std::round(a.t * 1000), L = std::round(a.L * 1000),
                     bkj = std::round(a.bkj * 1000);
        lastLowerMm = f.lower;
        lastUpperMm = f.upper;
        const QByteArray name(f.edit);
        if (name == "tkjEdit" || name == "tnkEdit")
            lastUpperMm = t;
        else if (name == "bkjEdit" || name == "akaEdit" || name == "stEdit")
            lastUpperMm = L;
        else if (name == "altEdit")
            lastUpperMm = std::floor(L / 2) >= bkj ? std::floor(L / 2) - bkj : 0;
        lastEdited = QString::fromLatin1(f.edit);

        const int how = int(rng.bounded(4));
        const QString before = edit->text();
        if (how == 0) {
            edit->clear();
        } else if (how == 1) {
            edit->setCursorPosition(int(rng.bounded(edit->text().size() + 1)));
            edit->insert(randomText());  // a paste
        } else {
            edit->setCursorPosition(int(rng.bounded(edit->text().size() + 1)));
            // Keystrokes one by one, whatever the character (Cyrillic included).
            for (const QChar ch : randomText()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(edit, &press);
                QApplication::sendEvent(edit, &release);
            }
        }
        if (focused && focused != edit)
            leaveField();
        focused = edit;
        const bool leave = rng.bounded(4) == 0;
        if (leave)
            leaveField();
        history << QStringLiteral("%1 '%2' -> '%3'%4").arg(lastEdited, before, edit->text(),
                                                          leave ? QStringLiteral(" (left)") : QString());
        return;
    }
    leaveField();  // every other action is a click somewhere else
    if (kind < 62) {  // pick a product
        auto *box = find<QComboBox>("TKComboBox");
        const int i = int(rng.bounded(box->count()));
        box->setCurrentIndex(i);
        emit box->activated(i);
        history << QStringLiteral("product %1").arg(box->currentText());
    } else if (kind < 67) {
        pages->setCurrentIndex(1);
        find<QCheckBox>("CheckBox2")->click();
        history << QStringLiteral("CheckBox2");
    } else if (kind < 72) {
        pages->setCurrentIndex(2);
        find<QCheckBox>("CheckBox1")->click();
        history << QStringLiteral("CheckBox1");
    } else if (kind < 77) {
        static const char *radios[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
        auto *r = find<QRadioButton>(radios[rng.bounded(3)]);
        if (onScreen(r)) {
            r->click();
            history << r->objectName();
        }
    } else if (kind < 92) {  // a calculate button
        const int tab = int(rng.bounded(3));
        static const char *buttons[] = {"Button1", "Button2", "Button3"};
        static const char *boxes[] = {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"};
        pages->setCurrentIndex(tab);
        find<QPushButton>(buttons[tab])->click();
        history << QString::fromLatin1(buttons[tab]);
        if (reportBox(boxes[tab])->isEnabled()) {
            current[tab] = tabInputs(tab);
            haveCurrent[tab] = true;
        }
    } else {
#ifdef Q_OS_WASM
        if (kind < 96)
            askForReport();
        else if (kind < 98)
            enterProjectData();
        else
            openAboutBox();
#else
        askForReport();
#endif
    }
}

// Asks for a report with random sections.
void TestRobustness::askForReport()
{
    if (!find<QAction>("KuvaTulemused")->isEnabled())
        return;
#ifdef Q_OS_WASM
    find<QAction>("KuvaTulemused")->trigger();  // opens without a nested loop
    QVERIFY2(TulemusedValikForm->isVisible() && TulemusedValikForm->isModal(), "the results dialog opens modal");
#else
    TulemusedValikForm->show();  // the program opens it modally; same handlers
#endif
    for (const char *name : {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"}) {
        QCheckBox *box = reportBox(name);
        QVERIFY2(!box->isChecked(), "the results dialog must open with every box unticked");
        if (box->isEnabled() && rng.bounded(2))
            box->click();
    }
    find<QPushButton>("KuvaButton", TulemusedValikForm)->click();
    history << QStringLiteral("report");
    QVERIFY(!TulemusedValikForm->isVisible());
    QCOMPARE(find<QTabWidget>("ArvutPageControl")->currentWidget()->objectName(), QStringLiteral("TulemusedNt"));
    QVERIFY(find<QAction>("Print1")->isEnabled());
}

#ifdef Q_OS_WASM
// Opens the project data from the menu, types into one of its fields and
// leaves the dialog with one of its three buttons.
void TestRobustness::enterProjectData()
{
    find<QAction>("Sisestandmed")->trigger();
    QDialog *dialog = AndmedForm;
    QVERIFY2(dialog->isVisible() && dialog->isModal(), "the project data dialog opens modal");
    const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
    QLineEdit *edit = edits[int(rng.bounded(int(edits.size())))];
    edit->setCursorPosition(int(rng.bounded(edit->text().size() + 1)));
    edit->insert(randomText());
    static const char *buttons[] = {"SisestButton", "TuhvalButton", "LoobuButton"};
    const char *button = buttons[rng.bounded(3)];
    find<QPushButton>(button, dialog)->click();
    history << QStringLiteral("project data %1 '%2' %3").arg(edit->objectName(), edit->text(), QLatin1String(button));
    if (QLatin1String(button) == QLatin1String("TuhvalButton")) {
        QVERIFY2(dialog->isVisible(), "emptying the fields keeps the project data open");
        find<QPushButton>("LoobuButton", dialog)->click();
    }
    QVERIFY2(!dialog->isVisible(), "the project data dialog closes on its button");
}

// Opens the about box from the menu and closes it with OK.
void TestRobustness::openAboutBox()
{
    find<QAction>("About")->trigger();
    QDialog *about = AboutBox;
    QVERIFY2(about->isVisible() && about->isModal(), "the about box opens modal");
    find<QPushButton>("OKButton", about)->click();
    QVERIFY2(!about->isVisible(), "the about box closes on OK");
    history << QStringLiteral("about");
}

// Answers every warning on screen with its OK button, as the user must before
// going on.
void TestRobustness::answerWarnings()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(top);
        if (!box || !box->isVisible())
            continue;
        QVERIFY2(box->isModal(), "a warning opens modal");
        QVERIFY2(box->icon() == QMessageBox::Warning, "a warning box");
        box->button(QMessageBox::Ok)->click();
        QVERIFY2(!box->isVisible(), "the warning closes on OK");
        ++warnings;
    }
    // The answered boxes delete themselves.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
#endif

void TestRobustness::check(const QString &what)
{
    const TArvutused &a = *win->Arvutused;
    const QByteArray ctx = what.toUtf8();

    // Stored inputs within the ranges their fields admit.
    for (const Field &f : kFields) {
        const double v = a.*(f.value) * f.scale;
        QVERIFY2(std::isfinite(v), ctx + " " + f.edit);
        QVERIFY2(v >= f.lower - 1e-9 && v <= f.upper + 1e-9,
                 ctx + " " + f.edit + " = " + QByteArray::number(v));
        if (lastEdited == QLatin1String(f.edit))
            QVERIFY2(v >= lastLowerMm - 1e-9 && v <= lastUpperMm + 1e-9,
                     ctx + " " + f.edit + " = " + QByteArray::number(v) + " over its limit "
                         + QByteArray::number(lastUpperMm));
    }

    // No "nan", "inf" or empty number anywhere.
    static const QRegularExpression bad(QStringLiteral("nan|inf|=\\s*(кН|МПа|MПa|мм|кНм)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (QWidget *top : {static_cast<QWidget *>(win), static_cast<QWidget *>(KoondjLisaForm)}) {
        for (QLabel *l : top->findChildren<QLabel *>())
            QVERIFY2(!bad.match(l->text()).hasMatch(),
                     ctx + " label " + l->objectName().toUtf8() + ": " + l->text().toUtf8());
        for (QLineEdit *e : top->findChildren<QLineEdit *>())
            QVERIFY2(!e->text().contains(QLatin1String("nan"), Qt::CaseInsensitive)
                         && !e->text().contains(QLatin1String("inf"), Qt::CaseInsensitive),
                     ctx + " field " + e->objectName().toUtf8());
    }
    // The report text changes only when a report is asked for.
    const QString reportText = find<QPlainTextEdit>("RichEdit")->toPlainText();
    QVERIFY2(reportText == lastReport || history.value(history.size() - 1) == QLatin1String("report"),
             ctx + " report text changed\n  after: " + history.join(QStringLiteral(" | ")).toUtf8());
    lastReport = reportText;
    static const QRegularExpression notNumber(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : find<QPlainTextEdit>("RichEdit")->toPlainText().split(QLatin1Char('\n')))
        QVERIFY2(!notNumber.match(line).hasMatch(), ctx + " report: " + line.toUtf8()
                                                       + "\n  after: " + history.join(QStringLiteral(" | ")).toUtf8());

    // Every visible sign agrees with a fresh calculation from the stored inputs.
    TArvutused c = a;
    auto expectSign = [&](const char *name, double D, double R) {
        QLabel *sign = find<QLabel>(name);
        if (!onScreen(sign))
            return;
        const QString want = D < R ? QStringLiteral("<") : D == R ? QStringLiteral("=") : QStringLiteral(">");
        QVERIFY2(sign->text() == want, ctx + " sign " + name + " shows " + sign->text().toUtf8()
                                           + " for " + QByteArray::number(D) + " vs " + QByteArray::number(R));
    };
    c.CalcSlenderness();
    expectSign("LhLabel6", c.lambdaH, 27);
    c.CalcLoads();
    c.CalcKandevM();
    c.CalcKandev1();
    c.CalcKandev2();
    expectSign("KTingLabel1", c.Nsd1, c.NRd1 * 1000);
    expectSign("KTingLabel2", c.Nsdm, c.NRdm * 1000);
    expectSign("KTingLabel3", c.Nsd2, c.NRd2 * 1000);
    c.CalcKoondj();
    expectSign("KTingLabel4", c.SigmaC, c.SigmaAdm);
    c.CalcKoondjNurk();
    expectSign("KTingLabel5", c.SigmaTmax, 0.8 * c.ftu);
    c.CalcToes();
    expectSign("KTingLabel6", c.SigmaMax, c.fd);
    win->ApplyPositionRule();
    c.Aeft = win->Arvutused->Aeft;
    c.sx = win->Arvutused->sx;
    c.CalcToesEfekt();
    expectSign("KTingLabel7", c.SigmaMax, c.floc);

    // A report box is enabled only while the inputs of its tab are those of the
    // press that enabled it.
    const char *boxes[] = {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"};
    for (int tab = 0; tab < 3; ++tab) {
        if (!reportBox(boxes[tab])->isEnabled())
            continue;
        QVERIFY2(haveCurrent[tab], ctx + " " + boxes[tab] + " enabled without a calculation");
        const Snapshot now = tabInputs(tab);
        QByteArray diff;
        for (size_t i = 0; i < now.size() && i < current[tab].size(); ++i)
            if (now[i] != current[tab][i])
                diff += " [" + QByteArray::number(int(i)) + "] " + QByteArray::number(current[tab][i], 'g', 17)
                        + " -> " + QByteArray::number(now[i], 'g', 17);
        QVERIFY2(tab == 0 ? now == current[tab] : stillCurrent(current[tab], now, 8), ctx + " " + boxes[tab] + " enabled after its inputs changed:" + diff
                                          + "\n  after: " + history.join(QStringLiteral(" | ")).toUtf8());
    }
    // The report tab and printing go together.
    auto *pages = find<QTabWidget>("ArvutPageControl");
    const bool reportShown = pages->currentWidget()->objectName() == QLatin1String("TulemusedNt")
                             && pages->isTabVisible(pages->currentIndex());
    QVERIFY2(find<QAction>("Print1")->isEnabled() == reportShown, ctx + " Print1");
}

void TestRobustness::randomUser()
{
    const bool counted = qEnvironmentVariableIsSet("QUBRA_ACTIONS");
    const int actions = counted ? qEnvironmentVariableIntValue("QUBRA_ACTIONS") : 20000;
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    for (int i = 0; i < actions && (counted || clock.elapsed() < 40000); ++i) {
        act();
#ifdef Q_OS_WASM
        if (!QTest::currentTestFailed())
            answerWarnings();
#endif
        if (QTest::currentTestFailed())
            break;
        check(QStringLiteral("seed %1 action %2").arg(seed).arg(i));
        if (QTest::currentTestFailed())
            break;
        done = i + 1;
    }
    if (QTest::currentTestFailed())
        qWarning("failed with seed %u: repeat with QUBRA_SEED=%u", seed, seed);
    qInfo("%d actions, %d warnings answered", done, warnings);
}

}  // namespace

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    InitApplication(app);
    TestRobustness t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_robustness.moc"
