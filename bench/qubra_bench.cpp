// On-demand benchmarks of the program (not part of the test suite).
//
//   qubra_bench startup   start-up of the program until its main window is shown
//   qubra_bench bare      the same for a bare QMainWindow of the same size
//   qubra_bench work      keystroke, calculate presses and full report, as medians
//
// The start-up modes print one line "startup_ms=<ms> maxrss_kb=<kB>" and exit; the
// script bench/run.sh runs them repeatedly in fresh processes and takes medians.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "app/Warning.h"
#include "dialogs/About.h"
#include "report/TulemusedValik.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest/QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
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

static int runStartup(QMainWindow *window)
{
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window, 10000);
    const double ms = processClock.nsecsElapsed() / 1e6;
    std::printf("startup_ms=%.3f maxrss_kb=%ld exposed=%d\n", ms, maxRssKb(), exposed ? 1 : 0);
    return exposed ? 0 : 1;
}

int main(int argc, char **argv)
{
    processClock.start();
    const char *mode = argc > 1 ? argv[1] : "work";
    QApplication app(argc, argv);

    if (std::strcmp(mode, "bare") == 0) {
        QMainWindow bare;
        bare.setFixedSize(835, 672);
        return runStartup(&bare);
    }

    InitApplication(app);
    // The about box that opens over the main window at its first showing is
    // left out of the start-up figure.
    TMainQUBRAseinForm::AboutOnFirstShow = false;
    CreateForms();
    if (std::strcmp(mode, "startup") == 0)
        return runStartup(MainQUBRAseinForm);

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
