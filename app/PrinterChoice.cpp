#include "app/PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
PrinterChoice::StandIn &standIn()
{
    static PrinterChoice::StandIn s;
    return s;
}
}

bool PrinterChoice::Ask(QWidget *parent, QPrinter *printer)
{
    if (standIn())
        return standIn()(printer);
    QPrintDialog PrintDialog1(printer, parent);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    return PrintDialog1.exec() == QDialog::Accepted;
}

void PrinterChoice::SetStandIn(StandIn s)
{
    standIn() = std::move(s);
}
