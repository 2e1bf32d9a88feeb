#pragma once
// What the program does differently in a browser, where it runs as WebAssembly:
// no nested event loops, no printers, no fonts or memory query of the system.
// Built into the browser build only.
#include <QtGlobal>

class QDialog;
class QPrinter;

namespace WebPlatform {
// Start-up, before anything reads the locale or the fonts: the Russian locale
// (the comma as decimal separator) and the Liberation fonts from the resources,
// which stand in for the designs' Windows fonts as on Linux; the main window
// placed on the page (web/PageFit); the keyboard handed to the window under
// one that closes (web/WindowActivation); the windows as elements of the page
// for screen readers (web/PageAccess).
void Prepare();

// Shows the dialog application-modal, as exec() would, and returns at once:
// the browser cannot nest an event loop. The dialog does its work through its
// own buttons and signals. Returns the dialog's last result.
int OpenModal(QDialog *dialog);

// The device's memory in bytes as the browser reports it (navigator.deviceMemory,
// whole or fractional gigabytes), 0 when the browser does not tell.
quint64 DeviceMemoryBytes();

// Sets the printer up for a PDF of A4 sheets; once the printing that follows
// has ended, the file goes to the browser as a download.
void PrintToDownload(QPrinter *printer);
}
