// On-demand benchmarks of the program (not part of the test suite).
//
//   qubra_bench startup   start-up of the program until its about box is on screen
//   qubra_bench bare      a bare QMainWindow of the same size until it is shown
//   qubra_bench count     the controls the program's five windows create, by kind
//   qubra_bench floor L E G
//                         the floor: a main window of the same size with L labels,
//                         E line edits and G group boxes with text, placed
//                         absolutely on three tab pages, no logic, that opens a
//                         modal about box with a picture and ten lines of text
//                         when first shown, as the program does; until the box
//                         is on screen
//   qubra_bench phases    start-up of the program phase by phase, in milliseconds
//   qubra_bench work      keystroke, calculate presses and full report, as medians
//
// The start-up modes print one line "startup_ms=<ms> maxrss_kb=<kB>" and exit; the
// script bench/run.sh runs them repeatedly in fresh processes and takes medians.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "Floor.h"
#include "dialogs/About.h"
#include "dialogs/KoondjLisa.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui/FontConfigAhead.h"
#include "ui/Warning.h"

#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

static QElapsedTimer processClock;

static long maxRssKb()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Median time of one call of `step` in microseconds, over `runs` batches of `batch` calls.
static double medianMicros(int runs, int batch, const std::function<void()> &step)
{
    std::vector<double> t;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < batch; ++i)
            step();
        t.push_back(clock.nsecsElapsed() / 1000.0 / batch);
    }
    return median(t);
}

static double shownAtMs = 0;

// Processor time of the whole process so far (all its threads), in ms.
static double cpuMs()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

static void printStartup(bool exposed)
{
    const double ms = processClock.nsecsElapsed() / 1e6;
    std::printf("startup_ms=%.3f maxrss_kb=%ld exposed=%d show_ms=%.3f cpu_ms=%.1f\n", ms, maxRssKb(),
                exposed ? 1 : 0, ms - shownAtMs, cpuMs());
    std::fflush(stdout);
}

// Each start-up mode ends the process as soon as its figure is taken: the
// tear-down is no part of start-up (and would blur instruction counts).
static int runStartup(QMainWindow *window)
{
    shownAtMs = processClock.nsecsElapsed() / 1e6;
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window, 10000);
    printStartup(exposed);
    std::_Exit(exposed ? 0 : 1);
}

// The controls of the program's windows: every named widget but Qt's own
// inner parts, plain containers (tab pages) and the menus' pop-ups, sorted
// into line edits, group boxes and the rest.
struct ControlCount
{
    int labels = 0, edits = 0, groups = 0;
};

static ControlCount countControls(const QList<QWidget *> &windows)
{
    ControlCount n;
    for (QWidget *window : windows) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
                || std::strcmp(w->metaObject()->className(), "QWidget") == 0 || w->inherits("QMenu"))
                continue;
            if (w->inherits("QLineEdit") || w->inherits("QAbstractScrollArea"))
                ++n.edits;
            else if (w->inherits("QGroupBox"))
                ++n.groups;
            else
                ++n.labels;
        }
    }
    return n;
}

// Ends the process with the start-up figure once `box` is on screen (polled
// from within its own modal event loop), or after ten seconds without it.
static void exitWhenExposed(QWidget *box)
{
    auto *poll = new QTimer(box);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [box] {
        QWindow *w = box->windowHandle();
        if (w && w->isExposed()) {
            printStartup(true);
            std::_Exit(0);
        }
    });
    poll->start();
    QTimer::singleShot(10000, [] {
        printStartup(false);
        std::_Exit(1);
    });
}

// The floor, until its about box is on screen.
static int runFloor(int labels, int edits, int groups)
{
    const Floor floor = MakeFloor(labels, edits, groups);
    exitWhenExposed(floor.about);
    shownAtMs = processClock.nsecsElapsed() / 1e6;
    floor.window->show();
    // Posted, so that the main window is on screen before the box, as the
    // program does.
    QTimer::singleShot(0, floor.about, &QDialog::exec);
    return qApp->exec();
}

