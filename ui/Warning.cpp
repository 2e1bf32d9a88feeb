/*
 * Hands a warning text to the recorder if one is set, otherwise to a message box that blocks the
 * caller, except under WebAssembly.
 */
#include "ui/Warning.h"

#include <QApplication>
#include <QMessageBox>

#ifdef Q_OS_WASM
#include "web/WebPlatform.h"
#endif

namespace {
// Built on first call and empty until SetRecorder fills it, so boxes are the default.
Warning::Recorder &recorder()
{
    static Warning::Recorder r;
    return r;
}
}

void Warning::Show(QWidget *parent, const QString &text)
{
    if (recorder()) {
        recorder()(text);
        return;
    }
#ifdef Q_OS_WASM
    // The caller goes on at once and restores the field under the box.
    auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, parent);
    // Show returns while the box is open, so closing it must free it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    WebPlatform::OpenModal(box);
#else
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
#endif
}

void Warning::SetRecorder(Recorder r)
{
    recorder() = std::move(r);
}
