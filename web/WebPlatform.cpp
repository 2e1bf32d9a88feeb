#include "web/WebPlatform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLocale>
#include <QMainWindow>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <emscripten.h>

namespace {

// The page is the program's screen. Qt shows a main window there full-screen,
// which pins the fixed-size window to the page's top-left corner without its
// title bar, and the page's size is not known yet when the window places
// itself. So the main window is shown as a normal window, centred, frame and
// all, when it is first shown, and again whenever the page changes size.
class CentreMainWindow : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QMainWindow *>(watched);
        if (event->type() == QEvent::Show && window && window->isWindow()) {
            qApp->removeEventFilter(this);
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
            Centre(window);
            if (QScreen *screen = window->screen())
                connect(screen, &QScreen::availableGeometryChanged, window, [window] { Centre(window); });
        }
        return false;
    }

private:
    static void Centre(QWidget *window)
    {
        if (QScreen *screen = window->screen()) {
            const QSize frame = window->frameGeometry().size();
            const QPoint topLeft = screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
            window->move(topLeft.x() < 0 ? 0 : topLeft.x(), topLeft.y() < 0 ? 0 : topLeft.y());
        }
    }
};

} // namespace

void WebPlatform::Prepare()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    for (const char *face : {"Regular", "Bold"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
    qApp->installEventFilter(new CentreMainWindow(qApp));
}

int WebPlatform::OpenModal(QDialog *dialog)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog->result();
}

quint64 WebPlatform::DeviceMemoryBytes()
{
    // Undefined outside a secure page and in some browsers.
    const double gigabytes = EM_ASM_DOUBLE({
        if (typeof navigator === 'undefined' || typeof navigator.deviceMemory !== 'number')
            return 0;
        return navigator.deviceMemory;
    });
    if (!(gigabytes > 0))
        return 0;
    return static_cast<quint64>(gigabytes * 1024.0 * 1024.0 * 1024.0);
}

void WebPlatform::PrintToDownload(QPrinter *printer)
{
    const QString path = QDir::temp().filePath(QStringLiteral("qubra-report.pdf"));
    QFile::remove(path);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // The printing runs right after this call returns, within the same event;
    // the file is complete when the posted hand-over runs. A failed printing
    // leaves no file, and its warning says so.
    QTimer::singleShot(0, qApp, [path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray pdf = file.readAll();
        file.close();
        QFile::remove(path);
        QFileDialog::saveFileContent(pdf, QStringLiteral("Отчет QUBRA стена.pdf"));
    });
}
