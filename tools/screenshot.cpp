// Takes the README's picture of the main window: the program as it starts, the
// first tab calculated on the default inputs. Usage: qubra_screenshot <file.png>
// (run on a display; scripts/screenshot.sh starts a virtual one).
#include "app/QUBRAs.h"
#include "app/Startup.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: qubra_screenshot <file.png>");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    InitApplication(app);
    TMainQUBRAseinForm::AboutOnFirstShow = false;
    CreateForms();
    TMainQUBRAseinForm *w = MainQUBRAseinForm;
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return 1;
    w->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    QTest::qWait(300);
    const bool saved = w->grab().save(path);
    delete w;
    return saved ? 0 : 1;
}
