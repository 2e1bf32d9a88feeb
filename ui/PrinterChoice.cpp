#include "ui/PrinterChoice.h"

#include <QPrinter>

#ifdef Q_OS_WASM
#include "web/WebPlatform.h"
#else
#include <QPrintDialog>
#endif

namespace {
PrinterChoice::StandIn &standIn()
{
    // Constructed empty on the first call, so it is ready even for a caller running during static
    // initialisation.
    static PrinterChoice::StandIn s;
    return s;
}
}

bool PrinterChoice::Ask(QWidget *parent, QPrinter *printer)
{
    if (standIn())
        return standIn()(printer);
#ifdef Q_OS_WASM
    // A browser has no printers: the sheets become a PDF to download.
    Q_UNUSED(parent);
    WebPlatform::PrintToDownload(printer);
    // Nothing can be declined on this branch, so the answer is always yes.
    return true;
#else
    QPrintDialog PrintDialog1(printer, parent);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    return PrintDialog1.exec() == QDialog::Accepted;
#endif
}

void PrinterChoice::SetStandIn(StandIn s)
{
    standIn() = std::move(s);
}
