/*
 * Shows a warning in a modal box, or hands its text to the recorder instead while one is set, so
 * that nothing blocks.
 */
#include "app/Warning.h"

#include <QApplication>
#include <QMessageBox>

namespace {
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
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void Warning::SetRecorder(Recorder r)
{
    // An empty recorder brings the box back.
    recorder() = std::move(r);
}