// Start-up phase by phase, as the program runs it (the order of CreateForms),
// with the font database built on its own first; prints
// "<phase> <ms>" lines, then exits once the about box is on screen.
static int runPhases(QApplication &app)
{
    const double atApp = processClock.nsecsElapsed() / 1e6;
    QElapsedTimer clock;
    std::vector<std::pair<const char *, double>> phases;
    phases.emplace_back("application object (font configuration alongside)", atApp);
    clock.start();
    auto lap = [&](const char *name) {
        phases.emplace_back(name, clock.nsecsElapsed() / 1e6);
        clock.restart();
    };
    QFontDatabase::families();
    lap("font database");
    InitApplication(app);
    lap("application settings, substitutions, window icon");
    MainQUBRAseinForm = new TMainQUBRAseinForm;
    lap("main window (setupUi and handlers)");
    AboutBox = new TAboutBox(MainQUBRAseinForm);
    lap("about box (setupUi)");
    KoondjLisaForm = new TKoondjLisaForm(MainQUBRAseinForm);
    lap("special-case window (setupUi)");
    AndmedForm = new TAndmedForm(MainQUBRAseinForm);
    lap("project data dialog (setupUi)");
    TulemusedValikForm = new TTulemusedValikForm(MainQUBRAseinForm);
    lap("results selection dialog (setupUi)");
    // The main window's first painting happens in the about box's event loop
    // (the box opens as soon as the window is shown), so the two are one phase.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWindow *w = MainQUBRAseinForm->windowHandle();
        QWindow *box = AboutBox->windowHandle();
        if (w && w->isExposed() && box && box->isExposed()) {
            lap("first painting of main window and about box");
            double total = 0;
            for (const auto &[name, ms] : phases) {
                std::printf("%-45s %8.2f\n", name, ms);
                total += ms;
            }
            std::printf("%-45s %8.2f\n", "total", total);
            std::fflush(stdout);
            std::_Exit(0);
        }
    });
    poll.start();
    MainQUBRAseinForm->show();
    lap("main window shown: polish and layout");
    return app.exec();
}

int main(int argc, char **argv)
{
    processClock.start();
    const char *mode = argc > 1 ? argv[1] : "work";
    // The program's modes start as the program does (app/QUBRAsein.cpp); the
    // floor and the bare window as a plain Qt program.
    const bool asProgram = std::strcmp(mode, "floor") != 0 && std::strcmp(mode, "bare") != 0;
    std::optional<FontConfigAhead> fonts;
    if (asProgram)
        fonts.emplace();
    QApplication app(argc, argv);
    if (fonts)
        fonts->Wait();

    if (std::strcmp(mode, "bare") == 0) {
        QMainWindow bare;
        bare.setFixedSize(835, 672);
        return runStartup(&bare);
    }
    if (std::strcmp(mode, "floor") == 0 && argc > 4)
        return runFloor(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));

    if (std::strcmp(mode, "phases") == 0)
        return runPhases(app);

    InitApplication(app);
    if (std::strcmp(mode, "startup") == 0) {
        // As the program starts: the five windows, the main window shown, and
        // the about box opening modally over it. The figure is taken once the
        // about box is on screen; a timer in the box's own event loop sees it.
        CreateForms();
        exitWhenExposed(AboutBox);
        shownAtMs = processClock.nsecsElapsed() / 1e6;
        MainQUBRAseinForm->show();
        return app.exec();
    }

    TMainQUBRAseinForm::AboutOnFirstShow = false;
    CreateForms();
    if (std::strcmp(mode, "count") == 0) {
        const ControlCount n = countControls({MainQUBRAseinForm, AboutBox, KoondjLisaForm, AndmedForm,
                                              TulemusedValikForm});
        std::printf("%d %d %d\n", n.labels, n.edits, n.groups);
        delete MainQUBRAseinForm;
        return 0;
    }

    // Work figures: run headless without any blocking box.
    Warning::SetRecorder([](const QString &) {});
    TMainQUBRAseinForm *w = MainQUBRAseinForm;
    auto *hEdit = w->findChild<QLineEdit *>(QStringLiteral("hEdit"));
    auto *checks = TulemusedValikForm;

    const double keyUs = medianMicros(15, 200, [&] {
        QTest::keyClick(hEdit, Qt::Key_Backspace);
        QTest::keyClick(hEdit, Qt::Key_0);
    }) / 2;
    const double b1Us = medianMicros(15, 200, [&] { w->Button1Click(); });
    const double b2Us = medianMicros(15, 200, [&] { w->Button2Click(); });
    const double b3Us = medianMicros(15, 200, [&] { w->Button3Click(); });
    for (const char *name : {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"}) {
        auto *box = checks->findChild<QCheckBox *>(QString::fromLatin1(name));
        box->setEnabled(true);
        box->setChecked(true);
    }
    const double reportUs = medianMicros(15, 20, [&] { w->AndmeteSisestus(); });

    std::printf("keystroke_hEdit_us=%.1f\n", keyUs);
    std::printf("button1_us=%.1f\nbutton2_us=%.1f\nbutton3_us=%.1f\n", b1Us, b2Us, b3Us);
    std::printf("full_report_us=%.1f\n", reportUs);
    delete MainQUBRAseinForm;
    return 0;
}
