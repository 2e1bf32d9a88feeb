#pragma once
// The one way the program shows a warning: a modal QMessageBox of the warning
// kind with a single OK button. Tests install a recorder instead, so that the
// handlers run through without a blocking box.
#include <QString>
#include <functional>

class QWidget;

namespace Warning {
using Recorder = std::function<void(const QString &text)>;

// Shows the warning modally (or hands it to the recorder, when one is set).
void Show(QWidget *parent, const QString &text);

// Installs a recorder; an empty function restores the real message box.
void SetRecorder(Recorder recorder);
}
