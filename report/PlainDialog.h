#pragma once
// A sizeable dialog with the system menu and the close box only, and neither a
// default nor a cancel button: Enter presses only the button that has the focus
// (as in every window of the program), and Esc does not close the dialog.
#include <QDialog>

#ifdef Q_OS_WASM
#include "web/WebPlatform.h"
#endif

class TPlainDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TPlainDialog(QWidget *parent = nullptr);

#ifdef Q_OS_WASM
    // In the browser the dialog opens modal and exec() returns at once.
    int exec() override { return WebPlatform::OpenModal(this); }
#endif

protected:
    // Run after the form is set up: no push button of the dialog is a default
    // one, so that Enter in a field presses none of them.
    void PlainButtons();

    void keyPressEvent(QKeyEvent *event) override;
};
