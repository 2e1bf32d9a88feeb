#pragma once
// The one way the program asks the user for a printer: the print dialog
// PrintDialog1 on the given printer. Tests install a stand-in instead, since
// the system's own print dialog (on Windows) cannot be closed by a test.
#include <functional>

class QPrinter;
class QWidget;

namespace PrinterChoice {
// Decides for the dialog: sets up the printer and says whether to print.
using StandIn = std::function<bool(QPrinter *printer)>;

// Runs the print dialog modally on the printer (or hands the printer to the
// stand-in, when one is set); true when the user confirms.
bool Ask(QWidget *parent, QPrinter *printer);

// Installs a stand-in; an empty function restores the real dialog.
void SetStandIn(StandIn standIn);
}
