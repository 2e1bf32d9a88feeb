#include "web/WebPlatform.h"

#include "web/PageAccess.h"
#include "web/PageFit.h"
#include "web/WindowActivation.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>

#include <emscripten.h>

void WebPlatform::Prepare()
{
    // When the program's own start begins, for the benchmark.
    EM_ASM({
        if (typeof performance !== 'undefined')
            performance.mark('qubra-start');
    });
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Liberation Sans for the forms; Qt's own default font and its fallback
    // for Cyrillic, for the window titles, warnings and tool tips, where the
    // build brings them in place of Qt's platform plugin (cmake/WebBuild.cmake).
    static const char *const fonts[] = {"LiberationSans-Regular", "LiberationSans-Bold",
#ifdef QUBRA_WEB_QT_FONTS_OWN
                                        "Vera", "DejaVuSans",
#endif
    };
    for (const char *font : fonts)
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(font)));
    PageFit::Install(qApp);
    WindowActivation::Install(qApp);
    PageAccess::Install(qApp);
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

namespace {

// Hands the bytes to the browser as a download of the given name: a link to
// a copy of them, clicked.
void Download(const QByteArray &data, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    EM_ASM({
        const bytes = HEAPU8.slice($0, $0 + $1);
        const url = URL.createObjectURL(new Blob([bytes], { type: 'application/pdf' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = UTF8ToString($2);
        link.style.display = 'none';
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }, data.constData(), data.size(), utf8.constData());
}

} // namespace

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
        Download(pdf, QStringLiteral("Отчет QUBRA стена.pdf"));
    });
}
