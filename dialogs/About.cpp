/*
 * Builds a fixed-size dialog around the program's artwork and the computer's installed memory.
 * Construction does all the filling, so the memory figure is read once per dialog, not at each
 * showing. It travels as a byte count from a platform-specific query, where 0 stands for failure,
 * through the formatter into a label. A later palette change decides anew whether the word mark
 * needs a white ground.
 */
#include "dialogs/About.h"
#include "ui_About.h"

#include "access/ScreenReading.h"
#include "entry/NumText.h"
#include "ui/Artwork.h"
#include "ui/Signs.h"
#include "ui/TextContrast.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/sysinfo.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent), ui(new Ui::AboutBox)
{
    ui->setupUi(this);
    // Fixed dialog frame with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The word mark and the logo follow the pixel density of the screen.
    Artwork::Follow(ui->ProgramIcon, QStringLiteral("qubra.png"));
    Artwork::Follow(ui->Logo, QStringLiteral("logo.png"));
    KeepWordMarkReadable();
    // Screen readers read each line whole: the name with its version, the
    // partner with its address, the memory with its caption.
    ReadTogether({ui->ProgramIcon, ui->ProductName, ui->Version});
    ReadTogether({ui->Label1, ui->Label2, ui->Label3});
    ReadTogether({ui->PhysMemLabel, ui->PhysMem});
    FormCreate();
}

void TAboutBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        KeepWordMarkReadable();
}

void TAboutBox::KeepWordMarkReadable()
{
    const bool swallowed = ReadableShade(clNavy, palette().color(QPalette::Window)) != clNavy;
    if (swallowed) {
        QPalette pal = ui->ProgramIcon->palette();
        pal.setColor(QPalette::Window, Qt::white);
        ui->ProgramIcon->setPalette(pal);
    }
    // Set on both outcomes, so a return to a light theme switches the fill off; the white stays in
    // the label's palette but is no longer painted.
    ui->ProgramIcon->setAutoFillBackground(swallowed);
}

TAboutBox::~TAboutBox()
{
    delete ui;
}

QString TAboutBox::MemoryText(quint64 bytes)
{
    // The remainder below 1024 bytes is dropped first: 1610612736 bytes give 1572864 KB, then
    // 1536.0, printed as "1536 МБ" because # hides a zero decimal.
    const quint64 kilobytes = bytes >> 10;
    const double megabytes = static_cast<double>(kilobytes) / 1024.0;
    return FormatFloat(QStringLiteral("###.#\" МБ\""), megabytes);
}

quint64 TAboutBox::InstalledMemoryBytes()
{
#if defined(Q_OS_WASM)
    return WebPlatform::DeviceMemoryBytes();
#elif defined(Q_OS_WIN)
    MEMORYSTATUSEX status;
    // The call fails unless the structure's size is filled in beforehand.
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status))
        return status.ullTotalPhys;
    return 0;
#elif defined(Q_OS_LINUX)
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return 0;
    // totalram counts units of mem_unit bytes; widening both factors first keeps the product from
    // overflowing where long has 32 bits.
    return static_cast<quint64>(info.totalram) * static_cast<quint64>(info.mem_unit);
#elif defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which the unsigned casts below would turn into a huge size.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<quint64>(pages) * static_cast<quint64>(pageSize);
#else
    return 0;
#endif
}

void TAboutBox::FormCreate()
{
    ShowPhysMem();
}

void TAboutBox::ShowPhysMem()
{
    ui->PhysMem->setText(GetPhysMemText());
}

QString TAboutBox::GetPhysMemText()
{
#ifdef Q_OS_WASM
    // Some browsers keep the device's memory to themselves.
    const quint64 bytes = InstalledMemoryBytes();
    return bytes ? MemoryText(bytes) : QStringLiteral("неизвестна");
#else
    return MemoryText(InstalledMemoryBytes());
#endif
}
