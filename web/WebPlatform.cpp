#include "web/WebPlatform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>

#include <emscripten.h>

void WebPlatform::Prepare()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    for (const char *face : {"Regular", "Bold", "Italic", "BoldItalic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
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
