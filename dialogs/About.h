#pragma once
// The about box: program name, version, rights notice and installed memory.
#include <QDialog>
#include <QtGlobal>

#ifdef Q_OS_WASM
#include "web/WebPlatform.h"
#endif

namespace Ui {
class AboutBox;
}

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

    Ui::AboutBox *ui;

    // The memory text for a total of `bytes` of physical memory ("2047,6 МБ").
    static QString MemoryText(quint64 bytes);
    // Total installed physical memory as the operating system reports it.
    static quint64 InstalledMemoryBytes();

#ifdef Q_OS_WASM
    // In the browser the box opens modal and exec() returns at once.
    int exec() override { return WebPlatform::OpenModal(this); }
#endif

protected:
    void changeEvent(QEvent *event) override;

private:
    // The word mark is navy lettering without a ground of its own; where the
    // theme's window would swallow it, it gets the white ground of the
    // drawings.
    void KeepWordMarkReadable();
    void FormCreate();
    void ShowPhysMem();
    QString GetPhysMemText();
};

extern TAboutBox *AboutBox;
