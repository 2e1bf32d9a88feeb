#include "ui/Artwork.h"

#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <iterator>
#include <utility>

namespace {

const QString Folder = QStringLiteral(":/resources/");

// Ratios closer than this count as the same.
constexpr qreal Tolerance = 1e-3;

bool SameRatio(qreal a, qreal b) { return qAbs(a - b) < Tolerance; }

// A 24-bit uncompressed bitmap in the resources, read in place: its rows are
// blue-green-red, bottom row first, each padded to four bytes. Qt's own
// reader takes every pixel apart through colour masks; this copies the rows
// straight into the screen's format, to the same pixels. Null for any other
// kind of file.
QImage Bitmap24(const QString &path)
{
    const QResource file(path);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar *data = file.data();
    const qint64 size = file.size();
    constexpr qint64 FileHeader = 14;
    constexpr qint64 InfoHeader = 40;
    if (size < FileHeader + InfoHeader || data[0] != 'B' || data[1] != 'M')
        return {};
    const auto u32 = [data](int at) { return qFromLittleEndian<quint32>(data + at); };
    const auto u16 = [data](int at) { return qFromLittleEndian<quint16>(data + at); };
    const qint64 offset = u32(10);
    const qint32 width = qint32(u32(18));
    const qint32 height = qint32(u32(22));
    if (u32(14) < InfoHeader || u16(26) != 1 || u16(28) != 24 || u32(30) != 0 || width <= 0
        || height <= 0 || width > 0x4000 || height > 0x4000)
        return {};
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (offset < FileHeader + InfoHeader || offset + stride * height > size)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar *from = data + offset + stride * (height - 1 - y);
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        int x = 0;
        // Four pixels from three little-endian words: b0 g0 r0 b1 | g1 r1 b2 g2 | r2 b3 g3 r3.
        for (; x + 4 <= width; x += 4, from += 12) {
            const quint32 a = qFromLittleEndian<quint32>(from);
            const quint32 b = qFromLittleEndian<quint32>(from + 4);
            const quint32 c = qFromLittleEndian<quint32>(from + 8);
            to[x] = 0xff000000u | (a & 0xffffffu);
            to[x + 1] = 0xff000000u | (a >> 24) | ((b & 0xffffu) << 8);
            to[x + 2] = 0xff000000u | (b >> 16) | ((c & 0xffu) << 16);
            to[x + 3] = 0xff000000u | (c >> 8);
        }
        for (; x < width; ++x, from += 3)
            to[x] = 0xff000000u | (QRgb(from[2]) << 16) | (QRgb(from[1]) << 8) | from[0];
    }
    return image;
}

// The design's bitmap of a picture.
QPixmap DesignPicture(const QString &design)
{
    const QString path = Folder + design;
    if (design.endsWith(QLatin1String(".bmp"))) {
        QImage image = Bitmap24(path);
        if (!image.isNull())
            return QPixmap::fromImage(std::move(image));
    }
    return QPixmap(path);
}

// Swaps a label's picture for the one of its current ratio. Qt 6.4 tells every
// widget of a window that moved to another screen by
// QEvent::ScreenChangeInternal, also the ones on pages out of view. It has no
// widget event for a change of density on the same screen (one came with Qt
// 6.6), but such a change, like a move, repaints the window at the new ratio;
// so the ratio is also checked before each painting of the label, which costs
// a comparison of two numbers while the ratio stays. A window started on a
// dense screen gets its pictures at their first painting.
class Follower : public QObject
{
public:
    Follower(QLabel *label, const QString &design)
        : QObject(label), label_(label), design_(design), shown_(label->pixmap().isNull() ? None : 1.0)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Refresh();
        else if (event->type() == QEvent::ScreenChangeInternal && shown_ != None)
            Refresh();
        return false;
    }

private:
    // No picture yet: it comes with the first painting.
    static constexpr qreal None = 0.0;

    void Refresh()
    {
        const qreal ratio = label_->devicePixelRatio();
        if (SameRatio(ratio, shown_))
            return;
        shown_ = ratio;
        label_->setPixmap(Artwork::Picture(design_, ratio));
    }

    QLabel *label_;
    QString design_;
    // The ratio the label's picture is drawn for; the design's bitmap is for 1.
    qreal shown_;
};

} // namespace

QPixmap Artwork::Picture(const QString &design, qreal ratio)
{
    if (ratio < 1.0 + Tolerance)
        return DesignPicture(design);
    qreal made = *std::prev(std::end(Ratios));
    for (const qreal r : Ratios)
        if (r > ratio - Tolerance) {
            made = r;
            break;
        }
    QImage image(Folder + RatioFile(design, made));
    if (image.isNull())
        return DesignPicture(design);
    if (!SameRatio(made, ratio)) {
        // The design's pixel size from the bitmap's header, times the ratio.
        const QSize exact = QImageReader(Folder + design).size() * ratio;
        // In a format that Qt scales by averaging areas, not by sampling.
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        image = image.scaled(exact, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

void Artwork::Follow(QLabel *label, const QString &design)
{
    new Follower(label, design);
}
