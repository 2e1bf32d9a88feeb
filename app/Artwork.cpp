#include "app/Artwork.h"

#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <iterator>
#include <utility>

namespace {

const QString Folder = QStringLiteral(":/resources/");

// Ratios closer than this count as the same.
constexpr qreal Tolerance = 1e-3;

bool SameRatio(qreal a, qreal b) { return qAbs(a - b) < Tolerance; }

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
    Follower(QLabel *label, const QString &design) : QObject(label), label_(label), design_(design)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::ScreenChangeInternal)
            Refresh();
        return false;
    }

private:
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
    qreal shown_ = 1.0;
};

} // namespace

QPixmap Artwork::Picture(const QString &design, qreal ratio)
{
    if (ratio < 1.0 + Tolerance)
        return QPixmap(Folder + design);
    qreal made = *std::prev(std::end(Ratios));
    for (const qreal r : Ratios)
        if (r > ratio - Tolerance) {
            made = r;
            break;
        }
    QImage image(Folder + RatioFile(design, made));
    if (image.isNull())
        return QPixmap(Folder + design);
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
