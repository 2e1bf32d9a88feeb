#include "dialogs/About.h"
#include "ui_About.h"

#include "entry/NumText.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/sysinfo.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

TAboutBox *AboutBox = nullptr;

namespace {

// Draws a vector picture into a picture label at the label's size, keeping the
// picture's proportions and centring it, sharp on high-density screens too.
void ShowPicture(QLabel *label, const QString &file)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return;
    const qreal ratio = label->devicePixelRatioF();
    const QSize box = label->size();
    QSizeF picture = renderer.defaultSize();
    if (picture.isEmpty())
        picture = box;
    picture.scale(box, Qt::KeepAspectRatio);

    QPixmap pixmap(box * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF corner((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2);
    renderer.render(&painter, QRectF(corner, picture));
    painter.end();

    label->setScaledContents(false);
    label->setPixmap(pixmap);
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent), ui(new Ui::AboutBox)
{
    ui->setupUi(this);
    // Fixed dialog frame with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    ShowPicture(ui->ProgramIcon, QStringLiteral(":/resources/qubra.svg"));
    ShowPicture(ui->Logo, QStringLiteral(":/resources/logo.svg"));
    FormCreate();
}

TAboutBox::~TAboutBox()
{
    delete ui;
}

QString TAboutBox::MemoryText(quint64 bytes)
{
    const quint64 kilobytes = bytes >> 10;
    const double megabytes = static_cast<double>(kilobytes) / 1024.0;
    return FormatFloat(QStringLiteral("###.#\" МБ\""), megabytes);
}

quint64 TAboutBox::InstalledMemoryBytes()
{
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status;
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status))
        return status.ullTotalPhys;
    return 0;
#elif defined(Q_OS_LINUX)
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return 0;
    return static_cast<quint64>(info.totalram) * static_cast<quint64>(info.mem_unit);
#elif defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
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
    return MemoryText(InstalledMemoryBytes());
}
